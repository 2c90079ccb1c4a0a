/*
 * Builds a chapter or article practice window over the owner, opens the request's list and runs it
 * modally, returning Refused, NothingToPractise or Practised. The wait cursor covers only building
 * and opening.
 */
#include "ui/practice/PracticeOpener.h"

#include "ui/practice/PracticeWindow.h"
#include "ui/shell/ModalRunner.h"
#include "ui/shell/UiContext.h"
#include "ui/shell/WaitCursor.h"

#include <memory>

namespace vorlane::ui {

PracticeOutcome openPractice(UiContext &context, QWidget *owner, const PracticeRequest &request)
{
    std::unique_ptr<PracticeWindow> practice;
    {
        WaitCursor wait;
        practice = std::make_unique<PracticeWindow>(context,
            request.kind == PracticeKind::Chapter ? PracticeVariant::chapter() : PracticeVariant::article(),
            owner);
        if (!practice->picturesLoaded())
            return PracticeOutcome::Refused;
        // An empty list is the one failure that leaves picturesLoaded true and listFailed false.
        if (!practice->openQuestionList(request.list))
            return practice->picturesLoaded() && !practice->listFailed() ? PracticeOutcome::NothingToPractise
                                                                         : PracticeOutcome::Refused;
    }
    // The owner is hidden only once there is something to practise; showing it again is left to
    // the caller.
    if (owner)
        owner->hide();
    practice->setNoticeBoard(request.noticeBoard);
    context.modal.run(*practice);
    return PracticeOutcome::Practised;
}

} // namespace vorlane::ui
