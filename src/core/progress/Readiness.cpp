/*
 * Builds the readiness report. readReadiness reads the study plan, the answer state of every
 * non-voided question, the per-day answers of the last PaceDays days and the latest ScoreCount
 * paper scores. From those it derives the pace, the day every question would have been seen, the
 * new questions needed per day before the exam, the share of wrong answers and the score trend.
 * sentences only turns the filled fields into display lines, so it needs a readReadiness result.
 */
#include "core/progress/Readiness.h"

#include <QCoreApplication>

#include "core/progress/StudyPlan.h"
#include "core/store/Database.h"
#include "core/store/StoreError.h"

#include <cmath>

namespace vorlane {

namespace {
struct ReadinessText
{
    Q_DECLARE_TR_FUNCTIONS(Readiness)
};

QString dayText(const QDate &date)
{
    return ReadinessText::tr("%1年%2月%3日").arg(date.year()).arg(date.month()).arg(date.day());
}

QString scoreText(double score)
{
    // Whole scores show without decimals, others with one decimal place: 85.0 gives "85", 85.25
    // gives "85.3".
    return score == std::floor(score) ? QString::number(qint64(score)) : QString::number(score, 'f', 1);
}

// Whole days needed for `left` at `perDay`, rounding up: a part of a day's work is still a day.
qint64 daysFor(qint64 left, double perDay)
{
    // 100 left at 30 a day gives ceil(3.33) = 4 days. The small subtraction keeps an exact
    // quotient such as 90 / 30 = 3 from rounding up to 4 through floating error.
    return qint64(std::ceil(double(left) / perDay - 1e-9));
}

} // namespace

// Least-squares slope of score against paper index, oldest first. Scores 60, 70, 80 give mean
// index 1 and mean score 70, num = 10 + 0 + 10 = 20 and den = 2, so the slope is 10 and the trend
// is Rising.
Readiness::Trend scoreTrend(const QList<double> &scores)
{
    const qsizetype n = scores.size();
    // Two or more points have distinct indices, so den is then never zero.
    if (n < 2)
        return Readiness::Trend::None;
    double meanX = 0;
    double meanY = 0;
    for (qsizetype i = 0; i < n; ++i) {
        meanX += double(i);
        meanY += scores.at(i);
    }
    meanX /= double(n);
    meanY /= double(n);
    double num = 0;
    double den = 0;
    for (qsizetype i = 0; i < n; ++i) {
        num += (double(i) - meanX) * (scores.at(i) - meanY);
        den += (double(i) - meanX) * (double(i) - meanX);
    }
    const double slope = num / den;
    // A change of at least one point per paper counts as rising or falling; anything smaller is
    // steady.
    if (slope >= 1.0)
        return Readiness::Trend::Rising;
    if (slope <= -1.0)
        return Readiness::Trend::Falling;
    return Readiness::Trend::Steady;
}

Result<Readiness> readReadiness(Database &db, const QDate &today)
{
    const Result<StudyPlan> plan = readStudyPlan(db);
    if (!plan)
        return plan.status();
    Readiness r;
    r.examDate = plan->examDate;
    r.passMark = plan->leastMark;
    try {
        // A voided question is out of practice and papers; "zero" marks a void and is no answer.
        Statement counts = db.prepare(
            QStringLiteral("SELECT count(*), "
                           "coalesce(sum(E2 IS NULL OR E2='' OR E2='zero'),0), "
                           "coalesce(sum(E2 IS NOT NULL AND E2<>'' AND E2<>'zero' AND E2 IS NOT A2),0) "
                           "FROM tab_answ WHERE coalesce(F1,0)<>1"));
        // E2 IS NOT A2 compares NULL-safely, so an answered question counts as wrong whenever its
        // last answer differs from its key.
        if (counts.next()) {
            r.questions = counts.integer(0);
            r.neverAnswered = counts.integer(1);
            r.lastAnswerWrong = counts.integer(2);
        }

        QList<qint64> daily(Readiness::PaceDays, 0);
        // The window ends today: index 0 is its oldest day and index PaceDays - 1 is today.
        // Several rows for the same day add up.
        const QDate first = today.addDays(1 - Readiness::PaceDays);
        Statement days
            = db.prepare(QStringLiteral("SELECT A1, coalesce(A2,0) FROM tab_rz WHERE A1 BETWEEN ?1 AND ?2"));
        days.bind(1, first.toString(Qt::ISODate)).bind(2, today.toString(Qt::ISODate));
        while (days.next()) {
            const qint64 index = first.daysTo(QDate::fromString(days.text(0), Qt::ISODate));
            if (index >= 0 && index < Readiness::PaceDays)
                daily[index] += days.integer(1);
        }
        r.dailyAnswers = daily;

        Statement scores = db.prepare(QStringLiteral(
            "SELECT A6 FROM tab_cj WHERE A6 IS NOT NULL ORDER BY A3_1 DESC, rowid DESC LIMIT ?1"));
        scores.bind(1, Readiness::ScoreCount);
        while (scores.next())
            r.lastScores.prepend(scores.real(0));
    } catch (const StoreError &error) {
        return storeFailure(error, StoreAction::Read);
    }

    const qint64 answered = r.questions - r.neverAnswered;
    // wrongShare stays unset when nothing was answered, and sentences then skips its line.
    if (answered > 0)
        r.wrongShare = double(r.lastAnswerWrong) * 100.0 / double(answered);

    qint64 sum = 0;
    for (qint64 answers : r.dailyAnswers)
        sum += answers;
    // Days without a log row count as zero, so the pace is spread over the whole window.
    r.answersPerDay = double(sum) / Readiness::PaceDays;
    // allSeenDay stays unset when nothing is left to see or when no answers were made in the
    // window.
    if (r.neverAnswered > 0 && r.answersPerDay > 0)
        r.allSeenDay = today.addDays(daysFor(r.neverAnswered, r.answersPerDay));

    if (r.examDate.isValid()) {
        r.daysToExam = int(today.daysTo(r.examDate));
        // neededPerDay is set only for an exam still ahead: 50 unseen questions with 7 days left
        // give ceil(7.14) = 8 per day.
        if (r.daysToExam > 0)
            r.neededPerDay = daysFor(r.neverAnswered, double(r.daysToExam));
    }

    for (double score : r.lastScores)
        if (score >= r.passMark)
            ++r.passedPapers;
    // The pass count includes scores equal to the pass mark.
    r.trend = scoreTrend(r.lastScores);
    return r;
}

QStringList Readiness::sentences() const
{
    QStringList lines;
    if (questions == 0)
        lines << ReadinessText::tr("题库中还没有可做的题目。");
    else if (neverAnswered == 0)
        lines << ReadinessText::tr("题库中的 %1 道题都已至少做过一遍。").arg(questions);
    else
        lines
            << ReadinessText::tr("题库共有 %1 道题，还有 %2 道从未做过。").arg(questions).arg(neverAnswered);

    lines
        << ReadinessText::tr("最近 %1 天平均每天做题 %2 道次。").arg(PaceDays).arg(answersPerDay, 0, 'f', 1);

    const bool examAhead = examDate.isValid() && daysToExam > 0;
    if (neverAnswered > 0) {
        // No projected day here means no answers in the window, because neverAnswered is above
        // zero.
        if (!allSeenDay) {
            lines << ReadinessText::tr("最近 %1 天没有做题，无法估计何时能把题目都做一遍。").arg(PaceDays);
        } else {
            const QString day = dayText(*allSeenDay);
            const qint64 margin = examAhead ? allSeenDay->daysTo(examDate) : 0;
            QString line;
            if (!examAhead)
                line = ReadinessText::tr("照这个速度，%1能把所有题目都做一遍。").arg(day);
            else if (margin > 0)
                line = ReadinessText::tr("照这个速度，%1能把所有题目都做一遍，比考试日早 %2 天。")
                           .arg(day)
                           .arg(margin);
            else if (margin == 0)
                line = ReadinessText::tr("照这个速度，%1能把所有题目都做一遍，正好赶上考试日。").arg(day);
            else
                line = ReadinessText::tr("照这个速度，%1能把所有题目都做一遍，比考试日晚 %2 天。")
                           .arg(day)
                           .arg(-margin);
            lines << line;
        }
        // The daily need is shown when no projection exists or the projection falls after the
        // exam.
        if (examAhead && (!allSeenDay || *allSeenDay > examDate))
            lines << ReadinessText::tr("要在考试前做完，每天至少需要做 %1 道新题。")
                         .arg(neededPerDay.value_or(0));
    }

    if (wrongShare)
        lines << ReadinessText::tr("做过的题目中，最近一次答错的有 %1 道，占 %2%。")
                     .arg(lastAnswerWrong)
                     .arg(*wrongShare, 0, 'f', 1);

    if (lastScores.isEmpty()) {
        lines << ReadinessText::tr("还没有模拟考试成绩。");
    } else {
        QStringList texts;
        for (double score : lastScores)
            texts << scoreText(score);
        // QT_TRANSLATE_NOOP only marks the text for extraction; tr() looks it up at run time under
        // the same Readiness context.
        const char *sentence = nullptr;
        switch (trend) {
        case Trend::Rising:
            sentence = QT_TRANSLATE_NOOP(
                "Readiness", "最近 %1 次模拟考试得分：%2（及格线 %3 分），%4 次及格，成绩在上升。");
            break;
        case Trend::Falling:
            sentence = QT_TRANSLATE_NOOP(
                "Readiness", "最近 %1 次模拟考试得分：%2（及格线 %3 分），%4 次及格，成绩在下降。");
            break;
        case Trend::Steady:
            sentence = QT_TRANSLATE_NOOP(
                "Readiness", "最近 %1 次模拟考试得分：%2（及格线 %3 分），%4 次及格，成绩基本持平。");
            break;
        case Trend::None:
            sentence
                = QT_TRANSLATE_NOOP("Readiness", "最近 %1 次模拟考试得分：%2（及格线 %3 分），%4 次及格。");
            break;
        }
        const QString line = ReadinessText::tr(sentence)
                                 .arg(lastScores.size())
                                 .arg(texts.join(ReadinessText::tr("、")))
                                 .arg(passMark)
                                 .arg(passedPapers);
        lines << line;
    }
    return lines;
}

} // namespace vorlane
