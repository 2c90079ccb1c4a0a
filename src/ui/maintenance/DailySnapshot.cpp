/*
 * Takes at most one snapshot per object, on a low-priority worker thread, and only when the store
 * has none dated today; the outcome goes out through failed and finished. startIfDue creates the
 * thread, wait and the destructor block until it ends, and tellFailuresBeside turns failed into a
 * single non-modal box at a time.
 */
#include "ui/maintenance/DailySnapshot.h"

#include "core/log/Logging.h"
#include "core/store/BankSnapshots.h"
#include "core/store/Database.h"
#include "core/store/Schema.h"
#include "core/store/StoreError.h"
#include "ui/shell/FailureText.h"

#include <QAbstractButton>
#include <QMessageBox>

#include <QThread>

namespace vorlane::ui {

DailySnapshot::DailySnapshot(QString bankPath, const Clock &clock, QObject *parent)
    : QObject(parent)
    , m_bankPath(std::move(bankPath))
    , m_clock(clock)
{
}

DailySnapshot::~DailySnapshot()
{
    // The worker uses this object's path, clock and signals, so the object must not go away before
    // the worker ends.
    wait();
}

void DailySnapshot::startIfDue()
{
    // A thread already made, even one that has finished, blocks a second start.
    if (m_thread || BankSnapshots(m_bankPath, m_clock).takenToday())
        return;
    m_thread = QThread::create([this] {
        // A connection of this thread's own: SQLite connections are not shared across threads.
        auto db = Database::open(m_bankPath, bank::password());
        if (!db) {
            // failed comes before finished; both are emitted on the worker thread, so receivers on
            // the window thread get them queued.
            emit failed(db.status());
            emit finished(false, db.reason());
            return;
        }
        const Result<SnapshotInfo> taken
            = BankSnapshots(m_bankPath, m_clock).take(**db, SnapshotReason::Daily);
        if (taken)
            qCInfo(lcStore).noquote() << "daily snapshot:" << taken->path;
        else {
            qCWarning(lcStore).noquote() << "daily snapshot failed:" << taken.status().logText();
            emit failed(taken.status());
        }
        emit finished(taken.ok(), taken ? taken->path : taken.reason());
    });
    // Parented so the thread object is deleted with this one, which happens after the wait in the
    // destructor.
    m_thread->setParent(this);
    m_thread->start(QThread::LowPriority);
}

void DailySnapshot::tellFailuresBeside(QWidget *owner)
{
    connect(this, &DailySnapshot::failed, owner, [this, owner](const Status &failure) {
        // The QPointer clears itself when the box is deleted on close, so a later failure can show
        // a new box; failures are dropped while one is open.
        if (m_notice)
            return;
        FailureText text = failureText(failure, tr("今天的自动备份没有完成"));
        // Failures that are not store errors add their reason to the sentence.
        if (!isStoreKind(failure.kind()))
            text.sentence = tr("今天的自动备份没有完成：%1").arg(failure.reason());
        m_notice = new QMessageBox(QMessageBox::Warning, tr("提示"),
            text.sentence + tr("\n之后可以在“数据备份”中点“立即备份”，再备份一次。"), QMessageBox::Ok, owner);
        m_notice->setObjectName(QStringLiteral("snapshotFailedNotice"));
        m_notice->button(QMessageBox::Ok)->setText(tr("知道了"));
        m_notice->setAttribute(Qt::WA_DeleteOnClose);
        // Beside the menu, not over it: the user goes on working and reads it when they like.
        m_notice->setWindowModality(Qt::NonModal);
        m_notice->show();
    });
}

QMessageBox *DailySnapshot::failureNotice() const
{
    return m_notice;
}

void DailySnapshot::wait()
{
    // Does nothing if no copy was ever started.
    if (m_thread)
        m_thread->wait();
}

} // namespace vorlane::ui
