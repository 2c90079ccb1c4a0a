/*
 * Reads and keeps the stored exam papers and the exam settings. It lists the tab_cj rows newest
 * number first and counts the papers sat and passed, with the rounded average score. It deletes a
 * paper's table and its tab_cj row together in one transaction, and it reads or writes the pass
 * mark and exam time held in tab_plan. The reading and writing methods turn a StoreError into a
 * failure result, except fullScore, which logs the error and answers 0. The passing line in
 * figures comes from fullScore, so both rest on the paper total kept by ProgressCounters.
 */
#include "core/exam/StoredPapers.h"

#include <QCoreApplication>

#include "core/Subject.h"
#include "core/progress/StudyPlan.h"
#include "core/store/Database.h"
#include "core/store/ProgressCounters.h"
#include "core/store/StoreError.h"

#include <cmath>

namespace vorlane::exam {

namespace {
// Gives this file's user-facing strings the StoredPapers translation context.
struct StoredPapersText
{
    Q_DECLARE_TR_FUNCTIONS(StoredPapers)
};
} // namespace

StoredPapers::StoredPapers(Database &db, const Clock &clock)
    : m_db(db)
    , m_clock(clock)
{
}

Result<QList<StoredPaper>> StoredPapers::list()
{
    QList<StoredPaper> papers;
    try {
        Statement rows
            = m_db.prepare(QStringLiteral("SELECT A1, A3, A3_1, A6, D2 FROM tab_cj ORDER BY A3_1 DESC"));
        while (rows.next()) {
            StoredPaper paper;
            // The table name is trimmed of surrounding whitespace before it is handed on.
            paper.table = rows.text(0).trimmed();
            paper.title = rows.text(1);
            paper.number = int(rows.integer(2));
            // A null A6 leaves the paper's default score instead of reading the null as a real.
            if (!rows.isNull(3))
                paper.score = rows.real(3);
            paper.timeUsed = rows.text(4);
            papers << paper;
        }
    } catch (const StoreError &error) {
        return storeFailure(error, StoreAction::Read);
    }
    return papers;
}

int StoredPapers::fullScore(int subject)
{
    try {
        // The exam subject passes through Subject::ofExam before its number reaches the counters.
        // On a store error the full score is 0, not a failure.
        return ProgressCounters(m_db, m_clock).paperTotalScore(Subject::ofExam(subject).number());
    } catch (const StoreError &error) {
        logStoreError(error, "paper total score");
        return 0;
    }
}

Result<PaperFigures> StoredPapers::figures(int subject)
{
    PaperFigures figures;
    try {
        figures.sat = m_db.scalar(QStringLiteral("SELECT count(*) FROM tab_cj")).toInt();
        // Division comes before multiplication, in integers: a full score of 100 gives 100/5*3 =
        // 60, but 99 gives 19*3 = 57.
        const int passing = fullScore(subject) / 5 * 3;
        figures.passed
            = m_db.scalar(QStringLiteral("SELECT count(*) FROM tab_cj WHERE A6 >= ?1"), { passing }).toInt();
        // avg over no rows, or over only null scores, yields SQL NULL, which becomes an average of
        // 0.
        const QVariant average = m_db.scalar(QStringLiteral("select avg(A6) as avg_fs from tab_cj"));
        // nearbyint rounds a half to the even neighbour in the default rounding mode.
        figures.average = average.isNull() ? 0 : int(std::nearbyint(average.toDouble()));
    } catch (const StoreError &error) {
        return storeFailure(error, StoreAction::Read);
    }
    return figures;
}

Status StoredPapers::removePaper(const QString &table)
{
    try {
        // Dropping the table and deleting its row share one transaction. A throw from either skips
        // commit(), so the two changes stand or fall together.
        Transaction transaction(m_db);
        ProgressCounters(m_db, m_clock).dropPaperTable(table);
        m_db.exec(QStringLiteral("DELETE FROM tab_cj WHERE A1=?1"), { table });
        transaction.commit();
    } catch (const StoreError &error) {
        return storeFailure(error, StoreAction::Write);
    }
    return {};
}

Result<ExamSettings> StoredPapers::settings()
{
    const Result<StudyPlan> plan = readStudyPlan(m_db);
    // A failed plan read is passed on with its own status.
    if (!plan)
        return plan.status();
    ExamSettings settings;
    settings.leastMark = plan->leastMark;
    settings.examTimeSeconds = plan->examTimeSeconds;
    return settings;
}

QString StoredPapers::passMarkNotice(int leastMark)
{
    return StoredPapersText::tr("[提示]：成绩少于 %1 分的试卷，不被保留。").arg(leastMark);
}

int StoredPapers::checkedPassMark(const QString &text, int fullScore, bool *clamped)
{
    // Blank text counts as 0, and so does text toInt cannot read. With a full score of 100, "150"
    // returns 100 and sets *clamped; clamped may be null.
    const int value = text.trimmed().isEmpty() ? 0 : text.trimmed().toInt();
    const bool over = value > fullScore;
    if (clamped)
        *clamped = over;
    return over ? fullScore : value;
}

ExamSettings StoredPapers::defaultSettings(int fullScore)
{
    // Half the full score, rounded down by integer division (99 gives 49), and 120 minutes
    // expressed in seconds.
    return ExamSettings { fullScore / 2, 120 * 60 };
}

Status StoredPapers::saveSettings(const QString &passMarkText, const QString &minutesText)
{
    const QString failed = StoredPapersText::tr("保存设置失败！");
    bool markOk = false;
    bool minutesOk = false;
    const int mark = passMarkText.trimmed().toInt(&markOk);
    const int minutes = minutesText.trimmed().toInt(&minutesOk);
    // Both fields must read as non-negative integers. "" or "abc" fails toInt, and the generic
    // message returns before the store is touched.
    if (!markOk || !minutesOk || mark < 0 || minutes < 0)
        return Status::failure(failed);
    try {
        Transaction transaction(m_db);
        // tab_plan is kept as one row: the first existing row is updated, otherwise one is
        // inserted. Minutes are stored as seconds, so 90 becomes 5400.
        const bool hasRow = m_db.scalar(QStringLiteral("SELECT count(*) FROM tab_plan")).toInt() > 0;
        if (hasRow)
            m_db.exec(QStringLiteral("UPDATE tab_plan SET LeastMark=?1, ExamTime=?2 "
                                     "WHERE rowid=(SELECT rowid FROM tab_plan LIMIT 1)"),
                { mark, minutes * 60 });
        else
            m_db.exec(QStringLiteral("INSERT INTO tab_plan (LeastMark, ExamTime) VALUES (?1, ?2)"),
                { mark, minutes * 60 });
        transaction.commit();
    } catch (const StoreError &error) {
        return storeFailure(error, failed);
    }
    return {};
}

} // namespace vorlane::exam
