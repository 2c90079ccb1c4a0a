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

namespace vorlane::forecast {

namespace {

constexpr int ExamPointColumns = 10; // K3 .. K12

QString examPointColumns()
{
    QStringList columns;
    for (int k = 3; k < 3 + ExamPointColumns; ++k)
        columns << QStringLiteral("a.K%1").arg(k);
    return columns.join(QLatin1Char(','));
}

struct QuestionMastery
{
    bool answered = false;
    double now = 0;
    double onExamDay = 0;
    double weight = 0;
};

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
    if (a.lossOnExamDay != b.lossOnExamDay)
        return a.lossOnExamDay > b.lossOnExamDay;
    return a.masteryOnExamDay() < b.masteryOnExamDay();
}

} // namespace

Result<MasteryMap> buildMasteryMap(Database &db, const QDate &today)
{
    MasteryMap map;
    try {
        const Result<StudyPlan> plan = readStudyPlan(db);
        map.examDate = plan && plan->examDate.isValid() && plan->examDate > today ? plan->examDate : today;
        const Result<study::PoolWeights> weights = study::readPoolWeights(db);
        if (!weights)
            return Result<MasteryMap>::failure(weights.reason(), weights.status().detail());

        QHash<QString, int> lawIndex;
        {
            Statement laws
                = db.prepare(QStringLiteral("SELECT id, n FROM tab_fgmc WHERE length(id)=6 ORDER BY bh, id"));
            while (laws.next()) {
                lawIndex.insert(laws.text(0), int(map.laws.size()));
                map.laws.append({ laws.text(0), laws.text(1), {}, {} });
            }
        }
        QHash<QString, std::pair<int, int>> pointIndex; // law, point
        {
            Statement points
                = db.prepare(QStringLiteral("SELECT ftid, id, sn FROM tab_rule ORDER BY id, ftid"));
            while (points.next()) {
                const auto law = lawIndex.constFind(points.text(1));
                if (law == lawIndex.cend())
                    continue;
                QList<ExamPointMastery> &list = map.laws[*law].points;
                pointIndex.insert(points.text(0), { *law, int(list.size()) });
                list.append({ points.text(0), points.text(2).trimmed(), {}, {} });
            }
        }

        const study::MemoryModel model;
        const qint64 now = today.toJulianDay();
        const qint64 examDay = map.examDate.toJulianDay();
        Statement questions
            = db.prepare(QStringLiteral("SELECT a.A1, a.A13, a.A10, m.S, m.last, ") + examPointColumns()
                + QStringLiteral(
                    " FROM tab_answ a LEFT JOIN tab_memory m ON m.A1=a.A1 WHERE coalesce(a.F1,0)<>1"));
        // A question names at most ten points: a short list beats a set built per row.
        QVarLengthArray<QString, ExamPointColumns> pointsSeen;
        QVarLengthArray<int, ExamPointColumns> lawsSeen;
        while (questions.next()) {
            pointsSeen.clear();
            lawsSeen.clear();
            QuestionMastery question;
            bool worked = false;
            for (int k = 0; k < ExamPointColumns; ++k) {
                const QString key = questions.text(5 + k);
                if (key.isEmpty() || pointsSeen.contains(key))
                    continue;
                pointsSeen.append(key);
                const auto where = pointIndex.constFind(key);
                if (where == pointIndex.cend())
                    continue;
                if (!worked) {
                    worked = true;
                    // Worked out only for questions that name a known exam point.
                    question.weight = weights->byPool.value(
                        study::PoolWeights::key(int(questions.integer(1)), questions.text(2)));
                    const double stability = questions.isNull(3) ? 0 : questions.real(3);
                    const qint64 last = study::dayNumber(questions.text(4));
                    if (stability > 0 && last > 0) {
                        question.answered = true;
                        question.now = model.recall(double(std::max<qint64>(0, now - last)), stability);
                        question.onExamDay
                            = model.recall(double(std::max<qint64>(0, examDay - last)), stability);
                    }
                }
                ExamPointMastery &point = map.laws[where->first].points[where->second];
                point.questionIds << questions.text(0);
                add(point.figures, question);
                if (!lawsSeen.contains(where->first)) {
                    lawsSeen.append(where->first);
                    add(map.laws[where->first].figures, question);
                }
            }
        }
    } catch (const StoreError &error) {
        return storeFailure(error, StoreAction::Read);
    }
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
        for (const QString &point : points)
            order.insert(point, int(order.size()));
        std::vector<QStringList> byPoint(std::size_t(order.size()));
        Statement questions = db.prepare(QStringLiteral("SELECT a.A1, ") + examPointColumns()
            + QStringLiteral(
                " FROM tab_answ a WHERE coalesce(a.F1,0)<>1 ORDER BY a.A10, a.xx IS NULL, a.xx, a.A1"));
        while (questions.next()) {
            int first = -1;
            for (int k = 0; k < ExamPointColumns; ++k) {
                const auto where = order.constFind(questions.text(1 + k));
                if (where != order.cend() && (first < 0 || *where < first))
                    first = *where;
            }
            if (first >= 0)
                byPoint[std::size_t(first)] << questions.text(0);
        }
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
