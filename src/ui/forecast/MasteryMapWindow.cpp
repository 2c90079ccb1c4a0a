/*
 * Shows a two-level tree of laws and their exam points, with mastery figures from
 * forecast::buildMasteryMap, and practises the questions behind the selected rows. reload rebuilds
 * m_map and the tree together. Each item stores its kind (0 for a law, 1 for a point) and its
 * index into m_map, and selectedQuestionIds uses these to find question ids, so the tree must
 * never outlive the map it was built from. practiseSelected passes the ids to
 * context.open.practice and reloads when practice took place. openMasteryMap runs the window
 * modally.
 */
#include "ui/forecast/MasteryMapWindow.h"

#include "core/AppState.h"
#include "core/Clock.h"
#include "core/practice/QuestionList.h"
#include "ui/forecast/ForecastOpeners.h"
#include "ui/shell/ModalRunner.h"
#include "ui/shell/UiContext.h"
#include "ui/widgets/MasteryColours.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vorlane::ui {

namespace {

// Values double as column indices; ColumnCount is the number of columns, 7.
enum Column { Name, Questions, Answered, Now, OnExamDay, Weight, Loss, ColumnCount };
// Per-item data on the Name column: the kind (0 for a law, 1 for an exam point) and the index into
// m_map.
constexpr int KindRole = Qt::UserRole;
constexpr int IndexRole = Qt::UserRole + 1;

// Rounds to a whole percent: 0.456 becomes 45.6, which qRound makes 46, giving "46%".
QString percent(double share)
{
    return QStringLiteral("%1%").arg(qRound(share * 100));
}

// A row with no questions shows a dash in place of its shares, and no colour. Weight and loss
// always show two decimals, so 3.456 reads "3.46".
void fill(QTreeWidgetItem *item, const QString &name, const forecast::MasteryFigures &f)
{
    item->setText(Name, name);
    item->setText(Questions, QString::number(f.questions));
    item->setText(Answered, f.questions ? percent(f.answeredShare()) : QStringLiteral("—"));
    item->setText(Now, f.questions ? percent(f.masteryNow()) : QStringLiteral("—"));
    item->setText(OnExamDay, f.questions ? percent(f.masteryOnExamDay()) : QStringLiteral("—"));
    item->setText(Weight, QString::number(f.weight, 'f', 2));
    item->setText(Loss, QString::number(f.lossOnExamDay, 'f', 2));
    if (f.questions) {
        for (int column : { Now, OnExamDay }) {
            const double mastery = column == Now ? f.masteryNow() : f.masteryOnExamDay();
            // The background comes from masteryColour; the text is set to a fixed dark colour so
            // it stays readable on that background.
            item->setBackground(column, masteryColour(mastery));
            item->setForeground(column, QColor(0x20, 0x20, 0x20));
        }
    }
    for (int column = Questions; column < ColumnCount; ++column)
        item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace

MasteryMapWindow::MasteryMapWindow(UiContext &context, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("masteryMapWindow"));
    setWindowTitle(tr("考点掌握"));
    const bool compact = context.state.compactLayout();
    resize(compact ? QSize(760, 540) : QSize(960, 680));

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("masterySummary"));
    m_summary->setWordWrap(true);
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("masteryTree"));
    m_tree->setColumnCount(ColumnCount);
    m_tree->setHeaderLabels({ tr("法规 / 考点"), tr("题数"), tr("已做"), tr("掌握(今天)"), tr("掌握(考试日)"),
        tr("权重(分)"), tr("考试日失分") });
    m_tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tree->setUniformRowHeights(true);
    m_tree->setAlternatingRowColors(false);
    m_tree->header()->setStretchLastSection(false);
    m_tree->header()->setSectionResizeMode(Name, QHeaderView::Stretch);
    // Fixed widths: fitting the columns to their contents would measure every row of the map.
    const int numberWidth = m_tree->fontMetrics().horizontalAdvance(tr("掌握(考试日)")) + 16;
    for (int column = Questions; column < ColumnCount; ++column) {
        m_tree->header()->setSectionResizeMode(column, QHeaderView::Fixed);
        m_tree->setColumnWidth(
            column, column == Questions || column == Answered ? numberWidth * 2 / 3 : numberWidth);
    }
    m_tree->setToolTip(
        tr("权重：一张试卷从这些题中预计能得的分（按抽题表）；考试日失分：权重 × (1 − 考试日掌握)。"));

    auto *legend = new MasteryLegend(this);
    legend->setObjectName(QStringLiteral("masteryLegend"));
    m_practise = new QPushButton(tr("练习所选考点"), this);
    m_practise->setObjectName(QStringLiteral("masteryPractise"));
    m_practise->setEnabled(false);
    auto *close = new QPushButton(tr("关闭"), this);
    close->setObjectName(QStringLiteral("masteryClose"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(legend);
    buttons->addStretch();
    buttons->addWidget(m_practise);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_tree, 1);
    layout->addLayout(buttons);

    // Practise stays disabled until at least one row is selected.
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this,
        [this] { m_practise->setEnabled(!m_tree->selectedItems().isEmpty()); });
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this] { practiseSelected(); });
    connect(m_practise, &QPushButton::clicked, this, &MasteryMapWindow::practiseSelected);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    reload();
}

// On failure m_map is emptied along with the tree, so no stale index can reach old data and the
// summary shows the reason instead.
void MasteryMapWindow::reload()
{
    m_tree->clear();
    const Result<forecast::MasteryMap> map = forecast::buildMasteryMap(m_context.db, m_context.clock.today());
    if (!map) {
        m_map = {};
        m_summary->setText(tr("无法读取考点掌握情况：%1").arg(map.reason()));
        return;
    }
    m_map = *map;
    // The summary names the exam date only when it is after today; otherwise it says the exam day
    // is counted as today.
    const bool examAhead = m_map.examDate > m_context.clock.today();
    m_summary->setText((examAhead ? tr("考试日 %1。").arg(m_map.examDate.toString(tr("yyyy年M月d日")))
                                  : tr("没有设定考试日期，“考试日”按今天算。"))
        + tr("掌握 = 各题现在（或考试日）记得的机会的平均，没做过的题算 0；按考试日预计失分从多到少排列。"
             "选中考点或整部法规后练习，可多选。"));
    // Items are collected first and added in a single call, and only the first law is expanded.
    QList<QTreeWidgetItem *> laws;
    for (int l = 0; l < m_map.laws.size(); ++l) {
        const forecast::LawMastery &law = m_map.laws.at(l);
        auto *lawItem = new QTreeWidgetItem;
        fill(lawItem, law.name, law.figures);
        lawItem->setData(Name, KindRole, 0);
        lawItem->setData(Name, IndexRole, l);
        for (int p = 0; p < law.points.size(); ++p) {
            const forecast::ExamPointMastery &point = law.points.at(p);
            auto *pointItem = new QTreeWidgetItem(lawItem);
            // A point with no title is shown by its key.
            fill(pointItem, point.title.isEmpty() ? point.key : point.title, point.figures);
            pointItem->setData(Name, KindRole, 1);
            pointItem->setData(Name, IndexRole, p);
        }
        laws << lawItem;
    }
    m_tree->addTopLevelItems(laws);
    if (!laws.isEmpty())
        laws.first()->setExpanded(true);
}

// A law row contributes the ids of all its points; a point row contributes only its own. seen
// drops duplicates, so selecting a law together with one of its points counts those questions
// once. Adding stops at MaxQuestionIds, in the order of the selected items.
QStringList MasteryMapWindow::selectedQuestionIds() const
{
    QStringList ids;
    QSet<QString> seen;
    auto take = [&](const QStringList &questions) {
        for (const QString &id : questions)
            if (ids.size() < QuestionListQuery::MaxQuestionIds && !seen.contains(id)) {
                seen.insert(id);
                ids << id;
            }
    };
    for (const QTreeWidgetItem *item : m_tree->selectedItems()) {
        if (item->data(Name, KindRole).toInt() == 0) {
            for (const forecast::ExamPointMastery &point :
                m_map.laws.at(item->data(Name, IndexRole).toInt()).points)
                take(point.questionIds);
        } else {
            // A point item stores only its index within its law, so the law index comes from the
            // parent item.
            const int law = item->parent()->data(Name, IndexRole).toInt();
            take(m_map.laws.at(law).points.at(item->data(Name, IndexRole).toInt()).questionIds);
        }
    }
    return ids;
}

// Nothing selected, or nothing under the selection, does nothing. The request title carries the
// number of questions.
void MasteryMapWindow::practiseSelected()
{
    const QStringList ids = selectedQuestionIds();
    if (ids.isEmpty())
        return;
    const PracticeRequest request { PracticeKind::Article, QuestionListQuery::questions(ids),
        tr("考点掌握：%1 题").arg(ids.size()) };
    // practice may be unset, in which case nothing runs. The map is reloaded only when the outcome
    // is Practised.
    if (m_context.open.practice
        && m_context.open.practice(m_context, this, request) == PracticeOutcome::Practised)
        reload();
    // The practice window steps its owner aside while it runs.
    if (!isVisible())
        show();
}

// The window lives on the stack and exists only while the modal run lasts.
void openMasteryMap(UiContext &context, QWidget *owner)
{
    MasteryMapWindow window(context, owner);
    context.modal.run(window);
}

} // namespace vorlane::ui
