#include "ui/forecast/ForecastCommands.h"

#include "ui/shell/CommandDispatcher.h"
#include "ui/shell/ForecastOpeners.h"

namespace vorlane::ui {

void addForecastCommands(CommandDispatcher &dispatcher, UiContext &context, QWidget *menuWindow)
{
    dispatcher.add(QStringLiteral("kdzw"), CommandDispatcher::Cursor::Hourglass,
        [&context, menuWindow] { openMasteryMap(context, menuWindow); });
}

} // namespace vorlane::ui
