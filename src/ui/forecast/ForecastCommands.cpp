/*
 * Registers the menu word "kdzw" with an hourglass cursor; context is captured by reference and
 * must outlive the dispatcher.
 */
#include "ui/forecast/ForecastCommands.h"

#include "ui/forecast/ForecastOpeners.h"
#include "ui/shell/CommandDispatcher.h"

namespace vorlane::ui {

void addForecastCommands(CommandDispatcher &dispatcher, UiContext &context, QWidget *menuWindow)
{
    dispatcher.add(QStringLiteral("kdzw"), CommandDispatcher::Cursor::Hourglass,
        [&context, menuWindow] { openMasteryMap(context, menuWindow); });
}

} // namespace vorlane::ui
