/*
 * Starts mock exams from the command dispatcher. sitNewPaper first offers each unfinished paper of
 * the subject through continueUnfinishedPaper. Only when none is continued does it generate a new
 * paper, showing progress stages under a wait cursor, and open it in ExamWindow. addExamCommands
 * registers one command for each subject from Subject::all, plus two window commands. Both paths
 * set context.state.examSubject before ExamWindow is built and hide the progress display after
 * opening.
 */
#include "ui/exam/ExamCommands.h"

#include "core/AppState.h"
#include "core/Subject.h"
#include "core/TimeText.h"
#include "core/exam/ExamPaper.h"
#include "core/exam/PaperGenerator.h"
#include "core/exam/UnfinishedPapers.h"
#include "core/store/ProgressCounters.h"
#include "ui/exam/ExamSettingsWindow.h"
#include "ui/exam/ExamWindow.h"
#include "ui/exam/StoredPapersWindow.h"
#include "ui/shell/CommandDispatcher.h"
#include "ui/shell/ModalRunner.h"
#include "ui/shell/PromptDialog.h"
#include "ui/shell/UiContext.h"
#include "ui/shell/WaitCursor.h"
#include "ui/shell/WindowCommand.h"

#include <QRandomGenerator>

namespace vorlane::ui {

bool continueUnfinishedPaper(UiContext &context, int subject, QWidget *parent)
{
    exam::UnfinishedPapers unfinished(context.db);
    const Result<QList<exam::UnfinishedPaper>> found = unfinished.list(subject);
    // A listing that fails, or finds nothing, counts as nothing to continue, and no message is
    // shown.
    if (!found || found->isEmpty())
        return false;
    for (const exam::UnfinishedPaper &paper : *found) {
        const QString text
            = QObject::tr("上次的模拟考试“%1”没有结束（已答 %2/%3 题，用时 %4）。要继续答这份试卷么？"
                          "\n选“取消”则把它作为未评分的试卷保存在“查阅试卷”中。")
                  .arg(paper.title)
                  .arg(paper.answered)
                  .arg(paper.questions)
                  .arg(elapsedTimeText(paper.usedSeconds));
        // Any answer other than Left stores the paper as ungraded and moves on to the next one. A
        // failure to store it is reported, and the loop still goes on.
        if (context.prompt.ask(QObject::tr("提示"), text, PromptDialog::OkCancel, PromptDialog::Information)
            != PromptDialog::Left) {
            if (const Status kept = unfinished.keepUngraded(paper.table); !kept)
                context.prompt.ask(
                    QObject::tr("错误"), kept.reason(), PromptDialog::Single, PromptDialog::Error);
            continue;
        }
        // The subject is taken from the paper before the window is built.
        context.state.examSubject = paper.subject;
        ExamWindow window(context, parent);
        const bool opened = window.openPaper(paper.identity());
        context.progress.hide();
        // true is returned once the user chooses a paper, even if it cannot be opened, so
        // sitNewPaper does not generate another.
        if (opened)
            context.modal.run(window);
        return true;
    }
    // Reaching the end means every unfinished paper was declined, so the caller goes on to a new
    // paper.
    return false;
}

bool sitNewPaper(UiContext &context, int subject, QWidget *parent, QRandomGenerator &random)
{
    if (continueUnfinishedPaper(context, subject, parent))
        return true;
    context.state.examSubject = subject;
    exam::PaperGenerator generator(context.db, context.clock, random);
    // The immediately called lambda limits the wait cursor to generation, so the cursor is back
    // before any prompt appears.
    const Result<exam::PaperIdentity> paper = [&] {
        WaitCursor wait;
        return generator.generate(
            subject, [&context](const QString &stage) { context.progress.showStage(stage); });
    }();
    if (!paper) {
        // Progress is hidden before the error prompt so it does not stay on screen behind it.
        context.progress.hide();
        context.prompt.ask(QObject::tr("错误"), paper.reason(), PromptDialog::Single, PromptDialog::Error);
        return false;
    }
    ExamWindow window(context, parent);
    const bool opened = [&] {
        WaitCursor wait;
        return window.openPaper(*paper);
    }();
    context.progress.hide();
    if (!opened) {
        // A paper that cannot be shown is not kept: it would fail again at every review.
        ProgressCounters(context.db, context.clock).dropPaperTable(paper->table);
        return false;
    }
    context.modal.run(window);
    return true;
}

void addExamCommands(CommandDispatcher &dispatcher, UiContext &context, QWidget *menuWindow)
{
    for (const Subject &of : Subject::all()) {
        const int subject = of.number();
        // The subject is set again after sitNewPaper returns, whichever path it took, because
        // continuing a paper sets examSubject from that paper.
        dispatcher.add(of.examWord(), CommandDispatcher::Cursor::Unchanged, [&context, menuWindow, subject] {
            // The shared global generator is passed in as the random source.
            sitNewPaper(context, subject, menuWindow, *QRandomGenerator::global());
            context.state.examSubject = subject;
        });
    }
    // Two window commands open the stored-papers and exam-settings windows under their command
    // words.
    addWindowCommand<StoredPapersWindow>(dispatcher, QStringLiteral("cj"), context, menuWindow);
    addWindowCommand<ExamSettingsWindow>(dispatcher, QStringLiteral("szks"), context, menuWindow);
}

} // namespace vorlane::ui
