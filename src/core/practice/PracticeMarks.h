#pragma once

#include "core/Status.h"

#include <QString>
#include <QStringList>

namespace vorlane {

class Clock;
class Database;

// The questions the candidate has marked 收藏. The marks are rows of their own (tab_fav), keyed
// by the question id, so an upgrade merge, which only adds questions, leaves them be, and a
// backup of the bank carries them.
class Favourites
{
public:
    Favourites(Database &db, const Clock &clock);

    Result<bool> contains(const QString &questionId);
    Status set(const QString &questionId, bool favourite);
    // Marks a question that was not marked and unmarks one that was; gives the new state.
    Result<bool> toggle(const QString &questionId);
    // The marked questions whose chapter (A10) begins with the prefix ("1" a whole subject), in
    // the chapter lists' order; marks of questions no longer in the bank are left out.
    Result<QStringList> under(const QString &chapterPrefix);

private:
    Database &m_db;
    const Clock &m_clock;
};

// Where recitation stopped in each chapter (tab_recite): the question shown last. Recitation
// records nothing else.
class RecitePositions
{
public:
    explicit RecitePositions(Database &db);

    // The question shown last in the chapter; empty when recitation never ran there.
    Result<QString> lastShown(const QString &chapterCode);
    Status remember(const QString &chapterCode, const QString &questionId);

private:
    Database &m_db;
};

} // namespace vorlane
