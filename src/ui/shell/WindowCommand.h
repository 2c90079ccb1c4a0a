#pragma once

#include "ui/shell/CommandDispatcher.h"
#include "ui/shell/ModalRunner.h"
#include "ui/shell/UiContext.h"

namespace vorlane::ui {

// A menu word that opens one window over the menu and waits until it is closed: the hourglass
// while the window is made, the arrow while it is used.
template <typename Window>
void addWindowCommand(
    CommandDispatcher &dispatcher, const QString &word, UiContext &context, QWidget *menuWindow)
{
    dispatcher.add(word, CommandDispatcher::Cursor::HourglassWhileCreating, [&context, menuWindow] {
        Window window(context, menuWindow);
        CommandDispatcher::windowCreated();
        context.modal.run(window);
    });
}

} // namespace vorlane::ui
