#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Openers of the forecast windows, for the windows of other subsystems that offer them (the
// laws browser, the exam review). Each opens its window owned by `owner` through the modal
// runner. Defined with the forecast windows.
namespace vorlane::ui {

struct UiContext;

// 考点掌握: every law and exam point with its mastery; practises the ones chosen.
void openMasteryMap(UiContext &context, QWidget *owner);

// 失分分析 of a graded paper: points lost by section, chapter, law and exam point.
void openPaperDiagnosis(UiContext &context, QWidget *owner, int subject, const QString &table);

} // namespace vorlane::ui
