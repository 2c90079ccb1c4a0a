#include "PracticeUiBank.h"
#include "UiTest.h"

#include "core/store/Database.h"
#include "core/store/Schema.h"
#include "ui/maintenance/SessionEnd.h"
#include "ui/shell/CommandDispatcher.h"
#include "ui/shell/MenuWindow.h"
#include "ui/shell/ShellCommands.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTimer>

#include <csignal>
#include <cstdio>

using namespace vorlane;

namespace {

constexpr char ChildFlag[] = "VORLANE_SESSION_END_CHILD";

} // namespace

// Not a test of its own: the program's part in the test below. A practice window with an
// answer chosen over the menu, a study plan not met today (so closing the menu would ask about
// it), and the program's signal handling; it says where its bank is and waits for the signal.
class SessionEndChild : public QObject
{
    Q_OBJECT

private slots:
    void practiseUntilSignalled()
    {
        if (!qEnvironmentVariableIsSet(ChildFlag))
            QSKIP("run by SessionEndTest");
        test::PracticeUiBank bank;
        bank.keepFiles();
        bank.addQuestions(2);
        bank.exec(QStringLiteral("INSERT INTO tab_plan (PlanMark, PlanAmount) VALUES (0, 50)"));
        bank.modal.setDriver({}); // windows run for real, in their own loops
        ui::SessionEnd sessionEnd;
        ui::CommandDispatcher dispatcher;
        ui::MenuWindow menu(bank.context, dispatcher);
        ui::addShellCommands(dispatcher, bank.context, &menu);
        menu.refreshItems();
        menu.show();
        std::unique_ptr<ui::PracticeWindow> window;
        QTimer::singleShot(0, [&] {
            window = bank.openPractice();
            QVERIFY(window);
            bank.clock.advance(75);
            test::click(window.get(), QStringLiteral("option0A"));
            std::printf("ready %s\n", qPrintable(bank.db().path()));
            std::fflush(stdout);
            bank.context.modal.run(*window);
        });
        QCoreApplication::exec();
    }
};

VORLANE_UI_DRIVER(SessionEndChild)

// A real process sent SIGTERM while a practice window shows a chosen answer ends within a few
// seconds, without asking anything, and the answer and the window's time are in the bank.
class SessionEndTest : public QObject
{
    Q_OBJECT

private slots:
    void aSignalDuringPracticeEndsTheProgramAndKeepsTheAnswer()
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(ChildFlag), QStringLiteral("1"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("SessionEndChild") });
        QVERIFY(child.waitForStarted(10000));
        QString bankPath;
        const auto cleanUp = qScopeGuard([&] {
            if (child.state() != QProcess::NotRunning) {
                child.kill();
                child.waitForFinished(10000);
            }
            if (!bankPath.isEmpty())
                QDir(QFileInfo(bankPath).absolutePath()).removeRecursively();
        });
        while (bankPath.isEmpty()) {
            QVERIFY2(child.canReadLine() || child.waitForReadyRead(30000),
                qPrintable(QString::fromLocal8Bit(child.readAllStandardError())));
            while (child.canReadLine()) {
                const QString line = QString::fromLocal8Bit(child.readLine()).trimmed();
                if (line.startsWith(QLatin1String("ready ")))
                    bankPath = line.mid(6);
            }
        }

        QElapsedTimer clock;
        clock.start();
        QCOMPARE(::kill(pid_t(child.processId()), SIGTERM), 0);
        const bool ended = child.waitForFinished(5000);
        QVERIFY2(ended, "still running 5 s after SIGTERM");
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        qInfo("ended %lld ms after SIGTERM", static_cast<long long>(clock.elapsed()));

        auto db = Database::open(bankPath, bank::password());
        QVERIFY(db);
        QCOMPARE((*db)->scalar(QStringLiteral("SELECT E2 FROM tab_answ WHERE A1='q001'")).toString(),
            QStringLiteral("A"));
        QCOMPARE((*db)->scalar(QStringLiteral("SELECT A2 FROM tab_rz")).toInt(), 1);
        QCOMPARE(
            (*db)->scalar(QStringLiteral("SELECT D1 FROM tab_rz")).toString(), QStringLiteral("00:01:15"));
    }
};

VORLANE_UI_TEST(SessionEndTest)

#include "SessionEndTest.moc"
