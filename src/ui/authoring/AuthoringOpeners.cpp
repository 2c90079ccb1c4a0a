/*
 * Each opener builds its window on the stack, runs it modally through context.modal, and reads the
 * outcome back from the closed window. Question entry and question import return a count of saved
 * or imported questions, and the editor returns whether it saved. Every early exit, whether a
 * refused chapter, a cancelled chooser, a failed preview or an editor that could not load, returns
 * zero or false without showing the main window.
 */
#include "ui/authoring/AuthoringOpeners.h"

#include "core/AppState.h"
#include "core/Subject.h"
#include "core/authoring/QuestionAuthoring.h"
#include "core/authoring/QuestionImport.h"
#include "ui/authoring/ImportPreviewWindow.h"
#include "ui/authoring/QuestionEditorWindow.h"
#include "ui/authoring/QuestionEntryWindow.h"
#include "ui/shell/ModalRunner.h"
#include "ui/shell/PromptDialog.h"
#include "ui/shell/WaitCursor.h"

#include <QApplication>
#include <QFileDialog>

namespace vorlane::ui {

int openQuestionEntry(
    UiContext &context, QWidget *owner, const QString &chapterCode, const QString &chapterName)
{
    // A code that isPractisableCode rejects gets an information prompt instead of the entry
    // window, and zero is returned.
    if (!isPractisableCode(chapterCode)) {
        context.prompt.ask(QObject::tr("提示"), QObject::tr("请选择具体章节目录！"), PromptDialog::Single,
            PromptDialog::Information);
        return 0;
    }
    QuestionEntryWindow window(context, chapterCode, chapterName, owner);
    context.modal.run(window);
    return window.savedCount();
}

int openQuestionImport(UiContext &context, QWidget *owner)
{
    QFileDialog chooser(
        owner, QObject::tr("导入试题"), QString(), QObject::tr("CSV 文件 (*.csv);;所有文件 (*)"));
    chooser.setObjectName(QStringLiteral("importFileDialog"));
    chooser.setFileMode(QFileDialog::ExistingFile);
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    // The program's own dialog: the same in every desktop, and a window tests can drive.
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    // A cancelled chooser, or one with no selection, returns zero before any file is read.
    if (context.modal.run(chooser) != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return 0;
    const QString path = chooser.selectedFiles().first();

    QuestionAuthoring authoring(context.db, context.state.examSubject);
    QuestionImport import(authoring);
    // The lambda runs at once, so the wait cursor covers only the parse of the file and is gone
    // before any prompt or preview window appears.
    auto preview = [&] {
        WaitCursor wait;
        return import.previewFile(path);
    }();
    // A file that cannot be previewed shows its reason as a warning, and nothing is imported.
    if (!preview) {
        context.prompt.ask(
            QObject::tr("提示"), preview.reason(), PromptDialog::Single, PromptDialog::Warning);
        return 0;
    }
    ImportPreviewWindow window(context, preview.value(), path, owner);
    context.modal.run(window);
    return window.importedCount();
}

bool openQuestionEditor(UiContext &context, QWidget *owner, const QString &questionId)
{
    QuestionEditorWindow window(context, questionId, owner);
    // If the editor could not load the question, it is never shown, and false is returned.
    if (!window.loaded())
        return false;
    context.modal.run(window);
    return window.saved();
}

} // namespace vorlane::ui
