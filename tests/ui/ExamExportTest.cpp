/*
 * Tests the exam window's document export: only a reviewed paper can be exported, the chosen
 * content decides what the .docx holds and the name the save dialog suggests, and cancelling, an
 * opener that fails, a paper table that is gone and a paper with no wrong answers each end the way
 * the user is told. ReviewedPaper builds the reviewed paper and replaces the document opener with
 * one that records paths. exportAs installs a modal driver that answers the content box first and
 * the file dialog second, then clicks the export button. Each test then checks the counters, the
 * prompts and word/document.xml read from the written zip.
 */
#include "ExamUiFixture.h"
#include "UiTest.h"

#include "document/DocxPackage.h"
#include "ui/exam/ExamWindow.h"
#include "ui/exam/PaperExport.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

using namespace vorlane;
using namespace vorlane::test;
using vorlane::exam::ExportContent;
using vorlane::ui::ExamWindow;

namespace {

// A paper of three single- and two multiple-choice questions, open for review; the first
// question was answered right, the others not.
struct ReviewedPaper
{
    // The fixture must be declared before the window, because the window's initializer reads
    // f.context and members are built in declaration order.
    ExamUiFixture f;
    ExamWindow window { *f.context };
    exam::PaperIdentity paper;
    // Paths handed to the document opener, in call order.
    QStringList opened;
    // Counts file dialogs; contentBoxes counts content dialogs, across every exportAs call on this
    // object.
    int dialogs = 0;
    int contentBoxes = 0;
    QString suggested;

    ReviewedPaper()
    {
        paper = f.makePaper(3, 2);
        // Copying A2 into E2_1 for this one question id is what makes question 1 right and the
        // other four wrong; the wrong-only export therefore starts at question 2.
        f.exec(QStringLiteral("UPDATE %1 SET E2_1=A2 WHERE A1='Q100101_61_001'").arg(paper.table));
        // The mode must be set before openPaper; a paper opened in its default mode keeps export
        // disabled.
        paper.mode = exam::PaperMode::Old;
        // A constructor cannot use QVERIFY, so a paper that fails to open aborts the test run.
        if (!window.openPaper(paper))
            qFatal("paper cannot be opened");
        // The window is shown so the isVisible checks on its buttons can pass.
        window.show();
        // Returning true reports the document as opened, so no prompt about its location is
        // raised.
        window.paperExporter().setDocumentOpener([this](const QString &path) {
            opened << path;
            return true;
        });
    }

    // Answers the two boxes as a user would: the content by its own button, then a name in the
    // test's folder and save. What the save dialog suggested lands in `suggested`; a null name
    // cancels the save dialog, a negative content the content box.
    void exportAs(const QString &name, ExportContent content, bool cancelContent = false)
    {
        // The arguments are captured by value because the driver is stored and runs later, when
        // the export button raises each dialog.
        f.modal.setDriver([this, name, content, cancelContent](QDialog &modal) {
            if (modal.objectName() == QLatin1String("exportContentDialog")) {
                ++contentBoxes;
                // The button is picked by int(content), so this array's order has to follow
                // ExportContent's order.
                const char *names[] = { "exportWithAnswers", "exportWithoutAnswers", "exportWrongOnly" };
                for (const char *button : names)
                    QVERIFY(child<QPushButton>(modal, button)->isVisible());
                QTest::mouseClick(
                    child<QPushButton>(modal, cancelContent ? "exportCancel" : names[int(content)]),
                    Qt::LeftButton);
                return;
            }
            auto *dialog = qobject_cast<QFileDialog *>(&modal);
            // Any modal that is neither the content box nor a file dialog is left as it is.
            if (!dialog)
                return;
            ++dialogs;
            // The file dialog is pointed at the test's temporary folder, so a bare name lands
            // where path() looks for it.
            dialog->setDirectory(f.dir.path());
            auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            auto *fileName = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(types && fileName);
            QCOMPARE(types->count(), 1); // the content was chosen before, in plain sight
            // Read before the name is overwritten, so it is the suggestion the export made.
            suggested = fileName->text();
            // Only a null QString cancels; an empty but non-null name would be typed in like any
            // other.
            if (name.isNull()) {
                dialog->reject();
                return;
            }
            fileName->setText(name);
            modal.accept(); // through QDialog: QFileDialog keeps its override protected
        });
        // The dialogs run modally inside this click, so the counters and opened are final when it
        // returns.
        QTest::mouseClick(child<QPushButton>(window, "examExport"), Qt::LeftButton);
    }

    QString path(const QString &name) const { return f.dir.filePath(name); }

    QByteArray documentXml(const QString &path)
    {
        // A .docx is a zip package, and the body text sits in this entry.
        return document::readZipEntry(path, QStringLiteral("word/document.xml"));
    }
};

} // namespace

class ExamExportTest : public QObject
{
    Q_OBJECT

private slots:
    // A paper opened in its default mode has export disabled; only the reviewed paper enables and
    // shows the button.
    void onlyTheReviewExports()
    {
        ExamUiFixture f;
        ExamWindow window(*f.context);
        QVERIFY(window.openPaper(f.makePaper(2)));
        QVERIFY(!child<QPushButton>(window, "examExport")->isEnabled());
        ReviewedPaper review;
        auto *button = child<QPushButton>(review.window, "examExport");
        QVERIFY(button->isEnabled());
        QVERIFY(button->isVisible());
        QCOMPARE(button->text(), QStringLiteral("生成文档"));
    }

    void writesTheChosenContentAndOpensIt_data()
    {
        QTest::addColumn<int>("content");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // With answers, all five numbers and the answer marks appear; without answers, the numbers
        // stay but the marks go; wrong only starts at 2, since question 1 was answered right.
        QTest::newRow("含答案") << int(ExportContent::WithAnswers)
                                << QStringList { QStringLiteral("1、"), QStringLiteral("5、"),
                                       QStringLiteral("答案："), QStringLiteral("第5题") }
                                << QStringList {};
        QTest::newRow("不含答案") << int(ExportContent::WithoutAnswers)
                                  << QStringList { QStringLiteral("1、"), QStringLiteral("5、") }
                                  << QStringList { QStringLiteral("答案："), QStringLiteral("第1题") };
        QTest::newRow("错题") << int(ExportContent::WrongOnly)
                              << QStringList { QStringLiteral("2、"), QStringLiteral("第5题"),
                                     QStringLiteral("（错题）") }
                              << QStringList { QStringLiteral("1、"), QStringLiteral("第1题") };
    }
    void writesTheChosenContentAndOpensIt()
    {
        QFETCH(int, content);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        ReviewedPaper r;
        const QString path = r.path(QStringLiteral("试卷 导出.docx"));
        // Baseline, so only prompts raised by the export itself are compared.
        const int asked = r.f.prompt.askCount();
        r.exportAs(QStringLiteral("试卷 导出.docx"), ExportContent(content));
        QCOMPARE(r.contentBoxes, 1);
        QCOMPARE(r.dialogs, 1);
        // The suggested name follows the content, so the three documents do not overwrite each other.
        QCOMPARE(r.suggested, exam::suggestedDocumentName(r.paper.title, ExportContent(content)));
        // The opener was called exactly once, with the full path of the written file.
        QCOMPARE(r.opened, QStringList { path });
        QCOMPARE(r.f.prompt.askCount(), asked); // nothing to say when it opens
        QVERIFY(!r.f.progress.isVisible());
        const QString xml = QString::fromUtf8(r.documentXml(path));
        QVERIFY(xml.contains(r.paper.title));
        for (const QString &text : present)
            QVERIFY2(xml.contains(text), qPrintable(text));
        for (const QString &text : absent)
            QVERIFY2(!xml.contains(text), qPrintable(text));
    }

    // The name "paper" comes back as paper.docx.
    void aNameWithoutSuffixGetsDocx()
    {
        ReviewedPaper r;
        r.exportAs(QStringLiteral("paper"), ExportContent::WithAnswers);
        QCOMPARE(r.opened, QStringList { r.path(QStringLiteral("paper.docx")) });
    }

    void whereNothingOpensItSaysWhereTheFileIs()
    {
        ReviewedPaper r;
        // An opener that fails makes the export tell the user where the file is; the queued answer
        // closes that prompt.
        r.window.paperExporter().setDocumentOpener([](const QString &) { return false; });
        const QString path = r.path(QStringLiteral("paper.docx"));
        r.f.prompt.queueAnswer(ui::PromptDialog::Middle);
        r.exportAs(QStringLiteral("paper.docx"), ExportContent::WithAnswers);
        QVERIFY(QFile::exists(path));
        QCOMPARE(r.f.prompt.lastCaption(), QStringLiteral("提示"));
        // The path is matched in native separators, as the prompt shows it.
        QVERIFY2(r.f.prompt.lastText().contains(QDir::toNativeSeparators(path)),
            qPrintable(r.f.prompt.lastText()));
    }

    void cancellingWritesNothing()
    {
        ReviewedPaper r;
        const int asked = r.f.prompt.askCount();
        // A null name rejects the save dialog after the content box was answered, so one dialog is
        // counted and nothing is written or opened.
        r.exportAs(QString(), ExportContent::WithoutAnswers);
        QCOMPARE(r.dialogs, 1);
        QVERIFY(r.opened.isEmpty());
        QCOMPARE(r.f.prompt.askCount(), asked);
        QCOMPARE(QDir(r.f.dir.path()).entryList({ QStringLiteral("*.docx") }), QStringList());
        // Cancelling the content box asks for no file at all.
        r.exportAs(QStringLiteral("never.docx"), ExportContent::WithAnswers, true);
        // Two content boxes over both calls, but still one file dialog, because cancelling the
        // content box stops before the save dialog.
        QCOMPARE(r.contentBoxes, 2);
        QCOMPARE(r.dialogs, 1);
        QVERIFY(r.opened.isEmpty());
    }

    void aFailureIsReportedAndTheReviewGoesOn()
    {
        ReviewedPaper r;
        // The paper's table is gone under the window: the document cannot be composed.
        r.f.exec(QStringLiteral("DROP TABLE %1").arg(r.paper.table));
        // The queued answer closes the warning; queuedAnswers being 0 afterwards shows the warning
        // was actually raised.
        r.f.prompt.queueAnswer(ui::PromptDialog::Middle);
        r.exportAs(QStringLiteral("paper.docx"), ExportContent::WithAnswers);
        QCOMPARE(r.f.prompt.lastCaption(), QStringLiteral("警告"));
        QCOMPARE(r.f.prompt.lastText(), QStringLiteral("导出试题发生错误，请退出后重试！"));
        QCOMPARE(r.f.prompt.lastIcon(), int(ui::PromptDialog::Warning));
        QCOMPARE(r.f.prompt.queuedAnswers(), 0);
        QVERIFY(!QFile::exists(r.path(QStringLiteral("paper.docx"))));
        QVERIFY(r.opened.isEmpty());
        QVERIFY(r.window.isVisible());
        QVERIFY(!r.f.progress.isVisible());
        // The failure path also hides the progress display and restores any override cursor it
        // set.
        QVERIFY(QApplication::overrideCursor() == nullptr);
        // The review still works: from the first question, one click on next leads to row 2.
        QTest::mouseClick(child<QPushButton>(r.window, "examNext"), Qt::LeftButton);
        QCOMPARE(r.window.currentRow(), 2);
    }

    void aPerfectPaperHasNoWrongQuestionsToExport()
    {
        ReviewedPaper r;
        // Now every question is answered right, so the wrong-only export has nothing to write and
        // only prompts.
        r.f.exec(QStringLiteral("UPDATE %1 SET E2_1=A2").arg(r.paper.table));
        r.f.prompt.queueAnswer(ui::PromptDialog::Middle);
        const QString path = r.path(QStringLiteral("wrong.docx"));
        r.exportAs(QStringLiteral("wrong.docx"), ExportContent::WrongOnly);
        QCOMPARE(r.f.prompt.lastText(), QStringLiteral("本卷没有做错的试题！"));
        QCOMPARE(r.f.prompt.lastCaption(), QStringLiteral("提示"));
        QVERIFY(!QFile::exists(path));
    }
};

// Registers the test class with the UI test runner.
VORLANE_UI_TEST(ExamExportTest)
#include "ExamExportTest.moc"
