#pragma once

#include "core/Status.h"

#include <QString>

#include <functional>

namespace vorlane {
class CancelToken;
class Database;
} // namespace vorlane

namespace vorlane::ui {

class ProgressWindow;

// A stage of the work, shown in the progress window; callable from the worker thread.
using StageReport = std::function<void(const QString &text)>;
using BackgroundTask = std::function<void(Database &db, const StageReport &stage)>;
// A task that looks at the token at its safe points (core jobs take it as their last argument).
using CancellableTask = std::function<void(Database &db, const StageReport &stage, CancelToken &cancel)>;

// Runs `task` on a thread of its own with a connection of its own to the bank at bankPath
// (SQLite connections are not shared between threads), as the daily snapshot does, and waits
// for it while the window thread goes on painting and running its timers. Input waits until
// the task is done, as it did when the work ran here, so no second command can start meanwhile.
// The task hands its results back through what it captures; they may be read once this
// returns. The failure is that of opening the second connection; the task is not run then.
Status runOffWindowThread(ProgressWindow &progress, const QString &bankPath, const BackgroundTask &task);

// The same with a 取消 button in the progress window. Only that button takes input meanwhile:
// a click or a key anywhere else is dropped, so no second command can start. The button is
// disabled once the task begins its commit.
Status runCancellable(ProgressWindow &progress, const QString &bankPath, const CancellableTask &task);

// Tests: called on the worker after each stage a cancellable task reports, with its token; a
// test holds the task there until it has pressed 取消, so the press lands before the next safe
// point whatever the machine's speed. Empty to remove.
void setStageHookForTests(std::function<void(CancelToken &)> hook);

} // namespace vorlane::ui
