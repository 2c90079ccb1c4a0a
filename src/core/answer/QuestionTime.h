#pragma once

#include <QHash>
#include <QString>

namespace vorlane {

// The seconds spent on each question of a window, summed over every time it was shown, by a
// clock the window owns (the exam clock stops while the paper is paused). A counted answer
// keeps them in its history row. Keyed by question id: a practice list renumbers its
// questions when the type filter changes.
class QuestionTime
{
public:
    // Forgets every question's time.
    void reset();
    // The question on screen from clockSeconds on (an empty id: none); the one shown before
    // gets its visit added.
    void show(const QString &questionId, qint64 clockSeconds);
    // Time on the question up to clockSeconds, the visit going on included.
    int secondsOn(const QString &questionId, qint64 clockSeconds) const;

private:
    QHash<QString, qint64> m_seconds;
    QString m_shown;
    qint64 m_shownSince = 0;
};

} // namespace vorlane
