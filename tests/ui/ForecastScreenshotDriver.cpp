/*
 * Fills a screenshot session's bank with a spread of memory rows, first answers, forecasts and a
 * partly answered paper, then opens four forecast windows in turn and saves pictures of them. It
 * runs only when the screenshot folder variable is set, and fails at the end if the session
 * flagged any picture as too large. Each window lives in its own block, so it is destroyed before
 * the next one opens.
 */
#include "ScreenshotSession.h"
#include "UiTest.h"

#include "core/exam/PaperGenerator.h"
#include "ui/exam/StoredPapersWindow.h"
#include "ui/forecast/MasteryMapWindow.h"
#include "ui/forecast/PaperDiagnosisWindow.h"
#include "ui/progress/StudyPlanWindow.h"
#include "ui/widgets/ForecastViews.h"

#include <QRandomGenerator>
#include <QSemaphore>
#include <QTabWidget>
#include <QTreeWidget>

using namespace vorlane;
using namespace vorlane::test;

// A driver for a person (ScreenshotSession): the forecast's windows on the demo bank with weeks
// of answers, saved as forecast<layout>-<look>-<what>.png:
//   DISPLAY=:66 QT_QPA_PLATFORM=xcb VORLANE_SCREENSHOT_DIR=/tmp/shots vorlane_ui_tests
//   ForecastScreenshotDriver
class ForecastScreenshotDriver : public QObject
{
    Q_OBJECT

private slots:
    void saveScreens()
    {
        // Without the variable the slot is skipped, so an ordinary test run passes through it.
        if (!ScreenshotSession::wanted())
            QSKIP("VORLANE_SCREENSHOT_DIR not set");
        ScreenshotSession s(QStringLiteral("forecast"));
        QVERIFY(s.open());
        ShellFixture &f = s.f;
        // Three in five questions answered over the last weeks, seven in ten first answers right.
        f.exec(QStringLiteral("INSERT OR REPLACE INTO tab_memory (A1, S, D, last, reviews, lapses, due) "
                              "SELECT A1, 1.0 + (rowid * 37 "
                              "% 60), 5, date('2026-12-10', '-' || (rowid * 13 % 25) || ' days'), 2, 0, "
                              "'2027-01-01' FROM tab_answ "
                              "WHERE rowid % 5 < 3 AND substr(A10,1,3) NOT IN ('103','203')"));
        // One history row per memory row at its last review; rowid*7 % 10 below 7 makes seven of
        // every ten residues a right first answer.
        f.exec(QStringLiteral(
            "INSERT INTO tab_history (A1, at, answer, correct, seconds, place, rating, filled) "
            "SELECT A1, last || 'T09:00:00', 'A', (rowid * 7 % 10) < 7, 20, 'practice', 3, 0 FROM "
            "tab_memory"));
        // The same questions are marked as answered in tab_answ.
        f.exec(QStringLiteral("UPDATE tab_answ SET E3=1, E2=A2, E1='2026-12-01' WHERE A1 IN (SELECT A1 FROM "
                              "tab_memory)"));
        f.exec(QStringLiteral("UPDATE tab_plan SET ExamDate='2027-01-20', LeastMark=60"));
        // Each row gives the expected, pass and score columns of one forecast.
        const double forecasts[][3] = { { 58.2, 0.41, 55 }, { 61.0, 0.58, 63 }, { 63.5, 0.77, 61 },
            { 66.1, 0.91, 70 }, { 68.0, 0.96, 66 } };
        // Papers tab_exam90 to tab_exam94, dated 30, 25, 20, 15 and 10 days before today.
        for (int i = 0; i < 5; ++i)
            f.exec(QStringLiteral(
                       "INSERT INTO tab_forecast (A1, subject, D1, expected, pass, spread, full, mark, "
                       "score) VALUES (?1, 1, ?2, ?3, ?4, 4, 100, 60, ?5)"),
                { QStringLiteral("tab_exam%1").arg(90 + i),
                    f.clock.today().addDays(i * 5 - 30).toString(Qt::ISODate), forecasts[i][0],
                    forecasts[i][1], forecasts[i][2] });
        // Seed 3 keeps the generated paper the same between runs.
        QRandomGenerator random(3);
        const Result<exam::PaperIdentity> paper = exam::PaperGenerator(*f.db, f.clock, random).generate(1);
        QVERIFY(paper.ok());
        // Every fourth row gets Z as its answer and the rest copy their A2 value.
        f.exec(QStringLiteral("UPDATE ") + paper->table
            + QStringLiteral(" SET E2_1 = CASE WHEN rowid % 4 = 0 THEN 'Z' ELSE A2 END"));

        auto shoot = [&](const QString &what) { s.shoot(what); };
        {
            ui::MasteryMapWindow map(*f.context);
            map.show();
            if (auto *tree = map.findChild<QTreeWidget *>(QStringLiteral("masteryTree")))
                tree->setCurrentItem(tree->topLevelItem(0)->child(0));
            s.shoot(map, QStringLiteral("mastery"));
        }
        {
            // The diagnosis window reads the generated paper's table.
            ui::PaperDiagnosisWindow diagnosis(*f.context, 1, paper->table);
            s.shoot(diagnosis, QStringLiteral("diagnosis-section"));
            // Switches to the fourth tab and shoots again under a new name.
            diagnosis.findChild<QTabWidget *>(QStringLiteral("diagnosisTabs"))->setCurrentIndex(3);
            shoot(QStringLiteral("diagnosis-points"));
        }
        {
            ui::StoredPapersWindow papers(*f.context);
            papers.findChild<QTabWidget *>(QStringLiteral("papersTabs"))->setCurrentIndex(1);
            s.shoot(papers, QStringLiteral("papers"));
        }
        {
            ui::StudyPlanWindow plan(*f.context);
            // Held back once, to see the window while its forecast is being worked out.
            auto *view = plan.findChild<ui::SubjectForecastView *>(QStringLiteral("planForecast"));
            // The gate holds the forecast work back, so the first picture shows the window while
            // it is still computing.
            QSemaphore gate;
            const ui::SubjectForecastView::Work real = view->work();
            view->setWork([&](Database &db, const QDate &today, const std::atomic_bool &stop) {
                // The wait gives up after 10 seconds, so the work goes on even if no release
                // comes.
                gate.tryAcquire(1, 10000);
                return real(db, today, stop);
            });
            s.shoot(plan, QStringLiteral("plan-computing"));
            // Releasing lets the real work run; the second picture is taken once the view reports
            // it is done.
            gate.release();
            QTRY_VERIFY(!view->computing());
            shoot(QStringLiteral("plan"));
        }
        // Fails with the name of every picture the session flagged as too large.
        QVERIFY2(s.tooLarge.isEmpty(), qPrintable(s.tooLarge.join(QStringLiteral("; "))));
    }
};

// Registered for running by hand; VORLANE_UI_DRIVER lines are not ctest entries.
VORLANE_UI_DRIVER(ForecastScreenshotDriver)
#include "ForecastScreenshotDriver.moc"
