/*
 * Fills a PracticeUiBank with sample material and saves a PNG of each authoring window, once for
 * every screen layout row that addScreenLayoutRows adds. saveScreens writes a case stem, one
 * question tied to two exam points, and rich-text body and explanation. It then opens the
 * catalogue, the entry form, the editor, both picker pages and the import preview in turn,
 * shooting each through shoot and hiding it before the next. Files go to VORLANE_SCREENSHOT_DIR,
 * or else to a temporary folder, and carry the layout name as a suffix.
 */
#include "PracticeUiBank.h"
#include "ScreenLayouts.h"
#include "UiTest.h"

#include "core/authoring/QuestionAuthoring.h"
#include "core/authoring/QuestionImport.h"
#include "ui/authoring/ExamPointPickerWindow.h"
#include "ui/authoring/ImportPreviewWindow.h"
#include "ui/authoring/QuestionEditorWindow.h"
#include "ui/authoring/QuestionEntryWindow.h"
#include "ui/authoring/RichTextEditor.h"
#include "ui/practice/CatalogueWindow.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QTextEdit>

using namespace vorlane;
using namespace vorlane::test;

namespace {

// Saves a picture of the window as it is painted; with VORLANE_ROOT_SHOTS set (a real X server
// with a window manager) also the whole screen, to see frame, position and focus.
void shoot(QWidget &window, const QString &folder, const QString &name)
{
    window.show();
    window.raise();
    window.activateWindow();
    // A window not yet exposed may not be painted, so grab could return a blank picture. A failed
    // QVERIFY here returns only from shoot, and saveScreens goes on.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage picture = window.grab().toImage();
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), window.size());
    QVERIFY(picture.save(folder + u'/' + name + QStringLiteral(".png")));
    if (qEnvironmentVariableIsSet("VORLANE_ROOT_SHOTS")) {
        QTest::qWait(400); // the window manager places and frames it
        // ImageMagick's import with -window root captures the whole display. QProcess::execute
        // waits for it to finish, and its exit code is not checked.
        QProcess::execute(QStringLiteral("import"),
            { QStringLiteral("-window"), QStringLiteral("root"),
                folder + u'/' + name + QStringLiteral("-screen.png") });
    }
}

} // namespace

// Pictures of the authoring windows in both layouts, in VORLANE_SCREENSHOT_DIR when it is set.
class AuthoringScreenshotTest : public QObject
{
    Q_OBJECT

private slots:
    void saveScreens_data() { addScreenLayoutRows(); }
    void saveScreens()
    {
        QFETCH(QString, layout);
        QTemporaryDir temporary;
        // Without the variable the pictures go to a QTemporaryDir, which is removed when the test
        // ends.
        const QString folder = qEnvironmentVariable("VORLANE_SCREENSHOT_DIR", temporary.path());
        PracticeUiBank bank;
        bank.state.screenLayout = test::screenLayoutNamed(layout);
        // The question added below has this row's A1 followed by "-1".
        bank.exec(QStringLiteral(
            "INSERT INTO tab_title (A1, A15) VALUES ('1001010000000001', "
            "'<p>甲公司与乙公司于2025年3月签订仓储合同，约定乙公司为甲公司保管冷冻食品……</p>')"));
        // The question gets key B and the two exam point codes listed. The picker below preselects
        // the second of them.
        bank.addQuestion(QStringLiteral("1001010000000001-1"), QStringLiteral("100101"), 61,
            QStringLiteral("B"), 4, { QStringLiteral("1100010001"), QStringLiteral("1100010002") });
        // Rich text with bold, line breaks and a coloured span, so the editor's picture shows the
        // formatting it keeps.
        bank.exec(QStringLiteral("UPDATE tab_exer SET A15=?, jx=? WHERE A1='1001010000000001-1'"),
            { QStringLiteral(
                  "<p>针对上述情况，乙公司应当承担的责任是：</p><p>A. 不承担责任<br>B. <b>赔偿损失</b><br>"
                  "C. 解除合同<br>D. 返还仓储费</p>"),
                QStringLiteral(
                    "<p>保管人未按约定条件保管，<span style=\"color:#b8452f\">应当赔偿</span>。</p>") });
        // Gives, for example, authoring-entry-<layout>.png, so the rows for the two layouts do not
        // overwrite each other.
        const QString suffix = u'-' + layout;

        ui::CatalogueWindow catalogue(bank.context);
        shoot(catalogue, folder, QStringLiteral("authoring-catalogue") + suffix);
        // Each window is hidden before the next is shown, so a whole-screen shot holds only the
        // window it is named for.
        catalogue.hide();

        ui::QuestionEntryWindow entry(
            bank.context, QStringLiteral("100101"), QStringLiteral("第一章 基本规定"));
        entry.bodyEditor()->setHtml(QStringLiteral(
            "<p>仓储合同自何时成立？</p><ol><li>存货人交付仓储物时</li><li><b>双方意思表示一致时</b></li>"
            "<li>仓单签发时</li><li>支付仓储费时</li></ol>"));
        entry.explanationEditor()->setHtml(
            QStringLiteral("<p><i>仓储合同为诺成合同</i>，<u>双方意思表示一致即成立</u>。</p>"));
        entry.form().setExamPoints({ { QStringLiteral("1100010001"), QStringLiteral("合同法[第3条 订立]") },
            { QStringLiteral("1100010002"), QStringLiteral("合同法[第12条 违约]") } });
        // Typed through the key field rather than set, so the form shows it the way user input is
        // shown.
        QTest::keyClicks(entry.form().key(), QStringLiteral("B"));
        shoot(entry, folder, QStringLiteral("authoring-entry") + suffix);
        entry.hide();

        ui::QuestionEditorWindow editor(bank.context, QStringLiteral("1001010000000001-1"));
        // The editor loads the question written above. If it is not found, the test stops before
        // the shot.
        QVERIFY(editor.loaded());
        shoot(editor, folder, QStringLiteral("authoring-editor") + suffix);
        editor.hide();

        ui::ExamPointPickerWindow picker(
            bank.context, ui::ExamPointPickerWindow::SelectionPage, { QStringLiteral("1100010002") });
        // Index 1 picks a law in the box, so the article list is filled when it is shot.
        picker.lawBox()->setCurrentIndex(1);
        shoot(picker, folder, QStringLiteral("authoring-picker") + suffix);
        picker.hide();
        ui::ExamPointPickerWindow usage(bank.context, ui::ExamPointPickerWindow::UsagePage, {});
        shoot(usage, folder, QStringLiteral("authoring-usage") + suffix);
        usage.hide();

        QuestionAuthoring authoring(bank.db(), 1);
        QuestionImport import(authoring);
        // Each bad row is meant to be marked in the preview: an unknown chapter 100103, a
        // lower-case key, a short-answer row and an exam point not in the bank.
        const auto preview = import.preview(QStringLiteral(
            "章节代码,题型,试题内容,待选答案个数,试题答案,试题解析,对应考点\n"
            "100101,单选题,\"仓储合同自何时成立？\nA. 交付时\nB. 意思表示一致时\",4,B,,1100010001\n"
            "100101,多选题,下列属于保管人义务的有,4,ABC,,1100010001;1100010002\n"
            "100103,单选题,不存在的章节,4,A,,\n"
            "100102,单选题,小写答案,4,b,,\n"
            "100102,简答题,简述仓储物验收的内容,,,数量、质量、包装,\n"
            "100102,单选题,考点不在题库中,4,A,,1100019999\n")
                                                .toUtf8());
        QVERIFY(preview);
        // The preview comes from the bytes above. The path is only what the window is given to
        // show as its source.
        ui::ImportPreviewWindow previewWindow(bank.context, *preview, QStringLiteral("/home/教师/题库.csv"));
        shoot(previewWindow, folder, QStringLiteral("authoring-import") + suffix);
        previewWindow.hide();
    }
};

VORLANE_UI_TEST(AuthoringScreenshotTest)
#include "AuthoringScreenshotTest.moc"
