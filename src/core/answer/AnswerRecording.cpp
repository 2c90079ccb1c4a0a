/*
 * Writes one counted answer as a single unit. It first requires an open transaction, then moves
 * the progress counters, updates the question's tab_answ row and records the history entry through
 * study::recordReview. All three use the same Database, so the caller's commit or rollback covers
 * them together.
 */
#include "core/answer/AnswerRecording.h"

#include "core/Clock.h"
#include "core/store/Database.h"
#include "core/store/ProgressCounters.h"
#include "core/store/StoreError.h"

namespace vorlane {

void writeCountedAnswer(Database &db, const Clock &clock, const CountedAnswer &counted)
{
    if (!db.inTransaction())
        throw StoreError(QStringLiteral("a counted answer written outside a transaction"));
    const AnswerEffect &effect = counted.effect;
    ProgressCounters(db, clock).countAnswer(counted.chapterCode, counted.examPoints, effect.flags);
    // Parameter ?2 is bound once and fills both E2_1 and E2 with the answer.
    db.cached("UPDATE tab_answ SET E2_1=?2, E2=?2, E1=?3, E3=?4, E4=?5 WHERE A1=?1")
        .bind(1, counted.questionId)
        .bind(2, counted.answer)
        .bind(3, effect.row.lastDate)
        .bind(4, effect.row.attempts)
        .bind(5, effect.row.wrongScore)
        .exec();
    study::HistoryEntry entry;
    entry.questionId = counted.questionId;
    entry.type = counted.type;
    entry.chapter = counted.chapterCode;
    // The same clock that stamps the counters stamps the history entry.
    entry.at = clock.now();
    entry.answer = counted.answer;
    entry.right = effect.right;
    entry.seconds = counted.seconds;
    entry.place = counted.place;
    entry.paper = counted.paper;
    study::recordReview(db, entry);
}

} // namespace vorlane
