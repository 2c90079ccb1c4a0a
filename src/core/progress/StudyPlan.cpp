/*
 * Reads and writes the single study-plan row of tab_plan and the retention target of tab_study,
 * and turns an exam date into a countdown for display. readStudyPlan reads the first row of each
 * table. It treats null columns as zero, ignores an out-of-range retention, and then parses the
 * stored date text. saveStudyPlan checks every input before it touches the store, then writes
 * inside one Transaction that is committed only after every statement has run. parseExamDate
 * serves both directions, and examDateText writes any accepted spelling back as ISO text.
 */
#include "core/progress/StudyPlan.h"

#include "core/store/Database.h"
#include "core/store/StoreError.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace vorlane {

namespace {
// Gives these free functions tr() in the StudyPlan translation context.
struct StudyPlanText
{
    Q_DECLARE_TR_FUNCTIONS(StudyPlan)
};

// A null column reads as 0 instead of whatever integer() gives for null; the value is narrowed to
// int.
int integerOrZero(Statement &row, int column)
{
    return row.isNull(column) ? 0 : static_cast<int>(row.integer(column));
}

// A daily target: empty reads as 0, otherwise one to three digits.
bool parseTarget(const QString &text, int *value)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        *value = 0;
        return true;
    }
    // The pattern bounds a target to 0–999 and refuses a sign, a decimal point or inner blanks, so
    // "-5" and "1.5" fail while " 12 " passes after trimming.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,3}$"));
    if (!digits.match(trimmed).hasMatch())
        return false;
    *value = trimmed.toInt();
    return true;
}

} // namespace

Result<StudyPlan> readStudyPlan(Database &db)
{
    // Fields keep their defaults when tab_plan is empty, so an empty bank reads as a by-answers
    // plan of 0 with the default retention.
    StudyPlan plan;
    try {
        Statement row
            = db.prepare(QStringLiteral("SELECT PlanMark, PlanAmount, PlanTime, ExamDate, LeastMark, "
                                        "ExamTime FROM tab_plan ORDER BY rowid LIMIT 1"));
        // Only the row with the lowest rowid is read; saveStudyPlan updates that same min(rowid)
        // row, so both sides agree even if the table holds several rows.
        if (row.next()) {
            plan.planMark = integerOrZero(row, 0);
            plan.planAmount = integerOrZero(row, 1);
            plan.planTime = integerOrZero(row, 2);
            plan.examDateText = row.isNull(3) ? QString() : row.text(3);
            plan.leastMark = integerOrZero(row, 4);
            plan.examTimeSeconds = integerOrZero(row, 5);
        }
        Statement study
            = db.prepare(QStringLiteral("SELECT Retention FROM tab_study ORDER BY rowid LIMIT 1"));
        // A null retention, or one outside the range such as 0.5 or 1.2, leaves DefaultRetention
        // (0.9) in place.
        if (study.next() && !study.isNull(0)) {
            const double retention = study.real(0);
            if (retention >= StudyPlan::LeastRetention && retention <= StudyPlan::MostRetention)
                plan.retention = retention;
        }
    } catch (const StoreError &error) {
        return storeFailure(error, StoreAction::Read);
    }
    // Parsing happens after the store is read, so the plan carries both the stored text and its
    // date; an unparsable text leaves examDate invalid.
    plan.examDate = parseExamDate(plan.examDateText);
    return plan;
}

int StudyPlan::dailyAnswers() const
{
    // With ByAnswers and planAmount 30 this gives 30; ByMinutes, or ByAnswers with 0, gives 50.
    return planMark == ByAnswers && planAmount > 0 ? planAmount : DefaultDailyAnswers;
}

QDate parseExamDate(const QString &text)
{
    // The year takes four digits and the month and day one or two each. The two separators need
    // not match, so "2027-6/12" is accepted, and blanks around any part are allowed.
    static const QRegularExpression form(
        QStringLiteral("^\\s*(\\d{4})\\s*[-/.年]\\s*(\\d{1,2})\\s*[-/.月]\\s*(\\d{1,2})\\s*日?\\s*$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return {};
    // QDate refuses the 31st of June and the 29th of February of a common year itself.
    return QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
}

// Gives yyyy-MM-dd, which parseExamDate reads back; an invalid date gives an empty text.
QString examDateText(const QDate &date)
{
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

Countdown countdownFor(const QDate &examDate, const QDate &today)
{
    Countdown countdown;
    if (!examDate.isValid() || !today.isValid()) {
        countdown.caption = StudyPlanText::tr("考试日期未知");
        return countdown;
    }
    // daysTo counts calendar days, so an exam seven days away gives 7 (Ahead and urgent), and an
    // exam that was yesterday gives -1 (Over).
    countdown.days = static_cast<int>(today.daysTo(examDate));
    // Only the text is capped: 1500 days shows "999" while days keeps 1500.
    countdown.number = countdown.days < 1000 ? QString::number(countdown.days) : QStringLiteral("999");
    if (countdown.days < 0) {
        countdown.state = Countdown::State::Over;
        countdown.caption = StudyPlanText::tr("考试已结束！");
    } else if (countdown.days == 0) {
        countdown.state = Countdown::State::Today;
        countdown.caption = StudyPlanText::tr("祝考试成功！");
    } else {
        countdown.state = Countdown::State::Ahead;
        countdown.caption = StudyPlanText::tr("距离考试还有");
        // urgent is set only in this branch, so it stays false on the exam day and after it.
        countdown.urgent = countdown.days <= 7;
    }
    return countdown;
}

Status saveStudyPlan(Database &db, const PlanInput &input)
{
    // Every check runs before the transaction opens, so a refused input writes nothing.
    if (input.planMark != StudyPlan::ByAnswers && input.planMark != StudyPlan::ByMinutes)
        return Status::failure(StudyPlanText::tr("请选择一种学习计划！"));
    int amount = 0;
    int minutes = 0;
    // Both boxes are checked whatever the mode, so a bad minutes box also refuses a by-answers
    // plan; empty boxes store 0.
    if (!parseTarget(input.amountText, &amount) || !parseTarget(input.timeText, &minutes))
        return Status::failure(StudyPlanText::tr("每天的题数和分钟数只能是 0 到 999 的整数！"));
    // The date is required: an empty box parses to an invalid date and is refused.
    const QDate examDate = parseExamDate(input.examDateText);
    if (!examDate.isValid())
        return Status::failure(StudyPlanText::tr("考试日期“%1”无效，请按 2027-06-12 的格式重新输入！")
                                   .arg(input.examDateText.trimmed()));
    // A little slack for a value typed as a percentage and divided.
    if (input.retention
        && !(*input.retention >= StudyPlan::LeastRetention - 1e-9
            && *input.retention <= StudyPlan::MostRetention + 1e-9))
        return Status::failure(StudyPlanText::tr("目标记忆率只能在 0.70 到 0.97 之间！"));
    try {
        Transaction transaction(db);
        // Only these four columns are written, so LeastMark and ExamTime keep their stored values;
        // the date goes in as normalised ISO text.
        const QVariantList values { input.planMark, amount, minutes, examDateText(examDate) };
        // The count decides between UPDATE and INSERT, so the table gets a row the first time a
        // plan is saved.
        const bool hasRow = db.scalar(QStringLiteral("SELECT count(*) FROM tab_plan")).toInt() > 0;
        if (hasRow)
            db.exec(QStringLiteral("UPDATE tab_plan SET PlanMark=?1, PlanAmount=?2, PlanTime=?3, ExamDate=?4 "
                                   "WHERE rowid=(SELECT min(rowid) FROM tab_plan)"),
                values);
        else
            db.exec(QStringLiteral("INSERT INTO tab_plan (PlanMark, PlanAmount, PlanTime, ExamDate) "
                                   "VALUES (?1, ?2, ?3, ?4)"),
                values);
        if (input.retention) {
            // exec returns the number of rows changed. Every existing tab_study row gets the new
            // retention, and 0 means the table is empty, so one row is inserted instead.
            if (db.exec(QStringLiteral("UPDATE tab_study SET Retention=?1"), { *input.retention }) == 0)
                db.exec(
                    QStringLiteral("INSERT INTO tab_study (Retention) VALUES (?1)"), { *input.retention });
        }
        // The commit follows both writes, so the plan and the retention are stored together.
        transaction.commit();
    } catch (const StoreError &error) {
        return storeFailure(error, StudyPlanText::tr("保存学习计划失败！"));
    }
    return {};
}

} // namespace vorlane
