#include "ui/shell/BackgroundWork.h"

#include "core/store/Database.h"
#include "core/store/Schema.h"
#include "ui/shell/PromptDialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QThread>

#include <memory>

namespace vorlane::ui {

Status runOffWindowThread(ProgressWindow &progress, const QString &bankPath, const BackgroundTask &task)
{
    // Queued to the window thread; dropped if the progress window is gone by then.
    const StageReport stage = [&progress](const QString &text) {
        QMetaObject::invokeMethod(
            &progress, [&progress, text] { progress.showStage(text); }, Qt::QueuedConnection);
    };
    Status opened;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        auto db = Database::open(bankPath, bank::password());
        if (!db) {
            opened = db.status();
            return;
        }
        task(**db, stage);
    }));
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    // The last stages may still be queued: shown now, they would bring the window back.
    QCoreApplication::removePostedEvents(&progress, QEvent::MetaCall);
    progress.hide();
    return opened;
}

} // namespace vorlane::ui
