#pragma once

#include "ui/shell/WindowOpeners.h"

namespace vorlane::ui {

// Opens a practice window over `owner` on the request's list and runs it until it closes; the
// owner steps aside while it runs. An empty list opens nothing and says nothing: each opener has
// its own words for that. Filled into UiContext::open.practice by the program.
PracticeOutcome openPractice(UiContext &context, QWidget *owner, const PracticeRequest &request);

} // namespace vorlane::ui
