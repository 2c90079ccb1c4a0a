#include "core/store/BankSnapshots.h"

#include "core/CancelToken.h"

#include "core/Clock.h"
#include "core/store/Database.h"
#include "core/store/Migrations.h"
#include "core/store/Schema.h"
#include "core/store/StoreError.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

namespace vorlane {

namespace {
struct BankSnapshotsText
{
    Q_DECLARE_TR_FUNCTIONS(BankSnapshots)
};

constexpr int KeptDays = 7;
constexpr int KeptWeeks = 4;
// A snapshot taken before an upgrade, a repair, a restore or a paper deletion was named to
// the user as the way back; it stays this long whatever the daily rule would keep.
constexpr int KeptDaysOfPromised = 7;

struct ReasonName
{
    SnapshotReason reason;
    const char *tag;
};
constexpr ReasonName ReasonNames[] = {
    { SnapshotReason::Daily, "daily" },
    { SnapshotReason::BeforeDelete, "delete" },
    { SnapshotReason::BeforeUpgrade, "upgrade" },
    { SnapshotReason::BeforeRepair, "repair" },
    { SnapshotReason::BeforeRestore, "restore" },
};

QString tagOf(SnapshotReason reason)
{
    for (const ReasonName &entry : ReasonNames)
        if (entry.reason == reason)
            return QString::fromLatin1(entry.tag);
    return QStringLiteral("daily");
}

void removeWithSidecars(const QString &path)
{
    for (const char *suffix : { "", "-journal", "-wal", "-shm" })
        QFile::remove(path + QLatin1String(suffix));
}

// A rename is durable only once the folder that holds the name is on disk too.
void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool syncFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// Runs the backup API from one connection's main database into another's, all pages in one
// step, so that the destination is written in a single transaction.
Status backupPages(sqlite3 *from, sqlite3 *to)
{
    sqlite3_backup *backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup)
        return Status::failure(QString::fromUtf8(sqlite3_errmsg(to)));
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE)
        return Status::failure(QString::fromUtf8(sqlite3_errstr(stepped)));
    if (finished != SQLITE_OK)
        return Status::failure(QString::fromUtf8(sqlite3_errmsg(to)));
    return {};
}

// A connection of its own to the copy under way, keyed as every bank is.
using CopyConnection = std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)>;

Result<sqlite3 *> openCopy(const QString &path, CopyConnection &connection, int flags)
{
    sqlite3 *raw = nullptr;
    const int rc
        = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    connection.reset(raw);
    if (rc != SQLITE_OK)
        return Result<sqlite3 *>::failure(FailureKind::ReadOnly, QString(),
            QString::fromUtf8(raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)));
    const QByteArray key = bank::password();
    if (sqlite3_key(raw, key.constData(), int(key.size())) != SQLITE_OK || !Database::pinCipherSettings(raw))
        return Result<sqlite3 *>::failure(QString(), QString::fromUtf8(sqlite3_errmsg(raw)));
    return raw;
}

FailureKind kindOfCode(int code)
{
    switch (code & 0xff) {
    case SQLITE_FULL:
        return FailureKind::DiskFull;
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        return FailureKind::ReadOnly;
    case SQLITE_IOERR:
        return FailureKind::DiskError;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return FailureKind::Busy;
    default:
        return FailureKind::Other;
    }
}

// Writes the copy under its temporary name through SQLite's backup API: the pages come
// through the source connection (with what its log holds), so nothing in this process opens
// the bank's own files. Opening and closing one of them here would drop every POSIX lock the
// process holds on the bank, and another program could then fold and delete the log that
// the running program still writes to. The copy is re-encrypted with the bank password and
// turned to a rollback journal, so that it is one self-contained file that opens read-only.
Status writeCopy(Database &source, const QString &partial)
{
    {
        CopyConnection copy(nullptr, &sqlite3_close_v2);
        const Result<sqlite3 *> opened = openCopy(partial, copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        if (!opened)
            return opened.status();
        sqlite3_backup *backup = sqlite3_backup_init(*opened, "main", source.handle(), "main");
        if (!backup)
            return Status::failure(kindOfCode(sqlite3_extended_errcode(*opened)), QString(),
                QString::fromUtf8(sqlite3_errmsg(*opened)));
        // All pages in one step: one read transaction on the bank, so the copy is one moment.
        int stepped = sqlite3_backup_step(backup, -1);
        for (int retry = 0; (stepped == SQLITE_BUSY || stepped == SQLITE_LOCKED) && retry < 50; ++retry) {
            sqlite3_sleep(100);
            stepped = sqlite3_backup_step(backup, -1);
        }
        const int finished = sqlite3_backup_finish(backup);
        if (stepped != SQLITE_DONE)
            return Status::failure(
                kindOfCode(stepped), QString(), QString::fromUtf8(sqlite3_errstr(stepped)));
        if (finished != SQLITE_OK)
            return Status::failure(
                kindOfCode(finished), QString(), QString::fromUtf8(sqlite3_errmsg(*opened)));
    }
    // The copied header names the bank's journal (WAL); a fresh connection reads it and turns
    // the copy back to a rollback journal.
    CopyConnection copy(nullptr, &sqlite3_close_v2);
    const Result<sqlite3 *> opened = openCopy(partial, copy, SQLITE_OPEN_READWRITE);
    if (!opened)
        return opened.status();
    char *message = nullptr;
    const int rc = sqlite3_exec(*opened, "PRAGMA journal_mode=DELETE", nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        const QString reason = QString::fromUtf8(message ? message : sqlite3_errmsg(*opened));
        sqlite3_free(message);
        return Status::failure(kindOfCode(rc), QString(), reason);
    }
    copy.reset();
    QFile(partial).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (!syncFile(partial))
        return Status::failure(
            FailureKind::DiskError, QString(), QStringLiteral("fsync failed: %1").arg(partial));
    return {};
}

QString snapshotPattern(const QString &stem)
{
    return QStringLiteral("^%1-(\\d{8}-\\d{6})-([a-z]+)(?:-(\\d+))?\\.db$")
        .arg(QRegularExpression::escape(stem));
}

} // namespace

Status copyBank(Database &source, const QString &targetPath)
{
    if (QFileInfo::exists(targetPath))
        return Status::failure(FailureKind::Refused, BankSnapshotsText::tr("文件已存在：%1").arg(targetPath));
    const QString partial = targetPath + QStringLiteral(".part");
    removeWithSidecars(partial);
    Status written;
    try {
        written = writeCopy(source, partial);
    } catch (const StoreError &error) {
        written = Status::failure(error.kind(), QString(), error.detail());
    }
    if (written)
        written = checkBankCopy(partial);
    if (written && !QFile::rename(partial, targetPath))
        written = Status::failure(
            FailureKind::DiskError, BankSnapshotsText::tr("无法改名为：%1").arg(targetPath));
    if (!written) {
        removeWithSidecars(partial);
        return Status::failure(
            written.kind(), BankSnapshotsText::tr("无法备份题库到 %1。").arg(targetPath), written.logText());
    }
    syncFolder(QFileInfo(targetPath).absolutePath());
    return {};
}

Status checkBankCopy(const QString &path)
{
    auto opened = Database::open(path, bank::password(), Database::Mode::ReadOnly);
    if (!opened)
        return opened.status();
    try {
        const QString check = (*opened)->scalar(QStringLiteral("PRAGMA quick_check(1)")).toString();
        if (check != QLatin1String("ok"))
            return Status::failure(BankSnapshotsText::tr("题库文件已损坏：%1").arg(path), check);
    } catch (const StoreError &error) {
        return Status::failure(BankSnapshotsText::tr("题库文件已损坏：%1").arg(path), error.detail());
    }
    return checkBankTables(**opened);
}

// ---- BankSnapshots --------------------------------------------------------------------------

BankSnapshots::BankSnapshots(QString bankPath, const Clock &clock)
    : m_bankPath(std::move(bankPath))
    , m_clock(clock)
{
}

QString BankSnapshots::folder() const
{
    return QFileInfo(m_bankPath).absoluteDir().filePath(QStringLiteral("snapshots"));
}

Result<QString> BankSnapshots::newSnapshotPath(SnapshotReason reason) const
{
    if (!QDir().mkpath(folder()))
        return Result<QString>::failure(BankSnapshotsText::tr("无法建立备份文件夹：%1").arg(folder()));
    const QString base = QStringLiteral("%1-%2-%3")
                             .arg(QFileInfo(m_bankPath).completeBaseName(),
                                 m_clock.now().toString(QStringLiteral("yyyyMMdd-HHmmss")), tagOf(reason));
    // Two in the same second (a quick second deletion) each keep their own file.
    QString path = QDir(folder()).filePath(base + QStringLiteral(".db"));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QDir(folder()).filePath(QStringLiteral("%1-%2.db").arg(base).arg(n));
    return path;
}

Result<SnapshotInfo> BankSnapshots::take(Database &db, SnapshotReason reason, Thinning thinning)
{
    const Result<QString> path = newSnapshotPath(reason);
    if (!path)
        return path.status();
    if (const Status copied = copyBank(db, *path); !copied)
        return copied;
    if (thinning == Thinning::Now)
        thin({ *path });
    const QDateTime now = m_clock.now();
    SnapshotInfo info;
    info.path = *path;
    info.taken = QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
    info.reason = reason;
    info.size = QFileInfo(*path).size();
    return info;
}

void BankSnapshots::discard(const QString &snapshotPath)
{
    removeWithSidecars(snapshotPath);
}

bool BankSnapshots::takenToday() const
{
    const QDate today = m_clock.today();
    const QList<SnapshotInfo> all = list();
    return std::any_of(
        all.cbegin(), all.cend(), [&](const SnapshotInfo &s) { return s.taken.date() == today; });
}

QList<SnapshotInfo> BankSnapshots::list() const
{
    const QRegularExpression form(snapshotPattern(QFileInfo(m_bankPath).completeBaseName()));
    struct Found
    {
        SnapshotInfo info;
        int sequence;
    };
    QList<Found> found;
    const QFileInfoList files = QDir(folder()).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo &file : files) {
        const QRegularExpressionMatch match = form.match(file.fileName());
        if (!match.hasMatch())
            continue;
        const QDateTime taken = QDateTime::fromString(match.captured(1), QStringLiteral("yyyyMMdd-HHmmss"));
        const auto name = std::find_if(std::begin(ReasonNames), std::end(ReasonNames),
            [&](const ReasonName &entry) { return match.captured(2) == QLatin1String(entry.tag); });
        if (!taken.isValid() || name == std::end(ReasonNames))
            continue;
        found.append({ SnapshotInfo { file.absoluteFilePath(), taken, name->reason, file.size() },
            match.captured(3).isEmpty() ? 1 : match.captured(3).toInt() });
    }
    std::sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        return a.info.taken != b.info.taken ? a.info.taken > b.info.taken : a.sequence > b.sequence;
    });
    QList<SnapshotInfo> snapshots;
    for (const Found &entry : found)
        snapshots.append(entry.info);
    return snapshots;
}

qint64 BankSnapshots::answersRecorded(const QString &snapshotPath)
{
    auto opened = Database::open(snapshotPath, bank::password(), Database::Mode::ReadOnly);
    if (!opened)
        return -1;
    try {
        return (*opened)->scalar(QStringLiteral("SELECT coalesce(sum(E3), 0) FROM tab_answ")).toLongLong();
    } catch (const StoreError &error) {
        logStoreError(error, "snapshot answer count");
        return -1;
    }
}

std::optional<SnapshotInfo> BankSnapshots::newestGood() const
{
    for (const SnapshotInfo &snapshot : list())
        if (checkBankCopy(snapshot.path))
            return snapshot;
    return std::nullopt;
}

int BankSnapshots::thin(const QStringList &keep)
{
    const QDateTime promisedSince = m_clock.now().addDays(-KeptDaysOfPromised);
    QSet<QDate> days;
    QSet<int> weeks;
    int deleted = 0;
    for (const SnapshotInfo &snapshot : list()) {
        const QDate day = snapshot.taken.date();
        int year = 0;
        const int week = day.weekNumber(&year);
        bool kept = false;
        if (!days.contains(day) && days.size() < KeptDays) {
            days.insert(day);
            kept = true;
        } else if (!days.contains(day) && !weeks.contains(year * 100 + week) && weeks.size() < KeptWeeks) {
            weeks.insert(year * 100 + week);
            kept = true;
        }
        const bool promised = snapshot.reason != SnapshotReason::Daily && snapshot.taken >= promisedSince;
        if (kept || promised || keep.contains(snapshot.path))
            continue;
        if (QFile::remove(snapshot.path))
            ++deleted;
    }
    // A copy that was cut short (the program ended during it) is of no use to anyone.
    const QStringList partials = QDir(folder()).entryList({ QStringLiteral("*.db.part") }, QDir::Files);
    for (const QString &name : partials)
        QFile::remove(QDir(folder()).filePath(name));
    return deleted;
}

Status BankSnapshots::restore(Database &db, const SnapshotInfo &snapshot, CancelToken *cancel)
{
    if (const Status checked = checkBankCopy(snapshot.path); !checked)
        return Status::failure(
            BankSnapshotsText::tr("备份文件无法使用：%1").arg(checked.reason()), checked.detail());
    const auto cancelled = [] {
        return Status::failure(
            FailureKind::Cancelled, storeFailureSentence(FailureKind::Cancelled, StoreAction::Write));
    };
    // The bank as it is now, so that the restore itself can be undone. Not thinned yet: that
    // could take the very snapshot being restored.
    const Result<QString> beforePath = newSnapshotPath(SnapshotReason::BeforeRestore);
    if (!beforePath)
        return beforePath.status();
    if (CancelToken::stopHere(cancel))
        return cancelled();
    if (const Status kept = copyBank(db, *beforePath); !kept)
        return kept;

    auto source = Database::open(snapshot.path, bank::password(), Database::Mode::ReadOnly);
    if (!source)
        return source.status();
    try {
        CancelToken::beginCommit(cancel);
    } catch (const StoreError &) {
        // Nothing was restored: the copy of the bank as it is would only stand among the
        // backups as one more of the same.
        removeWithSidecars(*beforePath);
        return cancelled();
    }
    if (const Status copied = backupPages((*source)->handle(), db.handle()); !copied)
        return Status::failure(BankSnapshotsText::tr("恢复失败，题库没有改变。"), copied.logText());
    source.value().reset();
    try {
        // The copied header names the snapshot's journal; the bank keeps its own.
        if (db.scalar(QStringLiteral("PRAGMA journal_mode"))
                .toString()
                .compare(QLatin1String("wal"), Qt::CaseInsensitive)
            != 0)
            db.execScript(QStringLiteral("PRAGMA journal_mode=WAL"));
    } catch (const StoreError &) {
        // The restored content is complete either way; the journal only affects speed.
    }
    // A snapshot from before the program's last change of tables is brought forward as at
    // opening, so that the history and memory states exist and follow from its answers.
    if (const Status migrated = migrateBank(db); !migrated)
        return migrated;
    // The snapshot just restored from stays, whatever its age: it is what the bank now is.
    thin({ *beforePath, snapshot.path });
    return {};
}

Result<QString> BankSnapshots::replaceDamagedBank(const SnapshotInfo &snapshot)
{
    if (const Status checked = checkBankCopy(snapshot.path); !checked)
        return Result<QString>::failure(
            BankSnapshotsText::tr("备份文件无法使用：%1").arg(checked.reason()), checked.detail());
    const QString damaged = QStringLiteral("%1.damaged-%2")
                                .arg(m_bankPath, m_clock.now().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    const QString partial = m_bankPath + QStringLiteral(".part");
    QFile::remove(partial);
    if (!QFile::copy(snapshot.path, partial) || !syncFile(partial)) {
        QFile::remove(partial);
        return Result<QString>::failure(BankSnapshotsText::tr("无法复制备份文件到：%1").arg(partial));
    }
    QFile(partial).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    // The damaged bank's log files go with it: replayed onto the restored file they would
    // damage it again.
    if (QFileInfo::exists(m_bankPath) && !QFile::rename(m_bankPath, damaged)) {
        QFile::remove(partial);
        return Result<QString>::failure(BankSnapshotsText::tr("无法改名：%1").arg(m_bankPath));
    }
    for (const char *suffix : { "-wal", "-shm", "-journal" })
        if (QFileInfo::exists(m_bankPath + QLatin1String(suffix)))
            QFile::rename(m_bankPath + QLatin1String(suffix), damaged + QLatin1String(suffix));
    if (!QFile::rename(partial, m_bankPath)) {
        QFile::rename(damaged, m_bankPath);
        QFile::remove(partial);
        return Result<QString>::failure(BankSnapshotsText::tr("无法改名为：%1").arg(m_bankPath));
    }
    syncFolder(QFileInfo(m_bankPath).absolutePath());
    return damaged;
}

QString BankSnapshots::reasonText(SnapshotReason reason)
{
    switch (reason) {
    case SnapshotReason::Daily:
        return BankSnapshotsText::tr("每日备份");
    case SnapshotReason::BeforeDelete:
        return BankSnapshotsText::tr("删除试卷前");
    case SnapshotReason::BeforeUpgrade:
        return BankSnapshotsText::tr("升级题库前");
    case SnapshotReason::BeforeRepair:
        return BankSnapshotsText::tr("修复数据前");
    case SnapshotReason::BeforeRestore:
        return BankSnapshotsText::tr("恢复备份前");
    }
    return {};
}

} // namespace vorlane
