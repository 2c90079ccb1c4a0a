/*
 * Checks how a later start of the program hands over to one already running, and the command-line
 * options that answer on a terminal. Some tests start the built program as a separate process,
 * each with a fresh instance key so it meets only the test's own running instance. Others call
 * answerLaterStart directly on a ShellFixture bank with a plain widget standing in for the menu,
 * and count what the fixture's prompt was asked.
 */
#include "ShellFixture.h"
#include "UiTest.h"

#include "ui/shell/InstanceHandover.h"
#include "ui/shell/SingleInstance.h"

#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>

using namespace vorlane;

namespace {

// Looks for the built program in VORLANE_TEST_APPDIR when that is set, else next to the test
// binary.
QString program()
{
    const QString appDir
        = qEnvironmentVariable("VORLANE_TEST_APPDIR", QCoreApplication::applicationDirPath());
    return QDir(appDir).filePath(QStringLiteral("vorlane"));
}

// The program as a terminal starts it: no desktop at all.
QProcessEnvironment withoutDesktop()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without these three variables Qt has no display to reach, so --version and --help are
    // checked to answer before any window could be made.
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        environment.remove(QLatin1String(name));
    return environment;
}

// Creates the file empty, or empties it if it already exists, and says whether it could be opened
// for writing; the file closes when it goes out of scope.
bool touch(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

} // namespace

// A later start that hands over to the running program, and the options answered on the terminal.
class ShellHandoverTest : public QObject
{
    Q_OBJECT

private slots:
    void aLaterStartNamesTheBankItWantedAsAnAbsolutePath()
    {
        // A new random key per test keeps the request away from a running copy of the real program
        // and from other test runs.
        const QString key = QStringLiteral("vorlane-test-") + QUuid::createUuid().toString(QUuid::Id128);
        ui::SingleInstance running(key);
        // The test's own object claims the key first, so the started process finds a program
        // already running and hands its request over.
        QCOMPARE(running.claim(), ui::SingleInstance::Claim::Running);
        QSignalSpy activations(&running, &ui::SingleInstance::activationRequested);
        QTemporaryDir folder;
        // Spaces, Chinese and a line break in a file name survive the one-line request.
        const QString name = QStringLiteral("我的 题库\n2.db");
        QProcess second;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("VORLANE_INSTANCE_KEY"), key);
        second.setProcessEnvironment(environment);
        // The bank is named relative to this folder, so the running side must receive folder/name,
        // as the last check expects.
        second.setWorkingDirectory(folder.path());
        second.start(program(), { QStringLiteral("--bank"), name });
        QVERIFY(second.waitForStarted());
        // The second start must end by itself, with exit code 0, once its request is passed on.
        QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 10000);
        QCOMPARE(second.exitCode(), 0);
        QTRY_COMPARE(activations.count(), 1);
        QCOMPARE(activations.first().first().toString(), QDir(folder.path()).filePath(name));
    }

    void anOldStyleRequestStillActivates()
    {
        const QString key = QStringLiteral("vorlane-test-") + QUuid::createUuid().toString(QUuid::Id128);
        ui::SingleInstance running(key);
        QCOMPARE(running.claim(), ui::SingleInstance::Claim::Running);
        QSignalSpy activations(&running, &ui::SingleInstance::activationRequested);
        ui::SingleInstance later(key);
        // This request names no bank, so the running side reports an empty path.
        QVERIFY(later.activateRunningInstance(1000));
        QTRY_COMPARE(activations.count(), 1);
        QCOMPARE(activations.first().first().toString(), QString());
    }

    void anotherBankIsToldNotShownSilently_data()
    {
        QTest::addColumn<QString>("requested");
        QTest::addColumn<bool>("told");
        QTest::newRow("the same bank") << QStringLiteral("bank.db") << false;
        // sub exists and link.db points at bank.db, so sub/../link.db resolves to the running
        // bank's file and nothing is told.
        QTest::newRow("the same bank through .. and a link") << QStringLiteral("sub/../link.db") << false;
        QTest::newRow("another bank") << QStringLiteral("other.db") << true;
        // The new folder does not exist, so the path cannot resolve to a file yet and counts as
        // another bank.
        QTest::newRow("a bank not made yet") << QStringLiteral("new/bank.db") << true;
        QTest::newRow("no bank named") << QString() << false;
    }

    void anotherBankIsToldNotShownSilently()
    {
        QFETCH(QString, requested);
        QFETCH(bool, told);
        test::ShellFixture fixture;
        QVERIFY(fixture.ok());
        const QDir dir(fixture.dir.path());
        QVERIFY(dir.mkpath(QStringLiteral("sub")));
        QVERIFY(
            QFile::link(dir.filePath(QStringLiteral("bank.db")), dir.filePath(QStringLiteral("link.db"))));
        QVERIFY(touch(dir.filePath(QStringLiteral("other.db"))));
        QWidget menu;
        menu.showMinimized();
        // Queued so that, if the message is shown, it is answered at once instead of waiting.
        fixture.prompt.queueAnswer(ui::PromptDialog::Middle);
        ui::answerLaterStart(&menu, fixture.prompt, dir.filePath(QStringLiteral("bank.db")),
            requested.isEmpty() ? QString() : dir.filePath(requested));
        QVERIFY(!(menu.windowState() & Qt::WindowMinimized)); // the running program comes forward either way
        QCOMPARE(fixture.prompt.askCount(), told ? 1 : 0);
        if (told) {
            const QString text = fixture.prompt.lastText();
            QVERIFY2(text.contains(QStringLiteral("已经在运行")), qPrintable(text));
            QVERIFY2(
                text.contains(QDir::cleanPath(dir.filePath(QStringLiteral("bank.db")))), qPrintable(text));
            QVERIFY2(text.contains(QDir::cleanPath(dir.filePath(requested))), qPrintable(text));
            QCOMPARE(fixture.prompt.lastIcon(), int(ui::PromptDialog::Information));
        }
    }

    // A third start while the message is still up must not ask the shared box a second time.
    void aStartWhileTheMessageIsUpAsksNothingMore()
    {
        test::ShellFixture fixture;
        QWidget menu;
        menu.show();
        const QString bank = fixture.db->path();
        const QString other = fixture.dir.filePath(QStringLiteral("other.db"));
        int driven = 0;
        // The driver runs while the box is up: the nested answerLaterStart stands for the third
        // start, then the middle button closes the box.
        fixture.modal.setDriver([&](QDialog &box) {
            ++driven;
            ui::answerLaterStart(&menu, fixture.prompt, bank, other);
            QTest::mouseClick(box.findChild<QPushButton *>(QStringLiteral("promptMiddle")), Qt::LeftButton);
        });
        ui::answerLaterStart(&menu, fixture.prompt, bank, other);
        // One drive and one ask mean the nested call opened no second box.
        QCOMPARE(driven, 1);
        QCOMPARE(fixture.prompt.askCount(), 1);
    }

    void versionIsPrintedWithoutADesktop()
    {
        QProcess process;
        process.setProcessEnvironment(withoutDesktop());
        process.start(program(), { QStringLiteral("--version") });
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), 0);
        const QString said = QString::fromUtf8(process.readAllStandardOutput());
        // Exactly one line: the name, a version of two or more dot-separated numbers, and a
        // newline.
        QVERIFY2(
            QRegularExpression(QStringLiteral("^vorlane \\d+\\.\\d+(\\.\\d+)*\\n$")).match(said).hasMatch(),
            qPrintable(said));
    }

    void helpListsTheOptionsAndTheFolders()
    {
        QTemporaryDir home;
        QProcessEnvironment environment = withoutDesktop();
        // Pointing the XDG folders at a temporary home makes the folders that help prints
        // predictable, and lets the end of the test see whether any were made.
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_STATE_HOME"), home.filePath(QStringLiteral("state")));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program(), { QStringLiteral("--help") });
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), 0);
        const QString said = QString::fromUtf8(process.readAllStandardOutput());
        for (const QString &expected : QStringList {
                 QStringLiteral("--bank PATH"),
                 QStringLiteral("--check-bank PATH"),
                 QStringLiteral("--help"),
                 QStringLiteral("--version"),
                 home.filePath(QStringLiteral("data/Vorlane/snapshots/")),
                 QStringLiteral("VORLANE_BANK"),
                 home.filePath(QStringLiteral("data/Vorlane/ZRVTQM602941.db")),
                 home.filePath(QStringLiteral("state/Vorlane/vorlane.log")),
                 QString(QDir(QFileInfo(program()).absolutePath()).absolutePath() + QLatin1Char('/')),
             })
            QVERIFY2(said.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + said));
        // Nothing was made by asking for help.
        QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral("data"))));
        QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral("state"))));
    }
};

VORLANE_UI_TEST(ShellHandoverTest)
#include "ShellHandoverTest.moc"
