/*
 * Builds a dialog with one ScoreChartPage per chart kind in a stack, all made from a single read
 * of the chart data, beside a panel of radio groups, check boxes and buttons. The kind selector
 * switches the shown page. Every legend and style control acts only on the page shown at that
 * moment, and print and save take that page too. Switching kinds first resets the controls, so the
 * page being left returns to its default style before the next one shows.
 */
#include "ui/progress/ScoreChartWindow.h"

#include "core/AppState.h"
#include "core/progress/ProgressCharts.h"
#include "ui/progress/DepthChartView.h"
#include "ui/shell/PromptDialog.h"
#include "ui/shell/UiContext.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace vorlane::ui {

namespace {

// Indexed by the legend position button id: 0 top, 1 bottom, 2 left, 3 right, the same order as
// the captions in makeLegendGroup.
const Qt::Alignment LegendAlignments[] = { Qt::AlignTop, Qt::AlignBottom, Qt::AlignLeft, Qt::AlignRight };

QPushButton *makeButton(const QString &caption, const char *name, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

// The selector lists distribution first, while ScoreChartKind and the stack start with frequency,
// so ids are mapped here; any id that is neither the distribution nor the progress item,
// FrequencyItem included, gives the frequency chart.
ScoreChartKind kindOfItem(int item)
{
    switch (item) {
    case ScoreChartWindow::DistributionItem:
        return ScoreChartKind::Distribution;
    case ScoreChartWindow::ProgressItem:
        return ScoreChartKind::Progress;
    default:
        return ScoreChartKind::Frequency;
    }
}

} // namespace

ScoreChartWindow::ScoreChartWindow(UiContext &context, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_hooks(ChartOutputHooks::platform(context))
{
    setObjectName(QStringLiteral("scoreChartWindow"));
    setWindowTitle(tr("成绩统计图"));
    resize(context.state.compactLayout() ? QSize(790, 472) : QSize(934, 600));

    // Read once for all three pages; on failure each page is built from empty data, and the error
    // is shown only after the whole window is built.
    const Result<ProgressChartData> data = readProgressCharts(context.db);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("chartPages"));
    // In ScoreChartKind order, so m_pages[int(kind)], which page() returns, is the page of that
    // kind.
    const char *names[] = { "frequencyChart", "distributionChart", "progressChart" };
    for (int i = 0; i < 3; ++i) {
        m_pages[i] = new ScoreChartPage(ScoreChartKind(i), data ? *data : ProgressChartData(), m_stack);
        m_pages[i]->setObjectName(QLatin1String(names[i]));
        m_stack->addWidget(m_pages[i]);
    }

    auto *print = makeButton(tr("打印"), "chartPrint", this);
    auto *save = makeButton(tr("存为..."), "chartSave", this);
    auto *settings = makeButton(tr("设置"), "chartSettings", this);
    auto *close = makeButton(tr("关闭"), "chartClose", this);
    // The page is looked up at click time, so print and save take the chart being shown.
    connect(print, &QPushButton::clicked, this,
        [this] { printChart(*shownPage(), m_hooks, m_context.prompt, this); });
    connect(save, &QPushButton::clicked, this,
        [this] { saveChartPicture(*shownPage(), m_hooks, m_context.prompt, this); });
    connect(settings, &QPushButton::clicked, this,
        [this] { m_context.open.systemSettings(m_context, this, false); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto *controls = new QVBoxLayout;
    controls->addWidget(makeKindGroup());
    controls->addWidget(makeLegendGroup());
    controls->addWidget(makeStyleGroup());
    controls->addStretch();
    auto *buttons = new QGridLayout;
    buttons->addWidget(print, 0, 0);
    buttons->addWidget(save, 0, 1);
    buttons->addWidget(settings, 1, 0);
    buttons->addWidget(close, 1, 1);
    controls->addLayout(buttons);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_stack, 1);
    layout->addLayout(controls);

    m_stack->setCurrentWidget(page(ScoreChartKind::Frequency));
    // Checking the item emits idToggled, which runs changeKind: the controls are reset and the
    // frequency page, already current, stays shown.
    m_kinds->button(FrequencyItem)->setChecked(true);
    if (!data)
        m_context.prompt.ask(tr("错误"), data.reason(), PromptDialog::Single, PromptDialog::Error);
}

ScoreChartPage *ScoreChartWindow::shownPage() const
{
    return static_cast<ScoreChartPage *>(m_stack->currentWidget());
}

QGroupBox *ScoreChartWindow::makeKindGroup()
{
    auto *group = new QGroupBox(tr("统计图类型"), this);
    group->setObjectName(QStringLiteral("chartKind"));
    auto *layout = new QVBoxLayout(group);
    m_kinds = new QButtonGroup(this);
    const char *names[] = { "chartKindDistribution", "chartKindFrequency", "chartKindProgress" };
    const QString captions[] = { tr("习题分布"), tr("频度统计"), tr("进度统计") };
    for (int i = 0; i < 3; ++i) {
        auto *radio = new QRadioButton(captions[i], group);
        radio->setObjectName(QLatin1String(names[i]));
        m_kinds->addButton(radio, i);
        layout->addWidget(radio);
    }
    // A switch also emits idToggled for the button being unchecked; only the newly checked one
    // calls changeKind.
    connect(m_kinds, &QButtonGroup::idToggled, this, [this](int item, bool checked) {
        if (checked)
            changeKind(item);
    });
    return group;
}

QGroupBox *ScoreChartWindow::makeLegendGroup()
{
    m_legendGroup = new QGroupBox(tr("图例位置"), this);
    m_legendGroup->setObjectName(QStringLiteral("chartLegendPosition"));
    auto *layout = new QGridLayout(m_legendGroup);
    m_legendPositions = new QButtonGroup(this);
    const char *names[] = { "chartLegendTop", "chartLegendBottom", "chartLegendLeft", "chartLegendRight" };
    const QString captions[] = { tr("上方"), tr("下方"), tr("左侧"), tr("右侧") };
    for (int i = 0; i < 4; ++i) {
        auto *radio = new QRadioButton(captions[i], m_legendGroup);
        radio->setObjectName(QLatin1String(names[i]));
        m_legendPositions->addButton(radio, i);
        layout->addWidget(radio, i / 2, i % 2);
    }
    // Checked before the connection is made, so no page is called while the window is built.
    m_legendPositions->button(0)->setChecked(true);
    connect(m_legendPositions, &QButtonGroup::idToggled, this, [this](int item, bool checked) {
        if (checked)
            shownPage()->setLegendAlignment(LegendAlignments[item]);
    });
    return m_legendGroup;
}

QGroupBox *ScoreChartWindow::makeStyleGroup()
{
    auto *group = new QGroupBox(tr("显示风格"), this);
    group->setObjectName(QStringLiteral("chartStyle"));
    auto *layout = new QVBoxLayout(group);
    auto makeBox = [group, layout](const QString &caption, const char *name) {
        auto *box = new QCheckBox(caption, group);
        box->setObjectName(QLatin1String(name));
        // All start checked, matching the ScoreChartStyle defaults every page starts with.
        box->setChecked(true);
        layout->addWidget(box);
        return box;
    };
    m_depth = makeBox(tr("立体显示"), "chartDepth");
    m_legend = makeBox(tr("显示图例"), "chartLegend");
    m_labels = makeBox(tr("显示标签"), "chartLabels");
    connect(m_depth, &QCheckBox::toggled, this, [this](bool on) { shownPage()->setDepth(on); });
    connect(m_legend, &QCheckBox::toggled, this, [this](bool on) {
        shownPage()->setLegendVisible(on);
        // The position choice is greyed out while the legend is hidden.
        m_legendGroup->setEnabled(on);
    });
    connect(m_labels, &QCheckBox::toggled, this, [this](bool on) { shownPage()->setLabelsVisible(on); });
    return group;
}

void ScoreChartWindow::changeKind(int item)
{
    // The chart being left goes back to the default style before the next one shows.
    resetStyles();
    const ScoreChartKind kind = kindOfItem(item);
    m_stack->setCurrentWidget(page(kind));
    if (kind == ScoreChartKind::Distribution) {
        // Read again each time this page is chosen; a failed read shows 0.
        const Result<qint64> total = readChartQuestionTotal(m_context.db);
        page(kind)->setQuestionTotal(total ? *total : 0);
    }
}

void ScoreChartWindow::resetStyles()
{
    // Setting a state a control already has emits nothing, so only controls that differ from the
    // defaults call into a page, and since this runs while the old page is still shown, those
    // calls reach the page being left.
    m_legendPositions->button(0)->setChecked(true);
    m_depth->setChecked(true);
    m_legend->setChecked(true);
    m_labels->setChecked(true);
}

} // namespace vorlane::ui
