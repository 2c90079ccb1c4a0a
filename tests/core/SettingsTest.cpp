/*
 * Checks the settings rules. Answer minutes become timer ticks, and the screen size and DPI choose
 * the layout and font mode. Per-type answer times are loaded from and saved to a subject's
 * tab_tx3-style table in a test bank. Menu-show rules update AppState, subject titles are read
 * from tab_kmmc, and a bank file is opened or seeded at startup. TypeTimesTest seeds subject 3
 * with three rows that are deliberately out of order, padded, and partly null, and several tests
 * build on those rows.
 */
#include "TestBank.h"

#include "core/AppState.h"
#include "core/settings/AnswerTimes.h"
#include "core/settings/StartupRules.h"
#include "core/store/BankFiles.h"
#include "core/store/BankStartup.h"

#include <QFile>

#include <gtest/gtest.h>

namespace vorlane {
namespace {

// Each pair is minutes then the expected milliseconds. For example, 0.0999 minutes times 600 is
// 59.94, which truncates to 59 rather than rounding to 60.
TEST(AnswerTick, IsTheMinutesTimesSixHundredTruncated)
{
    const std::pair<double, int> cases[] = { { 1.5, 900 }, { 0.05, 30 }, { 2.5, 1500 }, { 0.1, 60 },
        { 2.3, 1380 }, { 30.0, 18000 }, { 0.0999, 59 } };
    for (const auto &[minutes, tick] : cases)
        EXPECT_EQ(answerTickMs(minutes), tick) << minutes;
}

// In these cases, a width of 800 or a height of 600 is enough to choose the compact layout, while
// 640x480, smaller in both directions, gets the wide layout.
TEST(ScreenLayout, EitherSmallDimensionChoosesTheCompactLayout)
{
    EXPECT_EQ(screenLayoutFor(QSize(800, 600)), ScreenLayout::Compact800);
    EXPECT_EQ(screenLayoutFor(QSize(800, 768)), ScreenLayout::Compact800);
    EXPECT_EQ(screenLayoutFor(QSize(1280, 600)), ScreenLayout::Compact800);
    EXPECT_EQ(screenLayoutFor(QSize(1280, 1024)), ScreenLayout::Wide1024);
    EXPECT_EQ(screenLayoutFor(QSize(1024, 768)), ScreenLayout::Wide1024);
    EXPECT_EQ(screenLayoutFor(QSize(640, 480)), ScreenLayout::Wide1024);
}

// 96.4 DPI still counts as small fonts, so the test is not an exact match on 96.
TEST(SmallFonts, ScaledScreensPassUnscaledHighResolutionDoesNot)
{
    EXPECT_TRUE(isSmallFonts(96.0));
    EXPECT_TRUE(isSmallFonts(96.4));
    EXPECT_FALSE(isSmallFonts(120.0));
    EXPECT_FALSE(isSmallFonts(192.0));
}

class TypeTimesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Id 2 is inserted first, id 1's name has spaces around it, and id 3 has a null time, so
        // ordering, trimming and the default time are all exercised.
        const std::tuple<int, const char *, QVariant> rows[]
            = { { 2, "多选题", 0.05 }, { 1, " 单选题 ", 1.5 }, { 3, "判断题", QVariant() } };
        for (const auto &[id, name, time] : rows)
            bank.exec(QStringLiteral("INSERT INTO tab_tx3 (A1, B1, time) VALUES (?, ?, ?)"),
                { id, QString::fromUtf8(name), time });
    }
    test::TestBank bank;
};

TEST_F(TypeTimesTest, LoadsTicksInTableOrder)
{
    // Rows come back in A1 order whatever the insert order. The null time of type 3 becomes 600,
    // the tick count for one minute.
    const Result<QList<AnswerTime>> table = loadAnswerTimes(bank.db(), 3);
    ASSERT_TRUE(table.ok()) << table.reason().toStdString();
    const QList<AnswerTime> expected { { 1, 900 }, { 2, 30 }, { 3, 600 } };
    EXPECT_EQ(table.value(), expected);

    const Result<QList<TypeTime>> types = loadTypeTimes(bank.db(), 3);
    ASSERT_TRUE(types.ok());
    // The stored name " 单选题 " comes back trimmed.
    EXPECT_EQ(types->at(0).name, QStringLiteral("单选题"));
}

TEST_F(TypeTimesTest, SubjectWithoutTypesGivesAnEmptyTable)
{
    // Subject 1 has no types, and subjects 0 and 6 are out of range; each still succeeds with an
    // empty list rather than failing.
    const Result<QList<AnswerTime>> table = loadAnswerTimes(bank.db(), 1);
    ASSERT_TRUE(table.ok());
    EXPECT_TRUE(table->isEmpty());
    EXPECT_TRUE(loadAnswerTimes(bank.db(), 0)->isEmpty());
    EXPECT_TRUE(loadAnswerTimes(bank.db(), 6)->isEmpty());
}

// Showing the menu: music on, subject 0 taken as 1, and the subject's answer times loaded
// unless it has no question types.
TEST_F(TypeTimesTest, MenuShowRulesSettleTheSubjectAndItsTimes)
{
    AppState state;
    state.examSubject = 3;
    // With subject 3 set, the rules keep it, switch music on, and load its three ticks.
    applyMenuShowRules(state, bank.db());
    EXPECT_TRUE(state.musicOn);
    EXPECT_EQ(state.examSubject, 3);
    EXPECT_EQ(state.answerTimeTable, (QList<AnswerTime> { { 1, 900 }, { 2, 30 }, { 3, 600 } }));

    state.examSubject = 0; // subject 1 has no types here: the table stays
    applyMenuShowRules(state, bank.db());
    EXPECT_EQ(state.examSubject, 1);
    // The table from subject 3 is kept rather than cleared.
    EXPECT_EQ(state.answerTimeTable.size(), 3);
}

TEST_F(TypeTimesTest, SavingWritesTheBankAndTheTable)
{
    // Types come back in A1 order, so indexes 0, 1 and 2 are ids 1, 2 and 3.
    QList<TypeTime> types = loadTypeTimes(bank.db(), 3).value();
    types[0].minutes = 2.5;
    types[2].minutes = 45; // beyond what the settings accept
    types[1].minutes = 0.01;
    // The stale entry {9, 1} must be replaced entirely by the saved times.
    QList<AnswerTime> table { { 9, 1 } };
    // Out-of-range minutes are clamped on saving: 45 becomes 30 (18000 ticks), and 0.01 becomes
    // 0.1 (60 ticks); 2.5 is kept and gives 1500.
    ASSERT_TRUE(saveTypeTimes(bank.db(), 3, types, table).ok());
    EXPECT_DOUBLE_EQ(bank.scalar(QStringLiteral("SELECT time FROM tab_tx3 WHERE A1=1")).toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(bank.scalar(QStringLiteral("SELECT time FROM tab_tx3 WHERE A1=2")).toDouble(), 0.1);
    EXPECT_DOUBLE_EQ(bank.scalar(QStringLiteral("SELECT time FROM tab_tx3 WHERE A1=3")).toDouble(), 30.0);
    const QList<AnswerTime> expected { { 1, 1500 }, { 2, 60 }, { 3, 18000 } };
    EXPECT_EQ(table, expected);
}

// The times are one action: a row refused half-way takes back the rows before it, and the
// table the timers use keeps what it had.
TEST_F(TypeTimesTest, AFailureWritesNoTime)
{
    // The trigger aborts only the update of row 2, so the write to row 1 has already happened when
    // the save fails.
    bank.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON tab_tx3 WHEN new.A1 = 2 "
                             "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    QList<TypeTime> types = loadTypeTimes(bank.db(), 3).value();
    for (TypeTime &type : types)
        type.minutes = 4;
    const QVariant before = bank.scalar(QStringLiteral("SELECT time FROM tab_tx3 WHERE A1=1"));
    QList<AnswerTime> table { { 1, 900 } };
    const Status saved = saveTypeTimes(bank.db(), 3, types, table);
    EXPECT_FALSE(saved.ok());
    // Row 1 holds its old value, so the earlier write was rolled back with the failed one.
    EXPECT_EQ(bank.scalar(QStringLiteral("SELECT time FROM tab_tx3 WHERE A1=1")), before);
    EXPECT_DOUBLE_EQ(bank.scalar(QStringLiteral("SELECT time FROM tab_tx3 WHERE A1=2")).toDouble(), 0.05);
    EXPECT_TRUE(bank.scalar(QStringLiteral("SELECT time FROM tab_tx3 WHERE A1=3")).isNull());
    // The caller's table is left as it was when the save fails.
    EXPECT_EQ(table, (QList<AnswerTime> { { 1, 900 } }));
    // A subject without a type table is refused in the user's language.
    EXPECT_EQ(saveTypeTimes(bank.db(), 7, types, table).reason(), QStringLiteral("科目编号错误：7"));
}

TEST(SubjectTitles, ReadsTheFiveSubjectRows)
{
    test::TestBank bank;
    // Row '10' is a part row and row '6' lies outside the five subjects, so neither appears in the
    // result; ' 综合知识 ' is trimmed.
    bank.exec(QStringLiteral("INSERT INTO tab_kmmc (C1, C2) VALUES ('1', ' 综合知识 '), ('3', '实务'), "
                             "('10', '第一章'), ('6', '其他')"));
    const Result<QMap<int, QString>> titles = loadSubjectTitles(bank.db());
    ASSERT_TRUE(titles.ok());
    const QMap<int, QString> expected { { 1, QStringLiteral("综合知识") }, { 3, QStringLiteral("实务") } };
    EXPECT_EQ(titles.value(), expected);
}

// Subjects 4 and 5 have no rows "4" and "5": their chapters begin "06".."09" and "05" under
// a shared row, so their part rows name them.
TEST(SubjectTitles, ASubjectWithoutItsRowIsNamedByItsParts)
{
    test::TestBank bank;
    // Subject 4 is built from its part rows '07' and '06': each is cut to the text after its last
    // full-width space, and they are joined with 、 in bh order. Subject 5's single row '05' keeps
    // its whole text, and the chapter row '0601' and the shared row '0' name no subject.
    bank.exec(QStringLiteral(
        "INSERT INTO tab_kmmc (bh, C1, C2) VALUES (1, '1', '综合知识'), (2, '0', '专业科目'), "
        "(3, '07', '科目四　模块二　危险品'), (4, '06', '科目四　模块一　冷链'), (5, '0601', '冷链设施'), "
        "(6, '05', '科目五　案例分析'), (7, '10', '科目一　第一部分')"));
    const Result<QMap<int, QString>> titles = loadSubjectTitles(bank.db());
    ASSERT_TRUE(titles.ok());
    const QMap<int, QString> expected { { 1, QStringLiteral("综合知识") },
        { 4, QStringLiteral("危险品、冷链") }, { 5, QStringLiteral("科目五　案例分析") } };
    EXPECT_EQ(titles.value(), expected);
}

} // namespace
} // namespace vorlane

namespace vorlane {
namespace {

class StartupBankTest : public ::testing::Test
{
protected:
    // Paths are resolved inside the temporary folder, which is removed along with the fixture.
    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }
    QTemporaryDir dir;
};

TEST_F(StartupBankTest, OpensAGoodBank)
{
    ASSERT_TRUE(createEmptyBank(path("good.db")).ok());
    // The second argument is the program folder; for an existing bank it is not needed.
    EXPECT_TRUE(openBankForWork(BankLocation { path("good.db"), true }, dir.path()).ok());
}

TEST_F(StartupBankTest, RefusesWhatIsNoBank)
{
    QFile garbage(path("garbage.db"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    // 8192 bytes of one repeated value, so nothing in the file can look like a database header.
    garbage.write(QByteArray(8192, '\x5a'));
    garbage.close();
    // A database keyed like a bank but without the bank's tables.
    {
        // Opened with the bank's own key, but it gets only an unrelated table.
        auto foreign = Database::open(path("foreign.db"), bank::password(), Database::Mode::CreateNew);
        ASSERT_TRUE(foreign.ok());
        foreign.value()->execScript(QStringLiteral("CREATE TABLE notes (x TEXT);"));
    }
    // A bank under another key.
    {
        // It has the bank's schema, but a different key.
        auto plain
            = Database::open(path("plain.db"), QByteArrayLiteral("another key"), Database::Mode::CreateNew);
        ASSERT_TRUE(plain.ok());
        createSchema(*plain.value());
    }
    // Each of the four files must be refused with a reason that is not empty, including a path
    // where no file exists.
    for (const char *name : { "garbage.db", "foreign.db", "plain.db", "missing.db" }) {
        const auto opened = openBankForWork(BankLocation { path(name), true }, dir.path());
        EXPECT_FALSE(opened.ok()) << name;
        EXPECT_FALSE(opened.refusal.reason.isEmpty()) << name;
    }
    // A failed open must not leave a new empty file at the missing path.
    EXPECT_FALSE(QFile::exists(path("missing.db")));
}

TEST_F(StartupBankTest, SeedsTheUsersBankFromTheShippedOne)
{
    // The shipped bank lives at app/data under bank::FileName; the user's bank and its user folder
    // do not exist yet.
    QDir(dir.path()).mkpath(QStringLiteral("app/data"));
    ASSERT_TRUE(createEmptyBank(path("app/data/") + QLatin1String(bank::FileName)).ok());
    const BankLocation location { path("user/bank.db"), false };
    EXPECT_TRUE(openBankForWork(location, path("app/")).ok());
    // Opening succeeds and creates the user's bank from the shipped copy.
    EXPECT_TRUE(QFile::exists(location.path));
}

} // namespace
} // namespace vorlane
