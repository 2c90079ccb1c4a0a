/*
 * Checks how a subject number maps to its type table, pools, words and titles: 1 to Count are
 * valid and name a table; any other number gives an invalid subject with no table and no pools.
 * Exam subject 0 stands for subject 1. all() lists every subject in number order and takes titles
 * from the map it is given. The shown title drops a leading numeral only when that numeral is the
 * subject's own.
 */
#include "core/Subject.h"

#include <gtest/gtest.h>

using namespace vorlane;

namespace {

TEST(Subject, NumbersNameTheirTablesAndNothingElseDoes)
{
    // Each number in range must be valid and name its table by number, for example 3 gives
    // "tab_tx3", and must have at least one pool.
    for (int number = 1; number <= Subject::Count; ++number) {
        const Subject subject = Subject::fromNumber(number);
        EXPECT_TRUE(subject.isValid());
        EXPECT_EQ(subject.typeTable(), QStringLiteral("tab_tx%1").arg(number));
        EXPECT_FALSE(subject.poolPrefixes().isEmpty());
    }
    // Numbers on both sides of the range are refused: 0 is refused here even though ofExam accepts
    // it, and 6 is the first number past Count. An invalid subject answers with an empty table
    // name and no pools.
    for (int number : { -1, 0, 6, 10 }) {
        const Subject subject = Subject::fromNumber(number);
        EXPECT_FALSE(subject.isValid()) << number;
        EXPECT_EQ(subject.typeTable(), QString()) << number;
        EXPECT_TRUE(subject.poolPrefixes().isEmpty()) << number;
    }
}

TEST(Subject, ExamSubjectZeroMeansOne)
{
    // Only ofExam treats 0 as subject 1; it passes numbers in range through unchanged and still
    // refuses 7.
    EXPECT_EQ(Subject::ofExam(0).number(), 1);
    EXPECT_EQ(Subject::ofExam(0).typeTable(), QStringLiteral("tab_tx1"));
    EXPECT_EQ(Subject::ofExam(4).number(), 4);
    EXPECT_FALSE(Subject::ofExam(7).isValid());
}

TEST(Subject, AllAreTheFiveInOrderWithTheirWords)
{
    // Only subject 2 is given a title, so every other subject must come back with an empty title
    // rather than a borrowed one.
    const QList<Subject> subjects = Subject::all({ { 2, QStringLiteral("专业实务") } });
    ASSERT_EQ(subjects.size(), Subject::Count);
    for (int i = 0; i < subjects.size(); ++i)
        EXPECT_EQ(subjects.at(i).number(), i + 1);
    EXPECT_EQ(subjects.at(1).title(), QStringLiteral("专业实务"));
    EXPECT_TRUE(subjects.at(0).title().isEmpty());
    // Subject 1 has the bare word and the others add their number, so 5 gives "lx5" and 3 gives
    // "mnks3". An invalid subject has no word at all.
    EXPECT_EQ(subjects.at(0).practiceWord(), QStringLiteral("lx"));
    EXPECT_EQ(subjects.at(0).examWord(), QStringLiteral("mnks"));
    EXPECT_EQ(subjects.at(4).practiceWord(), QStringLiteral("lx5"));
    EXPECT_EQ(subjects.at(2).examWord(), QStringLiteral("mnks3"));
    EXPECT_TRUE(Subject::fromNumber(6).examWord().isEmpty());
}

TEST(Subject, PoolsAsTheDrawTableHasThem)
{
    // Each list is compared whole, order included: subject 4 has four prefixes and the others have
    // one each.
    EXPECT_EQ(Subject::fromNumber(1).poolPrefixes(), QStringList { QStringLiteral("10") });
    EXPECT_EQ(Subject::fromNumber(3).poolPrefixes(), QStringList { QStringLiteral("30") });
    EXPECT_EQ(Subject::fromNumber(4).poolPrefixes(),
        (QStringList {
            QStringLiteral("06"), QStringLiteral("07"), QStringLiteral("08"), QStringLiteral("09") }));
    EXPECT_EQ(Subject::fromNumber(5).poolPrefixes(), QStringList { QStringLiteral("05") });
}

// What the menu shows as a subject's title, from the title the bank gives it.
TEST(Subject, ShownTitleDropsTheNumeralTheBadgeShows)
{
    // One row gives the subject number, the title as the bank stores it, the title the menu should
    // show, and whether the bank title counts as the subject's own.
    struct Case
    {
        int number;
        const char *bankTitle;
        const char *shown;
        bool ownTitle;
    };
    for (const Case &c : { Case { 1, "综合知识", "综合知识", true },
             Case { 2, "科目二　专业实务", "专业实务", true }, Case { 3, "科目三", "科目三", false },
             Case { 5, "", "科目五", false }, Case { 4, "科目一 案例", "科目一 案例", true } }) {
        const Subject subject = Subject::fromNumber(c.number, QString::fromUtf8(c.bankTitle));
        EXPECT_EQ(subject.shownTitle(), QString::fromUtf8(c.shown)) << c.bankTitle;
        EXPECT_EQ(subject.hasOwnTitle(), c.ownTitle) << c.bankTitle;
        // Whatever is shown, title() returns the bank's text unchanged.
        EXPECT_EQ(subject.title(), QString::fromUtf8(c.bankTitle));
    }
}

} // namespace
