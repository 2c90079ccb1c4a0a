#include "core/store/Migrations.h"

#include <QCoreApplication>

#include "core/store/Database.h"
#include "core/store/Schema.h"
#include "core/store/StoreError.h"
#include "core/study/StudyHistory.h"

namespace vorlane {

namespace {
struct MigrationsText
{
    Q_DECLARE_TR_FUNCTIONS(Migrations)
};

struct Migration
{
    int version; // the version the bank has after this step
    const char *sql; // the statements; empty when only the number changes
    void (*fill)(Database &) = nullptr; // what SQL alone cannot do, after the statements
};

// Step 3: a bank with months of answers does not start from nothing.
void fillStudyHistory(Database &db)
{
    study::fillHistoryFromAnswers(db);
}

const char FavouritesStepSql[]
    = "CREATE TABLE IF NOT EXISTS tab_fav (A1 TEXT PRIMARY KEY, D1 TEXT);"
      "CREATE TABLE IF NOT EXISTS tab_setting (name TEXT PRIMARY KEY, value TEXT);"
      "CREATE TABLE IF NOT EXISTS tab_recite (C1 TEXT COLLATE NOCASE PRIMARY KEY, A1 TEXT);";

// Forward only: a step, once released, is never changed or removed.
constexpr Migration Migrations[] = {
    { 1, "" }, // the tables as every bank so far has them; the number is set for the first time
    // The papers being sat, so that one the program did not live to end can be continued.
    { 2,
        "CREATE TABLE IF NOT EXISTS tab_sitting (A1 TEXT COLLATE NOCASE PRIMARY KEY, subject INTEGER, used "
        "INTEGER DEFAULT "
        "0);" },
    // Every counted answer and the memory state of every answered question (the study engine).
    { 3, bank::StudyTablesSql, fillStudyHistory },
    // The candidate's own marks: favourite questions, the display settings and where recitation
    // stopped in each chapter. Rows of the candidate's, so an upgrade merge never touches them.
    { 4, FavouritesStepSql },
    // The forecast of every generated paper, to be set beside its score.
    { 5, bank::ForecastTablesSql },
};

static_assert(std::size(Migrations) == bank::SchemaVersion, "one step per schema version");

} // namespace

int bankSchemaVersion(Database &db)
{
    return db.scalar(QStringLiteral("PRAGMA user_version")).toInt();
}

QString newerBankMessage(int bankVersion)
{
    return MigrationsText::tr("这个题库由较新版本的本软件保存（题库版本 %1，本软件只认识到版本 %2），"
                              "本软件无法安全地使用它。请安装新版本的本软件。")
        .arg(bankVersion)
        .arg(bank::SchemaVersion);
}

Status migrateBank(Database &db, bool writable)
{
    try {
        const int version = bankSchemaVersion(db);
        if (version > bank::SchemaVersion)
            return Status::failure(FailureKind::Newer, newerBankMessage(version));
        if (version == bank::SchemaVersion)
            return {};
        bool changesTables = false;
        for (const Migration &step : Migrations)
            changesTables |= step.version > version && (step.sql[0] != '\0' || step.fill);
        if (!writable) {
            if (changesTables)
                return Status::failure(FailureKind::ReadOnly,
                    MigrationsText::tr("这个题库需要先升级到本软件的格式，但题库文件不能写入。"));
            return {};
        }
        Transaction transaction(db);
        for (const Migration &step : Migrations) {
            if (step.version <= version)
                continue;
            if (step.sql[0] != '\0')
                db.execScript(QString::fromUtf8(step.sql));
            if (step.fill)
                step.fill(db);
        }
        // user_version takes no bound value; the number is the program's own constant.
        db.execScript(QStringLiteral("PRAGMA user_version=%1").arg(bank::SchemaVersion));
        transaction.commit();
    } catch (const StoreError &error) {
        return Status::failure(
            error.kind(), MigrationsText::tr("题库格式升级失败，题库没有改变。"), error.detail());
    }
    return {};
}

} // namespace vorlane
