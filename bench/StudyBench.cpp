// The study engine on the 100 000-question bank with 1 000 000 history rows: the day's list,
// every memory state rebuilt from the history, and the schema step that brings an older bank
// with answers forward.
//
//   vorlane_bench --benchmark_filter=Study     VORLANE_BENCH_DIR=folder puts the banks there

#include "BenchBank.h"

#include "core/store/Database.h"
#include "core/store/Migrations.h"
#include "core/store/Schema.h"
#include "core/study/StudyHistory.h"
#include "core/study/TodayReview.h"

#include <QDate>

#include <benchmark/benchmark.h>

using namespace vorlane;

namespace {

constexpr int HistoryPerQuestion = 10;
const QDate Today(2026, 12, 10);

// Ten answers to every question, a week or so apart from the first of September, one in four
// wrong; the rows and memory states as recording would leave them.
struct StudyBenchBank : bench::DemoBenchBank
{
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

StudyBenchBank &studyBank()
{
    static StudyBenchBank bank;
    return bank;
}

void StudyTodayQueue(benchmark::State &state)
{
    StudyBenchBank &bank = studyBank();
    int listed = 0;
    for (auto _ : state) {
        const Result<study::TodayReview> review = study::buildTodayReview(*bank.db, Today);
        if (!review)
            state.SkipWithError(qPrintable(review.reason()));
        else
            listed = int(review->items.size());
    }
    state.counters["listed"] = listed;
}
BENCHMARK(StudyTodayQueue)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void StudyRebuildMemory(benchmark::State &state)
{
    StudyBenchBank &bank = studyBank();
    for (auto _ : state) {
        Transaction rebuilding(*bank.db);
        study::writeMemory(*bank.db, study::memoryFromHistory(*bank.db));
        rebuilding.commit();
    }
    state.counters["history"]
        = bank.db->scalar(QStringLiteral("SELECT count(*) FROM tab_history")).toDouble();
}
BENCHMARK(StudyRebuildMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

// A bank of the step before, every question answered: the tables made, one history row and
// a memory state filled in for each.
void StudyMigration(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        bench::DemoBenchBank bank("migration");
        bank.db->execScript(QStringLiteral(
            "UPDATE tab_answ SET E3=3, E1='2026-11-20', E2=CASE WHEN rowid % 4 = 0 THEN 'X' ELSE A2 END;"
            "DROP TABLE tab_history; DROP TABLE tab_memory; DROP TABLE tab_study; DROP INDEX ix_answ_unseen;"
            "PRAGMA user_version=2;"
            "PRAGMA wal_checkpoint(TRUNCATE)"));
        state.ResumeTiming();
        const Status migrated = migrateBank(*bank.db);
        state.PauseTiming();
        if (!migrated)
            state.SkipWithError(qPrintable(migrated.reason()));
        state.counters["history"]
            = bank.db->scalar(QStringLiteral("SELECT count(*) FROM tab_history")).toDouble();
        state.ResumeTiming();
    }
}
BENCHMARK(StudyMigration)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
