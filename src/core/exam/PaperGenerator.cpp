/*
 * Draws a new exam paper from the question bank and stores it as its own table along with a result
 * row. generate runs in one transaction. It inserts the result row under the name from
 * nextPaperName and recreates the paper table. It checks that the subject's pool holds a question
 * that may be drawn, then has buildPaper fill the table. buildPaper walks the subject's question
 * types with a declared count, drawGroups gives each type's cells from the static draw table,
 * drawQuestions picks ids at random, and copyQuestionsIntoPaper copies their bank rows in. Free
 * helpers supply the titles, type names, section headings and numerals used here and in the
 * export.
 */
#include "core/exam/PaperGenerator.h"

#include "core/forecast/PaperCalibration.h"

#include "core/settings/StartupRules.h"

#include "core/Clock.h"
#include "core/Subject.h"
#include "core/practice/Catalogue.h"
#include "core/store/Database.h"
#include "core/store/ProgressCounters.h"
#include "core/store/Schema.h"
#include "core/store/StoreError.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <utility>
#include <vector>

namespace vorlane::exam {

namespace {
// Gives the file's free functions a tr() under the PaperGenerator context.
struct PaperGeneratorText
{
    Q_DECLARE_TR_FUNCTIONS(PaperGenerator)
};

// The draw table: per subject, the cells of each type in the order they are drawn.
struct DrawCell
{
    int subject;
    DrawGroup group;
};

// Built once on first use. The order of the cells is the order in which they are drawn and copied.
// Summed per subject, the counts give 80, 100, 100, 100 and 6 questions.
const std::vector<DrawCell> &drawTable()
{
    static const std::vector<DrawCell> table = [] {
        std::vector<DrawCell> cells;
        auto add = [&](int subject, int type, const char *prefix, int count) {
            cells.push_back({ subject, DrawGroup { type, QString::fromLatin1(prefix), count } });
        };
        add(1, 61, "10", 60);
        add(1, 66, "10", 20);
        add(2, 61, "20", 70);
        add(2, 66, "20", 30);
        add(3, 61, "30", 70);
        add(3, 66, "30", 30);
        add(4, 61, "06", 20);
        add(4, 61, "07", 18);
        add(4, 61, "08", 17);
        add(4, 61, "09", 15);
        // Each of the four prefixes gets 5 questions of type 65.
        for (const char *prefix : { "06", "07", "08", "09" })
            add(4, 65, prefix, 5);
        add(4, 66, "06", 4);
        for (const char *prefix : { "07", "08", "09" })
            add(4, 66, prefix, 2);
        add(5, 64, "05", 6);
        return cells;
    }();
    return table;
}

// Drawn questions are few (a paper holds at most 100), so one IN list per cell is enough.
QString placeholders(qsizetype count)
{
    // A count of 3 gives "?1,?2,?3"; a count of 0 gives an empty string.
    QString text;
    for (qsizetype i = 1; i <= count; ++i)
        text += (i > 1 ? QStringLiteral(",?") : QStringLiteral("?")) + QString::number(i);
    return text;
}

} // namespace

// Keeps the draw table's order; a subject and type with no cell yields an empty list.
QList<DrawGroup> drawGroups(int subject, int type)
{
    QList<DrawGroup> groups;
    for (const DrawCell &cell : drawTable())
        if (cell.subject == subject && cell.group.type == type)
            groups << cell.group;
    return groups;
}

// Year padded to four digits, month and day to two, then the subject's name and the paper's number
// in brackets.
QString paperTitle(const QDate &day, const QString &subjectName, int number)
{
    const QLatin1Char zero('0');
    return PaperGeneratorText::tr("%1年%2月%3日")
               .arg(day.year(), 4, 10, zero)
               .arg(day.month(), 2, 10, zero)
               .arg(day.day(), 2, 10, zero)
        + subjectName + QLatin1Char('[') + QString::number(number) + QLatin1Char(']');
}

QString createPaperTableStatement(const QString &table)
{
    // The column list must stay in step with the INSERT in copyQuestionsIntoPaper and with what
    // ExamPaper and the export read.
    return QStringLiteral("CREATE TABLE ") + table
        + QStringLiteral(" (A1 TEXT NOT NULL PRIMARY KEY,A2 TEXT,A2_1 INTEGER,"
                         "K3 TEXT,K4 TEXT,K5 TEXT,K6 TEXT,K7 TEXT,K8 TEXT,K9 TEXT,K10 TEXT,K11 TEXT,K12 TEXT"
                         ",A10 TEXT,A13 INTEGER,A14 TEXT,E1 TEXT,E2 TEXT,"
                         "E2_1 TEXT,E3 INTEGER,E4 INTEGER,jx TEXT,csbs TEXT,"
                         "F1 INTEGER)");
}

// Falls back to the unknown-type text for an invalid subject, a missing type row or an unreadable
// table.
QString typeNameOf(Database &db, int subject, int typeId)
{
    const Subject examSubject = Subject::ofExam(subject);
    if (!examSubject.isValid())
        return PaperGeneratorText::tr("未知题型");
    try {
        Statement statement = db.prepare(
            QStringLiteral("SELECT B1 FROM ") + examSubject.typeTable() + QStringLiteral(" WHERE A1=?1"));
        statement.bind(1, typeId);
        if (statement.next())
            return statement.text(0);
    } catch (const StoreError &error) {
        // A type table that cannot be read names no type.
        logStoreError(error, "question type name");
    }
    return PaperGeneratorText::tr("未知题型");
}

QString typeHeading(const QString &typeName, int points, int count)
{
    // The total is points times count, so 2 points for 20 questions reads 40.
    return PaperGeneratorText::tr("%1 每题%2分 共%3分").arg(typeName).arg(points).arg(points * count);
}

// Returns an empty string on any failure. Column 2 (B3) is passed as points and column 1 (B2) as
// the count.
QString typeHeadingFor(Database &db, int subject, int typeId)
{
    const Subject examSubject = Subject::ofExam(subject);
    if (!examSubject.isValid())
        return QString();
    try {
        Statement statement = db.prepare(QStringLiteral("SELECT B1, B2, B3 FROM ") + examSubject.typeTable()
            + QStringLiteral(" WHERE A1=?1"));
        statement.bind(1, typeId);
        if (!statement.next())
            return QString();
        return typeHeading(statement.text(0), int(statement.integer(2)), int(statement.integer(1)));
    } catch (const StoreError &error) {
        logStoreError(error, "question type heading");
        return QString();
    }
}

QString sectionNumeral(int k)
{
    // Marked for translation only; tr() translates them at the time of the call.
    static const char *const numerals[] = {
        QT_TRANSLATE_NOOP("PaperGenerator", "一、"),
        QT_TRANSLATE_NOOP("PaperGenerator", "二、"),
        QT_TRANSLATE_NOOP("PaperGenerator", "三、"),
        QT_TRANSLATE_NOOP("PaperGenerator", "四、"),
        QT_TRANSLATE_NOOP("PaperGenerator", "五、"),
    };
    // Only five sections have a numeral; any other k shows "--".
    if (k < 1 || k > 5)
        return QStringLiteral("--");
    return PaperGeneratorText::tr(numerals[k - 1]);
}

PaperGenerator::PaperGenerator(Database &db, const Clock &clock, QRandomGenerator &random)
    : m_db(db)
    , m_clock(clock)
    , m_random(random)
{
}

// Continues from the result row with the highest A3_1, whose table name supplies the next table
// number.
PaperName PaperGenerator::nextPaperName()
{
    PaperName name;
    qint64 tableNumber = 1;
    {
        Statement newest
            = m_db.prepare(QStringLiteral("SELECT A1, A3_1 FROM tab_cj ORDER BY A3_1 DESC LIMIT 1"));
        if (newest.next()) {
            // A null A3_1 restarts numbering at 1.
            name.number = newest.isNull(1) ? 1 : int(newest.integer(1)) + 1;
            const QString table = newest.text(0).trimmed();
            bool ok = false;
            // Skips the 8 characters of "tab_exam": "tab_exam12" gives 12, so the next try is 13.
            // A name that fails the check leaves the count at 1.
            const qint64 digits = table.mid(8).toLongLong(&ok);
            if (ok && isPaperTableName(table))
                tableNumber = digits + 1;
        }
    }
    // Numbers and names normally advance together; should they ever have drifted apart, a
    // name still in use by another paper is skipped rather than overwriting that paper.
    Statement taken = m_db.prepare(QStringLiteral("SELECT count(*) FROM tab_cj WHERE A1=?1"));
    // Tries numbers upward until one names no result row. Resetting after each query lets the same
    // statement be bound again.
    for (;; ++tableNumber) {
        name.table = QStringLiteral("tab_exam") + QString::number(tableNumber);
        taken.bind(1, name.table);
        taken.next();
        const bool used = taken.integer(0) > 0;
        taken.reset();
        if (!used)
            break;
    }
    return name;
}

// Returns no ids for a subject with no pool chapters, an empty prefix or a count of 0 or less.
QStringList PaperGenerator::drawQuestions(int subject, int type, const QString &prefix, int count)
{
    const QStringList poolChapters = Subject::fromNumber(subject).poolPrefixes();
    if (poolChapters.isEmpty() || prefix.isEmpty() || count <= 0)
        return {};
    // The cell's questions come from the type index alone; whether one may be drawn (not
    // voided) is asked only of the questions the shuffle reaches, so a large pool costs one
    // index range and a handful of lookups.
    Statement cell
        = m_db.prepare(QStringLiteral("SELECT A1, A10 FROM tab_answ WHERE A13=?1 AND A10>=?2 AND A10<?3"));
    // The two bounds select every chapter that begins with the prefix, using a range the index can
    // serve.
    cell.bind(1, type).bind(2, prefix).bind(3, prefixUpperBound(prefix));
    QStringList candidates;
    // Only chapters whose first two characters are one of the subject's pool prefixes count.
    while (cell.next())
        if (poolChapters.contains(cell.text(1).left(2)))
            candidates << cell.text(0);
    // A row whose F1 is NULL fails F1 <> 1 under SQL's three-valued logic and is not drawn.
    Statement drawable
        = m_db.prepare(QStringLiteral("SELECT count(*) FROM tab_answ WHERE A1=?1 AND F1 <> 1"));
    // A partial Fisher–Yates shuffle: taking the first n drawable questions of a uniformly random
    // order makes every set of n drawable questions equally likely; with n or fewer, all of them.
    QStringList drawn;
    const qsizetype m = candidates.size();
    // Stops once count questions are drawn or every candidate has been looked at. With 5
    // candidates and a count of 2, at most 5 lookups are made.
    for (qsizetype i = 0; i < m && drawn.size() < count; ++i) {
        // Picks j in [i, m), so position i gets a uniformly chosen candidate from those not yet
        // placed.
        const qsizetype j = i + qsizetype(m_random.bounded(quint32(m - i)));
        candidates.swapItemsAt(i, j);
        drawable.bind(1, candidates.at(i));
        drawable.next();
        if (drawable.integer(0) > 0)
            drawn << candidates.at(i);
        drawable.reset();
    }
    return drawn;
}

// Bank rows are copied with the explanation taken from tab_exer. Because of the JOIN, an id with
// no tab_exer row is not copied.
void PaperGenerator::copyQuestionsIntoPaper(const QString &table, const QStringList &ids)
{
    if (ids.isEmpty())
        return;
    // The table name goes into the SQL text, so anything but a paper table name is refused by
    // throwing.
    if (!isPaperTableName(table))
        throw StoreError(QStringLiteral("not a paper table: ") + table);
    Statement insert = m_db.prepare(QStringLiteral("INSERT INTO ") + table
        + QStringLiteral(
            "(A1,A2,A2_1,K3,K4,K5,K6,K7,K8,K9,K10,K11,K12,A10,A13,A14,E1,E2,E2_1,E3,E4,jx,csbs,F1) "
            "SELECT a.A1,a.A2,a.A2_1,a.K3,a.K4,a.K5,a.K6,a.K7,a.K8,a.K9,a.K10,a.K11,a.K12,"
            "a.A10,a.A13,a.A14,a.E1,a.E2,a.E2_1,a.E3,a.E4,b.jx,a.csbs,a.F1 "
            "FROM tab_answ a JOIN tab_exer b ON a.A1=b.A1 WHERE a.A1 IN (")
        + placeholders(ids.size()) + QLatin1Char(')'));
    // Parameters are numbered from 1, matching the ?1..?n of placeholders.
    for (qsizetype i = 0; i < ids.size(); ++i)
        insert.bind(int(i + 1), ids.at(i));
    insert.exec();
}

void PaperGenerator::fillTypeGroups(int subject, const QString &table, int type)
{
    // Each cell is drawn and copied on its own, so a cell with too few questions just adds fewer
    // rows.
    for (const DrawGroup &group : drawGroups(subject, type))
        copyQuestionsIntoPaper(table, drawQuestions(subject, type, group.prefix, group.count));
}

void PaperGenerator::buildPaper(int subject, const QString &table)
{
    QList<int> types;
    {
        // Only types declaring a count above 0 are filled, in ascending type id.
        Statement statement = m_db.prepare(QStringLiteral("SELECT A1 FROM ")
            + Subject::fromNumber(subject).typeTable() + QStringLiteral(" WHERE B2 > 0 ORDER BY A1"));
        while (statement.next())
            types << int(statement.integer(0));
    }
    for (int type : std::as_const(types))
        fillTypeGroups(subject, table, type);
}

Result<PaperIdentity> PaperGenerator::generate(int subject, const StageFn &stage)
{
    // The stage callback is optional; every progress message goes through this check.
    auto report = [&](const QString &text) {
        if (stage)
            stage(text);
    };
    const QString tableFailed = PaperGeneratorText::tr("建立数据表时发生错误！");
    report(PaperGeneratorText::tr("正在初始化数据..."));
    const Subject of = Subject::fromNumber(subject);
    // An invalid subject fails before any write is made.
    if (!of.isValid())
        return Result<PaperIdentity>::failure(PaperGeneratorText::tr("没有发现题目！"));

    // One unit: a failure at any step takes back the result row and the table, so no
    // half-made paper is ever listed.
    try {
        // Returning before commit leaves the transaction uncommitted, and that is what takes back
        // the result row and table.
        Transaction transaction(m_db);
        const PaperName name = nextPaperName();
        PaperIdentity paper;
        paper.table = name.table;
        // Named as the menu names the subject: from the bank's rows, never a placeholder.
        const Result<QMap<int, QString>> titles = loadSubjectTitles(m_db);
        paper.title = paperTitle(m_clock.today(),
            Subject::fromNumber(subject, titles ? titles->value(subject) : QString()).fullName(),
            name.number);
        // The result row goes in first, so the same transaction holds the name nextPaperName
        // chose.
        m_db.exec(QStringLiteral("INSERT INTO tab_cj (A1, A3, A3_1, D1) VALUES (?1, ?2, ?3, ?4)"),
            { paper.table, paper.title, name.number, m_clock.today().toString(Qt::ISODate) });

        report(PaperGeneratorText::tr("正在建立数据表..."));
        try {
            // A table left behind without its row (the program ended while making it) is stale.
            if (m_db.tableExists(paper.table))
                m_db.execScript(QStringLiteral("DROP TABLE ") + paper.table);
            // Errors while dropping or creating the table report the table-building message.
            m_db.execScript(createPaperTableStatement(paper.table));
        } catch (const StoreError &error) {
            return storeFailure(error, tableFailed);
        }

        report(PaperGeneratorText::tr("正在整理数据..."));
        // Asked per chapter prefix, so that the chapter index answers it.
        bool poolHasRows = false;
        Statement pool = m_db.prepare(
            QStringLiteral("SELECT EXISTS (SELECT 1 FROM tab_answ WHERE A10>=?1 AND A10<?2 AND (f1 <> 1))"));
        // Once one prefix reports a row, the result stays true, but every prefix is still asked.
        for (const QString &prefix : of.poolPrefixes()) {
            pool.bind(1, prefix).bind(2, prefixUpperBound(prefix));
            pool.next();
            poolHasRows = poolHasRows || pool.integer(0) != 0;
            pool.reset();
        }
        if (!poolHasRows)
            return Result<PaperIdentity>::failure(PaperGeneratorText::tr("没有发现题目！"));
        try {
            // Drawing and copying errors get their own message, separate from table building.
            buildPaper(subject, paper.table);
        } catch (const StoreError &error) {
            return storeFailure(error, PaperGeneratorText::tr("提取数据时发生错误！"));
        }

        try {
            // Clears the copied bank answers, so a new paper starts with every question
            // unanswered.
            m_db.exec(QStringLiteral("UPDATE ") + paper.table + QStringLiteral(" SET E2_1=''"));
            // A paper that drew nothing fails here rather than being listed empty.
            if (m_db.scalar(QStringLiteral("SELECT count(*) FROM ") + paper.table).toInt() == 0)
                return Result<PaperIdentity>::failure(PaperGeneratorText::tr("无法打开试卷！"));
        } catch (const StoreError &error) {
            return storeFailure(error, PaperGeneratorText::tr("无法打开试卷！"));
        }
        // The forecast of this very paper, as drawn, so that its score can later be held to it.
        forecast::recordPaperForecast(m_db, subject, paper.table, m_clock.today());
        transaction.commit();
        return paper;
    } catch (const StoreError &error) {
        // Catches errors from naming, titling, inserting the result row, checking the pool and
        // recording the forecast.
        return storeFailure(error, tableFailed);
    }
}

} // namespace vorlane::exam
