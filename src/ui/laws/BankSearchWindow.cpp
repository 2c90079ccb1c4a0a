/*
 * Presents a full-text search result as a two-level tree, with article hits under one group and
 * question hits under the other. MarkedTextDelegate marks the phrase in each row's text. Each hit
 * row keeps its index into the matching list of m_result in HitRole, and openCurrentArticle uses
 * it to find the hit again. Buttons and double-clicks do not act themselves: they record a Choice,
 * plus the chosen hit for articles, then accept, leaving the caller to act once the dialog has
 * closed.
 */
#include "ui/laws/BankSearchWindow.h"

#include "core/AppState.h"
#include "ui/shell/Theme.h"
#include "ui/shell/UiContext.h"
#include "ui/widgets/RichTextViews.h"

#include <QApplication>
#include <QPainter>
#include <QStyledItemDelegate>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vorlane::ui {

namespace {

// HitRole holds the row's index into its group's list in m_result.
constexpr int HitRole = Qt::UserRole;
// Where the phrase stands in the text of the column: QPoint(start, length).
constexpr int MarkRole = Qt::UserRole + 1;

// Draws a hit's text with the phrase found in it marked (bold, in the accent colour), so that
// the eye finds it in each row.
class MarkedTextDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QPoint mark = index.data(MarkRole).toPoint();
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        const QString text = item.text;
        // Painting falls back to the ordinary path when a row has no mark or the mark does not fit
        // the text: a negative start, a zero length, or an end past the text.
        if (index.data(MarkRole).isNull() || mark.x() < 0 || mark.y() <= 0
            || mark.x() + mark.y() > text.size()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // With the text cleared, the style draws only the cell's background, selection and focus,
        // and the text is then painted by hand over it.
        item.text.clear();
        const QWidget *widget = item.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
        const QRect area
            = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget).adjusted(3, 0, -3, 0);
        const bool selected = item.state & QStyle::State_Selected;
        const QColor ink = item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
        // On a selected row the phrase keeps the highlighted text colour so it stays readable on
        // the highlight; the bold still marks it.
        const QColor accent
            = selected ? ink : (nightThemeActive() ? QColor(0xf0a070) : QColor(theme::Cinnabar));
        QFont bold = item.font;
        bold.setBold(true);
        // The text is cut around the mark: "abcdef" with mark (1, 3) gives "a", "bcd" and "ef".
        const QString parts[]
            = { text.left(mark.x()), text.mid(mark.x(), mark.y()), text.mid(mark.x() + mark.y()) };
        painter->save();
        painter->setClipRect(area);
        int x = area.left();
        for (int i = 0; i < 3; ++i) {
            const QFont &font = i == 1 ? bold : item.font;
            painter->setFont(font);
            painter->setPen(i == 1 ? accent : ink);
            const QFontMetrics metrics(font);
            // Only the last part is elided, to the width left after the first two. The first two
            // are drawn whole and clipped to the cell if they run past it.
            const QString shown
                = i == 2 ? metrics.elidedText(parts[i], Qt::ElideRight, area.right() - x) : parts[i];
            painter->drawText(QRect(x, area.top(), area.right() - x + 1, area.height()),
                Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
            // x advances by the width actually drawn, so each part starts where the one before
            // ended.
            x += metrics.horizontalAdvance(shown);
        }
        painter->restore();
    }
};

QString groupTitle(const QString &name, qsizetype count, bool more)
{
    // When more is set, the title reads as the first count hits rather than a full count.
    return more ? BankSearchWindow::tr("%1（前 %2 条）").arg(name).arg(count)
                : BankSearchWindow::tr("%1（%2）").arg(name).arg(count);
}

} // namespace

BankSearchWindow::BankSearchWindow(
    UiContext &context, const QString &phrase, SearchResult result, QWidget *parent)
    : QDialog(parent)
    , m_result(std::move(result))
{
    setObjectName(QStringLiteral("bankSearchWindow"));
    setWindowTitle(tr("全文检索：%1").arg(phrase));
    const bool compact = context.state.compactLayout();
    setFixedSize(compact ? QSize(720, 440) : QSize(860, 540));

    m_hits = new QTreeWidget(this);
    m_hits->setObjectName(QStringLiteral("searchHits"));
    m_hits->setColumnCount(2);
    m_hits->setHeaderLabels({ tr("出处"), tr("内容") });
    m_hits->header()->resizeSection(0, compact ? 260 : 300);
    m_hits->setRootIsDecorated(true);
    m_hits->setUniformRowHeights(true);
    m_hits->setItemDelegateForColumn(1, new MarkedTextDelegate(m_hits));

    m_articleGroup = new QTreeWidgetItem(
        m_hits, { groupTitle(tr("法规条文"), m_result.articles.size(), m_result.moreArticles), QString() });
    for (int i = 0; i < m_result.articles.size(); ++i) {
        const SearchHit &hit = m_result.articles.at(i);
        auto *item = new QTreeWidgetItem(m_articleGroup, { hit.place, hit.text });
        item->setData(0, HitRole, i);
        // The start and length are narrowed to int to fit a QPoint; the delegate refuses marks
        // that fall outside the text.
        item->setData(1, MarkRole, QPoint(int(hit.matchStart), int(hit.matchLength)));
        item->setToolTip(0, plainToolTip(hit.place));
    }
    m_questionGroup = new QTreeWidgetItem(
        m_hits, { groupTitle(tr("题目"), m_result.questions.size(), m_result.moreQuestions), QString() });
    for (int i = 0; i < m_result.questions.size(); ++i) {
        const SearchHit &hit = m_result.questions.at(i);
        auto *item = new QTreeWidgetItem(m_questionGroup, { hit.place, hit.text });
        item->setData(0, HitRole, i);
        item->setData(1, MarkRole, QPoint(int(hit.matchStart), int(hit.matchLength)));
        // Question hits carry their text as the tooltip, since the content column can cut it off;
        // article hits carry their place instead.
        item->setToolTip(1, plainToolTip(hit.text));
    }
    for (QTreeWidgetItem *group : { m_articleGroup, m_questionGroup }) {
        group->setFirstColumnSpanned(true);
        group->setExpanded(true);
        // Group headers are enabled but not selectable, so they cannot be chosen as hits. Their
        // parent is null, so they match neither group in the handlers below.
        group->setFlags(Qt::ItemIsEnabled);
    }

    m_openArticle = new QPushButton(tr("查看条文(&V)"), this);
    m_openArticle->setObjectName(QStringLiteral("openArticleButton"));
    m_practise = new QPushButton(tr("练习找到的题(&P)"), this);
    m_practise->setObjectName(QStringLiteral("practiseFoundButton"));
    m_practise->setEnabled(!m_result.questions.isEmpty());
    m_close = new QPushButton(tr("关闭(&C)"), this);
    m_close->setObjectName(QStringLiteral("closeSearchButton"));
    // Auto-default is turned off so that no button becomes the dialog's default for Enter.
    for (QPushButton *button : { m_openArticle, m_practise, m_close })
        button->setAutoDefault(false);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_openArticle);
    buttons->addWidget(m_practise);
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_hits, 1);
    layout->addLayout(buttons);

    connect(m_hits, &QTreeWidget::currentItemChanged, this,
        [this](QTreeWidgetItem *item) { currentChanged(item); });
    connect(m_hits, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        if (item->parent() == m_articleGroup)
            openCurrentArticle();
        else if (item->parent() == m_questionGroup)
            practiseQuestions();
    });
    connect(m_openArticle, &QPushButton::clicked, this, &BankSearchWindow::openCurrentArticle);
    connect(m_practise, &QPushButton::clicked, this, &BankSearchWindow::practiseQuestions);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);

    // The first article hit becomes current if there is one, otherwise the first question hit. If
    // both groups are empty, this is null and currentChanged leaves the view button off.
    QTreeWidgetItem *first
        = m_articleGroup->childCount() > 0 ? m_articleGroup->child(0) : m_questionGroup->child(0);
    m_hits->setCurrentItem(first);
    currentChanged(first);
}

void BankSearchWindow::currentChanged(QTreeWidgetItem *item)
{
    // Viewing applies only to article hits; a question hit or a group header disables it.
    m_openArticle->setEnabled(item && item->parent() == m_articleGroup);
}

void BankSearchWindow::openCurrentArticle()
{
    QTreeWidgetItem *item = m_hits->currentItem();
    if (!item || item->parent() != m_articleGroup)
        return;
    // The row's HitRole index leads back to the hit, which is copied so the caller can read it
    // after the dialog closes.
    m_chosen = m_result.articles.at(item->data(0, HitRole).toInt());
    m_choice = Choice::OpenArticle;
    accept();
}

void BankSearchWindow::practiseQuestions()
{
    if (m_result.questions.isEmpty())
        return;
    // Only the choice is recorded; the caller builds the practice list from its own copy of the
    // result.
    m_choice = Choice::PractiseQuestions;
    accept();
}

} // namespace vorlane::ui
