#pragma once

#include "core/forecast/PaperDiagnosis.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTabWidget;

namespace vorlane::ui {

struct UiContext;

// 失分分析 of a graded paper: where its points went, and "练习失分考点", a practice list of all
// the questions of the exam points that lost points (the exam will draw others than these).
class PaperDiagnosisWindow : public QDialog
{
    Q_OBJECT

public:
    PaperDiagnosisWindow(UiContext &context, int subject, const QString &table, QWidget *parent = nullptr);

    const forecast::PaperDiagnosis &diagnosis() const { return m_diagnosis; }
    // The questions "练习失分考点" practises.
    QStringList lostPointQuestions() const;
    void practiseLostPoints();

private:
    UiContext &m_context;
    forecast::PaperDiagnosis m_diagnosis;
    QLabel *m_summary = nullptr;
    QTabWidget *m_tabs = nullptr;
    QPushButton *m_practise = nullptr;
};

} // namespace vorlane::ui
