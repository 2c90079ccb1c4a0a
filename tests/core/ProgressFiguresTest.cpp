/*
 * Tests for the progress figures read from a TestBank database: the daily log and its totals, the
 * percent of right answers, the chart series with their point colours, the readiness summary with
 * its sentences, and the trend of recent exam scores. Readiness is always computed against the
 * fixed Today passed in, so the day counts and the projected dates in the expectations don't
 * depend on the system clock. The ReadinessTest fixture inserts rows through small helpers; each
 * test case sets up just the rows it needs.
 */
#include "TestBank.h"

#include "core/progress/DailyLog.h"
#include "core/progress/ProgressCharts.h"
#include "core/progress/Readiness.h"

#include <gtest/gtest.h>

namespace vorlane {
namespace {

// Fixed "today" passed to readReadiness. logDay's day offsets and every projected date in the
// tests are counted from it.
const QDate Today(2026, 12, 10);

QString iso(const QDate &date)
{
    return date.toString(Qt::ISODate);
}

// An empty tab_rz gives zero totals with a bare "0" score and an empty row list. After three rows
// are added, totals are 2+1 answers and 1 wrong answer, and 2 right of 3 gives 66.67.
TEST(DailyLog, RowsNewestFirstAndTotals)
{
    test::TestBank bank;
    Result<DailyLogTotals> totals = readDailyLogTotals(bank.db());
    ASSERT_TRUE(totals.ok());
    EXPECT_EQ(totals->answers, 0);
    EXPECT_EQ(totals->wrongAnswers, 0);
    EXPECT_EQ(totals->score, QStringLiteral("0"));
    EXPECT_TRUE(readDailyLog(bank.db())->isEmpty());

    bank.exec(QStringLiteral("INSERT INTO tab_rz VALUES ('2026-11-30', 2, 1, 2, 1, '00:10:00', '50.00')"));
    bank.exec(QStringLiteral("INSERT INTO tab_rz VALUES ('2026-12-02', 1, 0, 1, 0, '01:02:03', '100.00')"));
    // This row sets only the day. Its null counts must add nothing to the totals, and they read
    // back as 0 in the row list.
    bank.exec(QStringLiteral("INSERT INTO tab_rz (A1) VALUES ('2026-12-01')")); // a row with nothing counted
    totals = readDailyLogTotals(bank.db());
    ASSERT_TRUE(totals.ok());
    EXPECT_EQ(totals->answers, 3);
    EXPECT_EQ(totals->wrongAnswers, 1);
    EXPECT_EQ(totals->score, QStringLiteral("66.67"));

    // Rows come back newest day first, whatever order they were inserted in.
    const Result<QList<DailyLogRow>> rows = readDailyLog(bank.db());
    ASSERT_TRUE(rows.ok());
    ASSERT_EQ(rows->size(), 3);
    EXPECT_EQ(rows->at(0).day, QStringLiteral("2026-12-02"));
    EXPECT_EQ(rows->at(0).time, QStringLiteral("01:02:03"));
    EXPECT_EQ(rows->at(1).day, QStringLiteral("2026-12-01"));
    EXPECT_EQ(rows->at(1).answers, 0);
    EXPECT_EQ(rows->at(2).day, QStringLiteral("2026-11-30"));
    EXPECT_EQ(rows->at(2).wrongAnswers, 1);
    EXPECT_EQ(rows->at(2).score, QStringLiteral("50.00"));
}

// Rows run answers, wrong answers, expected text. No answers, or a negative count, gives a bare
// "0". Otherwise the result has two decimals: 150 answers with 30 wrong is 120/150 = "80.00", and
// 7 of 7 wrong is "0.00", not "0".
TEST(DailyLog, PercentOfRightAnswers)
{
    const struct
    {
        qint64 answers, wrong;
        const char *text;
    } cases[] = { { 0, 0, "0" }, { -3, 0, "0" }, { 3, 1, "66.67" }, { 150, 30, "80.00" }, { 7, 7, "0.00" },
        { 1, 0, "100.00" }, { 3, 2, "33.33" } };
    // The same cases are run through the SQL form, with ?1 and ?2 bound to the two counts, so that
    // the C++ and SQL formulas are kept in agreement.
    test::TestBank bank;
    const QString sql
        = QStringLiteral("SELECT ") + rightAnswersPercentSql(QStringLiteral("?1"), QStringLiteral("?2"));
    for (const auto &c : cases) {
        EXPECT_EQ(rightAnswersPercent(c.answers, c.wrong), QString::fromLatin1(c.text))
            << c.answers << "/" << c.wrong;
        // The stored scores come from the SQL form: both say the same.
        EXPECT_EQ(bank.scalar(sql, { c.answers, c.wrong }).toString(), QString::fromLatin1(c.text))
            << c.answers << "/" << c.wrong;
    }
}

// With tab_rz dropped, both readers return a failed Result instead of empty data.
TEST(DailyLog, MissingTableIsReported)
{
    test::TestBank bank;
    bank.exec(QStringLiteral("DROP TABLE tab_rz"));
    EXPECT_FALSE(readDailyLog(bank.db()).ok());
    EXPECT_FALSE(readDailyLogTotals(bank.db()).ok());
}

// Colour n comes from 255 + 80000 × n. For n = 2 that is 160255 = 0x0271FF, giving red 0xFF, green
// 0x71 and blue 0x02.
TEST(ProgressCharts, PointColours)
{
    EXPECT_EQ(chartPointColour(0), (ChartColour { 255, 0, 0 }));
    // 80255 = 0x01397F read from the lowest byte: red 0x7F, green 0x39, blue 0x01.
    EXPECT_EQ(chartPointColour(1), (ChartColour { 0x7f, 0x39, 0x01 }));
    EXPECT_EQ(chartPointColour(2), (ChartColour { 0xff, 0x71, 0x02 }));
    // 255 + 80000 × 210 = 0x10059FF passes 0xFFFFFF: only the three colour bytes are read.
    EXPECT_EQ(chartPointColour(210), (ChartColour { 0xff, 0x59, 0x00 }));
}

// Gives done × 100 / total, rounded down: 13/40 = 32.5 gives 32, and 2/3 gives 66. A total of zero
// or below gives no value instead of a division.
TEST(ProgressCharts, ProgressPercentIsTruncated)
{
    EXPECT_EQ(progressPercent(13, 40), 32);
    EXPECT_EQ(progressPercent(0, 40), 0);
    EXPECT_EQ(progressPercent(40, 40), 100);
    EXPECT_EQ(progressPercent(2, 3), 66);
    EXPECT_EQ(progressPercent(0, 0), std::nullopt);
    EXPECT_EQ(progressPercent(5, -1), std::nullopt);
}

// Ordering by bh gives 1020, 1030, 1010. Distribution takes C3 (10, 0, 40), answers take D1 (25,
// 0, 30) and wrong answers take D2 (5, 0, 12).
TEST(ProgressCharts, SeriesFromTheChartedChapters)
{
    test::TestBank bank;
    // bh puts the rows out of code order; only C7 = '0' rows are charted.
    bank.exec(QStringLiteral("INSERT INTO tab_kmmc (bh, C1, C2, C3, C4, D1, D2, C7) VALUES "
                             "(3, '1010', '第二章', 40, 13, 30, 12, '0'), "
                             "(1, '1020', '第一章', 10, 10, 25, 5, '0'), "
                             "(2, '1030', '空章', 0, 0, 0, 0, '0'), "
                             "(4, '1', '科目一', 50, 23, 55, 17, NULL), "
                             "(5, '101010', '第一节', 40, 13, 30, 12, '1')"));
    const Result<ProgressChartData> data = readProgressCharts(bank.db());
    ASSERT_TRUE(data.ok()) << data.reason().toStdString();

    // The label order follows bh, not the chapter codes 1010, 1020 and 1030.
    const QStringList labels { QStringLiteral("第一章"), QStringLiteral("空章"), QStringLiteral("第二章") };
    auto labelsOf = [](const QList<ChartPoint> &points) {
        QStringList out;
        for (const ChartPoint &p : points)
            out << p.label;
        return out;
    };
    auto valuesOf = [](const QList<ChartPoint> &points) {
        QList<qint64> out;
        for (const ChartPoint &p : points)
            out << p.value;
        return out;
    };
    EXPECT_EQ(labelsOf(data->distribution), labels);
    EXPECT_EQ(valuesOf(data->distribution), (QList<qint64> { 10, 0, 40 }));
    EXPECT_EQ(labelsOf(data->answers), labels);
    EXPECT_EQ(valuesOf(data->answers), (QList<qint64> { 25, 0, 30 }));
    EXPECT_EQ(valuesOf(data->wrongAnswers), (QList<qint64> { 5, 0, 12 }));
    // The empty chapter has no progress point, and the next keeps its own colour.
    EXPECT_EQ(labelsOf(data->progress), (QStringList { QStringLiteral("第一章"), QStringLiteral("第二章") }));
    // Progress is C4 / C3 per chapter: 10/10 gives 100 and 13/40 gives 32. The 0/0 chapter gives
    // no value, so it is left out.
    EXPECT_EQ(valuesOf(data->progress), (QList<qint64> { 100, 32 }));
    // The second progress point is the chapter with bh 3, and it keeps colour index 2 instead of
    // moving up to 1. Colours follow the chapter's place in the full series.
    EXPECT_EQ(data->progress.at(1).colour, chartPointColour(2));
    EXPECT_EQ(data->distribution.at(1).colour, chartPointColour(1));
    EXPECT_EQ(data->totalQuestions, 50);
}

// A bank with no chapter rows with C7 = '0' still reads successfully, with empty series and a zero
// total.
TEST(ProgressCharts, NoChartedRowsGiveEmptyCharts)
{
    test::TestBank bank;
    const Result<ProgressChartData> data = readProgressCharts(bank.db());
    ASSERT_TRUE(data.ok());
    EXPECT_TRUE(data->distribution.isEmpty());
    EXPECT_TRUE(data->progress.isEmpty());
    EXPECT_EQ(data->totalQuestions, 0);
}

// A small bank with known answers, log days and papers.
class ReadinessTest : public ::testing::Test
{
protected:
    // Inserts one question into chapter 101010 with answer key A. lastAnswer goes into E2, where
    // an empty or null value counts as never answered, and flag goes into F1, where 1 voids the
    // question.
    void question(const QString &id, const QVariant &lastAnswer, int flag = 0)
    {
        bank.exec(
            QStringLiteral(
                "INSERT INTO tab_answ (A1, A2, A10, A13, E2, F1) VALUES (?1, 'A', '101010', 61, ?2, ?3)"),
            { id, lastAnswer, flag });
    }
    // Adds a log row for the day daysAgo before Today. A negative daysAgo puts the row in the
    // future.
    void logDay(int daysAgo, int answers)
    {
        bank.exec(QStringLiteral("INSERT INTO tab_rz (A1, A2) VALUES (?1, ?2)"),
            { iso(Today.addDays(-daysAgo)), answers });
    }
    // Adds a result for paper tab_exam<number>. A null score stands for a paper that was never
    // graded.
    void paper(int number, const QVariant &score)
    {
        bank.exec(QStringLiteral("INSERT INTO tab_cj (A1, A3_1, A6) VALUES (?1, ?2, ?3)"),
            { QStringLiteral("tab_exam%1").arg(number), number, score });
    }
    // Adds a plan row with PlanMark 0. The exam date is stored as text, so a string that cannot be
    // parsed can be tested.
    void plan(const QString &examDate, int passMark)
    {
        bank.exec(QStringLiteral("INSERT INTO tab_plan (PlanMark, ExamDate, LeastMark) VALUES (0, ?1, ?2)"),
            { examDate, passMark });
    }

    test::TestBank bank;
};

TEST_F(ReadinessTest, FiguresOfAKnownBank)
{
    // 10 questions: 2 voided, 4 never answered (null, empty, "zero"), 4 answered of which 1 wrong.
    question(QStringLiteral("Q01"), QVariant());
    question(QStringLiteral("Q02"), QString());
    question(QStringLiteral("Q03"), QStringLiteral("zero"));
    question(QStringLiteral("Q04"), QVariant());
    question(QStringLiteral("Q05"), QStringLiteral("A"));
    question(QStringLiteral("Q06"), QStringLiteral("A"));
    question(QStringLiteral("Q07"), QStringLiteral("A"));
    question(QStringLiteral("Q08"), QStringLiteral("B"));
    question(QStringLiteral("Q09"), QStringLiteral("B"), 1);
    question(QStringLiteral("Q10"), QVariant(), 1);
    // 14 days from 13 days ago to today: 7 answers in all; the day 14 days ago is outside.
    logDay(0, 3);
    logDay(13, 4);
    logDay(14, 1000);
    logDay(-1, 1000); // a row dated tomorrow (a clock set back) is not part of the pace
    paper(1, 40.0);
    for (int n = 2; n <= 7; ++n)
        paper(n, 50.0 + 5 * n); // 60 65 70 75 80 85
    paper(8, QVariant()); // never graded
    plan(QStringLiteral("2027-01-09"), 70);

    const Result<Readiness> r = readReadiness(bank.db(), Today);
    ASSERT_TRUE(r.ok()) << r.reason().toStdString();
    // 10 questions minus the 2 voided ones gives 8.
    EXPECT_EQ(r->questions, 8);
    EXPECT_EQ(r->neverAnswered, 4);
    EXPECT_EQ(r->lastAnswerWrong, 1);
    ASSERT_TRUE(r->wrongShare.has_value());
    // 1 wrong among the 4 answered questions is 25 percent.
    EXPECT_DOUBLE_EQ(*r->wrongShare, 25.0);
    ASSERT_EQ(r->dailyAnswers.size(), 14);
    EXPECT_EQ(r->dailyAnswers.first(), 4);
    EXPECT_EQ(r->dailyAnswers.last(), 3);
    // Log days 0 to 13 give 3 + 4 = 7 answers over a 14-day window, so 0.5 a day. The rows 14 days
    // ago and one day ahead are left out.
    EXPECT_DOUBLE_EQ(r->answersPerDay, 0.5);
    // 4 questions at half a question a day: 8 days.
    EXPECT_EQ(r->allSeenDay, Today.addDays(8));
    // The plan's exam date is 30 days after Today.
    EXPECT_EQ(r->daysToExam, 30);
    EXPECT_EQ(r->neededPerDay, 1); // 4 over 30 days, rounded up
    // Paper 8 has no score, so the last five scored papers are 2 to 6. Paper 7 scored 85 and paper
    // 1 scored 40 fall out.
    EXPECT_EQ(r->lastScores, (QList<double> { 65, 70, 75, 80, 85 }));
    EXPECT_EQ(r->passMark, 70);
    // Scores at or above the pass mark of 70 count as passed: 70, 75, 80 and 85, which is 4.
    EXPECT_EQ(r->passedPapers, 4);
    EXPECT_EQ(r->trend, Readiness::Trend::Rising);

    const QStringList lines = r->sentences();
    EXPECT_EQ(lines.at(0), QStringLiteral("题库共有 8 道题，还有 4 道从未做过。"));
    EXPECT_EQ(lines.at(1), QStringLiteral("最近 14 天平均每天做题 0.5 道次。"));
    // The finish day is 8 days after Today and the exam is 30 days after, so the sentence says 30
    // − 8 = 22 days early.
    EXPECT_EQ(
        lines.at(2), QStringLiteral("照这个速度，2026年12月18日能把所有题目都做一遍，比考试日早 22 天。"));
    EXPECT_EQ(lines.at(3), QStringLiteral("做过的题目中，最近一次答错的有 1 道，占 25.0%。"));
    EXPECT_EQ(lines.at(4),
        QStringLiteral("最近 5 次模拟考试得分：65、70、75、80、85（及格线 70 分），4 次及格，成绩在上升。"));
}

// The exam date text cannot be parsed and there are no questions, logs or papers. Every figure
// that depends on them is empty, and the sentences shrink to three: no questions, a 0.0 pace and
// no exam scores.
TEST_F(ReadinessTest, EmptyBankAndUnknownExamDate)
{
    plan(QStringLiteral("不知道"), 60);
    const Result<Readiness> r = readReadiness(bank.db(), Today);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->questions, 0);
    EXPECT_FALSE(r->wrongShare.has_value());
    EXPECT_FALSE(r->allSeenDay.has_value());
    EXPECT_FALSE(r->neededPerDay.has_value());
    EXPECT_EQ(r->trend, Readiness::Trend::None);
    EXPECT_EQ(r->sentences(),
        (QStringList { QStringLiteral("题库中还没有可做的题目。"),
            QStringLiteral("最近 14 天平均每天做题 0.0 道次。"), QStringLiteral("还没有模拟考试成绩。") }));
}

// 30 questions are never answered and the exam is 10 days after Today, so at least 30 / 10 = 3 new
// questions are needed each day. With no log rows there is no pace, so there is no finish day.
TEST_F(ReadinessTest, NoPaceAndLateProjection)
{
    for (int i = 0; i < 30; ++i)
        question(QStringLiteral("N%1").arg(i), QVariant());
    plan(QStringLiteral("2026-12-20"), 60);
    Result<Readiness> r = readReadiness(bank.db(), Today);
    ASSERT_TRUE(r.ok());
    EXPECT_FALSE(r->allSeenDay.has_value());
    EXPECT_EQ(r->neededPerDay, 3);
    EXPECT_TRUE(
        r->sentences().contains(QStringLiteral("最近 14 天没有做题，无法估计何时能把题目都做一遍。")));
    EXPECT_TRUE(r->sentences().contains(QStringLiteral("要在考试前做完，每天至少需要做 3 道新题。")));

    // 14 answers over the 14-day window is 1 a day. The 30 questions then take 30 days, 20 days
    // after the exam.
    logDay(1, 14); // one a day: 30 days, 20 days after the exam
    paper(1, 90.5);
    r = readReadiness(bank.db(), Today);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->allSeenDay, Today.addDays(30));
    EXPECT_TRUE(r->sentences().contains(
        QStringLiteral("照这个速度，2027年1月9日能把所有题目都做一遍，比考试日晚 20 天。")));
    // A single paper scoring 90.5 still gets its sentence. With only one score the sentence has no
    // trend clause.
    EXPECT_TRUE(
        r->sentences().contains(QStringLiteral("最近 1 次模拟考试得分：90.5（及格线 60 分），1 次及格。")));
}

TEST(ReadinessTrend, SlopeOfTheLastScores)
{
    using T = Readiness::Trend;
    const struct
    {
        QList<double> scores;
        T trend;
    } cases[] = {
        { {}, T::None },
        { { 70 }, T::None },
        { { 60, 61 }, T::Rising },
        { { 60, 60.5 }, T::Steady },
        { { 80, 60, 80, 60, 80 }, T::Steady },
        { { 90, 80, 85, 70, 60 }, T::Falling },
        { { 50, 70, 60, 80, 75 }, T::Rising },
    };
    for (const auto &c : cases)
        EXPECT_EQ(scoreTrend(c.scores), c.trend) << c.scores.size();
}

} // namespace
} // namespace vorlane
