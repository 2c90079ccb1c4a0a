#pragma once

#include "core/forecast/MasteryMap.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace vorlane::ui {

struct UiContext;

// 考点掌握: laws, then their exam points, weakest and heaviest first, with a colour for the
// mastery; the chosen points (or whole laws) are practised as one list of questions.
class MasteryMapWindow : public QDialog
{
    Q_OBJECT

public:
    MasteryMapWindow(UiContext &context, QWidget *parent = nullptr);

    // Reads the map again (after a practice, the mastery has moved).
    void reload();
    // The questions of the selected rows, each once, at most a practice list's worth.
    QStringList selectedQuestionIds() const;
    void practiseSelected();

private:
    UiContext &m_context;
    forecast::MasteryMap m_map;
    QLabel *m_summary = nullptr;
    QTreeWidget *m_tree = nullptr;
    QPushButton *m_practise = nullptr;
};

} // namespace vorlane::ui
