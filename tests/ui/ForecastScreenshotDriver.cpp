#include "ScreenLayouts.h"
#include "ShellFixture.h"
#include "UiTest.h"

#include "app/WindowOpeners.h"
#include "core/exam/PaperGenerator.h"
#include "ui/exam/StoredPapersWindow.h"
#include "ui/forecast/MasteryMapWindow.h"
#include "ui/forecast/PaperDiagnosisWindow.h"
#include "ui/progress/StudyPlanWindow.h"
#include "ui/shell/Theme.h"

#include <QFile>
#include <QRandomGenerator>
#include <QScreen>
#include <QTabWidget>
#include <QTreeWidget>

using namespace vorlane;
using namespace vorlane::test;

// A driver for a person, not a test (no ctest entry): with VORLANE_SCREENSHOT_DIR and a real
// display (QT_QPA_PLATFORM=xcb under Xvfb with openbox) it shows the forecast's windows on the
// demo bank with weeks of answers, and saves the screen as forecast<layout>-<what>.png:
//   DISPLAY=:66 QT_QPA_PLATFORM=xcb VORLANE_SCREENSHOT_DIR=/tmp/shots vorlane_ui_tests
//   ForecastScreenshotDriver
class ForecastScreenshotDriver : public QObject
{
    Q_OBJECT

private slots:
    void saveScreens()
    {
        const QString folder = qEnvironmentVariable("VORLANE_SCREENSHOT_DIR");
        if (folder.isEmpty())
            QSKIP("VORLANE_SCREENSHOT_DIR not set");
        ui::applyTheme(*qApp);
        ShellFixture f;
        const QString demo = f.state.appDir + QStringLiteral("data/ZRVTQM602941.db");
        const QString copy = f.dir.filePath(QStringLiteral("demo.db"));
        QVERIFY(QFile::copy(demo, copy));
        f.db = *Database::open(copy, bank::password());
        f.context = std::make_unique<ui::UiContext>(
            ui::UiContext { f.state, *f.db, f.clock, f.prompt, f.progress, f.modal });
        app::installWindowOpeners(*f.context);
        // Three in five questions answered over the last weeks, seven in ten first answers right.
        f.exec(QStringLiteral("INSERT OR REPLACE INTO tab_memory (A1, S, D, last, reviews, lapses, due) "
                              "SELECT A1, 1.0 + (rowid * 37 "
                              "% 60), 5, date('2026-12-10', '-' || (rowid * 13 % 25) || ' days'), 2, 0, "
                              "'2027-01-01' FROM tab_answ "
                              "WHERE rowid % 5 < 3 AND substr(A10,1,3) NOT IN ('103','203')"));
        f.exec(QStringLiteral(
            "INSERT INTO tab_history (A1, at, answer, correct, seconds, place, rating, filled) "
            "SELECT A1, last || 'T09:00:00', 'A', (rowid * 7 % 10) < 7, 20, 'practice', 3, 0 FROM "
            "tab_memory"));
        f.exec(QStringLiteral("UPDATE tab_answ SET E3=1, E2=A2, E1='2026-12-01' WHERE A1 IN (SELECT A1 FROM "
                              "tab_memory)"));
        f.exec(QStringLiteral("UPDATE tab_plan SET ExamDate='2027-01-20', LeastMark=60"));
        const double forecasts[][3] = { { 58.2, 0.41, 55 }, { 61.0, 0.58, 63 }, { 63.5, 0.77, 61 },
            { 66.1, 0.91, 70 }, { 68.0, 0.96, 66 } };
        for (int i = 0; i < 5; ++i)
            f.exec(QStringLiteral(
                       "INSERT INTO tab_forecast (A1, subject, D1, expected, pass, spread, full, mark, "
                       "score) VALUES (?1, 1, ?2, ?3, ?4, 4, 100, 60, ?5)"),
                { QStringLiteral("tab_exam%1").arg(90 + i),
                    f.clock.today().addDays(i * 5 - 30).toString(Qt::ISODate), forecasts[i][0],
                    forecasts[i][1], forecasts[i][2] });
        QRandomGenerator random(3);
        const Result<exam::PaperIdentity> paper = exam::PaperGenerator(*f.db, f.clock, random).generate(1);
        QVERIFY(paper.ok());
        f.exec(QStringLiteral("UPDATE ") + paper->table
            + QStringLiteral(" SET E2_1 = CASE WHEN rowid % 4 = 0 THEN 'Z' ELSE A2 END"));

        const QSize screen = QGuiApplication::primaryScreen()->size();
        const QString layout = screen.width() <= 800 ? QStringLiteral("800") : QStringLiteral("1024");
        f.state.screenLayout = test::screenLayoutNamed(layout);
        auto shoot = [&](const QString &what) {
            QTest::qWait(400);
            QGuiApplication::primaryScreen()->grabWindow(0).save(
                folder + QStringLiteral("/forecast%1-%2.png").arg(layout, what));
        };
        {
            ui::MasteryMapWindow map(*f.context);
            map.show();
            if (auto *tree = map.findChild<QTreeWidget *>(QStringLiteral("masteryTree")))
                tree->setCurrentItem(tree->topLevelItem(0)->child(0));
            shoot(QStringLiteral("mastery"));
        }
        {
            ui::PaperDiagnosisWindow diagnosis(*f.context, 1, paper->table);
            diagnosis.show();
            shoot(QStringLiteral("diagnosis-section"));
            diagnosis.findChild<QTabWidget *>(QStringLiteral("diagnosisTabs"))->setCurrentIndex(3);
            shoot(QStringLiteral("diagnosis-points"));
        }
        {
            ui::StoredPapersWindow papers(*f.context);
            papers.show();
            papers.findChild<QTabWidget *>(QStringLiteral("papersTabs"))->setCurrentIndex(1);
            shoot(QStringLiteral("papers"));
        }
        {
            ui::StudyPlanWindow plan(*f.context);
            plan.show();
            shoot(QStringLiteral("plan"));
        }
    }
};

// Registered for running by hand; VORLANE_UI_DRIVER lines are not ctest entries.
VORLANE_UI_DRIVER(ForecastScreenshotDriver)
#include "ForecastScreenshotDriver.moc"
