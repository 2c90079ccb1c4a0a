#include "core/settings/BankUpgrade.h"

#include "core/CancelToken.h"
#include "core/settings/UpgradeRows.h"
#include "core/store/BankSnapshots.h"
#include "core/store/Database.h"
#include "core/store/QuestionCounts.h"
#include "core/store/StoreError.h"
#include "core/study/StudyHistory.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>

namespace vorlane::settings {

namespace {
struct BankUpgradeText
{
    Q_DECLARE_TR_FUNCTIONS(BankUpgrade)
};

constexpr char Alias[] = "vorlane_upgrade";

UpgradeReport report(UpgradeOutcome outcome, QString detail = {})
{
    UpgradeReport r;
    r.outcome = outcome;
    r.detail = std::move(detail);
    switch (outcome) {
    case UpgradeOutcome::NoFile:
        r.message = BankUpgradeText::tr("请点击文件夹按钮选择升级文件！");
        r.caption = BankUpgradeText::tr("提示");
        r.iconPage = 1;
        break;
    case UpgradeOutcome::CannotOpen:
        r.message = BankUpgradeText::tr("无法打开升级文件！");
        r.caption = BankUpgradeText::tr("错误");
        r.iconPage = 2;
        break;
    case UpgradeOutcome::OtherProduct:
        r.message = BankUpgradeText::tr("升级文件不属于本软件！");
        r.caption = BankUpgradeText::tr("提示");
        r.iconPage = 1;
        break;
    case UpgradeOutcome::AlreadyApplied:
        r.message = BankUpgradeText::tr("您已升级过了！");
        r.caption = BankUpgradeText::tr("提示");
        r.iconPage = 1;
        break;
    case UpgradeOutcome::Failed:
        r.message = BankUpgradeText::tr("升级失败！");
        r.caption = BankUpgradeText::tr("提示");
        r.iconPage = 2;
        break;
    case UpgradeOutcome::Cancelled:
        r.message = BankUpgradeText::tr("已取消，数据未作任何改动。");
        r.caption = BankUpgradeText::tr("提示");
        r.iconPage = 0;
        break;
    case UpgradeOutcome::Succeeded:
        r.message = BankUpgradeText::tr("升级成功！");
        r.caption = BankUpgradeText::tr("提示");
        r.iconPage = 0;
        break;
    }
    return r;
}

// The file stays attached only while one upgrade runs; the alias is fixed, so whatever the
// file is named, no name of its own reaches a statement.
class Attachment
{
public:
    explicit Attachment(Database &db)
        : m_db(db)
    {
    }
    ~Attachment()
    {
        if (!m_attached)
            return;
        try {
            m_db.exec(QStringLiteral("DETACH DATABASE ") + QLatin1String(Alias));
        } catch (const StoreError &) {
            // The connection keeps the file open until it closes; nothing else depends on it.
        }
    }
    Attachment(const Attachment &) = delete;
    Attachment &operator=(const Attachment &) = delete;

    void attach(const QString &path)
    {
        // KEY '': the upgrade file is a plain SQLite file, not keyed like the bank.
        m_db.exec(QStringLiteral("ATTACH DATABASE ?1 AS ") + QLatin1String(Alias) + QStringLiteral(" KEY ''"),
            { path });
        m_attached = true;
    }

private:
    Database &m_db;
    bool m_attached = false;
};

QStringList columnsOf(Database &db, const char *schema, const QString &table)
{
    // PRAGMA table_info names the table as an identifier; only our own fixed names reach it.
    Statement info = db.prepare(QStringLiteral("PRAGMA ") + QLatin1String(schema)
        + QStringLiteral(".table_info(") + table + QLatin1Char(')'));
    QStringList names;
    while (info.next())
        names << info.text(1).toLower();
    return names;
}

// Why the attached file is not an upgrade file, or an empty text when it is one. Everything
// here only reads the file's catalogue; no table of it is read before this passes.
QString foreignInputProblem(Database &db, bool *hasStems)
{
    QHash<QString, QString> tables; // lower-case name → its CREATE text
    Statement objects = db.prepare(QStringLiteral("SELECT type, lower(name), sql FROM ")
        + QLatin1String(Alias) + QStringLiteral(".sqlite_master"));
    while (objects.next()) {
        const QString type = objects.text(0);
        const QString name = objects.text(1);
        if (type == QLatin1String("view") || type == QLatin1String("trigger"))
            return BankUpgradeText::tr("升级文件含有视图或触发器：%1").arg(name);
        if (type == QLatin1String("table"))
            tables.insert(name, objects.text(2));
    }
    QStringList expected = upgradeTables();
    expected << QStringLiteral("tab_sj");
    *hasStems = tables.contains(QStringLiteral("tab_title"));
    if (*hasStems)
        expected << QStringLiteral("tab_title");
    for (const QString &table : std::as_const(expected)) {
        const auto found = tables.constFind(table);
        if (found == tables.constEnd())
            return BankUpgradeText::tr("升级文件缺少数据表 %1").arg(table);
        // A virtual table would hand its reading to a module instead of the file's pages.
        if (found->trimmed().startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive))
            return BankUpgradeText::tr("数据表 %1 不是普通数据表").arg(table);
        if (columnsOf(db, Alias, table) != columnsOf(db, "main", table))
            return BankUpgradeText::tr("数据表 %1 的列与题库不同").arg(table);
    }
    return QString();
}

} // namespace

const QStringList &upgradeTables()
{
    static const QStringList tables = {
        QStringLiteral("tab_kmmc"),
        QStringLiteral("tab_exer"),
        QStringLiteral("tab_answ"),
        QStringLiteral("tab_rule"),
        QStringLiteral("tab_fgmc"),
    };
    return tables;
}

BankUpgrade::BankUpgrade(Database &db, const Clock &clock)
    : m_db(db)
    , m_clock(clock)
{
}

UpgradeReport BankUpgrade::apply(const QString &givenPath, CancelToken *cancel)
{
    const QString trimmed = givenPath.trimmed();
    if (trimmed.isEmpty())
        return report(UpgradeOutcome::NoFile);
    // ATTACH would create a missing file; an absolute path is also never read as a URI.
    const QFileInfo file(trimmed);
    if (!file.isFile() || !file.isReadable())
        return report(UpgradeOutcome::CannotOpen, BankUpgradeText::tr("找不到文件：%1").arg(trimmed));
    const QString path = file.absoluteFilePath();

    Attachment attachment(m_db);
    bool hasStems = false;
    QString sjbs;
    QString cpbs;
    try {
        attachment.attach(path);
        // Every page of the file read once before anything is merged: a page that fails here is
        // the file's damage, not the bank's, and the user must not be told the bank is damaged.
        if (m_db.scalar(QStringLiteral("PRAGMA ") + QLatin1String(Alias) + QStringLiteral(".quick_check(1)"))
                .toString()
            != QLatin1String("ok"))
            return report(UpgradeOutcome::CannotOpen, BankUpgradeText::tr("升级文件已损坏，题库没有改动。"));
        if (const QString problem = foreignInputProblem(m_db, &hasStems); !problem.isEmpty())
            return report(UpgradeOutcome::CannotOpen, problem);
        if (const QString problem = upgradeRowProblem(m_db, QLatin1String(Alias), hasStems);
            !problem.isEmpty())
            return report(UpgradeOutcome::CannotOpen, problem);
        Statement first = m_db.prepare(QStringLiteral("SELECT sjbs, cpbs FROM ") + QLatin1String(Alias)
            + QStringLiteral(".tab_sj LIMIT 1"));
        if (first.next()) {
            sjbs = first.text(0);
            cpbs = first.text(1);
        }
    } catch (const StoreError &error) {
        return report(UpgradeOutcome::CannotOpen,
            storeFailure(error, BankUpgradeText::tr("这不是可以读取的 SQLite 数据库文件。")).reason());
    }

    try {
        if (m_db.scalar(QStringLiteral("SELECT count(*) FROM main.tab_sj WHERE cpbs = ?1 COLLATE NOCASE"),
                    { cpbs })
                .toInt()
            == 0)
            return report(UpgradeOutcome::OtherProduct);
        if (m_db.scalar(QStringLiteral("SELECT count(*) FROM main.tab_sj WHERE sjbs = ?1 COLLATE NOCASE"),
                    { sjbs })
                .toInt()
            > 0)
            return report(UpgradeOutcome::AlreadyApplied);
    } catch (const StoreError &error) {
        return report(UpgradeOutcome::Failed, storeFailure(error, StoreAction::Read).reason());
    }

    if (CancelToken::stopHere(cancel))
        return report(UpgradeOutcome::Cancelled);
    UpgradeReport done = report(UpgradeOutcome::Succeeded);
    // A merge cannot be undone: the bank as it was is kept first, and without that copy nothing
    // is merged.
    BankSnapshots snapshots(m_db.path(), m_clock);
    const Result<SnapshotInfo> snapshot
        = snapshots.take(m_db, SnapshotReason::BeforeUpgrade, BankSnapshots::Thinning::ByCaller);
    if (!snapshot)
        return report(UpgradeOutcome::Failed, snapshot.reason());
    done.snapshotPath = snapshot->path;

    QStringList tables = upgradeTables();
    if (hasStems)
        tables << QStringLiteral("tab_title");
    try {
        Transaction transaction(m_db);
        const qint64 questionsBefore
            = m_db.scalar(QStringLiteral("SELECT count(*) FROM main.tab_answ")).toLongLong();
        for (const QString &table : std::as_const(tables)) {
            // The column list is the bank's own, checked above to be the file's as well.
            const QString columns = columnsOf(m_db, "main", table).join(QLatin1Char(','));
            CancelToken::checkpoint(cancel);
            m_db.exec(QStringLiteral("INSERT INTO main.") + table + QLatin1Char('(') + columns
                + QStringLiteral(") SELECT ") + columns + QStringLiteral(" FROM ") + QLatin1String(Alias)
                + QLatin1Char('.') + table);
        }
        clearIncomingProgress(m_db, QLatin1String(Alias));
        m_db.exec(QStringLiteral("INSERT INTO main.tab_sj (sjbs, cpbs) VALUES (?1, ?2)"), { sjbs, cpbs });
        if (m_afterCopy)
            m_afterCopy();
        // Rows already in the bank (a chapter, a law, an article) gain questions they do not count
        // yet; the file's own counters describe only the file. Every count comes from the rows.
        CancelToken::checkpoint(cancel);
        QuestionCounts(m_db).recountAll();
        CancelToken::checkpoint(cancel);
        // Questions merged in with answers of their own get the history and memory that
        // recording would have given them.
        study::fillHistoryFromAnswers(m_db);
        done.questionsAdded = int(
            m_db.scalar(QStringLiteral("SELECT count(*) FROM main.tab_answ")).toLongLong() - questionsBefore);
        CancelToken::beginCommit(cancel);
        transaction.commit();
    } catch (const StoreError &error) {
        if (error.kind() == FailureKind::Cancelled) {
            // Rolled back: the copy kept as the way back from a merge that did not happen
            // would only stand among the backups as one more copy of the bank as it is.
            BankSnapshots::discard(done.snapshotPath);
            return report(UpgradeOutcome::Cancelled);
        }
        // A key the bank already holds is the usual cause: say so rather than "an error".
        const Status status = error.kind() == FailureKind::Duplicate
            ? storeFailure(error,
                BankUpgradeText::tr(
                    "升级文件中有题库里已有的条目，这次的改动没有保存，题库里原有的数据没有受影响。"))
            : storeFailure(error, StoreAction::Write);
        UpgradeReport failed = report(UpgradeOutcome::Failed, status.reason());
        failed.snapshotPath = done.snapshotPath;
        snapshots.thin({ done.snapshotPath });
        return failed;
    }
    snapshots.thin({ done.snapshotPath });
    return done;
}

} // namespace vorlane::settings
