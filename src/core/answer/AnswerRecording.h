#pragma once

#include "core/answer/AnswerEffect.h"
#include "core/study/StudyHistory.h"

#include <QString>
#include <QStringList>

namespace vorlane {

class Clock;
class Database;

// A counted answer and what it needs to move: the question's chapter and exam points, and
// where and how long it was given.
struct CountedAnswer
{
    QString questionId;
    int type = 0; // A13
    QString chapterCode;
    QStringList examPoints;
    QString answer;
    AnswerEffect effect; // counted: Kind::Counted
    int seconds = -1; // on the question; below 0 when not known
    study::AnswerPlace place = study::AnswerPlace::Practice;
    int paper = 0; // the exam paper's number, 0 outside an exam
};

// The one write of a counted answer, wherever it was given: every counter, the question's row
// in tab_answ, its history row and its memory state. Must run inside the caller's
// transaction, so that they all commit together or not at all; raises StoreError.
void writeCountedAnswer(Database &db, const Clock &clock, const CountedAnswer &counted);

} // namespace vorlane
