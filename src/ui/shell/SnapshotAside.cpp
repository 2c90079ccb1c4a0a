/*
 * Runs a bank snapshot on a worker thread with its own database connection. Meanwhile the window
 * thread waits in a local event loop that keeps painting but holds back user input. The worker's
 * result is then returned.
 */
#include "ui/shell/SnapshotAside.h"

#include "core/store/Database.h"
#include "core/store/Schema.h"
#include "ui/shell/PromptDialog.h"
#include "ui/shell/UiContext.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <memory>
#include <optional>

namespace vorlane::ui {

Result<SnapshotInfo> takeSnapshotAside(UiContext &context, SnapshotReason reason)
{
    const QString path = context.db.path();
    const Clock &clock = context.clock;
    std::optional<Result<SnapshotInfo>> taken;
    context.progress.showStage(QCoreApplication::translate("vorlane::ui::SnapshotAside", "正在备份题库..."));
    QEventLoop waiting;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        // SQLite connections are not shared across threads.
        auto db = Database::open(path, bank::password());
        if (!db)
            taken.emplace(db.status());
        else
            taken.emplace(BankSnapshots(path, clock).take(**db, reason));
    }));
    // Connected before start, so a thread that finishes at once still ends the loop.
    QObject::connect(worker.get(), &QThread::finished, &waiting, &QEventLoop::quit);
    worker->start();
    // Returns when finished quits the loop; wait() then makes sure the thread has ended before
    // taken is read and the thread object destroyed.
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    context.progress.hide();
    return std::move(*taken);
}

} // namespace vorlane::ui
