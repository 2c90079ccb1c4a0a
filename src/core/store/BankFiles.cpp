/*
 * Works out where the bank file lives, tells whether two paths name the same file, and copies the
 * bank shipped with the program into place on first start. locateBank picks the --bank argument
 * first, then the VORLANE_BANK variable, then the app data folder. Only that last choice is marked
 * not explicit, and seedBankIfMissing fills only such a location. sameBankFile and
 * isBankOrItsJournal compare resolved paths, so a path the user chose can be checked against the
 * bank and SQLite's files beside it.
 */
#include "core/store/BankFiles.h"

#include "core/store/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace vorlane {

namespace {
struct BankFilesText
{
    Q_DECLARE_TR_FUNCTIONS(BankFiles)
};
} // namespace

BankLocation locateBank(const QStringList &arguments, const QString &appDir)
{
    // The program folder is not consulted; the fallback path depends only on the platform's app
    // data location.
    Q_UNUSED(appDir);
    const qsizetype flag = arguments.indexOf(QStringLiteral("--bank"));
    // A trailing "--bank" with no value is ignored and the environment is tried. For {"app",
    // "--bank", "/x.db"} the flag is at 1 and the path is "/x.db".
    if (flag >= 0 && flag + 1 < arguments.size())
        return { arguments.at(flag + 1), true };
    const QString fromEnvironment = qEnvironmentVariable("VORLANE_BANK");
    // An empty VORLANE_BANK counts as unset.
    if (!fromEnvironment.isEmpty())
        return { fromEnvironment, true };
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return { QDir(dataDir).filePath(QString::fromLatin1(bank::FileName)), false };
}

namespace {

// An existing file gets its canonical path, with links and ".." resolved. For a missing file only
// its folder is canonicalised and the name appended. If the folder is missing too, the absolute
// path is merely cleaned.
QString resolvedPath(const QString &path)
{
    const QFileInfo file(path);
    if (file.exists())
        return file.canonicalFilePath();
    // Not there (yet): resolve the folder, which usually is.
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QDir::cleanPath(file.absoluteFilePath())
                            : QDir(folder).filePath(file.fileName());
}

} // namespace

bool sameBankFile(const QString &first, const QString &second)
{
    // An empty path matches nothing, not even another empty path.
    if (first.isEmpty() || second.isEmpty())
        return false;
    return resolvedPath(first) == resolvedPath(second);
}

bool isBankOrItsJournal(const QString &path, const QString &bankPath)
{
    // The empty suffix compares the bank itself. For bank "/d/b.db", "/d/b.db-wal" also matches.
    for (const char *suffix : { "", "-wal", "-shm", "-journal" })
        if (sameBankFile(path, bankPath + QLatin1String(suffix)))
            return true;
    return false;
}

Status seedBankIfMissing(const BankLocation &location, const QString &appDir)
{
    // Explicit paths are never seeded; a missing explicit file is left for the caller to report.
    if (location.explicitPath || QFileInfo::exists(location.path))
        return {};
    const QString shipped
        = QDir(appDir).filePath(QStringLiteral("data/") + QString::fromLatin1(bank::FileName));
    if (!QFileInfo::exists(shipped))
        return Status::failure(BankFilesText::tr("找不到随程序提供的题库：%1").arg(shipped));
    if (!QDir().mkpath(QFileInfo(location.path).absolutePath()))
        return Status::failure(
            BankFilesText::tr("无法建立数据文件夹：%1").arg(QFileInfo(location.path).absolutePath()));
    // Copy to a temporary name first so that an interrupted copy never leaves half a bank.
    const QString partial = location.path + QStringLiteral(".part");
    // A leftover ".part" from an interrupted earlier run is removed first, since QFile::copy fails
    // when the target already exists.
    QFile::remove(partial);
    if (!QFile::copy(shipped, partial) || !QFile::rename(partial, location.path)) {
        QFile::remove(partial);
        return Status::failure(BankFilesText::tr("无法复制题库到：%1").arg(location.path));
    }
    QFile(location.path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return {};
}

} // namespace vorlane
