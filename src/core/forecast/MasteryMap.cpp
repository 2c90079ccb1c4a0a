/*
 * Builds the mastery map. Each law is a tab_fgmc row with a six-character id, and it holds its
 * tab_rule exam points. Each law and point carries figures for the questions that name the point
 * in K3 to K12: how many there are, their recall now and on the exam day, and their weighted loss.
 * The build runs in phases. First laws and points are indexed and RecallTable reads every memory
 * row, sorted by hash print. Then one scan of tab_answ gives each question its pool, points and
 * laws. Recall is then matched by merging sorted prints, and weights are set from the completed
 * pool sizes. Last, the figures are summed and points and laws are sorted weakest first.
 * questionsOfExamPoints lists the question ids for chosen points.
 */
#include "core/forecast/MasteryMap.h"

#include "core/progress/StudyPlan.h"
#include "core/store/Database.h"
#include "core/store/StoreError.h"
#include "core/study/MemoryModel.h"
#include "core/study/StudyHistory.h"
#include "core/study/TodayReview.h"

#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <vector>

namespace vorlane::forecast {

namespace {

constexpr int ExamPointColumns = 10; // K3 .. K12

QString examPointColumns()
{
    // Builds the select list "a.K3,a.K4,…,a.K12" once, for both queries.
    QStringList columns;
    for (int k = 3; k < 3 + ExamPointColumns; ++k)
        columns << QStringLiteral("a.K%1").arg(k);
    return columns.join(QLatin1Char(','));
}

// A never-answered question keeps 0 recall now and on the exam day.
struct QuestionMastery
{
    bool answered = false;
    double now = 0;
    double onExamDay = 0;
    double weight = 0;
};

// The loss is weight × (1 − recall on the exam day): a weight of 2 with a recall of 0.7 adds 0.6.
void add(MasteryFigures &figures, const QuestionMastery &question)
{
    ++figures.questions;
    figures.answered += question.answered;
    figures.recallNow += question.now;
    figures.recallOnExamDay += question.onExamDay;
    figures.weight += question.weight;
    figures.lossOnExamDay += question.weight * (1.0 - question.onExamDay);
}

bool weakerFirst(const MasteryFigures &a, const MasteryFigures &b)
{
    // The larger expected loss comes first. An exact tie is broken by the lower mastery on the
    // exam day.
    if (a.lossOnExamDay != b.lossOnExamDay)
        return a.lossOnExamDay > b.lossOnExamDay;
    return a.masteryOnExamDay() < b.masteryOnExamDay();
}

// "yyyy-MM-dd…" as SQLite holds it, without a QString per row.
qint64 dayOf(QByteArrayView text)
{
    // Only the first ten bytes, the date part, are widened one by one into UTF-16. A shorter text
    // is passed with its own length.
    char16_t day[10];
    const qsizetype length = std::min<qsizetype>(10, text.size());
    for (qsizetype i = 0; i < length; ++i)
        day[i] = char16_t(uchar(text[i]));
    return study::dayNumber(QStringView(day, length));
}

// A question id by two independent 64-bit hashes of its bytes: equal prints mean equal ids
// (a chance collision among a bank's ids is about 1e-28), so ids are matched by sorting their
// prints, with no string kept or compared.
struct IdPrint
{
    std::size_t first = 0;
    std::size_t second = 0;

    // The same bytes are hashed with two different seeds, which gives two independent values.
    explicit IdPrint(QByteArrayView id)
        : first(qHashBits(id.data(), std::size_t(id.size()), 0))
        , second(qHashBits(id.data(), std::size_t(id.size()), 0x9e3779b97f4a7c15u))
    {
    }
    // The defaulted comparison orders by first, then second; it drives both the sort and the merge
    // in fill.
    auto operator<=>(const IdPrint &) const = default;
};

// Every answered question's chance of recall now and on the exam day. Read from the memory
// table alone and matched to the questions by sorting: a join per question row costs two index
// look-ups for each of the bank's questions, and a hash look-up per question a cache miss or
// two, more than the sort.
class RecallTable
{
public:
    RecallTable(Database &db, qint64 today, qint64 examDay)
    {
        const study::MemoryModel model;
        Statement rows = db.prepare(QStringLiteral("SELECT A1, S, last FROM tab_memory WHERE S>0"));
        while (rows.next()) {
            const qint64 last = dayOf(rows.utf8(2));
            // Rows whose last-answer day reads as 0 or less are left out, so those questions stay
            // unanswered in the map.
            if (last <= 0)
                continue;
            const double stability = rows.real(1);
            m_entries.push_back(
                { IdPrint(rows.utf8(0)), model.recall(double(std::max<qint64>(0, today - last)), stability),
                    model.recall(double(std::max<qint64>(0, examDay - last)), stability) });
        }
        // Entries are sorted by print so that fill can merge them against the sorted questions in
        // a single pass.
        std::sort(m_entries.begin(), m_entries.end(),
            [](const Entry &a, const Entry &b) { return a.print < b.print; });
    }

    // Sets the recall of each question asked for (its print, its place in questions) that was
    // ever answered.
    template <typename Question>
    void fill(std::vector<std::pair<IdPrint, int>> &asked, std::vector<Question> &questions) const
    {
        // Both lists are walked once. A matching entry is not skipped past, so two questions with
        // the same print both receive it. The walk stops when the entries run out. A question with
        // no entry keeps answered false and 0 recall.
        std::sort(asked.begin(), asked.end());
        auto entry = m_entries.cbegin();
        for (const auto &[print, index] : asked) {
            while (entry != m_entries.cend() && entry->print < print)
                ++entry;
            if (entry == m_entries.cend())
                return;
            if (entry->print == print) {
                QuestionMastery &question = questions[std::size_t(index)].mastery;
                question.answered = true;
                question.now = entry->now;
                question.onExamDay = entry->onExamDay;
            }
        }
    }

private:
    struct Entry
    {
        IdPrint print;
        double now;
        double onExamDay;
    };

    std::vector<Entry> m_entries;
};

// The pools (type and chapter prefix) the questions fall in, counted as the scan meets them:
// the draw-table weights need every pool's size, voided questions included.
class PoolCounter
{
public:
    // Only the first two bytes, upper-cased, go into the compact key beside the type, so every
    // chapter that begins with the same two ASCII characters under one type lands in one pool. A
    // chapter shorter than two bytes is padded with zero bytes.
    int poolOf(int type, QByteArrayView chapter)
    {
        const auto byte = [&](qsizetype i) { return i < chapter.size() ? uchar(chapter[i]) : uchar(0); };
        // A prefix of two ASCII characters, the usual one, makes a key without a QString.
        if (byte(0) < 0x80 && byte(1) < 0x80) {
            const qint64 compact
                = (qint64(type) << 16) | (QChar::toUpper(byte(0)) << 8) | QChar::toUpper(byte(1));
            const auto found = m_byCompact.constFind(compact);
            if (found != m_byCompact.cend())
                return *found;
            return *m_byCompact.insert(
                compact, poolOf(study::PoolWeights::key(type, QString::fromUtf8(chapter))));
        }
        return poolOf(study::PoolWeights::key(type, QString::fromUtf8(chapter)));
    }

    // The pool number must come from poolOf, which grows m_sizes to match.
    void count(int pool) { ++m_sizes[std::size_t(pool)]; }

    // Each pool's weight, by pool number.
    Result<std::vector<double>> weights(Database &db) const
    {
        // The key-to-size hash passed to poolWeightsOf. A key missing from the result gets weight
        // 0 through QHash::value.
        QHash<QString, qint64> sizes;
        for (std::size_t pool = 0; pool < m_keys.size(); ++pool)
            sizes.insert(m_keys[pool], m_sizes[pool]);
        const Result<study::PoolWeights> weights = study::poolWeightsOf(db, sizes);
        if (!weights)
            return Result<std::vector<double>>::failure(weights.reason(), weights.status().detail());
        std::vector<double> byPool;
        for (const QString &key : m_keys)
            byPool.push_back(weights->byPool.value(key));
        return byPool;
    }

private:
    int poolOf(const QString &key)
    {
        const auto found = m_byKey.constFind(key);
        if (found != m_byKey.cend())
            return *found;
        // A new key takes the next index; m_keys and m_sizes grow together, so that index is valid
        // in both.
        m_keys.push_back(key);
        m_sizes.push_back(0);
        return *m_byKey.insert(key, int(m_keys.size()) - 1);
    }

    QHash<qint64, int> m_byCompact;
    QHash<QString, int> m_byKey;
    std::vector<QString> m_keys;
    std::vector<qint64> m_sizes;
};

struct ScannedQuestion
{
    QString id;
    int pool = 0;
    QuestionMastery mastery;
};

} // namespace

Result<MasteryMap> buildMasteryMap(Database &db, const QDate &today)
{
    MasteryMap map;
    try {
        const Result<StudyPlan> plan = readStudyPlan(db);
        // The exam date falls back to today when the plan cannot be read or its date is not after
        // today; the exam-day figures then equal today's.
        map.examDate = plan && plan->examDate.isValid() && plan->examDate > today ? plan->examDate : today;
        QHash<QString, int> lawIndex;
        {
            Statement laws
                = db.prepare(QStringLiteral("SELECT id, n FROM tab_fgmc WHERE length(id)=6 ORDER BY bh, id"));
            while (laws.next()) {
                lawIndex.insert(laws.text(0), int(map.laws.size()));
                map.laws.append({ laws.text(0), laws.text(1), {}, {} });
            }
        }
        QHash<QByteArray, int> pointIndex; // by tab_rule.ftid, into pointAt
        std::vector<std::pair<int, int>> pointAt; // law, point
        {
            Statement points
                = db.prepare(QStringLiteral("SELECT ftid, id, sn FROM tab_rule ORDER BY id, ftid"));
            while (points.next()) {
                const auto law = lawIndex.constFind(points.text(1));
                // A rule whose law was not indexed is dropped.
                if (law == lawIndex.cend())
                    continue;
                QList<ExamPointMastery> &list = map.laws[*law].points;
                pointIndex.insert(points.utf8(0).toByteArray(), int(pointAt.size()));
                pointAt.push_back({ *law, int(list.size()) });
                list.append({ points.text(0), points.text(2).trimmed(), {}, {} });
            }
        }

        // Built before the scan, so the whole memory table is read once.
        const RecallTable recall(db, today.toJulianDay(), map.examDate.toJulianDay());
        // First who belongs where, then the figures: a question's weight needs every pool's
        // size, known only once the whole bank is read.
        std::vector<ScannedQuestion> scanned;
        std::vector<std::vector<int>> pointMembers(pointIndex.size());
        std::vector<std::vector<int>> lawMembers(map.laws.size());
        std::vector<std::pair<IdPrint, int>> asked;
        PoolCounter pools;
        Statement questions = db.prepare(QStringLiteral("SELECT a.A1, a.A13, a.A10, coalesce(a.F1,0)=1, ")
            + examPointColumns() + QStringLiteral(" FROM tab_answ a"));
        // A question names at most ten points: a short list beats a set built per row.
        QVarLengthArray<int, ExamPointColumns> points;
        QVarLengthArray<int, ExamPointColumns> laws;
        while (questions.next()) {
            // The pool is counted before the F1 check, so rows with F1 of 1 still add to their
            // pool's size.
            const int pool = pools.poolOf(int(questions.integer(1)), questions.utf8(2));
            pools.count(pool);
            if (questions.integer(3) != 0)
                continue;
            points.clear();
            laws.clear();
            // Empty and unknown point keys are ignored, and a point or law named twice in one row
            // is taken once.
            for (int k = 0; k < ExamPointColumns; ++k) {
                const QByteArrayView key = questions.utf8(4 + k);
                if (key.isEmpty())
                    continue;
                // fromRawData wraps the row's bytes for the look-up without copying them.
                const auto where = pointIndex.constFind(QByteArray::fromRawData(key.data(), key.size()));
                if (where == pointIndex.cend() || points.contains(*where))
                    continue;
                points.append(*where);
                const int law = pointAt[std::size_t(*where)].first;
                if (!laws.contains(law))
                    laws.append(law);
            }
            if (points.isEmpty())
                continue;
            const int index = int(scanned.size());
            scanned.push_back({ QString::fromUtf8(questions.utf8(0)), pool, {} });
            asked.push_back({ IdPrint(questions.utf8(0)), index });
            for (int point : points)
                pointMembers[std::size_t(point)].push_back(index);
            for (int law : laws)
                lawMembers[std::size_t(law)].push_back(index);
        }

        // Matched only once every question's print is known, so each list is sorted just once.
        recall.fill(asked, scanned);
        const Result<std::vector<double>> weights = pools.weights(db);
        if (!weights)
            return Result<MasteryMap>::failure(weights.reason(), weights.status().detail());
        for (ScannedQuestion &question : scanned)
            question.mastery.weight = (*weights)[std::size_t(question.pool)];
        for (std::size_t point = 0; point < pointAt.size(); ++point) {
            ExamPointMastery &mastery = map.laws[pointAt[point].first].points[pointAt[point].second];
            // Question ids follow the scan order of tab_answ.
            mastery.questionIds.reserve(qsizetype(pointMembers[point].size()));
            for (int member : pointMembers[point]) {
                mastery.questionIds << scanned[std::size_t(member)].id;
                add(mastery.figures, scanned[std::size_t(member)].mastery);
            }
        }
        for (std::size_t law = 0; law < lawMembers.size(); ++law)
            for (int member : lawMembers[law])
                add(map.laws[qsizetype(law)].figures, scanned[std::size_t(member)].mastery);
    } catch (const StoreError &error) {
        return storeFailure(error, StoreAction::Read);
    }
    // Stable sorts keep the law order and the rule order among equal figures.
    for (LawMastery &law : map.laws)
        std::stable_sort(
            law.points.begin(), law.points.end(), [](const ExamPointMastery &a, const ExamPointMastery &b) {
                return weakerFirst(a.figures, b.figures);
            });
    std::stable_sort(map.laws.begin(), map.laws.end(),
        [](const LawMastery &a, const LawMastery &b) { return weakerFirst(a.figures, b.figures); });
    return map;
}

Result<QStringList> questionsOfExamPoints(Database &db, const QStringList &points, int limit)
{
    QStringList ids;
    try {
        QHash<QString, int> order;
        // Each point's position in the given list orders the output.
        for (const QString &point : points)
            order.insert(point, int(order.size()));
        std::vector<QStringList> byPoint(std::size_t(order.size()));
        Statement questions = db.prepare(QStringLiteral("SELECT a.A1, ") + examPointColumns()
            + QStringLiteral(
                " FROM tab_answ a WHERE coalesce(a.F1,0)<>1 ORDER BY a.A10, a.xx IS NULL, a.xx, a.A1"));
        while (questions.next()) {
            int first = -1;
            // A question goes only to the earliest listed point it names. With points [P2, P5], a
            // question naming P5 and P2 falls under P2.
            for (int k = 0; k < ExamPointColumns; ++k) {
                const auto where = order.constFind(questions.text(1 + k));
                if (where != order.cend() && (first < 0 || *where < first))
                    first = *where;
            }
            if (first >= 0)
                byPoint[std::size_t(first)] << questions.text(0);
        }
        // The output is grouped by point order. Within each group the order is A10, then xx with
        // nulls last, then A1. Ids stop being added at limit, so a limit of 0 or less gives an
        // empty list.
        for (const QStringList &list : byPoint)
            for (const QString &id : list)
                if (ids.size() < limit)
                    ids << id;
    } catch (const StoreError &error) {
        return storeFailure(error, StoreAction::Read);
    }
    return ids;
}

} // namespace vorlane::forecast
