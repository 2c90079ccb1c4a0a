#pragma once

#include "core/Status.h"
#include "ui/shell/PromptDialog.h"

#include <QString>

namespace vorlane::ui {

// What a window shows for a failure: the sentence and the prompt's icon.
struct FailureText
{
    QString sentence;
    PromptDialog::Icon icon = PromptDialog::Warning;
};

// The one table from a failure's kind to the user's sentence and icon. For what befell the
// bank or the disk (full, busy, read-only, damaged, failing) the table says what happened,
// that `undone` holds (what was not done, in the window's words, such as "没有导入任何试题"),
// and what the user can do; for a rule that refused, the rule's own reason stands.
FailureText failureText(const Status &status, const QString &undone);

} // namespace vorlane::ui
