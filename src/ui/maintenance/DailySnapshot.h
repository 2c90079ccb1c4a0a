#pragma once

#include "core/Status.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QMessageBox;
class QThread;
class QWidget;

namespace vorlane {
class Clock;
}

namespace vorlane::ui {

// The first start of a day copies the bank to a dated snapshot, on a thread of its own with a
// connection of its own, so the menu shows without waiting for it. The program waits for a
// copy under way before it ends.
class DailySnapshot : public QObject
{
    Q_OBJECT

public:
    DailySnapshot(QString bankPath, const Clock &clock, QObject *parent = nullptr);
    ~DailySnapshot() override;

    // Starts the copy when no snapshot is dated today yet.
    void startIfDue();
    void wait();
    // A copy that fails is told to the user once, in a notice beside owner that leaves the
    // menu free (the log alone would leave them trusting a backup that is not there).
    void tellFailuresBeside(QWidget *owner);
    // The notice shown, while it is open.
    QMessageBox *failureNotice() const;

signals:
    // The copy ended: ok, and where it went or why it failed.
    void finished(bool ok, const QString &pathOrReason);
    void failed(const vorlane::Status &failure);

private:
    QString m_bankPath;
    const Clock &m_clock;
    QThread *m_thread = nullptr;
    QPointer<QMessageBox> m_notice;
};

} // namespace vorlane::ui
