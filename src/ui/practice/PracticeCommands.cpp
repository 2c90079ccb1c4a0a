/*
 * Registers the practice commands with the dispatcher: one for today's review and one per subject,
 * each running its window modally over the menu window. The review command builds the day's list
 * and, when it has items, opens a review-variant practice window on exactly those questions. Each
 * subject command opens a catalogue that starts at that subject. CommandDispatcher::windowCreated
 * is called on every path, once the window is built or the attempt is given up, before any prompt
 * or modal run.
 */
#include "ui/practice/PracticeCommands.h"

#include "core/Clock.h"
#include "core/Subject.h"
#include "core/study/TodayReview.h"
#include "ui/practice/CatalogueWindow.h"
#include "ui/practice/PracticeWindow.h"
#include "ui/shell/CommandDispatcher.h"
#include "ui/shell/ModalRunner.h"
#include "ui/shell/PromptDialog.h"
#include "ui/shell/UiContext.h"

namespace vorlane::ui {

namespace {

// 今日复习: the day's list in the practice window, recorded as practice.
void openTodayReview(UiContext &context, QWidget *menuWindow)
{
    // The list is for the clock's today. A failed build and an empty list both end here with a
    // prompt; a failure's error takes precedence.
    const Result<study::TodayReview> review = study::buildTodayReview(context.db, context.clock.today());
    if (!review || review->items.isEmpty()) {
        CommandDispatcher::windowCreated();
        if (!review)
            context.prompt.ask(
                QObject::tr("错误"), review.reason(), PromptDialog::Single, PromptDialog::Error);
        else
            context.prompt.ask(QObject::tr("今日复习"), QObject::tr("今天没有要复习的题，明天再来吧！"),
                PromptDialog::Single, PromptDialog::Information);
        return;
    }
    // Each question's reason text is keyed by question id; the practice window shows it on the
    // notice board whenever that question comes up.
    QHash<QString, QString> reasons;
    for (const study::TodayReviewItem &item : review->items)
        reasons.insert(item.questionId, study::reviewReasonText(item.reason));
    PracticeWindow practice(context, PracticeVariant::review(reasons), menuWindow);
    // The window runs only when the pictures loaded and the list opened on the review's question
    // ids; otherwise it is destroyed on return without running.
    const bool opened = practice.picturesLoaded()
        && practice.openQuestionList(QuestionListQuery::questions(review->questionIds()));
    CommandDispatcher::windowCreated();
    if (opened)
        context.modal.run(practice);
}

} // namespace

void addPracticeCommands(CommandDispatcher &dispatcher, UiContext &context, QWidget *menuWindow)
{
    // The lambdas capture the context by reference, so it has to outlive the dispatcher's
    // commands.
    dispatcher.add(QStringLiteral("jrfx"), CommandDispatcher::Cursor::HourglassWhileCreating,
        [&context, menuWindow] { openTodayReview(context, menuWindow); });
    for (const Subject &of : Subject::all()) {
        // The subject number is copied into each lambda, so each command keeps its own subject
        // after the loop.
        const int subject = of.number();
        dispatcher.add(of.practiceWord(), CommandDispatcher::Cursor::HourglassWhileCreating,
            [&context, menuWindow, subject] {
                // The catalogue hides while practice runs; the runner waits until it is closed.
                CatalogueWindow catalogue(context, menuWindow);
                // Set before the run, so the refresh from the first showEvent picks the subject's
                // row.
                catalogue.startAtSubject(subject);
                CommandDispatcher::windowCreated();
                context.modal.run(catalogue);
            });
    }
}

} // namespace vorlane::ui
