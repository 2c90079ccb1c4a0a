/*
 * Shows the daily practice log as a read-only table, beside three large figures for the totals and
 * buttons for settings and closing. DailyLogModel holds a list of DailyLogRow and serves each
 * entry as one row of seven display columns. DailyLogWindow builds the table and figures, then, in
 * its constructor, reads the rows and the totals from the context's database and fills them in. A
 * failed read still opens the window, with empty rows or default totals, and a single error prompt
 * gives one reason.
 */
#include "ui/progress/DailyLogWindow.h"

#include "core/AppState.h"
#include "ui/shell/PromptDialog.h"
#include "ui/shell/UiContext.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace vorlane::ui {

// ---- DailyLogModel --------------------------------------------------------------------------

DailyLogModel::DailyLogModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

// The reset brackets the swap so attached views drop every old index before the new rows appear;
// the list is taken by value and moved in.
void DailyLogModel::setRows(QList<DailyLogRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int DailyLogModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: any valid parent has no child rows. The same holds for columns below.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int DailyLogModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant DailyLogModel::data(const QModelIndex &index, int role) const
{
    // Guards against an index outlasting a reset that made the list shorter.
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    // Time and score are right-aligned, all other columns left-aligned, and every cell is
    // vertically centred.
    if (role == Qt::TextAlignmentRole) {
        const bool right = index.column() == Time || index.column() == Score;
        return QVariant::fromValue(Qt::AlignVCenter | (right ? Qt::AlignRight : Qt::AlignLeft));
    }
    if (role != Qt::DisplayRole)
        return {};
    // Each cell returns the row's field as it is, so its format comes from DailyLogRow's types and
    // the view's default display.
    const DailyLogRow &row = m_rows.at(index.row());
    switch (index.column()) {
    case Day:
        return row.day;
    case Questions:
        return row.questions;
    case WrongQuestions:
        return row.wrongQuestions;
    case Answers:
        return row.answers;
    case WrongAnswers:
        return row.wrongAnswers;
    case Time:
        return row.time;
    case Score:
        return row.score;
    default:
        return {};
    }
}

QVariant DailyLogModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // QT_TR_NOOP only marks the texts for extraction; tr translates them on each request. The
    // array has ColumnCount entries, so its order must follow the Column enum.
    static const char *const titles[ColumnCount]
        = { QT_TR_NOOP("日期"), QT_TR_NOOP("做过题数"), QT_TR_NOOP("做错题数"), QT_TR_NOOP("做过道次"),
              QT_TR_NOOP("做错道次"), QT_TR_NOOP("总用时"), QT_TR_NOOP("平均成绩") };
    // Sections outside the columns get an empty value.
    return section >= 0 && section < ColumnCount ? tr(titles[section]) : QVariant();
}

// ---- DailyLogWindow -------------------------------------------------------------------------

namespace {

// The label starts with "99999" until the constructor sets the real number. Its colour comes from
// the palette, so it changes with the palette rather than being fixed.
QLabel *makeFigure(const char *name, QWidget *parent)
{
    auto *figure = new QLabel(QStringLiteral("99999"), parent);
    figure->setObjectName(QLatin1String(name));
    figure->setAlignment(Qt::AlignCenter);
    QFont font = figure->font();
    font.setPointSize(18);
    font.setBold(true);
    figure->setFont(font);
    figure->setStyleSheet(QStringLiteral("color: palette(link)")); // navy by day, light blue at night
    return figure;
}

} // namespace

DailyLogWindow::DailyLogWindow(UiContext &context, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("dailyLogWindow"));
    setWindowTitle(tr("日志"));
    // The compact layout shrinks every fixed size in the window, for example 760×479 instead of
    // 934×611.
    const bool compact = context.state.compactLayout();
    resize(compact ? QSize(760, 479) : QSize(934, 611));

    m_model = new DailyLogModel(this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("dailyLogGrid"));
    m_grid->setModel(m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(22);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    // The day column is widest, the other columns share one width, and the last column stretches
    // to fill what is left.
    m_grid->setColumnWidth(DailyLogModel::Day, compact ? 168 : 227);
    for (int column = 1; column < DailyLogModel::ColumnCount; ++column)
        m_grid->setColumnWidth(column, compact ? 70 : 80);

    m_answers = makeFigure("logTotalAnswers", this);
    m_wrongAnswers = makeFigure("logTotalWrong", this);
    m_score = makeFigure("logTotalScore", this);
    auto *settings = new QPushButton(tr("设置"), this);
    settings->setObjectName(QStringLiteral("logSettings"));
    // Neither button takes the default role, so Return does not press them.
    settings->setAutoDefault(false);
    auto *close = new QPushButton(tr("关闭"), this);
    close->setObjectName(QStringLiteral("logClose"));
    close->setAutoDefault(false);
    connect(settings, &QPushButton::clicked, this,
        [this] { m_context.open.systemSettings(m_context, this, false); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto *figures = new QVBoxLayout;
    // Each figure sits under its caption, with a gap after each pair and a stretch at the bottom
    // that keeps them at the top.
    const std::pair<QString, QLabel *> rows[] = { { tr("已做习题\n（道次）"), m_answers },
        { tr("做错习题\n（道次）"), m_wrongAnswers }, { tr("综合成绩"), m_score } };
    for (const auto &[caption, figure] : rows) {
        auto *label = new QLabel(caption, this);
        label->setAlignment(Qt::AlignCenter);
        figures->addWidget(label);
        figures->addWidget(figure);
        figures->addSpacing(compact ? 10 : 24);
    }
    figures->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(settings);
    buttons->addWidget(close);

    // The table takes column 0 and all spare width; the figures keep at least a minimum width in
    // column 1; the buttons span both columns below.
    auto *grid = new QGridLayout(this);
    grid->addWidget(m_grid, 0, 0);
    grid->addLayout(figures, 0, 1);
    grid->addLayout(buttons, 1, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnMinimumWidth(1, compact ? 96 : 110);

    // Both reads run even if the first fails, but only one reason reaches the user.
    Result<QList<DailyLogRow>> logRows = readDailyLog(context.db);
    const Result<DailyLogTotals> totals = readDailyLogTotals(context.db);
    // A failed row read leaves the table empty; failed totals show whatever a default
    // DailyLogTotals holds.
    m_model->setRows(logRows ? std::move(logRows.value()) : QList<DailyLogRow>());
    const DailyLogTotals shown = totals ? *totals : DailyLogTotals();
    m_answers->setText(QString::number(shown.answers));
    m_wrongAnswers->setText(QString::number(shown.wrongAnswers));
    m_score->setText(shown.score);
    // When both reads fail, the rows' reason is shown; when only the totals fail, theirs is.
    if (!logRows || !totals)
        m_context.prompt.ask(tr("错误"), logRows ? totals.reason() : logRows.reason(), PromptDialog::Single,
            PromptDialog::Error);
}

} // namespace vorlane::ui
