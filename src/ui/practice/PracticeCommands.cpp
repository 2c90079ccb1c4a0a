#include "ui/practice/PracticeCommands.h"

#include "core/Subject.h"
#include "ui/practice/CatalogueWindow.h"
#include "ui/shell/CommandDispatcher.h"
#include "ui/shell/ModalRunner.h"
#include "ui/shell/UiContext.h"

namespace vorlane::ui {

void addPracticeCommands(CommandDispatcher &dispatcher, UiContext &context, QWidget *menuWindow)
{
    for (const Subject &of : Subject::all()) {
        const int subject = of.number();
        dispatcher.add(of.practiceWord(), CommandDispatcher::Cursor::HourglassWhileCreating,
            [&context, menuWindow, subject] {
                // The catalogue hides while practice runs; the runner waits until it is closed.
                CatalogueWindow catalogue(context, menuWindow);
                catalogue.startAtSubject(subject);
                CommandDispatcher::windowCreated();
                context.modal.run(catalogue);
            });
    }
}

} // namespace vorlane::ui
