#include "ui/laws/LawsCommands.h"

#include "ui/laws/LawsBrowserWindow.h"
#include "ui/shell/WindowCommand.h"

namespace vorlane::ui {

void addLawsCommands(CommandDispatcher &dispatcher, UiContext &context, QWidget *menuWindow)
{
    // The browser hides while an article is practised; the runner waits until it is closed.
    for (const char *word : { "ksdg", "zsd" })
        addWindowCommand<LawsBrowserWindow>(dispatcher, QLatin1String(word), context, menuWindow);
}

} // namespace vorlane::ui
