/*
 * Runs the core exam forecast on a simulated candidate at chosen days of study and scores it
 * against the candidate's true chances. reset picks the checkpoint days. afterDay runs after every
 * studied day but acts only on those days: it rewrites the bank's memory and history tables from
 * the candidate's known states, then compares the forecast with the exact score distribution of
 * the true chances. checks turns the running sums into means.
 */
#include "ForecastCalibration.h"

#include "core/forecast/ExamForecast.h"
#include "core/forecast/ScoreDistribution.h"
#include "core/store/Database.h"
#include "core/store/Schema.h"
#include "core/store/StoreError.h"
#include "core/study/StudyHistory.h"

#include <QDate>

#include <cmath>
#include <cstdio>

namespace vorlane::sim {

Result<std::unique_ptr<ForecastCalibration>> ForecastCalibration::open(
    const QString &bankPath, const SimulatedBank &bank)
{
    auto db = openBank(bankPath);
    if (!db)
        return db.status();
    return std::unique_ptr<ForecastCalibration>(new ForecastCalibration(*db, bank));
}

ForecastCalibration::ForecastCalibration(std::shared_ptr<Database> db, const SimulatedBank &bank)
    : m_db(std::move(db))
    , m_bank(bank)
{
}

ForecastCalibration::~ForecastCalibration() = default;

void ForecastCalibration::reset(int days)
{
    m_sums.clear();
    // Takes the quarters of the run, dropping zero and repeated days. For 60 days that gives 15,
    // 30, 45 and 60; for 2 days it gives 0, 1, 1, 2, kept as 1 and 2.
    for (int day : { days / 4, days / 2, days * 3 / 4, days })
        if (day > 0 && (m_sums.empty() || m_sums.back().day != day))
            m_sums.push_back({ day, 0, 0, 0, 0 });
}

// Memory states and each answered question's first answer: all the forecast reads of the
// candidate (its prior takes the first answers, its recall the states).
void ForecastCalibration::writeWhatTheProgramKnows(const CandidateView &candidate, qint64 today)
{
    Transaction writing(*m_db);
    // Both tables are emptied first, so each write replaces the previous checkpoint's or
    // candidate's rows instead of adding to them.
    m_db->execScript(QStringLiteral("DELETE FROM tab_memory; DELETE FROM tab_history;"));
    Statement memory = m_db->prepare(QStringLiteral(
        "INSERT INTO tab_memory (A1, S, D, last, reviews, lapses, due) VALUES (?1,?2,?3,?4,?5,?6,?7)"));
    Statement history = m_db->prepare(QStringLiteral(
        "INSERT INTO tab_history (A1, at, correct, place, rating) VALUES (?1, ?2, ?3, 'practice', ?4)"));
    // There is one history row per question, all timed at 09:00 the day before today, and it
    // carries only the first answer.
    const QString at = study::dayText(today - 1) + QStringLiteral("T09:00:00");
    for (int q = 0; q < int(m_bank.questions.size()); ++q) {
        const study::StoredMemory &known = candidate.known(q);
        // Questions never answered get no rows at all.
        if (known.reviews == 0)
            continue;
        const QString &id = m_bank.questions[std::size_t(q)].id;
        memory.bindAll({ id, known.state.stability, known.state.difficulty, study::dayText(known.lastDay),
            known.reviews, known.lapses, study::dayText(known.dueDay) });
        memory.exec();
        memory.reset();
        const bool right = candidate.firstRight(q);
        history.bindAll({ id, at, right ? 1 : 0, int(study::ratingFor(right)) });
        history.exec();
        history.reset();
    }
    writing.commit();
}

void ForecastCalibration::afterDay(const CandidateView &candidate, int daysStudied, qint64 nextDay)
{
    Check *check = nullptr;
    for (Check &c : m_sums)
        if (c.day == daysStudied)
            check = &c;
    if (!check)
        return;
    // Starts as a failure so it holds a value before the try assigns the real result.
    Result<forecast::SubjectForecast> forecast = Result<forecast::SubjectForecast>::failure(QString());
    try {
        writeWhatTheProgramKnows(candidate, nextDay);
        forecast = forecast::forecastSubject(*m_db, 1, QDate::fromJulianDay(nextDay));
    } catch (const StoreError &error) {
        std::fprintf(stderr, "cannot write the candidate's states: %s\n", qPrintable(error.detail()));
        return;
    }
    if (!forecast) {
        std::fprintf(stderr, "no forecast: %s\n", qPrintable(forecast.reason()));
        return;
    }
    // These candidates stay out of both the count and the sums, so the means cover only the
    // forecasts actually made.
    if (!forecast->enough || forecast->fullScore <= 0)
        return;
    // The truth: every paper the draw table gives, each question right with its true chance.
    forecast::ScoreDistribution truth;
    std::vector<double> chances;
    for (const PaperCell &cell : m_bank.paper) {
        chances.clear();
        for (int q : cell.pool)
            chances.push_back(candidate.trueRecall(q, nextDay));
        truth.addRightCount(forecast::drawnRightCount(chances, cell.count), int(std::lround(cell.points)));
    }
    const double expected = forecast->now.expected;
    const double pass = forecast->now.passChance;
    const double truePass = truth.chanceAtLeast(forecast->passMark);
    double paperError = 0;
    for (std::size_t score = 0; score < truth.chance.size(); ++score)
        paperError += truth.chance[score] * std::abs(expected - double(score));
    const double full = forecast->fullScore;
    ++check->forecasts;
    check->error += std::abs(expected - truth.mean()) / full;
    check->paperError += paperError / full;
    // This is the expected squared error of pass against an outcome that passes with chance
    // truePass. With pass 0.7 and truePass 0.6 it is 0.49 * 0.4 + 0.09 * 0.6 = 0.25.
    check->brier += pass * pass * (1 - truePass) + (1 - pass) * (1 - pass) * truePass;
}

std::vector<ForecastCalibration::Check> ForecastCalibration::checks() const
{
    std::vector<Check> means = m_sums;
    for (Check &c : means) {
        // Checkpoints with no forecast stay at zero rather than being divided by zero.
        if (c.forecasts == 0)
            continue;
        c.error /= c.forecasts;
        c.paperError /= c.forecasts;
        c.brier /= c.forecasts;
    }
    return means;
}

} // namespace vorlane::sim
