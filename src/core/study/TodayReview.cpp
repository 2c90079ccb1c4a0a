#include "core/study/TodayReview.h"

#include "core/Subject.h"
#include "core/exam/PaperGenerator.h"
#include "core/progress/StudyPlan.h"
#include "core/store/Database.h"
#include "core/store/StoreError.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <functional>
#include <tuple>

namespace vorlane::study {

namespace {
struct TodayReviewText
{
    Q_DECLARE_TR_FUNCTIONS(TodayReview)
};

// What the list is built from. Questions whose recall is above the target on every day until
// the exam are not kept: the list needs only the others (the chart needs every state).
struct Loaded
{
    PoolWeights weights;
    StudyPlan plan;
    DayPlanInput input;
    std::vector<qint64> seenRows; // tab_memory's rowid, index = ReviewItem::key for the seen ones
    std::vector<ReviewItem> seen;
    std::vector<StoredMemory> states; // every state, for the chart
    QHash<QString, qint64> unseenByPool;
};

// Weights by type and the chapter's first two characters, looked up once per pool.
class WeightCache
{
public:
    explicit WeightCache(const PoolWeights &weights)
        : m_weights(weights)
    {
    }
    // chapter: UTF-8 as stored; only its first two characters count.
    double weightOf(int type, QByteArrayView chapter)
    {
        const qsizetype size = chapter.size();
        const bool ascii
            = (size < 1 || uchar(chapter.at(0)) < 0x80) && (size < 2 || uchar(chapter.at(1)) < 0x80);
        // Two characters take at most eight bytes.
        const QString head
            = ascii ? QString() : QString::fromUtf8(chapter.first(std::min<qsizetype>(size, 8))).left(2);
        const auto at = [&](qsizetype i) -> qint64 {
            if (!ascii)
                return i < head.size() ? head.at(i).unicode() : 0;
            return i < size ? uchar(chapter.at(i)) : 0;
        };
        const qint64 key = (qint64(type) << 32) | (at(0) << 16) | at(1);
        const auto found = m_cache.constFind(key);
        if (found != m_cache.cend())
            return *found;
        const QString prefix
            = ascii ? QString::fromLatin1(chapter.first(std::min<qsizetype>(size, 2))) : head;
        return *m_cache.insert(key, m_weights.weightOf(type, prefix));
    }

private:
    const PoolWeights &m_weights;
    QHash<qint64, double> m_cache;
};

Loaded load(Database &db, const QDate &today, bool keepStates)
{
    Loaded loaded;
    const Result<StudyPlan> plan = readStudyPlan(db);
    if (!plan)
        throw StoreError(plan.status().detail().isEmpty() ? plan.reason() : plan.status().detail());
    loaded.plan = *plan;
    const Result<PoolWeights> weights = readPoolWeights(db);
    if (!weights)
        throw StoreError(weights.status().detail().isEmpty() ? weights.reason() : weights.status().detail());
    loaded.weights = *weights;
    DayPlanInput &input = loaded.input;
    input.today = today.toJulianDay();
    input.examDay = plan->examDate.isValid() && plan->examDate > today ? plan->examDate.toJulianDay() : 0;
    input.retention = plan->retention;
    input.budget = plan->dailyAnswers();

    // The memory table alone first: a state not yet below the target, nor below it on the
    // exam day, cannot be on the list, and its question's row need not be read.
    const MemoryModel model;
    QSet<qint64> voided;
    {
        Statement rows = db.prepare(QStringLiteral("SELECT m.rowid FROM tab_answ a INDEXED BY ix_answ_voided "
                                                   "JOIN tab_memory m ON m.A1 = a.A1 WHERE a.F1=1"));
        while (rows.next())
            voided.insert(rows.integer(0));
    }
    WeightCache weightCache(loaded.weights);
    const qint64 horizon = input.examDay ? input.examDay : input.today;
    // Recall depends on elapsed days over stability alone, so "above the target" is a product
    // to compare, not a power to take for each of the bank's states.
    const double daysAboveTargetPerStability = model.rawInterval(input.retention, 1.0);
    // The day and the chapter are parsed here from SQLite's own bytes: its date and text
    // functions, or a string made of each row, cost more than the read. The id is read for the
    // listed few alone.
    Statement rows
        = db.prepare(QStringLiteral("SELECT rowid, S, D, last, type, chapter FROM tab_memory WHERE S > 0"));
    while (rows.next()) {
        StoredMemory m;
        m.state.stability = rows.real(1);
        m.lastDay = dayNumber(rows.utf8(3));
        if (m.state.isNew() || m.lastDay == 0)
            continue;
        m.state.difficulty = rows.real(2);
        if (keepStates)
            loaded.states.push_back(m);
        // Above the target on the exam day (or today) it cannot be on the list.
        if (double(horizon - m.lastDay) <= m.state.stability * daysAboveTargetPerStability)
            continue;
        const qint64 row = rows.integer(0);
        if (voided.contains(row))
            continue;
        m.type = int(rows.integer(4));
        loaded.seen.push_back({ int(loaded.seenRows.size()), weightCache.weightOf(m.type, rows.utf8(5)), m });
        loaded.seenRows.push_back(row);
    }

    // Never-answered questions per pool, from the index that holds only them (a voided one
    // among them is counted; it is never listed).
    Statement pools = db.prepare(QStringLiteral("SELECT A13, substr(A10,1,2), count(*) FROM tab_answ "
                                                "INDEXED BY ix_answ_unseen WHERE coalesce(E3,0)=0 "
                                                "GROUP BY A13, substr(A10,1,2)"));
    while (pools.next()) {
        const QString key = PoolWeights::key(int(pools.integer(0)), pools.text(1));
        loaded.unseenByPool.insert(key, pools.integer(2));
        // With an exam ahead only what a paper draws sets the pace; the rest comes when time is spare.
        if (!input.examDay || loaded.weights.byPool.value(key) > 0)
            input.unseen += pools.integer(2);
    }
    return loaded;
}

// The never-answered questions that may come in today: the pools a paper counts most first,
// chapter by chapter within a pool, at most the day's budget.
std::vector<ReviewItem> freshQuestions(Database &db, const Loaded &loaded, QList<QString> &ids)
{
    struct Pool
    {
        int type;
        QString prefix;
        double weight;
    };
    QList<Pool> pools;
    for (auto it = loaded.unseenByPool.cbegin(); it != loaded.unseenByPool.cend(); ++it) {
        const int type = it.key().section(QLatin1Char('|'), 0, 0).toInt();
        const QString prefix = it.key().section(QLatin1Char('|'), 1);
        pools.append({ type, prefix, loaded.weights.weightOf(type, prefix) });
    }
    std::sort(pools.begin(), pools.end(), [](const Pool &a, const Pool &b) {
        return a.weight != b.weight ? a.weight > b.weight
                                    : std::tie(a.prefix, a.type) < std::tie(b.prefix, b.type);
    });
    std::vector<ReviewItem> fresh;
    const int budget = loaded.input.budget;
    Statement next = db.cached("SELECT A1 FROM tab_answ INDEXED BY ix_answ_unseen WHERE A13=?1 AND A10 >= ?2 "
                               "AND A10 < ?2 || x'ff' AND coalesce(E3,0)=0 AND coalesce(F1,0)<>1 "
                               "ORDER BY A13, A10, xx, A1 LIMIT ?3");
    for (const Pool &pool : std::as_const(pools)) {
        if (int(fresh.size()) >= budget)
            break;
        next.bindAll({ pool.type, pool.prefix, budget - int(fresh.size()) });
        while (next.next()) {
            fresh.push_back({ int(ids.size()), pool.weight, {} });
            ids << next.text(0);
        }
        next.reset();
    }
    return fresh;
}

} // namespace

QString PoolWeights::key(int type, QStringView chapter)
{
    return QString::number(type) + QLatin1Char('|') + chapter.left(2).toString().toUpper();
}

double PoolWeights::weightOf(int type, QStringView chapter) const
{
    const double weight = byPool.value(key(type, chapter));
    return weight > 0 ? weight : floor;
}

namespace {

// The questions of a type whose chapter's first two characters, compared without case, are
// prefix: counted on the type index by ranges, one per way of writing the prefix, so that no
// other pool's entries are read.
qint64 poolSize(Database &db, int type, const QString &prefix)
{
    QStringList spellings { QString() };
    for (const QChar c : prefix) {
        QStringList longer;
        for (const QString &start : std::as_const(spellings))
            for (const QChar variant : { c.toUpper(), c.toLower() })
                if (!longer.contains(start + variant))
                    longer << start + variant;
        spellings = longer;
    }
    // A shorter chapter code is a pool of its own: the whole code is the prefix.
    Statement exact = db.cached("SELECT count(*) FROM tab_answ INDEXED BY ix_answ_type WHERE A13=?1 "
                                "AND coalesce(A10,'') = ?2");
    Statement starting = db.cached("SELECT count(*) FROM tab_answ INDEXED BY ix_answ_type WHERE A13=?1 "
                                   "AND A10 >= ?2 AND A10 < ?2 || x'ff'");
    qint64 size = 0;
    for (const QString &spelling : std::as_const(spellings)) {
        Statement &count = prefix.size() < 2 ? exact : starting;
        count.bindAll({ type, spelling });
        if (count.next())
            size += count.integer(0);
        count.reset();
    }
    return size;
}

using PoolSizeOf = std::function<qint64(int type, const QString &prefix)>;

Result<PoolWeights> weighPools(Database &db, const PoolSizeOf &sizeOf)
{
    PoolWeights weights;
    try {
        double least = 0;
        for (int number = 1; number <= Subject::Count; ++number) {
            const Subject subject = Subject::fromNumber(number);
            Statement types
                = db.prepare(QStringLiteral("SELECT A1, coalesce(B3,0) FROM ") + subject.typeTable());
            while (types.next()) {
                const int type = int(types.integer(0));
                const double points = double(types.integer(1));
                for (const exam::DrawGroup &group : exam::drawGroups(number, type)) {
                    if (points <= 0 || group.count <= 0)
                        continue;
                    const QString key = PoolWeights::key(type, group.prefix);
                    const qint64 size = sizeOf(type, group.prefix);
                    if (size <= 0)
                        continue;
                    // A paper draws min(count, size) of the pool's questions.
                    const double weight = points * double(std::min<qint64>(group.count, size)) / double(size);
                    weights.byPool[key] += weight;
                    least = least > 0 ? std::min(least, weights.byPool[key]) : weights.byPool[key];
                }
            }
        }
        weights.floor = least > 0 ? least / 1000.0 : 1.0;
    } catch (const StoreError &error) {
        return storeFailure(error, StoreAction::Read);
    }
    return weights;
}

} // namespace

Result<PoolWeights> readPoolWeights(Database &db)
{
    QHash<QString, qint64> poolSizes;
    return weighPools(db, [&](int type, const QString &prefix) {
        const QString key = PoolWeights::key(type, prefix);
        const auto found = poolSizes.constFind(key);
        if (found != poolSizes.cend())
            return *found;
        return *poolSizes.insert(key, poolSize(db, type, prefix.left(2).toUpper()));
    });
}

Result<PoolWeights> poolWeightsOf(Database &db, const QHash<QString, qint64> &poolSizes)
{
    return weighPools(
        db, [&](int type, const QString &prefix) { return poolSizes.value(PoolWeights::key(type, prefix)); });
}

QString reviewReasonText(ReviewReason reason)
{
    switch (reason) {
    case ReviewReason::Due:
        return TodayReviewText::tr("到期");
    case ReviewReason::ExamSafety:
        return TodayReviewText::tr("考前巩固");
    case ReviewReason::New:
        return TodayReviewText::tr("新题");
    }
    return {};
}

QString reviewSummaryText(int answered, int right, const TodayReview &tomorrow)
{
    QString text = TodayReviewText::tr("本次复习答了 %1 题，答对 %2 题。").arg(answered).arg(right);
    if (tomorrow.items.isEmpty())
        return text + TodayReviewText::tr("明天没有要复习的题。");
    return text
        + TodayReviewText::tr("明天要复习 %1 题（到期 %2，考前巩固 %3，新题 %4）。")
              .arg(tomorrow.items.size())
              .arg(tomorrow.due)
              .arg(tomorrow.examSafety)
              .arg(tomorrow.fresh);
}

QStringList TodayReview::questionIds() const
{
    QStringList ids;
    ids.reserve(items.size());
    for (const TodayReviewItem &item : items)
        ids << item.questionId;
    return ids;
}

QString TodayReview::reasonOf(const QString &questionId) const
{
    for (const TodayReviewItem &item : items)
        if (item.questionId == questionId)
            return reviewReasonText(item.reason);
    return {};
}

Result<TodayReview> buildTodayReview(Database &db, const QDate &today)
{
    TodayReview review;
    try {
        const Loaded loaded = load(db, today, false);
        QList<QString> freshIds;
        const std::vector<ReviewItem> fresh = freshQuestions(db, loaded, freshIds);
        const std::vector<PlannedReview> day = planDay(loaded.seen, fresh, loaded.input);
        review.budget = loaded.input.budget;
        review.retention = loaded.input.retention;
        if (loaded.input.examDay)
            review.examDate = QDate::fromJulianDay(loaded.input.examDay);
        // Only the listed reviews' ids are read.
        Statement idOf = db.prepare(QStringLiteral("SELECT A1 FROM tab_memory WHERE rowid=?1"));
        for (const PlannedReview &planned : day) {
            const bool isNew = planned.reason == ReviewReason::New;
            QString id;
            if (isNew) {
                id = freshIds.at(planned.key);
            } else {
                idOf.bind(1, loaded.seenRows.at(size_t(planned.key)));
                if (idOf.next())
                    id = idOf.text(0);
                idOf.reset();
            }
            review.items.append({ id, planned.reason, planned.gain });
            review.due += planned.reason == ReviewReason::Due;
            review.examSafety += planned.reason == ReviewReason::ExamSafety;
            review.fresh += isNew;
        }
    } catch (const StoreError &error) {
        return storeFailure(error, StoreAction::Read);
    }
    return review;
}

Result<QList<int>> reviewWorkloadUntilExam(Database &db, const QDate &today)
{
    try {
        const Loaded loaded = load(db, today, true);
        const int days = loaded.input.examDay ? int(loaded.input.examDay - loaded.input.today) : 30;
        const std::vector<int> load = reviewWorkload(loaded.states, loaded.input, days);
        return QList<int>(load.cbegin(), load.cend());
    } catch (const StoreError &error) {
        return storeFailure(error, StoreAction::Read);
    }
}

TodayReviewCount::Mark TodayReviewCount::markOf(Database &db)
{
    // This connection's own writes, and the commits of any other (a worker's merge or check).
    return { qint64(sqlite3_total_changes(db.handle())),
        db.scalar(QStringLiteral("PRAGMA data_version")).toLongLong() };
}

Result<int> TodayReviewCount::count(Database &db, const QDate &today)
{
    try {
        const Mark mark = markOf(db);
        if (m_count >= 0 && m_db == &db && m_day == today && m_mark == mark)
            return m_count;
        const Result<TodayReview> review = buildTodayReview(db, today);
        if (!review)
            return review.status();
        m_db = &db;
        m_day = today;
        // Taken again: building the list writes nothing, but stays honest if it ever does.
        m_mark = markOf(db);
        m_count = int(review->items.size());
        return m_count;
    } catch (const StoreError &error) {
        return storeFailure(error, StoreAction::Read);
    }
}

} // namespace vorlane::study
