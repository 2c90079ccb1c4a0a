/*
 * Adds new questions to one chapter, one after another, in a fixed-size dialog. The constructor
 * builds body and explanation editors and a shared QuestionForm, fills the type box, and places
 * the widgets in one of two hard-coded layouts. Each save takes the form's draft plus the editors'
 * HTML and calls saveNew with the chapter code. On success it clears the boxes and counts the
 * save, and the window stays open for the next question. A refusal shows the reason, moves focus
 * to the box the message points at and relocks a self-assessed type. Close enables count and key
 * again and accepts.
 */
#include "ui/authoring/QuestionEntryWindow.h"

#include "ui/shell/Theme.h"

#include "core/AppState.h"
#include "core/authoring/UserQuestionId.h"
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

QuestionEntryWindow::QuestionEntryWindow(
    UiContext &context, const QString &chapterCode, const QString &chapterName, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_authoring(context.db, context.state.examSubject)
    , m_chapterCode(chapterCode)
    , m_chapterName(chapterName)
{
    setObjectName(QStringLiteral("questionEntryWindow"));
    setWindowTitle(tr("试题录入"));
    buildControls();
    // The result is not checked: if the types cannot be read, loadTypes has already shown the
    // error and the box stays empty. A save then sends typeId 0, because draft gives 0 for an
    // empty name.
    m_form->loadTypes();
    applyLayout();
}

QString QuestionEntryWindow::title() const
{
    return m_title->text();
}

// All five buttons get an object name, a caption and autoDefault off, so Enter never presses one
// of them as the dialog's default.
QPushButton *QuestionEntryWindow::button(const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

void QuestionEntryWindow::buildControls()
{
    // The chapter name appears in brackets after the caption; title() returns this whole text.
    m_title = new QLabel(tr("试题录入 [") + m_chapterName + u']', this);
    m_title->setObjectName(QStringLiteral("entryTitle"));
    // The title font is enlarged through the theme helper and made bold.
    QFont titleFont = enlargedFont(m_title->font(), 4);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    m_bodyLabel = new QLabel(tr("试题内容："), this);
    m_explanationLabel = new QLabel(tr("试题解析："), this);
    m_body = new RichTextEditor(m_context.modal, QStringLiteral("bodyEditor"), m_context.state.appDir, this);
    m_explanation = new RichTextEditor(
        m_context.modal, QStringLiteral("explanationEditor"), m_context.state.appDir, this);
    m_form = new QuestionForm(m_context, m_authoring, QuestionForm::Kind::Entry, this);
    m_countLabel = new QLabel(tr("待选答案个数："), this);
    m_keyLabel = new QLabel(tr("试题答案："), this);
    m_typeLabel = new QLabel(tr("题    型："), this);

    m_settings = button(QStringLiteral("settingsButton"), tr("设置"));
    m_help = button(QStringLiteral("helpButton"), tr("使用说明"));
    m_clear = button(QStringLiteral("clearButton"), tr("清除"));
    m_save = button(QStringLiteral("saveButton"), tr("保存"));
    m_close = button(QStringLiteral("closeButton"), tr("关闭"));
    connect(m_settings, &QPushButton::clicked, this,
        [this] { m_context.open.systemSettings(m_context, this, false); });
    connect(m_help, &QPushButton::clicked, this, &QuestionEntryWindow::showUsage);
    connect(m_clear, &QPushButton::clicked, this, &QuestionEntryWindow::clearForm);
    connect(m_save, &QPushButton::clicked, this, &QuestionEntryWindow::save);
    // Closing enables count and key again before accepting, the same way save begins.
    connect(m_close, &QPushButton::clicked, this, [this] {
        m_form->unlock();
        accept();
    });
}

void QuestionEntryWindow::applyLayout()
{
    const bool compact = m_context.state.compactLayout();
    const auto place = [](QWidget *widget, int x, int y, int w, int h) { widget->setGeometry(x, y, w, h); };
    // The compact layout returns early; the full layout follows after it.
    if (compact) {
        setFixedSize(760, 520);
        place(m_title, 20, 8, 560, 28);
        place(m_bodyLabel, 20, 40, 120, 20);
        place(m_body, 20, 60, 450, 190);
        place(m_explanationLabel, 20, 258, 120, 20);
        place(m_explanation, 20, 278, 450, 190);
        place(m_countLabel, 490, 62, 110, 22);
        place(m_form->optionCount(), 600, 60, 60, 24);
        place(m_keyLabel, 490, 92, 90, 22);
        place(m_form->key(), 580, 90, 160, 24);
        place(m_typeLabel, 490, 122, 90, 22);
        place(m_form->type(), 580, 120, 160, 24);
        // The exam points go under the type box on the small screen.
        place(m_form->examPointLabel(), 490, 179, 90, 22);
        place(m_form->addButton(), 580, 174, 90, 26);
        place(m_form->examPointList(), 490, 205, 250, 200);
        // The five buttons are 84 wide at a 92 px step from x 290. The last starts at 290 + 4 × 92
        // = 658 and ends at 742, inside the 760 width.
        const int y = 478;
        int x = 290;
        for (QPushButton *b : { m_settings, m_help, m_clear, m_save, m_close }) {
            place(b, x, y, 84, 30);
            x += 92;
        }
        return;
    }
    setFixedSize(931, 611);
    place(m_title, 59, 16, 700, 30);
    place(m_bodyLabel, 59, 56, 120, 22);
    place(m_body, 59, 80, 566, 225);
    place(m_explanationLabel, 59, 316, 120, 22);
    place(m_explanation, 59, 341, 566, 225);
    place(m_countLabel, 702, 146, 94, 22);
    place(m_form->optionCount(), 796, 144, 70, 24);
    place(m_keyLabel, 702, 172, 73, 22);
    place(m_form->key(), 775, 170, 130, 24);
    place(m_typeLabel, 702, 196, 73, 22);
    place(m_form->type(), 775, 194, 130, 24);
    place(m_form->examPointLabel(), 702, 222, 73, 22);
    place(m_form->addButton(), 775, 217, 90, 26);
    place(m_form->examPointList(), 703, 246, 202, 260);
    const int y = 574;
    // In the full layout the last button starts at 470 + 368 = 838 and ends at 922, inside 931.
    int x = 470;
    for (QPushButton *b : { m_settings, m_help, m_clear, m_save, m_close }) {
        place(b, x, y, 84, 30);
        x += 92;
    }
}

void QuestionEntryWindow::showUsage()
{
    ExamPointPickerWindow usage(m_context, ExamPointPickerWindow::UsagePage, {}, this);
    m_context.modal.run(usage);
}

void QuestionEntryWindow::clearForm()
{
    m_body->clear();
    m_explanation->clear();
    m_form->clear();
}

bool QuestionEntryWindow::save()
{
    // Count and key are enabled before the draft is read. A refusal locks them again through
    // refuse, and success goes on to clearForm.
    m_form->unlock();
    const auto draft = m_form->draft();
    auto refuse = [this](const QString &message, QWidget *focus, PromptDialog::Icon icon) {
        m_context.prompt.ask(tr("提示"), message, PromptDialog::Single, icon);
        if (focus)
            focus->setFocus();
        // A self-assessed type stays locked while it is chosen.
        m_form->relock();
        return false;
    };
    if (!draft)
        return refuse(draft.reason(), m_form->type(), PromptDialog::Information);
    QuestionDraft question = *draft;
    question.bodyHtml = m_body->html();
    question.explanationHtml = m_explanation->html();
    // The chapter code passed to the constructor decides which chapter the new question joins.
    const auto saved = m_authoring.saveNew(m_chapterCode, question);
    if (!saved) {
        const QString &reason = saved.reason();
        QWidget *focus = nullptr;
        // Focus is chosen by comparing the reason against translated message texts, in order. The
        // body message is checked first, then the key message or any other reason containing "答案",
        // then the type message. Any other reason leaves focus where it is.
        if (reason == tr("请填写试题内容！"))
            focus = m_body->textEdit();
        else if (reason == tr("请填写试题答案！") || reason.contains(tr("答案")))
            focus = m_form->key();
        else if (reason == tr("请选择题型！"))
            focus = m_form->type();
        // Only the user-sequence limit message gets a warning icon; every other reason is shown as
        // information.
        return refuse(reason, focus,
            reason == userSequenceLimitMessage() ? PromptDialog::Warning : PromptDialog::Information);
    }
    // On success the boxes are emptied for the next question and m_savedCount counts the saves.
    clearForm();
    ++m_savedCount;
    return true;
}

} // namespace vorlane::ui
