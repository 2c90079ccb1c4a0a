#pragma once

#include <vector>

namespace vorlane::forecast {

// The chance of each whole score of a paper, 0 to the full score: exact sums of independent
// questions, each right with its own chance, not a normal curve.
struct ScoreDistribution
{
    std::vector<double> chance { 1.0 }; // chance[s]: the chance of scoring exactly s points

    double mean() const;
    double spread() const; // standard deviation, in points
    double chanceAtLeast(double mark) const;
    // The least score s with a chance of at least q of scoring s or less.
    int quantile(double q) const;

    // Adds one more question worth points, right with the chance given.
    void addQuestion(double chanceRight, int points);
    // Adds a block of questions worth points each, whose number right has the chances given.
    void addRightCount(const std::vector<double> &countChance, int points);
};

// How many of a pool's questions are right if each is asked once, each right with its own
// chance: the Poisson-binomial distribution, kept to the band where it is not negligible.
// offset is the count of chance[0]; dropped the total chance left out (below 1e-15 per step).
struct PoolRightCount
{
    int offset = 0;
    std::vector<double> chance { 1.0 };
    double dropped = 0;
};
PoolRightCount poolRightCount(const std::vector<double> &chances);

// How many are right among `drawn` questions taken uniformly at random, without replacement,
// from the pool: every question's knowing is settled first (independently), so the drawn
// right answers are hypergeometric given how many of the pool are known. Exact up to the
// band's dropped chance. With drawn at or above the pool's size the whole pool is asked.
std::vector<double> drawnRightCount(const std::vector<double> &chances, int drawn);

} // namespace vorlane::forecast
