/*
 * Checks that rich text shown anywhere in the program, and in the exported Word paper, never reads
 * a file outside the rule. Each hostile body names a device, a pipe, a readable picture, a plain,
 * relative or climbing path, a network address, a table or CSS background, or a style sheet, and
 * each must come back as the placeholder with no red text. HostileFiles builds those files in a
 * temporary folder together with the bodies that name them. eachHostileBody passes each body
 * through a caller's show function and checks the resulting document with expectRefused, while a
 * PipeWatchdog thread notices any reader left blocked on a pipe. Other tests check that pictures
 * of the program's folder and data URIs still come through, that huge pictures or pictures beyond
 * one text's decode budget turn into the placeholder, and that the worst text passing
 * checkRichText shows in under 100 ms of thread time.
 */
#include "ExamUiFixture.h"
#include "PracticeUiBank.h"
#include "UiTest.h"

#include "core/richtext/RichTextShape.h"
#include "document/DocxWriter.h"
#include "document/RichTextDocument.h"
#include "ui/authoring/RichTextEditor.h"
#include "ui/exam/ExamWindow.h"
#include "ui/shell/ModalRunner.h"
#include "ui/widgets/ArticleTextView.h"
#include "ui/widgets/PracticeToolWindows.h"
#include "ui/widgets/RichTextViews.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextEdit>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <thread>
#include <time.h>
#include <unistd.h>

using namespace vorlane;
using namespace vorlane::test;

namespace {

// A pipe named in rich text makes a careless reader wait for ever. After a while this opens the
// pipe for writing, which frees a reader stuck on it, and remembers that it had to.
class PipeWatchdog
{
public:
    // The thread starts in the initializer list and runs watch at once; m_thread is declared after
    // the other fields, so m_pipes and both atomics are already built when it starts.
    explicit PipeWatchdog(QStringList pipes)
        : m_pipes(std::move(pipes))
        , m_thread([this] { watch(); })
    {
    }
    ~PipeWatchdog()
    {
        // Without this flag, join would wait for ever, because watch leaves its loop only when
        // m_stop is set; with it, the thread ends within one 50 ms sleep.
        m_stop = true;
        m_thread.join();
    }
    bool freedAReader() const { return m_freed; }

private:
    // For the first 3 seconds it only sleeps in 50 ms steps. After the deadline, every step tries
    // each pipe, so a reader blocked that long is released and recorded. A reader that blocks at
    // 0.5 s therefore waits until about 3 s.
    void watch()
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!m_stop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (std::chrono::steady_clock::now() < deadline)
                continue;
            for (const QString &pipe : std::as_const(m_pipes)) {
                // Succeeds only while somebody has the pipe open for reading.
                const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
                // m_freed is never reset, so freeing a single reader, on either pipe and at any
                // time, marks the whole run.
                if (fd >= 0) {
                    m_freed = true;
                    ::close(fd);
                }
            }
        }
    }

    QStringList m_pipes;
    // m_stop and m_freed are atomic because watch runs on m_thread while the test thread sets
    // m_stop and reads m_freed.
    std::atomic<bool> m_stop { false };
    std::atomic<bool> m_freed { false };
    std::thread m_thread;
};

// Encodes a width × height picture of one colour as PNG bytes in memory. An Indexed8 image takes a
// palette index rather than an RGB value, so it gets a one-entry colour table and is filled with
// index 0; any other format is filled with dark green. A single colour compresses well, so even
// 3000 × 3000 gives a short data URI.
QByteArray pngBytes(int width, int height, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(width, height, format);
    if (format == QImage::Format_Indexed8)
        image.setColorTable({ qRgb(0, 100, 0) });
    image.fill(format == QImage::Format_Indexed8 ? 0 : QColor(Qt::darkGreen).rgb());
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// A body that names something the rule refuses, and what it names.
struct HostileBody
{
    // Label used in failure messages to say which body failed.
    QString name;
    QString html;
    QStringList pictures; // names that must come back as the placeholder
    bool styleSheet = false; // a style sheet that would make the text red
};

// Files beside the program that rich text must not reach: a readable picture, a style sheet,
// pipes; and the bodies that name them in each way the text engine would follow.
class HostileFiles
{
public:
    // Writes a 6 × 5 PNG, a style sheet that colours paragraphs red, and two FIFOs with mode 0600
    // into the temporary folder. QTemporaryDir removes the folder and everything in it when the
    // object is destroyed.
    HostileFiles()
    {
        QFile secret(path(QStringLiteral("secret.png")));
        secret.open(QIODevice::WriteOnly);
        secret.write(pngBytes(6, 5));
        secret.close();
        QFile css(path(QStringLiteral("style.css")));
        css.open(QIODevice::WriteOnly);
        css.write("p { color: #ff0000; }");
        css.close();
        for (const char *pipe : { "pipe.png", "pipe.css" })
            ::mkfifo(QFile::encodeName(path(QLatin1String(pipe))).constData(), 0600);
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString url(const QString &name) const { return QUrl::fromLocalFile(path(name)).toString(); }
    QStringList pipes() const
    {
        return { path(QStringLiteral("pipe.png")), path(QStringLiteral("pipe.css")) };
    }

    // appDir is expected to end in '/', so appDir + "pic" is the picture folder. fromAppDir is the
    // secret's path relative to appDir. fromPic starts with pic/ and then climbs out with .., so a
    // name that seems to lie inside the picture folder still leaves it.
    QList<HostileBody> bodies(const QString &appDir) const
    {
        const QString secret = url(QStringLiteral("secret.png"));
        const QString fromAppDir = QDir(appDir).relativeFilePath(path(QStringLiteral("secret.png")));
        const QString fromPic = QStringLiteral("pic/")
            + QDir(appDir + QStringLiteral("pic")).relativeFilePath(path(QStringLiteral("secret.png")));
        const QString styleSheetLink
            = QStringLiteral("<html><head><link rel=\"stylesheet\" type=\"text/css\" "
                             "href=\"%1\"></head><body><p>字</p></body></html>");
        // Every picture body lists its own src under pictures, so expectRefused looks the resource
        // up by exactly that name.
        const auto picture = [](const QString &name, const QString &src) {
            return HostileBody { name, QStringLiteral("<p>图<img src=\"%1\">后</p>").arg(src), { src },
                false };
        };
        return {
            picture(QStringLiteral("Device"), QStringLiteral("file:///dev/zero")),
            picture(QStringLiteral("Pipe"), url(QStringLiteral("pipe.png"))),
            picture(QStringLiteral("ReadableFile"), secret),
            picture(QStringLiteral("PlainPath"), path(QStringLiteral("secret.png"))),
            picture(QStringLiteral("RelativePath"), fromAppDir),
            picture(QStringLiteral("DotDotOutOfPic"), fromPic),
            picture(QStringLiteral("Network"), QStringLiteral("http://127.0.0.1:9/x.png")),
            HostileBody { QStringLiteral("TableBackground"),
                QStringLiteral("<table background=\"%1\"><tr><td>格</td></tr></table>").arg(secret),
                { secret }, false },
            HostileBody { QStringLiteral("CssBackground"),
                QStringLiteral("<p style=\"background-image: url(%1)\">字</p>").arg(secret), { secret },
                false },
            HostileBody { QStringLiteral("StyleSheetLink"),
                styleSheetLink.arg(url(QStringLiteral("style.css"))), {}, true },
            HostileBody { QStringLiteral("StyleSheetPipe"),
                styleSheetLink.arg(url(QStringLiteral("pipe.css"))), {}, true },
            HostileBody { QStringLiteral("StyleSheetImport"),
                QStringLiteral(
                    "<html><head><style>@import url(\"%1\");</style></head><body><p>字</p></body></html>")
                    .arg(url(QStringLiteral("style.css"))),
                {}, true },
        };
    }

private:
    QTemporaryDir m_dir;
};

// What the text engine holds for each name: the placeholder, and no red text from a sheet.
void expectRefused(const QTextDocument &doc, const HostileBody &body)
{
    // doc.resource returns whatever the document loaded for a URL, and that image must equal the
    // placeholder. For style-sheet bodies, both the char format of each block and the run holding
    // 字 are checked, so red applied at either level fails. QVERIFY2 returns only from this helper,
    // which is why the caller checks currentTestFailed afterwards.
    const QImage placeholder = document::RichTextDocument::placeholder();
    for (const QString &name : body.pictures) {
        const QVariant held = doc.resource(QTextDocument::ImageResource, QUrl(name));
        QVERIFY2(held.value<QImage>() == placeholder, qPrintable(body.name));
    }
    if (body.styleSheet) {
        for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
            QVERIFY2(block.charFormat().foreground().color() != QColor(Qt::red), qPrintable(body.name));
        const QTextCursor cursor = doc.find(QStringLiteral("字"));
        QVERIFY2(!cursor.isNull() && cursor.charFormat().foreground().color() != QColor(Qt::red),
            qPrintable(body.name));
    }
}

// CPU time of the calling thread, in milliseconds, so time spent by other threads or processes on
// a shared machine does not count. For example, 1 s plus 250,000,000 ns gives 1250.
qint64 threadCpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1'000'000;
}

// Embeds the PNG in the text itself, so loading it reads no file.
QString dataUri(const QByteArray &png)
{
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

} // namespace

class RichTextPolicyTest : public QObject
{
    Q_OBJECT

private:
    // Shows every hostile body through `show` (which hands back the document that holds it) and
    // checks that nothing outside the rule was read, waited on or shown.
    template <typename Show> void eachHostileBody(const QString &appDir, Show show)
    {
        const HostileFiles files;
        PipeWatchdog watchdog(files.pipes());
        for (const HostileBody &body : files.bodies(appDir)) {
            const QTextDocument *doc = show(body.html);
            QVERIFY2(doc, qPrintable(body.name));
            expectRefused(*doc, body);
            // A failed QVERIFY2 inside expectRefused leaves only that helper, so the loop stops
            // here and reports just the first failing body.
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY2(!watchdog.freedAReader(), "a view waited on a pipe");
    }

private slots:
    void theSharedViewAndEditorRefuseEveryHostileName()
    {
        // The same folder the views resolve relative names against, such as pic/.
        const QString appDir = qEnvironmentVariable("VORLANE_TEST_APPDIR") + QLatin1Char('/');
        std::unique_ptr<QTextBrowser> view(ui::newRichTextView(appDir, nullptr));
        view->resize(400, 300);
        view->show();
        eachHostileBody(appDir, [&](const QString &html) {
            view->setHtml(html);
            view->grab(); // lay out and paint, as the screen does
            return view->document();
        });
        std::unique_ptr<QTextEdit> edit(ui::newRichTextEdit(appDir, nullptr));
        edit->resize(400, 300);
        edit->show();
        eachHostileBody(appDir, [&](const QString &html) {
            edit->setHtml(html);
            edit->grab();
            return edit->document();
        });
    }

    // The windows: each shows the bank's rich text through the shared views.
    void thePracticeWindowShowsAHostileBodyAsAPlaceholder()
    {
        PracticeUiBank bank;
        bank.addQuestions(1);
        std::unique_ptr<ui::PracticeWindow> window;
        // The old window is destroyed before the row changes. Each body is then written to A15 of
        // every tab_exer row, and a new window reads it through its own loading path.
        eachHostileBody(bank.state.appDir, [&](const QString &html) -> const QTextDocument * {
            window.reset();
            bank.exec(QStringLiteral("UPDATE tab_exer SET A15 = ?1"), { html });
            window = bank.openPractice();
            // A window that fails to open returns nullptr, so the check in eachHostileBody fails
            // naming the body.
            if (!window)
                return nullptr;
            auto *pane = window->findChild<QTextBrowser *>(QStringLiteral("upperPane"));
            window->grab();
            return pane ? pane->document() : nullptr;
        });
    }

    void theExamWindowShowsAHostileBodyAsAPlaceholder()
    {
        ExamUiFixture f;
        ui::ExamWindow window(*f.context);
        QVERIFY(window.openPaper(f.makePaper(1)));
        window.show();
        auto *pane = window.findChild<QTextBrowser *>(QStringLiteral("examUpperText"));
        QVERIFY(pane);
        // Every rich-text box of the window reads by the rule.
        for (QTextEdit *box : window.findChildren<QTextEdit *>())
            QVERIFY2(
                dynamic_cast<document::RichTextDocument *>(box->document()), qPrintable(box->objectName()));
        eachHostileBody(f.state.appDir, [&](const QString &html) {
            pane->setHtml(html);
            window.grab();
            return pane->document();
        });
    }

    void theToolWindowsAndEditorsShowAHostileBodyAsAPlaceholder()
    {
        PracticeUiBank bank;
        const QString appDir = bank.state.appDir;
        std::unique_ptr<ui::ExplanationWindow> window;
        eachHostileBody(appDir, [&](const QString &html) {
            // Assigning the new window destroys the previous one, so only one explanation window
            // exists at a time.
            window = std::make_unique<ui::ExplanationWindow>(bank.context, html);
            window->show();
            window->grab();
            return window->findChild<QTextBrowser *>(QStringLiteral("explanationView"))->document();
        });
        ui::ArticleTextView article(appDir);
        article.show();
        eachHostileBody(appDir, [&](const QString &html) {
            article.showArticle(QStringLiteral("第一条"), html);
            article.grab();
            return article.findChild<QTextBrowser *>(QStringLiteral("articleText"))->document();
        });
        ui::ModalRunner modal;
        ui::RichTextEditor editor(modal, QStringLiteral("bodyEditor"), appDir);
        editor.show();
        eachHostileBody(appDir, [&](const QString &html) {
            // Goes through the editor's own setHtml, not the inner QTextEdit, so any loading the
            // editor adds is exercised too.
            editor.setHtml(html);
            editor.grab();
            return editor.textEdit()->document();
        });
    }

    // The exported paper holds the placeholder where the screen shows it, never the file.
    void theExportedPaperNeverEmbedsAFileFromOutsideThePictureFolder()
    {
        const QString appDir = qEnvironmentVariable("VORLANE_TEST_APPDIR") + QLatin1Char('/');
        const HostileFiles files;
        PipeWatchdog watchdog(files.pipes());
        // The placeholder is 24 × 18 px: 228600 × 171450 EMU; the secret picture would be 6 × 5.
        const QByteArray placeholderExtent = "<wp:extent cx=\"228600\" cy=\"171450\"/>";
        for (const HostileBody &body : files.bodies(appDir)) {
            // A fresh writer for each body, so nothing loaded for one body carries into the next.
            document::DocxWriter writer(appDir);
            writer.addHtml(body.html);
            const QByteArray xml = writer.documentXml();
            // 57150 EMU is 6 × 9525, the width the 6 × 5 secret would have at 9525 EMU per pixel.
            QVERIFY2(!xml.contains("cx=\"57150\""), qPrintable(body.name));
            // Table and CSS backgrounds list pictures but hold no img, so for them only the
            // absence of the secret's width is checked.
            if (!body.pictures.isEmpty() && body.html.contains(QLatin1String("<img")))
                QVERIFY2(xml.contains(placeholderExtent), qPrintable(body.name));
            if (body.styleSheet)
                QVERIFY2(!xml.contains("FF0000"), qPrintable(body.name));
        }
        QVERIFY2(!watchdog.freedAReader(), "the export waited on a pipe");
        // A picture of the program's own folder and a data: URI still come through whole.
        document::DocxWriter writer(appDir);
        writer.addHtml(QStringLiteral("<p><img src=\"%1\"><img src=\"pic/vemoup.bmp\"></p>")
                           .arg(dataUri(pngBytes(20, 10))));
        // 190500 × 95250 is 20 × 10 px at 9525 EMU per pixel. Two drawings, and no placeholder
        // extent, show that both pictures were embedded.
        const QByteArray xml = writer.documentXml();
        QVERIFY(xml.contains("<wp:extent cx=\"190500\" cy=\"95250\"/>"));
        QCOMPARE(xml.count("<w:drawing>"), 2);
        QVERIFY(!xml.contains(placeholderExtent));
    }

    // Pictures of the folder and data: URIs show as they are; a picture too large to decode
    // quickly, or beyond what one text may decode, shows as the placeholder.
    void picturesWithinTheRuleShowAndHugeOnesDoNot()
    {
        const QString appDir = qEnvironmentVariable("VORLANE_TEST_APPDIR") + QLatin1Char('/');
        document::RichTextDocument doc(appDir);
        const QString small = dataUri(pngBytes(20, 10));
        // 3000 × 3000 is 9 million pixels and must come back as the placeholder.
        const QString huge = dataUri(pngBytes(3000, 3000));
        doc.setHtml(
            QStringLiteral("<img src=\"%1\"><img src=\"pic/vemoup.bmp\"><img src=\"%2\">").arg(small, huge));
        QCOMPARE(
            doc.resource(QTextDocument::ImageResource, QUrl(small)).value<QImage>().size(), QSize(20, 10));
        // The folder's own picture is compared only for not being null, so this holds whatever its
        // size.
        QVERIFY(!doc.resource(QTextDocument::ImageResource, QUrl(QStringLiteral("pic/vemoup.bmp")))
                     .value<QImage>()
                     .isNull());
        QCOMPARE(doc.resource(QTextDocument::ImageResource, QUrl(huge)).value<QImage>(),
            document::RichTextDocument::placeholder());

        // Pictures of 1.5 million pixels: the second and third are over the budget of one text; the
        // next text has its own budget again.
        QStringList big;
        for (int i = 0; i < 3; ++i)
            big << dataUri(pngBytes(1500, 1000 + i));
        doc.setHtml(
            QStringLiteral("<img src=\"%1\"><img src=\"%2\"><img src=\"%3\">").arg(big[0], big[1], big[2]));
        QCOMPARE(doc.resource(QTextDocument::ImageResource, QUrl(big[0])).value<QImage>().height(), 1000);
        QCOMPARE(doc.resource(QTextDocument::ImageResource, QUrl(big[1])).value<QImage>(),
            document::RichTextDocument::placeholder());
        QCOMPARE(doc.resource(QTextDocument::ImageResource, QUrl(big[2])).value<QImage>(),
            document::RichTextDocument::placeholder());
        doc.setHtml(QStringLiteral("<img src=\"%1\">").arg(big[2]));
        // The same URI refused in the previous text decodes now, so the refusal is tied to that
        // text's budget and not remembered for the URI.
        QCOMPARE(doc.resource(QTextDocument::ImageResource, QUrl(big[2])).value<QImage>().height(), 1002);
    }

    // The worst text that passes every bound is shown (parsed, laid out, painted) in well under
    // 100 ms of processor time, in the view every window uses.
    void theWorstTextLetInIsShownQuickly()
    {
        const QString appDir = qEnvironmentVariable("VORLANE_TEST_APPDIR") + QLatin1Char('/');
        const auto rep = [](const QString &piece, int times) { return piece.repeated(times); };
        QStringList pictures;
        for (int i = 0; i < 5; ++i) // two fill the budget of one text
            pictures << QStringLiteral("<img src=\"%1\">")
                            .arg(dataUri(pngBytes(1000, 1000 + i, QImage::Format_Indexed8)));
        // Each case stretches one bound: tag depth, paragraphs, list items, line breaks, the full
        // length cap, table cells, nested tables, or picture pixels.
        const QList<std::pair<const char *, QString>> cases {
            { "Nesting",
                rep(rep(QStringLiteral("<b>"), 40) + QStringLiteral("字") + rep(QStringLiteral("</b>"), 40),
                    18) },
            { "Paragraphs", rep(QStringLiteral("<p>段落文字段落文字</p>"), 1500) },
            { "ListItems",
                QStringLiteral("<ul>") + rep(QStringLiteral("<li>项目</li>"), 1499)
                    + QStringLiteral("</ul>") },
            { "LineBreaks", rep(QStringLiteral("文字文字文字<br>"), 1500) },
            { "PlainText", QString(richtext::MaxRichTextLength, u'字') },
            { "TableCells",
                QStringLiteral("<table border=\"1\"><tr>") + rep(QStringLiteral("<td>格子</td>"), 400)
                    + QStringLiteral("</tr></table>") },
            { "NestedTables",
                rep(QStringLiteral("<table border=\"1\"><tr><td>甲</td><td>"), 3)
                    + rep(QStringLiteral("<td>乙</td>"), 390) },
            { "Pictures", pictures.join(QString()) },
        };
        std::unique_ptr<QTextBrowser> view(ui::newRichTextView(appDir, nullptr));
        view->resize(800, 500);
        view->show();
        view->setHtml(QStringLiteral("<p>热身</p>")); // fonts and the like, loaded once per program
        view->grab();
        for (const auto &[name, html] : cases) {
            // A case that has grown past a bound fails here, instead of timing a text the program
            // would refuse.
            QVERIFY2(richtext::checkRichText(html, QStringLiteral("试题内容")).ok(),
                qPrintable(QStringLiteral("%1: %2 characters").arg(QLatin1String(name)).arg(html.size())));
            qint64 best = std::numeric_limits<qint64>::max();
            for (int round = 0; round < 3; ++round) { // the best of three: the machine is shared
                // Clearing first means every round parses into an empty document rather than
                // reusing the last one.
                view->clear();
                const qint64 start = threadCpuMs();
                view->setHtml(html);
                // Asking for the document size lays out the whole text, so the time covers layout
                // as well as the painting done by grab.
                view->document()->documentLayout()->documentSize();
                view->grab();
                // Keeps the fastest round: rounds of 40, 95 and 42 ms give 40.
                best = qMin(best, threadCpuMs() - start);
            }
            qInfo("%s: %lld ms of processor time", name, best);
            QVERIFY2(best < 100, name);
        }
    }
};

VORLANE_UI_TEST(RichTextPolicyTest)
#include "RichTextPolicyTest.moc"
