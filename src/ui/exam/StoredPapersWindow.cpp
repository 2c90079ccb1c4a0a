/*
 * Dialog listing the stored exam papers beside three figures (papers sat, papers passed, average
 * score) and a tab comparing forecasts with results. refresh rereads the pass-mark notice, the
 * list and the figures from StoredPapers and rebuilds the table. Table rows match m_papers one to
 * one, and selected() relies on this. Opening a paper builds an Old-mode PaperIdentity and runs
 * ExamWindow modally. Deleting first snapshots the bank off the window thread, asks again if the
 * snapshot fails, then removes the paper's table. Both actions end with refresh.
 */
#include "ui/exam/StoredPapersWindow.h"
#include "ui/widgets/ForecastViews.h"

#include "core/AppState.h"
#include "core/store/BankSnapshots.h"
#include "core/store/Database.h"
#include "ui/exam/ExamWindow.h"
#include "ui/shell/BackgroundWork.h"
#include "ui/shell/ModalRunner.h"
#include "ui/shell/PromptDialog.h"
#include "ui/shell/UiContext.h"
#include "ui/shell/WaitCursor.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLCDNumber>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vorlane::ui {

namespace {

// A flat LCD with room for three digits, given a minimum size so the figure stays readable.
QLCDNumber *makeFigure(const char *name, QWidget *parent)
{
    auto *figure = new QLCDNumber(3, parent);
    figure->setObjectName(QLatin1String(name));
    figure->setSegmentStyle(QLCDNumber::Flat);
    figure->setMinimumSize(73, 41);
    return figure;
}

// With autoDefault off, a button that gains focus does not become the default, so pressing Enter
// does not trigger it.
QPushButton *makeButton(const QString &caption, const char *name, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

// Window and column sizes come in two sets, chosen by compactLayout.
StoredPapersWindow::StoredPapersWindow(UiContext &context, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_store(context.db, context.clock)
{
    setObjectName(QStringLiteral("storedPapersWindow"));
    setWindowTitle(tr("查阅试卷"));
    const bool compact = context.state.compactLayout();
    resize(compact ? QSize(760, 479) : QSize(940, 617));

    // A read-only table with three columns and no rows until refresh. Exactly one whole row can be
    // selected at a time, so currentRow identifies a paper.
    m_list = new QTableWidget(0, 3, this);
    m_list->setObjectName(QStringLiteral("papersList"));
    m_list->setHorizontalHeaderLabels({ tr("试卷名称"), tr("成绩"), tr("用时") });
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->verticalHeader()->hide();
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->setColumnWidth(0, compact ? 310 : 388);
    m_list->setColumnWidth(1, compact ? 65 : 80);
    m_list->setColumnWidth(2, compact ? 65 : 80);
    connect(m_list, &QTableWidget::cellDoubleClicked, this, [this] { openSelected(); });

    m_sat = makeFigure("papersSat", this);
    m_passed = makeFigure("papersPassed", this);
    m_average = makeFigure("papersAverage", this);
    m_notice = new QLabel(this);
    m_notice->setObjectName(QStringLiteral("papersNotice"));
    m_notice->setProperty("tone", QStringLiteral("warning"));

    m_open = makeButton(tr("查阅"), "papersOpen", this);
    m_delete = makeButton(tr("删除"), "papersDelete", this);
    auto *settings = makeButton(tr("设置"), "papersSettings", this);
    auto *close = makeButton(tr("关闭"), "papersClose", this);
    connect(m_open, &QPushButton::clicked, this, [this] { openSelected(); });
    connect(m_delete, &QPushButton::clicked, this, [this] { deleteSelected(); });
    connect(settings, &QPushButton::clicked, this,
        [this] { m_context.open.systemSettings(m_context, this, false); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto *figures = new QVBoxLayout;
    // Each caption is stacked above its figure, in the order sat, passed, average.
    const std::pair<QString, QLCDNumber *> rows[]
        = { { tr("考试次数"), m_sat }, { tr("及格次数"), m_passed }, { tr("平均成绩"), m_average } };
    for (const auto &[caption, figure] : rows) {
        figures->addWidget(new QLabel(caption, this), 0, Qt::AlignHCenter);
        figures->addWidget(figure, 0, Qt::AlignHCenter);
        figures->addSpacing(16);
    }
    figures->addStretch();
    figures->addWidget(settings);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_open);
    buttons->addWidget(m_delete);
    buttons->addStretch();
    buttons->addWidget(close);

    auto *grid = new QGridLayout(this);
    // makeForecastTabs creates m_calibration and moves m_list into a tab. It must therefore run
    // before refresh, which reloads m_calibration.
    grid->addWidget(makeForecastTabs(), 0, 0);
    grid->addLayout(figures, 0, 1);
    grid->addLayout(buttons, 1, 0);
    grid->addWidget(m_notice, 2, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    refresh();
}

// All three figures are zeroed first, so a failed figures read shows zeros rather than the
// previous numbers.
void StoredPapersWindow::refresh()
{
    m_sat->display(0);
    m_passed->display(0);
    m_average->display(0);
    const Result<exam::ExamSettings> settings = m_store.settings();
    // If the settings cannot be read, the notice is built from a pass mark of 0.
    m_notice->setText(exam::StoredPapers::passMarkNotice(settings ? settings->leastMark : 0));

    const Result<QList<exam::StoredPaper>> papers = m_store.list();
    // A failed read is shown as an empty list, which also disables Open and Delete below.
    m_papers = papers ? *papers : QList<exam::StoredPaper>();
    m_list->setRowCount(int(m_papers.size()));
    for (int row = 0; row < m_papers.size(); ++row) {
        const exam::StoredPaper &paper = m_papers.at(row);
        m_list->setItem(row, 0, new QTableWidgetItem(paper.title));
        m_list->setItem(
            row, 1, new QTableWidgetItem(paper.score ? QString::number(*paper.score, 'g', 12) : QString()));
        m_list->setItem(row, 2, new QTableWidgetItem(paper.timeUsed));
    }
    // The first row is preselected so Open and Delete work without a click.
    if (!m_papers.isEmpty())
        m_list->selectRow(0);
    m_calibration->reload();
    m_open->setEnabled(!m_papers.isEmpty());
    m_delete->setEnabled(!m_papers.isEmpty());

    // Figures are for the current exam subject. On failure the zeros set above remain.
    const Result<exam::PaperFigures> figures = m_store.figures(m_context.state.examSubject);
    if (figures) {
        m_sat->display(figures->sat);
        m_passed->display(figures->passed);
        m_average->display(figures->average);
    }
}

// The list, and beside it how the forecasts fared; the subjects' forecast is worked out (off
// the window thread) only when its tab is first shown.
QTabWidget *StoredPapersWindow::makeForecastTabs()
{
    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("papersTabs"));
    tabs->addTab(m_list, tr("试卷"));
    auto *versus = new QWidget(tabs);
    m_calibration = new CalibrationView(m_context.db, versus);
    m_calibration->setObjectName(QStringLiteral("papersCalibration"));
    m_forecast = new SubjectForecastView(m_context.db, m_context.clock, versus);
    m_forecast->setObjectName(QStringLiteral("papersForecast"));
    auto *layout = new QVBoxLayout(versus);
    layout->addWidget(m_calibration, 3);
    layout->addWidget(m_forecast, 2);
    tabs->addTab(versus, tr("预测与实际"));
    return tabs;
}

// Returns null when there is no current row, when the row is out of range, or when the selection
// was cleared while currentRow remained. The pointer is valid only until the next refresh replaces
// m_papers.
const exam::StoredPaper *StoredPapersWindow::selected() const
{
    const int row = m_list->currentRow();
    if (row < 0 || row >= m_papers.size() || m_list->selectedItems().isEmpty())
        return nullptr;
    return &m_papers.at(row);
}

// The list and the figures are reread after the window closes, and also when openPaper fails.
void StoredPapersWindow::openSelected()
{
    const exam::StoredPaper *paper = selected();
    if (!paper)
        return;
    m_context.progress.showStage(tr("正在初始化数据..."));
    // A paper with no score enters the review with 0.
    const exam::PaperIdentity identity { paper->table, paper->title, exam::PaperMode::Old,
        paper->score.value_or(0), paper->timeUsed };
    m_context.progress.showStage(tr("正在提取数据..."));
    ExamWindow window(m_context, this);
    if (window.openPaper(identity)) {
        m_context.progress.hide();
        m_context.modal.run(window);
    }
    m_context.progress.hide();
    refresh();
}

// Only the dialog's Left answer continues; any other answer leaves the paper in place.
void StoredPapersWindow::deleteSelected()
{
    const exam::StoredPaper *paper = selected();
    if (!paper)
        return;
    if (m_context.prompt.ask(
            tr("提示"), tr("即将删除试卷，要继续么？"), PromptDialog::OkCancel, PromptDialog::Information)
        != PromptDialog::Left)
        return;
    // The bank as it was, so that a paper deleted by mistake can be brought back.
    Result<SnapshotInfo> kept = Status::failure(QString());
    {
        // A copy of a large bank takes seconds: on a connection of its own.
        WaitCursor wait;
        const QString bankPath = m_context.db.path();
        const Clock &clock = m_context.clock;
        // The snapshot runs on its own connection to the bank path. Its result is written into
        // kept through the reference capture.
        const Status opened = runOffWindowThread(
            m_context.progress, bankPath, [&kept, &bankPath, &clock](Database &db, const StageReport &stage) {
                stage(tr("正在备份题库..."));
                kept = BankSnapshots(bankPath, clock).take(db, SnapshotReason::BeforeDelete);
            });
        // A failure to open the connection becomes the snapshot failure, so the user is asked as
        // below.
        if (!opened)
            kept = opened;
    }
    // Without a snapshot, the user must confirm a second time; the reason for the failure is shown
    // in the question.
    if (!kept
        && m_context.prompt.ask(tr("提示"), tr("删除前无法备份题库：%1\n仍要删除试卷么？").arg(kept.reason()),
               PromptDialog::OkCancel, PromptDialog::Warning)
            != PromptDialog::Left)
        return;
    // paper still points into m_papers here, so removal must come before refresh replaces the
    // list.
    if (const Status removed = m_store.removePaper(paper->table); !removed)
        m_context.prompt.ask(tr("错误"), tr("发生错误！"), PromptDialog::Single, PromptDialog::Error);
    refresh();
}

} // namespace vorlane::ui
