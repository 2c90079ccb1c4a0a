#include "PracticeFixture.h"

#include "core/practice/PracticeSession.h"
#include "core/progress/StudyPlan.h"
#include "core/store/Schema.h"
#include "core/study/ReviewPlanner.h"
#include "core/study/TodayReview.h"

#include <algorithm>
#include <numeric>

using namespace vorlane;
using namespace vorlane::study;
using vorlane::test::PracticeBank;

namespace {

constexpr qint64 Today = 2461000;

StoredMemory reviewedDaysAgo(double stability, qint64 daysAgo)
{
    StoredMemory m;
    m.state = { stability, 5.0 };
    m.lastDay = Today - daysAgo;
    m.reviews = 1;
    return m;
}

std::vector<ReviewItem> freshItems(int count, int firstKey = 100)
{
    std::vector<ReviewItem> items;
    for (int i = 0; i < count; ++i)
        items.push_back({ firstKey + i, 1.0, {} });
    return items;
}

QString listed(const std::vector<PlannedReview> &day)
{
    QStringList keys;
    for (const PlannedReview &p : day)
        keys << QString::number(p.key)
                + QLatin1Char(p.reason == ReviewReason::Due    ? 'd'
                        : p.reason == ReviewReason::ExamSafety ? 's'
                                                               : 'n');
    return keys.join(QLatin1Char(' '));
}

} // namespace

// Which questions a day takes, and why, for the cases that decide it.
TEST(ReviewPlanner, ChoosesTheDaysQuestions)
{
    const StoredMemory forgotten = reviewedDaysAgo(2.3, 10); // recall well below 0.9
    const StoredMemory fresh = reviewedDaysAgo(30, 1); // well above the target
    const StoredMemory slipping = reviewedDaysAgo(8, 4); // above now, below in 5 days
    struct Case
    {
        const char *name;
        std::vector<ReviewItem> seen;
        int freshCount;
        qint64 examIn; // days; 0 none, below 0 past
        int budget;
        const char *expected;
    };
    const Case cases[] = {
        // Without an exam: what is below the target, then new questions fill the day.
        { "plain", { { 1, 1.0, forgotten }, { 2, 1.0, fresh } }, 3, 0, 3, "100n 101n 1d" },
        { "plain, budget short: the heavier first", { { 1, 1.0, forgotten }, { 2, 3.0, forgotten } }, 0, 0, 1,
            "2d" },
        { "exam over: plain", { { 1, 1.0, forgotten }, { 3, 1.0, slipping } }, 0, -3, 5, "1d" },
        // Five days to go: the slipping one is reviewed now, one review carries it there.
        { "exam close: consolidate", { { 1, 1.0, forgotten }, { 3, 1.0, slipping } }, 0, 5, 5, "1d 3s" },
        // Sixty days to go: waiting loses nothing yet.
        { "exam far: wait", { { 3, 1.0, slipping } }, 0, 60, 5, "" },
        { "zero budget", { { 1, 1.0, forgotten } }, 2, 0, 0, "" },
    };
    for (const Case &c : cases) {
        DayPlanInput input;
        input.today = Today;
        input.examDay = c.examIn ? Today + c.examIn : 0;
        input.budget = c.budget;
        input.unseen = c.freshCount;
        EXPECT_EQ(listed(planDay(c.seen, freshItems(c.freshCount), input)), QString::fromLatin1(c.expected))
            << c.name;
    }
}

// With an exam ahead the new questions come at the pace that sees them all while a fifth of
// the time (two weeks at most) is left; reviews keep the rest of the day.
TEST(ReviewPlanner, NewQuestionsAtThePaceOfTheExam)
{
    DayPlanInput input;
    input.today = Today;
    input.budget = 50;
    input.unseen = 240;
    input.examDay = Today + 30; // 24 days of intake
    EXPECT_EQ(newQuestionPace(input), 10);
    input.examDay = Today + 100; // 86 days
    EXPECT_EQ(newQuestionPace(input), 3);
    input.examDay = Today + 1;
    EXPECT_EQ(newQuestionPace(input), 50); // all that fit
    input.examDay = 0;
    EXPECT_EQ(newQuestionPace(input), 50);
    input.unseen = 0;
    EXPECT_EQ(newQuestionPace(input), 0);

    // 30 days to go, 60 forgotten questions and a budget of 50: 10 new, 40 reviews.
    input.examDay = Today + 30;
    input.unseen = 240;
    std::vector<ReviewItem> seen;
    for (int i = 0; i < 60; ++i)
        seen.push_back({ i, 1.0, reviewedDaysAgo(2.3, 10) });
    const std::vector<PlannedReview> day = planDay(seen, freshItems(50), input);
    ASSERT_EQ(day.size(), 50u);
    EXPECT_EQ(std::count_if(day.cbegin(), day.cend(),
                  [](const PlannedReview &p) { return p.reason == ReviewReason::New; }),
        10);
    EXPECT_TRUE(std::is_sorted(day.cbegin(), day.cend(),
        [](const PlannedReview &a, const PlannedReview &b) { return a.gain > b.gain; }));
}

TEST(ReviewPlanner, WorkloadCountsEachReviewOnItsDay)
{
    DayPlanInput input;
    input.today = Today;
    StoredMemory m;
    m.state = MemoryModel().review({}, 0, Rating::Good); // 2.3 days: due in 2
    m.lastDay = Today;
    const std::vector<int> load = reviewWorkload({ m }, input, 30);
    ASSERT_EQ(load.size(), 30u);
    EXPECT_EQ(load[0], 0);
    EXPECT_EQ(load[2], 1);
    const int reviews = std::accumulate(load.cbegin(), load.cend(), 0);
    EXPECT_GE(reviews, 2);
    EXPECT_LE(reviews, 4); // intervals grow: 2, then about two weeks, then longer
}

// The service on a bank: weights from the draw table, voided questions never, the budget of
// the plan, and the reason of each.
TEST(TodayReview, BuildsTheListFromTheBank)
{
    PracticeBank bank;
    bank.exec(QStringLiteral("UPDATE tab_tx1 SET B3=1 WHERE A1=61"));
    bank.exec(QStringLiteral("UPDATE tab_tx1 SET B3=2 WHERE A1=66"));
    bank.addQuestions(6, QStringLiteral("100101"), 61);
    bank.addQuestions(4, QStringLiteral("100102"), 66);
    for (int i = 1; i <= 3; ++i) // a type no paper draws
        bank.addQuestion(
            QStringLiteral("100102t%1").arg(i), QStringLiteral("100102"), 67, QStringLiteral("A"));
    bank.exec(
        QStringLiteral("INSERT INTO tab_plan (PlanMark, PlanAmount, ExamDate) VALUES (0, 8, '2026-06-01')"));
    {
        // A month ago three questions were answered; one of them is voided since.
        bank.clock.set(QDateTime(QDate(2026, 2, 10), QTime(9, 0)));
        PracticeSession session(bank.db(), bank.clock);
        ASSERT_TRUE(
            session.openQuestionList({ QStringLiteral("select * from tab_answ order by a1"), {} }).value());
        for (int position : { 1, 2, 7 })
            ASSERT_TRUE(session.recordAnswer(position, QStringLiteral("A")).ok());
        ASSERT_TRUE(session.setVoided(2, true).ok());
    }
    const Result<TodayReview> review = buildTodayReview(bank.db(), QDate(2026, 3, 14));
    ASSERT_TRUE(review.ok()) << review.reason().toStdString();
    EXPECT_EQ(review->budget, 8);
    EXPECT_EQ(review->examDate, QDate(2026, 6, 1));
    EXPECT_EQ(review->items.size(), 8);
    const QStringList ids = review->questionIds();
    EXPECT_FALSE(ids.contains(QStringLiteral("100101q002"))) << "voided";
    EXPECT_EQ(review->reasonOf(QStringLiteral("100101q001")), QStringLiteral("到期"));
    EXPECT_EQ(review->reasonOf(QStringLiteral("100102q001")), QStringLiteral("到期"));
    EXPECT_EQ(review->due, 2);
    EXPECT_EQ(review->fresh, 6);
    // A multiple-choice question (2 points, 4 in its pool) weighs more than a single-choice one
    // (1 point, 6 in the pool): the new ones of the heavier pool come first.
    EXPECT_EQ(ids.mid(0, 3),
        (QStringList {
            QStringLiteral("100102q002"), QStringLiteral("100102q003"), QStringLiteral("100102q004") }));
    for (const QString &id : ids)
        EXPECT_FALSE(id.startsWith(QStringLiteral("100102t")))
            << "a type no paper draws, while drawn ones wait";

    const Result<QList<int>> workload = reviewWorkloadUntilExam(bank.db(), QDate(2026, 3, 14));
    ASSERT_TRUE(workload.ok());
    EXPECT_EQ(workload->size(), QDate(2026, 3, 14).daysTo(QDate(2026, 6, 1)));
    EXPECT_GT(std::accumulate(workload->cbegin(), workload->cend(), 0), 10);
}

// The retention target is kept beside the plan: saved when given, refused outside 0.70–0.97
// (nothing of the plan stored then), left as it is when the plan is saved without it.
TEST(TodayReview, RetentionTargetIsSavedWithThePlan)
{
    PracticeBank bank;
    const auto save = [&](std::optional<double> retention, const char *days = "40") {
        return saveStudyPlan(bank.db(),
            { StudyPlan::ByAnswers, QLatin1String(days), QStringLiteral("60"), QStringLiteral("2027-06-12"),
                retention });
    };
    EXPECT_DOUBLE_EQ(readStudyPlan(bank.db())->retention, StudyPlan::DefaultRetention);
    ASSERT_TRUE(save(0.85).ok());
    EXPECT_DOUBLE_EQ(readStudyPlan(bank.db())->retention, 0.85);
    for (const double refused : { 0.5, 0.98, 1.0 }) {
        const Status saved = save(refused, "70");
        EXPECT_FALSE(saved.ok()) << refused;
        EXPECT_TRUE(saved.reason().contains(QStringLiteral("0.70 到 0.97"))) << saved.reason().toStdString();
    }
    EXPECT_EQ(readStudyPlan(bank.db())->planAmount, 40);
    ASSERT_TRUE(save(std::nullopt, "45").ok());
    EXPECT_DOUBLE_EQ(readStudyPlan(bank.db())->retention, 0.85);
    EXPECT_EQ(readStudyPlan(bank.db())->planAmount, 45);
    ASSERT_TRUE(save(0.97).ok());
    EXPECT_DOUBLE_EQ(readStudyPlan(bank.db())->retention, 0.97);
}

// The menu's count is kept while nothing changes, and made again after a write through this
// connection, a commit through another (a worker's merge) or a change of day.
TEST(TodayReview, CountFollowsEveryChangeOfTheBank)
{
    PracticeBank bank;
    bank.addQuestions(6);
    bank.exec(QStringLiteral("INSERT INTO tab_plan (PlanMark, PlanAmount) VALUES (0, 10)"));
    TodayReviewCount count;
    const QDate today = bank.clock.today();
    EXPECT_EQ(count.count(bank.db(), today).value(), 6); // all new
    EXPECT_EQ(count.count(bank.db(), today).value(), 6);
    {
        PracticeSession session(bank.db(), bank.clock);
        ASSERT_TRUE(
            session.openQuestionList({ QStringLiteral("select * from tab_answ order by a1"), {} }).value());
        for (int position = 1; position <= 3; ++position)
            ASSERT_TRUE(session.recordAnswer(position, QStringLiteral("A")).ok());
    }
    EXPECT_EQ(count.count(bank.db(), today).value(), 3) << "answered through this connection";
    const auto writeElsewhere = [&](int amount) {
        auto other = Database::open(bank.path(), bank::password());
        ASSERT_TRUE(other.ok());
        (*other)->exec(QStringLiteral("UPDATE tab_plan SET PlanAmount=?"), { amount });
    };
    writeElsewhere(2);
    EXPECT_EQ(count.count(bank.db(), today).value(), 2) << "committed by another connection";
    writeElsewhere(10);
    EXPECT_EQ(count.count(bank.db(), today).value(), 3);
    EXPECT_EQ(count.count(bank.db(), today.addDays(5)).value(), 6) << "the answered ones due again";
}
