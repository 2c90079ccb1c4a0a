#pragma once

#include "core/study/MemoryModel.h"

#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

namespace vorlane {
class Database;
}

namespace vorlane::study {

// Where a counted answer was given.
enum class AnswerPlace { Practice, Article, Exam };

// One row of tab_history: a counted answer as the memory model saw it.
struct HistoryEntry
{
    QString questionId;
    int type = 0; // the question's A13 and A10, kept with its memory for the day's list
    QString chapter;
    QDateTime at; // local time
    QString answer;
    bool right = false;
    int seconds = -1; // on the question; below 0 when not known
    AnswerPlace place = AnswerPlace::Practice;
    int paper = 0; // the number of the exam paper (tab_exam<n>), 0 outside an exam
};

// A question's row of tab_memory. Days are Julian day numbers. The due day is where recall
// falls to 90 % (the model's own measure), whatever target the day's list aims at, so that
// it follows from the history alone.
struct StoredMemory
{
    MemoryState state;
    qint64 lastDay = 0;
    int reviews = 0;
    int lapses = 0; // Again after the first review
    qint64 dueDay = 0;
    // The question's type and chapter (A13, A10): the day's list weighs a question by them
    // without reading its row.
    int type = 0;
    QString chapter;

    // The state after one more review on day.
    StoredMemory reviewed(qint64 day, Rating rating, const MemoryModel &model) const;
    bool sameAs(const StoredMemory &other) const;
};

// "yyyy-MM-dd…" to a Julian day number; 0 when the text does not begin with a date.
qint64 dayNumber(QStringView text);
qint64 dayNumber(QByteArrayView utf8);
QString dayText(qint64 dayNumber);

// Appends the history row and moves the question's memory state, inside the caller's
// transaction (the one recording the answer with its counters). Raises StoreError.
void recordReview(Database &db, const HistoryEntry &entry, const MemoryModel &model = MemoryModel());

// Every question's memory state as its history in tab_history makes it (rows in id order),
// with its type and chapter as tab_answ has them.
QHash<QString, StoredMemory> memoryFromHistory(Database &db, const MemoryModel &model = MemoryModel());
// tab_memory as stored.
QHash<QString, StoredMemory> storedMemory(Database &db);
// Replaces tab_memory with the given states, inside the caller's transaction.
void writeMemory(Database &db, const QHash<QString, StoredMemory> &states);

// Answered questions that have no history at all (a bank from before the history was kept, or
// rows merged in with their answers) get one row standing for their last answer: its day E1,
// right when E2 is the key, marked as filled in. Their memory state is made from it. Answers
// the questions filled in; runs inside the caller's transaction.
QStringList fillHistoryFromAnswers(Database &db, const MemoryModel &model = MemoryModel());

} // namespace vorlane::study
