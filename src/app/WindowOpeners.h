#pragma once

namespace vorlane::ui {
struct UiContext;
}

namespace vorlane::app {

// Fills UiContext::open with the real windows: the one place that knows every subsystem.
void installWindowOpeners(ui::UiContext &context);

} // namespace vorlane::app
