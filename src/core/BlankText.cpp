/*
 * Decides whether plain text or HTML holds anything a reader would see.
 */
#include "core/BlankText.h"

#include <QRegularExpression>

namespace vorlane {

bool isBlankText(const QString &text)
{
    // QString::trimmed takes every Unicode space, U+3000 and line breaks included.
    return text.trimmed().isEmpty();
}

bool isBlankHtml(const QString &html)
{
    if (isBlankText(html))
        return true;
    // A picture counts as content even with no text; this is checked before the tags are stripped,
    // since stripping removes the <img> tag too.
    if (html.contains(QLatin1String("<img"), Qt::CaseInsensitive))
        return false;
    // The head goes first, or the text of its title or style would survive tag stripping. For
    // example, "<p>&nbsp;</p>" becomes "&nbsp;" and then "", so it is blank.
    static const QRegularExpression head(QStringLiteral("<head>.*</head>"),
        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    static const QRegularExpression blankEntities(QStringLiteral("&(nbsp|#160|#12288);"));
    QString text = html;
    text.remove(head).remove(tags).remove(blankEntities);
    return isBlankText(text);
}

} // namespace vorlane
