// How long the window thread goes without an event while the long maintenance work runs on the
// 100 000-question demo bank: a 5 ms heartbeat timer on the window thread, and the longest gap
// between its ticks from the click to the end of the work (counter gap_ms; the target is under
// 100 ms). job_ms is the whole wait, which is what the gap was while the work ran on the window
// thread.
//
//   vorlane_bench --benchmark_filter=WindowThread     VORLANE_BENCH_DIR=folder puts the bank there

#include "BenchBank.h"

#include "core/AppState.h"
#include "core/Clock.h"
#include "ui/laws/LawsBrowserWindow.h"
#include "ui/maintenance/BackupWindow.h"
#include "ui/maintenance/BankCheckWindow.h"
#include "ui/shell/ModalRunner.h"
#include "ui/shell/PromptDialog.h"
#include "ui/shell/UiContext.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace vorlane;

namespace {

// The bank, made once for every benchmark here: a bank in use, a tenth of the questions
// answered, so the check has counters to rebuild.
struct ResponsivenessBank : bench::DemoBenchBank
{
    ResponsivenessBank()
        : DemoBenchBank("responsiveness")
    {
        db->execScript(QStringLiteral("UPDATE tab_answ SET E3=2, E4=-3, E2='X' WHERE rowid % 10 = 0"));
    }
};

bench::DemoBenchBank &benchBank()
{
    static ResponsivenessBank bank;
    return bank;
}

// The windows' shared parts, made afresh by each benchmark (widgets must not outlive the
// application object).
struct Windows
{
    AppState state;
    FixedClock clock { QDateTime(QDate(2026, 12, 10), QTime(9, 0)) };
    ui::ModalRunner modal;
    ui::PromptDialog prompt { modal };
    ui::ProgressWindow progress;
    ui::UiContext context { state, *benchBank().db, clock, prompt, progress, modal };

    Windows()
    {
        // Windows the work opens (the search hits) are closed at once: nothing waits on them.
        modal.setDriver([](QDialog &dialog) { dialog.reject(); });
    }
};

// Ticks on the window thread while it lives; the longest time between two ticks, counting from
// its start to the first and from the last to the end.
class Heartbeat
{
public:
    Heartbeat()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_clock.start();
        m_timer.start();
    }

    qint64 finish()
    {
        tick();
        m_timer.stop();
        return m_longest;
    }
    qint64 elapsed() const { return m_clock.elapsed(); }

private:
    void tick()
    {
        const qint64 now = m_clock.elapsed();
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

template <typename Job> void measure(benchmark::State &state, Job job)
{
    qint64 longest = 0;
    qint64 whole = 0;
    for (auto _ : state) {
        Heartbeat heartbeat;
        job();
        whole = std::max(whole, heartbeat.elapsed());
        longest = std::max(longest, heartbeat.finish());
    }
    state.counters["gap_ms"] = double(longest);
    state.counters["job_ms"] = double(whole);
}

// 检查数据: every page, then every counter rebuilt from the question rows.
void WindowThreadCheck(benchmark::State &state)
{
    bench::application();
    Windows fixture;
    ui::BankCheckWindow window(fixture.context);
    measure(state, [&] { window.runCheck(); });
}
BENCHMARK(WindowThreadCheck)->Unit(benchmark::kMillisecond)->Iterations(2);

// 数据备份, "立即备份": a checked copy of the bank.
void WindowThreadSnapshot(benchmark::State &state)
{
    bench::application();
    Windows fixture;
    ui::BackupWindow window(fixture.context);
    measure(state, [&] {
        fixture.clock.advance(24 * 3600);
        window.takeNow();
    });
}
BENCHMARK(WindowThreadSnapshot)->Unit(benchmark::kMillisecond)->Iterations(2);

// 数据备份, "恢复": the bank kept as a snapshot, then the chosen snapshot copied in.
void WindowThreadRestore(benchmark::State &state)
{
    bench::application();
    Windows fixture;
    ui::BackupWindow window(fixture.context);
    if (window.snapshots().isEmpty())
        window.takeNow();
    measure(state, [&] {
        fixture.prompt.queueAnswers({ ui::PromptDialog::Left, ui::PromptDialog::Middle });
        window.restoreSelected();
    });
}
BENCHMARK(WindowThreadRestore)->Unit(benchmark::kMillisecond)->Iterations(2);

// The laws browser's first bank search: the full-text index built over every question, then the
// search itself.
void WindowThreadSearchIndex(benchmark::State &state)
{
    bench::application();
    Windows fixture;
    ui::LawsBrowserWindow browser(fixture.context);
    browser.findChild<QLineEdit *>(QStringLiteral("bankSearchEdit"))->setText(QStringLiteral("合同"));
    measure(state, [&] { browser.searchBank(); });
}
// Once: the index is built by the first search only.
BENCHMARK(WindowThreadSearchIndex)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
