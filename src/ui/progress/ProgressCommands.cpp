/*
 * Registers the daily log, study plan and score chart windows with the dispatcher, each under its
 * own short command name ("rz", "szjh", "tj") and with the menu window passed on.
 */
#include "ui/progress/ProgressCommands.h"

#include "ui/progress/DailyLogWindow.h"
#include "ui/progress/ScoreChartWindow.h"
#include "ui/progress/StudyPlanWindow.h"
#include "ui/shell/WindowCommand.h"

namespace vorlane::ui {

void addProgressCommands(CommandDispatcher &dispatcher, UiContext &context, QWidget *menuWindow)
{
    addWindowCommand<DailyLogWindow>(dispatcher, QStringLiteral("rz"), context, menuWindow);
    addWindowCommand<StudyPlanWindow>(dispatcher, QStringLiteral("szjh"), context, menuWindow);
    addWindowCommand<ScoreChartWindow>(dispatcher, QStringLiteral("tj"), context, menuWindow);
}

} // namespace vorlane::ui
