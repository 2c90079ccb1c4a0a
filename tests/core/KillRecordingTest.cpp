#include "ChildTest.h"
#include "PracticeFixture.h"

#include "core/practice/PracticeSession.h"
#include "core/store/BankCheck.h"
#include "core/store/QuestionCounts.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <cstdio>
#include <memory>

using namespace vorlane;
using vorlane::test::PracticeBank;

namespace {

constexpr char ChildBank[] = "VORLANE_RECORD_CHILD";
constexpr char ChildSeed[] = "VORLANE_RECORD_SEED";

} // namespace

// Not a test of its own: the process the test below starts and kills. It records random
// answers through the practice session, and now and then ends a session, until it is killed.
TEST(RecordingChild, RecordUntilKilled)
{
    const QString path = qEnvironmentVariable(ChildBank);
    if (path.isEmpty())
        GTEST_SKIP() << "only run as the child of KillRecording.CountersMatchTheRowsAfterEveryKill";
    test::ChildPractice child(path);
    ASSERT_NO_FATAL_FAILURE(child.open());
    PracticeSession &session = *child.session;
    QRandomGenerator random(quint32(qEnvironmentVariableIntValue(ChildSeed)));
    std::printf("ready\n");
    std::fflush(stdout);
    const QString answers[]
        = { QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("") };
    for (int n = 1;; ++n) {
        const int position = int(random.bounded(1, session.count() + 1));
        ASSERT_TRUE(session.recordAnswer(position, answers[random.bounded(4)]).ok());
        if (n % 20 == 0) {
            ASSERT_TRUE(session.finish(QStringLiteral("0:00:07")).ok());
        }
    }
}

// A real recording process killed at random moments, again and again: after every kill the
// bank passes the page check, every counter agrees with the question rows, and the history
// and memory states with the answers.
TEST(KillRecording, CountersMatchTheRowsAfterEveryKill)
{
    PracticeBank bank;
    const QStringList points
        = { QStringLiteral("1100010001"), QStringLiteral("1100010002"), QStringLiteral("1100010003") };
    for (int i = 0; i < 24; ++i)
        bank.addQuestion(QStringLiteral("q%1").arg(i, 2, 10, QLatin1Char('0')),
            i % 2 ? QStringLiteral("100101") : QStringLiteral("100102"), 61,
            QStringList { QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C") }.at(i % 3), 4,
            i % 4 ? QStringList { points.at(i % 3), points.at((i + 1) % 3) } : QStringList {});
    {
        Transaction counting(bank.db());
        QuestionCounts(bank.db()).recountAll();
        counting.commit();
    }
    bank.close();

    constexpr int Kills = 50;
    QRandomGenerator random(20261210);
    qint64 answersBefore = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        QProcess child;
        // The braces hold commas: the statement is parenthesised for the macro.
        ASSERT_NO_FATAL_FAILURE((test::startChildTest(child, "RecordingChild.RecordUntilKilled",
            { { ChildBank, bank.path() }, { ChildSeed, QString::number(kill + 1) } })));
        ASSERT_NO_FATAL_FAILURE(test::waitForLine(child, "ready"));
        QThread::msleep(random.bounded(5, 120));
        ASSERT_EQ(child.state(), QProcess::Running) << child.readAllStandardOutput().constData();
        child.kill();
        ASSERT_TRUE(child.waitForFinished(10000));

        auto db = openBank(bank.path());
        ASSERT_TRUE(db) << "after kill " << kill << ": " << db.reason().toStdString();
        BankCheckOptions look;
        look.repair = false;
        BankCheckReport report = checkBank(**db, nullptr, look);
        // The scores are worked out when a session ends, which a killed one never does: a
        // stale score is expected there, a counter out of step with the rows is not.
        report.found.remove(CheckFinding::CatalogueScore);
        ASSERT_TRUE(report.damage.isEmpty()) << "after kill " << kill << ": " << report.damage.toStdString();
        ASSERT_TRUE(report.found.isEmpty()) << "after kill " << kill << ":\n" << report.text().toStdString();
        // Every counted answer left exactly one history row (the check above has rebuilt the
        // memory states from them and found them in step).
        EXPECT_EQ((*db)
                      ->scalar(QStringLiteral("SELECT count(*) FROM tab_answ a WHERE coalesce(E3,0) <> "
                                              "(SELECT count(*) FROM tab_history h WHERE h.A1=a.A1)"))
                      .toInt(),
            0)
            << "after kill " << kill;
        const qint64 answers = (*db)->scalar(QStringLiteral("SELECT sum(E3) FROM tab_answ")).toLongLong();
        EXPECT_GE(answers, answersBefore);
        answersBefore = answers;
    }
    // The kills fell while answers were being recorded, not before the first.
    EXPECT_GT(answersBefore, Kills);
}
