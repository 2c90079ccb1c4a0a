/*
 * Estimates how costly a rich-text string is to lay out without building a document, and refuses
 * text whose measurements pass the limits. Reader scans the markup once from left to right and
 * keeps a stack of open element names. Start tags are counted and pushed, end tags pop back to the
 * nearest matching name, and declarations are skipped. Depth and table depth are the highest stack
 * size and table count seen. checkRichText checks the raw length first, then measures once and
 * reports the first limit broken, in a fixed order.
 */
#include "core/richtext/RichTextShape.h"

#include <QCoreApplication>
#include <QList>

namespace vorlane::richtext {

namespace {

// Gives the free functions below tr() in the RichText translation context.
struct RichTextText
{
    Q_DECLARE_TR_FUNCTIONS(RichText)
};

bool isBlank(QChar c)
{
    return c.isSpace();
}

// Elements the text engine never gives children.
bool holdsNothing(const QString &name)
{
    return name == QLatin1String("img") || name == QLatin1String("br") || name == QLatin1String("hr")
        || name == QLatin1String("meta");
}

bool isCell(const QString &name)
{
    return name == QLatin1String("td") || name == QLatin1String("th");
}

// A row or cell implies a table, so a stray <td> still counts toward table depth.
bool opensImpliedTable(const QString &name)
{
    return isCell(name) || name == QLatin1String("tr");
}

class Reader
{
public:
    explicit Reader(const QString &html)
        : m_text(html)
    {
        // length is the size of the whole input, however much of it is parsed as markup.
        m_shape.length = html.size();
    }

    RichTextShape read()
    {
        // Text between tags is skipped by jumping to the next '<'. A '<' followed by no name still
        // starts a tag with an empty name, so "a < b" counts one element.
        while (m_pos < m_text.size()) {
            const qsizetype lt = m_text.indexOf(QLatin1Char('<'), m_pos);
            if (lt < 0)
                break;
            m_pos = lt + 1;
            skipBlanks();
            // A tag that opens with ! or ?, such as a comment or doctype, adds nothing to the
            // shape.
            if (at(u'!') || at(u'?'))
                skipDeclaration();
            else if (at(u'/'))
                closeTag();
            else
                startTag();
        }
        return m_shape;
    }

private:
    bool at(char16_t c) const { return m_pos < m_text.size() && m_text.at(m_pos) == QChar(c); }

    void skipBlanks()
    {
        while (m_pos < m_text.size() && isBlank(m_text.at(m_pos)))
            ++m_pos;
    }

    void skipDeclaration()
    {
        // A comment ends only at "-->", so a '>' inside it does not end it; an unclosed comment or
        // declaration swallows the rest of the text.
        if (m_text.mid(m_pos, 3) == QLatin1String("!--")) {
            const qsizetype end = m_text.indexOf(QLatin1String("-->"), m_pos + 3);
            m_pos = end < 0 ? m_text.size() : end + 3;
            return;
        }
        const qsizetype end = m_text.indexOf(QLatin1Char('>'), m_pos);
        m_pos = end < 0 ? m_text.size() : end + 1;
    }

    // Reads a name up to a blank or one of > / = <, lowercased so that names compare without case.
    // It may return an empty name, and then m_pos does not move.
    QString word()
    {
        const qsizetype start = m_pos;
        while (m_pos < m_text.size()) {
            const QChar c = m_text.at(m_pos);
            if (isBlank(c) || c == u'>' || c == u'/' || c == u'=' || c == u'<')
                break;
            ++m_pos;
        }
        return m_text.mid(start, m_pos - start).toLower();
    }

    // A quoted value runs to its matching quote even across '>', and an unclosed quote takes the
    // rest of the text. An unquoted value stops at a blank or '>'.
    QString value()
    {
        if (at(u'"') || at(u'\'')) {
            const QChar quote = m_text.at(m_pos);
            const qsizetype end = m_text.indexOf(quote, m_pos + 1);
            const qsizetype stop = end < 0 ? m_text.size() : end;
            const QString v = m_text.mid(m_pos + 1, stop - m_pos - 1);
            m_pos = end < 0 ? m_text.size() : end + 1;
            return v;
        }
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && !isBlank(m_text.at(m_pos)) && m_text.at(m_pos) != u'>')
            ++m_pos;
        return m_text.mid(start, m_pos - start);
    }

    // Pops back to the innermost open element of the same name, which also closes everything
    // opened inside it. An end tag with no open match changes nothing. Anything after the name is
    // skipped up to the next '>'.
    void closeTag()
    {
        ++m_pos; // '/'
        skipBlanks();
        const QString name = word();
        const qsizetype end = m_text.indexOf(QLatin1Char('>'), m_pos);
        m_pos = end < 0 ? m_text.size() : end + 1;
        for (qsizetype i = m_open.size() - 1; i >= 0; --i) {
            if (m_open.at(i) == name) {
                m_open.resize(i);
                return;
            }
        }
    }

    // A missing or non-numeric span counts as 1, and any number is clamped to 1..1 000 000, so "0"
    // gives 1 and "5000000" gives 1 000 000.
    int span(const QString &text)
    {
        bool ok = false;
        const qlonglong n = text.trimmed().toLongLong(&ok);
        if (!ok)
            return 1;
        return int(qBound(qlonglong(1), n, qlonglong(1'000'000)));
    }

    // Reads attributes until '>' but keeps only colspan and rowspan. A '/' directly before '>'
    // marks the tag as self-closed, and a '/' anywhere else is skipped.
    void startTag()
    {
        const QString name = word();
        int colspan = 1;
        int rowspan = 1;
        bool closed = false;
        while (m_pos < m_text.size()) {
            skipBlanks();
            if (at(u'>')) {
                ++m_pos;
                break;
            }
            if (at(u'/')) {
                ++m_pos;
                skipBlanks();
                if (at(u'>')) {
                    closed = true;
                    ++m_pos;
                    break;
                }
                continue;
            }
            // Remembering the position guarantees progress when a character such as '<' is taken
            // by neither word() nor value().
            const qsizetype before = m_pos;
            const QString key = word();
            skipBlanks();
            QString v;
            if (at(u'=')) {
                ++m_pos;
                skipBlanks();
                v = value();
            }
            if (key == QLatin1String("colspan"))
                colspan = span(v);
            else if (key == QLatin1String("rowspan"))
                rowspan = span(v);
            if (m_pos == before)
                ++m_pos; // a character no word starts with: step over it
        }

        // Every start tag counts here, including self-closed ones and those that hold nothing.
        ++m_shape.elements;
        if (name == QLatin1String("img"))
            ++m_shape.pictures;
        if (isCell(name)) {
            // A cell with colspan 3 adds 3. rowspan is not multiplied in, so colspan 1 with
            // rowspan 200 passes the cell count but breaks the span limit.
            m_shape.tableCells += colspan;
            m_shape.widestSpan = qMax(m_shape.widestSpan, qMax(colspan, rowspan));
        }
        // Self-closed and childless elements are counted but never pushed, so they add nothing to
        // depth.
        if (closed || holdsNothing(name))
            return;
        // <p> and <li> end an open one of their own kind instead of nesting in it.
        if ((name == QLatin1String("p") || name == QLatin1String("li")) && !m_open.isEmpty()
            && m_open.last() == name)
            m_open.removeLast();
        // A cell or row outside any table gets a table made for it.
        if (opensImpliedTable(name) && !m_open.contains(QLatin1String("table")))
            m_open.append(QStringLiteral("table"));
        m_open.append(name);
        // Depth is the stack size after the push: <table><tr><td> gives depth 3 and tableDepth 1,
        // and a bare <td> gives depth 2 because of its implied table.
        m_shape.depth = qMax(m_shape.depth, int(m_open.size()));
        m_shape.tableDepth = qMax(m_shape.tableDepth, int(m_open.count(QStringLiteral("table"))));
    }

    // Refers to the caller's string, so a Reader must not outlive the html it was built from.
    const QString &m_text;
    qsizetype m_pos = 0;
    // Names of the elements still open, innermost last; it may hold a "table" that no tag in the
    // text opened.
    QList<QString> m_open;
    RichTextShape m_shape;
};

} // namespace

RichTextShape measureRichText(const QString &html)
{
    return Reader(html).read();
}

Status checkRichText(const QString &html, const QString &what)
{
    // Length is checked before measuring, which also limits how much the Reader scans. The message
    // gives the limit in K, 32 for 32*1024.
    if (html.size() > MaxRichTextLength)
        return Status::failure(RichTextText::tr("%1过长（最多%2K字符），请删减后再保存！")
                                   .arg(what)
                                   .arg(MaxRichTextLength / 1024));
    const RichTextShape shape = measureRichText(html);
    if (shape.elements > MaxRichTextElements)
        return Status::failure(RichTextText::tr("%1的格式过于繁杂（最多%2个标记），请删减后再保存！")
                                   .arg(what)
                                   .arg(MaxRichTextElements));
    if (shape.tableDepth > MaxRichTextTableDepth)
        return Status::failure(RichTextText::tr("%1中的表格嵌套过深（最多%2层），请删减后再保存！")
                                   .arg(what)
                                   .arg(MaxRichTextTableDepth));
    if (shape.depth > MaxRichTextDepth)
        return Status::failure(RichTextText::tr("%1的格式嵌套过深（最多%2层），请删减后再保存！")
                                   .arg(what)
                                   .arg(MaxRichTextDepth));
    // Too many cells and too wide a span share one message, which names only the cell limit.
    if (shape.tableCells > MaxRichTextTableCells || shape.widestSpan > MaxRichTextSpan)
        return Status::failure(RichTextText::tr("%1中的表格过大（最多%2个单元格），请删减后再保存！")
                                   .arg(what)
                                   .arg(MaxRichTextTableCells));
    if (shape.pictures > MaxRichTextPictures)
        return Status::failure(RichTextText::tr("%1中的图片过多（最多%2张），请删减后再保存！")
                                   .arg(what)
                                   .arg(MaxRichTextPictures));
    return {};
}

} // namespace vorlane::richtext
