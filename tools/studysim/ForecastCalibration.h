#pragma once

#include "StudySimulation.h"

#include "core/Status.h"

#include <QString>

#include <memory>
#include <vector>

namespace vorlane {
class Database;
}

namespace vorlane::sim {

// The exam forecast set against simulated candidates' truth. At a quarter, a half and three
// quarters of the days and on the exam day, what the candidate's program knows (memory states
// of its model, first answers) is written into the simulated bank as recording leaves it, and
// the core forecast of a paper drawn that day is compared with the truth: the exact
// distribution of the score over the draw with each question's true chance.
class ForecastCalibration
{
public:
    struct Check
    {
        int day = 0; // days studied
        int forecasts = 0; // candidates with enough answers for a forecast
        double error = 0; // mean |forecast − true expected score|, share of the full score
        double paperError = 0; // mean expected |forecast − one paper's score|, the same
        double brier = 0; // of the pass chance against passing one paper
    };

    static Result<std::unique_ptr<ForecastCalibration>> open(
        const QString &bankPath, const SimulatedBank &bank);
    ~ForecastCalibration();

    // Begins a strategy's run of so many days.
    void reset(int days);
    // SimulationOptions::afterDay.
    void afterDay(const CandidateView &candidate, int daysStudied, qint64 nextDay);
    // The checks so far, averaged over the candidates.
    std::vector<Check> checks() const;

private:
    ForecastCalibration(std::shared_ptr<Database> db, const SimulatedBank &bank);
    void writeWhatTheProgramKnows(const CandidateView &candidate, qint64 today);

    std::shared_ptr<Database> m_db;
    const SimulatedBank &m_bank;
    std::vector<Check> m_sums;
};

} // namespace vorlane::sim
