/*
 * Points each opener slot of the shared UiContext at the function that builds its window, so code
 * holding only the context can open these windows; main runs it before the menu is made.
 */
#include "app/WindowOpeners.h"

#include "ui/authoring/AuthoringOpeners.h"
#include "ui/practice/PracticeOpener.h"
#include "ui/settings/SystemSettingsWindow.h"
#include "ui/shell/UiContext.h"

namespace vorlane::app {

void installWindowOpeners(ui::UiContext &context)
{
    ui::WindowOpeners &open = context.open;
    open.practice = &ui::openPractice;
    open.questionEntry = &ui::openQuestionEntry;
    open.questionImport = &ui::openQuestionImport;
    open.questionEditor = &ui::openQuestionEditor;
    open.systemSettings = &ui::openSystemSettings;
}

} // namespace vorlane::app
