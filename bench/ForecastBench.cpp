// The forecast on the 100 000-question bank with 1 000 000 history rows: one subject's score
// distribution over every paper its draw table can give, and the 考点掌握 window shown.
//
//   vorlane_bench --benchmark_filter='ForecastSubject|MasteryMapWindow'

#include "StudyBenchBank.h"

#include "core/AppState.h"
#include "core/Clock.h"
#include "core/forecast/ExamForecast.h"
#include "ui/forecast/MasteryMapWindow.h"
#include "ui/shell/ModalRunner.h"
#include "ui/shell/PromptDialog.h"
#include "ui/shell/UiContext.h"

#include <QApplication>
#include <QDate>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

using namespace vorlane;

namespace {

const QDate Today(2026, 12, 10);

void ForecastSubject(benchmark::State &state)
{
    bench::StudyBenchBank &bank = bench::studyBank();
    const int subject = int(state.range(0));
    double expected = 0;
    double pool = 0;
    for (auto _ : state) {
        const Result<forecast::SubjectForecast> forecast
            = forecast::forecastSubject(*bank.db, subject, Today);
        if (!forecast || !forecast->enough) {
            state.SkipWithError("no forecast");
            break;
        }
        expected = forecast->onExamDay.expected;
        pool = forecast->poolQuestions;
    }
    state.counters["expected"] = expected;
    state.counters["pool"] = pool;
}
BENCHMARK(ForecastSubject)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// From the menu word to the map painted: every law and exam point aggregated, shown and drawn.
void MasteryMapWindow(benchmark::State &state)
{
    bench::application();
    bench::StudyBenchBank &bank = bench::studyBank();
    AppState appState;
    FixedClock clock { QDateTime(Today, QTime(9, 0)) };
    ui::ModalRunner modal;
    ui::PromptDialog prompt { modal };
    ui::ProgressWindow progress;
    ui::UiContext context { appState, *bank.db, clock, prompt, progress, modal };
    int laws = 0;
    for (auto _ : state) {
        ui::MasteryMapWindow window(context);
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.show();
        benchmark::DoNotOptimize(window.grab());
        laws = window.findChild<QTreeWidget *>(QStringLiteral("masteryTree"))->topLevelItemCount();
    }
    state.counters["laws"] = laws;
}
BENCHMARK(MasteryMapWindow)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace
