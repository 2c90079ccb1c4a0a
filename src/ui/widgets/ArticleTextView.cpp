/*
 * Shows one article as a bold plain-text caption label above a rich-text browser, stacked in a
 * vertical layout with no margins where the text takes all spare height. showArticle fills both
 * parts and clearArticle empties both. caption and plainText read back what is currently shown,
 * which lets callers check the view without touching its widgets.
 */
#include "ui/widgets/ArticleTextView.h"

#include "ui/widgets/RichTextViews.h"

#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace vorlane::ui {

ArticleTextView::ArticleTextView(const QString &appDir, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("articleTextView"));
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("articleCaption"));
    m_caption->setStyleSheet(QStringLiteral("color: palette(link); font-weight: bold;"));
    m_caption->setWordWrap(true);
    m_caption->setTextFormat(Qt::PlainText); // an article's title is text, never markup
    // Built by newRichTextView, so the article's pictures and links follow the same document rules
    // as every other rich-text box.
    m_text = newRichTextView(appDir, this);
    m_text->setObjectName(QStringLiteral("articleText"));
    m_text->setOpenLinks(false);
    // Read, never typed into: the keys stay with the window (Tab still reaches it to scroll).
    m_text->setFocusPolicy(Qt::TabFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_caption);
    layout->addWidget(m_text, 1);
}

void ArticleTextView::showArticle(const QString &caption, const QString &richText)
{
    m_caption->setText(caption);
    // A body of nothing but whitespace, such as "  \n", counts as empty, so the reader sees the
    // placeholder line instead of a blank pane.
    if (richText.trimmed().isEmpty())
        m_text->setPlainText(tr("（本条没有正文）"));
    else
        m_text->setHtml(richText);
}

void ArticleTextView::clearArticle()
{
    m_caption->clear();
    m_text->clear();
}

QString ArticleTextView::caption() const
{
    return m_caption->text();
}

QString ArticleTextView::plainText() const
{
    return m_text->toPlainText();
}

} // namespace vorlane::ui
