/*
 * Checks a question bank and rebuilds from the question rows every counter they determine:
 * question counts, chapter, article and law tallies, the paper list and the memory states. It also
 * reports daily-log days with impossible figures. checkBank first runs the page check
 * (pagesSound). It then runs rebuild inside a transaction that is rolled back, which only looks.
 * When that pass differs and a repair is wanted, it takes a snapshot and runs rebuild again in a
 * committed transaction. Each Checker step writes through the shared Database and adds per-kind
 * counts to the shared BankCheckReport. checkBankFile wraps this as a command and sends banks that
 * cannot be written to a read-only look on a scratch copy.
 */
#include "core/store/BankCheck.h"

#include "core/CancelToken.h"
#include "core/RightAnswers.h"
#include "core/store/BankSnapshots.h"
#include "core/store/Database.h"
#include "core/store/Migrations.h"
#include "core/store/QuestionCounts.h"
#include "core/store/Schema.h"
#include "core/store/StoreError.h"
#include "core/study/StudyHistory.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <algorithm>

namespace vorlane {

namespace {
struct BankCheckText
{
    // Gives this file's user texts a tr() whose translation context is BankCheck.
    Q_DECLARE_TR_FUNCTIONS(BankCheck)
};

// What the question rows say about one counter row: the rebuilt figures and the range the
// wrong answers must lie in (the rows keep no count of them: a question whose wrong-answer
// score is negative was answered wrongly at least once, one whose score is not negative was
// answered rightly at least once).
struct Tally
{
    // Questions with at least one recorded attempt, which is the figure compared with a chapter's
    // C4 or a counter's q1.
    qint64 answered = 0;
    qint64 answers = 0;
    qint64 surelyWrong = 0;
    qint64 surelyRight = 0;

    void add(qint64 attempts, qint64 wrongScore)
    {
        // Rows with no attempts add nothing, so a question never answered does not move any
        // figure.
        if (attempts <= 0)
            return;
        ++answered;
        answers += attempts;
        if (wrongScore < 0)
            ++surelyWrong;
        else
            ++surelyRight;
    }
    void add(const Tally &other)
    {
        answered += other.answered;
        answers += other.answers;
        surelyWrong += other.surelyWrong;
        surelyRight += other.surelyRight;
    }
    // The stored wrong count if the rows allow it, else the nearest value they allow.
    qint64 wrongWithin(qint64 stored) const
    {
        // The lower bound is the questions surely wrong once; the upper bound is all answers less
        // one per question surely right. For example, answers=7, surelyWrong=2, surelyRight=3 and
        // stored=10 give the range 2..4, so the result is 4. The std::max keeps the upper bound
        // from falling below the lower one, which std::clamp requires.
        return std::clamp(stored, surelyWrong, std::max(surelyWrong, answers - surelyRight));
    }
};

// Each public method is one independent rebuild step over the whole bank; rebuild calls them in a
// fixed order inside one transaction.
class Checker
{
public:
    Checker(Database &db, BankCheckReport &report)
        : m_db(db)
        , m_report(report)
    {
    }

    void questionCounts();
    void catalogue();
    void examPoints();
    void papers();
    void dailyLog();
    void study();

private:
    void count(CheckFinding kind, int rows = 1)
    {
        // Counts of zero or less add no key, so a kind that found nothing never appears in found;
        // repairedAnything and the catch in checkBank rely on that. A bool argument counts as 0 or
        // 1.
        if (rows > 0)
            m_report.found[kind] += rows;
    }

    Database &m_db;
    BankCheckReport &m_report;
};

void Checker::questionCounts()
{
    // The recount writes every count; what it changed is what differed.
    const auto counts = [this] {
        QList<QVariantList> values;
        for (const char *sql :
            { "SELECT rowid, C3 FROM tab_kmmc ORDER BY rowid", "SELECT rowid, q FROM tab_rule ORDER BY rowid",
                "SELECT rowid, q FROM tab_fgmc ORDER BY rowid" }) {
            Statement rows = m_db.prepare(QString::fromLatin1(sql));
            while (rows.next())
                values.append({ QString::fromLatin1(sql), rows.integer(0), rows.value(1) });
        }
        return values;
    };
    const QList<QVariantList> before = counts();
    QuestionCounts(m_db).recountAll();
    const QList<QVariantList> after = counts();
    int changed = 0;
    // Rows are paired by index, and a NULL that became 0 still counts as a change through the
    // isNull test, since toLongLong reads both as 0.
    for (qsizetype i = 0; i < std::min(before.size(), after.size()); ++i)
        if (before.at(i).at(2).toLongLong() != after.at(i).at(2).toLongLong()
            || before.at(i).at(2).isNull() != after.at(i).at(2).isNull())
            ++changed;
    count(CheckFinding::QuestionCounts, changed);
}

void Checker::catalogue()
{
    QHash<QString, Tally> byChapter;
    {
        Statement rows
            = m_db.prepare(QStringLiteral("SELECT upper(coalesce(A10,'')), coalesce(E3,0), coalesce(E4,0) "
                                          "FROM tab_answ WHERE coalesce(E3,0) > 0"));
        while (rows.next())
            byChapter[rows.text(0)].add(rows.integer(1), rows.integer(2));
    }
    struct Node
    {
        qint64 rowid;
        qint64 answered, answers, wrong;
        Tally truth;
    };
    QList<Node> nodes;
    QHash<QString, qsizetype> byCode;
    {
        Statement rows = m_db.prepare(QStringLiteral(
            "SELECT rowid, upper(C1), coalesce(C4,0), coalesce(D1,0), coalesce(D2,0) FROM tab_kmmc"));
        while (rows.next()) {
            // The hash maps each uppercased code to its index in nodes, so tallies can be added to
            // a node in place.
            byCode.insert(rows.text(1), nodes.size());
            nodes.append({ rows.integer(0), rows.integer(2), rows.integer(3), rows.integer(4), {} });
        }
    }
    // An answer moves its chapter's row and every row whose code is a shorter prefix of it.
    for (auto it = byChapter.cbegin(); it != byChapter.cend(); ++it)
        for (qsizetype length = it.key().size(); length >= 1; --length)
            if (const auto node = byCode.constFind(it.key().left(length)); node != byCode.cend())
                nodes[*node].truth.add(*it);

    Statement update = m_db.prepare(QStringLiteral("UPDATE tab_kmmc SET C4=?2, D1=?3, D2=?4 WHERE rowid=?1"));
    // A chapter row that no answer reaches keeps an empty Tally, so its figures are rebuilt as
    // zero.
    for (const Node &node : nodes) {
        const qint64 wrong = node.truth.wrongWithin(node.wrong);
        count(CheckFinding::CatalogueAnswered, node.answered != node.truth.answered);
        count(CheckFinding::CatalogueAnswers, node.answers != node.truth.answers);
        count(CheckFinding::CatalogueWrong, node.wrong != wrong);
        // Only rows that differ are written; the statement is reset after each exec so it can be
        // bound again.
        if (node.answered != node.truth.answered || node.answers != node.truth.answers
            || node.wrong != wrong) {
            update.bindAll({ node.rowid, node.truth.answered, node.truth.answers, wrong });
            update.exec();
            update.reset();
        }
    }
    // The score follows from the two counts, formatted as the counters format it.
    count(CheckFinding::CatalogueScore,
        m_db.exec(QStringLiteral("UPDATE tab_kmmc SET C6=%1 WHERE C6 IS NOT %1")
                      .arg(rightAnswersPercentSql(QStringLiteral("D1"), QStringLiteral("D2")))));
}

void Checker::examPoints()
{
    // Each recorded answer adds to every article the question names, and to each law and
    // category once however many of its points belong to it.
    QHash<QString, Tally> articles;
    QHash<QString, Tally> laws;
    {
        Statement rows = m_db.prepare(QStringLiteral("SELECT coalesce(E3,0), coalesce(E4,0), "
                                                     "K3, K4, K5, K6, K7, K8, K9, K10, K11, K12 "
                                                     "FROM tab_answ WHERE coalesce(E3,0) > 0"));
        while (rows.next()) {
            // Sets make each id count once per answer row, even when several of its points share
            // an article, a law or a category.
            QSet<QString> ruleIds, lawIds, categoryIds;
            // Result columns 2 to 11 are K3 to K12.
            for (int column = 2; column < 12; ++column) {
                const QString point = rows.text(column);
                if (point.trimmed().isEmpty())
                    continue;
                ruleIds.insert(point.toUpper());
                // A point's first six characters name its law and its first two its category. For
                // example, "ab1234x" gives article "AB1234X", law "AB1234" and category "AB".
                lawIds.insert(point.left(6).toUpper());
                categoryIds.insert(point.left(2).toUpper());
            }
            for (const QString &id : std::as_const(ruleIds))
                articles[id].add(rows.integer(0), rows.integer(1));
            // Laws and categories share one hash because both kinds of id live in tab_fgmc.
            for (const QSet<QString> *ids : { &lawIds, &categoryIds })
                for (const QString &id : *ids)
                    laws[id].add(rows.integer(0), rows.integer(1));
        }
    }
    // Both tables are rebuilt the same way; each entry pairs its queries with the tallies it is
    // checked against and the finding it counts.
    const struct
    {
        const char *select;
        const char *update;
        const QHash<QString, Tally> &truth;
        CheckFinding kind;
    } tables[] = {
        { "SELECT rowid, upper(ftid), coalesce(q1,0), coalesce(q2,0), coalesce(q4,0) FROM tab_rule",
            "UPDATE tab_rule SET q1=?2, q2=?3, q4=?4 WHERE rowid=?1", articles,
            CheckFinding::ArticleCounters },
        { "SELECT rowid, upper(id), coalesce(q1,0), coalesce(q2,0), coalesce(q4,0) FROM tab_fgmc",
            "UPDATE tab_fgmc SET q1=?2, q2=?3, q4=?4 WHERE rowid=?1", laws, CheckFinding::LawCounters },
    };
    for (const auto &table : tables) {
        // The changes are gathered while reading and written only after the select statement's
        // scope ends, so the table is not updated under an open read.
        QList<QVariantList> changes;
        {
            Statement rows = m_db.prepare(QString::fromLatin1(table.select));
            while (rows.next()) {
                // An id no answer names gets an empty Tally and is reset to zero.
                const Tally truth = table.truth.value(rows.text(1));
                const qint64 wrong = truth.wrongWithin(rows.integer(4));
                if (rows.integer(2) != truth.answered || rows.integer(3) != truth.answers
                    || rows.integer(4) != wrong)
                    changes.append({ rows.integer(0), truth.answered, truth.answers, wrong });
            }
        }
        Statement update = m_db.prepare(QString::fromLatin1(table.update));
        for (const QVariantList &change : std::as_const(changes)) {
            update.bindAll(change);
            update.exec();
            update.reset();
        }
        count(table.kind, int(changes.size()));
    }
}

void Checker::papers()
{
    // Table names are compared lowercased on both sides, so the list and the schema match whatever
    // their case.
    QSet<QString> tables;
    for (const QString &name : m_db.userTables())
        tables.insert(name.toLower());
    QSet<QString> listed;
    QStringList rowsWithoutTable;
    {
        Statement rows = m_db.prepare(QStringLiteral("SELECT A1 FROM tab_cj"));
        while (rows.next()) {
            const QString name = rows.text(0);
            listed.insert(name.toLower());
            // A list row counts as orphaned if its name is not a paper table name or no such table
            // exists. It is deleted by its name exactly as stored.
            if (!isPaperTableName(name.toLower()) || !tables.contains(name.toLower()))
                rowsWithoutTable << name;
        }
    }
    for (const QString &name : std::as_const(rowsWithoutTable))
        m_db.exec(QStringLiteral("DELETE FROM tab_cj WHERE A1=?1"), { name });
    count(CheckFinding::PaperRowWithoutTable, int(rowsWithoutTable.size()));

    // A paper table that no list row names cannot be reviewed or deleted by the user; its
    // answers are already counted in the question rows.
    int dropped = 0;
    for (const QString &name : std::as_const(tables)) {
        if (!isPaperTableName(name) || listed.contains(name))
            continue;
        // Only names that are paper table names and appear in no list row reach this DROP.
        m_db.execScript(QStringLiteral("DROP TABLE %1").arg(name));
        ++dropped;
    }
    count(CheckFinding::PaperTableWithoutRow, dropped);
}

void Checker::dailyLog()
{
    // The query selects days with a negative figure, more B2 than B1, or more A3 than A2. These
    // cannot be rebuilt from other rows, so they are only listed, never changed.
    Statement days = m_db.prepare(QStringLiteral(
        "SELECT A1 FROM tab_rz WHERE coalesce(A2,0)<0 OR coalesce(A3,0)<0 OR coalesce(B1,0)<0 "
        "OR coalesce(B2,0)<0 OR coalesce(B2,0)>coalesce(B1,0) OR coalesce(A3,0)>coalesce(A2,0) "
        "ORDER BY A1"));
    while (days.next())
        m_report.impossibleDays << days.text(0);
    count(CheckFinding::ImpossibleLogDay, int(m_report.impossibleDays.size()));
}

void Checker::study()
{
    // The questions filled in from their last answer are counted as missing history.
    count(CheckFinding::HistoryMissing, int(study::fillHistoryFromAnswers(m_db).size()));
    const QHash<QString, study::StoredMemory> truth = study::memoryFromHistory(m_db);
    const QHash<QString, study::StoredMemory> stored = study::storedMemory(m_db);
    int differing = 0;
    // A state counts as differing when it is absent from the stored memory or not sameAs the
    // stored one.
    for (auto it = truth.cbegin(); it != truth.cend(); ++it) {
        const auto found = stored.constFind(it.key());
        differing += found == stored.cend() || !found->sameAs(*it);
    }
    // Stored states that the history does not produce also count.
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        differing += !truth.contains(it.key());
    // The whole memory is rewritten from the history only when something differed.
    if (differing > 0)
        study::writeMemory(m_db, truth);
    count(CheckFinding::MemoryStates, differing);
}

// Runs every rebuilding step inside the caller's transaction; returns whether anything
// differed.
bool rebuild(Database &db, BankCheckReport &report, const CheckProgress &progress)
{
    // Clearing lets the repair pass refill the same report instead of adding to the look pass's
    // counts.
    report.found.clear();
    report.impossibleDays.clear();
    Checker checker(db, report);
    // Each progress call runs before its step, so a cancel stops the work between steps.
    progress(35, BankCheckText::tr("正在核对习题数目…"));
    checker.questionCounts();
    progress(45, BankCheckText::tr("正在核对章节统计…"));
    checker.catalogue();
    progress(65, BankCheckText::tr("正在核对考点统计…"));
    checker.examPoints();
    progress(80, BankCheckText::tr("正在核对试卷列表…"));
    checker.papers();
    progress(84, BankCheckText::tr("正在核对记忆状态…"));
    checker.study();
    progress(90, BankCheckText::tr("正在检查每日记录…"));
    checker.dailyLog();
    return report.repairedAnything();
}

} // namespace

bool BankCheckReport::repairedAnything() const
{
    // ImpossibleLogDay is left out because those days are kept, not repaired.
    for (auto it = found.cbegin(); it != found.cend(); ++it)
        if (it.key() != CheckFinding::ImpossibleLogDay && it.value() > 0)
            return true;
    return false;
}

int BankCheckReport::exitCode() const
{
    switch (outcome) {
    case Outcome::Clean:
        return 0;
    case Outcome::Repaired:
        return 1;
    case Outcome::Found:
    case Outcome::Damaged:
    case Outcome::Cancelled:
        return 2;
    case Outcome::Busy:
        return CheckExitBusy;
    }
    // This is reached only for a value outside the enum's cases.
    return 2;
}

QString BankCheckReport::findingText(CheckFinding kind)
{
    switch (kind) {
    case CheckFinding::CatalogueAnswered:
        return BankCheckText::tr("章节的“已做题数”与做题记录不符");
    case CheckFinding::CatalogueAnswers:
        return BankCheckText::tr("章节的“已做道次”与做题记录不符");
    case CheckFinding::CatalogueWrong:
        return BankCheckText::tr("章节的“做错道次”超出做题记录允许的范围");
    case CheckFinding::CatalogueScore:
        return BankCheckText::tr("章节的“综合成绩”没有按已做、做错道次计算");
    case CheckFinding::QuestionCounts:
        return BankCheckText::tr("章节、法规或考点的习题数目与试题不符");
    case CheckFinding::ArticleCounters:
        return BankCheckText::tr("考点的做题统计与做题记录不符");
    case CheckFinding::LawCounters:
        return BankCheckText::tr("法规及其类别的做题统计与做题记录不符");
    case CheckFinding::PaperRowWithoutTable:
        return BankCheckText::tr("试卷列表中有试卷的内容已经不在");
    case CheckFinding::PaperTableWithoutRow:
        return BankCheckText::tr("有试卷内容不在试卷列表中");
    case CheckFinding::ImpossibleLogDay:
        return BankCheckText::tr("每日记录中数字不可能的日子");
    case CheckFinding::HistoryMissing:
        return BankCheckText::tr("做过的题没有答题记录（已按最后一次答案补记）");
    case CheckFinding::MemoryStates:
        return BankCheckText::tr("题目的记忆状态与答题记录不符");
    }
    return {};
}

QString BankCheckReport::text() const
{
    // The outcomes that stop a check early each get one fixed text with no findings.
    if (outcome == Outcome::Damaged)
        return BankCheckText::tr("题库文件已损坏，无法修复。\n请在“数据备份”中恢复一个完好的备份。");
    if (outcome == Outcome::Cancelled)
        return BankCheckText::tr("检查已取消，题库没有改动。");
    if (outcome == Outcome::Busy)
        return BankCheckText::tr("题库正被另一个程序使用，现在无法检查，题库没有改动。\n"
                                 "请等它用完（或关闭它）后再检查；不要为此恢复备份。");
    QStringList lines;
    const bool anything = repairedAnything();
    // The heading depends on whether anything differed, whether it was repaired and whether a
    // reason for not repairing was given.
    if (!anything)
        lines << BankCheckText::tr("检查完毕：题库完好，统计数字与做题记录一致。");
    else if (outcome == Outcome::Repaired)
        lines << BankCheckText::tr("检查完毕，已修复以下问题：");
    else if (damage.isEmpty())
        lines << BankCheckText::tr("检查完毕，发现以下问题（未修复）：");
    else
        lines << BankCheckText::tr("发现以下问题，但没有修复（%1）：").arg(damage);
    for (auto it = found.cbegin(); it != found.cend(); ++it)
        if (it.key() != CheckFinding::ImpossibleLogDay && it.value() > 0)
            lines << BankCheckText::tr("  %1：%2 处").arg(findingText(it.key())).arg(it.value());
    // The impossible days are listed apart from the counts, with their dates joined by the
    // translated separator.
    if (!impossibleDays.isEmpty())
        lines << BankCheckText::tr("每日记录中有 %1 天的数字不可能（如负数、做错题数多于做过题数），"
                                   "无法从做题记录重算，已保留原样：%2")
                     .arg(impossibleDays.size())
                     .arg(impossibleDays.join(BankCheckText::tr("、")));
    if (!snapshotPath.isEmpty())
        lines << BankCheckText::tr("修复前的题库已备份为：%1").arg(snapshotPath);
    return lines.join(QLatin1Char('\n'));
}

namespace {

// The page check and the fixed tables; false (with the outcome set) when the bank is damaged
// or could not be read for another connection's lock.
bool pagesSound(Database &db, const BankCheckOptions &options, BankCheckReport &report)
{
    try {
        const QString pragma = options.fullPageCheck ? QStringLiteral("PRAGMA integrity_check(20)")
                                                     : QStringLiteral("PRAGMA quick_check(20)");
        QStringList problems;
        Statement pages = db.prepare(pragma);
        while (pages.next())
            problems << pages.text(0);
        // A sound bank returns exactly the single row "ok"; anything else, including no rows, is
        // taken as damage.
        if (problems != QStringList { QStringLiteral("ok") }) {
            report.outcome = BankCheckReport::Outcome::Damaged;
            report.damage = problems.join(QLatin1Char('\n'));
            return false;
        }
        if (const Status tables = checkBankTables(db); !tables) {
            // A failure for another connection's lock is reported as Busy rather than Damaged.
            report.outcome = tables.kind() == FailureKind::Busy ? BankCheckReport::Outcome::Busy
                                                                : BankCheckReport::Outcome::Damaged;
            report.damage = tables.reason();
            report.detail = tables.detail();
            return false;
        }

    } catch (const StoreError &error) {
        // A bank held by another connection past the busy timeout is not damaged: told it is,
        // the user would give it up for an old backup and lose every answer since.
        report.outcome = error.kind() == FailureKind::Busy ? BankCheckReport::Outcome::Busy
                                                           : BankCheckReport::Outcome::Damaged;
        report.damage = error.detail();
        report.detail = error.detail();
        return false;
    }
    return true;
}

} // namespace

BankCheckReport checkBank(Database &db, BankSnapshots *snapshots, const BankCheckOptions &options,
    const CheckProgress &progress, CancelToken *cancel)
{
    // A missing callback becomes a no-op, so later code can call tell without testing it.
    const CheckProgress tell = progress ? progress : [](int, const QString &) {};
    // Each step begins at a safe point: what the steps before it wrote is still uncommitted.
    const CheckProgress step = [&tell, cancel](int percent, const QString &text) {
        CancelToken::checkpoint(cancel);
        tell(percent, text);
    };
    BankCheckReport report;
    tell(0, BankCheckText::tr("正在检查数据页…"));
    // A damaged or busy bank returns here, before any transaction, so it is never written to.
    if (!pagesSound(db, options, report))
        return report;

    // First a pass that only looks (it is rolled back); only when it finds something and a
    // repair is wanted, a snapshot, then the same pass again, committed.
    BankCheckReport looked;
    try {
        bool differs = false;
        {
            // The look transaction is destroyed without commit, so everything rebuild wrote in it
            // is rolled back.
            Transaction look(db);
            differs = rebuild(db, report, step);
        }
        // The look pass's findings are saved so that a failing repair pass can restore them.
        looked = report;
        if (differs)
            report.outcome = BankCheckReport::Outcome::Found;
        if (differs && options.repair) {
            if (snapshots) {
                step(92, BankCheckText::tr("正在备份题库…"));
                const Result<SnapshotInfo> taken
                    = snapshots->take(db, SnapshotReason::BeforeRepair, BankSnapshots::Thinning::ByCaller);
                if (!taken) {
                    report.damage = taken.kind() == FailureKind::DiskFull
                        ? BankCheckText::tr("磁盘空间不足，无法先备份题库")
                        : BankCheckText::tr("无法先备份题库");
                    report.detail = taken.status().detail();
                    // The outcome stays Found and the bank is left unchanged.
                    return report; // found, not repaired: the bank could not be kept first
                }
                report.snapshotPath = taken->path;
            }
            step(96, BankCheckText::tr("正在修复…"));
            Transaction repair(db);
            // The repair pass reports no progress of its own, but still honours a cancel between
            // its steps.
            rebuild(db, report, [cancel](int, const QString &) { CancelToken::checkpoint(cancel); });
            // beginCommit is called on the cancel token just before the commit.
            CancelToken::beginCommit(cancel);
            repair.commit();
            // The report now holds the repair pass's findings, which are the same kinds the look
            // pass found.
            report.outcome = BankCheckReport::Outcome::Repaired;
            if (snapshots)
                snapshots->thin({ report.snapshotPath });
        }
    } catch (const StoreError &error) {
        // The transaction has rolled back: the bank is as it was before the check.
        report.found = looked.found;
        report.impossibleDays = looked.impossibleDays;
        report.detail = error.detail();
        if (error.kind() == FailureKind::Cancelled) {
            // The snapshot was taken for a repair that is not made: it would only stand
            // among the user's backups as one more copy of the bank as it is.
            if (snapshots && !report.snapshotPath.isEmpty())
                snapshots->discard(report.snapshotPath);
            report.snapshotPath.clear();
            report.outcome = BankCheckReport::Outcome::Cancelled;
            return report;
        }
        // The snapshot stays as the user's way back; the folder is thinned as a take would.
        if (snapshots && !report.snapshotPath.isEmpty())
            snapshots->thin({ report.snapshotPath });
        if (error.kind() == FailureKind::Busy) {
            report.outcome = BankCheckReport::Outcome::Busy;
            return report;
        }
        report.outcome
            = report.found.isEmpty() ? BankCheckReport::Outcome::Damaged : BankCheckReport::Outcome::Found;
        report.damage = error.kind() == FailureKind::ReadOnly
            ? BankCheckText::tr("题库文件不能写入，无法修复")
            : BankCheckText::tr("修复失败，题库没有改变");
        return report;
    }
    tell(100, BankCheckText::tr("检查完毕"));
    return report;
}

namespace {

// Whether the bank's file, its folder and the medium can be written; decided from the folder
// and the mount, without opening the file.
bool bankWritable(const QString &path)
{
    const QFileInfo file(path);
    const QStorageInfo storage(file.absolutePath());
    // A read-only mount refuses writing even when the file's permissions would allow it.
    if (storage.isValid() && storage.isReadOnly())
        return false;
    // Both the file and its folder must be writable.
    return file.isWritable() && QFileInfo(file.absolutePath()).isWritable();
}

int finish(const BankCheckReport &report, QString &output)
{
    output = report.text();
    // For a damaged bank the technical details are added below the user's text.
    if (report.outcome == BankCheckReport::Outcome::Damaged && !report.damage.isEmpty())
        output += QLatin1Char('\n') + report.damage;
    return report.exitCode();
}

int refuseToCheck(const Status &opened, QString &output)
{
    if (opened.kind() == FailureKind::Busy) {
        BankCheckReport busy;
        busy.outcome = BankCheckReport::Outcome::Busy;
        return finish(busy, output);
    }
    // Any other failure to open gives exit status 2 with the open's reason.
    output = BankCheckText::tr("无法检查题库：%1").arg(opened.reason());
    return 2;
}

// A bank that cannot be written is only looked at: opened read-only, its counters compared
// on a copy in a scratch folder (the comparison writes, then rolls back), and any repair
// refused, since nothing can be written to it.
int lookAtUnwritableBank(const QString &path, QString &output)
{
    QTemporaryDir scratch;
    const QString copyPath = scratch.filePath(QStringLiteral("look.db"));
    {
        const QStorageInfo storage(QFileInfo(path).absolutePath());
        // A read-only medium gets its own open mode, kept apart from a read-only file on a
        // writable disk.
        const Database::Mode mode = storage.isValid() && storage.isReadOnly() ? Database::Mode::ReadOnlyMedium
                                                                              : Database::Mode::ReadOnly;
        // The open refuses a bank with bad fixed tables or one from a newer schema before anything
        // is read.
        auto opened = Database::open(path, bank::password(), mode, [](Database &db) {
            if (const Status tables = checkBankTables(db); !tables)
                return tables;
            if (const int version = bankSchemaVersion(db); version > bank::SchemaVersion)
                return Status::failure(FailureKind::Newer, newerBankMessage(version));
            return Status();
        });
        if (!opened)
            return refuseToCheck(opened.status(), output);
        BankCheckReport pages;
        // The options are a full integrity_check and no repair.
        if (!pagesSound(**opened, { true, false }, pages))
            return finish(pages, output);
        // The inner block closes the read-only bank before its copy is opened.
        if (!scratch.isValid() || !copyBank(**opened, copyPath)) {
            output = BankCheckText::tr("题库文件不能写入；页面检查通过，但无法复制题库来核对统计数字。");
            return 2;
        }
    }
    auto copy = openBank(copyPath);
    if (!copy)
        return refuseToCheck(copy.status(), output);
    // The copy gets the quick check, no repair and no snapshots. Its look pass writes only to the
    // copy and is rolled back.
    BankCheckReport report = checkBank(**copy, nullptr, { false, false });
    if (report.outcome == BankCheckReport::Outcome::Found)
        report.damage = BankCheckText::tr("题库文件或其所在的磁盘不能写入，无法修复");
    return finish(report, output);
}

} // namespace

int checkBankFile(const QString &path, const Clock &clock, QString &output)
{
    // Only an existing file takes the read-only path; any other path goes through openBank and its
    // failure.
    if (QFileInfo(path).isFile() && !bankWritable(path))
        return lookAtUnwritableBank(path, output);
    auto opened = openBank(path);
    if (!opened)
        return refuseToCheck(opened.status(), output);
    BankSnapshots snapshots(path, clock);
    // Snapshots live beside the bank's path and are stamped with the given clock.
    return finish(checkBank(**opened, &snapshots), output);
}

} // namespace vorlane
