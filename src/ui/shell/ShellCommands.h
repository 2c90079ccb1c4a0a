#pragma once

#include "ui/shell/UiContext.h"

#include <QString>

#include <functional>

class QWidget;

namespace vorlane::ui {

class CommandDispatcher;

// What the shell's commands reach outside the program: the desktop's page viewer. The program
// uses the default; window tests put a recorder in its place. (Child windows, including the
// system message box of the quit check, go through UiContext::modal.)
struct ShellServices
{
    // Hands a page to the desktop's viewer; true when the desktop took it. A desktop without a
    // viewer for pages says no, and the program shows the page itself.
    std::function<bool(const QString &path)> openPage;
};

ShellServices defaultShellServices();

// The shell's own command words: "music", "sztime", "fg", "lxfs", "help", "about", "quit".
void addShellCommands(CommandDispatcher &dispatcher, UiContext &context, QWidget *menuWindow,
    ShellServices services = defaultShellServices());

// The pages beside the program, relative to its folder.
QString lawsPagePath();
QString contactsPagePath();
QString helpPagePath();

} // namespace vorlane::ui
