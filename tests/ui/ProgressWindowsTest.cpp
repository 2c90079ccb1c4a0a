/*
 * Checks the daily log, study plan and score chart windows against data written straight into a
 * ShellFixture's tables. Slots insert rows into tab_rz, tab_plan, tab_kmmc or tab_answ, construct
 * a window on the fixture's context and compare its labels, model cells, chart series, placed
 * value labels and rendered pixels. Dialogs go through the fixture's modal runner, message boxes
 * through its prompt, and saving and printing through ChartOutputHooks set on the window, so each
 * slot can answer them and check what was asked.
 */
#include "ShellFixture.h"
#include "UiTest.h"

#include "core/progress/QuitPlan.h"
#include "core/progress/StudyPlan.h"
#include "ui/progress/DailyLogWindow.h"
#include "ui/progress/DepthChartView.h"
#include "ui/progress/ProgressCommands.h"
#include "ui/progress/ScoreChartWindow.h"
#include "ui/progress/StudyPlanWindow.h"

#include "ui/shell/CommandDispatcher.h"
#include "ui/shell/ModalRunner.h"

#include <QBarSet>
#include <QCalendarWidget>
#include <QChart>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedBarSeries>
#include <QTableView>

#include <algorithm>

using namespace vorlane;
using namespace vorlane::test;

namespace {

// Warns with the object name when nothing matches, so a later null dereference in a slot can be
// traced to that name.
template <typename T> T *child(QWidget *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qWarning("no child %s", name);
    return found;
}

void click(QWidget *parent, const char *name)
{
    auto *button = child<QAbstractButton>(parent, name);
    QVERIFY(button);
    // Check boxes and radio buttons take clicks on their box and text, not on the empty width
    // a layout gives them: click their box.
    const bool boxed = qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, boxed ? QPoint(8, button->height() / 2) : QPoint());
}

QString labelText(QWidget *parent, const char *name)
{
    QLabel *label = child<QLabel>(parent, name);
    // A missing label gives an empty string.
    return label ? label->text() : QString();
}

bool isChecked(QWidget *parent, const char *name)
{
    auto *button = child<QAbstractButton>(parent, name);
    return button && button->isChecked();
}

// Flattens every row of tab_plan, column by column, into one list, so a before-and-after
// comparison catches a change in any column.
QVariantList planRow(ShellFixture &f)
{
    Statement row = f.db->prepare(QStringLiteral("SELECT * FROM tab_plan"));
    QVariantList values;
    while (row.next())
        for (int column = 0; column < row.columnCount(); ++column)
            values << row.value(column);
    return values;
}

// Three charted chapters: 40 questions with 13 answered, one without questions, and 10 all done.
void addChapters(ShellFixture &f)
{
    // Rows with C7 '0' are charted; the fourth row, C1 '1', holds the sums of the three (50, 23,
    // 83, 24) with a NULL C7 and stays out of the charts.
    f.exec(QStringLiteral("INSERT INTO tab_kmmc (bh, C1, C2, C3, C4, D1, D2, C7) VALUES "
                          "(1, '1010', '第一章 总则', 40, 13, 52, 20, '0'), "
                          "(2, '1020', '第二章 空', 0, 0, 0, 0, '0'), "
                          "(3, '1030', '第三章 仓储', 10, 10, 31, 4, '0'), "
                          "(4, '1', '科目一', 50, 23, 83, 24, NULL)"));
}

} // namespace

class ProgressWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void logShowsNewestFirstWithTotals()
    {
        ShellFixture f;
        {
            // An empty log shows zeros, not blanks.
            ui::DailyLogWindow empty(*f.context);
            QCOMPARE(labelText(&empty, "logTotalAnswers"), QStringLiteral("0"));
            QCOMPARE(labelText(&empty, "logTotalWrong"), QStringLiteral("0"));
            QCOMPARE(labelText(&empty, "logTotalScore"), QStringLiteral("0"));
        }
        f.exec(QStringLiteral("INSERT INTO tab_rz VALUES ('2026-12-08', 2, 1, 2, 1, '00:10:00', '50.00')"));
        f.exec(QStringLiteral("INSERT INTO tab_rz VALUES ('2026-12-09', 1, 0, 1, 0, '01:02:03', '100.00')"));
        ui::DailyLogWindow window(*f.context);
        QCOMPARE(labelText(&window, "logTotalAnswers"), QStringLiteral("3"));
        QCOMPARE(labelText(&window, "logTotalWrong"), QStringLiteral("1"));
        // Worked: 3 answers with 1 wrong leave 2 right, which is 66.67 percent, not 75.00, the
        // mean of the two daily scores.
        QCOMPARE(labelText(&window, "logTotalScore"), QStringLiteral("66.67"));
        auto *grid = child<QTableView>(&window, "dailyLogGrid");
        QVERIFY(grid);
        QAbstractItemModel *model = grid->model();
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("日期"));
        QCOMPARE(model->headerData(6, Qt::Horizontal).toString(), QStringLiteral("平均成绩"));
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("2026-12-09"));
        QCOMPARE(model->index(0, 5).data().toString(), QStringLiteral("01:02:03"));
        QCOMPARE(model->index(1, 6).data().toString(), QStringLiteral("50.00"));
        // Time and score columns are right-aligned; column 3 is not.
        for (int column : { 5, 6 })
            QVERIFY(
                model->index(0, column).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
        QVERIFY(!(model->index(0, 3).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight));
    }

    void menuWordsOpenTheWindows()
    {
        ShellFixture f;
        f.exec(QStringLiteral("INSERT INTO tab_plan VALUES (0, 50, 60, '2027-06-12', 60, 7200)"));
        QWidget menu;
        menu.setObjectName(QStringLiteral("menuWindow"));
        ui::CommandDispatcher dispatcher;
        ui::addProgressCommands(dispatcher, *f.context, &menu);
        QStringList seen;
        // The driver records each dialog's name and presses any settings button it finds, so the
        // settings dialogs open inside their windows and are recorded too.
        f.modal.setDriver([&](QDialog &dialog) {
            seen << dialog.objectName();
            // Both settings buttons open the full settings, owned by their window.
            if (auto *settings = dialog.findChild<QPushButton *>(QStringLiteral("logSettings")))
                QTest::mouseClick(settings, Qt::LeftButton);
            if (auto *settings = dialog.findChild<QPushButton *>(QStringLiteral("chartSettings")))
                QTest::mouseClick(settings, Qt::LeftButton);
        });
        // The three words open the log, plan and chart windows; seen holds the settings dialogs
        // from the log and chart windows at 1 and 4 between them.
        for (const char *word : { "rz", "szjh", "tj" })
            QVERIFY2(dispatcher.dispatch(QString::fromLatin1(word)), word);
        QCOMPARE(seen.value(0), QStringLiteral("dailyLogWindow"));
        QCOMPARE(seen.value(2), QStringLiteral("studyPlanWindow"));
        QCOMPARE(seen.value(3), QStringLiteral("scoreChartWindow"));
        QStringList owners;
        // Each entry gives the dialog's name and its owner's name, joined as name<owner.
        for (const ui::ModalRunner::Opened &opened : f.modal.opened())
            owners << opened.name + QLatin1Char('<') + opened.ownerName;
        QCOMPARE(owners.value(0), QStringLiteral("dailyLogWindow<menuWindow"));
        QVERIFY2(owners.value(1).endsWith(QStringLiteral("<dailyLogWindow")), qPrintable(owners.join(u' ')));
        QVERIFY2(
            owners.value(4).endsWith(QStringLiteral("<scoreChartWindow")), qPrintable(owners.join(u' ')));
        // No override cursor set while opening is left behind.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void planSetThenCloseStoresNothing()
    {
        ShellFixture f;
        f.exec(QStringLiteral("INSERT INTO tab_plan VALUES (0, 50, 60, '2027-06-12', 60, 7200)"));
        const QVariantList before = planRow(f);
        ui::StudyPlanWindow window(*f.context);
        window.show();
        // Until the set button is pressed the date and mode choice are disabled; the mode shown
        // comes from the row's first column, 0 here, meaning by answers.
        QVERIFY(!child<QWidget>(&window, "planExamDate")->isEnabled());
        QVERIFY(!child<QWidget>(&window, "planByAnswers")->isEnabled());
        QVERIFY(!child<QWidget>(&window, "planByMinutes")->isEnabled());
        QVERIFY(child<QWidget>(&window, "planAmount")->isEnabled());
        QVERIFY(child<QWidget>(&window, "planMinutes")->isEnabled());
        QVERIFY(isChecked(&window, "planByAnswers"));
        QCOMPARE(labelText(&window, "planCountdownCaption"), QStringLiteral("距离考试还有"));
        // 184 days to 2027-06-12 puts the fixture's today at 2026-12-10: 21 days to the end of
        // December and 163 more; the 7 days to 2026-12-17 below agree.
        QCOMPARE(labelText(&window, "planDays"), QStringLiteral("184"));

        // The set button turns into save and unlocks the date and mode.
        click(&window, "planSetSave");
        QCOMPARE(child<QPushButton>(&window, "planSetSave")->text(), QStringLiteral("保存"));
        QVERIFY(child<QWidget>(&window, "planExamDate")->isEnabled());
        QVERIFY(child<QWidget>(&window, "planByAnswers")->isEnabled());
        // Choosing a mode switches which target can be typed.
        click(&window, "planByMinutes");
        QVERIFY(child<QWidget>(&window, "planMinutes")->isEnabled());
        QVERIFY(!child<QWidget>(&window, "planAmount")->isEnabled());
        child<QLineEdit>(&window, "planMinutes")->setText(QStringLiteral("15"));
        child<QLineEdit>(&window, "planExamDate")->setText(QStringLiteral("2027-01-01"));
        // Closing while editing drops the typed minutes and date, so the row compares equal.
        click(&window, "planClose");
        QVERIFY(!window.isVisible());
        QCOMPARE(planRow(f), before);
    }

    void planSaveStoresBothTargetsForTheQuitCheck()
    {
        ShellFixture f;
        f.exec(QStringLiteral("INSERT INTO tab_plan VALUES (0, 50, 60, '2027-06-12', 75, 5400)"));
        f.exec(QStringLiteral("INSERT INTO tab_rz (A1, A2, D1) VALUES ('2026-12-10', 80, '00:40:00')"));
        ui::StudyPlanWindow window(*f.context);
        window.show();
        click(&window, "planSetSave");
        click(&window, "planByMinutes");
        // Worked: the field holds 60 and takes three digits at most, so typing 4 gives 604 and the
        // 5 is refused.
        QTest::keyClicks(child<QLineEdit>(&window, "planMinutes"), QStringLiteral("45"), Qt::NoModifier);
        QCOMPARE(
            child<QLineEdit>(&window, "planMinutes")->text(), QStringLiteral("604")); // three digits at most
        child<QLineEdit>(&window, "planMinutes")->setText(QStringLiteral("45"));
        child<QLineEdit>(&window, "planExamDate")->setText(QStringLiteral("2026-12-17"));
        click(&window, "planSetSave");
        QCOMPARE(child<QPushButton>(&window, "planSetSave")->text(), QStringLiteral("设定"));
        QVERIFY(!child<QWidget>(&window, "planExamDate")->isEnabled());
        // Saving writes 1 in the first column for the minutes mode and stores 45 and the new date,
        // leaving the other columns as they were.
        QCOMPARE(planRow(f), (QVariantList { 1, 50, 45, QStringLiteral("2026-12-17"), 75, 5400 }));
        // Seven days left: the number turns red.
        QCOMPARE(labelText(&window, "planDays"), QStringLiteral("7"));
        QCOMPARE(
            child<QLabel>(&window, "planDays")->palette().color(QPalette::WindowText), QColor(255, 0, 0));

        // The quit check reads the saved row: 45 minutes aimed at against the 00:40:00 logged
        // today, 40, is below target.
        const Result<QuitPlanCheck> check = checkQuitPlan(*f.db, f.clock.today());
        QVERIFY(check.ok());
        QCOMPARE(check->target, 45);
        QCOMPARE(check->achieved, 40);
        QCOMPARE(check->outcome, QuitPlanOutcome::Below);
    }

    void planRefusesADateThatIsNotADate()
    {
        ShellFixture f;
        // An ExamDate that does not parse hides the day count and shows the unknown caption.
        f.exec(QStringLiteral("INSERT INTO tab_plan VALUES (0, 50, 60, '下个月', 60, 7200)"));
        const QVariantList before = planRow(f);
        ui::StudyPlanWindow window(*f.context);
        window.show();
        QCOMPARE(labelText(&window, "planCountdownCaption"), QStringLiteral("考试日期未知"));
        QVERIFY(!child<QLabel>(&window, "planDays")->isVisible());
        QVERIFY(!child<QLabel>(&window, "planDaysUnit")->isVisible());

        click(&window, "planSetSave");
        // The answer is queued before the second click, which tries to save, gets a prompt naming
        // the exam date, and leaves the window editing and the row unchanged.
        f.prompt.queueAnswer(ui::PromptDialog::Middle);
        click(&window, "planSetSave");
        QVERIFY(f.prompt.lastText().contains(QStringLiteral("考试日期")));
        QVERIFY(window.isEditing());
        QCOMPARE(planRow(f), before);

        // A date equal to the fixture's today saves and shows the closing caption with no day
        // count.
        child<QLineEdit>(&window, "planExamDate")->setText(QStringLiteral("2026-12-10"));
        click(&window, "planSetSave");
        QVERIFY(!window.isEditing());
        QCOMPARE(labelText(&window, "planCountdownCaption"), QStringLiteral("祝考试成功！"));
        QVERIFY(!child<QLabel>(&window, "planDays")->isVisible());
    }

    void planDateFromTheCalendar()
    {
        ShellFixture f;
        f.exec(QStringLiteral("INSERT INTO tab_plan VALUES (0, 50, 60, '2027-06-12', 60, 7200)"));
        ui::StudyPlanWindow window(*f.context);
        window.show();
        click(&window, "planSetSave");
        // The date button opens a calendar set to the stored date.
        click(&window, "planExamDateButton");
        auto *calendar = child<QCalendarWidget>(&window, "planExamCalendar");
        QVERIFY(calendar);
        QCOMPARE(calendar->selectedDate(), QDate(2027, 6, 12));
        // Keys go to the calendar's day table: Right moves one day and Return writes it to the
        // date field.
        QWidget *days = calendar->findChild<QTableView *>();
        QVERIFY(days);
        QTest::keyClick(days, Qt::Key_Right);
        QTest::keyClick(days, Qt::Key_Return);
        QCOMPARE(child<QLineEdit>(&window, "planExamDate")->text(), QStringLiteral("2027-06-13"));
        click(&window, "planSetSave");
        QCOMPARE(f.scalar(QStringLiteral("SELECT ExamDate FROM tab_plan")).toString(),
            QStringLiteral("2027-06-13"));
    }

    void planShowsReadiness()
    {
        ShellFixture f;
        f.exec(QStringLiteral("INSERT INTO tab_plan VALUES (0, 50, 60, '2027-01-09', 60, 7200)"));
        // Four questions, the first two with no E2, so two have never been done.
        for (int i = 0; i < 4; ++i)
            f.exec(QStringLiteral("INSERT INTO tab_answ (A1, A2, F1, E2) VALUES (?1, 'A', 0, ?2)"),
                { QStringLiteral("Q%1").arg(i), i < 2 ? QVariant() : QVariant(QStringLiteral("B")) });
        f.exec(QStringLiteral("INSERT INTO tab_rz (A1, A2) VALUES ('2026-12-09', 14)"));
        ui::StudyPlanWindow window(*f.context);
        const QString text = labelText(&window, "planReadiness");
        QVERIFY2(text.contains(QStringLiteral("题库共有 4 道题，还有 2 道从未做过。")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("2026年12月12日")), qPrintable(text));
        auto *chart = child<QChartView>(&window, "planReadinessChart");
        QVERIFY(chart && !chart->chart()->series().isEmpty());
    }

    void chartValuesAndTotal()
    {
        ShellFixture f;
        addChapters(f);
        ui::ScoreChartWindow window(*f.context);
        // The window opens on the frequency chart.
        QVERIFY(isChecked(&window, "chartKindFrequency"));
        QCOMPARE(window.shownPage(), window.page(ui::ScoreChartKind::Frequency));

        // The frequency bars reach D1 with D2 in front, and both values are written.
        auto *frequency = qobject_cast<QStackedBarSeries *>(
            window.page(ui::ScoreChartKind::Frequency)->chart()->series().value(0));
        QVERIFY(frequency);
        // Set 0 is the wrong count D2, drawn in front; set 1 stacks the rest on it so the two
        // reach D1: 20 plus 32 is 52.
        QCOMPARE(frequency->barSets().at(0)->label(), QStringLiteral("做错题次"));
        QCOMPARE(frequency->barSets().at(0)->at(0), 20.0);
        QCOMPARE(frequency->barSets().at(1)->label(), QStringLiteral("已做题次"));
        QCOMPARE(frequency->barSets().at(0)->at(0) + frequency->barSets().at(1)->at(0), 52.0);
        QStringList written;
        for (const auto &label : window.page(ui::ScoreChartKind::Frequency)->view()->valueLabels())
            written << label.text;
        QCOMPARE(written.join(u' '), QStringLiteral("52 0 31 20 4"));

        auto *progress = qobject_cast<QStackedBarSeries *>(
            window.page(ui::ScoreChartKind::Progress)->chart()->series().value(0));
        QVERIFY(progress);
        QCOMPARE(progress->count(), 2); // the chapter without questions has no bar
        QCOMPARE(progress->barSets().at(0)->label(), QStringLiteral("第一章 总则"));
        // Worked: 13 of 40 is 32.5 percent and shows as 32, so the fraction is dropped; the third
        // chapter's 10 of 10 is 100.
        QCOMPARE(progress->barSets().at(0)->at(0), 32.0);
        QCOMPARE(progress->barSets().at(1)->at(1), 100.0);

        f.exec(QStringLiteral("UPDATE tab_kmmc SET C3=41 WHERE C1='1010'")); // read afresh on choosing
        click(&window, "chartKindDistribution");
        QCOMPARE(window.shownPage(), window.page(ui::ScoreChartKind::Distribution));
        QCOMPARE(labelText(&window, "chartTotalCaption"), QStringLiteral("习题总数:"));
        // Worked: 41 + 0 + 10 = 51, the summing row left out.
        QCOMPARE(labelText(&window, "chartTotalValue"), QStringLiteral("51"));
    }

    void kindChangeResetsTheStyles()
    {
        ShellFixture f;
        addChapters(f);
        ui::ScoreChartWindow window(*f.context);
        window.show();
        ui::ScoreChartPage *frequency = window.page(ui::ScoreChartKind::Frequency);
        // Three controls change the frequency page's style: legend to the bottom, depth off and
        // value labels off.
        click(&window, "chartLegendBottom");
        click(&window, "chartDepth");
        click(&window, "chartLabels");
        QCOMPARE(frequency->style().legendAlignment, Qt::AlignBottom);
        QApplication::processEvents(); // the page lays itself out again
        QVERIFY(frequency->legendPanel()->y() > frequency->view()->y());
        QVERIFY(!frequency->view()->depth());
        QVERIFY(!frequency->style().labelsVisible);
        QVERIFY(!frequency->view()->valueLabelsVisible());
        // Only the chart shown takes the style.
        QCOMPARE(window.page(ui::ScoreChartKind::Progress)->style(), ui::ScoreChartStyle());

        // Changing kind resets every style to its default, on the page left as well, and the
        // controls return to checked.
        click(&window, "chartKindProgress");
        QCOMPARE(window.shownPage(), window.page(ui::ScoreChartKind::Progress));
        QCOMPARE(frequency->style(), ui::ScoreChartStyle());
        QCOMPARE(frequency->style().legendAlignment, Qt::AlignTop);
        QVERIFY(frequency->view()->depth());
        for (const char *name : { "chartLegendTop", "chartDepth", "chartLegend", "chartLabels" })
            QVERIFY2(isChecked(&window, name), name);
    }

    void depthDrawsTopAndSideFaces()
    {
        ShellFixture f;
        addChapters(f);
        ui::ScoreChartWindow window(*f.context);
        window.show();
        // Counts pixels exactly equal to a colour over the whole image.
        auto count = [](const QImage &image, const QColor &colour) {
            int found = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    found += image.pixel(x, y) == colour.rgb();
            return found;
        };
        const QColor green(0, 128, 0);
        for (const char *kind : { "chartKindFrequency", "chartKindProgress" }) {
            click(&window, kind);
            ui::ScoreChartPage *page = window.shownPage();
            // Frequency bars are green and progress bars red; depth draws top faces in
            // lighter(135) and side faces in darker(150) of the bar colour, so counting those
            // shades counts faces.
            const QColor bar = page == window.page(ui::ScoreChartKind::Frequency) ? green : QColor(255, 0, 0);
            const QImage deep = page->picture();
            QVERIFY2(count(deep, bar.lighter(135)) > 30, kind); // top faces
            QVERIFY2(count(deep, bar.darker(150)) > 30, kind); // side faces
            // Turning depth off must remove both shades but keep the bars' own colour.
            click(&window, "chartDepth");
            const QImage flat = page->picture();
            QCOMPARE(count(flat, bar.lighter(135)), 0);
            QCOMPARE(count(flat, bar.darker(150)), 0);
            QVERIFY(count(flat, bar) > 100); // the bars themselves stay
        }
    }

    void valueLabelsStayApartAndInThePlot_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("depth");
        QTest::addColumn<bool>("thinned"); // five-digit values collide, percentages fit
        QTest::newRow("frequency, deep") << QStringLiteral("chartKindFrequency") << true << true;
        QTest::newRow("frequency, flat") << QStringLiteral("chartKindFrequency") << false << true;
        QTest::newRow("progress, deep") << QStringLiteral("chartKindProgress") << true << false;
        QTest::newRow("progress, flat") << QStringLiteral("chartKindProgress") << false << false;
    }

    // Tall bars side by side with five-digit values, too wide for their bars, and short bars
    // between them: each value is written above its bar or inside it, never across its top, and
    // none covers another or leaves the plot.
    void valueLabelsStayApartAndInThePlot()
    {
        QFETCH(QString, kind);
        QFETCH(bool, depth);
        QFETCH(bool, thinned);
        ShellFixture f;
        // 24 chapters: two in three are tall, with five-digit D1 values 12000 + i for frequency
        // and 100 percent for progress, and every third is short, with 3 and 2.
        for (int i = 0; i < 24; ++i) {
            const bool tall = i % 3 != 2;
            f.exec(QStringLiteral("INSERT INTO tab_kmmc (bh, C1, C2, C3, C4, D1, D2, C7) "
                                  "VALUES (?1, ?2, ?3, 100, ?4, ?5, ?6, '0')"),
                { i + 1, QString::number(1010 + 10 * i), QStringLiteral("第%1章").arg(i + 1), tall ? 100 : 2,
                    tall ? 12000 + i : 3, tall ? 9000 : 1 });
        }
        ui::ScoreChartWindow window(*f.context);
        window.show();
        click(&window, kind.toLatin1().constData());
        ui::DepthChartView *view = window.shownPage()->view();
        view->setDepth(depth);
        QChart *chart = view->chart();
        // Waits until the chart is laid out with a plot area tall enough before reading positions.
        QVERIFY(QTest::qWaitFor([&] { return chart->plotArea().height() > 100; }));
        // plotArea is in chart coordinates; mapping it to the scene lets it be compared with the
        // label boxes.
        const QRectF plot = chart->mapToScene(chart->plotArea()).boundingRect();
        QAbstractSeries *bars = chart->series().value(0);

        const QList<ui::DepthChartView::PlacedLabel> placed = view->placedValueLabels();
        // Where labels collide some are thinned out, the first one kept; the rest are all written.
        QVERIFY(!placed.isEmpty());
        if (thinned)
            QVERIFY(placed.size() < view->valueLabels().size());
        else
            QCOMPARE(placed.size(), view->valueLabels().size());
        QCOMPARE(placed.first().text, view->valueLabels().first().text);
        for (qsizetype i = 0; i < placed.size(); ++i) {
            const QRectF box = placed.at(i).box;
            QVERIFY2(plot.contains(box), qPrintable(placed.at(i).text));
            for (qsizetype j = i + 1; j < placed.size(); ++j)
                QVERIFY2(!box.intersects(placed.at(j).box),
                    qPrintable(placed.at(i).text + QLatin1Char('/') + placed.at(j).text));
            // The bar under the label: its value is written clear of its top edge.
            const int category = qRound(chart->mapToValue(chart->mapFromScene(box.center()), bars).x());
            QVERIFY(category >= 0 && category < 24);
            const bool tall = category % 3 != 2;
            // The bar's value for that category, worked out from how the rows were inserted.
            const double value = kind == QLatin1String("chartKindFrequency") ? (tall ? 12000 + category : 3)
                                                                             : (tall ? 100 : 2);
            const double topEdge
                = chart->mapToScene(chart->mapToPosition(QPointF(category, value), bars)).y();
            // The box lies wholly above or wholly below the bar's top edge.
            QVERIFY2(box.bottom() <= topEdge || box.top() >= topEdge,
                qPrintable(QStringLiteral("%1 over the top of bar %2").arg(placed.at(i).text).arg(category)));
        }
        // The short bars keep their values, above them.
        const QString shortValue
            = kind == QLatin1String("chartKindFrequency") ? QStringLiteral("3") : QStringLiteral("2");
        QVERIFY(std::any_of(
            placed.cbegin(), placed.cend(), [&](const auto &label) { return label.text == shortValue; }));
    }

    void legendToggleDisablesItsPosition()
    {
        ShellFixture f;
        addChapters(f);
        ui::ScoreChartWindow window(*f.context);
        window.show();
        click(&window, "chartKindDistribution");
        ui::ScoreChartPage *pie = window.page(ui::ScoreChartKind::Distribution);
        // Bottom of the total caption in the pie page's coordinates, to compare with the legend
        // panel's top.
        auto bottomOfTotal
            = [pie] { return pie->totalCaption()->mapTo(pie, QPoint(0, pie->totalCaption()->height())).y(); };
        click(&window, "chartLegendBottom");
        QApplication::processEvents();
        QVERIFY(bottomOfTotal() <= pie->legendPanel()->y()); // out of the legend's way
        click(&window, "chartLegendRight");
        QApplication::processEvents();
        // With the legend on the right the total caption sits within 40 pixels of the page's
        // bottom and stays shown.
        QVERIFY(bottomOfTotal() > pie->height() - 40);
        QVERIFY(pie->totalCaption()->isVisible());

        // Hiding the legend also disables the position group; showing it enables the group again.
        click(&window, "chartLegend");
        QVERIFY(!pie->legendPanel()->isVisible());
        QVERIFY(!child<QGroupBox>(&window, "chartLegendPosition")->isEnabled());
        click(&window, "chartLegend");
        QVERIFY(pie->legendPanel()->isVisible());
        QVERIFY(child<QGroupBox>(&window, "chartLegendPosition")->isEnabled());
    }

    void savedPictureIsTheChartOnWhite_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("written");
        // Rows: a .bmp name; a .png name kept even though the bmp filter is chosen; a bare name
        // given its suffix by the chosen png filter.
        QTest::newRow("bmp") << "chart.bmp"
                             << "Bitmaps图片 (*.bmp)"
                             << "chart.bmp";
        QTest::newRow("png") << "chart.png"
                             << "Bitmaps图片 (*.bmp)"
                             << "chart.png";
        QTest::newRow("png by filter") << "chart"
                                       << "PNG图片 (*.png)"
                                       << "chart.png";
    }
    void savedPictureIsTheChartOnWhite()
    {
        QFETCH(QString, name);
        QFETCH(QString, filter);
        QFETCH(QString, written);
        ShellFixture f;
        addChapters(f);
        ui::ScoreChartWindow window(*f.context);
        window.show();
        ui::ChartOutputHooks hooks;
        hooks.saveFileName = [&](QWidget *, const QStringList &filters, QString *chosen) {
            // QCOMPARE returns from its function on failure, so it runs in a void lambda inside a
            // hook that returns a QString; the first filter offered is bitmaps.
            [&] { QCOMPARE(filters.first(), QStringLiteral("Bitmaps图片 (*.bmp)")); }();
            *chosen = filter;
            return f.dir.filePath(name);
        };
        window.setOutputHooks(hooks);
        click(&window, "chartSave");
        QCOMPARE(f.prompt.askCount(), 0);
        const QImage saved(f.dir.filePath(written));
        QVERIFY(!saved.isNull());
        // The picture has the shown page's size and white corners.
        QCOMPARE(saved.size(), window.shownPage()->size());
        const QColor white(Qt::white);
        for (const QPoint &corner : { QPoint(0, 0), QPoint(saved.width() - 1, 0),
                 QPoint(0, saved.height() - 1), QPoint(saved.width() - 1, saved.height() - 1) })
            QCOMPARE(saved.pixelColor(corner), white);
        // The picture holds the chart: some of the green of the bars.
        int green = 0;
        // Every other pixel in each direction is sampled for the bar green, 0, 128, 0.
        for (int y = 0; y < saved.height(); y += 2)
            for (int x = 0; x < saved.width(); x += 2)
                green += saved.pixelColor(x, y) == QColor(0, 128, 0);
        QVERIFY(green > 100);
    }

    void unwritablePictureIsReported()
    {
        ShellFixture f;
        ui::ScoreChartWindow window(*f.context);
        ui::ChartOutputHooks hooks;
        // A path in a folder that does not exist makes the write fail and raises the error prompt.
        hooks.saveFileName = [&](QWidget *, const QStringList &, QString *) {
            return f.dir.filePath(QStringLiteral("no/such/folder/chart.bmp"));
        };
        window.setOutputHooks(hooks);
        f.prompt.queueAnswer(ui::PromptDialog::Middle);
        click(&window, "chartSave");
        QCOMPARE(f.prompt.lastText(), QStringLiteral("无法保存文件！"));
        QCOMPARE(f.prompt.lastCaption(), QStringLiteral("错误"));

        // An empty path means the save was cancelled.
        hooks.saveFileName = [](QWidget *, const QStringList &, QString *) { return QString(); };
        window.setOutputHooks(hooks);
        const int asked = f.prompt.askCount();
        click(&window, "chartSave"); // cancelled: nothing written, nothing said
        QCOMPARE(f.prompt.askCount(), asked);
    }

    void printing()
    {
        ShellFixture f;
        addChapters(f);
        ui::ScoreChartWindow window(*f.context);
        window.show();
        ui::ChartOutputHooks hooks;
        // No printer names give the no-printer prompt before any printer is chosen.
        hooks.printerNames = [] { return QStringList(); };
        window.setOutputHooks(hooks);
        f.prompt.queueAnswer(ui::PromptDialog::Middle);
        click(&window, "chartPrint");
        QCOMPARE(f.prompt.lastText(), QStringLiteral("没有发现打印机！"));
        QCOMPARE(f.prompt.lastCaption(), QStringLiteral("提示"));

        // A printer that writes a PDF stands in for the real one.
        const QString pdf = f.dir.filePath(QStringLiteral("chart.pdf"));
        hooks.printerNames = [] { return QStringList { QStringLiteral("test") }; };
        hooks.choosePrinter = [&](QPrinter &printer, QWidget *) {
            // Wrapped in a void lambda as in the save hook, since this hook returns bool; the
            // chart is printed in landscape.
            [&] { QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape); }();
            printer.setOutputFileName(pdf);
            return true;
        };
        window.setOutputHooks(hooks);
        const int asked = f.prompt.askCount();
        click(&window, "chartPrint");
        QCOMPARE(f.prompt.askCount(), asked);
        // Over 1000 bytes of PDF shows the chart was drawn into the file.
        QVERIFY(QFileInfo(pdf).size() > 1000);

        hooks.choosePrinter = [&](QPrinter &printer, QWidget *) {
            // An output file in a missing folder makes printing fail with the error prompt.
            printer.setOutputFileName(f.dir.filePath(QStringLiteral("no/such/folder/chart.pdf")));
            return true;
        };
        window.setOutputHooks(hooks);
        f.prompt.queueAnswer(ui::PromptDialog::Middle);
        click(&window, "chartPrint");
        QCOMPARE(f.prompt.lastText(), QStringLiteral("打印时发生错误！"));
        QCOMPARE(f.prompt.lastCaption(), QStringLiteral("错误"));
    }
};

VORLANE_UI_TEST(ProgressWindowsTest)

#include "ProgressWindowsTest.moc"
