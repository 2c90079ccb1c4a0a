#pragma once

#include <array>

namespace vorlane::study {

// The memory model of one question (FSRS-6, docs/study.md): how firmly it is held (stability,
// in days until recall falls to 90 %) and how hard it is (difficulty, 1 to 10).
enum class Rating : int { Again = 1, Hard = 2, Good = 3, Easy = 4 };

// A right answer (会) is Good, a wrong one (不会) is Again, however long it took: the time
// allowed per type is a pace for practice, not a sign of a weak memory.
inline Rating ratingFor(bool right)
{
    return right ? Rating::Good : Rating::Again;
}

struct MemoryState
{
    double stability = 0; // 0: never reviewed
    double difficulty = 0;

    bool isNew() const { return stability <= 0; }
    friend bool operator==(const MemoryState &, const MemoryState &) = default;
};

class MemoryModel
{
public:
    static constexpr int ParameterCount = 21;
    using Parameters = std::array<double, ParameterCount>;
    static constexpr double LongestInterval = 36500;
    static constexpr double LeastStability = 0.001;

    // The published defaults.
    MemoryModel();
    explicit MemoryModel(const Parameters &w);

    static const Parameters &defaults();
    const Parameters &parameters() const { return m_w; }

    // The chance of recall after elapsedDays without a review.
    double recall(double elapsedDays, double stability) const;
    // Days until recall falls to the retention, unrounded.
    double rawInterval(double retention, double stability) const;
    // The same as whole days, at least 1 and at most LongestInterval.
    int interval(double retention, double stability) const;

    // The state after a review given elapsedDays after the last one (any value for the first).
    MemoryState review(const MemoryState &state, double elapsedDays, Rating rating) const;

    double initialDifficulty(Rating rating) const; // clamped to [1, 10]

private:
    double rawInitialDifficulty(double grade) const;
    double nextDifficulty(double difficulty, Rating rating) const;

    Parameters m_w;
    double m_decay;
    double m_factor;
};

} // namespace vorlane::study
