/*
 * Runs bank work on a thread of its own while the window thread goes on running a nested event
 * loop. runOnWorker opens a second database connection on that thread, runs the task, and quits
 * the loop when the thread finishes. It then drops the stage texts still queued and hides the
 * progress window. Stage texts reach the progress window as queued calls. runCancellable also
 * hands the window a CancelToken and installs an InputGate, so that only the progress window takes
 * input. It swaps the caller's hourglass for a busy cursor while the work runs, and calls the test
 * hook after each stage.
 */
#include "ui/shell/BackgroundWork.h"

#include "core/CancelToken.h"
#include "core/store/Database.h"
#include "core/store/Schema.h"
#include "ui/shell/PromptDialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPushButton>
#include <QThread>
#include <QWindow>

#include <memory>

namespace vorlane::ui {

namespace {

// A function-local static, so the hook exists before any test sets it. Each cancellable run copies
// it once, at its start.
std::function<void(CancelToken &)> &stageHook()
{
    static std::function<void(CancelToken &)> hook;
    return hook;
}

// Drops the user's input everywhere but in the progress window while a cancellable job runs.
class InputGate : public QObject
{
    Q_OBJECT

public:
    explicit InputGate(const ProgressWindow &progress)
        : m_progress(progress)
    {
        // Installed on the application object, the filter sees the events of every object before
        // they are delivered.
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~InputGate() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!isInput(*event))
            return false;
        // The keys stay with the window the user was in, so Esc there is how the keyboard
        // reaches 取消.
        if (event->type() == QEvent::KeyPress) {
            // Esc is acted on here, whichever widget has the focus, but only while 取消 is visible
            // and enabled. Once the commit has begun the button is disabled, and Esc does nothing.
            const auto *key = static_cast<const QKeyEvent *>(event);
            QPushButton *cancel = m_progress.cancelButton();
            if (key->key() == Qt::Key_Escape && !key->isAutoRepeat() && cancel->isVisible()
                && cancel->isEnabled())
                cancel->click();
        }
        // Returning true drops the event. Input aimed at the progress window or its children goes
        // on to them.
        return !inProgressWindow(watched);
    }

private:
    static bool isInput(const QEvent &event)
    {
        switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return true;
        case QEvent::Close:
            return event.spontaneous(); // the window manager's close, not the program's own
        default:
            return false;
        }
    }

    bool inProgressWindow(QObject *watched) const
    {
        // A widget counts when it is the progress window or lies inside it. A QWindow counts only
        // when it is the progress window's native window.
        if (auto *widget = qobject_cast<QWidget *>(watched))
            return widget == &m_progress || m_progress.isAncestorOf(widget);
        if (auto *window = qobject_cast<QWindow *>(watched))
            return window == m_progress.windowHandle();
        return false;
    }

    const ProgressWindow &m_progress;
};

// Queued to the window thread; dropped if the progress window is gone by then.
StageReport stageReport(ProgressWindow &progress)
{
    return [&progress](const QString &text) {
        QMetaObject::invokeMethod(
            &progress, [&progress, text] { progress.showStage(text); }, Qt::QueuedConnection);
    };
}

Status runOnWorker(ProgressWindow &progress, const QString &bankPath, QEventLoop::ProcessEventsFlags flags,
    const std::function<void(Database &db)> &task)
{
    Status opened;
    // The lambda captures opened, bankPath and task by reference. They outlive the thread because
    // this function waits for it before returning.
    std::unique_ptr<QThread> worker(QThread::create([&] {
        // The connection is opened on the worker itself. When opening fails, the status is kept,
        // the task is skipped, and opened is returned. Otherwise opened stays a default Status.
        auto db = Database::open(bankPath, bank::password());
        if (!db) {
            opened = db.status();
            return;
        }
        task(**db);
    }));
    QEventLoop loop;
    // The thread's finished signal is queued to this thread, where it ends the nested loop.
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    // runOffWindowThread passes ExcludeUserInputEvents. runCancellable passes AllEvents, so that
    // clicks can reach 取消, and leaves the InputGate to drop the rest.
    loop.exec(flags);
    // Makes sure the thread has fully ended before the QThread is destroyed at the end of the
    // scope.
    worker->wait();
    // The last stages may still be queued: shown now, they would bring the window back.
    QCoreApplication::removePostedEvents(&progress, QEvent::MetaCall);
    progress.hide();
    return opened;
}

} // namespace

Status runOffWindowThread(ProgressWindow &progress, const QString &bankPath, const BackgroundTask &task)
{
    const StageReport stage = stageReport(progress);
    return runOnWorker(
        progress, bankPath, QEventLoop::ExcludeUserInputEvents, [&](Database &db) { task(db, stage); });
}

Status runCancellable(ProgressWindow &progress, const QString &bankPath, const CancellableTask &task)
{
    CancelToken token;
    // The notice is raised on the worker, so it is queued to the progress window's thread like the
    // stage texts.
    token.setCommitNotice([&progress] {
        QMetaObject::invokeMethod(
            &progress, [&progress] { progress.commitBegun(); }, Qt::QueuedConnection);
    });
    const StageReport show = stageReport(progress);
    const std::function<void(CancelToken &)> hook = stageHook();
    // The text is queued to the window first. The hook then runs on the worker, where a test can
    // hold the task until it has pressed 取消.
    const StageReport stage = [&show, &hook, &token](const QString &text) {
        show(text);
        if (hook)
            hook(token);
    };
    // The token is offered before the gate is installed, and it is withdrawn only after the worker
    // has ended.
    progress.offerCancel(token);
    InputGate gate(progress);
    // The caller's hourglass would hide that 取消 can be pressed: busy, but clickable, meanwhile.
    const QCursor *const waiting = QApplication::overrideCursor();
    // The caller's cursor is copied because the pointer belongs to the application's cursor stack,
    // which changeOverrideCursor alters.
    const QCursor caller = waiting ? *waiting : QCursor();
    if (waiting)
        QApplication::changeOverrideCursor(Qt::BusyCursor);
    const Status opened = runOnWorker(
        progress, bankPath, QEventLoop::AllEvents, [&](Database &db) { task(db, stage, token); });
    // Puts the caller's shape back in place of the busy cursor, at the same level of the stack.
    if (waiting)
        QApplication::changeOverrideCursor(caller);
    progress.withdrawCancel();
    return opened;
}

void setStageHookForTests(std::function<void(CancelToken &)> hook)
{
    stageHook() = std::move(hook);
}

} // namespace vorlane::ui

#include "BackgroundWork.moc"
