/*
 * Turns stored rich text into reader text, turns text and phrases into the per-character tokens
 * the full-text index holds, and finds a phrase in plain text for display. plainTextOfHtml walks
 * the markup once, skipping tags, comments, scripts and styles through skipMarkup and decoding
 * references through decodeReference. searchTokens folds to NFKC and keeps each ASCII letter or
 * digit and each other non-blank, non-control character as one token; phraseQuery quotes those
 * tokens as one FTS phrase. excerptAround runs searchTokens on each character in turn, so its
 * matching agrees with what the index matched.
 */
#include "core/laws/SearchText.h"

#include <QHash>
#include <QList>
#include <QStringList>

namespace vorlane {

namespace {

QChar::Category categoryAt(const QString &text, qsizetype i)
{
    return text.at(i).category();
}

// Decodes the reference starting at text[i] == '&'; answers the characters and moves i past
// it, or answers nothing when it is not a reference (the '&' then stays as it is).
QString decodeReference(const QString &text, qsizetype &i)
{
    // Named references this decoder knows. Any other name decodes to nothing, so the '&' stays as
    // text.
    static const QHash<QString, QString> named {
        { QStringLiteral("amp"), QStringLiteral("&") },
        { QStringLiteral("lt"), QStringLiteral("<") },
        { QStringLiteral("gt"), QStringLiteral(">") },
        { QStringLiteral("quot"), QStringLiteral("\"") },
        { QStringLiteral("apos"), QStringLiteral("'") },
        { QStringLiteral("nbsp"), QStringLiteral(" ") },
        { QStringLiteral("ldquo"), QString(QChar(0x201C)) },
        { QStringLiteral("rdquo"), QString(QChar(0x201D)) },
        { QStringLiteral("lsquo"), QString(QChar(0x2018)) },
        { QStringLiteral("rsquo"), QString(QChar(0x2019)) },
        { QStringLiteral("mdash"), QString(QChar(0x2014)) },
        { QStringLiteral("ndash"), QString(QChar(0x2013)) },
        { QStringLiteral("hellip"), QString(QChar(0x2026)) },
        { QStringLiteral("middot"), QString(QChar(0x00B7)) },
        { QStringLiteral("times"), QString(QChar(0x00D7)) },
        { QStringLiteral("divide"), QString(QChar(0x00F7)) },
    };
    const qsizetype end = text.indexOf(QLatin1Char(';'), i + 1);
    // The ';' must come within 12 characters of the '&'. "&hellip;" has it 7 characters on and is
    // accepted; with no ';' at all the '&' stays literal.
    if (end < 0 || end - i > 12)
        return {};
    const QString name = text.mid(i + 1, end - i - 1);
    QString decoded;
    if (name.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        // "&#x41;" is read as hex 41 and "&#65;" as decimal 65. toUInt fails on an empty number,
        // so "&#;" and "&#x;" are rejected.
        const uint code
            = (name.size() > 1 && (name.at(1) == QLatin1Char('x') || name.at(1) == QLatin1Char('X')))
            ? name.mid(2).toUInt(&ok, 16)
            : name.mid(1).toUInt(&ok, 10);
        // Code 0 and anything above the last Unicode code point are rejected.
        if (!ok || code == 0 || code > 0x10FFFF)
            return {};
        const char32_t character = char32_t(code);
        decoded = QString::fromUcs4(&character, 1);
    } else {
        decoded = named.value(name);
    }
    // i moves only on success, so after a failed decode the caller is still at the '&'.
    if (!decoded.isEmpty())
        i = end + 1;
    return decoded;
}

// Skips the markup starting at text[i] == '<' and answers where the text goes on.
qsizetype skipMarkup(const QString &text, qsizetype i)
{
    // A comment with no "-->" swallows the rest of the text.
    if (text.mid(i, 4) == QLatin1String("<!--")) {
        const qsizetype end = text.indexOf(QLatin1String("-->"), i + 4);
        return end < 0 ? text.size() : end + 3;
    }
    // The tag's end, not counting a '>' inside a quoted attribute value.
    QChar quote;
    qsizetype j = i + 1;
    for (; j < text.size(); ++j) {
        const QChar c = text.at(j);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('>')) {
            break;
        }
    }
    // A tag with no closing '>' runs to the end of the text.
    const qsizetype afterTag = j < text.size() ? j + 1 : text.size();
    // Scripts and styles hold no text for the reader.
    for (const QLatin1String element : { QLatin1String("script"), QLatin1String("style") }) {
        // An opening <script or <style tag skips on past the '>' of the next matching close tag,
        // or to the end of the text when none follows.
        if (text.mid(i + 1, element.size()).compare(element, Qt::CaseInsensitive) == 0) {
            const qsizetype close
                = text.indexOf(QLatin1String("</") + element, afterTag, Qt::CaseInsensitive);
            if (close < 0)
                return text.size();
            const qsizetype closeEnd = text.indexOf(QLatin1Char('>'), close);
            return closeEnd < 0 ? text.size() : closeEnd + 1;
        }
    }
    return afterTag;
}

// Only '<' followed by an ASCII letter, '/', '!' or '?' starts markup, so "a < b" or "<3" keeps
// the '<' as text.
bool isTagStart(const QString &text, qsizetype i)
{
    if (i + 1 >= text.size())
        return false;
    const QChar next = text.at(i + 1);
    return (next.unicode() < 0x80 && next.isLetter()) || next == QLatin1Char('/') || next == QLatin1Char('!')
        || next == QLatin1Char('?');
}

} // namespace

QString plainTextOfHtml(const QString &html)
{
    QString out;
    out.reserve(html.size());
    bool pendingBlank = false;
    // As a browser does, only ASCII white space collapses; an ideographic blank is text.
    const auto append = [&](QChar c) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')
            || c == QLatin1Char('\r') || c == QLatin1Char('\f')) {
            // Blanks before the first character are dropped because out is still empty. A trailing
            // blank is never written, since a blank is only added ahead of a following character.
            // For example, "  a \n b " becomes "a b".
            pendingBlank = !out.isEmpty();
            return;
        }
        if (pendingBlank)
            out += QLatin1Char(' ');
        pendingBlank = false;
        out += c;
    };
    for (qsizetype i = 0; i < html.size();) {
        const QChar c = html.at(i);
        if (c == QLatin1Char('<') && isTagStart(html, i)) {
            i = skipMarkup(html, i);
            // For example, "a<br>b" becomes "a b", while markup at the very start adds no blank.
            pendingBlank = !out.isEmpty(); // a tag parts words, as a block or a line break would
            continue;
        }
        if (c == QLatin1Char('&')) {
            qsizetype j = i;
            const QString decoded = decodeReference(html, j);
            if (!decoded.isEmpty()) {
                for (const QChar d : decoded)
                    append(d);
                i = j;
                continue;
            }
        }
        append(c);
        ++i;
    }
    return out;
}

QString searchTokens(const QString &text)
{
    // NFKC makes full-width forms plain, so "Ａ１" becomes "A1".
    const QString folded = text.normalized(QString::NormalizationForm_KC);
    QString out;
    out.reserve(folded.size() * 2);
    for (qsizetype i = 0; i < folded.size(); ++i) {
        const QChar c = folded.at(i);
        // ASCII keeps only letters and digits. Other characters are kept unless blank or control,
        // so CJK punctuation is a token. For example, "中文, A1" becomes "中 文 A 1".
        if (c.unicode() < 0x80) {
            if (!c.isLetterOrNumber())
                continue;
        } else if (c.isSpace() || categoryAt(folded, i) == QChar::Other_Control) {
            continue;
        }
        if (!out.isEmpty())
            out += QLatin1Char(' ');
        out += c;
        // A character outside the basic plane is one token of two code units.
        if (c.isHighSurrogate() && i + 1 < folded.size() && folded.at(i + 1).isLowSurrogate())
            out += folded.at(++i);
    }
    return out;
}

QString phraseQuery(const QString &phrase)
{
    const QString tokens = searchTokens(phrase);
    if (tokens.isEmpty())
        return {};
    // For example, "民法" becomes "\"民 法\"", which FTS matches as consecutive tokens.
    return QLatin1Char('"') + tokens + QLatin1Char('"');
}

TextExcerpt excerptAround(const QString &plain, const QString &phrase, int before, int length)
{
    // Each searchable character of the text with where it stands, folded as the index folds it.
    struct Token
    {
        QString folded;
        qsizetype start = 0;
        qsizetype end = 0;
    };
    QList<Token> tokens;
    // Each character, a surrogate pair counting as one, gives its tokens together with the span of
    // plain it came from.
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const qsizetype start = i;
        if (plain.at(i).isHighSurrogate() && i + 1 < plain.size() && plain.at(i + 1).isLowSurrogate())
            ++i;
        // A character may fold to several tokens (NFKC of "㎏" is "kg"); each stands where it does.
        const QStringList folded = searchTokens(plain.mid(start, i + 1 - start))
                                       .toCaseFolded()
                                       .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &token : folded)
            tokens.append({ token, start, i + 1 });
    }
    const QStringList wanted
        = searchTokens(phrase).toCaseFolded().split(QLatin1Char(' '), Qt::SkipEmptyParts);

    TextExcerpt excerpt;
    qsizetype matchStart = -1;
    qsizetype matchEnd = -1;
    // The first position where every wanted token follows in order is taken; the loop stops once
    // matchStart is set.
    for (qsizetype t = 0; !wanted.isEmpty() && t + wanted.size() <= tokens.size() && matchStart < 0; ++t) {
        bool same = true;
        for (qsizetype w = 0; w < wanted.size() && same; ++w)
            same = tokens.at(t + w).folded == wanted.at(w);
        if (same) {
            matchStart = tokens.at(t).start;
            matchEnd = tokens.at(t + wanted.size() - 1).end;
        }
    }
    // Worked case: a 100-character text with the match at [30, 33), before 12 and length 40 gives
    // from 18 and to 58. The text is "…", then plain[18, 58), then "…", and matchStart is 30 − 18
    // + 1 = 13.
    const qsizetype from = matchStart < 0 ? 0 : qMax<qsizetype>(0, matchStart - before);
    // The piece reaches at least to the match's end, even when that is past `length` characters.
    const qsizetype to = qMin(plain.size(), qMax(from + length, matchEnd));
    const QString ellipsis = QStringLiteral("…");
    const bool cutAhead = from > 0;
    excerpt.text = (cutAhead ? ellipsis : QString()) + plain.mid(from, to - from)
        + (to < plain.size() ? ellipsis : QString());
    if (matchStart >= 0) {
        excerpt.matchStart = matchStart - from + (cutAhead ? ellipsis.size() : 0);
        excerpt.matchLength = matchEnd - matchStart;
    }
    return excerpt;
}

} // namespace vorlane
