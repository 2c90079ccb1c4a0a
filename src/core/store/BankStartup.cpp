/*
 * Opens the bank for the working session and turns every obstacle into a refusal the user can act
 * on. openBankForWork works in a fixed order. It seeds a missing bank, then checks that the path
 * is a writable file in a writable folder on a writable disk with enough free space. Next it opens
 * the bank and takes and releases a write lock. Each failure returns a BankOpening whose refusal
 * holds a kind, a sentence for the user and a detail for the log. Success returns one whose db is
 * set. advice and message add the kind's remedy to the reason.
 */
#include "core/store/BankStartup.h"

#include "core/store/BankFiles.h"
#include "core/store/Database.h"
#include "core/store/Schema.h"
#include "core/store/StoreError.h"

// Defined before the SQLCipher header so that its key functions are declared.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace vorlane {

namespace {
struct BankStartupText
{
    Q_DECLARE_TR_FUNCTIONS(BankStartup)
};

// An empty detail falls back to the reason, so the log always gets text. For example,
// refused(Missing, "找不到…") stores the same sentence in both.
BankOpening refused(BankRefusal::Kind kind, const QString &reason, const QString &detail = {})
{
    BankOpening opening;
    opening.refusal = { kind, reason, detail.isEmpty() ? reason : detail };
    return opening;
}

} // namespace

QString BankRefusal::advice() const
{
    // Missing, NotABank and Damaged share one remedy. Other, and any value not listed, falls
    // through to the general retry advice below the switch.
    switch (kind) {
    case Kind::Missing:
    case Kind::NotABank:
    case Kind::Damaged:
        return BankStartupText::tr("可以恢复一个自动备份的题库，或重新安装本软件。");
    case Kind::ReadOnly:
        return BankStartupText::tr("请检查题库文件及其文件夹的权限，使它们可以写入。");
    case Kind::Locked:
        return BankStartupText::tr("请关闭正在使用题库的其他程序后再运行本软件。");
    case Kind::DiskFull:
        return BankStartupText::tr("请腾出一些磁盘空间后再运行本软件。");
    case Kind::Newer:
        return BankStartupText::tr("请使用新版本的本软件。");
    case Kind::Other:
        break;
    }
    return BankStartupText::tr("请稍后再试；如果问题依旧，请重新安装本软件。");
}

QString BankRefusal::message() const
{
    return BankStartupText::tr("无法连接数据库！\n\n%1\n\n%2").arg(reason, advice());
}

// Busy becomes Locked. Every failure kind without a refusal of its own becomes Other, None and
// Cancelled included.
BankRefusal::Kind refusalKindFor(FailureKind kind)
{
    using Kind = BankRefusal::Kind;
    switch (kind) {
    case FailureKind::Missing:
        return Kind::Missing;
    case FailureKind::Newer:
        return Kind::Newer;
    case FailureKind::NotABank:
        return Kind::NotABank;
    case FailureKind::Damaged:
        return Kind::Damaged;
    case FailureKind::Busy:
        return Kind::Locked;
    case FailureKind::ReadOnly:
        return Kind::ReadOnly;
    case FailureKind::DiskFull:
        return Kind::DiskFull;
    case FailureKind::None:
    case FailureKind::Other:
    case FailureKind::DiskError:
    case FailureKind::BadFile:
    case FailureKind::Duplicate:
    case FailureKind::Empty:
    case FailureKind::Refused:
    case FailureKind::Cancelled:
        break;
    }
    return Kind::Other;
}

BankOpening openBankForWork(const BankLocation &location, const QString &appDir)
{
    using Kind = BankRefusal::Kind;
    // A failed seed leaves no bank to open, so it is reported as Missing.
    if (const Status seeded = seedBankIfMissing(location, appDir); !seeded)
        return refused(Kind::Missing, seeded.reason());
    const QFileInfo file(location.path);
    // Checked before exists(), which is also true for a folder.
    if (file.isDir())
        return refused(Kind::Missing,
            BankStartupText::tr("题库的位置上是一个文件夹，不是题库文件：%1").arg(location.path));
    if (!file.exists())
        return refused(Kind::Missing, BankStartupText::tr("找不到题库文件：%1").arg(location.path));
    // Decided before anything opens the file: a bank that cannot be written would pass the
    // checks and then fail at the first answer (or, in the old journal, fail half-way here).
    if (!file.isWritable())
        return refused(
            Kind::ReadOnly, BankStartupText::tr("题库文件是只读的，不能写入：%1").arg(location.path));
    const QString folder = file.absolutePath();
    // SQLite creates its journal and log files beside the bank, so the folder must be writable as
    // well as the file.
    if (!QFileInfo(folder).isWritable())
        return refused(Kind::ReadOnly, BankStartupText::tr("题库所在的文件夹不能写入：%1").arg(folder));
    const QStorageInfo storage(folder);
    // An invalid storage info is not taken to mean read-only or full.
    if (storage.isValid() && storage.isReadOnly())
        return refused(Kind::ReadOnly, BankStartupText::tr("题库所在的磁盘是只读的：%1").arg(folder));
    // A negative count is not treated as full. With 512000 bytes free and a higher minimum, the
    // message reads "只剩 500 KB", using integer division by 1024.
    if (storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < MinimumFreeBytes)
        return refused(Kind::DiskFull,
            BankStartupText::tr("题库所在的磁盘已满（只剩 %1 KB）：%2")
                .arg(storage.bytesAvailable() / 1024)
                .arg(folder));

    auto opened = openBank(location.path, location.busyTimeoutMs);
    if (!opened) {
        const Kind kind = refusalKindFor(opened.kind());
        // The store's second line may be the engine's own words; the user gets a sentence.
        QString reason = opened.reason().section(QLatin1Char('\n'), 0, 0);
        // Causes known to the user get a fixed sentence naming the path. Newer keeps the store's
        // whole reason, and Other keeps only its first line. The untouched store text always goes
        // to the detail.
        if (kind == Kind::NotABank)
            reason = BankStartupText::tr("这不是本软件的题库文件，或者密码不符、文件已损坏：%1")
                         .arg(location.path);
        else if (kind == Kind::Damaged)
            reason = BankStartupText::tr("题库文件已损坏：%1").arg(location.path);
        else if (kind == Kind::Newer)
            reason = opened.reason();
        else if (kind == Kind::Locked)
            reason = BankStartupText::tr("题库正被另一个程序使用：%1").arg(location.path);
        else if (kind == Kind::ReadOnly)
            reason = BankStartupText::tr("题库文件不能写入：%1").arg(location.path);
        else if (kind == Kind::DiskFull)
            reason = BankStartupText::tr("题库所在的磁盘已满：%1").arg(folder);
        return refused(kind, reason, opened.reason());
    }
    std::shared_ptr<Database> db = *opened;
    // A write lock, taken and let go: another program that holds the bank is waited for (the
    // busy timeout) and then named, instead of failing every answer later.
    const int rc = sqlite3_exec(db->handle(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        const QString detail = db->lastError();
        // The extended code is masked to its primary code. SQLITE_BUSY_SNAPSHOT (517) & 0xff gives
        // 5, which is SQLITE_BUSY, so it is reported as Locked.
        const int code = rc & 0xff;
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
            return refused(
                Kind::Locked, BankStartupText::tr("题库正被另一个程序使用：%1").arg(location.path), detail);
        if (code == SQLITE_READONLY)
            return refused(
                Kind::ReadOnly, BankStartupText::tr("题库文件不能写入：%1").arg(location.path), detail);
        return refused(Kind::Other, BankStartupText::tr("无法写入题库文件：%1").arg(location.path), detail);
    }
    // Nothing was written inside the transaction; the lock was only a test, so it is rolled back
    // at once and the result is not checked.
    sqlite3_exec(db->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    BankOpening opening;
    opening.db = db;
    return opening;
}

} // namespace vorlane
