#pragma once

#include <QApplication>

namespace vorlane::ui {

// The hourglass while an object of this lives: set once, taken back once, so nested waits and
// other callers' cursors are left as they were.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace vorlane::ui
