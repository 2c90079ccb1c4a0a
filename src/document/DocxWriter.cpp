/*
 * Builds a Word document (WordprocessingML, .docx) from exam document blocks. DocxWriter streams
 * the body XML into m_body through a QXmlStreamWriter opened in its constructor: addBlocks turns
 * each block into styled paragraphs, rich text or page breaks, writeRun records every font it
 * names, and writeImage collects PNG data. save assembles the parts: content types, relationships,
 * core properties, the body closed with an A4 section, default styles, a font table of the faces
 * used, and the images. It hands these parts to DocxPackage. The relationship ids written by
 * writeImage and documentRelationships must agree: styles are rId1, images follow in the order
 * they were added, and the font table comes last. writePaperDocument drives the whole process,
 * checking for cancellation between blocks.
 */
#include "document/DocxWriter.h"

#include "core/CancelToken.h"
#include "core/store/StoreError.h"
#include "document/DocxPackage.h"

#include <QCoreApplication>
#include <QHash>

namespace vorlane::document {

namespace {

// R and OFFICE_RELS are the same URI: R serves as the body's r: prefix, and OFFICE_RELS as the
// base of the relationship types.
constexpr char W[] = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr char R[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr char WP[] = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
constexpr char A[] = "http://schemas.openxmlformats.org/drawingml/2006/main";
constexpr char PIC[] = "http://schemas.openxmlformats.org/drawingml/2006/picture";
constexpr char PACKAGE_RELS[] = "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr char OFFICE_RELS[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// The fonts and size of text that names none: the Song face for Chinese, as the program's
// windows use, and 五号 (10.5 pt), the body size of Chinese documents. The face goes by its
// English name: Word on Windows knows 宋体 by it too, while fontconfig knows only SimSun, which it
// maps to the serif face of the text's language (zh-CN, set on every run); under 宋体 LibreOffice
// found nothing and drew the Chinese in the first CJK face it had, a Japanese one. The font table
// tells a word processor that lacks the face what kind it is (GB2312, a serif), so it stays Chinese.
constexpr char DefaultEastAsianFont[] = "SimSun";
constexpr char DefaultLatinFont[] = "Times New Roman";
constexpr double DefaultPointSize = 10.5;

// Every constant passed here is plain ASCII, so Latin-1 decoding gives the same text.
QString latin(const char *text)
{
    return QString::fromLatin1(text);
}

// What the font table says of a face, as Word itself writes it: the Chinese name, PANOSE class
// and character set (86 is GB2312, 00 ANSI).
struct FontDescription
{
    const char *name;
    const char *altName; // UTF-8, or empty
    // Twenty hex digits, written into panose1 verbatim.
    const char *panose;
    const char *charset;
    const char *family;
    const char *pitch;
};

// fontTable looks entries up by English name, and documentFontName looks them up by Chinese name.
// Times New Roman has no Chinese name, so only fontTable ever matches it.
constexpr FontDescription KnownFonts[] = {
    { "Times New Roman", "", "02020603050405020304", "00", "roman", "variable" },
    { "SimSun", "宋体", "02010600030101010101", "86", "auto", "variable" },
    { "NSimSun", "新宋体", "02010609030101010101", "86", "modern", "fixed" },
    { "SimHei", "黑体", "02010609060101010101", "86", "modern", "fixed" },
    { "KaiTi", "楷体", "02010609060101010101", "86", "modern", "fixed" },
    { "KaiTi_GB2312", "楷体_GB2312", "02010609030101010101", "86", "modern", "fixed" },
    { "FangSong", "仿宋", "02010609060101010101", "86", "modern", "fixed" },
    { "FangSong_GB2312", "仿宋_GB2312", "02010609030101010101", "86", "modern", "fixed" },
    { "Microsoft YaHei", "微软雅黑", "020B0503020204020204", "86", "swiss", "variable" },
};

// A Chinese face an HTML text names, under the name both word processors know it by (see
// DefaultEastAsianFont): Word on Windows takes either name, fontconfig only the English one.
QString documentFontName(const QString &font)
{
    // Trimming applies only to the comparison: a name that matches nothing is returned exactly as
    // given.
    const QString trimmed = font.trimmed();
    for (const FontDescription &known : KnownFonts)
        if (trimmed == QString::fromUtf8(known.altName) && *known.altName)
            return latin(known.name);
    return font;
}

// word/fontTable.xml: an entry for each face the runs name, described where it is known.
QByteArray fontTable(const QStringList &fonts)
{
    // The font table is declared standalone, like the main document.
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    const QString ns = latin(W);
    w.writeStartDocument(QStringLiteral("1.0"), true);
    w.writeNamespace(ns, QStringLiteral("w"));
    w.writeStartElement(ns, QStringLiteral("fonts"));
    for (const QString &font : fonts) {
        const FontDescription *known = nullptr;
        // There is no break, but the names in KnownFonts are distinct, so at most one entry
        // matches.
        for (const FontDescription &candidate : KnownFonts)
            if (font == latin(candidate.name))
                known = &candidate;
        // An unknown face is listed by name only, with no description.
        if (!known) {
            w.writeEmptyElement(ns, QStringLiteral("font"));
            w.writeAttribute(ns, QStringLiteral("name"), font);
            continue;
        }
        w.writeStartElement(ns, QStringLiteral("font"));
        w.writeAttribute(ns, QStringLiteral("name"), font);
        // The children keep the order the schema prescribes.
        const auto value = [&](const char *element, const QString &text) {
            w.writeEmptyElement(ns, latin(element));
            w.writeAttribute(ns, QStringLiteral("val"), text);
        };
        // Only the Chinese faces carry an altName element.
        if (*known->altName)
            value("altName", QString::fromUtf8(known->altName));
        value("panose1", latin(known->panose));
        value("charset", latin(known->charset));
        value("family", latin(known->family));
        value("pitch", latin(known->pitch));
        w.writeEndElement(); // font
    }
    w.writeEndElement(); // fonts
    w.writeEndDocument();
    return xml;
}

// w:sz and w:szCs count half points: 10.5 pt gives 21 and 16 pt gives 32. Sizes in between round,
// so 10.3 pt gives 20.6, which rounds to 21.
QString halfPoints(double pointSize)
{
    return QString::number(qRound(pointSize * 2));
}

// Defaults by extension give every .rels part and every other .xml part a type. Overrides then
// give the four main parts their specific types.
QByteArray contentTypes(int imageCount)
{
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("Types"));
    w.writeDefaultNamespace(QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types"));
    auto byExtension = [&](const char *extension, const char *type) {
        w.writeEmptyElement(QStringLiteral("Default"));
        w.writeAttribute(QStringLiteral("Extension"), latin(extension));
        w.writeAttribute(QStringLiteral("ContentType"), latin(type));
    };
    auto byPart = [&](const char *part, const char *type) {
        w.writeEmptyElement(QStringLiteral("Override"));
        w.writeAttribute(QStringLiteral("PartName"), latin(part));
        w.writeAttribute(QStringLiteral("ContentType"), latin(type));
    };
    byExtension("rels", "application/vnd.openxmlformats-package.relationships+xml");
    byExtension("xml", "application/xml");
    // The png default is declared only when the package holds at least one image.
    if (imageCount > 0)
        byExtension("png", "image/png");
    byPart("/word/document.xml",
        "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
    byPart("/word/styles.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml");
    byPart("/word/fontTable.xml",
        "application/vnd.openxmlformats-officedocument.wordprocessingml.fontTable+xml");
    byPart("/docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml");
    w.writeEndElement();
    w.writeEndDocument();
    return xml;
}

// Ids are numbered rId1, rId2, … in list order, so the order of the targets decides the ids that
// other parts refer to. An empty type takes defaultType.
QByteArray relationships(const QList<std::pair<QString, QString>> &targets, const char *defaultType)
{
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("Relationships"));
    w.writeDefaultNamespace(latin(PACKAGE_RELS));
    int id = 0;
    for (const auto &[type, target] : targets) {
        w.writeEmptyElement(QStringLiteral("Relationship"));
        w.writeAttribute(QStringLiteral("Id"), QStringLiteral("rId%1").arg(++id));
        w.writeAttribute(QStringLiteral("Type"), type.isEmpty() ? latin(defaultType) : type);
        w.writeAttribute(QStringLiteral("Target"), target);
    }
    w.writeEndElement();
    w.writeEndDocument();
    return xml;
}

// The package-level relationships point to the main document and the core properties.
QByteArray packageRelationships()
{
    return relationships(
        { { latin(OFFICE_RELS) + QStringLiteral("/officeDocument"), QStringLiteral("word/document.xml") },
            { QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships/"
                             "metadata/core-properties"),
                QStringLiteral("docProps/core.xml") } },
        "");
}

// rId1 is the styles part; images follow as rId2, rId3, …, and the font table comes last.
QByteArray documentRelationships(int imageCount)
{
    // Styles go first, and the images follow in the order writeImage added them, which is how
    // writeImage computes its id (image count + 1). With two images, the styles are rId1, the
    // images rId2 and rId3, and the font table rId4, so adding the font table last never shifts an
    // image's id.
    QList<std::pair<QString, QString>> targets { { latin(OFFICE_RELS) + QStringLiteral("/styles"),
        QStringLiteral("styles.xml") } };
    for (int i = 1; i <= imageCount; ++i)
        targets.append(
            { latin(OFFICE_RELS) + QStringLiteral("/image"), QStringLiteral("media/image%1.png").arg(i) });
    targets.append({ latin(OFFICE_RELS) + QStringLiteral("/fontTable"), QStringLiteral("fontTable.xml") });
    return relationships(targets, "");
}

// Only dc:title is written. QXmlStreamWriter escapes the title's text.
QByteArray coreProperties(const QString &title)
{
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.writeStartDocument();
    w.writeNamespace(QStringLiteral("http://purl.org/dc/elements/1.1/"), QStringLiteral("dc"));
    w.writeNamespace(
        QStringLiteral("http://schemas.openxmlformats.org/package/2006/metadata/core-properties"),
        QStringLiteral("cp"));
    w.writeStartElement(
        QStringLiteral("http://schemas.openxmlformats.org/package/2006/metadata/core-properties"),
        QStringLiteral("coreProperties"));
    w.writeTextElement(QStringLiteral("http://purl.org/dc/elements/1.1/"), QStringLiteral("title"), title);
    w.writeEndElement();
    w.writeEndDocument();
    return xml;
}

// Document defaults: the East Asian font and language for every run, no space between
// paragraphs (the blocks bring their own blank lines).
QByteArray styles()
{
    // A run's own rPr overrides these defaults, and writeRun writes the fonts, size and language
    // on every run anyway.
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    const QString ns = latin(W);
    w.writeStartDocument();
    w.writeNamespace(ns, QStringLiteral("w"));
    w.writeStartElement(ns, QStringLiteral("styles"));
    w.writeStartElement(ns, QStringLiteral("docDefaults"));
    w.writeStartElement(ns, QStringLiteral("rPrDefault"));
    w.writeStartElement(ns, QStringLiteral("rPr"));
    w.writeEmptyElement(ns, QStringLiteral("rFonts"));
    w.writeAttribute(ns, QStringLiteral("ascii"), latin(DefaultLatinFont));
    w.writeAttribute(ns, QStringLiteral("hAnsi"), latin(DefaultLatinFont));
    w.writeAttribute(ns, QStringLiteral("eastAsia"), QString::fromUtf8(DefaultEastAsianFont));
    w.writeAttribute(ns, QStringLiteral("cs"), latin(DefaultLatinFont));
    w.writeAttribute(ns, QStringLiteral("hint"), QStringLiteral("eastAsia"));
    w.writeEmptyElement(ns, QStringLiteral("sz"));
    w.writeAttribute(ns, QStringLiteral("val"), halfPoints(DefaultPointSize));
    w.writeEmptyElement(ns, QStringLiteral("szCs"));
    w.writeAttribute(ns, QStringLiteral("val"), halfPoints(DefaultPointSize));
    w.writeEmptyElement(ns, QStringLiteral("lang"));
    w.writeAttribute(ns, QStringLiteral("val"), QStringLiteral("en-US"));
    w.writeAttribute(ns, QStringLiteral("eastAsia"), QStringLiteral("zh-CN"));
    w.writeEndElement(); // rPr
    w.writeEndElement(); // rPrDefault
    w.writeStartElement(ns, QStringLiteral("pPrDefault"));
    w.writeStartElement(ns, QStringLiteral("pPr"));
    // In auto mode, line counts 240ths of a line, so 312 gives 1.3-line spacing.
    w.writeEmptyElement(ns, QStringLiteral("spacing"));
    w.writeAttribute(ns, QStringLiteral("after"), QStringLiteral("0"));
    w.writeAttribute(ns, QStringLiteral("line"), QStringLiteral("312"));
    w.writeAttribute(ns, QStringLiteral("lineRule"), QStringLiteral("auto"));
    w.writeEndElement(); // pPr
    w.writeEndElement(); // pPrDefault
    w.writeEndElement(); // docDefaults
    w.writeEndElement(); // styles
    w.writeEndDocument();
    return xml;
}

} // namespace

// m_xml writes straight into m_body, so documentXml can append to the bytes written so far.
DocxWriter::DocxWriter(QString resourceDir)
    : m_resourceDir(std::move(resourceDir))
    , m_xml(std::make_unique<QXmlStreamWriter>(&m_body))
{
    // The document element stays open while blocks are added; documentXml() closes it. Known
    // before the root is written, the prefixes are declared on it once and used everywhere.
    m_xml->writeStartDocument(QStringLiteral("1.0"), true);
    m_xml->writeNamespace(latin(W), QStringLiteral("w"));
    m_xml->writeNamespace(latin(R), QStringLiteral("r"));
    m_xml->writeNamespace(latin(WP), QStringLiteral("wp"));
    m_xml->writeNamespace(latin(A), QStringLiteral("a"));
    m_xml->writeNamespace(latin(PIC), QStringLiteral("pic"));
    m_xml->writeStartElement(latin(W), QStringLiteral("document"));
    m_xml->writeStartElement(latin(W), QStringLiteral("body"));
    m_xml->writeCharacters(QString()); // closes the start tag, so the body so far is whole
}

DocxWriter::~DocxWriter() = default;

void DocxWriter::addBlocks(const QList<exam::DocumentBlock> &blocks)
{
    using Kind = exam::DocumentBlock::Kind;
    // Title, Heading, Subheading and Text each become exactly one paragraph. RichText goes to
    // addHtml with both its HTML and plain text, and PageBreak becomes a paragraph of its own.
    for (const exam::DocumentBlock &block : blocks) {
        switch (block.kind) {
        case Kind::Title: {
            RunStyle style;
            style.bold = true;
            style.pointSize = 16; // 三号
            addParagraph(block.text, style, Qt::AlignHCenter);
            break;
        }
        case Kind::Heading: {
            RunStyle style;
            style.bold = true;
            style.pointSize = 12; // 小四
            addParagraph(block.text, style);
            break;
        }
        case Kind::Subheading: {
            RunStyle style;
            style.bold = true;
            addParagraph(block.text, style);
            break;
        }
        case Kind::Text:
            addParagraph(block.text);
            break;
        case Kind::RichText:
            addHtml(block.html, block.text);
            break;
        case Kind::PageBreak:
            addPageBreak();
            break;
        }
    }
}

// This opens a w:p and leaves it open for runs, and endParagraph closes it. pPr has to be the
// paragraph's first child, so it is written here or not at all.
void DocxWriter::startParagraph(Qt::Alignment alignment, int indentLevel)
{
    const QString ns = latin(W);
    m_xml->writeStartElement(ns, QStringLiteral("p"));
    // Only centre, right and justify need a jc element. Left, or no horizontal flag, gives a bare
    // paragraph unless there is an indent.
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    const bool aligned
        = horizontal == Qt::AlignHCenter || horizontal == Qt::AlignRight || horizontal == Qt::AlignJustify;
    if (!aligned && indentLevel <= 0)
        return;
    m_xml->writeStartElement(ns, QStringLiteral("pPr"));
    if (indentLevel > 0) {
        m_xml->writeEmptyElement(ns, QStringLiteral("ind"));
        // The indent is in twips, at 420 per level (21 pt, two 五号 characters): level 2 gives 840.
        // ind precedes jc, as the schema's order requires.
        m_xml->writeAttribute(ns, QStringLiteral("left"), QString::number(420 * indentLevel));
    }
    if (aligned) {
        m_xml->writeEmptyElement(ns, QStringLiteral("jc"));
        m_xml->writeAttribute(ns, QStringLiteral("val"),
            horizontal == Qt::AlignHCenter     ? QStringLiteral("center")
                : horizontal == Qt::AlignRight ? QStringLiteral("right")
                                               : QStringLiteral("both"));
    }
    m_xml->writeEndElement(); // pPr
}

// This must pair with every startParagraph, or the body XML stays unbalanced.
void DocxWriter::endParagraph()
{
    m_xml->writeEndElement(); // p
}

// Empty text gives an empty paragraph, which is how blocks produce blank lines now that the styles
// set no paragraph spacing.
void DocxWriter::addParagraph(const QString &text, const RunStyle &style, Qt::Alignment alignment)
{
    startParagraph(alignment);
    if (!text.isEmpty())
        writeRun(text, style);
    endParagraph();
}

// The break goes in a paragraph of its own, holding a single run.
void DocxWriter::addPageBreak()
{
    const QString ns = latin(W);
    m_xml->writeStartElement(ns, QStringLiteral("p"));
    m_xml->writeStartElement(ns, QStringLiteral("r"));
    m_xml->writeEmptyElement(ns, QStringLiteral("br"));
    m_xml->writeAttribute(ns, QStringLiteral("type"), QStringLiteral("page"));
    m_xml->writeEndElement(); // r
    m_xml->writeEndElement(); // p
}

// Every run carries its full rPr, with fonts, size and languages. A named face fills the ascii,
// hAnsi and eastAsia slots alike. An empty font falls back to Times New Roman for Latin text and
// SimSun for Chinese.
void DocxWriter::writeRun(const QString &text, const RunStyle &style)
{
    const QString ns = latin(W);
    m_xml->writeStartElement(ns, QStringLiteral("r"));
    // The children of rPr keep the order the schema prescribes; Word refuses others.
    m_xml->writeStartElement(ns, QStringLiteral("rPr"));
    const QString font = documentFontName(style.font);
    // Fonts are recorded in the order first used, without duplicates, so that save can list them
    // in the font table.
    if (!font.isEmpty() && !m_fonts.contains(font))
        m_fonts.append(font);
    m_xml->writeEmptyElement(ns, QStringLiteral("rFonts"));
    m_xml->writeAttribute(ns, QStringLiteral("ascii"), font.isEmpty() ? latin(DefaultLatinFont) : font);
    m_xml->writeAttribute(ns, QStringLiteral("hAnsi"), font.isEmpty() ? latin(DefaultLatinFont) : font);
    m_xml->writeAttribute(
        ns, QStringLiteral("eastAsia"), font.isEmpty() ? QString::fromUtf8(DefaultEastAsianFont) : font);
    m_xml->writeAttribute(ns, QStringLiteral("hint"), QStringLiteral("eastAsia"));
    // The complex-script variants are set together with the plain ones.
    if (style.bold) {
        m_xml->writeEmptyElement(ns, QStringLiteral("b"));
        m_xml->writeEmptyElement(ns, QStringLiteral("bCs"));
    }
    if (style.italic) {
        m_xml->writeEmptyElement(ns, QStringLiteral("i"));
        m_xml->writeEmptyElement(ns, QStringLiteral("iCs"));
    }
    if (!style.color.isEmpty()) {
        m_xml->writeEmptyElement(ns, QStringLiteral("color"));
        m_xml->writeAttribute(ns, QStringLiteral("val"), style.color);
    }
    // A size of zero or below means the default of 10.5 pt.
    const double size = style.pointSize > 0 ? style.pointSize : DefaultPointSize;
    m_xml->writeEmptyElement(ns, QStringLiteral("sz"));
    m_xml->writeAttribute(ns, QStringLiteral("val"), halfPoints(size));
    m_xml->writeEmptyElement(ns, QStringLiteral("szCs"));
    m_xml->writeAttribute(ns, QStringLiteral("val"), halfPoints(size));
    if (style.underline) {
        m_xml->writeEmptyElement(ns, QStringLiteral("u"));
        m_xml->writeAttribute(ns, QStringLiteral("val"), QStringLiteral("single"));
    }
    // A positive value means superscript, a negative one subscript, and zero writes nothing.
    if (style.verticalAlign != 0) {
        m_xml->writeEmptyElement(ns, QStringLiteral("vertAlign"));
        m_xml->writeAttribute(ns, QStringLiteral("val"),
            style.verticalAlign > 0 ? QStringLiteral("superscript") : QStringLiteral("subscript"));
    }
    m_xml->writeEmptyElement(ns, QStringLiteral("lang"));
    m_xml->writeAttribute(ns, QStringLiteral("val"), QStringLiteral("en-US"));
    m_xml->writeAttribute(ns, QStringLiteral("eastAsia"), QStringLiteral("zh-CN"));
    m_xml->writeEndElement(); // rPr

    // Line breaks inside a paragraph and tabs are elements of their own.
    QString piece;
    // xml:space="preserve" keeps leading and trailing spaces that XML processing may otherwise
    // drop. An empty piece writes no w:t at all.
    auto flush = [&] {
        if (piece.isEmpty())
            return;
        m_xml->writeStartElement(ns, QStringLiteral("t"));
        m_xml->writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        m_xml->writeCharacters(piece);
        m_xml->writeEndElement();
        piece.clear();
    };
    // "a\r\nb\tc" becomes t "a", br, t "b", tab, t "c": a carriage return is dropped, so CR LF
    // yields one break. Other control characters below 0x20 and U+FFFC are skipped.
    for (const QChar c : text) {
        if (c == QChar::LineSeparator || c == QLatin1Char('\n')) {
            flush();
            m_xml->writeEmptyElement(ns, QStringLiteral("br"));
        } else if (c == QLatin1Char('\t')) {
            flush();
            m_xml->writeEmptyElement(ns, QStringLiteral("tab"));
        } else if (c == QChar::ObjectReplacementCharacter || (c.unicode() < 0x20 && c != QLatin1Char('\r'))) {
            // Not representable in XML text, or an object placeholder handled elsewhere.
        } else if (c != QLatin1Char('\r')) {
            piece += c;
        }
    }
    flush();
    m_xml->writeEndElement(); // r
}

// Each call appends one PNG. The first image makes m_images one long, which gives rId2 and the
// file media/image1.png in save, and the name "image1.png" below. The drawing id counts every
// picture and is shared by docPr and cNvPr.
void DocxWriter::writeImage(const QByteArray &png, int widthPx, int heightPx)
{
    m_images << png;
    const int relationship = int(m_images.size()) + 1; // rId1 is the styles part
    const int id = ++m_drawingId;
    // 9525 EMU to a pixel at 96 dpi.
    const QString cx = QString::number(qint64(widthPx) * 9525);
    const QString cy = QString::number(qint64(heightPx) * 9525);
    const QString w = latin(W), wp = latin(WP), a = latin(A), pic = latin(PIC);
    QXmlStreamWriter &x = *m_xml;
    x.writeStartElement(w, QStringLiteral("r"));
    x.writeStartElement(w, QStringLiteral("drawing"));
    x.writeStartElement(wp, QStringLiteral("inline"));
    // The dist attributes carry no namespace, and all four are zero, so the inline picture has no
    // gap around it.
    for (const char *side : { "distT", "distB", "distL", "distR" })
        x.writeAttribute(latin(side), QStringLiteral("0"));
    x.writeEmptyElement(wp, QStringLiteral("extent"));
    x.writeAttribute(QStringLiteral("cx"), cx);
    x.writeAttribute(QStringLiteral("cy"), cy);
    x.writeEmptyElement(wp, QStringLiteral("docPr"));
    x.writeAttribute(QStringLiteral("id"), QString::number(id));
    x.writeAttribute(QStringLiteral("name"), QCoreApplication::translate("DocxWriter", "图片 %1").arg(id));
    x.writeStartElement(wp, QStringLiteral("cNvGraphicFramePr"));
    x.writeEmptyElement(a, QStringLiteral("graphicFrameLocks"));
    x.writeAttribute(QStringLiteral("noChangeAspect"), QStringLiteral("1"));
    x.writeEndElement();
    x.writeStartElement(a, QStringLiteral("graphic"));
    x.writeStartElement(a, QStringLiteral("graphicData"));
    x.writeAttribute(QStringLiteral("uri"), pic);
    x.writeStartElement(pic, QStringLiteral("pic"));
    x.writeStartElement(pic, QStringLiteral("nvPicPr"));
    x.writeEmptyElement(pic, QStringLiteral("cNvPr"));
    x.writeAttribute(QStringLiteral("id"), QString::number(id));
    x.writeAttribute(QStringLiteral("name"), QStringLiteral("image%1.png").arg(m_images.size()));
    x.writeEmptyElement(pic, QStringLiteral("cNvPicPr"));
    x.writeEndElement(); // nvPicPr
    x.writeStartElement(pic, QStringLiteral("blipFill"));
    x.writeEmptyElement(a, QStringLiteral("blip"));
    // r:embed must name the relationship that documentRelationships gives to this image.
    x.writeAttribute(latin(R), QStringLiteral("embed"), QStringLiteral("rId%1").arg(relationship));
    x.writeStartElement(a, QStringLiteral("stretch"));
    x.writeEmptyElement(a, QStringLiteral("fillRect"));
    x.writeEndElement(); // stretch
    x.writeEndElement(); // blipFill
    x.writeStartElement(pic, QStringLiteral("spPr"));
    x.writeStartElement(a, QStringLiteral("xfrm"));
    x.writeEmptyElement(a, QStringLiteral("off"));
    x.writeAttribute(QStringLiteral("x"), QStringLiteral("0"));
    x.writeAttribute(QStringLiteral("y"), QStringLiteral("0"));
    x.writeEmptyElement(a, QStringLiteral("ext"));
    x.writeAttribute(QStringLiteral("cx"), cx);
    x.writeAttribute(QStringLiteral("cy"), cy);
    x.writeEndElement(); // xfrm
    x.writeStartElement(a, QStringLiteral("prstGeom"));
    x.writeAttribute(QStringLiteral("prst"), QStringLiteral("rect"));
    x.writeEmptyElement(a, QStringLiteral("avLst"));
    x.writeEndElement(); // prstGeom
    x.writeEndElement(); // spPr
    x.writeEndElement(); // pic
    x.writeEndElement(); // graphicData
    x.writeEndElement(); // graphic
    x.writeEndElement(); // inline
    x.writeEndElement(); // drawing
    x.writeEndElement(); // r
}

QByteArray DocxWriter::documentXml() const
{
    // A4, with the margins of a Chinese word processor's default page.
    return m_body
        + QByteArrayLiteral(
            "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/>"
            "<w:pgMar w:top=\"1440\" w:right=\"1800\" w:bottom=\"1440\" w:left=\"1800\" "
            "w:header=\"851\" w:footer=\"992\" w:gutter=\"0\"/></w:sectPr></w:body></w:document>");
}

// The part names here must match the targets in the relationship and content-type parts.
Status DocxWriter::save(const QString &path) const
{
    DocxPackage package;
    package.addPart(QStringLiteral("[Content_Types].xml"), contentTypes(int(m_images.size())));
    package.addPart(QStringLiteral("_rels/.rels"), packageRelationships());
    package.addPart(QStringLiteral("docProps/core.xml"), coreProperties(m_title));
    package.addPart(QStringLiteral("word/document.xml"), documentXml());
    package.addPart(QStringLiteral("word/styles.xml"), styles());
    // The two default faces are always listed first, followed by the faces that runs named, in the
    // order they were first used, with none repeated.
    QStringList fonts { latin(DefaultLatinFont), latin(DefaultEastAsianFont) };
    for (const QString &font : m_fonts)
        if (!fonts.contains(font))
            fonts.append(font);
    package.addPart(QStringLiteral("word/fontTable.xml"), fontTable(fonts));
    package.addPart(
        QStringLiteral("word/_rels/document.xml.rels"), documentRelationships(int(m_images.size())));
    // Images are numbered from 1, matching the ids and names that writeImage gave them.
    for (int i = 0; i < m_images.size(); ++i)
        package.addPart(QStringLiteral("word/media/image%1.png").arg(i + 1), m_images.at(i));
    return package.save(path);
}

// Adds the blocks one at a time, with a cancellation checkpoint before each. beginCommit is called
// once every block is in and before anything is written to disk.
Status writePaperDocument(const QList<exam::DocumentBlock> &blocks, const QString &title, const QString &path,
    const QString &resourceDir, CancelToken *cancel)
{
    DocxWriter writer(resourceDir);
    writer.setTitle(title);
    try {
        // Nothing is on disk until the package is saved: every block is a safe point.
        for (const exam::DocumentBlock &block : blocks) {
            CancelToken::checkpoint(cancel);
            writer.addBlocks({ block });
        }
        CancelToken::beginCommit(cancel);
    } catch (const StoreError &error) {
        // A StoreError raised while the blocks are added becomes a failure of its kind, with the
        // store's sentence for a write.
        return Status::failure(error.kind(), storeFailureSentence(error.kind(), StoreAction::Write));
    }
    // libzip writes under a temporary name and renames it at the end, so a failure leaves no
    // half-written file under the chosen name.
    return writer.save(path);
}

} // namespace vorlane::document
