/*
 * Keeps each question's memory state in tab_memory in step with its answer log in tab_history.
 * recordReview appends one log row and moves that question's stored state by one review.
 * memoryFromHistory replays the whole log from the start to rebuild every state, and writeMemory
 * replaces the table with such a set. fillHistoryFromAnswers gives answered questions that have no
 * log a single row made from their last answer, then builds their state from it. Days are stored
 * as ISO text and handled as Julian day numbers through dayNumber and dayText, with 0 meaning no
 * day.
 */
#include "core/study/StudyHistory.h"

#include "core/store/Database.h"

#include <algorithm>
#include <cmath>

namespace vorlane::study {

namespace {

QString placeText(AnswerPlace place)
{
    switch (place) {
    case AnswerPlace::Practice:
        return QStringLiteral("practice");
    case AnswerPlace::Article:
        return QStringLiteral("article");
    case AnswerPlace::Exam:
        return QStringLiteral("exam");
    }
    return {};
}

char32_t unitAt(QStringView text, qsizetype i)
{
    return text.at(i).unicode();
}

char32_t unitAt(QByteArrayView text, qsizetype i)
{
    return uchar(text.at(i));
}

// Reads count units from position from as a decimal number, so "12" gives 12; any unit that is not
// a digit gives -1, which parseDay turns into no day.
template <typename Text> int digits(Text text, qsizetype from, qsizetype count)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char32_t c = unitAt(text, i);
        if (c < U'0' || c > U'9')
            return -1;
        value = value * 10 + int(c - U'0');
    }
    return value;
}

// Parsed by hand: the day's list reads a day for every question of the bank.
template <typename Text> qint64 parseDay(Text text)
{
    // Needs at least ten units with dashes at positions 4 and 7; anything after the tenth unit,
    // such as a time, is ignored. A month or day out of range fails isValid and also gives 0.
    if (text.size() < 10 || unitAt(text, 4) != U'-' || unitAt(text, 7) != U'-')
        return 0;
    const int y = digits(text, 0, 4);
    const int m = digits(text, 5, 2);
    const int d = digits(text, 8, 2);
    if (y < 0 || m < 0 || d < 0)
        return 0;
    const QDate date(y, m, d);
    return date.isValid() ? date.toJulianDay() : 0;
}

// The eight columns are read in MemoryColumns' order from first on: callers pass 0 when only those
// columns are selected and 1 when the id comes before them.
StoredMemory readStored(Statement &rows, int first)
{
    StoredMemory m;
    m.state.stability = rows.real(first);
    m.state.difficulty = rows.real(first + 1);
    m.lastDay = dayNumber(rows.text(first + 2));
    m.reviews = int(rows.integer(first + 3));
    m.lapses = int(rows.integer(first + 4));
    m.dueDay = dayNumber(rows.text(first + 5));
    m.type = int(rows.integer(first + 6));
    m.chapter = rows.text(first + 7);
    return m;
}

void writeOne(Statement &insert, const QString &id, const StoredMemory &m)
{
    // The bound values follow the placeholders ?1 to ?9 of InsertMemory, id first.
    insert.bindAll({ id, m.state.stability, m.state.difficulty, dayText(m.lastDay), m.reviews, m.lapses,
        dayText(m.dueDay), m.type, m.chapter });
    insert.exec();
    // Resetting lets the one prepared statement be bound again for the next question.
    insert.reset();
}

constexpr char InsertMemory[]
    = "INSERT OR REPLACE INTO tab_memory (A1, S, D, last, reviews, lapses, due, type, "
      "chapter) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)";
constexpr char MemoryColumns[] = "S, D, last, reviews, lapses, due, type, chapter";

} // namespace

qint64 dayNumber(QStringView text)
{
    return parseDay(text);
}

qint64 dayNumber(QByteArrayView utf8)
{
    return parseDay(utf8);
}

QString dayText(qint64 day)
{
    return QDate::fromJulianDay(day).toString(Qt::ISODate);
}

StoredMemory StoredMemory::reviewed(qint64 day, Rating rating, const MemoryModel &model) const
{
    StoredMemory next = *this;
    const bool first = state.isNew();
    // A first review is given zero elapsed days; otherwise the gap is counted in days, e.g. last
    // day 100 and day 107 give 7.
    next.state = model.review(state, first ? 0.0 : double(day - lastDay), rating);
    // Only an Again after the first review counts as a lapse.
    if (!first && rating == Rating::Again)
        ++next.lapses;
    ++next.reviews;
    next.lastDay = day;
    // The due day uses a fixed 0.9, not the target retention, so it depends on the history alone.
    next.dueDay = day + model.interval(0.9, next.state.stability);
    return next;
}

bool StoredMemory::sameAs(const StoredMemory &other) const
{
    // The tolerance is relative above magnitude 1 and a fixed 1e-9 below it.
    const auto near = [](double a, double b) { return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(a)); };
    return near(state.stability, other.state.stability) && near(state.difficulty, other.state.difficulty)
        && lastDay == other.lastDay && reviews == other.reviews && lapses == other.lapses
        && dueDay == other.dueDay && type == other.type && chapter == other.chapter;
}

void recordReview(Database &db, const HistoryEntry &entry, const MemoryModel &model)
{
    const Rating rating = ratingFor(entry.right);
    // The rating comes from right or wrong alone. A negative seconds value and a paper of 0 are
    // stored as NULL, and filled is 0, unlike the rows fillHistoryFromAnswers writes.
    db.cached("INSERT INTO tab_history (A1, at, answer, correct, seconds, place, paper, rating, filled) "
              "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, 0)")
        .bindAll({ entry.questionId, entry.at.toString(Qt::ISODate), entry.answer, entry.right ? 1 : 0,
            entry.seconds < 0 ? QVariant() : QVariant(entry.seconds), placeText(entry.place),
            entry.paper > 0 ? QVariant(entry.paper) : QVariant(), int(rating) })
        .exec();

    // A question with no tab_memory row starts from a default state.
    StoredMemory before;
    {
        Statement stored
            = db.cached(QByteArray(QByteArray("SELECT ") + MemoryColumns + " FROM tab_memory WHERE A1=?1"));
        stored.bind(1, entry.questionId);
        if (stored.next())
            before = readStored(stored, 0);
    }
    // The review day is the calendar date of the entry's local time.
    StoredMemory after = before.reviewed(entry.at.date().toJulianDay(), rating, model);
    // Type and chapter come from the entry, replacing whatever was stored.
    after.type = entry.type;
    after.chapter = entry.chapter;
    Statement insert = db.cached(InsertMemory);
    writeOne(insert, entry.questionId, after);
}

QHash<QString, StoredMemory> memoryFromHistory(Database &db, const MemoryModel &model)
{
    QHash<QString, StoredMemory> states;
    // In row order, not by question: the table is read once from front to back.
    Statement rows = db.prepare(QStringLiteral("SELECT A1, at, rating FROM tab_history ORDER BY id"));
    while (rows.next()) {
        const qint64 day = dayNumber(rows.text(1));
        const qint64 grade = rows.integer(2);
        if (day == 0 || grade < 1 || grade > 4)
            continue; // a row no recording writes: it cannot move a memory
        // The first row of a question creates its default state, which each later row then moves
        // in order.
        StoredMemory &state = states[rows.text(0)];
        state = state.reviewed(day, Rating(grade), model);
    }
    // From the type index alone: the rows themselves are not read.
    Statement questions
        = db.prepare(QStringLiteral("SELECT A1, A13, A10 FROM tab_answ INDEXED BY ix_answ_type"));
    // Only questions that have history are updated; the others are skipped.
    while (questions.next()) {
        const auto found = states.find(questions.text(0));
        if (found == states.end())
            continue;
        found->type = int(questions.integer(1));
        found->chapter = questions.text(2);
    }
    return states;
}

QHash<QString, StoredMemory> storedMemory(Database &db)
{
    QHash<QString, StoredMemory> states;
    Statement rows = db.prepare(
        QStringLiteral("SELECT A1, ") + QLatin1String(MemoryColumns) + QStringLiteral(" FROM tab_memory"));
    while (rows.next())
        states.insert(rows.text(0), readStored(rows, 1));
    return states;
}

void writeMemory(Database &db, const QHash<QString, StoredMemory> &states)
{
    // Every old row is removed first, so a question absent from states loses its stored memory.
    db.execScript(QStringLiteral("DELETE FROM tab_memory"));
    Statement insert = db.prepare(QString::fromLatin1(InsertMemory));
    // In question order, not the hash's (which changes from run to run): states alike in every
    // figure tie on gain, and today's list breaks a tie by the order it reads the states in.
    QStringList ids = states.keys();
    std::sort(ids.begin(), ids.end());
    for (const QString &id : std::as_const(ids))
        writeOne(insert, id, states.value(id));
}

QStringList fillHistoryFromAnswers(Database &db, const MemoryModel &model)
{
    // A voided question's E2 ("zero") no longer says what was answered: it is left out.
    static const char *const Answered
        = "FROM tab_answ a WHERE coalesce(a.E3,0) > 0 AND coalesce(a.E2,'') NOT IN ('', 'zero') "
          "AND date(substr(a.E1,1,10)) IS NOT NULL "
          "AND NOT EXISTS (SELECT 1 FROM tab_history h WHERE h.A1 = a.A1)";
    QStringList ids;
    {
        // The ids are collected before the insert, because the NOT EXISTS clause would no longer
        // match these questions once their rows exist.
        Statement rows = db.prepare(QStringLiteral("SELECT a.A1 ") + QLatin1String(Answered));
        while (rows.next())
            ids << rows.text(0);
    }
    if (ids.isEmpty())
        return ids;
    // The same Answered clause picks the rows, so exactly the listed questions get one row each,
    // dated at midnight of E1's day and rated Good when E2 equals A2, else Again.
    db.execScript(
        QStringLiteral("INSERT INTO tab_history (A1, at, answer, correct, seconds, place, paper, rating, "
                       "filled) SELECT a.A1, date(substr(a.E1,1,10)) || 'T00:00:00', a.E2, "
                       "a.E2 IS a.A2, NULL, NULL, NULL, CASE WHEN a.E2 IS a.A2 THEN %1 ELSE %2 END, 1 ")
            .arg(int(Rating::Good))
            .arg(int(Rating::Again))
        + QLatin1String(Answered));
    Statement filled
        = db.prepare(QStringLiteral("SELECT at, rating FROM tab_history WHERE A1=?1 ORDER BY id"));
    Statement question = db.prepare(QStringLiteral("SELECT A13, A10 FROM tab_answ WHERE A1=?1"));
    Statement insert = db.prepare(QString::fromLatin1(InsertMemory));
    for (const QString &id : std::as_const(ids)) {
        StoredMemory state;
        filled.bind(1, id);
        // Replays this question's rows in id order, normally the single row just inserted.
        while (filled.next())
            state = state.reviewed(dayNumber(filled.text(0)), Rating(filled.integer(1)), model);
        filled.reset();
        question.bind(1, id);
        // Type and chapter are set only when the question's row is found; otherwise they keep
        // their defaults.
        if (question.next()) {
            state.type = int(question.integer(0));
            state.chapter = question.text(1);
        }
        question.reset();
        writeOne(insert, id, state);
    }
    return ids;
}

} // namespace vorlane::study
