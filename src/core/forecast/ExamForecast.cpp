/*
 * Forecasts exam scores from the memory model and the first-answer prior. forecastSubject
 * collects, for each draw-table cell of each switched-on type, the pool questions that cell draws
 * from, with their memory state, and builds the prior from them. When enough has been answered, it
 * adds each cell's right-answer count into a ScoreDistribution, once for today and once for the
 * exam day. forecastPaper instead takes the questions of one stored paper, adding each on its own
 * with its chance today. Both take points per type and the full score from typePoints.
 */
#include "core/forecast/ExamForecast.h"

#include <QCoreApplication>

#include "core/Subject.h"
#include "core/exam/PaperGenerator.h"
#include "core/practice/Catalogue.h"
#include "core/progress/StudyPlan.h"
#include "core/store/Database.h"
#include "core/store/StoreError.h"
#include "core/study/MemoryModel.h"
#include "core/study/StudyHistory.h"

#include <cmath>
#include <vector>

namespace vorlane::forecast {

namespace {
struct ExamForecastText
{
    Q_DECLARE_TR_FUNCTIONS(ExamForecast)
};

// Stability and lastDay stay 0 when the question has no memory row, as the LEFT JOIN allows.
struct PoolQuestion
{
    QString chapter;
    double stability = 0; // 0: never answered
    qint64 lastDay = 0;
};

// One draw-table cell: the points per question of its type, how many questions it draws, and the
// questions it may draw from.
struct DrawCellQuestions
{
    int points = 0;
    int count = 0;
    std::vector<PoolQuestion> questions;
};

// Points per question of each type switched on in the subject's type table.
QHash<int, int> typePoints(Database &db, const Subject &subject, int *fullScore)
{
    QHash<int, int> points;
    *fullScore = 0;
    Statement types
        = db.prepare(QStringLiteral("SELECT A1, coalesce(B2,0), coalesce(B3,0) FROM ") + subject.typeTable());
    while (types.next()) {
        // Only types with a positive count in B2 take part. The full score adds count times
        // points, so 60×1 plus 20×2 makes 100.
        if (types.integer(1) > 0) {
            points.insert(int(types.integer(0)), int(types.integer(2)));
            *fullScore += int(types.integer(1) * types.integer(2));
        }
    }
    return points;
}

double chanceOn(
    const PoolQuestion &question, qint64 day, const FirstAnswerPrior &prior, const study::MemoryModel &model)
{
    // A question with no stability or no last day takes the first-answer share of its chapter, or
    // of the subject when the chapter has too few answers.
    if (question.stability <= 0 || question.lastDay <= 0)
        return prior.of(question.chapter);
    // The days since the last answer are floored at 0, so a last day after the given day counts as
    // the same day.
    return model.recall(double(std::max<qint64>(0, day - question.lastDay)), question.stability);
}

PoolQuestion readQuestion(Statement &row)
{
    PoolQuestion question;
    question.chapter = row.text(1);
    if (!row.isNull(2)) {
        question.stability = row.real(2);
        // The last-answer text is read only when the memory row exists.
        question.lastDay = study::dayNumber(row.text(3));
    }
    return question;
}

// Remembers the answered and never-answered questions' chapters for the prior.
struct PriorInput
{
    QHash<QString, QStringList> answered;
    QList<QString> unseen;
    int answeredCount = 0;

    void add(const QString &id, const PoolQuestion &question)
    {
        // Every answered question counts toward answeredCount, but at most SampledPerChapter ids
        // per chapter are kept for sampling. An unseen chapter is appended only when it differs
        // from the last one, so a run of the same chapter adds one entry; readFirstAnswerPrior
        // removes the remaining repeats.
        if (question.stability > 0) {
            QStringList &ids = answered[question.chapter];
            if (ids.size() < FirstAnswerPrior::SampledPerChapter)
                ids << id;
            ++answeredCount;
        } else if (unseen.isEmpty() || unseen.constLast() != question.chapter) {
            unseen << question.chapter;
        }
    }
};

} // namespace

ForecastFigures ForecastFigures::of(const ScoreDistribution &scores, int passMark)
{
    ForecastFigures figures;
    figures.expected = scores.mean();
    figures.spread = scores.spread();
    figures.passChance = scores.chanceAtLeast(passMark);
    // The 0.1 and 0.9 quantiles bound the range that eight papers in ten fall in.
    figures.low = scores.quantile(0.1);
    figures.high = scores.quantile(0.9);
    return figures;
}

QString SubjectForecast::text(const QString &subjectName) const
{
    if (!enough)
        return ExamForecastText::tr("%1：答题太少（做过 %2 题，至少要 %3 题），还无法预测成绩。")
            .arg(subjectName)
            .arg(answered)
            .arg(LeastAnswered);
    auto figures = [&](const ForecastFigures &f) {
        return ExamForecastText::tr("预计 %1 分（十次有八次在 %2～%3 分之间），及格（%4 分）把握 %5%")
            .arg(f.expected, 0, 'f', 1)
            .arg(f.low)
            .arg(f.high)
            .arg(passMark)
            .arg(qRound(f.passChance * 100));
    };
    // The exam-day sentence appears only when the plan held an exam date later than today.
    if (examDate.isValid())
        return ExamForecastText::tr("%1：今天考%2；考试日若不再复习%3。")
            .arg(subjectName, figures(now), figures(onExamDay));
    return ExamForecastText::tr("%1：今天考%2。").arg(subjectName, figures(now));
}

Result<SubjectForecast> forecastSubject(Database &db, int subjectNumber, const QDate &today)
{
    SubjectForecast forecast;
    forecast.subject = subjectNumber;
    const Subject subject = Subject::fromNumber(subjectNumber);
    // An unknown subject number fails before anything is read.
    if (!subject.isValid())
        return Result<SubjectForecast>::failure(ExamForecastText::tr("没有这个科目。"));
    try {
        const Result<StudyPlan> plan = readStudyPlan(db);
        if (!plan)
            return Result<SubjectForecast>::failure(plan.reason(), plan.status().detail());
        forecast.passMark = plan->leastMark;
        // A missing exam date, or one not after today, leaves examDate invalid, and onExamDay then
        // copies now.
        if (plan->examDate.isValid() && plan->examDate > today)
            forecast.examDate = plan->examDate;
        const QHash<int, int> points = typePoints(db, subject, &forecast.fullScore);

        const QStringList poolChapters = subject.poolPrefixes();
        std::vector<DrawCellQuestions> cells;
        PriorInput priorInput;
        // Selects the questions of one type whose chapter lies in the range from the prefix up to
        // prefixUpperBound, with their memory state when they have any.
        Statement rows = db.cached("SELECT a.A1, a.A10, m.S, m.last FROM tab_answ a LEFT JOIN tab_memory m "
                                   "ON m.A1=a.A1 WHERE a.A13=?1 AND a.A10>=?2 AND a.A10<?3 AND a.F1<>1");
        for (auto it = points.cbegin(); it != points.cend(); ++it) {
            for (const exam::DrawGroup &group : exam::drawGroups(subjectNumber, it.key())) {
                // A cell whose prefix does not begin with one of the subject's pool chapters is
                // skipped, and its questions and points never enter the forecast.
                if (!poolChapters.contains(group.prefix.left(2)))
                    continue;
                DrawCellQuestions cell;
                cell.points = it.value();
                cell.count = group.count;
                // The cached statement is rebound for each cell and reset after its rows are read.
                rows.bindAll({ group.type, group.prefix, prefixUpperBound(group.prefix) });
                while (rows.next()) {
                    const PoolQuestion question = readQuestion(rows);
                    priorInput.add(rows.text(0), question);
                    cell.questions.push_back(question);
                }
                rows.reset();
                forecast.poolQuestions += int(cell.questions.size());
                cells.push_back(std::move(cell));
            }
        }
        forecast.answered = priorInput.answeredCount;
        forecast.prior = readFirstAnswerPrior(db, priorInput.answered, priorInput.unseen);
        // Both thresholds must be met: LeastAnswered answered pool questions and LeastInSubject
        // sampled first answers. Otherwise the forecast returns with enough false and zero
        // figures.
        forecast.enough = forecast.answered >= SubjectForecast::LeastAnswered && forecast.prior.enough();
        if (!forecast.enough)
            return forecast;

        const study::MemoryModel model;
        // Each cell's chances, together with its drawn count, go to drawnRightCount, and the
        // result is added to the scores at the cell's points per question.
        auto figuresOn = [&](qint64 day) {
            ScoreDistribution scores;
            std::vector<double> chances;
            for (const DrawCellQuestions &cell : cells) {
                // The chance buffer is cleared and reused for every cell.
                chances.clear();
                chances.reserve(cell.questions.size());
                for (const PoolQuestion &question : cell.questions)
                    chances.push_back(chanceOn(question, day, forecast.prior, model));
                scores.addRightCount(drawnRightCount(chances, cell.count), cell.points);
            }
            return ForecastFigures::of(scores, forecast.passMark);
        };
        // Today as a Julian day number, the scale that chanceOn subtracts lastDay from.
        forecast.now = figuresOn(today.toJulianDay());
        forecast.onExamDay
            = forecast.examDate.isValid() ? figuresOn(forecast.examDate.toJulianDay()) : forecast.now;
    } catch (const StoreError &error) {
        return storeFailure(error, StoreAction::Read);
    }
    return forecast;
}

PaperForecast forecastPaper(Database &db, int subjectNumber, const QString &table, const QDate &today)
{
    PaperForecast forecast;
    const Subject subject = Subject::ofExam(subjectNumber);
    const Result<StudyPlan> plan = readStudyPlan(db);
    // An unreadable plan does not stop the paper forecast: the pass mark becomes 0. Store errors
    // are not caught here and reach the caller.
    forecast.passMark = plan ? plan->leastMark : 0;
    const QHash<int, int> points = typePoints(db, subject, &forecast.fullScore);

    // The prior comes from the subject's answered questions, as for the subject's forecast.
    PriorInput priorInput;
    // The inner join keeps only questions with a memory row, and no type filter applies, so the
    // prior draws on every answered question of the pool chapters.
    Statement answered = db.cached("SELECT a.A1, a.A10, m.S, m.last FROM tab_answ a JOIN tab_memory m "
                                   "ON m.A1=a.A1 WHERE a.A10>=?1 AND a.A10<?2");
    for (const QString &prefix : subject.poolPrefixes()) {
        answered.bindAll({ prefix, prefixUpperBound(prefix) });
        while (answered.next())
            priorInput.add(answered.text(0), readQuestion(answered));
        answered.reset();
    }
    struct PaperQuestion
    {
        PoolQuestion question;
        int points;
    };
    QList<PaperQuestion> questions;
    Statement paper = db.prepare(QStringLiteral("SELECT p.A1, p.A10, m.S, m.last, p.A13 FROM ") + table
        + QStringLiteral(" p LEFT JOIN tab_memory m ON m.A1=p.A1"));
    while (paper.next()) {
        const PoolQuestion question = readQuestion(paper);
        // The chapter of every never-answered paper question is added; readFirstAnswerPrior
        // removes the repeats.
        if (question.stability <= 0)
            priorInput.unseen << question.chapter;
        // A question whose A13 type is not switched on scores 0 points.
        questions.append({ question, points.value(int(paper.integer(4))) });
    }
    const FirstAnswerPrior prior = readFirstAnswerPrior(db, priorInput.answered, priorInput.unseen);
    // Enough is reported, but the figures below are computed whether it holds or not.
    forecast.enough = priorInput.answeredCount >= SubjectForecast::LeastAnswered && prior.enough();
    const study::MemoryModel model;
    ScoreDistribution scores;
    for (const PaperQuestion &item : std::as_const(questions))
        scores.addQuestion(chanceOn(item.question, today.toJulianDay(), prior, model), item.points);
    forecast.figures = ForecastFigures::of(scores, forecast.passMark);
    return forecast;
}

} // namespace vorlane::forecast
