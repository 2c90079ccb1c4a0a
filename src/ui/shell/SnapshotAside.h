#pragma once

#include "core/Status.h"
#include "core/store/BankSnapshots.h"

namespace vorlane::ui {

struct UiContext;

// Takes a snapshot of the bank on a thread of its own, with a connection of its own: the copy
// goes through SQLite's backup API, which re-encrypts every page, about a second on a large
// bank. The window thread meanwhile keeps painting (the user's input waits), and the progress
// window says what is happening.
Result<SnapshotInfo> takeSnapshotAside(UiContext &context, SnapshotReason reason);

} // namespace vorlane::ui
