#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace vorlane::ui {

struct UiContext;

// Opens the practice window on the questions (recorded as practice), hiding owner while it
// runs. False when there was nothing to practise.
bool practiseQuestions(
    UiContext &context, QWidget *owner, const QStringList &ids, const QString &noticeBoard);

} // namespace vorlane::ui
