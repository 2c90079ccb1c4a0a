/*
 * Opens a practice window on a given list of question ids. The ids become the state's practice
 * list, and the window is built and its list opened under a wait cursor. Only when that succeeds
 * is the owner hidden for the modal run and shown again afterwards.
 */
#include "ui/forecast/QuestionPractice.h"

#include "core/AppState.h"
#include "core/practice/QuestionList.h"
#include "ui/shell/ModalRunner.h"
#include "ui/shell/UiContext.h"
#include "ui/widgets/PracticeWindow.h"

#include <QApplication>
#include <QGuiApplication>

#include <memory>

namespace vorlane::ui {

bool practiseQuestions(UiContext &context, QWidget *owner, const QStringList &ids, const QString &noticeBoard)
{
    // An empty list returns false before the state's practice list is touched.
    if (ids.isEmpty())
        return false;
    context.state.practiceList = QuestionListQuery::questions(ids);
    std::unique_ptr<PracticeWindow> practice;
    bool opened = false;
    {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        practice = std::make_unique<PracticeWindow>(context, PracticeVariant::article(), owner);
        practice->setWindowTitle(QCoreApplication::translate("QuestionPractice", "考点练习"));
        // The && short-circuits, so the question list is not opened when the pictures failed to
        // load.
        opened = practice->picturesLoaded() && practice->openQuestionList();
        QGuiApplication::restoreOverrideCursor();
    }
    if (!opened)
        return false;
    owner->hide();
    practice->setNoticeBoard(noticeBoard);
    context.modal.run(*practice);
    if (!owner->isVisible())
        owner->show();
    return true;
}

} // namespace vorlane::ui
