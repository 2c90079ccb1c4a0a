#pragma once

#include "core/Status.h"
#include "core/study/ReviewPlanner.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace vorlane {
class Database;
}

namespace vorlane::study {

struct TodayReviewItem
{
    QString questionId;
    ReviewReason reason = ReviewReason::Due;
    double gain = 0;
};

// 今日复习: the day's list with what it was built from.
struct TodayReview
{
    QList<TodayReviewItem> items; // by gain, largest first
    int budget = 0;
    double retention = 0.9;
    QDate examDate; // invalid: none, or already past
    int due = 0; // of the items, each reason
    int examSafety = 0;
    int fresh = 0;

    QStringList questionIds() const;
    QString reasonOf(const QString &questionId) const; // "到期", "考前巩固", "新题"; empty if not listed
};

// The end of a 今日复习 window: what was answered and right in it, and tomorrow's list.
QString reviewSummaryText(int answered, int right, const TodayReview &tomorrow);

// The reason as the notice board shows it.
QString reviewReasonText(ReviewReason reason);

// Builds the day's list from the memory states, the study plan (exam date, daily target,
// retention target) and the mock papers' draw tables. Voided questions never come.
Result<TodayReview> buildTodayReview(Database &db, const QDate &today);

// The length of today's list for the menu, which shows it every time it comes back: built
// again only when a row of the bank (through any connection) or the day has changed since.
class TodayReviewCount
{
public:
    Result<int> count(Database &db, const QDate &today);

private:
    using Mark = std::pair<qint64, qint64>;
    static Mark markOf(Database &db);

    const Database *m_db = nullptr;
    QDate m_day;
    Mark m_mark;
    int m_count = -1;
};

// The plan window's chart: reviews per day from today until the exam (or for 30 days without
// one), as buildTodayReview would schedule them.
Result<QList<int>> reviewWorkloadUntilExam(Database &db, const QDate &today);

// What one paper of the subjects' draw tables expects from each pool of questions, per unit of
// recall and per question: keyed by question type and the first two characters of the chapter.
struct PoolWeights
{
    QHash<QString, double> byPool; // "61|10"
    double floor = 0; // for questions no paper draws: reviewed only when nothing else is due
    double weightOf(int type, QStringView chapter) const;
    static QString key(int type, QStringView chapter);
};
Result<PoolWeights> readPoolWeights(Database &db);
// The same from pool sizes (questions by PoolWeights::key, voided ones included) counted by a
// caller that reads every question row anyway.
Result<PoolWeights> poolWeightsOf(Database &db, const QHash<QString, qint64> &poolSizes);

} // namespace vorlane::study
