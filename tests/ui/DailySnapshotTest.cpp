#include "PracticeUiBank.h"
#include "UiTest.h"

#include "core/store/Database.h"
#include "core/store/Schema.h"
#include "ui/maintenance/DailySnapshot.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>

using namespace vorlane;

// The day's automatic snapshot that fails is told to the user once, in a notice that leaves
// the menu free, saying what failed and what to do.
class DailySnapshotTest : public QObject
{
    Q_OBJECT

private:
    // Runs the day's snapshot beside a stand-in for the menu; its notice is left open there.
    static void runSnapshotBeside(const QString &bankPath, const Clock &clock, QWidget &menu)
    {
        ui::DailySnapshot daily(bankPath, clock);
        daily.tellFailuresBeside(&menu);
        daily.startIfDue();
        daily.wait();
        daily.startIfDue(); // a second call starts nothing new
        daily.wait();
        QTRY_VERIFY_WITH_TIMEOUT(daily.failureNotice(), 5000);
        QVERIFY(daily.failureNotice()->isVisible());
        QCOMPARE(daily.failureNotice()->windowModality(), Qt::NonModal);
        QVERIFY(!QApplication::activeModalWidget());
    }

private slots:
    void aSnapshotThatCannotBeWrittenIsToldOnce()
    {
        test::PracticeUiBank bank;
        // A file where the snapshot folder would be: no snapshot can be made.
        const QString folder
            = QFileInfo(bank.db().path()).absoluteDir().filePath(QStringLiteral("snapshots"));
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QWidget menu;
        menu.show();
        runSnapshotBeside(bank.db().path(), bank.clock, menu);
        if (QTest::currentTestFailed())
            return;
        const auto notices = menu.findChildren<QMessageBox *>(QStringLiteral("snapshotFailedNotice"));
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices.first()->text().contains(QStringLiteral("今天的自动备份没有完成")),
            qPrintable(notices.first()->text()));
        QVERIFY2(notices.first()->text().contains(QStringLiteral("“数据备份”")),
            qPrintable(notices.first()->text()));
    }
};

VORLANE_UI_TEST(DailySnapshotTest)

#include "DailySnapshotTest.moc"
