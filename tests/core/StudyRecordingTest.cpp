/*
 * Checks that answers given in practice and in exams write the study history, the counters and the
 * stored memory state together as one action. A failure at any later write must leave every one of
 * them as it was. It also checks that banks and snapshots from before the history existed are
 * brought forward with history and memory taken from their answers. everything() renders the
 * tables an answer can touch as text, so a before-and-after comparison catches any change.
 * Failures are injected with temporary triggers that raise ABORT at a chosen write, and each
 * trigger is dropped before the next one is created.
 */
#include "ExamFixture.h"
#include "PracticeFixture.h"

#include "core/exam/ExamPaper.h"
#include "core/exam/PaperGenerator.h"
#include "core/practice/PracticeSession.h"
#include "core/store/BankSnapshots.h"
#include "core/store/Migrations.h"
#include "core/study/StudyHistory.h"

#include <QRandomGenerator>

using namespace vorlane;
using namespace vorlane::study;
using vorlane::test::ExamBank;
using vorlane::test::PracticeBank;

namespace {

// Every row and figure an answer can move, as text, to see that a failed one moved nothing.
QStringList everything(Database &db, const QString &paperTable = {})
{
    // Each query has a fixed ORDER BY, so two dumps of unchanged data compare equal line for line.
    QStringList sqls = { QStringLiteral("SELECT A1, E1, E2, E2_1, E3, E4 FROM tab_answ ORDER BY A1"),
        QStringLiteral("SELECT C1, C4, D1, D2 FROM tab_kmmc ORDER BY C1"),
        QStringLiteral("SELECT ftid, q1, q2, q4 FROM tab_rule ORDER BY ftid"),
        QStringLiteral("SELECT id, q1, q2, q4 FROM tab_fgmc ORDER BY id"),
        QStringLiteral("SELECT A1, A2, A3, B1, B2 FROM tab_rz ORDER BY A1"),
        QStringLiteral("SELECT * FROM tab_history ORDER BY id"),
        QStringLiteral("SELECT * FROM tab_memory ORDER BY A1") };
    // The exam's paper table is dumped only when its name is given, because practice has no paper.
    if (!paperTable.isEmpty())
        sqls << QStringLiteral("SELECT A1, E1, E2, E2_1 FROM %1 ORDER BY A1").arg(paperTable);
    QStringList lines;
    for (const QString &sql : sqls) {
        Statement rows = db.prepare(sql);
        while (rows.next()) {
            QStringList values;
            for (int c = 0; c < rows.columnCount(); ++c)
                values << rows.text(c);
            // Each row becomes one line with its columns joined by '|'; a change in any column
            // changes that line.
            lines << values.join(QLatin1Char('|'));
        }
    }
    return lines;
}

StoredMemory memoryOf(Database &db, const QString &id)
{
    // For an id with no stored memory, QHash::value returns a default StoredMemory.
    return storedMemory(db).value(id);
}

class StudyRecording : public ::testing::Test
{
protected:
    StudyRecording()
    {
        bank.addQuestion(QStringLiteral("q1"), QStringLiteral("100101"), 61, QStringLiteral("B"), 4,
            { QStringLiteral("1100010001") });
        bank.addQuestion(QStringLiteral("q2"), QStringLiteral("100101"), 61, QStringLiteral("A"));
        // The list is ordered by a1, so row 1 is q1 and row 2 is q2.
        EXPECT_TRUE(
            session.openQuestionList({ QStringLiteral("select * from tab_answ order by a1"), {} }).value());
    }
    int historyRows(const QString &id = QStringLiteral("q1"))
    {
        // Counts history rows for one question id; q1 is the default.
        return bank.integer(QStringLiteral("SELECT count(*) FROM tab_history WHERE A1=?"), { id });
    }

    PracticeBank bank;
    // The session shares the bank's clock, so recorded times are fixed and can be moved forward
    // with advance().
    PracticeSession session { bank.db(), bank.clock };
};

} // namespace

// One history row per counted answer, none for an answer repeated or cleared; the memory state
// is the model's for the ratings of those answers.
TEST_F(StudyRecording, OneHistoryRowPerCountedAnswer)
{
    ASSERT_TRUE(session.recordAnswer(1, QStringLiteral("A"), 12).ok()); // wrong: Again
    ASSERT_TRUE(session.recordAnswer(1, QStringLiteral("A")).ok()); // repeated
    ASSERT_TRUE(session.recordAnswer(1, QString()).ok()); // cleared
    EXPECT_EQ(historyRows(), 1);
    // Fields in order: time, answer, correct 0, 12 seconds, practice, rating 1, filled 0, and no
    // paper, shown as '-'.
    EXPECT_EQ(bank.text(QStringLiteral("SELECT at||'|'||answer||'|'||correct||'|'||seconds||'|'||place||'|'||"
                                       "rating||'|'||filled||'|'||coalesce(paper,'-') FROM tab_history")),
        QStringLiteral("2026-03-14T09:00:00|A|0|12|practice|1|0|-"));

    // Three days later, so the second review's interval in the model is 3.
    bank.clock.advance(3 * 86400);
    ASSERT_TRUE(session.recordAnswer(1, QStringLiteral("B")).ok()); // changed and right: Good
    EXPECT_EQ(historyRows(), 2);
    // E3 is 2: one count each for the wrong first answer and the changed right one; the repeat and
    // the clear added none.
    EXPECT_EQ(bank.integer(QStringLiteral("SELECT E3 FROM tab_answ WHERE A1='q1'")), 2);

    const MemoryModel model;
    // The expected state replays both counted answers: Again from an empty state at day 0, then
    // Good after three days.
    const MemoryState expected = model.review(model.review({}, 0, Rating::Again), 3, Rating::Good);
    const StoredMemory stored = memoryOf(bank.db(), QStringLiteral("q1"));
    EXPECT_DOUBLE_EQ(stored.state.stability, expected.stability);
    EXPECT_DOUBLE_EQ(stored.state.difficulty, expected.difficulty);
    EXPECT_EQ(stored.reviews, 2);
    EXPECT_EQ(stored.lapses, 0); // a first answer wrong is not a lapse
    EXPECT_EQ(stored.lastDay, QDate(2026, 3, 17).toJulianDay());
    // The due day is the last day plus the model's interval for 90 % retention at the expected
    // stability.
    EXPECT_EQ(stored.dueDay, stored.lastDay + model.interval(0.9, expected.stability));
    // Rebuilding memory from the history rows must give exactly the stored state.
    EXPECT_TRUE(memoryFromHistory(bank.db()).value(QStringLiteral("q1")).sameAs(stored));
    EXPECT_EQ(historyRows(QStringLiteral("q2")), 0);
    EXPECT_FALSE(storedMemory(bank.db()).contains(QStringLiteral("q2")));
}

TEST_F(StudyRecording, ArticlePracticeIsRecordedAsSuch)
{
    PracticeSession article(bank.db(), bank.clock);
    // Opens q1's article list; the history row's place must then read "article".
    ASSERT_TRUE(article.openQuestionList(QuestionListQuery::article(QStringLiteral("1100010001"))).value());
    ASSERT_TRUE(article.recordAnswer(1, QStringLiteral("B")).ok());
    EXPECT_EQ(bank.text(QStringLiteral("SELECT place FROM tab_history")), QStringLiteral("article"));
}

// A failure after the counters are written (on the question's row, its history or its memory)
// takes every counter back with it.
TEST_F(StudyRecording, AFailureAfterTheCountersTakesEverythingBack)
{
    ASSERT_TRUE(session.recordAnswer(1, QStringLiteral("A")).ok());
    // The three failure points are the question row's counter update, the history insert and the
    // memory insert.
    for (const char *failure : { "BEFORE UPDATE ON tab_answ WHEN new.E3 IS NOT old.E3",
             "BEFORE INSERT ON tab_history", "BEFORE INSERT ON tab_memory" }) {
        SCOPED_TRACE(failure);
        const QStringList before = everything(bank.db());
        // A TEMP trigger lives only on this connection, and %1 takes the timing and table clause
        // of the current failure point.
        bank.db().execScript(QStringLiteral("CREATE TEMP TRIGGER fail_late %1 "
                                            "BEGIN SELECT RAISE(ABORT, 'failing late'); END")
                                 .arg(QLatin1String(failure)));
        EXPECT_FALSE(session.recordAnswer(1, QStringLiteral("B")).ok());
        // The trigger is dropped before comparing, so the next pass can create one with the same
        // name.
        bank.db().execScript(QStringLiteral("DROP TRIGGER fail_late"));
        EXPECT_EQ(everything(bank.db()), before);
        // The session still shows the earlier answer, so its in-memory state was not moved either.
        EXPECT_EQ(session.at(1).windowAnswer, QStringLiteral("A"));
    }
    ASSERT_TRUE(session.recordAnswer(1, QStringLiteral("B")).ok());
    // Once the triggers are gone, the same answer is recorded: one row for "A" and one for "B".
    EXPECT_EQ(historyRows(), 2);
}

namespace {

class StudyExam : public ::testing::Test
{
protected:
    StudyExam()
    {
        bank.addType(1, 61, QStringLiteral("单选"), 2, 1);
        bank.exec(QStringLiteral(
            "INSERT INTO tab_kmmc (C1, C2) VALUES ('1','s'),('10','p'),('1001','c'),('100101','ch')"));
        bank.addQuestion(QStringLiteral("Q1"), 61, QStringLiteral("100101"), QStringLiteral("A"));
        bank.addQuestion(QStringLiteral("Q2"), 61, QStringLiteral("100101"), QStringLiteral("B"));
        bank.setPlan(60, 7200);
    }
    void sit()
    {
        // Seed 7 makes the generated paper the same on every run.
        QRandomGenerator random(7);
        const Result<exam::PaperIdentity> made
            = exam::PaperGenerator(bank.db(), bank.clock, random).generate(1);
        ASSERT_TRUE(made.ok());
        identity = *made;
        ASSERT_TRUE(paper.open(identity).ok());
    }
    int rowOf(const char *id)
    {
        // Paper rows start at 1; a return of 0 means the id is not on the paper.
        for (int row = 1; row <= paper.questionCount(); ++row)
            if (paper.question(row).id == QLatin1String(id))
                return row;
        return 0;
    }

    ExamBank bank;
    exam::PaperIdentity identity;
    exam::ExamPaper paper { bank.db(), bank.clock };
};

} // namespace

TEST_F(StudyExam, ExamAnswersAreRecordedWithThePaper)
{
    sit();
    // The second argument is the answer and the third the seconds spent; the unchanged repeat
    // below must not add a history row.
    ASSERT_TRUE(paper.saveAnswer(rowOf("Q1"), QStringLiteral("A"), 40).ok());
    ASSERT_TRUE(paper.saveAnswer(rowOf("Q1"), QStringLiteral("A")).ok()); // unchanged
    EXPECT_EQ(
        bank.scalar(QStringLiteral("SELECT place||'|'||paper||'|'||correct||'|'||seconds FROM tab_history"))
            .toString(),
        QStringLiteral("exam|1|1|40"));
    // Exactly one history row and one review, despite the repeated save.
    EXPECT_EQ(bank.scalar(QStringLiteral("SELECT count(*) FROM tab_history")).toInt(), 1);
    EXPECT_EQ(bank.scalar(QStringLiteral("SELECT reviews FROM tab_memory WHERE A1='Q1'")).toInt(), 1);
}

// As for practice: a failure after the counters, down to the paper's own row, leaves nothing.
TEST_F(StudyExam, AFailureAfterTheCountersTakesEverythingBack)
{
    sit();
    // The extra failure point is the update to the paper table's own row.
    for (const char *failure : { "BEFORE UPDATE ON tab_answ WHEN new.E3 IS NOT old.E3",
             "BEFORE INSERT ON tab_history", "BEFORE INSERT ON tab_memory", "BEFORE UPDATE ON tab_exam1" }) {
        SCOPED_TRACE(failure);
        // Unlike practice, the dump includes the paper table's rows.
        const QStringList before = everything(bank.db(), identity.table);
        bank.db().execScript(QStringLiteral("CREATE TEMP TRIGGER fail_late %1 "
                                            "BEGIN SELECT RAISE(ABORT, 'failing late'); END")
                                 .arg(QLatin1String(failure)));
        EXPECT_FALSE(paper.saveAnswer(rowOf("Q1"), QStringLiteral("A")).ok());
        bank.db().execScript(QStringLiteral("DROP TRIGGER fail_late"));
        EXPECT_EQ(everything(bank.db(), identity.table), before);
        // After each failure the question is still shown as unanswered.
        EXPECT_FALSE(paper.question(rowOf("Q1")).isAnswered());
    }
}

// What the paper scores is what was answered in it: a question left unanswered or cleared
// scores nothing, though its last practice answer (copied into the paper) was right.
TEST_F(StudyExam, UnansweredOrClearedQuestionsScoreNothingWhateverPracticeSaid)
{
    // Every question's last practice answer is set to its right answer before the paper is made.
    bank.exec(QStringLiteral("UPDATE tab_answ SET E2=A2, E1='2026-03-01', E3=1"));
    sit();
    // The paper copies those answers, so both of its rows start out holding a right answer.
    ASSERT_EQ(bank.scalar(QStringLiteral("SELECT count(*) FROM tab_exam1 WHERE E2=A2")).toInt(), 2);
    ASSERT_TRUE(paper.saveAnswer(rowOf("Q2"), QStringLiteral("B")).ok());
    ASSERT_TRUE(paper.saveAnswer(rowOf("Q2"), QString()).ok()); // cleared
    const Result<exam::GradeResult> graded = paper.grade(1, QStringLiteral("0:10:00"));
    ASSERT_TRUE(graded.ok());
    // Q1 was never answered on the paper and Q2 was cleared, so neither scores, despite the copied
    // answers.
    EXPECT_EQ(graded->score, 0);
}

// A bank from before the history was kept: each answered question gets one row standing for
// its last answer, and its memory state from it.
TEST(StudyMigration, FillsHistoryAndMemoryFromTheAnswers)
{
    PracticeBank bank;
    bank.addQuestions(5);
    // q001 is right with four counts and q002 is wrong; q003 (F1=1, answer 'zero') and q004 (E1
    // not a date) end up with no history row.
    bank.exec(QStringLiteral("UPDATE tab_answ SET E1='2026-03-01', E2='A', E3=4 WHERE A1='100101q001'"));
    bank.exec(QStringLiteral("UPDATE tab_answ SET E1='2026-03-02', E2='C', E3=1 WHERE A1='100101q002'"));
    bank.exec(
        QStringLiteral("UPDATE tab_answ SET E1='2026-03-03', E2='zero', E3=2, F1=1 WHERE A1='100101q003'"));
    bank.exec(QStringLiteral("UPDATE tab_answ SET E1='nonsense', E2='A', E3=1 WHERE A1='100101q004'"));
    // Dropping the new tables and the index and setting user_version to 2 makes the bank look like
    // an older one.
    bank.db().execScript(
        QStringLiteral("DROP TABLE tab_history; DROP TABLE tab_memory; DROP INDEX ix_answ_unseen;"
                       "PRAGMA user_version=2"));
    bank.close();
    // Opening runs the migration up to bank::SchemaVersion.
    auto opened = openBank(bank.path());
    ASSERT_TRUE(opened) << opened.reason().toStdString();
    Database &db = **opened;
    EXPECT_EQ(bankSchemaVersion(db), bank::SchemaVersion);
    EXPECT_EQ(db.scalar(QStringLiteral(
                            "SELECT group_concat(A1||'|'||at||'|'||answer||'|'||correct||'|'||rating||'|'"
                            "||filled, ';') FROM (SELECT * FROM tab_history ORDER BY A1)"))
                  .toString(),
        QStringLiteral("100101q001|2026-03-01T00:00:00|A|1|3|1;100101q002|2026-03-02T00:00:00|C|0|1|1"));
    const MemoryModel model;
    const QHash<QString, StoredMemory> memory = storedMemory(db);
    ASSERT_EQ(memory.size(), 2);
    const StoredMemory right = memory.value(QStringLiteral("100101q001"));
    EXPECT_DOUBLE_EQ(right.state.stability, model.review({}, 0, Rating::Good).stability);
    // Due two days after 1 March.
    EXPECT_EQ(right.dueDay, QDate(2026, 3, 3).toJulianDay()); // two days at 90 %
    EXPECT_DOUBLE_EQ(memory.value(QStringLiteral("100101q002")).state.stability, 0.212);
    // The retention target's table is there, empty: the plan reads the default.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM tab_study")).toInt(), 0);
}

// A snapshot from before the history was kept, restored: the bank is brought forward at once,
// with the history and memory its answers give, so recording goes on.
TEST(StudyMigration, RestoringAnOlderSnapshotBringsItForward)
{
    PracticeBank bank;
    bank.addQuestions(2);
    bank.exec(QStringLiteral("UPDATE tab_answ SET E1='2026-03-01', E2='A', E3=1 WHERE A1='100101q001'"));
    bank.db().execScript(
        QStringLiteral("DROP TABLE tab_history; DROP TABLE tab_memory; DROP TABLE tab_study; "
                       "DROP INDEX ix_answ_unseen; PRAGMA user_version=2;"));
    // The snapshot captures the bank in its old shape, before any migration.
    BankSnapshots snapshots(bank.path(), bank.clock);
    const Result<SnapshotInfo> old = snapshots.take(bank.db(), SnapshotReason::Daily);
    ASSERT_TRUE(old.ok()) << old.reason().toStdString();
    ASSERT_TRUE(migrateBank(bank.db()).ok());
    // After the migration, the history is emptied, so only a restore that migrates again can
    // refill it.
    bank.exec(QStringLiteral("DELETE FROM tab_history"));

    ASSERT_TRUE(snapshots.restore(bank.db(), *old).ok());
    EXPECT_EQ(bankSchemaVersion(bank.db()), bank::SchemaVersion);
    // The one answered question, q001, gives one filled history row and one memory row.
    EXPECT_EQ(bank.integer(QStringLiteral("SELECT count(*) FROM tab_history WHERE filled=1")), 1);
    EXPECT_EQ(bank.integer(QStringLiteral("SELECT count(*) FROM tab_memory")), 1);
    PracticeSession session(bank.db(), bank.clock);
    ASSERT_TRUE(
        session.openQuestionList({ QStringLiteral("select * from tab_answ order by a1"), {} }).value());
    // Recording on question 2 succeeds, so the restored bank has every table recording needs.
    EXPECT_TRUE(session.recordAnswer(2, QStringLiteral("A")).ok());
}
