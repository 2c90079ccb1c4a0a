/*
 * Runs Qt Test cases against the DocxWriter. Each case either feeds HTML fragments or document
 * blocks to a writer and reads its document.xml back, or saves the package into a temporary folder
 * and opens single entries with readZipEntry. runsOf flattens document.xml into Run records, so
 * fonts, sizes and paragraph positions can be compared; checks that Run does not cover search the
 * raw XML bytes instead. The later cases cover the font table, images that cannot be loaded,
 * failed saves, overwriting an existing file, and cancelling an export at each checkpoint.
 */
#include "../ui/UiTest.h"

#include "core/CancelToken.h"
#include "document/DocxPackage.h"
#include "document/DocxWriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace vorlane;
using namespace vorlane::document;

namespace {

// One w:r of document.xml: its text and the run properties that matter here.
struct Run
{
    QString text;
    QString eastAsiaFont;
    QString asciiFont;
    bool bold = false;
    bool italic = false;
    QString underline;
    // The w:sz value exactly as written, which counts half-points, so 14pt appears as "28".
    QString size;
    // The w:color value as written: the CSS colour #c00000 comes back as "C00000".
    QString color;
    QString eastAsiaLang;
    int paragraph = 0; // which w:p of the body (counted from 1) holds it
};

// A file that stands where an export is about to be written.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Succeeds only if the file opens and every byte is written; a short write counts as a
    // failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Walks the XML once and counts every w:p start, including paragraphs inside table cells. It opens
// a Run at each w:r start and records property elements only while a run is open, so
// paragraph-level properties outside any w:r are ignored. Elements are matched by local name only,
// and attributes are read in the w namespace.
QList<Run> runsOf(const QByteArray &xml)
{
    QList<Run> runs;
    QXmlStreamReader reader(xml);
    int paragraph = 0;
    // Always points at the last element of runs. It is set right after each append and cleared at
    // the end of each w:r, so a later reallocation of the list never leaves it stale.
    Run *run = nullptr;
    const QString w = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == QLatin1String("r"))
            run = nullptr;
        if (!reader.isStartElement())
            continue;
        const auto name = reader.name();
        const auto attr
            = [&](const char *a) { return reader.attributes().value(w, QLatin1String(a)).toString(); };
        if (name == QLatin1String("p")) {
            ++paragraph;
        } else if (name == QLatin1String("r")) {
            runs.append(Run());
            run = &runs.last();
            run->paragraph = paragraph;
        } else if (run && name == QLatin1String("rFonts")) {
            run->eastAsiaFont = attr("eastAsia");
            run->asciiFont = attr("ascii");
        } else if (run && name == QLatin1String("b")) {
            run->bold = true;
        } else if (run && name == QLatin1String("i")) {
            run->italic = true;
        } else if (run && name == QLatin1String("u")) {
            run->underline = attr("val");
        } else if (run && name == QLatin1String("sz")) {
            run->size = attr("val");
        } else if (run && name == QLatin1String("color")) {
            run->color = attr("val");
        } else if (run && name == QLatin1String("lang")) {
            run->eastAsiaLang = attr("eastAsia");
        } else if (run && name == QLatin1String("t")) {
            // readElementText consumes the w:t element up to its end, and several w:t elements in
            // one run are joined.
            run->text += reader.readElementText();
        }
    }
    // A parse error is only logged and the runs read so far are returned, so a broken document
    // shows up as a failed findRun in the test.
    if (reader.hasError())
        qWarning("document.xml: %s", qPrintable(reader.errorString()));
    return runs;
}

// Returns the first run whose text matches exactly. A piece of text split across runs is never
// found, so the tests depend on each piece being written as a single run.
const Run *findRun(const QList<Run> &runs, const QString &text)
{
    for (const Run &run : runs)
        if (run.text == text)
            return &run;
    return nullptr;
}

// Builds the PNG in memory and returns it as a data URI, so the image case needs no file on disk.
// The 20 × 10 red image is expected back at exactly that size after packaging.
QString pngDataUri(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

} // namespace

class DocxWriterTest : public QObject
{
    Q_OBJECT

private slots:
    void runsKeepTheirEastAsianProperties()
    {
        DocxWriter writer;
        writer.addHtml(
            QStringLiteral("<p><span style=\"font-family:'黑体'; font-size:14pt; font-weight:bold; "
                           "font-style:italic; text-decoration:underline; color:#c00000\">重点提示</span>"
                           "普通文字<sup>2</sup></p><h3>学习指导</h3>"),
            QStringLiteral("7、"));
        const QList<Run> runs = runsOf(writer.documentXml());

        // The prefix passed as addHtml's second argument must appear as a run of its own.
        const Run *prefix = findRun(runs, QStringLiteral("7、"));
        QVERIFY(prefix);
        const Run *styled = findRun(runs, QStringLiteral("重点提示"));
        QVERIFY(styled);
        QCOMPARE(styled->paragraph, prefix->paragraph); // the number starts the first paragraph
        QCOMPARE(styled->eastAsiaFont, QStringLiteral("SimHei")); // 黑体, by the name fontconfig knows too
        QVERIFY(styled->bold);
        QVERIFY(styled->italic);
        QCOMPARE(styled->underline, QStringLiteral("single"));
        // 14pt in the CSS becomes 28 half-points.
        QCOMPARE(styled->size, QStringLiteral("28"));
        QCOMPARE(styled->color, QStringLiteral("C00000"));
        QCOMPARE(styled->eastAsiaLang, QStringLiteral("zh-CN"));

        // Text that states nothing gets the document's Chinese font and size, not the screen's.
        const Run *plain = findRun(runs, QStringLiteral("普通文字"));
        QVERIFY(plain);
        // A run with no style of its own gets SimSun for Chinese text and Times New Roman for
        // Latin text; its size of 21 half-points is 10.5pt.
        QCOMPARE(plain->eastAsiaFont, QStringLiteral("SimSun"));
        QCOMPARE(plain->asciiFont, QStringLiteral("Times New Roman"));
        QVERIFY(!plain->bold);
        QVERIFY(!plain->italic);
        QCOMPARE(plain->underline, QString());
        QCOMPARE(plain->size, QStringLiteral("21"));
        QCOMPARE(plain->eastAsiaLang, QStringLiteral("zh-CN"));

        const Run *heading = findRun(runs, QStringLiteral("学习指导"));
        QVERIFY(heading);
        QVERIFY(heading->bold);
        QCOMPARE(heading->size, QStringLiteral("28"));
        // The h3 must come out bold at 28 half-points and in a later paragraph than the body text.
        QVERIFY(heading->paragraph > plain->paragraph);
        // The superscript is checked in the raw XML because Run does not record w:vertAlign.
        QVERIFY(writer.documentXml().contains("<w:vertAlign w:val=\"superscript\"/>"));
    }

    void blocksBecomeStyledParagraphsAndAPageBreak()
    {
        using Kind = exam::DocumentBlock::Kind;
        DocxWriter writer;
        // The empty Text block must still produce a paragraph, which is the blank line between the
        // title and the heading.
        writer.addBlocks({ { Kind::Title, QStringLiteral("2026年试卷"), {} }, { Kind::Text, QString(), {} },
            { Kind::Heading, QStringLiteral("一、单项选择题"), {} }, { Kind::PageBreak, {}, {} },
            { Kind::Text, QStringLiteral("答案："), {} }, { Kind::Subheading, QStringLiteral("第1题"), {} },
            { Kind::Text, QStringLiteral("试题答案：A"), {} } });
        const QByteArray xml = writer.documentXml();
        const QList<Run> runs = runsOf(xml);
        const Run *title = findRun(runs, QStringLiteral("2026年试卷"));
        QVERIFY(title && title->bold);
        // A Title block is bold at 32 half-points, which is 16pt.
        QCOMPARE(title->size, QStringLiteral("32"));
        const Run *heading = findRun(runs, QStringLiteral("一、单项选择题"));
        QVERIFY(heading && heading->bold);
        QCOMPARE(heading->paragraph, title->paragraph + 2); // the blank line between them
        QVERIFY(xml.contains("<w:jc w:val=\"center\"/>"));
        // The page break is placed by its byte offset: after the heading text and before the text
        // of the following block.
        const qsizetype pageBreak = xml.indexOf("<w:br w:type=\"page\"/>");
        QVERIFY(pageBreak > xml.indexOf("一、单项选择题"));
        QVERIFY(pageBreak < xml.indexOf("答案："));
        // An answer's 第n题 stands out in bold at the body size; its lines do not.
        const Run *number = findRun(runs, QStringLiteral("第1题"));
        QVERIFY(number && number->bold);
        // 21 half-points is the same size as unstyled body text, so only bold sets the number
        // apart.
        QCOMPARE(number->size, QStringLiteral("21"));
        const Run *key = findRun(runs, QStringLiteral("试题答案：A"));
        QVERIFY(key && !key->bold);
    }

    void tablesAndImagesGoIntoThePackage()
    {
        QTemporaryDir dir;
        // A file name with a space and quotes in it must still save.
        const QString path = dir.filePath(QStringLiteral("试卷 'a'.docx"));
        DocxWriter writer;
        writer.setTitle(QStringLiteral("试卷"));
        writer.addHtml(QStringLiteral("<table border=\"1\"><tr><td colspan=\"2\">项目</td></tr>"
                                      "<tr><td>甲</td><td>乙<img src=\"%1\" width=\"40\"></td></tr></table>")
                           .arg(pngDataUri(20, 10)),
            QStringLiteral("3、"));
        QVERIFY(writer.save(path).ok());

        const QByteArray xml = readZipEntry(path, QStringLiteral("word/document.xml"));
        QVERIFY(!xml.isEmpty());
        // One table, two rows and three cells: the first row's single cell spans both columns
        // through w:gridSpan 2.
        QCOMPARE(xml.count("<w:tbl>"), 1);
        QCOMPARE(xml.count("<w:tr>"), 2);
        QCOMPARE(xml.count("<w:tc>"), 3);
        QVERIFY(xml.contains("<w:gridSpan w:val=\"2\"/>"));
        QVERIFY(xml.contains("<w:tblBorders>"));
        // The number stands before the table, on a paragraph of its own.
        QVERIFY(xml.indexOf("3、") < xml.indexOf("<w:tbl>"));
        // 40 px wide, height kept in proportion: 40 × 9525 by 20 × 9525 EMU.
        QVERIFY(xml.contains("<wp:extent cx=\"381000\" cy=\"190500\"/>"));
        // The drawing's r:embed id must match a relationship in document.xml.rels that points at
        // media/image1.png.
        QVERIFY(xml.contains("r:embed=\"rId2\""));

        const QByteArray rels = readZipEntry(path, QStringLiteral("word/_rels/document.xml.rels"));
        QVERIFY(rels.contains("Id=\"rId2\""));
        QVERIFY(rels.contains("Target=\"media/image1.png\""));
        QImage image;
        // The stored PNG keeps its pixel size of 20 × 10; only the displayed extent is scaled.
        QVERIFY(image.loadFromData(readZipEntry(path, QStringLiteral("word/media/image1.png"))));
        QCOMPARE(image.size(), QSize(20, 10));
        // The package must also declare the png extension, give styles.xml an east-Asian language,
        // and carry the title from setTitle in core.xml.
        QVERIFY(readZipEntry(path, QStringLiteral("[Content_Types].xml")).contains("Extension=\"png\""));
        QVERIFY(readZipEntry(path, QStringLiteral("word/styles.xml")).contains("w:eastAsia=\"zh-CN\""));
        QVERIFY(readZipEntry(path, QStringLiteral("docProps/core.xml")).contains("试卷"));
    }

    // A word processor without the named face picks its stand-in from the font table: each
    // Chinese face is declared GB2312 (charset 86) with its Chinese name, and the table is part of
    // the package.
    void theFontTableDescribesEveryChineseFace()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("字体.docx"));
        DocxWriter writer;
        writer.addHtml(QStringLiteral("<p><span style=\"font-family:'黑体'\">重点</span>"
                                      "<span style=\"font-family:'Courier New'\">x</span>普通</p>"));
        QVERIFY(writer.save(path).ok());

        // Filled by a flat walk: every start element other than the fonts root is stored under the
        // most recent w:font name, keyed by its local name, with its w:val attribute.
        QHash<QString, QHash<QString, QString>> fonts; // name → child element → w:val
        QXmlStreamReader reader(readZipEntry(path, QStringLiteral("word/fontTable.xml")));
        const QString w = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
        QString current;
        while (!reader.atEnd()) {
            reader.readNext();
            if (!reader.isStartElement())
                continue;
            if (reader.name() == QLatin1String("font")) {
                current = reader.attributes().value(w, QLatin1String("name")).toString();
                // Creating the entry here keeps a font that has no child elements in the map,
                // which the Courier New check relies on.
                fonts[current];
            } else if (reader.name() != QLatin1String("fonts")) {
                fonts[current][reader.name().toString()]
                    = reader.attributes().value(w, QLatin1String("val")).toString();
            }
        }
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));

        struct Expected
        {
            const char *name;
            const char *altName;
            const char *charset;
            const char *panose;
        };
        // Each row gives a face, its expected altName, its charset and its panose1 value, all
        // compared verbatim. Times New Roman has no altName and charset 00.
        for (const Expected &e : { Expected { "SimSun", "宋体", "86", "02010600030101010101" },
                 Expected { "SimHei", "黑体", "86", "02010609060101010101" },
                 Expected { "Times New Roman", "", "00", "02020603050405020304" } }) {
            const QString name = QString::fromUtf8(e.name);
            QVERIFY2(fonts.contains(name), e.name);
            QCOMPARE(fonts[name].value(QStringLiteral("altName")), QString::fromUtf8(e.altName));
            QCOMPARE(fonts[name].value(QStringLiteral("charset")), QString::fromUtf8(e.charset));
            QCOMPARE(fonts[name].value(QStringLiteral("panose1")), QString::fromUtf8(e.panose));
        }
        // A face the table knows nothing of is named and nothing more is claimed of it.
        QVERIFY(fonts.contains(QStringLiteral("Courier New")));
        // A face outside the known set is listed by name with no child elements at all.
        QVERIFY(fonts[QStringLiteral("Courier New")].isEmpty());

        // The font table must be reachable from the package, both through a relationship and
        // through a content-type override.
        QVERIFY(readZipEntry(path, QStringLiteral("word/_rels/document.xml.rels"))
                    .contains("Target=\"fontTable.xml\""));
        QVERIFY(readZipEntry(path, QStringLiteral("[Content_Types].xml"))
                    .contains("PartName=\"/word/fontTable.xml\""));
        const QByteArray styles = readZipEntry(path, QStringLiteral("word/styles.xml"));
        // The document defaults give SimSun as the east-Asian font, with the eastAsia hint.
        QVERIFY(styles.contains("w:eastAsia=\"SimSun\""));
        QVERIFY(styles.contains("w:hint=\"eastAsia\""));
    }

    void answerBlanksKeepTheirIdeographicSpaces()
    {
        DocxWriter writer;
        // The ideographic spaces inside the answer brackets and between the options must survive,
        // neither trimmed nor split into separate runs.
        writer.addHtml(QStringLiteral("<p>下列说法正确的是（　　）。</p><p>A．甲　B．乙</p>"));
        const QList<Run> runs = runsOf(writer.documentXml());
        QVERIFY(findRun(runs, QStringLiteral("下列说法正确的是（　　）。")));
        QVERIFY(findRun(runs, QStringLiteral("A．甲　B．乙")));
    }

    // As on the screen: the paper shows where a picture was, and the document is still written.
    void anImageThatCannotBeHadShowsAsThePlaceholder()
    {
        // The base folder does not exist, so the relative image path cannot be resolved.
        DocxWriter writer(QStringLiteral("/nonexistent"));
        writer.addHtml(QStringLiteral("<p>图<img src=\"pic/missing.png\">后</p>"));
        const QByteArray xml = writer.documentXml();
        QCOMPARE(xml.count("<w:drawing>"), 1);
        // The placeholder is 24 × 18 px, which at 9525 EMU per pixel is 228600 by 171450 EMU.
        QVERIFY(xml.contains("<wp:extent cx=\"228600\" cy=\"171450\"/>")); // 24 × 18 px
        QVERIFY(xml.contains("图"));
        QVERIFY(xml.contains("后"));
    }

    void aFailedSaveLeavesNoFile()
    {
        QTemporaryDir dir;
        // The parent folders do not exist, so the save has to fail.
        const QString path = dir.filePath(QStringLiteral("missing/folder/paper.docx"));
        DocxWriter writer;
        writer.addParagraph(QStringLiteral("内容"));
        const Status saved = writer.save(path);
        QVERIFY(!saved.ok());
        // The user's sentence is ours; libzip's English words go to the log only.
        QCOMPARE(saved.reason(), QStringLiteral("无法写入文件：%1").arg(path));
        QVERIFY(!saved.detail().isEmpty());
        // A failed save must leave nothing at the target path.
        QVERIFY(!QFile::exists(path));
    }

    void savingOverAnOldFileReplacesItWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("paper.docx"));
        // The existing file is not a zip archive, so the save must replace it rather than read it
        // as one.
        QVERIFY(writeFile(path, "not a zip at all"));
        DocxWriter writer;
        writer.addParagraph(QStringLiteral("新内容"));
        QVERIFY(writer.save(path).ok());
        QVERIFY(readZipEntry(path, QStringLiteral("word/document.xml")).contains("新内容"));
        // Only the final file remains in the folder, with no temporary files left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("paper.docx") });
    }

    // Cancelled before any block, between two, or just before the save: no file of any name,
    // and an old file under the chosen name stays as it was. Past the save it is refused.
    void aCancelledExportLeavesTheFolderAsItWas()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("paper.docx"));
        QVERIFY(writeFile(path, "the paper exported yesterday"));
        const QList<exam::DocumentBlock> blocks = {
            { exam::DocumentBlock::Kind::Title, QStringLiteral("试卷"), {} },
            { exam::DocumentBlock::Kind::Text, QStringLiteral("一、单项选择题"), {} },
            { exam::DocumentBlock::Kind::RichText, QStringLiteral("1．"), QStringLiteral("<p>题面</p>") },
        };
        // With three blocks there are four checkpoints: one before each block and one before the
        // save.
        const int safePoints = int(blocks.size()) + 1; // before each block and before the save
        for (int at = 1; at <= safePoints; ++at) {
            CancelToken token;
            // Cancels exactly when checkpoint number at is reached, so each pass of the loop stops
            // the export at a different point, from 1 to 4.
            token.setCheckpointObserver([&token, at](int reached) {
                if (reached == at)
                    token.cancel();
            });
            const Status written = writePaperDocument(blocks, QStringLiteral("试卷"), path, {}, &token);
            QCOMPARE(written.kind(), FailureKind::Cancelled);
            // The export stops at the cancelling checkpoint and reaches no later one.
            QCOMPARE(token.checkpointsReached(), at);
            // Hidden files are listed too, so a leftover temporary file with a dot name would also
            // fail the check.
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                QStringList { QStringLiteral("paper.docx") });
            QFile old(path);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), QByteArray("the paper exported yesterday")); // untouched
        }
        CancelToken late;
        // Once the commit has begun, cancel() must return false and the export must complete after
        // passing all four checkpoints.
        late.setCommitNotice([&late] { QVERIFY(!late.cancel()); });
        QVERIFY(writePaperDocument(blocks, QStringLiteral("试卷"), path, {}, &late).ok());
        QCOMPARE(late.checkpointsReached(), safePoints);
        QVERIFY(readZipEntry(path, QStringLiteral("word/document.xml")).contains("题面"));
    }
};

VORLANE_UI_TEST(DocxWriterTest)
#include "DocxWriterTest.moc"
