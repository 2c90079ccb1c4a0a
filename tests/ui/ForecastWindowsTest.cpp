#include "PracticeUiBank.h"
#include "UiTest.h"

#include "core/exam/PaperGenerator.h"
#include "ui/exam/StoredPapersWindow.h"
#include "ui/forecast/MasteryMapWindow.h"
#include "ui/forecast/PaperDiagnosisWindow.h"
#include "ui/practice/PracticeWindow.h"
#include "ui/progress/StudyPlanWindow.h"
#include "ui/widgets/ForecastViews.h"

#include <QLabel>
#include <QSemaphore>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <QTreeWidget>

using namespace vorlane;
using namespace vorlane::ui;
using vorlane::test::click;
using vorlane::test::PracticeUiBank;

namespace {

// Subject 1 with a draw table, two laws, answered questions with memory and first answers.
class ForecastUiBank : public PracticeUiBank
{
public:
    ForecastUiBank()
    {
        exec(QStringLiteral("UPDATE tab_tx1 SET B2=60, B3=1 WHERE A1=61"));
        exec(QStringLiteral("INSERT INTO tab_fgmc (id, n, bh) VALUES ('110002','物权法',2)"));
        exec(QStringLiteral(
            "INSERT INTO tab_rule (ftid, id, sn) VALUES ('1100020001','110002','第1条 物权')"));
        exec(QStringLiteral("DELETE FROM tab_plan"));
        exec(QStringLiteral(
            "INSERT INTO tab_plan (LeastMark, ExamTime, ExamDate) VALUES (24, 3600, '2026-04-20')"));
        // 40 questions: the first 30 name article 3 of the contract law (well held), the last
        // ten article 1 of the property law (answered long ago, mostly forgotten).
        for (int i = 1; i <= 40; ++i) {
            const QString id = QStringLiteral("q%1").arg(i, 3, 10, QLatin1Char('0'));
            const QString point = i <= 30 ? QStringLiteral("1100010001") : QStringLiteral("1100020001");
            addQuestion(id, QStringLiteral("100101"), 61, QStringLiteral("A"), 4, { point }, i);
            answer(id, i <= 30 ? 60.0 : 2.0, i <= 30 ? 2 : 30, i % 5 != 0);
        }
    }

    void answer(const QString &id, double stability, int daysAgo, bool firstRight)
    {
        const QString last = clock.today().addDays(-daysAgo).toString(Qt::ISODate);
        exec(
            QStringLiteral(
                "INSERT INTO tab_memory (A1, S, D, last, reviews, lapses, due) VALUES (?, ?, 5, ?, 1, 0, ?)"),
            { id, stability, last, last });
        exec(QStringLiteral(
                 "INSERT INTO tab_history (A1, at, correct, place, rating) VALUES (?, ?, ?, 'practice', 3)"),
            { id, QString(last + QStringLiteral("T09:00:00")), firstRight ? 1 : 0 });
        exec(QStringLiteral("UPDATE tab_answ SET E3=1, E2='A', E1=? WHERE A1=?"), { last, id });
    }
};

QStringList listedByPractice(PracticeUiBank &bank, const std::function<void()> &action)
{
    QStringList listed;
    bank.modal.setDriver([&](QDialog &dialog) {
        if (auto *practice = qobject_cast<PracticeWindow *>(&dialog)) {
            for (int i = 1; i <= practice->session().count(); ++i)
                listed << practice->session().at(i).id;
        }
        dialog.close();
    });
    action();
    return listed;
}

} // namespace

class ForecastWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    // The forgotten law comes first; choosing its point practises its questions.
    void masteryMapListsWeakestFirstAndPractisesTheChosenPoints()
    {
        ForecastUiBank bank;
        MasteryMapWindow window(bank.context);
        window.show();
        auto *tree = window.findChild<QTreeWidget *>(QStringLiteral("masteryTree"));
        QVERIFY(tree);
        QCOMPARE(tree->topLevelItemCount(), 2);
        QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("物权法"));
        QCOMPARE(tree->topLevelItem(0)->text(1), QStringLiteral("10"));
        QCOMPARE(tree->topLevelItem(0)->text(2), QStringLiteral("100%"));
        QVERIFY(tree->topLevelItem(0)->background(4).color() != tree->topLevelItem(1)->background(4).color());
        QVERIFY(!window.findChild<QPushButton *>(QStringLiteral("masteryPractise"))->isEnabled());
        tree->topLevelItem(0)->child(0)->setSelected(true);
        QVERIFY(window.findChild<QPushButton *>(QStringLiteral("masteryPractise"))->isEnabled());
        const QStringList listed
            = listedByPractice(bank, [&] { click(&window, QStringLiteral("masteryPractise")); });
        QCOMPARE(listed.size(), 10);
        QCOMPARE(listed.first(), QStringLiteral("q031"));
        QVERIFY(window.isVisible());
    }

    // A graded paper's losses by section, chapter, law and point; "练习失分考点" lists every
    // question of the lost points, not only the missed ones.
    void diagnosisShowsLossesAndPractisesTheLostPoints()
    {
        ForecastUiBank bank;
        bank.db().execScript(exam::createPaperTableStatement(QStringLiteral("tab_exam1")));
        bank.exec(QStringLiteral("INSERT INTO tab_exam1 (A1,A2,A10,A13,K3,E2_1) SELECT A1,A2,A10,A13,K3,'A' "
                                 "FROM tab_answ WHERE A1 IN ('q001','q002','q031')"));
        bank.exec(QStringLiteral("UPDATE tab_exam1 SET E2_1='B' WHERE A1='q031'"));
        PaperDiagnosisWindow window(bank.context, 1, QStringLiteral("tab_exam1"));
        window.show();
        auto *byLaw = window.findChild<QTableWidget *>(QStringLiteral("diagnosisByLaw"));
        QVERIFY(byLaw);
        QCOMPARE(byLaw->rowCount(), 2);
        QCOMPARE(byLaw->item(0, 0)->text(), QStringLiteral("物权法"));
        QCOMPARE(byLaw->item(0, 3)->text(), QStringLiteral("1"));
        QVERIFY(window.findChild<QLabel *>(QStringLiteral("diagnosisSummary"))
                    ->text()
                    .contains(QStringLiteral("失分 1 分")));
        const QStringList listed
            = listedByPractice(bank, [&] { click(&window, QStringLiteral("diagnosisPractise")); });
        QCOMPARE(listed.size(), 10); // q031 … q040, all of article 1's questions
        QVERIFY(listed.contains(QStringLiteral("q040")));
    }

    // The papers window sets the graded papers' scores beside their forecasts.
    void storedPapersShowForecastAgainstScore()
    {
        ForecastUiBank bank;
        bank.exec(QStringLiteral(
            "INSERT INTO tab_forecast (A1, subject, D1, expected, pass, spread, full, mark, score) "
            "VALUES ('tab_exam1',1,'2026-03-01',30,0.9,3,60,24,26),"
            "('tab_exam2',1,'2026-03-02',32,0.95,3,60,24,20)"));
        StoredPapersWindow window(bank.context);
        window.show();
        auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("papersTabs"));
        QVERIFY(tabs);
        const QString text = window.findChild<CalibrationView *>(QStringLiteral("papersCalibration"))->text();
        QVERIFY2(text.contains(QStringLiteral("2 张已评分试卷")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("平均误差 8.0 分")), qPrintable(text)); // |26−30| and |20−32|
        auto *forecast = window.findChild<SubjectForecastView *>(QStringLiteral("papersForecast"));
        QVERIFY(!forecast->computing()); // not before its tab is shown
        tabs->setCurrentIndex(1);
        QTRY_VERIFY2(forecast->text().contains(QStringLiteral("今天考预计")), qPrintable(forecast->text()));
    }

    // The window is up and painted while the forecast is worked out on its own thread and
    // connection; the figures follow when it is done.
    void studyPlanShowsTheForecastWhenItArrives()
    {
        ForecastUiBank bank;
        StudyPlanWindow window(bank.context);
        auto *view = window.findChild<SubjectForecastView *>(QStringLiteral("planForecast"));
        QVERIFY(view);
        QSemaphore gate;
        QAtomicInt workerThreads;
        const SubjectForecastView::Work real = view->work();
        view->setWork([&](Database &db, const QDate &today, const std::atomic_bool &stop) {
            workerThreads.storeRelaxed(QThread::currentThread() != qApp->thread());
            gate.tryAcquire(1, 10000); // a forecast on the window thread would stall here
            return real(db, today, stop);
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(view->text(), QStringLiteral("正在计算…"));
        QVERIFY(view->computing());
        gate.release();
        QTRY_VERIFY2(view->text().contains(QStringLiteral("考试日若不再复习")), qPrintable(view->text()));
        QVERIFY2(view->text().contains(QStringLiteral("及格（24 分）把握")), qPrintable(view->text()));
        QCOMPARE(workerThreads.loadRelaxed(), 1);
        QVERIFY(!view->computing());
    }

    // Closed while the forecast still runs: the window goes at once (the work stops between
    // subjects), and a restarted forecast's text is the only one shown.
    void forecastStopsWithItsWindowAndAStaleOneIsDropped()
    {
        ForecastUiBank bank;
        QAtomicInt calls;
        auto slowUntilStopped = [&](Database &, const QDate &, const std::atomic_bool &stop) {
            const int call = calls.fetchAndAddRelaxed(1) + 1;
            if (call == 1)
                while (!stop)
                    QThread::msleep(5);
            return QStringLiteral("第 %1 次").arg(call);
        };
        {
            StudyPlanWindow window(bank.context);
            auto *view = window.findChild<SubjectForecastView *>(QStringLiteral("planForecast"));
            view->setWork(slowUntilStopped);
            window.show();
            QTRY_COMPARE(calls.loadRelaxed(), 1);
            view->reload(); // stops the first run, which never returns on its own
            QTRY_COMPARE(view->text(), QStringLiteral("第 2 次"));
            calls.storeRelaxed(0);
            view->reload();
            QTRY_COMPARE(calls.loadRelaxed(), 1);
        } // destroyed while the third run waits for its stop
        QCOMPARE(calls.loadRelaxed(), 1);
    }
};

VORLANE_UI_TEST(ForecastWindowsTest)
#include "ForecastWindowsTest.moc"
