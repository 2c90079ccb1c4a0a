#include "core/forecast/ScoreDistribution.h"

#include <algorithm>
#include <cmath>

namespace vorlane::forecast {

namespace {

// Chances smaller than this at either end of the band are dropped: the sum of everything
// dropped over a pool of 100 000 questions stays far below a rounding of the figures shown.
constexpr double Negligible = 1e-18;

} // namespace

double ScoreDistribution::mean() const
{
    double sum = 0;
    for (std::size_t s = 0; s < chance.size(); ++s)
        sum += double(s) * chance[s];
    return sum;
}

double ScoreDistribution::spread() const
{
    const double m = mean();
    double sum = 0;
    for (std::size_t s = 0; s < chance.size(); ++s)
        sum += (double(s) - m) * (double(s) - m) * chance[s];
    return std::sqrt(std::max(0.0, sum));
}

double ScoreDistribution::chanceAtLeast(double mark) const
{
    double sum = 0;
    for (std::size_t s = 0; s < chance.size(); ++s)
        if (double(s) >= mark)
            sum += chance[s];
    return std::clamp(sum, 0.0, 1.0);
}

int ScoreDistribution::quantile(double q) const
{
    double sum = 0;
    for (std::size_t s = 0; s < chance.size(); ++s) {
        sum += chance[s];
        if (sum >= q - 1e-12)
            return int(s);
    }
    return int(chance.size()) - 1;
}

void ScoreDistribution::addQuestion(double chanceRight, int points)
{
    addRightCount({ 1.0 - chanceRight, chanceRight }, points);
}

void ScoreDistribution::addRightCount(const std::vector<double> &countChance, int points)
{
    if (countChance.empty())
        return;
    const int step = std::max(0, points);
    std::vector<double> next(chance.size() + std::size_t(step) * (countChance.size() - 1), 0.0);
    for (std::size_t s = 0; s < chance.size(); ++s) {
        if (chance[s] == 0)
            continue;
        for (std::size_t k = 0; k < countChance.size(); ++k)
            next[s + k * std::size_t(step)] += chance[s] * countChance[k];
    }
    chance.swap(next);
}

PoolRightCount poolRightCount(const std::vector<double> &chances)
{
    PoolRightCount count;
    std::vector<double> &f = count.chance;
    f.reserve(1024);
    for (double p : chances) {
        p = std::clamp(p, 0.0, 1.0);
        const double q = 1.0 - p;
        f.push_back(0.0);
        for (std::size_t k = f.size() - 1; k > 0; --k)
            f[k] = f[k] * q + f[k - 1] * p;
        f[0] *= q;
        // Keep the band: what lies at the ends below the threshold is dropped and counted.
        std::size_t lead = 0;
        while (lead + 1 < f.size() && f[lead] < Negligible)
            count.dropped += f[lead++];
        if (lead > 0) {
            f.erase(f.begin(), f.begin() + std::ptrdiff_t(lead));
            count.offset += int(lead);
        }
        while (f.size() > 1 && f.back() < Negligible) {
            count.dropped += f.back();
            f.pop_back();
        }
    }
    return count;
}

std::vector<double> drawnRightCount(const std::vector<double> &chances, int drawn)
{
    const int m = int(chances.size());
    const PoolRightCount pool = poolRightCount(chances);
    if (drawn >= m) {
        std::vector<double> all(std::size_t(m) + 1, 0.0);
        for (std::size_t i = 0; i < pool.chance.size(); ++i)
            all[std::size_t(pool.offset) + i] = pool.chance[i];
        return all;
    }
    const int n = std::max(0, drawn);
    // log k! for k up to m, so each hypergeometric term is three look-ups.
    std::vector<double> logFactorial(std::size_t(m) + 1, 0.0);
    for (int k = 2; k <= m; ++k)
        logFactorial[std::size_t(k)] = logFactorial[std::size_t(k - 1)] + std::log(double(k));
    auto logChoose = [&](int a, int b) {
        return logFactorial[std::size_t(a)] - logFactorial[std::size_t(b)] - logFactorial[std::size_t(a - b)];
    };
    const double logAll = logChoose(m, n);
    std::vector<double> result(std::size_t(n) + 1, 0.0);
    for (std::size_t i = 0; i < pool.chance.size(); ++i) {
        const double w = pool.chance[i];
        if (w == 0)
            continue;
        const int known = pool.offset + int(i);
        // k right among n drawn, with `known` right ones in the pool of m.
        const int least = std::max(0, n - (m - known));
        const int most = std::min(n, known);
        for (int k = least; k <= most; ++k)
            result[std::size_t(k)]
                += w * std::exp(logChoose(known, k) + logChoose(m - known, n - k) - logAll);
    }
    // Each hypergeometric row sums to one; the rounding of the logarithms leaves it a few parts
    // in 1e11 off, which dividing by the total takes back.
    double total = 0;
    for (double c : result)
        total += c;
    if (total > 0)
        for (double &c : result)
            c /= total;
    return result;
}

} // namespace vorlane::forecast
