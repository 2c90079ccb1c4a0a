/*
 * Builds the study plan dialog: a countdown to the exam day, the date box, the plan mode with its
 * daily targets and the retention goal, and a group of sentences and charts on how far the user
 * still is from the exam. loadPlan fills the controls from the stored plan in a viewing state; the
 * 设定 button switches to editing and, pressed again, saves through saveStudyPlan. Once at
 * construction and after every successful save, showReadiness refills the sentences, both bar
 * charts and the forecast. Each bar chart is rebuilt from nothing on every refill, using helpers
 * for the day bars, a dashed level line and whole-number ticks.
 */
#include "ui/progress/StudyPlanWindow.h"
#include "ui/widgets/ForecastViews.h"

#include "core/AppState.h"
#include "core/Clock.h"
#include "core/progress/Readiness.h"
#include "core/progress/StudyPlan.h"
#include "core/study/TodayReview.h"
#include "ui/progress/ExamDateBox.h"
#include "ui/shell/PromptDialog.h"
#include "ui/shell/UiContext.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QButtonGroup>
#include <QChartView>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QValueAxis>

namespace vorlane::ui {

namespace {

// Colour of the day count while the countdown is not urgent; UrgentColour replaces it when it is.
const QColor AheadColour(100, 203, 37);
const QColor UrgentColour(255, 0, 0);

// The validator accepts zero to three digits, so the box holds an empty text or a number from 0 to
// 999; the text is saved as typed and judged by saveStudyPlan.
QLineEdit *makeTargetEdit(const char *name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(3);
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), edit));
    edit->setFixedWidth(52);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

// A dashed level across the bars of a chart, on a hidden axis spanning their categories.
void addLevelLine(QChart *chart, QValueAxis *axisY, double value, int categories, const QString &name)
{
    // The line runs from the left edge of the first category to the right edge of the last: with
    // 14 days, from -0.5 to 13.5.
    auto *line = new QLineSeries(chart);
    line->setName(name);
    line->setPen(QPen(QColor(220, 40, 40), 2, Qt::DashLine));
    line->append(-0.5, value);
    line->append(categories - 0.5, value);
    chart->addSeries(line);
    line->attachAxis(axisY);
    // The line gets a hidden value axis of its own over that span; each call adds another axis, so
    // a chart's axes must be cleared before it is rebuilt, as both fill functions do.
    auto *lineX = new QValueAxis(chart);
    lineX->setRange(-0.5, categories - 0.5);
    lineX->setVisible(false);
    chart->addAxis(lineX, Qt::AlignBottom);
    line->attachAxis(lineX);
}

// One bar a day under small day names; returns the count axis, for levels and ticks.
QValueAxis *addDayBars(QChart *chart, QBarSet *set, const QStringList &days, qreal barWidth)
{
    auto *bars = new QBarSeries(chart);
    bars->append(set);
    bars->setBarWidth(barWidth);
    chart->addSeries(bars);
    auto *axisX = new QBarCategoryAxis(chart);
    axisX->append(days);
    QFont small = axisX->labelsFont();
    small.setPointSize(8);
    axisX->setLabelsFont(small);
    // Its range is left to setWholeQuestionTicks, which runs after any level line is added.
    auto *axisY = new QValueAxis(chart);
    axisY->setLabelFormat(QStringLiteral("%d"));
    axisY->setLabelsFont(small);
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    bars->attachAxis(axisX);
    bars->attachAxis(axisY);
    return axisY;
}

// Whole questions between the ticks (1, 2 or 5 times a power of ten), never 7.5 or 22.5.
void setWholeQuestionTicks(QValueAxis *axisY, double largest, int ticks)
{
    // rough is the step that would fit the tallest value plus 15% headroom, with a floor of 5 in
    // total: with largest 40 and 5 ticks it is 46 / 4 = 11.5, the step climbs 1, 2, 5, 10, 20 and
    // the axis becomes 0 to 80 in steps of 20; with no answers at all it is 1.25, and the axis is
    // 0 to 8.
    const double rough = qMax<double>(5, largest * 1.15) / (ticks - 1);
    double step = 1;
    while (step < rough)
        for (const double factor : { 2.0, 2.5, 2.0 }) // 1, 2, 5, 10, 20, 50, …
            if (step < rough)
                step *= factor;
    // The top is at least rough times the gaps, so it never falls below the tallest value plus its
    // headroom; ticks must be at least 2.
    axisY->setRange(0, step * (ticks - 1));
    axisY->setTickCount(ticks);
}

} // namespace

StudyPlanWindow::StudyPlanWindow(UiContext &context, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("studyPlanWindow"));
    setWindowTitle(tr("学习计划"));
    const bool compact = context.state.compactLayout();
    resize(compact ? QSize(640, 540) : QSize(720, 640));

    m_examDate = new ExamDateBox(this);
    auto *dateRow = new QHBoxLayout;
    dateRow->addWidget(new QLabel(tr("考试日："), this));
    dateRow->addWidget(m_examDate);
    dateRow->addStretch();

    m_setSave = new QPushButton(tr("设定"), this);
    m_setSave->setObjectName(QStringLiteral("planSetSave"));
    m_setSave->setAutoDefault(false);
    auto *close = new QPushButton(tr("关闭"), this);
    close->setObjectName(QStringLiteral("planClose"));
    close->setAutoDefault(false);
    connect(m_setSave, &QPushButton::clicked, this, [this] { setOrSave(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_setSave);
    buttons->addWidget(close);

    auto *readinessGroup = new QGroupBox(tr("离考试还差多少"), this);
    readinessGroup->setObjectName(QStringLiteral("planReadinessGroup"));
    m_readiness = new QLabel(readinessGroup);
    m_readiness->setObjectName(QStringLiteral("planReadiness"));
    m_readiness->setWordWrap(true);
    m_readiness->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Both views start with an empty chart whose series and axes the fill functions replace on
    // every showReadiness.
    m_readinessChart = new QChartView(new QChart, readinessGroup);
    m_readinessChart->setObjectName(QStringLiteral("planReadinessChart"));
    m_readinessChart->setRenderHint(QPainter::Antialiasing);
    m_workloadChart = new QChartView(new QChart, readinessGroup);
    m_workloadChart->setObjectName(QStringLiteral("planWorkloadChart"));
    m_workloadChart->setRenderHint(QPainter::Antialiasing);
    auto *charts = new QTabWidget(readinessGroup);
    charts->setObjectName(QStringLiteral("planCharts"));
    charts->addTab(m_readinessChart, tr("最近做题"));
    charts->addTab(m_workloadChart, tr("考前复习量"));
    // Inserted in front of the two charts, so the tabs read forecast, recent answers, workload,
    // and index 0 opens the forecast.
    m_forecast = new SubjectForecastView(m_context.db, m_context.clock, charts);
    m_forecast->setObjectName(QStringLiteral("planForecast"));
    charts->insertTab(0, m_forecast, tr("成绩预测"));
    charts->setCurrentIndex(0);
    charts->setMinimumHeight(compact ? 150 : 210);
    auto *readinessLayout = new QVBoxLayout(readinessGroup);
    if (compact) {
        // On an 800x600 screen the sentences get three lines and scroll past them, so that the
        // window with its buttons stays on the screen.
        auto *sentences = new QScrollArea(readinessGroup);
        sentences->setObjectName(QStringLiteral("planReadinessScroll"));
        sentences->setWidget(m_readiness);
        sentences->setWidgetResizable(true);
        sentences->setFrameShape(QFrame::NoFrame);
        sentences->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        sentences->viewport()->setAutoFillBackground(false);
        m_readiness->setAutoFillBackground(false);
        // Three lines of the label's font plus a little padding; longer text scrolls vertically
        // only.
        sentences->setFixedHeight(3 * m_readiness->fontMetrics().lineSpacing() + 4);
        readinessLayout->addWidget(sentences);
    } else {
        readinessLayout->addWidget(m_readiness);
    }
    readinessLayout->addWidget(charts, 1);

    auto *layout = new QVBoxLayout(this);
    if (compact)
        layout->setSpacing(4);
    layout->addWidget(makeCountdown());
    layout->addLayout(dateRow);
    layout->addWidget(makeModeGroup());
    layout->addWidget(readinessGroup, 1);
    layout->addLayout(buttons);

    // loadPlan sets the controls and the countdown from the stored plan, then showReadiness fills
    // the sentences and charts.
    loadPlan();
    showReadiness();
}

QWidget *StudyPlanWindow::makeCountdown()
{
    auto *box = new QWidget(this);
    m_countdownCaption = new QLabel(box);
    m_countdownCaption->setObjectName(QStringLiteral("planCountdownCaption"));
    m_days = new QLabel(box);
    m_days->setObjectName(QStringLiteral("planDays"));
    m_daysUnit = new QLabel(tr("天"), box);
    m_daysUnit->setObjectName(QStringLiteral("planDaysUnit"));
    QFont captionFont = m_countdownCaption->font();
    captionFont.setPointSize(m_context.state.compactLayout() ? 15 : 18);
    captionFont.setBold(true);
    m_countdownCaption->setFont(captionFont);
    m_daysUnit->setFont(captionFont);
    QFont digits = m_days->font();
    digits.setPointSize(m_context.state.compactLayout() ? 26 : 40);
    digits.setBold(true);
    m_days->setFont(digits);
    auto *layout = new QHBoxLayout(box);
    layout->addStretch();
    layout->addWidget(m_countdownCaption, 0, Qt::AlignVCenter);
    layout->addWidget(m_days, 0, Qt::AlignVCenter);
    layout->addWidget(m_daysUnit, 0, Qt::AlignVCenter);
    layout->addStretch();
    // Tall enough for the digit font, whichever size the layout chose.
    box->setMinimumHeight(m_days->fontMetrics().height() + 8);
    return box;
}

QGroupBox *StudyPlanWindow::makeModeGroup()
{
    m_modeGroup = new QGroupBox(tr("学习计划"), this);
    m_modeGroup->setObjectName(QStringLiteral("planMode"));
    m_modes = new QButtonGroup(this);
    m_amount = makeTargetEdit("planAmount", m_modeGroup);
    m_minutes = makeTargetEdit("planMinutes", m_modeGroup);
    auto *grid = new QGridLayout(m_modeGroup);
    // Each row gives the radio caption, its object name, the target box it belongs to and the unit
    // after it; the row index becomes the radio's id in m_modes.
    const std::tuple<QString, const char *, QLineEdit *, QString> items[] = {
        { tr("按作题数量制定学习计划"), "planByAnswers", m_amount, tr("道题") },
        { tr("按作题时间制定学习计划"), "planByMinutes", m_minutes, tr("分钟") },
    };
    int row = 0;
    for (const auto &[caption, name, edit, unit] : items) {
        auto *radio = new QRadioButton(caption, m_modeGroup);
        radio->setObjectName(QLatin1String(name));
        m_modes->addButton(radio, row);
        grid->addWidget(radio, row, 0);
        grid->addWidget(new QLabel(tr("每天"), m_modeGroup), row, 1);
        grid->addWidget(edit, row, 2);
        grid->addWidget(new QLabel(unit, m_modeGroup), row, 3);
        ++row;
    }
    // The chance of recall 今日复习 keeps every question above, on every day and the exam day.
    m_retention = new QDoubleSpinBox(m_modeGroup);
    m_retention->setObjectName(QStringLiteral("planRetention"));
    m_retention->setRange(StudyPlan::LeastRetention, StudyPlan::MostRetention);
    m_retention->setSingleStep(0.01);
    m_retention->setDecimals(2);
    m_retention->setFixedWidth(70);
    grid->addWidget(new QLabel(tr("今日复习的目标记忆率"), m_modeGroup), row, 0);
    grid->addWidget(m_retention, row, 2);
    grid->addWidget(new QLabel(tr("（0.70 至 0.97）"), m_modeGroup), row, 3, 1, 2);
    grid->setColumnStretch(4, 1);
    grid->setColumnMinimumWidth(0, 200);
    // idClicked fires only on user clicks, so checking the stored mode in loadPlan does not run
    // selectMode.
    connect(m_modes, &QButtonGroup::idClicked, this, [this](int mode) { selectMode(mode); });
    return m_modeGroup;
}

void StudyPlanWindow::loadPlan()
{
    const Result<StudyPlan> plan = readStudyPlan(m_context.db);
    // The controls keep their empty defaults, and the countdown is worked out from an empty date
    // text.
    if (!plan) {
        m_context.prompt.ask(tr("错误"), plan.reason(), PromptDialog::Single, PromptDialog::Error);
        showCountdown(QString());
        return;
    }
    m_amount->setText(QString::number(plan->planAmount));
    m_minutes->setText(QString::number(plan->planTime));
    m_examDate->setText(plan->examDateText);
    m_retention->setValue(plan->retention);
    // A stored mark with no matching id leaves both choices unchecked, so checkedId later gives
    // -1.
    if (QAbstractButton *mode = m_modes->button(plan->planMark))
        mode->setChecked(true);
    // Viewing: date, mode and retention wait for "设定"; both target boxes start enabled.
    m_examDate->setEnabled(false);
    m_retention->setEnabled(false);
    setModeEnabled(false);
    m_amount->setEnabled(true);
    m_minutes->setEnabled(true);
    showCountdown(plan->examDateText);
}

void StudyPlanWindow::showCountdown(const QString &dateText)
{
    // The date is parsed from the text each time, so the countdown follows whatever text is
    // passed, stored or typed; countdownFor gives the caption, the number and whether it is
    // urgent.
    const Countdown countdown = countdownFor(parseExamDate(dateText), m_context.clock.today());
    m_countdownCaption->setText(countdown.caption);
    m_days->setText(countdown.number);
    // Without a number only the caption stays; digits and unit are hidden together.
    m_days->setVisible(countdown.showsNumber());
    m_daysUnit->setVisible(countdown.showsNumber());
    QPalette palette = m_days->palette();
    palette.setColor(QPalette::WindowText, countdown.urgent ? UrgentColour : AheadColour);
    m_days->setPalette(palette);
}

void StudyPlanWindow::setModeEnabled(bool on)
{
    // The target boxes sit in the group but keep their own state, so only the choices switch.
    for (QAbstractButton *mode : m_modes->buttons())
        mode->setEnabled(on);
}

void StudyPlanWindow::selectMode(int mode)
{
    // Any id other than StudyPlan::ByMinutes selects the answer-count box.
    QLineEdit *chosen = mode == StudyPlan::ByMinutes ? m_minutes : m_amount;
    QLineEdit *other = chosen == m_amount ? m_minutes : m_amount;
    chosen->setEnabled(true);
    other->setEnabled(false);
    chosen->setFocus();
}

void StudyPlanWindow::setOrSave()
{
    // Read before either branch; -1 when no mode is checked, and passed to saveStudyPlan as it is.
    const int mode = m_modes->checkedId();
    // First press: enter editing and unlock the date, the retention and the mode choices, plus the
    // target box of the checked mode; nothing is saved yet.
    if (!m_editing) {
        m_editing = true;
        m_setSave->setText(tr("保存"));
        m_examDate->setEnabled(true);
        m_retention->setEnabled(true);
        setModeEnabled(true);
        if (mode >= 0)
            (mode == StudyPlan::ByMinutes ? m_minutes : m_amount)->setEnabled(true);
        return;
    }
    // Every field goes as the user left it, the targets as text, so saveStudyPlan decides what is
    // refused.
    const Status saved = saveStudyPlan(m_context.db,
        { mode, m_amount->text(), m_minutes->text(), m_examDate->text(), m_retention->value() });
    if (!saved) {
        // Still editing, so the user can mend what was refused.
        m_context.prompt.ask(tr("提示"), saved.reason(), PromptDialog::Single, PromptDialog::Information);
        m_examDate->edit()->setFocus();
        return;
    }
    // Only the date, retention and mode choices lock again; the target boxes keep the enabled
    // state selectMode left them in.
    m_editing = false;
    m_setSave->setText(tr("设定"));
    m_examDate->setEnabled(false);
    m_retention->setEnabled(false);
    setModeEnabled(false);
    // Read back so the date box shows the text as stored; if the read fails the box keeps the
    // typed text, and the countdown uses whichever it holds.
    const Result<StudyPlan> stored = readStudyPlan(m_context.db);
    if (stored)
        m_examDate->setText(stored->examDateText);
    showCountdown(m_examDate->text());
    showReadiness();
}

void StudyPlanWindow::showReadiness()
{
    const Result<Readiness> readiness = readReadiness(m_context.db, m_context.clock.today());
    // Only the sentence changes; the charts and forecast keep what they last showed.
    if (!readiness) {
        m_readiness->setText(tr("无法读取学习进度。"));
        return;
    }
    m_readiness->setText(readiness->sentences().join(QLatin1Char('\n')));
    fillReadinessChart(*readiness);
    fillWorkloadChart();
    m_forecast->reload();
}

void StudyPlanWindow::fillWorkloadChart()
{
    QChart *chart = m_workloadChart->chart();
    // Cleared first so that refills do not pile up the axes of earlier day bars and level lines.
    chart->removeAllSeries();
    for (QAbstractAxis *axis : chart->axes())
        chart->removeAxis(axis);
    chart->setMargins(QMargins(4, 2, 4, 2));
    chart->legend()->setVisible(false);
    const QDate today = m_context.clock.today();
    const Result<QList<int>> workload = study::reviewWorkloadUntilExam(m_context.db, today);
    const Result<StudyPlan> plan = readStudyPlan(m_context.db);
    // An empty workload is treated like a failed read: the title carries the message and the chart
    // stays empty.
    if (!workload || !plan || workload->isEmpty()) {
        chart->setTitle(tr("无法计算考前复习量。"));
        return;
    }
    // Only a valid exam date after today counts as ahead; otherwise the title speaks of the coming
    // days with no exam day set.
    const bool examAhead = plan->examDate.isValid() && plan->examDate > today;
    chart->setTitle(examAhead ? tr("到考试为止每天的复习量（含新题，共 %1 天）").arg(workload->size())
                              : tr("今后 %1 天每天的复习量（含新题；未设考试日）").arg(workload->size()));
    auto *set = new QBarSet(tr("复习量"));
    set->setColor(QColor(70, 150, 110));
    QStringList days;
    int largest = 0;
    for (int i = 0; i < workload->size(); ++i) {
        set->append(workload->at(i));
        largest = qMax(largest, workload->at(i));
        // Every seventh day named, so that two months fit the width.
        // (The axis wants its names different: the others are zero-width spaces, one more each.)
        days << (i % 7 == 0 ? today.addDays(i).toString(QStringLiteral("M/d")) : QString(i, QChar(0x200B)));
    }
    QValueAxis *axisY = addDayBars(chart, set, days, 0.9);
    // The day's budget as the review list fills it.
    addLevelLine(chart, axisY, plan->dailyAnswers(), int(workload->size()), tr("每天预算"));
    // The budget takes part in the range so the dashed line stays under the top of the axis; 3
    // ticks on compact screens, 5 otherwise.
    setWholeQuestionTicks(
        axisY, qMax(largest, plan->dailyAnswers()), m_context.state.compactLayout() ? 3 : 5);
}

void StudyPlanWindow::fillReadinessChart(const Readiness &readiness)
{
    QChart *chart = m_readinessChart->chart();
    chart->removeAllSeries();
    for (QAbstractAxis *axis : chart->axes())
        chart->removeAxis(axis);
    const QDate today = m_context.clock.today();
    // first is PaceDays − 1 days before today, so today closes the range: with 14 days, first is
    // 13 days back.
    const QDate first = today.addDays(1 - Readiness::PaceDays);
    chart->setTitle(tr("最近 %1 天每天做题道次（%2月%3日至%4月%5日）")
                        .arg(Readiness::PaceDays)
                        .arg(first.month())
                        .arg(first.day())
                        .arg(today.month())
                        .arg(today.day()));
    chart->setMargins(QMargins(4, 2, 4, 2));
    // Unlike the workload chart this one keeps its legend, at the right, naming the bars and any
    // level line.
    chart->legend()->setAlignment(Qt::AlignRight);

    auto *set = new QBarSet(tr("每天做题"));
    set->setColor(QColor(70, 110, 190));
    QStringList days;
    qint64 largest = 0;
    for (int i = 0; i < readiness.dailyAnswers.size(); ++i) {
        const qint64 answers = readiness.dailyAnswers.at(i);
        set->append(double(answers));
        largest = qMax(largest, answers);
        // The last entry is today: with 14 entries, index 0 is 13 days ago and index 13 is today.
        const QDate day = today.addDays(i + 1 - readiness.dailyAnswers.size());
        // Day numbers under the bars; the title names the fortnight.
        days << QString::number(day.day());
    }
    QValueAxis *axisY = addDayBars(chart, set, days, 0.7);

    // The pace that would still see every question before the exam, as a line across.
    if (readiness.neededPerDay && readiness.neverAnswered > 0) {
        addLevelLine(chart, axisY, double(*readiness.neededPerDay), int(readiness.dailyAnswers.size()),
            tr("考前做完所需"));
        largest = qMax<qint64>(largest, *readiness.neededPerDay);
    }
    setWholeQuestionTicks(axisY, double(largest), m_context.state.compactLayout() ? 3 : 5);
}

} // namespace vorlane::ui
