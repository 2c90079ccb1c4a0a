/*
 * Saves screenshots of the three progress windows, run by hand when VORLANE_SCREENSHOT_DIR is set
 * and skipped otherwise. It fills the demo bank with weeks of practice, then opens the daily log,
 * the study plan and the score charts in turn, pressing their named controls between shots. The
 * log and the first plan window live in their own blocks, so each is destroyed before the next
 * window opens.
 */
#include "ScreenshotSession.h"
#include "UiTest.h"

#include "ui/progress/DailyLogWindow.h"
#include "ui/progress/ScoreChartWindow.h"
#include "ui/progress/StudyPlanWindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>

using namespace vorlane;
using namespace vorlane::test;

// A driver for a person (ScreenshotSession): every progress window on the demo bank, every chart
// kind with and without depth and both plan states, saved as progress<layout>-<look>-<what>.png:
//   DISPLAY=:16 QT_QPA_PLATFORM=xcb VORLANE_SCREENSHOT_DIR=/tmp/shots vorlane_ui_tests
//   ProgressScreenshotDriver
namespace {

// Check boxes and radio buttons are clicked 8 pixels in, on their box, because the middle of the
// wide cell a layout gives them takes no click.
void click(QWidget *parent, const char *name)
{
    auto *button = parent->findChild<QAbstractButton *>(QLatin1String(name));
    QVERIFY2(button, name);
    const bool boxed = qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, boxed ? QPoint(8, button->height() / 2) : QPoint());
}

// The demo bank with some weeks of practice: chapter counters, log days, answers and papers.
void addPractice(ShellFixture &f)
{
    // Counters scale C3 by digits of bh times 7 or 3, so chapters get differing bars; worked: bh 2
    // gives 14 % 10 = 4, so C4 is four tenths of C3.
    f.exec(QStringLiteral(
        "UPDATE tab_kmmc SET C4=C3*((bh*7)%10)/10, D1=C3*((bh*7)%10)/4, D2=C3*((bh*3)%10)/20"));
    // Forty days of log ending today; ?2 and ?3 each fill two columns. Worked: i = 1 gives 20 + 37
    // = 57 answers and 11 wrong.
    for (int i = 0; i < 40; ++i)
        f.exec(QStringLiteral("INSERT OR REPLACE INTO tab_rz VALUES (?1, ?2, ?3, ?2, ?3, ?4, ?5)"),
            { f.clock.today().addDays(-i).toString(Qt::ISODate), 20 + (i * 37) % 60, (i * 11) % 15,
                QStringLiteral("00:%1:00").arg(10 + i % 50), QStringLiteral("80.00") });
    // Every third answer row gets an E2: a copy of its A2, or Z when the rowid is also a multiple
    // of four.
    f.exec(QStringLiteral("UPDATE tab_answ SET E2=CASE WHEN rowid%4=0 THEN 'Z' ELSE A2 END WHERE rowid%3=0"));
    const double scores[] = { 55, 62, 58, 70, 74 };
    // Five tab_cj rows, numbered 1 to 5, with the scores above.
    for (int i = 0; i < 5; ++i)
        f.exec(QStringLiteral("INSERT INTO tab_cj (A1, A3_1, A6) VALUES (?1, ?2, ?3)"),
            { QStringLiteral("tab_exam%1").arg(i + 1), i + 1, scores[i] });
}

} // namespace

class ProgressScreenshotDriver : public QObject
{
    Q_OBJECT

private slots:
    void saveScreens()
    {
        if (!ScreenshotSession::wanted())
            QSKIP("VORLANE_SCREENSHOT_DIR not set");
        ScreenshotSession s(QStringLiteral("progress"));
        QVERIFY(s.open());
        ShellFixture &f = s.f;
        addPractice(f);
        auto shoot = [&](const QString &what) { s.shoot(what); };
        {
            ui::DailyLogWindow log(*f.context);
            s.shoot(log, QStringLiteral("log"));
        }
        {
            ui::StudyPlanWindow plan(*f.context);
            s.shoot(plan, QStringLiteral("plan"));
            click(&plan, "planSetSave");
            shoot(QStringLiteral("plan-editing"));
            click(&plan, "planExamDateButton");
            shoot(QStringLiteral("plan-calendar"));
            // The calendar popup is closed so it does not stay open over the later shots.
            if (QWidget *calendar = plan.findChild<QWidget *>(QStringLiteral("planExamCalendar")))
                calendar->close();
        }
        ui::ScoreChartWindow charts(*f.context);
        s.shoot(charts, QStringLiteral("charts"));
        const std::pair<const char *, const char *> kinds[] = { { "chartKindFrequency", "frequency" },
            { "chartKindDistribution", "distribution" }, { "chartKindProgress", "progress" } };
        // Each chart kind is shot with depth on, then again after chartDepth toggles it off, named
        // with -flat.
        for (const auto &[radio, name] : kinds) {
            click(&charts, radio);
            shoot(QString::fromLatin1(name));
            click(&charts, "chartDepth");
            shoot(QString::fromLatin1(name) + QStringLiteral("-flat"));
        }
        click(&charts, "chartKindDistribution");
        click(&charts, "chartLegendRight");
        shoot(QStringLiteral("distribution-legend-right"));
        click(&charts, "chartLegendBottom");
        shoot(QStringLiteral("distribution-legend-bottom"));
        charts.close();
        // An exam date that is not a date gives the plan window's unknown-date state.
        f.exec(QStringLiteral("UPDATE tab_plan SET ExamDate='明年六月'"));
        ui::StudyPlanWindow unknown(*f.context);
        s.shoot(unknown, QStringLiteral("plan-unknown-date"));
        // Fails with a list of every shot the session found too large.
        QVERIFY2(s.tooLarge.isEmpty(), qPrintable(s.tooLarge.join(QStringLiteral("; "))));
    }
};

// Registered for running by hand; VORLANE_UI_DRIVER lines are not ctest entries.
VORLANE_UI_DRIVER(ProgressScreenshotDriver)
#include "ProgressScreenshotDriver.moc"
