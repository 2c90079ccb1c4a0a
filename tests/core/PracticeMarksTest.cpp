/*
 * Tests for question favourites, remembered recitation places, display settings and recitation,
 * each against a fresh PracticeBank whose database and clock the code under test receives.
 * Favourites are checked twice: through the Favourites object's own listing and through the
 * practice-list SQL that composeQuestionList builds, which must give the same ids in the same
 * order. Write failures are forced with temporary triggers that abort an insert. Each test then
 * checks that the failure comes back as a result with a reason, and that stored values stay as
 * they were.
 */
#include "PracticeFixture.h"

#include "core/practice/PracticeMarks.h"
#include "core/practice/PracticeSession.h"
#include "core/practice/QuestionList.h"
#include "core/practice/Recitation.h"
#include "core/settings/DisplaySettings.h"
#include "core/store/Database.h"

using namespace vorlane;
using vorlane::test::PracticeBank;

namespace {

// Runs the SQL that composeQuestionList builds for a query, binding its values in order, and
// returns column 0 of each row. This lets a test compare the practice list with the Favourites
// listing.
QStringList listed(Database &db, const QuestionListQuery &query)
{
    const PracticeListQuery list = composeQuestionList(query);
    Statement rows = db.prepare(list.sql);
    rows.bindAll(list.values);
    QStringList ids;
    while (rows.next())
        ids << rows.text(0);
    return ids;
}

} // namespace

// Marks are made out of chapter order: 100102 before 100101, and subject 2 in between. The
// listings are expected in chapter order anyway.
TEST(Favourites, ToggleMarksAndUnmarksAndListsBySubjectInChapterOrder)
{
    PracticeBank bank;
    bank.addQuestions(3, QStringLiteral("100101"));
    bank.addQuestions(2, QStringLiteral("100102"));
    // Adds a second subject row, coded '2', so that listing by prefix "1" is shown to leave out
    // 200101q001.
    bank.exec(QStringLiteral("INSERT INTO tab_kmmc (bh, C1, C2) VALUES (9, '2', '科目二')"));
    bank.addQuestion(QStringLiteral("200101q001"), QStringLiteral("200101"), 61, QStringLiteral("A"));
    Favourites favourites(bank.db(), bank.clock);

    // toggle returns the new state: true the first time an id is marked.
    for (const char *id : { "100102q001", "100101q003", "200101q001", "100101q001" })
        EXPECT_EQ(favourites.toggle(QLatin1String(id)).value(), true) << id;
    // A second toggle of the same id unmarks it and returns false.
    EXPECT_EQ(favourites.toggle(QStringLiteral("100101q003")).value(), false);
    EXPECT_FALSE(favourites.contains(QStringLiteral("100101q003")).value());
    EXPECT_TRUE(favourites.contains(QStringLiteral("100101q001")).value());
    // The mark's D1 column holds the day read from bank.clock, not from the system clock.
    EXPECT_EQ(bank.text(QStringLiteral("SELECT D1 FROM tab_fav WHERE A1 = '100101q001'")),
        QStringLiteral("2026-03-14"));

    const QStringList subjectOne { QStringLiteral("100101q001"), QStringLiteral("100102q001") };
    // 100101q001 comes before 100102q001 although it was marked last, so the listing is ordered by
    // chapter and not by marking time.
    EXPECT_EQ(favourites.under(QStringLiteral("1")).value(), subjectOne);
    EXPECT_EQ(favourites.under(QStringLiteral("2")).value(), QStringList { QStringLiteral("200101q001") });
    // The practice list of a subject's favourites is the same list, in the same order.
    EXPECT_EQ(listed(bank.db(), QuestionListQuery::favourites(QStringLiteral("1"))), subjectOne);
    // The favourites query takes a chapter code as well as a subject code, since both are prefixes
    // of a question id.
    EXPECT_EQ(listed(bank.db(), QuestionListQuery::favourites(QStringLiteral("100102"))),
        QStringList { QStringLiteral("100102q001") });
    // A prefix is not a pattern.
    EXPECT_TRUE(favourites.under(QStringLiteral("%")).value().isEmpty());
    // "%" and "_" are wildcards in SQL LIKE. An empty result shows that both the listing and the
    // composed query match the prefix as literal text.
    EXPECT_TRUE(listed(bank.db(), QuestionListQuery::favourites(QStringLiteral("_"))).isEmpty());
}

// set is idempotent: setting true twice must leave one row. A tab_fav row whose id has no question
// behind it must be dropped from the listing.
TEST(Favourites, MarkingTwiceKeepsOneRowAndAMarkOfAGoneQuestionIsNotListed)
{
    PracticeBank bank;
    bank.addQuestions(1);
    Favourites favourites(bank.db(), bank.clock);
    ASSERT_TRUE(favourites.set(QStringLiteral("100101q001"), true));
    ASSERT_TRUE(favourites.set(QStringLiteral("100101q001"), true));
    EXPECT_EQ(bank.integer(QStringLiteral("SELECT count(*) FROM tab_fav")), 1);
    // The row is written directly to tab_fav, without going through Favourites, so that it points
    // at no question in tab_answ.
    bank.exec(QStringLiteral("INSERT INTO tab_fav (A1) VALUES ('NOSUCHQ')"));
    EXPECT_EQ(favourites.under(QStringLiteral("1")).value(), QStringList { QStringLiteral("100101q001") });
}

// The trigger lives only on this connection and aborts every insert into tab_fav. The test expects
// toggle to pass that error back rather than report the id as marked.
TEST(Favourites, AFailedWriteIsReportedNotSwallowed)
{
    PracticeBank bank;
    bank.addQuestions(1);
    bank.exec(QStringLiteral("CREATE TEMP TRIGGER no_fav BEFORE INSERT ON tab_fav BEGIN "
                             "SELECT RAISE(ABORT, 'refused'); END"));
    Favourites favourites(bank.db(), bank.clock);
    const Result<bool> toggled = favourites.toggle(QStringLiteral("100101q001"));
    ASSERT_FALSE(toggled);
    // A failed Result carries a non-empty reason for the caller to show.
    EXPECT_FALSE(toggled.reason().isEmpty());
    // After the refused insert the id is still unmarked.
    EXPECT_FALSE(favourites.contains(QStringLiteral("100101q001")).value());
}

// Positions are kept per chapter. Remembering chapter 100101 a second time replaces its place, so
// the table holds 2 rows and not 3.
TEST(RecitePositions, EachChapterRemembersItsOwnLastQuestion)
{
    PracticeBank bank;
    RecitePositions positions(bank.db());
    // A chapter with no remembered place gives an empty string, not an error.
    EXPECT_EQ(positions.lastShown(QStringLiteral("100101")).value(), QString());
    ASSERT_TRUE(positions.remember(QStringLiteral("100101"), QStringLiteral("100101q002")));
    ASSERT_TRUE(positions.remember(QStringLiteral("100102"), QStringLiteral("100102q001")));
    ASSERT_TRUE(positions.remember(QStringLiteral("100101"), QStringLiteral("100101q003")));
    EXPECT_EQ(positions.lastShown(QStringLiteral("100101")).value(), QStringLiteral("100101q003"));
    EXPECT_EQ(positions.lastShown(QStringLiteral("100102")).value(), QStringLiteral("100102q001"));
    EXPECT_EQ(bank.integer(QStringLiteral("SELECT count(*) FROM tab_recite")), 2);
}

// Loading with no saved rows gives a default-built DisplaySettings. Each save must then
// round-trip, including a save back to false.
TEST(DisplaySettings, DefaultsThenWhatWasSavedAndUnknownValuesFallBack)
{
    PracticeBank bank;
    EXPECT_EQ(loadDisplaySettings(bank.db()).value(), DisplaySettings {});
    const DisplaySettings chosen { TextSize::Larger, true };
    ASSERT_TRUE(saveDisplaySettings(bank.db(), chosen));
    EXPECT_EQ(loadDisplaySettings(bank.db()).value(), chosen);
    ASSERT_TRUE(saveDisplaySettings(bank.db(), { TextSize::Large, false }));
    EXPECT_EQ(loadDisplaySettings(bank.db()).value(), (DisplaySettings { TextSize::Large, false }));

    // A value this program does not know (a later one's size, a hand-edited row) is the default.
    bank.exec(QStringLiteral("UPDATE tab_setting SET value = '7' WHERE name = 'textSize'"));
    bank.exec(QStringLiteral("UPDATE tab_setting SET value = 'x' WHERE name = 'nightTheme'"));
    EXPECT_EQ(loadDisplaySettings(bank.db()).value(), DisplaySettings {});
    // Each larger TextSize must map to a strictly larger pixel size.
    EXPECT_LT(readingPixelSize(TextSize::Standard), readingPixelSize(TextSize::Large));
    EXPECT_LT(readingPixelSize(TextSize::Large), readingPixelSize(TextSize::Larger));
}

// The trigger refuses only the nightTheme row, so textSize could be written before the failure.
// The expected result keeps both the old Large and the old true, so the save has to be
// all-or-nothing.
TEST(DisplaySettings, AFailedSaveKeepsBothOldValues)
{
    PracticeBank bank;
    ASSERT_TRUE(saveDisplaySettings(bank.db(), { TextSize::Large, true }));
    bank.exec(QStringLiteral("CREATE TEMP TRIGGER no_night BEFORE INSERT ON tab_setting WHEN new.name = "
                             "'nightTheme' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    const Status saved = saveDisplaySettings(bank.db(), { TextSize::Larger, false });
    ASSERT_FALSE(saved);
    // The reason is a fixed user-facing message, not the SQLite error text "refused".
    EXPECT_EQ(saved.reason(), QStringLiteral("保存设置失败！"));
    EXPECT_EQ(loadDisplaySettings(bank.db()).value(), (DisplaySettings { TextSize::Large, true }));
}

namespace {

// Every row of the tables a practice answer writes, to show that recitation wrote none of them.
QStringList studyRows(PracticeBank &bank)
{
    // Each row becomes its column values joined with '|', one string per row. Comparing two
    // snapshots then catches any insert, delete or changed value in these five tables.
    QStringList rows;
    for (const char *table : { "tab_answ", "tab_kmmc", "tab_rz", "tab_rule", "tab_fgmc" }) {
        Statement all = bank.db().prepare(QStringLiteral("SELECT * FROM ") + QLatin1String(table));
        while (all.next()) {
            QStringList values;
            for (int c = 0; c < all.columnCount(); ++c)
                values << all.value(c).toString();
            rows << values.join(QLatin1Char('|'));
        }
    }
    return rows;
}

} // namespace

// Chapter 100101 holds q001 to q004 with q002 voided (F1 = 1), so recitation sees 3 questions:
// q001, q003 and q004.
TEST(Recitation, WalksTheChapterRecordsNothingAndGoesOnWhereItStopped)
{
    PracticeBank bank;
    bank.addQuestions(4, QStringLiteral("100101"));
    bank.addQuestions(2, QStringLiteral("100102"));
    bank.exec(QStringLiteral("UPDATE tab_answ SET F1 = 1 WHERE A1 = '100101q002'")); // voided
    // Snapshot taken before any recitation, to show afterwards that recitation wrote nothing to
    // these tables.
    const QStringList before = studyRows(bank);

    Recitation recitation(bank.db(), bank.clock);
    // open returns true when the chapter has something to recite.
    ASSERT_TRUE(recitation.open(QStringLiteral("100101")).value());
    EXPECT_EQ(recitation.count(), 3);
    // position is 1-based: the first question is position 1, not 0.
    EXPECT_EQ(recitation.position(), 1);
    EXPECT_EQ(recitation.current().id, QStringLiteral("100101q001"));
    EXPECT_EQ(recitation.current().key, QStringLiteral("A"));
    EXPECT_TRUE(recitation.currentBody().value().text.contains(QStringLiteral("100101q001")));
    // move returns false at either end and stays where it is; the id still read q004 after the
    // failed move past the end.
    EXPECT_FALSE(recitation.move(-1).value()); // nothing before the first
    EXPECT_TRUE(recitation.move(1).value());
    EXPECT_EQ(recitation.current().id, QStringLiteral("100101q003")); // the voided one is skipped
    EXPECT_TRUE(recitation.move(1).value());
    EXPECT_FALSE(recitation.move(1).value()); // nor after the last
    EXPECT_EQ(recitation.current().id, QStringLiteral("100101q004"));
    // This step back leaves the walk on q003, which is the place the next recitation of the
    // chapter is expected to resume from.
    EXPECT_TRUE(recitation.move(-1).value());
    EXPECT_EQ(studyRows(bank), before);

    // The next recitation of the chapter starts where this one stopped; another chapter's does not.
    Recitation again(bank.db(), bank.clock);
    ASSERT_TRUE(again.open(QStringLiteral("100101")).value());
    EXPECT_EQ(again.current().id, QStringLiteral("100101q003"));
    Recitation other(bank.db(), bank.clock);
    ASSERT_TRUE(other.open(QStringLiteral("100102")).value());
    // Chapter 100102 has no remembered place of its own, so it starts at the first question.
    EXPECT_EQ(other.position(), 1);
    // A place whose question has gone since starts from the first.
    bank.exec(QStringLiteral("DELETE FROM tab_answ WHERE A1 = '100101q003'"));
    // The remembered id q003 no longer exists, so open falls back to position 1 instead of
    // failing.
    Recitation gone(bank.db(), bank.clock);
    ASSERT_TRUE(gone.open(QStringLiteral("100101")).value());
    EXPECT_EQ(gone.position(), 1);
    // An empty chapter has nothing to recite.
    bank.exec(QStringLiteral("INSERT INTO tab_kmmc (bh, C1, C2) VALUES (8, '100103', '第三章')"));
    // open returns false for a chapter with no questions to recite.
    EXPECT_FALSE(Recitation(bank.db(), bank.clock).open(QStringLiteral("100103")).value());
}
