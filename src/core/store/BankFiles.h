#pragma once

#include "core/Status.h"
#include "core/store/Schema.h"

#include <QString>
#include <QStringList>

namespace vorlane {

// Where the user's bank lives: the path given with --bank, else VORLANE_BANK, else the bank in
// the user's data folder, which is seeded from the demo bank beside the program on first start.
struct BankLocation
{
    QString path;
    bool explicitPath = false; // chosen by --bank or VORLANE_BANK: used as it is, never seeded
    // How long another program holding the bank is waited for; tests wait less.
    int busyTimeoutMs = bank::BusyTimeoutMs;
};

BankLocation locateBank(const QStringList &arguments, const QString &appDir);

// Whether two paths name the same bank file: relative paths, "..", links and a missing file's
// folder links are resolved before comparing. An empty path is no bank.
bool sameBankFile(const QString &first, const QString &second);

// Whether a path the user chose names the bank or one of SQLite's files beside it (-wal, -shm,
// -journal). Such a file must not be opened in the program's process other than through SQLite
// (closing any other descriptor of it drops the process's locks), nor written over.
bool isBankOrItsJournal(const QString &path, const QString &bankPath);

// Copies the bank shipped under appDir/data/ to the location when nothing is there yet.
Status seedBankIfMissing(const BankLocation &location, const QString &appDir);

} // namespace vorlane
