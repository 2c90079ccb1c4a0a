/*
 * Registers UpgradeWindow with the dispatcher under the command key sj, tied to the given menu
 * window.
 */
#include "ui/settings/UpgradeCommands.h"

#include "ui/settings/UpgradeWindow.h"
#include "ui/shell/WindowCommand.h"

namespace vorlane::ui {

void addUpgradeCommands(CommandDispatcher &dispatcher, UiContext &context, QWidget *menuWindow)
{
    addWindowCommand<UpgradeWindow>(dispatcher, QStringLiteral("sj"), context, menuWindow);
}

} // namespace vorlane::ui
