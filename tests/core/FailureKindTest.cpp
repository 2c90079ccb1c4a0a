#include "AuthoringFixture.h"
#include "SmallDisk.h"
#include "TestBank.h"
#include "TestFiles.h"

#include "core/Clock.h"
#include "core/authoring/QuestionImport.h"
#include "core/settings/BankUpgrade.h"
#include "core/store/BankCheck.h"
#include "core/store/BankFiles.h"
#include "core/store/BankStartup.h"
#include "core/store/StoreError.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>

#include <chrono>
#include <thread>

using namespace vorlane;
using vorlane::test::AuthoringBank;
using vorlane::test::readBytes;
using vorlane::test::SmallDisk;
using vorlane::test::TestBank;
using vorlane::test::writeBytes;

namespace {

struct PathCase
{
    const char *folder;
    bool truncated; // else random bytes
    BankRefusal::Kind kind;
};

} // namespace

// The kind of a refusal comes from what failed, never from words that the bank's path happens
// to hold: a damaged bank under a folder named "较新版本" is damaged, a foreign file under
// "找不到题库文件" or "locked" is not a bank.
TEST(FailureKinds, OpeningIsSortedByWhatFailedNotByWordsInThePath)
{
    const PathCase cases[] = {
        { "较新版本", true, BankRefusal::Kind::Damaged },
        { "找不到题库文件", false, BankRefusal::Kind::NotABank },
        { "locked", true, BankRefusal::Kind::Damaged },
    };
    for (const PathCase &c : cases) {
        SCOPED_TRACE(c.folder);
        TestBank bank;
        bank.exec(QStringLiteral("CREATE TABLE filler (t TEXT)"));
        for (int i = 0; i < 200; ++i)
            bank.exec(QStringLiteral("INSERT INTO filler VALUES (?1)"), { QString(300, QLatin1Char('x')) });
        bank.close();
        const QString folder = QDir(bank.dir()).filePath(QString::fromUtf8(c.folder));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString path = QDir(folder).filePath(QStringLiteral("bank.db"));
        QByteArray bytes = readBytes(bank.path());
        if (c.truncated) {
            bytes.truncate((bytes.size() / 1024 / 2) * 1024);
        } else {
            bytes = QByteArray(64 * 1024, '\0');
            QRandomGenerator(5).fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
        }
        writeBytes(path, bytes);
        const BankOpening opening = openBankForWork({ path, true }, QString());
        ASSERT_FALSE(opening.ok());
        EXPECT_EQ(opening.refusal.kind, c.kind) << opening.refusal.message().toStdString();
    }
}

// A write that reads first waits for another connection's write to end (the busy timeout)
// instead of failing at once when it turns from reading to writing.
TEST(FailureKinds, AUnitThatReadsThenWritesWaitsForAnotherWriter)
{
    TestBank bank;
    auto other = Database::open(bank.path(), bank::password());
    ASSERT_TRUE(other);
    (*other)->execScript(QStringLiteral("BEGIN IMMEDIATE; INSERT INTO tab_sj (sjbs) VALUES ('other');"));
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        (*other)->execScript(QStringLiteral("COMMIT"));
    });
    Status written;
    try {
        Transaction unit(bank.db());
        const int before = bank.scalar(QStringLiteral("SELECT count(*) FROM tab_sj")).toInt();
        bank.exec(QStringLiteral("INSERT INTO tab_sj (sjbs) VALUES (?1)"), { QString::number(before) });
        unit.commit();
    } catch (const StoreError &error) {
        written = Status::failure(error.kind(), QString(), error.detail());
    }
    releaser.join();
    EXPECT_TRUE(written) << written.detail().toStdString();
    // The unit read after the other write had ended, so it counted it.
    EXPECT_EQ(bank.scalar(QStringLiteral("SELECT group_concat(sjbs) FROM tab_sj")).toString(),
        QStringLiteral("other,1"));
}

// A bank held by another program past the busy timeout is "in use", with its own exit status,
// never "damaged" with the advice to restore a backup; nothing is changed.
TEST(FailureKinds, CheckingABankHeldByAnotherProgramSaysItIsInUse)
{
    TestBank bank;
    bank.close();
    auto holder = Database::open(bank.path(), bank::password());
    ASSERT_TRUE(holder);
    (*holder)->execScript(QStringLiteral("BEGIN IMMEDIATE; INSERT INTO tab_sj (sjbs) VALUES ('held');"));
    QString output;
    const FixedClock clock(QDateTime(QDate(2026, 12, 10), QTime(11, 30)));
    const int status = checkBankFile(bank.path(), clock, output);
    (*holder)->execScript(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(status, CheckExitBusy) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("正被另一个程序使用"))) << output.toStdString();
    EXPECT_FALSE(output.contains(QStringLiteral("损坏"))) << output.toStdString();
    EXPECT_FALSE(output.contains(QStringLiteral("恢复一个完好的备份"))) << output.toStdString();
}

// An import that fails for the disk says so and that nothing was imported; it does not blame
// a line of the file.
TEST_F(AuthoringBank, ImportOnAFullDiskSaysTheDiskIsFull)
{
    QuestionImport import(authoring);
    QString text = QStringLiteral("章节代码,题型,试题内容,待选答案个数,试题答案,试题解析,对应考点\n");
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral("101010,单选,%1,4,A,,0101000001\n").arg(QString(900, QLatin1Char('x')));
    const auto preview = import.preview(text.toUtf8());
    ASSERT_TRUE(preview) << preview.reason().toStdString();
    const QString before = snapshot();
    // The file may not grow by a page: what a full disk does to SQLite.
    const int pages = bank.scalar(QStringLiteral("PRAGMA page_count")).toInt();
    bank.db().execScript(QStringLiteral("PRAGMA max_page_count=%1").arg(pages));
    const auto failed = import.importRows(*preview);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.kind(), FailureKind::DiskFull) << failed.status().logText().toStdString();
    EXPECT_FALSE(failed.reason().contains(QStringLiteral("第"))) << failed.reason().toStdString();
    EXPECT_TRUE(failed.reason().contains(QStringLiteral("磁盘空间已满"))) << failed.reason().toStdString();
    EXPECT_EQ(snapshot(), before);
}

// A damaged upgrade file is the file's fault: the bank is not called damaged, nothing is
// merged and no snapshot is taken for nothing.
TEST(FailureKinds, ADamagedUpgradeFileIsNotCalledADamagedBank)
{
    TestBank bank;
    bank.exec(QStringLiteral("INSERT INTO tab_sj (sjbs, cpbs) VALUES ('BASE', 'PRODUCT')"));
    bank.exec(QStringLiteral("INSERT INTO tab_kmmc (bh, C1, C2, C3) VALUES (1, '1', '科目一', 0), "
                             "(2, '10', '篇', 0), (3, '1001', '章', 0), (4, '100101', '节', 0)"));
    const QString path = QDir(bank.dir()).filePath(QStringLiteral("up.db"));
    int root = 0;
    int pageSize = 0;
    {
        auto file = Database::open(path, QByteArray(), Database::Mode::CreateNew);
        ASSERT_TRUE(file);
        createSchema(**file);
        (*file)->exec(QStringLiteral("INSERT INTO tab_sj (sjbs, cpbs) VALUES ('UP1', 'PRODUCT')"));
        for (int i = 0; i < 30; ++i) {
            const QString id = QStringLiteral("NEW%1").arg(i, 7, 10, QLatin1Char('0'));
            (*file)->exec(QStringLiteral("INSERT INTO tab_answ (A1, A2, A2_1, A10, A13) "
                                         "VALUES (?1, 'A', 4, '100101', 61)"),
                { id });
            (*file)->exec(QStringLiteral("INSERT INTO tab_exer (A1, A15) VALUES (?1, ?2)"),
                { id, QString(400, QLatin1Char('x')) });
        }
        root = (*file)
                   ->scalar(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name='tab_answ'"))
                   .toInt();
        pageSize = (*file)->scalar(QStringLiteral("PRAGMA page_size")).toInt();
    }
    ASSERT_GT(root, 1);
    QByteArray bytes = readBytes(path);
    bytes[qsizetype(root - 1) * pageSize] = '\x00'; // no kind of b-tree page
    writeBytes(path, bytes);

    const FixedClock clock(QDateTime(QDate(2026, 12, 10), QTime(11, 30)));
    const qint64 questionsBefore = bank.scalar(QStringLiteral("SELECT count(*) FROM tab_answ")).toLongLong();
    const settings::UpgradeReport report = settings::BankUpgrade(bank.db(), clock).apply(path);
    EXPECT_NE(report.outcome, settings::UpgradeOutcome::Succeeded);
    EXPECT_FALSE(report.detail.contains(QStringLiteral("题库文件已损坏"))) << report.detail.toStdString();
    EXPECT_TRUE(report.detail.contains(QStringLiteral("升级文件"))) << report.detail.toStdString();
    EXPECT_EQ(bank.scalar(QStringLiteral("SELECT count(*) FROM tab_answ")).toLongLong(), questionsBefore);
    EXPECT_TRUE(report.snapshotPath.isEmpty());
}

// On read-only media a check that only looks works (it opens the bank read-only and compares
// on a copy), and a repair is refused with its own sentence; the bank stays as it was.
TEST(FailureKinds, CheckingABankOnReadOnlyMediaLooksAndRefusesTheRepair)
{
    SmallDisk disk(8 * 1024);
    if (!disk.available())
        GTEST_SKIP() << "no right to mount a file system";
    const QString path = QDir(disk.path()).filePath(QStringLiteral("bank.db"));
    const FixedClock clock(QDateTime(QDate(2026, 12, 10), QTime(11, 30)));
    for (const bool spoiled : { false, true }) {
        SCOPED_TRACE(spoiled ? "counters off" : "clean");
        QFile::remove(path);
        ASSERT_TRUE(createEmptyBank(path));
        {
            auto db = openBank(path);
            ASSERT_TRUE(db);
            // A chapter counting questions it does not have: something for a check to repair.
            if (spoiled)
                (*db)->exec(
                    QStringLiteral("INSERT INTO tab_kmmc (bh, C1, C2, C3) VALUES (1, '1', '科目一', 7)"));
        }
        const QByteArray bytes = readBytes(path);
        ASSERT_EQ(QProcess::execute(QStringLiteral("mount"),
                      { QStringLiteral("-o"), QStringLiteral("remount,ro"), disk.path() }),
            0);
        QString output;
        const int status = checkBankFile(path, clock, output);
        QProcess::execute(
            QStringLiteral("mount"), { QStringLiteral("-o"), QStringLiteral("remount,rw"), disk.path() });
        EXPECT_FALSE(output.contains(QStringLiteral("无法打开"))) << output.toStdString();
        if (spoiled) {
            EXPECT_EQ(status, 2) << output.toStdString();
            EXPECT_TRUE(output.contains(QStringLiteral("不能写入，无法修复"))) << output.toStdString();
        } else {
            EXPECT_EQ(status, 0) << output.toStdString();
        }
        EXPECT_EQ(readBytes(path), bytes);
    }
}
