#pragma once

#include "ui/shell/PromptDialog.h"

namespace vorlane::ui {

// The progress window showing a stage while this lives, hidden on every way out of the scope.
class ProgressStage
{
public:
    ProgressStage(ProgressWindow &window, const QString &text)
        : m_window(window)
    {
        m_window.showStage(text);
    }
    ~ProgressStage() { m_window.hide(); }
    ProgressStage(const ProgressStage &) = delete;
    ProgressStage &operator=(const ProgressStage &) = delete;

    void next(const QString &text) { m_window.showStage(text); }

private:
    ProgressWindow &m_window;
};

} // namespace vorlane::ui
