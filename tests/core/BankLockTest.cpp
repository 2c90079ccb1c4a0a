#include "ChildTest.h"
#include "PracticeFixture.h"

#include "core/practice/PracticeSession.h"
#include "core/store/BankCheck.h"
#include "core/store/BankSnapshots.h"

#include <QFile>
#include <QProcess>

#include <cstdio>
#include <iostream>
#include <string>

using namespace vorlane;
using vorlane::test::PracticeBank;

namespace {

constexpr char ChildBank[] = "VORLANE_LOCK_CHILD";

// Whether /proc/locks lists a lock held by this process.
bool holdsALock(qint64 pid)
{
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return false;
    const QByteArray owner = ' ' + QByteArray::number(pid) + ' ';
    const QList<QByteArray> lines = locks.readAll().split('\n');
    for (const QByteArray &line : lines)
        if (line.contains(owner))
            return true;
    return false;
}

} // namespace

// Not a test of its own: the program's part in the test below. It answers a question, takes a
// snapshot of its bank, answers two more once told to, and waits to be killed.
TEST(BankLockChild, AnswerSnapshotAnswer)
{
    const QString path = qEnvironmentVariable(ChildBank);
    if (path.isEmpty())
        GTEST_SKIP() << "only run as the child of BankLock.AnswersSurviveAnotherProgramAfterASnapshot";
    test::ChildPractice child(path);
    ASSERT_NO_FATAL_FAILURE(child.open());
    PracticeSession &session = *child.session;
    ASSERT_TRUE(session.recordAnswer(1, QStringLiteral("A")).ok());
    const Result<SnapshotInfo> taken
        = BankSnapshots(path, child.clock).take(*child.db, SnapshotReason::Daily);
    ASSERT_TRUE(taken) << taken.status().logText().toStdString();
    std::printf("snapshot\n");
    std::fflush(stdout);
    std::string go;
    std::getline(std::cin, go);
    ASSERT_TRUE(session.recordAnswer(2, QStringLiteral("B")).ok());
    ASSERT_TRUE(session.recordAnswer(3, QStringLiteral("C")).ok());
    std::printf("recorded\n");
    std::fflush(stdout);
    std::getline(std::cin, go); // killed while waiting here
}

// The program keeps its lock on the bank through a snapshot, so another program that opens and
// closes the bank (here the check, as vorlane --check-bank does) cannot take the log away from
// under it: every answer given before and after survives a kill.
TEST(BankLock, AnswersSurviveAnotherProgramAfterASnapshot)
{
    PracticeBank bank;
    for (int i = 1; i <= 3; ++i)
        bank.addQuestion(QStringLiteral("q%1").arg(i), QStringLiteral("100101"), 61, QStringLiteral("A"));
    bank.close();

    QProcess child;
    // The braces hold commas: the statement is parenthesised for the macro.
    ASSERT_NO_FATAL_FAILURE(
        (test::startChildTest(child, "BankLockChild.AnswerSnapshotAnswer", { { ChildBank, bank.path() } })));
    ASSERT_NO_FATAL_FAILURE(test::waitForLine(child, "snapshot"));
    EXPECT_TRUE(holdsALock(child.processId())) << "the snapshot let go of the bank's locks";

    QString output;
    const FixedClock clock(QDateTime(QDate(2026, 3, 14), QTime(9, 5)));
    // Clean, or the scores of a session that has not ended brought up to date.
    EXPECT_LE(checkBankFile(bank.path(), clock, output), 1) << output.toStdString();

    child.write("go\n");
    ASSERT_NO_FATAL_FAILURE(test::waitForLine(child, "recorded"));
    child.kill();
    ASSERT_TRUE(child.waitForFinished(10000));

    auto db = openBank(bank.path());
    ASSERT_TRUE(db) << db.reason().toStdString();
    EXPECT_EQ((*db)->scalar(QStringLiteral("SELECT sum(E3) FROM tab_answ")).toInt(), 3);
}
