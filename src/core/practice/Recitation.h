#pragma once

#include "core/Status.h"

#include <QList>
#include <QString>

namespace vorlane {

class Clock;
class Database;
struct QuestionBody;

// One question as recitation shows it: with its key, ready to read.
struct RecitedQuestion
{
    QString id;
    int type = 0;
    QString key;
};

// 背题: the questions of a chapter one after the other, each with its answer and explanation.
// It records nothing of the candidate's (no answer, no counter, no log) except where it stopped
// in the chapter, so that the next recitation of the chapter goes on from there.
class Recitation
{
public:
    Recitation(Database &db, const Clock &clock);

    // Every question of the chapter (or of the part, for a shorter code) that is not voided, in
    // the order of the new-question list; starts at the question shown last time, else the first.
    // True when the chapter has a question.
    Result<bool> open(const QString &chapterCode);

    int count() const { return int(m_questions.size()); }
    // 1-based; 0 before a successful open.
    int position() const { return m_position; }
    const RecitedQuestion &current() const { return m_questions.at(m_position - 1); }
    // Moves by `step` within the list and remembers the new place; false (and stays) at either end.
    Result<bool> move(int step);
    Result<QuestionBody> currentBody();

private:
    Database &m_db;
    const Clock &m_clock;
    QString m_chapter;
    QList<RecitedQuestion> m_questions;
    int m_position = 0;
};

} // namespace vorlane
