#pragma once

#include <QString>

class QWidget;

// Openers of the forecast windows. Other subsystems' windows (the laws browser, the exam
// review) reach them through UiContext::open, which the program fills with these.
namespace vorlane::ui {

struct UiContext;

// 考点掌握: every law and exam point with its mastery; practises the ones chosen.
void openMasteryMap(UiContext &context, QWidget *owner);

// 失分分析 of a graded paper: points lost by section, chapter, law and exam point.
void openPaperDiagnosis(UiContext &context, QWidget *owner, int subject, const QString &table);

} // namespace vorlane::ui
