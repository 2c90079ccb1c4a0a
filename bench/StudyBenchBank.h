#pragma once

#include "BenchBank.h"

#include "core/store/Database.h"
#include "core/study/StudyHistory.h"

namespace vorlane::bench {

// Ten answers to every question of the 100 000-question bank (1 000 000 history rows), a week
// or so apart from the first of September, one in four wrong; the rows and memory states as
// recording would leave them, and an exam on 2027-01-20.
struct StudyBenchBank : DemoBenchBank
{
    static constexpr int HistoryPerQuestion = 10;

    StudyBenchBank()
        : DemoBenchBank("study")
    {
        Transaction filling(*db);
        db->execScript(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i+1 FROM n WHERE i < %1) "
            "INSERT INTO tab_history (A1, at, answer, correct, seconds, place, rating, filled) "
            "SELECT a.A1, date('2026-09-01', '+' || (n.i * 8 + (a.rowid + n.i) % 4) || ' days') || "
            "'T09:00:00', "
            "'A', (a.rowid * 7 + n.i * 13) % 4 > 0, 20, 'practice', "
            "CASE WHEN (a.rowid * 7 + n.i * 13) % 4 > 0 THEN 3 ELSE 1 END, 0 "
            "FROM n, tab_answ a ORDER BY n.i, a.A1")
                           .arg(HistoryPerQuestion - 1));
        db->execScript(
            QStringLiteral("UPDATE tab_answ SET E3=%1, E2='A', E1='2026-11-20'").arg(HistoryPerQuestion));
        study::writeMemory(*db, study::memoryFromHistory(*db));
        db->execScript(
            QStringLiteral("UPDATE tab_plan SET ExamDate='2027-01-20', PlanMark=0, PlanAmount=80"));
        filling.commit();
        db->execScript(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
};

// One per run: making it takes a while, and every study and forecast figure reads the same.
inline StudyBenchBank &studyBank()
{
    static StudyBenchBank bank;
    return bank;
}

} // namespace vorlane::bench
