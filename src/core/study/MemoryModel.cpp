/*
 * Computes a question's chance of recall, its review interval, and the stability and difficulty
 * that follow a rating, from 21 parameters. The constructor derives the decay and factor once, so
 * recall and rawInterval are exact inverses of each other. review combines them with the
 * difficulty update.
 */
#include "core/study/MemoryModel.h"

#include <algorithm>
#include <cmath>

namespace vorlane::study {

namespace {

double clampDifficulty(double d)
{
    return std::clamp(d, 1.0, 10.0);
}

// Keeps stability between LeastStability and LongestInterval days, so it never reaches zero.
double clampStability(double s)
{
    return std::clamp(s, MemoryModel::LeastStability, MemoryModel::LongestInterval);
}

} // namespace

const MemoryModel::Parameters &MemoryModel::defaults()
{
    static const Parameters w = { 0.212, 1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001, 1.8722,
        0.1666, 0.796, 1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542 };
    return w;
}

MemoryModel::MemoryModel()
    : MemoryModel(defaults())
{
}

// The factor makes recall equal 0.9 when the elapsed days equal the stability: (1 + factor)^decay
// = 0.9^(decay/decay) = 0.9.
MemoryModel::MemoryModel(const Parameters &w)
    : m_w(w)
    , m_decay(-w[20])
    , m_factor(std::pow(0.9, 1.0 / m_decay) - 1.0)
{
}

double MemoryModel::recall(double elapsedDays, double stability) const
{
    // A state never reviewed has no recall.
    if (stability <= 0)
        return 0;
    return std::pow(1.0 + m_factor * std::max(0.0, elapsedDays) / stability, m_decay);
}

double MemoryModel::rawInterval(double retention, double stability) const
{
    // Solves recall(t, stability) = retention for t; at a retention of 0.9 it gives the stability
    // itself.
    return stability / m_factor * (std::pow(retention, 1.0 / m_decay) - 1.0);
}

int MemoryModel::interval(double retention, double stability) const
{
    const double days = std::round(rawInterval(retention, stability));
    // For example, a raw interval of 0.3 rounds to 0 and is raised to 1.
    return int(std::clamp(days, 1.0, LongestInterval));
}

double MemoryModel::rawInitialDifficulty(double grade) const
{
    return m_w[4] - std::exp(m_w[5] * (grade - 1.0)) + 1.0;
}

double MemoryModel::initialDifficulty(Rating rating) const
{
    return clampDifficulty(rawInitialDifficulty(double(rating)));
}

double MemoryModel::nextDifficulty(double difficulty, Rating rating) const
{
    const double delta = -m_w[6] * (double(rating) - 3.0);
    const double damped = difficulty + delta * (10.0 - difficulty) / 9.0;
    // Mean reversion towards the (unclamped) difficulty of a first Easy.
    return clampDifficulty(m_w[7] * rawInitialDifficulty(4) + (1.0 - m_w[7]) * damped);
}

MemoryState MemoryModel::review(const MemoryState &state, double elapsedDays, Rating rating) const
{
    const int g = int(rating);
    // A first review takes its stability straight from the parameter of its grade, from m_w[0] for
    // Again up to m_w[3] for Easy.
    if (state.isNew())
        return { m_w[g - 1], initialDifficulty(rating) };
    const double s = state.stability;
    const double d = state.difficulty;
    double next = s;
    if (elapsedDays < 1) {
        double increase = std::exp(m_w[17] * (g - 3 + m_w[18])) * std::pow(s, -m_w[19]);
        // On a same-day review, Good or Easy never lowers stability; Again or Hard may.
        if (g >= 3)
            increase = std::max(increase, 1.0);
        next = s * increase;
    } else {
        const double r = recall(elapsedDays, s);
        if (rating == Rating::Again) {
            const double lapse = m_w[11] * std::pow(d, -m_w[12]) * (std::pow(s + 1.0, m_w[13]) - 1.0)
                * std::exp(m_w[14] * (1.0 - r));
            // A lapse never leaves stability above the previous stability divided by
            // exp(m_w[17]*m_w[18]).
            next = std::min(lapse, s / std::exp(m_w[17] * m_w[18]));
        } else {
            const double hard = rating == Rating::Hard ? m_w[15] : 1.0;
            const double easy = rating == Rating::Easy ? m_w[16] : 1.0;
            next = s
                * (1.0
                    + std::exp(m_w[8]) * (11.0 - d) * std::pow(s, -m_w[9])
                        * (std::exp(m_w[10] * (1.0 - r)) - 1.0) * hard * easy);
        }
    }
    return { clampStability(next), nextDifficulty(d, rating) };
}

} // namespace vorlane::study
