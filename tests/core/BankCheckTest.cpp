/*
 * Exercises the bank check (checkBank, and checkBankFile for the command) on a small bank built
 * through the practice session. Each test damages the bank in a known way and compares dump()
 * output before and after. The expectations cover the outcome, the counts by kind of finding, the
 * report text and the exit code. Repairs are expected to keep the damaged bank as a snapshot
 * first, leave the bank clean on a second run, and change nothing at all when they fail, meet
 * damaged pages, or are cancelled.
 */
#include "PracticeFixture.h"

#include "CancelSweep.h"

#include "core/practice/PracticeSession.h"
#include "core/store/BankCheck.h"
#include "core/store/BankSnapshots.h"
#include "core/store/QuestionCounts.h"

#include <QDir>
#include <QFile>

// The SQLCipher header is included with its codec declarations turned on; the test needs the raw
// handle API for sqlite3_create_function further down.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

using namespace vorlane;
using vorlane::test::PracticeBank;

namespace {

// Every figure the check rebuilds or looks at, as text, to compare whole banks.
QStringList dump(Database &db)
{
    // Each row of each query becomes one '|'-joined line, and every query is ordered, so two dumps
    // compare equal only when every listed figure matches; the history is compared by its row
    // count alone.
    QStringList lines;
    for (const char *sql : {
             "SELECT C1, C3, C4, D1, D2, C6 FROM tab_kmmc ORDER BY C1",
             "SELECT ftid, q, q1, q2, q4 FROM tab_rule ORDER BY ftid",
             "SELECT id, q, q1, q2, q4 FROM tab_fgmc ORDER BY id",
             "SELECT A1, A2, A3, B1, B2 FROM tab_rz ORDER BY A1",
             "SELECT A1 FROM tab_cj ORDER BY A1",
             "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name",
             "SELECT A1, S, D, last, reviews, lapses, due FROM tab_memory ORDER BY A1",
             "SELECT count(*) FROM tab_history",
         }) {
        Statement rows = db.prepare(QString::fromLatin1(sql));
        while (rows.next()) {
            QStringList values;
            for (int c = 0; c < rows.columnCount(); ++c)
                values << rows.text(c);
            lines << values.join(QLatin1Char('|'));
        }
    }
    return lines;
}

// A small bank used for real: answers recorded through the practice session (right, wrong,
// changed, on two chapters and three articles), a stored paper, the daily log of one day.
class CheckedBank : public PracticeBank
{
public:
    // Six questions on two chapters: q5 names no article and q3 names a2 twice, so article
    // counting meets both an empty list and a duplicate.
    CheckedBank()
    {
        const QString a1 = QStringLiteral("1100010001"), a2 = QStringLiteral("1100010002"),
                      a3 = QStringLiteral("1100010003");
        addQuestion(QStringLiteral("q1"), QStringLiteral("100101"), 61, QStringLiteral("A"), 4, { a1, a2 });
        addQuestion(QStringLiteral("q2"), QStringLiteral("100101"), 61, QStringLiteral("B"), 4, { a1 });
        addQuestion(QStringLiteral("q3"), QStringLiteral("100101"), 61, QStringLiteral("C"), 4, { a2, a2 });
        addQuestion(QStringLiteral("q4"), QStringLiteral("100102"), 61, QStringLiteral("D"), 4, { a3 });
        addQuestion(QStringLiteral("q5"), QStringLiteral("100102"), 61, QStringLiteral("A"), 4, {});
        addQuestion(QStringLiteral("q6"), QStringLiteral("100102"), 61, QStringLiteral("A"), 4, { a3 });
        {
            // The question counts are rebuilt and committed before any answer, so the figures the
            // session writes start from counted rows.
            Transaction counting(db());
            QuestionCounts(db()).recountAll();
            counting.commit();
        }
        // Ordered by a1, positions 1 to 6 are q1 to q6. Position 1 is answered right and position
        // 2 wrong then changed to its answer B. Positions 3 and 4 are wrong and right, position 6
        // gets two wrong answers, and q5 is never answered.
        PracticeSession session(db(), clock);
        EXPECT_TRUE(
            session.openQuestionList({ QStringLiteral("select * from tab_answ order by a1"), {} }).value());
        const struct
        {
            int position;
            const char *answer;
        } answers[] = { { 1, "A" }, { 2, "C" }, { 2, "B" }, { 3, "A" }, { 4, "D" }, { 6, "B" }, { 6, "C" } };
        for (const auto &a : answers)
            EXPECT_TRUE(session.recordAnswer(a.position, QString::fromLatin1(a.answer)).ok());
        EXPECT_TRUE(session.finish(QStringLiteral("0:05:00")).ok());
        // A paper table with its matching tab_cj row, so the paper cases below can break either
        // side of the pair.
        exec(QStringLiteral("CREATE TABLE tab_exam1 (A1 TEXT)"));
        exec(QStringLiteral(
            "INSERT INTO tab_cj (A1, A3, A3_1, D1) VALUES ('tab_exam1', '试卷', 1, '2026-03-14')"));
    }
};

// One damage for the parameterised test: the name becomes the test name, damage is an SQL script
// run on the healthy bank, and found is the exact map of counts the first check must report.
struct DamageCase
{
    const char *name;
    const char *damage;
    QMap<CheckFinding, int> found;
    bool exact; // the repair brings back exactly the figures recorded
};

// Lets googletest print a failing case by its name rather than by its bytes.
void PrintTo(const DamageCase &c, std::ostream *os)
{
    *os << c.name;
}

class CheckRepairs : public ::testing::TestWithParam<DamageCase>
{
};

} // namespace

// The check agrees with the recording: a bank used only through the program has nothing to
// repair, and a look changes nothing.
TEST(BankCheck, BankUsedThroughTheProgramIsClean)
{
    CheckedBank bank;
    // Makes sure the catalogue root row records wrong answers, so the wrong-count cases have a
    // real figure to restore.
    ASSERT_GT(bank.integer(QStringLiteral("SELECT D2 FROM tab_kmmc WHERE C1='1'")), 0);
    const QStringList before = dump(bank.db());
    // Without a snapshot store the check can only look, and a clean look must leave every dumped
    // figure as it was.
    const BankCheckReport report = checkBank(bank.db(), nullptr);
    EXPECT_EQ(report.outcome, BankCheckReport::Outcome::Clean) << report.text().toStdString();
    EXPECT_TRUE(report.found.isEmpty()) << report.text().toStdString();
    EXPECT_EQ(report.exitCode(), 0);
    EXPECT_EQ(dump(bank.db()), before);
    EXPECT_TRUE(report.text().contains(QStringLiteral("题库完好")));
}

TEST_P(CheckRepairs, EachDamageIsRepairedCountedAndASecondRunIsClean)
{
    const DamageCase &c = GetParam();
    CheckedBank bank;
    const QStringList healthy = dump(bank.db());
    bank.db().execScript(QString::fromLatin1(c.damage));
    const QStringList damaged = dump(bank.db());
    // Guards the case itself: a damage script that changes nothing in the dump would test nothing.
    ASSERT_NE(damaged, healthy);

    BankSnapshots snapshots(bank.path(), bank.clock);
    const BankCheckReport first = checkBank(bank.db(), &snapshots);
    EXPECT_EQ(first.outcome, BankCheckReport::Outcome::Repaired) << first.text().toStdString();
    EXPECT_EQ(first.exitCode(), 1);
    // The whole map is compared, so an extra finding of any kind fails the case; the text must
    // also state each count as findingText followed by "：N 处".
    EXPECT_EQ(first.found, c.found) << first.text().toStdString();
    for (auto it = c.found.cbegin(); it != c.found.cend(); ++it)
        EXPECT_TRUE(first.text().contains(
            BankCheckReport::findingText(it.key()) + QStringLiteral("：%1 处").arg(*it)))
            << first.text().toStdString();
    // Only where the repair can restore the recorded figures exactly; the other cases are checked
    // by the second run being clean.
    if (c.exact) {
        EXPECT_EQ(dump(bank.db()), healthy);
    }

    // The bank as it was before the repair is kept.
    ASSERT_TRUE(QFile::exists(first.snapshotPath));
    // The snapshot was taken before the repair wrote anything, so it holds the damaged figures,
    // not the repaired ones.
    auto kept = openBank(first.snapshotPath);
    ASSERT_TRUE(kept);
    EXPECT_EQ(dump(**kept), damaged);

    // The same store is passed again: a clean second run must take no snapshot and leave
    // snapshotPath empty.
    const BankCheckReport second = checkBank(bank.db(), &snapshots);
    EXPECT_EQ(second.outcome, BankCheckReport::Outcome::Clean) << second.text().toStdString();
    EXPECT_TRUE(second.found.isEmpty());
    EXPECT_TRUE(second.snapshotPath.isEmpty());
}

// Counts follow the rows touched. The score damage hits four catalogue rows, so it reports 4, and
// the answers damage hits rows '10' and '1', so it reports 2. Setting q=0 on the three article
// rules plus one catalogue C3 gives 4 question counts. A wrong count brought back also brings a
// score finding for its row.
INSTANTIATE_TEST_SUITE_P(Damage, CheckRepairs,
    ::testing::Values(DamageCase { "answered", "UPDATE tab_kmmc SET C4=C4+1 WHERE C1='100101'",
                          { { CheckFinding::CatalogueAnswered, 1 } }, true },
        DamageCase { "answers", "UPDATE tab_kmmc SET D1=D1+5 WHERE C1 IN ('10','1')",
            { { CheckFinding::CatalogueAnswers, 2 } }, true },
        // Wrong answers are not in the rows: only brought back within what the rows allow.
        DamageCase { "wrongNegative", "UPDATE tab_kmmc SET D2=-4 WHERE C1='100102'",
            { { CheckFinding::CatalogueWrong, 1 }, { CheckFinding::CatalogueScore, 1 } }, false },
        DamageCase { "wrongAboveAnswers", "UPDATE tab_kmmc SET D2=D1+1 WHERE C1='1'",
            { { CheckFinding::CatalogueWrong, 1 }, { CheckFinding::CatalogueScore, 1 } }, false },
        DamageCase { "score", "UPDATE tab_kmmc SET C6='99.99' WHERE C1 <> 'xx'",
            { { CheckFinding::CatalogueScore, 4 } }, true },
        DamageCase { "questionCounts", "UPDATE tab_kmmc SET C3=C3+2 WHERE C1='10'; UPDATE tab_rule SET q=0",
            { { CheckFinding::QuestionCounts, 4 } }, true },
        DamageCase { "articles", "UPDATE tab_rule SET q2=q2+1 WHERE ftid='1100010001'",
            { { CheckFinding::ArticleCounters, 1 } }, true },
        DamageCase {
            "lawsAndCategories", "UPDATE tab_fgmc SET q1=0", { { CheckFinding::LawCounters, 2 } }, true },
        DamageCase {
            "paperRow", "DROP TABLE tab_exam1", { { CheckFinding::PaperRowWithoutTable, 1 } }, false },
        DamageCase { "paperTable", "CREATE TABLE tab_exam9 (A1 TEXT)",
            { { CheckFinding::PaperTableWithoutRow, 1 } }, true },
        DamageCase { "memoryState", "UPDATE tab_memory SET S=S*2 WHERE A1='q2'",
            { { CheckFinding::MemoryStates, 1 } }, true },
        DamageCase { "memoryMissing", "DELETE FROM tab_memory WHERE A1='q6'",
            { { CheckFinding::MemoryStates, 1 } }, true },
        DamageCase { "memoryWithoutHistory",
            "INSERT INTO tab_memory (A1, S, D, last, reviews, lapses, due) "
            "VALUES ('q5', 1, 5, '2026-03-01', 1, 0, '2026-03-02')",
            { { CheckFinding::MemoryStates, 1 } }, true },
        // The filled-in row stands for the one answer q1 had: its memory comes out the same.
        DamageCase { "historyMissing", "DELETE FROM tab_history WHERE A1='q1'",
            { { CheckFinding::HistoryMissing, 1 } }, true }),
    [](const ::testing::TestParamInfo<DamageCase> &info) { return std::string(info.param.name); });

// The daily log holds figures no row can rebuild: impossible ones are reported, never changed.
TEST(BankCheck, ImpossibleLogFiguresAreReportedAndKept)
{
    CheckedBank bank;
    // Three log days, each with figures the check treats as impossible; they are listed in date
    // order in impossibleDays, the outcome stays Clean, and the dump is unchanged.
    bank.exec(QStringLiteral("INSERT INTO tab_rz (A1, A2, A3, B1, B2) VALUES ('2026-03-10', 3, 1, 2, -1), "
                             "('2026-03-11', 2, 3, 1, 0), ('2026-03-12', 4, 1, 1, 2)"));
    const QStringList before = dump(bank.db());
    const BankCheckReport report = checkBank(bank.db(), nullptr);
    EXPECT_EQ(report.outcome, BankCheckReport::Outcome::Clean);
    EXPECT_EQ(report.exitCode(), 0);
    EXPECT_EQ(report.impossibleDays,
        (QStringList {
            QStringLiteral("2026-03-10"), QStringLiteral("2026-03-11"), QStringLiteral("2026-03-12") }));
    EXPECT_TRUE(report.text().contains(QStringLiteral("有 3 天的数字不可能"))) << report.text().toStdString();
    EXPECT_EQ(dump(bank.db()), before);
}

// Armed once the repair pass begins, so that the look before it runs through.
bool g_failRepair = false;

TEST(BankCheck, AFailingRepairChangesNothing)
{
    CheckedBank bank;
    // Zeroing C4 damages all four catalogue rows, which is why 4 CatalogueAnswered findings are
    // expected; the law counter damage gives the repair a tab_fgmc update to make.
    bank.db().execScript(
        QStringLiteral("UPDATE tab_kmmc SET C4=0; UPDATE tab_fgmc SET q2=q2+3 WHERE id='11'"));
    const QStringList damaged = dump(bank.db());
    g_failRepair = false;
    // A zero-argument SQL function that reads the flag, so the trigger below aborts only once the
    // flag is armed.
    sqlite3_create_function(
        bank.db().handle(), "repair_fails", 0, SQLITE_UTF8, nullptr,
        [](sqlite3_context *context, int, sqlite3_value **) {
            sqlite3_result_int(context, g_failRepair ? 1 : 0);
        },
        nullptr, nullptr);
    // Fails the last of the repairs, after the catalogue rows have been written.
    bank.db().execScript(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE UPDATE OF q2 ON tab_fgmc "
                                        "WHEN repair_fails() BEGIN SELECT RAISE(ABORT, 'injected'); END"));
    // The progress callback arms the failure when it reports 96 percent, after the look. The
    // trigger then aborts the tab_fgmc update, and the unchanged dump shows the catalogue rows
    // already written were rolled back with it.
    const BankCheckReport report = checkBank(bank.db(), nullptr, {}, [](int percent, const QString &) {
        if (percent == 96)
            g_failRepair = true;
    });
    EXPECT_TRUE(g_failRepair);
    // A failed repair reports Found with exit code 2; the findings of the look are still counted,
    // and the SQLite error text is kept in detail.
    EXPECT_EQ(report.outcome, BankCheckReport::Outcome::Found);
    EXPECT_EQ(report.exitCode(), 2);
    EXPECT_TRUE(report.detail.contains(QStringLiteral("injected")));
    EXPECT_TRUE(report.text().contains(QStringLiteral("没有修复"))) << report.text().toStdString();
    EXPECT_EQ(report.found.value(CheckFinding::CatalogueAnswered), 4);
    EXPECT_EQ(dump(bank.db()), damaged);
}

// Damaged pages: reported, and not a byte written.
TEST(BankCheck, DamagedPagesAreReportedAndNothingIsWritten)
{
    CheckedBank bank;
    Transaction filling(bank.db());
    // About 300 rows of 200 characters each make the file large enough that its middle 1024-byte
    // block falls inside table data.
    for (int i = 0; i < 300; ++i)
        bank.exec(QStringLiteral("INSERT INTO tab_exer (A1, A15) VALUES (?1, ?2)"),
            { QStringLiteral("x%1").arg(i), QString(200, QChar(u'题')) });
    filling.commit();
    bank.close();
    QFile file(bank.path());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // One bit flipped at offset 100 of the middle 1024-byte block; the same bytes are kept to
    // check the file afterwards.
    bytes[(bytes.size() / 1024 / 2) * 1024 + 100] ^= 0x01;
    file.seek(0);
    file.write(bytes);
    file.close();

    // Opened read-only, so the check can only look, and Damaged must come with a non-empty damage
    // description.
    auto opened = Database::open(bank.path(), bank::password(), Database::Mode::ReadOnly);
    ASSERT_TRUE(opened);
    const BankCheckReport report = checkBank(**opened, nullptr);
    EXPECT_EQ(report.outcome, BankCheckReport::Outcome::Damaged);
    EXPECT_EQ(report.exitCode(), 2);
    EXPECT_FALSE(report.damage.isEmpty());
    EXPECT_TRUE(report.text().contains(QStringLiteral("已损坏")));
    // The connection is closed before the file is read back, so the comparison sees the file as
    // the check left it.
    opened.value().reset();
    QFile after(bank.path());
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), bytes);
}

// The command's exit status: 0 clean, 1 repaired (then 0), 2 for a file that is damaged or
// no bank at all.
TEST(BankCheck, CommandExitStatus)
{
    CheckedBank bank;
    // D1=0 on every catalogue row gives the first run something to repair (exit 1) and the second
    // run nothing (exit 0).
    bank.exec(QStringLiteral("UPDATE tab_kmmc SET D1=0"));
    bank.close();
    QString output;
    EXPECT_EQ(checkBankFile(bank.path(), bank.clock, output), 1);
    EXPECT_TRUE(output.contains(QStringLiteral("已修复"))) << output.toStdString();
    EXPECT_EQ(checkBankFile(bank.path(), bank.clock, output), 0);
    EXPECT_TRUE(output.contains(QStringLiteral("题库完好"))) << output.toStdString();

    QFile file(bank.path());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // The same bit flip as in the damaged-pages test, after which the command must exit 2, as it
    // must for a path with no file.
    bytes[(bytes.size() / 1024 / 2) * 1024 + 100] ^= 0x01;
    file.seek(0);
    file.write(bytes);
    file.close();
    EXPECT_EQ(checkBankFile(bank.path(), bank.clock, output), 2);
    EXPECT_TRUE(output.contains(QStringLiteral("损坏"))) << output.toStdString();
    EXPECT_EQ(checkBankFile(bank.path() + QStringLiteral(".none"), bank.clock, output), 2);
}

// Cancelled at any step of the look, the snapshot or the repair, up to its commit: the bank as it
// was, and no snapshot left behind for a repair that was not made.
TEST(BankCheck, ACancelAtAnyStepLeavesTheBankAndTheSnapshotsAsTheyWere)
{
    CheckedBank bank;
    // Damage that gives the check a repair to make, so the sweep reaches the snapshot and the
    // repair steps.
    bank.exec(QStringLiteral("UPDATE tab_kmmc SET D1 = D1 + 3, C3 = C3 + 1"));
    BankSnapshots snapshots(bank.path(), bank.clock);
    // Old snapshots placed in the folder so the thinning that follows a completed repair can be
    // seen at the end.
    const QStringList stale = test::placeStaleSnapshots(snapshots.folder(), bank.path());
    // The first function gives the bank contents and the files under its folder, which each
    // cancelled run must leave as they were. The second runs the check with the token and returns
    // whether that run was cancelled.
    const int points = test::cancelAtEachSafePoint(
        [&] { return test::bankContents(bank.db()) + test::filesUnder(bank.dir()); },
        [&](CancelToken &token) {
            const BankCheckReport report = checkBank(bank.db(), &snapshots, {}, {}, &token);
            if (report.outcome == BankCheckReport::Outcome::Cancelled) {
                EXPECT_TRUE(report.snapshotPath.isEmpty());
                EXPECT_EQ(report.exitCode(), 2);
            }
            return report.outcome == BankCheckReport::Outcome::Cancelled;
        });
    // Six steps of the look, the snapshot, the repair's start and its six steps, its commit.
    EXPECT_EQ(points, 15);
    // After the sweep the repair has been made once, uncancelled, so a fresh look finds the bank
    // clean.
    EXPECT_EQ(checkBank(bank.db(), nullptr).outcome, BankCheckReport::Outcome::Clean);
    EXPECT_LT(test::existing(stale), 12) << "the repair that was made thins the folder";
}
