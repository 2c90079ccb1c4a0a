/*
 * Keeps two small per-question stores: favourites in tab_fav, each dated with the clock's today,
 * and the last question shown per chapter in tab_recite. Each method runs its own statement and
 * turns a StoreError into a failed Result or Status.
 */
#include "core/practice/PracticeMarks.h"

#include "core/Clock.h"
#include "core/store/Database.h"
#include "core/store/StoreError.h"

namespace vorlane {

Favourites::Favourites(Database &db, const Clock &clock)
    : m_db(db)
    , m_clock(clock)
{
}

Result<bool> Favourites::contains(const QString &questionId)
{
    try {
        return m_db.scalar(QStringLiteral("SELECT count(*) FROM tab_fav WHERE A1 = ?1"), { questionId })
                   .toInt()
            > 0;
    } catch (const StoreError &error) {
        return storeFailure(error, StoreAction::Read);
    }
}

Status Favourites::set(const QString &questionId, bool favourite)
{
    try {
        // INSERT OR IGNORE keeps the first date when a question is marked again; removing a
        // question that is not marked changes nothing.
        if (favourite)
            m_db.exec(QStringLiteral("INSERT OR IGNORE INTO tab_fav (A1, D1) VALUES (?1, ?2)"),
                { questionId, m_clock.today().toString(Qt::ISODate) });
        else
            m_db.exec(QStringLiteral("DELETE FROM tab_fav WHERE A1 = ?1"), { questionId });
    } catch (const StoreError &error) {
        return storeFailure(error, StoreAction::Write);
    }
    return {};
}

// Reads and then writes in two separate statements, and returns the new state. A failed read or
// write is passed on unchanged.
Result<bool> Favourites::toggle(const QString &questionId)
{
    const Result<bool> marked = contains(questionId);
    if (!marked)
        return marked;
    if (const Status changed = set(questionId, !*marked); !changed)
        return changed;
    return !*marked;
}

// For example, "0101" lists favourites whose chapter A10 starts with "0101", and an empty prefix
// lists every one. Favourites without a tab_answ row drop out through the join. Sorting on a.xx IS
// NULL puts questions without xx last within a chapter.
Result<QStringList> Favourites::under(const QString &chapterPrefix)
{
    QStringList ids;
    try {
        // substr, not LIKE: a prefix is compared as it is, with no wildcard in it.
        Statement rows = m_db.prepare(QStringLiteral(
            "SELECT a.A1 FROM tab_fav f JOIN tab_answ a ON a.A1 = f.A1 "
            "WHERE substr(a.A10, 1, length(?1)) = ?1 ORDER BY a.A10, a.xx IS NULL, a.xx, a.A1"));
        rows.bind(1, chapterPrefix);
        while (rows.next())
            ids << rows.text(0);
    } catch (const StoreError &error) {
        return storeFailure(error, StoreAction::Read);
    }
    return ids;
}

RecitePositions::RecitePositions(Database &db)
    : m_db(db)
{
}

Result<QString> RecitePositions::lastShown(const QString &chapterCode)
{
    try {
        return m_db.scalar(QStringLiteral("SELECT A1 FROM tab_recite WHERE C1 = ?1"), { chapterCode })
            .toString();
    } catch (const StoreError &error) {
        return storeFailure(error, StoreAction::Read);
    }
}

Status RecitePositions::remember(const QString &chapterCode, const QString &questionId)
{
    try {
        // OR REPLACE overwrites a conflicting row instead of failing.
        m_db.exec(QStringLiteral("INSERT OR REPLACE INTO tab_recite (C1, A1) VALUES (?1, ?2)"),
            { chapterCode, questionId });
    } catch (const StoreError &error) {
        return storeFailure(error, StoreAction::Write);
    }
    return {};
}

} // namespace vorlane
