/*
 * Checks two guards on question text. The first is PictureSource, which returns picture bytes only
 * for names that resolve inside the program folder's pic folder, or for data: URIs. The second is
 * the shape measurement and bound checks that checkRichText applies to HTML. The PictureFolder
 * fixture builds a real temporary tree holding pictures, a non-picture, an oversize file, fifos
 * and a symbolic link, so each refusal case meets an actual filesystem object. The shape tests
 * compare the four counts from measureRichText with hand-worked values. The bound tests step one
 * unit past each limit and then sit exactly on it.
 */
#include "TestFiles.h"

#include "core/richtext/PictureSource.h"
#include "core/richtext/RichTextShape.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <sys/stat.h>

using namespace vorlane;
using namespace vorlane::richtext;
using vorlane::test::writeBytes;

namespace {

// A program folder with its picture folder, and files beside it that a name must not reach.
class PictureFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // If the temporary folder could not be made, every later path would be built on an empty
        // root, so SetUp stops here.
        ASSERT_TRUE(root.isValid());
        // One mkpath call creates app, app/pic and app/pic/sub together.
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("app/pic/sub")));
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("outside")));
        appDir = root.filePath(QStringLiteral("app"));
        writeBytes(appDir + QStringLiteral("/pic/map.png"), "picture");
        writeBytes(appDir + QStringLiteral("/pic/sub/deep.gif"), "deeper");
        writeBytes(appDir + QStringLiteral("/pic/notes.txt"), "not a picture");
        writeBytes(appDir + QStringLiteral("/bank.png"), "beside pic");
        writeBytes(root.filePath(QStringLiteral("outside/secret.png")), "secret");
        // One byte past MaxPictureBytes, so the size check is tested right at its edge rather than
        // on some far larger file.
        writeBytes(appDir + QStringLiteral("/pic/big.png"), QByteArray(MaxPictureBytes + 1, 'x'));
        // A fifo carrying a picture name inside the picture folder; mkfifo returns 0 on success,
        // and mode 0600 keeps it to the test's user.
        ASSERT_EQ(::mkfifo(QFile::encodeName(appDir + QStringLiteral("/pic/pipe.png")).constData(), 0600), 0);
        ASSERT_EQ(
            ::mkfifo(QFile::encodeName(root.filePath(QStringLiteral("outside/pipe.png"))).constData(), 0600),
            0);
        // The link's own name lies inside pic, but its target is the outside secret, so a check
        // made only on the name would let it through.
        ASSERT_TRUE(QFile::link(
            root.filePath(QStringLiteral("outside/secret.png")), appDir + QStringLiteral("/pic/link.png")));
    }

    // QTemporaryDir deletes the whole tree when the fixture is destroyed, so each test starts from
    // a fresh copy.
    QTemporaryDir root;
    QString appDir;
};

struct NameCase
{
    // Shown through SCOPED_TRACE, so a failing expectation names its case.
    const char *name;
    QString url; // %1: the program folder, %2: the folder beside it
};

} // namespace

// Every name outside the rule gets nothing, at once: no read of another file, no wait on a pipe,
// no device read until memory runs out.
TEST_F(PictureFolder, RefusesEveryNameOutsideThePictureFolder)
{
    const PictureSource source(appDir);
    const QString outside = root.filePath(QStringLiteral("outside"));
    // In DataTooBig, every four base64 characters decode to three bytes, so MaxPictureBytes*4/3+8
    // characters of 'A' decode to a few bytes more than MaxPictureBytes.
    const QList<NameCase> cases {
        { "DeviceUrl", QStringLiteral("file:///dev/zero") },
        { "DevicePath", QStringLiteral("/dev/zero") },
        { "PipeInFolder", QStringLiteral("pic/pipe.png") },
        { "PipeOutside", QStringLiteral("file://%2/pipe.png") },
        { "ReadableFileUrl", QStringLiteral("file://%2/secret.png") },
        { "ReadableFilePath", QStringLiteral("%2/secret.png") },
        { "RelativeBesideFolder", QStringLiteral("bank.png") },
        { "DotDotOutOfFolder", QStringLiteral("pic/../bank.png") },
        { "DotDotToOutside", QStringLiteral("pic/../../outside/secret.png") },
        { "AbsoluteDotDot", QStringLiteral("file://%1/pic/../../outside/secret.png") },
        { "LinkOutOfFolder", QStringLiteral("pic/link.png") },
        { "NotAPicture", QStringLiteral("pic/notes.txt") },
        { "TooBig", QStringLiteral("pic/big.png") },
        { "Missing", QStringLiteral("pic/missing.png") },
        { "Http", QStringLiteral("http://127.0.0.1:9/x.png") },
        { "Https", QStringLiteral("https://example.invalid/x.png") },
        { "OtherHost", QStringLiteral("file://server/share/x.png") },
        { "QtResource", QStringLiteral("qrc:/qt-project.org/styles/commonstyle/images/file-16.png") },
        { "BareResource", QStringLiteral(":/qt-project.org/styles/commonstyle/images/file-16.png") },
        { "Ftp", QStringLiteral("ftp://127.0.0.1/x.png") },
        { "DataTooBig",
            QStringLiteral("data:image/png;base64,") + QString(MaxPictureBytes * 4 / 3 + 8, u'A') },
    };
    for (const NameCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QUrl url(
            QString(c.url).replace(QLatin1String("%1"), appDir).replace(QLatin1String("%2"), outside));
        // A refusal is std::nullopt, not an empty QByteArray, so callers can tell "refused" apart
        // from "empty picture".
        EXPECT_EQ(source.pictureBytes(url), std::nullopt);
    }
}

TEST_F(PictureFolder, ReadsPicturesOfTheFolderAndDataUris)
{
    const PictureSource source(appDir);
    EXPECT_EQ(source.pictureBytes(QUrl(QStringLiteral("pic/map.png"))), QByteArray("picture"));
    EXPECT_EQ(source.pictureBytes(QUrl(QStringLiteral("pic/sub/deep.gif"))), QByteArray("deeper"));
    // The "sub/.." part resolves back to pic/map.png, which is still inside the folder, so dot-dot
    // is judged after resolving rather than refused outright.
    EXPECT_EQ(source.pictureBytes(QUrl(QStringLiteral("pic/sub/../map.png"))), QByteArray("picture"));
    EXPECT_EQ(source.pictureBytes(QUrl::fromLocalFile(appDir + QStringLiteral("/pic/map.png"))),
        QByteArray("picture"));
    // The base64 payload decodes to the seven bytes of "picture".
    EXPECT_EQ(source.pictureBytes(QUrl(QStringLiteral("data:image/png;base64,cGljdHVyZQ=="))),
        QByteArray("picture"));
    // The scheme matches regardless of case, and without ";base64" the payload is percent-decoded,
    // so "a%20b" yields "a b".
    EXPECT_EQ(source.pictureBytes(QUrl(QStringLiteral("DATA:image/gif,a%20b"))), QByteArray("a b"));
    // Without a program folder only data: URIs are read.
    EXPECT_EQ(PictureSource(QString()).pictureBytes(QUrl(QStringLiteral("pic/map.png"))), std::nullopt);
    // A data: URI with no media type is still read, even when there is no program folder.
    EXPECT_EQ(PictureSource(QString()).pictureBytes(QUrl(QStringLiteral("data:,x"))), QByteArray("x"));
}

namespace {

// Expected results for one HTML sample: the deepest element nesting, the deepest table nesting,
// the table cells counted, and the img elements.
struct ShapeCase
{
    const char *name;
    QString html;
    int depth;
    int tableDepth;
    int tableCells;
    int pictures;
};

// Concatenates piece the given number of times; zero or a negative count gives an empty string.
QString repeated(const QString &piece, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

} // namespace

// The shape is read as the text engine builds it; where the reading cannot tell it counts high.
TEST(RichTextShape, ReadsNestingAsTheTextEngineBuildsIt)
{
    // Worked numbers: each "<table><tr><td>" opens three elements, so four of them give depth 12
    // and table depth 4. In ColumnSpans, colspan 5 plus colspan 3 count as 8 cells, whether or not
    // the value is quoted. In EndTagClosesBackToItsElement, "</div>" closes u, i and b as well, so
    // the later p sits at depth 1.
    const QList<ShapeCase> cases {
        { "Plain", QStringLiteral("没有标记"), 0, 0, 0, 0 },
        { "Paragraphs", QStringLiteral("<p>一</p><p>二</p>"), 1, 0, 0, 0 },
        { "NestedBold", repeated(QStringLiteral("<b>"), 50) + repeated(QStringLiteral("</b>"), 50), 50, 0, 0,
            0 },
        { "UnclosedBold", repeated(QStringLiteral("<b>"), 50), 50, 0, 0, 0 },
        { "StrayEndTagsCloseNothing", repeated(QStringLiteral("<b></i>"), 30), 30, 0, 0, 0 },
        { "EndTagClosesBackToItsElement", QStringLiteral("<div><b><i><u>x</div><p>y</p>"), 4, 0, 0, 0 },
        { "ParagraphsDoNotNest", repeated(QStringLiteral("<p>段"), 30), 1, 0, 0, 0 },
        { "ListItemsDoNotNest", QStringLiteral("<ul>") + repeated(QStringLiteral("<li>项"), 30), 2, 0, 0, 0 },
        { "EmptyElements", QStringLiteral("<p>") + repeated(QStringLiteral("<br><img src=\"x.png\"><hr>"), 5),
            1, 0, 0, 5 },
        { "SelfClosed", repeated(QStringLiteral("<span/>"), 30), 0, 0, 0, 0 },
        { "CommentsHideTags",
            QStringLiteral("<!--") + repeated(QStringLiteral("<b>"), 30) + QStringLiteral("-->"), 0, 0, 0,
            0 },
        { "QuotedGreaterThan", QStringLiteral("<span title=\"a>b\"><b>x</b></span>"), 2, 0, 0, 0 },
        { "BlankAfterLessThan", repeated(QStringLiteral("< b>"), 10), 10, 0, 0, 0 },
        { "NestedTables", repeated(QStringLiteral("<table><tr><td>"), 4), 12, 4, 4, 0 },
        { "CellsWithoutTable", repeated(QStringLiteral("<td>"), 3), 4, 1, 3, 0 },
        { "ColumnSpans",
            QStringLiteral("<table><tr><td colspan=\"5\">a</td><td colspan=3>b</td></tr></table>"), 3, 1, 8,
            0 },
    };
    for (const ShapeCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is measured independently, and all four counts are compared, so one wrong
        // count cannot hide behind the others.
        const RichTextShape shape = measureRichText(c.html);
        EXPECT_EQ(shape.depth, c.depth);
        EXPECT_EQ(shape.tableDepth, c.tableDepth);
        EXPECT_EQ(shape.tableCells, c.tableCells);
        EXPECT_EQ(shape.pictures, c.pictures);
    }
}

// Each bound refuses with its own sentence, and text just inside every bound passes.
TEST(RichTextShape, RefusesTextBeyondEachBound)
{
    // The subject of each refusal sentence; every expected sentence begins with it.
    const QString what = QStringLiteral("试题内容");
    // Each text is one step past a single bound. The colspan of 100000 shows that one cell can
    // exceed the cell limit through its span alone.
    const QList<std::pair<QString, QString>> refused {
        { QString(MaxRichTextLength + 1, u'字'),
            QStringLiteral("试题内容过长（最多32K字符），请删减后再保存！") },
        { repeated(QStringLiteral("<b>"), MaxRichTextDepth + 1),
            QStringLiteral("试题内容的格式嵌套过深（最多40层），请删减后再保存！") },
        { repeated(QStringLiteral("<table><tr><td>"), MaxRichTextTableDepth + 1),
            QStringLiteral("试题内容中的表格嵌套过深（最多3层），请删减后再保存！") },
        { QStringLiteral("<table><tr>") + repeated(QStringLiteral("<td>格</td>"), MaxRichTextTableCells + 1),
            QStringLiteral("试题内容中的表格过大（最多400个单元格），请删减后再保存！") },
        { QStringLiteral("<table><tr><td colspan=\"100000\">a</td></tr></table>"),
            QStringLiteral("试题内容中的表格过大（最多400个单元格），请删减后再保存！") },
        { repeated(QStringLiteral("<img src=\"pic/a.png\">"), MaxRichTextPictures + 1),
            QStringLiteral("试题内容中的图片过多（最多20张），请删减后再保存！") },
        { repeated(QStringLiteral("<br>"), MaxRichTextElements + 1),
            QStringLiteral("试题内容的格式过于繁杂（最多1500个标记），请删减后再保存！") },
    };
    // The reason is compared with the exact sentence, so every bound must produce its own wording.
    for (const auto &[html, sentence] : refused) {
        const Status status = checkRichText(html, what);
        // Only the first 40 characters are streamed, which is enough to tell the cases apart
        // without printing up to 32K characters.
        EXPECT_FALSE(status.ok()) << html.left(40).toStdString();
        EXPECT_EQ(status.reason(), sentence);
    }
    // Each text sits exactly on its bound; the table case closes its tags, so the extra elements
    // do not push it past a different bound.
    const QStringList accepted {
        QString(MaxRichTextLength, u'字'),
        repeated(QStringLiteral("<b>"), MaxRichTextDepth),
        repeated(QStringLiteral("<table><tr><td>"), MaxRichTextTableDepth),
        QStringLiteral("<table><tr>") + repeated(QStringLiteral("<td>格</td>"), MaxRichTextTableCells)
            + QStringLiteral("</tr></table>"),
        repeated(QStringLiteral("<img src=\"pic/a.png\">"), MaxRichTextPictures),
        repeated(QStringLiteral("<br>"), MaxRichTextElements),
    };
    for (const QString &html : accepted)
        EXPECT_TRUE(checkRichText(html, what).ok()) << html.left(40).toStdString();
}
