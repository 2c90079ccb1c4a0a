/*
 * Defines the bank's tables and indexes as SQL scripts, along with the checks around opening and
 * creating a bank file. openBank passes Database::open a callback that refuses a file lacking a
 * fixed table or carrying a newer user_version. Only a file that passes both checks is migrated.
 * createEmptyBank opens a new file, and createSchema runs the three scripts and stamps the version
 * in one transaction; if that fails, the files are removed. checkBankData is the slower page-level
 * check, and isPaperTableName guards paper names that statements use as identifiers.
 */
#include "core/store/Schema.h"

#include "core/store/Database.h"
#include "core/store/Migrations.h"
#include "core/store/StoreError.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

namespace vorlane {

namespace {
// Gives tr() the translation context Schema for this file's user messages.
struct SchemaText
{
    Q_DECLARE_TR_FUNCTIONS(Schema)
};

// Codes and keys compare case-insensitively where the bank looks rows up by them;
// answers (A2, E2, E2_1) keep the binary collation, since an answer is right only when
// it is the key to the byte.
const char SchemaSql[] = R"sql(
CREATE TABLE tab_kmmc (
  bh    INTEGER,
  C1    TEXT COLLATE NOCASE PRIMARY KEY,
  C1_1  TEXT,
  C2    TEXT,
  C3    INTEGER DEFAULT 0,
  C4    INTEGER DEFAULT 0,
  D1    INTEGER DEFAULT 0,
  D2    INTEGER DEFAULT 0,
  C6    TEXT DEFAULT '0',
  C7    TEXT,
  jx    TEXT
);
CREATE INDEX ix_kmmc_bh ON tab_kmmc(bh);

CREATE TABLE tab_answ (
  A1     TEXT PRIMARY KEY,
  A2     TEXT,
  A2_1   INTEGER,
  K3 TEXT, K4 TEXT, K5 TEXT, K6 TEXT, K7 TEXT, K8 TEXT, K9 TEXT, K10 TEXT, K11 TEXT, K12 TEXT,
  A10    TEXT,
  A13    INTEGER,
  A14    TEXT,
  E1     TEXT,
  E2     TEXT,
  E2_1   TEXT,
  E3     INTEGER DEFAULT 0,
  E4     INTEGER DEFAULT 0,
  F1     INTEGER DEFAULT 0,
  csbs   TEXT,
  xx     INTEGER,
  ecount INTEGER DEFAULT 0
);
CREATE INDEX ix_answ_chapter ON tab_answ(A10, A13, xx, A1);
CREATE INDEX ix_answ_type ON tab_answ(A13, A10, xx, A1);
-- Only rows with an answer in the open window are in this index, so clearing them all
-- costs what there is to clear, not the size of the bank.
CREATE INDEX ix_answ_pending ON tab_answ(E2_1) WHERE E2_1 <> '';
CREATE INDEX ix_answ_k3 ON tab_answ(K3);

CREATE TABLE tab_exer (
  A1   TEXT PRIMARY KEY,
  A15  TEXT,
  jx   TEXT
);

CREATE TABLE tab_title (
  A1   TEXT PRIMARY KEY,
  A15  TEXT
);

CREATE TABLE tab_tx1 (A1 INTEGER PRIMARY KEY, B1 TEXT, B2 INTEGER DEFAULT 0, B3 INTEGER DEFAULT 0, time REAL DEFAULT 1);
CREATE TABLE tab_tx2 (A1 INTEGER PRIMARY KEY, B1 TEXT, B2 INTEGER DEFAULT 0, B3 INTEGER DEFAULT 0, time REAL DEFAULT 1);
CREATE TABLE tab_tx3 (A1 INTEGER PRIMARY KEY, B1 TEXT, B2 INTEGER DEFAULT 0, B3 INTEGER DEFAULT 0, time REAL DEFAULT 1);
CREATE TABLE tab_tx4 (A1 INTEGER PRIMARY KEY, B1 TEXT, B2 INTEGER DEFAULT 0, B3 INTEGER DEFAULT 0, time REAL DEFAULT 1);
CREATE TABLE tab_tx5 (A1 INTEGER PRIMARY KEY, B1 TEXT, B2 INTEGER DEFAULT 0, B3 INTEGER DEFAULT 0, time REAL DEFAULT 1);

CREATE TABLE tab_fgmc (
  id  TEXT COLLATE NOCASE PRIMARY KEY,
  n   TEXT,
  bh  INTEGER,
  q   INTEGER DEFAULT 0,
  q1  INTEGER DEFAULT 0,
  q2  INTEGER DEFAULT 0,
  q4  INTEGER DEFAULT 0
);

CREATE TABLE tab_rule (
  ftid TEXT COLLATE NOCASE PRIMARY KEY,
  id   TEXT COLLATE NOCASE,
  sn   TEXT,
  n    TEXT,
  q    INTEGER DEFAULT 0,
  q1   INTEGER DEFAULT 0,
  q2   INTEGER DEFAULT 0,
  q4   INTEGER DEFAULT 0
);
CREATE INDEX ix_rule_law ON tab_rule(id);

CREATE TABLE tab_rz (
  A1  TEXT PRIMARY KEY,
  A2  INTEGER DEFAULT 0,
  A3  INTEGER DEFAULT 0,
  B1  INTEGER DEFAULT 0,
  B2  INTEGER DEFAULT 0,
  D1  TEXT,
  A4  TEXT
);

CREATE TABLE tab_plan (
  PlanMark   INTEGER,
  PlanAmount INTEGER,
  PlanTime   INTEGER,
  ExamDate   TEXT,
  LeastMark  INTEGER,
  ExamTime   INTEGER
);

CREATE TABLE tab_cj (
  A1    TEXT COLLATE NOCASE PRIMARY KEY,
  A3    TEXT,
  A3_1  INTEGER,
  D1    TEXT,
  A6    REAL,
  D2    TEXT
);

CREATE TABLE tab_sj (
  sjbs  TEXT,
  cpbs  TEXT
);

CREATE TABLE tab_sitting (
  A1      TEXT COLLATE NOCASE PRIMARY KEY,
  subject INTEGER,
  used    INTEGER DEFAULT 0
);

CREATE TABLE tab_fav (
  A1  TEXT PRIMARY KEY,
  D1  TEXT
);

CREATE TABLE tab_setting (
  name   TEXT PRIMARY KEY,
  value  TEXT
);

CREATE TABLE tab_recite (
  C1  TEXT COLLATE NOCASE PRIMARY KEY,
  A1  TEXT
);
)sql";

} // namespace

namespace bank {
// Every statement carries IF NOT EXISTS, so running the script where its objects already exist
// leaves them as they are. Its indexes on tab_answ need that table, so it must run after
// SchemaSql.
const char StudyTablesSql[] = R"sql(
CREATE TABLE IF NOT EXISTS tab_history (
  id       INTEGER PRIMARY KEY,
  A1       TEXT NOT NULL,
  at       TEXT NOT NULL,
  answer   TEXT,
  correct  INTEGER,
  seconds  INTEGER,
  place    TEXT,
  paper    INTEGER,
  rating   INTEGER,
  filled   INTEGER DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ix_history_question ON tab_history(A1);
-- The questions never answered, in list order: the day's list takes the next few of a pool
-- without reading the answered ones.
CREATE INDEX IF NOT EXISTS ix_answ_unseen ON tab_answ(A13, A10, xx, A1) WHERE coalesce(E3,0)=0;
-- The study engine's settings, one row: the retention target of the day's review list.
CREATE TABLE IF NOT EXISTS tab_study (
  Retention REAL
);
CREATE TABLE IF NOT EXISTS tab_memory (
  A1       TEXT PRIMARY KEY,
  S        REAL,
  D        REAL,
  last     TEXT,
  reviews  INTEGER,
  lapses   INTEGER,
  due      TEXT,
  type     INTEGER,
  chapter  TEXT
);
-- The few voided questions, which the day's list leaves out without reading every row.
CREATE INDEX IF NOT EXISTS ix_answ_voided ON tab_answ(A1) WHERE F1=1;
)sql";

// One row per generated paper, kept after its paper is deleted or dropped below the pass mark.
const char ForecastTablesSql[] = R"sql(
CREATE TABLE IF NOT EXISTS tab_forecast (
  id       INTEGER PRIMARY KEY,
  A1       TEXT NOT NULL,
  subject  INTEGER,
  D1       TEXT,
  expected REAL,
  pass     REAL,
  spread   REAL,
  full     INTEGER,
  mark     INTEGER,
  score    REAL
);
CREATE INDEX IF NOT EXISTS ix_forecast_paper ON tab_forecast(A1 COLLATE NOCASE);
)sql";
} // namespace bank

// Built once on first call and returned by reference. checkBankTables requires only these tables
// of a bank. Tables that createSchema adds beyond them, such as tab_setting or tab_history, are
// never looked for.
const QStringList &fixedTableNames()
{
    static const QStringList names = {
        QStringLiteral("tab_kmmc"),
        QStringLiteral("tab_answ"),
        QStringLiteral("tab_exer"),
        QStringLiteral("tab_title"),
        QStringLiteral("tab_tx1"),
        QStringLiteral("tab_tx2"),
        QStringLiteral("tab_tx3"),
        QStringLiteral("tab_tx4"),
        QStringLiteral("tab_tx5"),
        QStringLiteral("tab_fgmc"),
        QStringLiteral("tab_rule"),
        QStringLiteral("tab_rz"),
        QStringLiteral("tab_plan"),
        QStringLiteral("tab_cj"),
        QStringLiteral("tab_sj"),
    };
    return names;
}

Status checkBankTables(Database &db)
{
    try {
        const QStringList present = db.userTables();
        QStringList missing;
        // Each required name is matched case-insensitively. Every missing one is collected, so the
        // message names all of them at once rather than only the first.
        for (const QString &name : fixedTableNames())
            if (!present.contains(name, Qt::CaseInsensitive))
                missing << name;
        if (!missing.isEmpty())
            return Status::failure(FailureKind::NotABank,
                SchemaText::tr("%1 不是题库文件：缺少数据表 %2。")
                    .arg(db.path(), missing.join(SchemaText::tr("、"))));
    } catch (const StoreError &error) {
        // Listing the tables itself failed; this is reported as a failed read, since nothing was
        // changed.
        return storeFailure(error, StoreAction::Read);
    }
    // A default Status is success.
    return {};
}

Result<std::shared_ptr<Database>> openBank(const QString &path, int busyTimeoutMs)
{
    // A bank from a newer program is refused with the other reading checks, before the open
    // may change its header; an older one is brought forward once it has passed them all.
    auto db = Database::open(
        path, bank::password(), Database::Mode::OpenExisting,
        [](Database &opened) {
            // Runs inside the open, before anything is written. The table check comes first, so a
            // file that is not a bank is reported as such rather than as newer.
            if (const Status tables = checkBankTables(opened); !tables)
                return tables;
            if (const int version = bankSchemaVersion(opened); version > bank::SchemaVersion)
                return Status::failure(FailureKind::Newer, newerBankMessage(version));
            return Status();
        },
        busyTimeoutMs);
    // A failed open, including one the callback refused, is returned as it is, and no migration is
    // tried.
    if (!db)
        return db;
    // A migration failure is returned in place of the open database.
    if (const Status migrated = migrateBank(**db); !migrated)
        return migrated;
    return db;
}

Status checkBankData(Database &db)
{
    try {
        QStringList problems;
        // quick_check(20) reports at most twenty problems, one per row; a healthy database yields
        // exactly one row reading ok.
        Statement check = db.prepare(QStringLiteral("PRAGMA quick_check(20)"));
        while (check.next())
            problems << check.text(0);
        // Anything else, including no rows at all, counts as damage, and the rows become the
        // failure's detail, joined by line breaks.
        if (problems == QStringList { QStringLiteral("ok") })
            return {};
        return Status::failure(FailureKind::Damaged, SchemaText::tr("题库文件已损坏：%1").arg(db.path()),
            problems.join(QLatin1Char('\n')));
    } catch (const StoreError &error) {
        // A bank held by another connection past the busy timeout is not known to be damaged.
        if (error.kind() == FailureKind::Busy)
            return Status::failure(FailureKind::Busy,
                SchemaText::tr("题库正被另一个程序使用：%1").arg(db.path()), error.detail());
        // Any other error while checking, such as a page that cannot be read or decrypted, is
        // taken as damage.
        return Status::failure(
            FailureKind::Damaged, SchemaText::tr("题库文件已损坏：%1").arg(db.path()), error.detail());
    }
}

void createSchema(Database &db)
{
    Transaction transaction(db);
    // SchemaSql runs first because StudyTablesSql indexes tab_answ. The version is stamped last,
    // so within the one transaction the bank is marked current only after every table exists.
    db.execScript(QString::fromUtf8(SchemaSql));
    db.execScript(QString::fromUtf8(bank::StudyTablesSql));
    db.execScript(QString::fromUtf8(bank::ForecastTablesSql));
    db.execScript(QStringLiteral("PRAGMA user_version=%1").arg(bank::SchemaVersion));
    // Reached only if no script threw; a StoreError leaves through here to the caller.
    transaction.commit();
}

Status createEmptyBank(const QString &path)
{
    // CreateNew mode, keyed with the same password openBank uses.
    auto db = Database::open(path, bank::password(), Database::Mode::CreateNew);
    if (!db)
        return db.status();
    try {
        createSchema(**db);
    } catch (const StoreError &error) {
        // Half a bank must not be mistaken for one later.
        db.value().reset();
        // The main file, plus the -wal and -shm files SQLite may keep beside it.
        for (const char *suffix : { "", "-wal", "-shm" })
            QFile::remove(path + QLatin1String(suffix));
        return storeFailure(error, SchemaText::tr("无法建立题库文件：%1").arg(path));
    }
    return {};
}

bool isPaperTableName(const QString &name)
{
    // Anchored to the whole text: "$" alone would also let a final line break through.
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(QStringLiteral("tab_exam[0-9]+")));
    // For example, tab_exam7 and tab_exam120 pass; tab_exam, tab_examA and tab_exam7 followed by a
    // line break do not.
    return form.match(name).hasMatch();
}

} // namespace vorlane
