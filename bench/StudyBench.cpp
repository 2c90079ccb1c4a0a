// The study engine on the 100 000-question bank with 1 000 000 history rows: the day's list,
// every memory state rebuilt from the history, and the schema step that brings an older bank
// with answers forward.
//
//   vorlane_bench --benchmark_filter=Study     VORLANE_BENCH_DIR=folder puts the banks there

#include "StudyBenchBank.h"

#include "core/AppState.h"
#include "core/Clock.h"
#include "core/store/Database.h"
#include "core/store/Migrations.h"
#include "core/store/Schema.h"
#include "core/study/StudyHistory.h"
#include "core/study/TodayReview.h"
#include "ui/practice/PracticeCommands.h"
#include "ui/shell/CommandDispatcher.h"
#include "ui/shell/MenuWindow.h"
#include "ui/shell/ModalRunner.h"
#include "ui/shell/PromptDialog.h"
#include "ui/shell/UiContext.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QPushButton>

#include <benchmark/benchmark.h>

using namespace vorlane;

namespace {

const QDate Today(2026, 12, 10);

using bench::studyBank;
using bench::StudyBenchBank;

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

// The menu as the program shows it, 今日复习 with its count, from show() until it has painted;
// the target is under 0.5 s. Argument 0: a new menu each time, so the day's list is built each
// time (as at start-up, or on coming back after answers were recorded); 1: the same menu shown
// again with nothing changed in the bank, where the count is kept.
void MenuShown(benchmark::State &state)
{
    bench::application();
    StudyBenchBank &bank = studyBank();
    AppState appState;
    appState.appDir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    FixedClock clock(QDateTime(Today, QTime(9, 0)));
    ui::ModalRunner modal;
    ui::PromptDialog prompt { modal };
    ui::ProgressWindow progress;
    ui::UiContext context { appState, *bank.db, clock, prompt, progress, modal };
    ui::CommandDispatcher dispatcher;
    QWidget owner;
    ui::addPracticeCommands(dispatcher, context, &owner);
    const bool again = state.range(0) == 1;
    // Drawn into a picture rather than onto a screen, as the other window benchmarks are.
    const auto makeMenu = [&] {
        auto menu = std::make_unique<ui::MenuWindow>(context, dispatcher);
        menu->setAttribute(Qt::WA_DontShowOnScreen);
        menu->resize(1024, 768);
        return menu;
    };
    std::unique_ptr<ui::MenuWindow> kept = again ? makeMenu() : nullptr;
    QString caption;
    for (auto _ : state) {
        std::unique_ptr<ui::MenuWindow> fresh = again ? nullptr : makeMenu();
        ui::MenuWindow *menu = again ? kept.get() : fresh.get();
        QElapsedTimer timer;
        timer.start();
        if (again) {
            menu->hide();
            menu->show();
            menu->runShowSequence(); // as the program does when the menu comes back
        } else {
            menu->show(); // the first show runs the show sequence
        }
        benchmark::DoNotOptimize(menu->grab());
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        caption = menu->item(QStringLiteral("jrfx"))->text();
    }
    state.SetLabel(caption.toStdString());
}
BENCHMARK(MenuShown)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
