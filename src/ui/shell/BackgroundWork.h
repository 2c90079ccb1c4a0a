#pragma once

#include "core/Status.h"

#include <QString>

#include <functional>

namespace vorlane {
class Database;
}

namespace vorlane::ui {

class ProgressWindow;

// A stage of the work, shown in the progress window; callable from the worker thread.
using StageReport = std::function<void(const QString &text)>;
using BackgroundTask = std::function<void(Database &db, const StageReport &stage)>;

// Runs `task` on a thread of its own with a connection of its own to the bank at bankPath
// (SQLite connections are not shared between threads), as the daily snapshot does, and waits
// for it while the window thread goes on painting and running its timers. Input waits until
// the task is done, as it did when the work ran here, so no second command can start meanwhile.
// The task hands its results back through what it captures; they may be read once this
// returns. The failure is that of opening the second connection; the task is not run then.
Status runOffWindowThread(ProgressWindow &progress, const QString &bankPath, const BackgroundTask &task);

} // namespace vorlane::ui
