/*
 * Edits one stored question in a fixed-size dialog. The constructor builds three rich-text editors
 * and a shared QuestionForm, loads the question through the authoring object, and fills the boxes
 * only when both the load and the type list succeed. applyLayout places every widget by absolute
 * geometry: it hides the stem editor for questions without a stem and gives that room to the body.
 * save combines the form's draft with the editors' HTML and passes it to saveEdit with the loaded
 * id, and closes the dialog only on success. After a failed load m_loaded stays false, so save
 * does nothing.
 */
#include "ui/authoring/QuestionEditorWindow.h"

#include "core/AppState.h"
#include "ui/authoring/ExamPointPickerWindow.h"
#include "ui/authoring/RichTextEditor.h"
#include "ui/shell/ModalRunner.h"
#include "ui/shell/PromptDialog.h"
#include "ui/shell/UiContext.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>

namespace vorlane::ui {

QuestionEditorWindow::QuestionEditorWindow(UiContext &context, const QString &questionId, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_authoring(context.db, context.state.examSubject)
{
    setObjectName(QStringLiteral("questionEditorWindow"));
    setWindowTitle(tr("试题修改"));
    buildControls();
    // The window edits copies: nothing reaches the bank before "保存", so "取消" discards all.
    const auto question = m_authoring.load(questionId);
    // A failed load shows its reason but the dialog still opens, with empty boxes and m_loaded
    // false.
    if (!question) {
        m_context.prompt.ask(tr("错误"), question.reason(), PromptDialog::Single, PromptDialog::Error);
    } else if (m_form->loadTypes()) {
        m_question = *question;
        m_loaded = true;
        m_stem->setHtml(m_question.draft.stemHtml);
        m_body->setHtml(m_question.draft.bodyHtml);
        m_explanation->setHtml(m_question.draft.explanationHtml);
        // Stored counts are clamped into the spin box's range. For example, a stored 0 shows as
        // MinOptionCount.
        m_form->optionCount()->setValue(qBound(MinOptionCount, m_question.draft.optionCount, MaxOptionCount));
        m_form->key()->setText(m_question.draft.key);
        // The key is set before showType so that, for a self-assessed type, showType's fixed "1"
        // and the disabled boxes win over the stored key.
        m_form->showType(m_question.draft.typeId, true);
        m_form->setExamPoints(m_question.examPoints);
    }
    applyLayout();
}

void QuestionEditorWindow::buildControls()
{
    m_stemLabel = new QLabel(tr("题目"), this);
    m_stem = new RichTextEditor(m_context.modal, QStringLiteral("stemEditor"), m_context.state.appDir, this);
    m_bodyLabel = new QLabel(tr("试题内容："), this);
    m_body = new RichTextEditor(m_context.modal, QStringLiteral("bodyEditor"), m_context.state.appDir, this);
    m_explanationLabel = new QLabel(tr("试题解析："), this);
    m_explanation = new RichTextEditor(
        m_context.modal, QStringLiteral("explanationEditor"), m_context.state.appDir, this);
    m_form = new QuestionForm(m_context, m_authoring, QuestionForm::Kind::Editor, this);
    m_countLabel = new QLabel(tr("备选个数："), this);
    m_keyLabel = new QLabel(tr("答　　案："), this);
    m_typeLabel = new QLabel(tr("题　　型："), this);
    m_save = new QPushButton(tr("保存"), this);
    m_save->setObjectName(QStringLiteral("saveButton"));
    m_cancel = new QPushButton(tr("取消"), this);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_help = new QPushButton(tr("使用说明"), this);
    m_help->setObjectName(QStringLiteral("helpButton"));
    // With autoDefault off, Enter does not press one of these buttons as the dialog's default.
    for (QPushButton *b : { m_save, m_cancel, m_help })
        b->setAutoDefault(false);
    connect(m_save, &QPushButton::clicked, this, &QuestionEditorWindow::save);
    // Cancel only rejects; m_saved stays false and the bank is untouched.
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_help, &QPushButton::clicked, this, &QuestionEditorWindow::showUsage);
}

void QuestionEditorWindow::applyLayout()
{
    // Both sizes are hard-coded. The compact set is used when the state asks for it, otherwise the
    // full set.
    const bool compact = m_context.state.compactLayout();
    const bool stem = m_question.hasStem();
    m_stem->setVisible(stem);
    m_stemLabel->setVisible(stem);
    const auto place = [](QWidget *widget, int x, int y, int w, int h) { widget->setGeometry(x, y, w, h); };
    const int editorWidth = compact ? 445 : 560;
    const int stemHeight = compact ? 115 : 150;
    const int bodyHeight = compact ? 115 : 150;
    const int explanationHeight = compact ? 155 : 200;
    setFixedSize(compact ? 780 : 920, compact ? 490 : 600);
    int y = 10;
    if (stem) {
        place(m_stemLabel, 15, y, 120, 20);
        place(m_stem, 15, y + 20, editorWidth, stemHeight);
        y += stemHeight + 26;
    }
    place(m_bodyLabel, 15, y, 120, 20);
    // Without a stem the body takes its place and its height.
    const int body = stem ? bodyHeight : bodyHeight + stemHeight + 26;
    place(m_body, 15, y + 20, editorWidth, body);
    // Without a stem in the full layout, the body is 150 + 150 + 26 = 326 high, starting at y 30.
    // y then becomes 10 + 326 + 26 = 362, so the explanation sits at 382 and ends at 582.
    y += body + 26;
    place(m_explanationLabel, 15, y, 120, 20);
    place(m_explanation, 15, y + 20, editorWidth, explanationHeight);

    // The right column starts 20 px past the editors, and the fields start 90 px further. In the
    // full layout x is 595, the fields start at 685 and are 920 − 685 − 20 = 215 wide; compact
    // gives 480, 570 and 190.
    const int x = editorWidth + 35;
    const int field = x + 90;
    const int fieldWidth = (compact ? 780 : 920) - field - 20;
    place(m_countLabel, x, 57, 90, 22);
    place(m_form->optionCount(), field, 55, 70, 24);
    place(m_keyLabel, x, 99, 90, 22);
    place(m_form->key(), field, 97, fieldWidth, 24);
    place(m_typeLabel, x, 137, 90, 22);
    place(m_form->type(), field, 135, fieldWidth, 24);
    place(m_form->examPointLabel(), x, 180, 90, 22);
    place(m_form->addButton(), field, 176, 90, 26);
    // The exam-point list spans both the label column and the field column.
    place(m_form->examPointList(), x, 210, fieldWidth + 90, compact ? 190 : 280);
    const int buttons = compact ? 428 : 540;
    place(m_save, x, buttons, 80, 30);
    place(m_cancel, x + 88, buttons, 80, 30);
    place(m_help, x + 176, buttons, 80, 30);
}

void QuestionEditorWindow::showUsage()
{
    // The picker window is reused on its usage page with no keys.
    ExamPointPickerWindow usage(m_context, ExamPointPickerWindow::UsagePage, {}, this);
    m_context.modal.run(usage);
}

bool QuestionEditorWindow::save()
{
    // After a failed load there is nothing to save, so save returns false without a message.
    if (!m_loaded)
        return false;
    // Each refusal shows its message, optionally moves focus, and yields false, so every failure
    // path can return it directly.
    const auto refuse = [this](const QString &message, QWidget *focus) {
        m_context.prompt.ask(tr("提示"), message, PromptDialog::Single, PromptDialog::Information);
        if (focus)
            focus->setFocus();
        return false;
    };
    const auto draft = m_form->draft();
    // draft only fails when the typed type name cannot be resolved, so focus goes to the type box.
    if (!draft)
        return refuse(draft.reason(), m_form->type());
    QuestionDraft question = *draft;
    question.bodyHtml = m_body->html();
    question.explanationHtml = m_explanation->html();
    // For a question without a stem, the draft's stem is left as draft() built it.
    if (m_question.hasStem())
        question.stemHtml = m_stem->html();
    if (const Status saved = m_authoring.saveEdit(m_question.id, question); !saved)
        return refuse(saved.reason(), nullptr);
    // m_saved is set before accept, so a caller reading it after the dialog closes sees the save.
    m_saved = true;
    accept();
    return true;
}

} // namespace vorlane::ui
