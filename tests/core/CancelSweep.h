#pragma once

#include "core/CancelToken.h"
#include "core/store/Database.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace vorlane::test {

// Every row of every table (the full-text index's own tables too), as text: what a job that
// claims to have changed nothing must leave exactly as it was.
inline QStringList bankContents(Database &db)
{
    QStringList tables;
    {
        Statement names = db.prepare(QStringLiteral(
            "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%' AND sql NOT LIKE "
            "'CREATE VIRTUAL%' ORDER BY name"));
        while (names.next())
            tables << names.text(0);
    }
    QStringList lines = tables;
    for (const QString &table : std::as_const(tables)) {
        Statement rows = db.prepare(QStringLiteral("SELECT * FROM \"%1\" ORDER BY 1").arg(table));
        while (rows.next()) {
            QStringList values { table };
            for (int c = 0; c < rows.columnCount(); ++c)
                values << rows.value(c).toString();
            lines << values.join(QLatin1Char('|'));
        }
    }
    return lines;
}

// The files under a folder (snapshots included), but the bank's own log and shared memory,
// which SQLite keeps or drops as it likes.
inline QStringList filesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.endsWith(QLatin1String("-wal")) && !path.endsWith(QLatin1String("-shm")))
            files << path.mid(folder.size());
    }
    files.sort();
    return files;
}

// Twelve daily snapshots of the bank at bankPath, a year old, in its snapshots folder: more
// than the thinning keeps, so the thinning after a job that takes a snapshot deletes some of
// them, and a cancelled job must leave them all. Returns their paths.
inline QStringList placeStaleSnapshots(const QString &snapshotFolder, const QString &bankPath)
{
    QDir().mkpath(snapshotFolder);
    QStringList paths;
    for (int day = 1; day <= 12; ++day) {
        paths << QDir(snapshotFolder)
                     .filePath(QStringLiteral("%1-202503%2-080000-daily.db")
                                   .arg(QFileInfo(bankPath).completeBaseName())
                                   .arg(day, 2, 10, QLatin1Char('0')));
        QFile file(paths.last());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << paths.last().toStdString();
    }
    return paths;
}

// How many of these files are there.
inline int existing(const QStringList &paths)
{
    return int(
        std::count_if(paths.cbegin(), paths.cend(), [](const QString &path) { return QFile::exists(path); }));
}

// Cancels the job at its first safe point, then (on what that left, which must be what was
// there before) at its second, and so on, until a run passes all of its safe points: that run
// is not cancelled and must change what `state` shows. `run` gives whether the job said it was
// cancelled. Returns the number of safe points.
inline int cancelAtEachSafePoint(
    const std::function<QStringList()> &state, const std::function<bool(CancelToken &)> &run)
{
    const QStringList before = state();
    for (int at = 1; at < 1000; ++at) {
        CancelToken token;
        token.setCheckpointObserver([&token, at](int reached) {
            if (reached == at)
                token.cancel();
        });
        const bool cancelled = run(token);
        if (token.checkpointsReached() < at) {
            EXPECT_FALSE(cancelled) << "a run past every safe point said it was cancelled";
            EXPECT_NE(state(), before) << "the job did nothing: the sweep proves nothing";
            EXPECT_GT(at, 2) << "fewer safe points than expected";
            return at - 1;
        }
        EXPECT_TRUE(cancelled) << "cancelled at safe point " << at;
        EXPECT_EQ(token.checkpointsReached(), at) << "went on past the cancel";
        EXPECT_EQ(state(), before) << "a cancel at safe point " << at << " left a change behind";
    }
    ADD_FAILURE() << "the job never ran through";
    return 0;
}

} // namespace vorlane::test
