// vorlane_forecastsim: how far the exam forecast lands from the truth on simulated candidates.
//
// Each candidate studies subject 1's draw table (60 single-choice questions of 1 point from a
// pool of 1 500, 20 multiple-choice of 2 points from 500) for 60 days, 80 answers a day: due
// reviews first at 90 % retention, then new questions chapter by chapter. The candidate's true
// memory follows the model with every parameter perturbed by up to 20 % and a random
// difficulty per question, and a never-seen question is right with its own chance (the
// chapter's knack ± 0.1); so the forecast's model is not the truth. At days 15, 30, 45 and 60
// the forecast (the program's: memory states of the default model, first-answer priors per
// chapter, the exact distribution over the draw) is set against the truth: the exact expected
// score of a drawn paper with the true chances, and 200 papers drawn and answered with them.
//
//   vorlane_forecastsim [--candidates 5] [--seed 20261213]

#include "core/forecast/AnswerChances.h"
#include "core/forecast/ScoreDistribution.h"
#include "core/study/MemoryModel.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace vorlane;
using forecast::FirstAnswerPrior;

namespace {

constexpr int Chapters = 10;
constexpr int Days = 60;
constexpr int AnswersPerDay = 80;
constexpr int Papers = 200;
constexpr double PassShare = 0.6;

struct Cell
{
    int first; // questions [first, first + size)
    int size;
    int drawn;
    int points;
};
const Cell Cells[] = { { 0, 1500, 60, 1 }, { 1500, 500, 20, 2 } };
constexpr int Questions = 2000;

struct Question
{
    int chapter;
    double knack; // chance of a right first answer, before it is learnt
    double offset; // the true difficulty's difference from the model's
    study::MemoryState model; // what the program knows
    study::MemoryState truth;
    int last = -1; // day of the last answer; -1 never
    bool firstRight = false;
};

struct Candidate
{
    std::vector<Question> questions;
    study::MemoryModel truthModel;
};

Candidate makeCandidate(QRandomGenerator &random)
{
    study::MemoryModel::Parameters w = study::MemoryModel::defaults();
    for (double &p : w)
        p *= 0.8 + 0.4 * random.generateDouble();
    Candidate candidate { {}, study::MemoryModel(w) };
    double knack[Chapters];
    for (double &k : knack)
        k = 0.35 + 0.45 * random.generateDouble();
    for (int i = 0; i < Questions; ++i) {
        Question q;
        q.chapter = (i % 1500) * Chapters / (i < 1500 ? 1500 : 500);
        q.chapter = std::min(q.chapter, Chapters - 1);
        q.knack = std::clamp(knack[q.chapter] + 0.2 * (random.generateDouble() - 0.5), 0.05, 0.95);
        q.offset = 4.0 * (random.generateDouble() - 0.5);
        candidate.questions.push_back(q);
    }
    return candidate;
}

double trueChance(const Candidate &c, const Question &q, int day)
{
    if (q.last < 0)
        return q.knack;
    return c.truthModel.recall(day - q.last, q.truth.stability);
}

void answer(Candidate &c, Question &q, int day, QRandomGenerator &random)
{
    const bool right = random.generateDouble() < trueChance(c, q, day);
    const study::Rating rating = study::ratingFor(right);
    static const study::MemoryModel model;
    const double elapsed = q.last < 0 ? 0 : day - q.last;
    if (q.last < 0)
        q.firstRight = right;
    q.model = model.review(q.model, elapsed, rating);
    const bool first = q.truth.isNew();
    q.truth = c.truthModel.review(q.truth, elapsed, rating);
    if (first)
        q.truth.difficulty = std::clamp(q.truth.difficulty + q.offset, 1.0, 10.0);
    q.last = day;
}

void studyDay(Candidate &c, int day, int &nextNew, QRandomGenerator &random)
{
    static const study::MemoryModel model;
    std::vector<std::pair<double, int>> due;
    for (int i = 0; i < Questions; ++i) {
        const Question &q = c.questions[std::size_t(i)];
        if (q.last >= 0 && q.last < day) {
            const double r = model.recall(day - q.last, q.model.stability);
            if (r < 0.9)
                due.push_back({ r, i });
        }
    }
    std::sort(due.begin(), due.end());
    int budget = AnswersPerDay;
    for (const auto &[r, i] : due) {
        if (budget == 0)
            break;
        answer(c, c.questions[std::size_t(i)], day, random);
        --budget;
    }
    // New questions chapter by chapter: the order the catalogue lists them.
    static std::vector<int> order = [] {
        std::vector<int> o(Questions);
        for (int i = 0; i < Questions; ++i)
            o[std::size_t(i)] = i;
        std::stable_sort(o.begin(), o.end(), [](int a, int b) {
            auto chapter = [](int i) {
                return std::min(Chapters - 1, (i % 1500) * Chapters / (i < 1500 ? 1500 : 500));
            };
            return chapter(a) < chapter(b);
        });
        return o;
    }();
    while (budget > 0 && nextNew < Questions) {
        answer(c, c.questions[std::size_t(order[std::size_t(nextNew++)])], day, random);
        --budget;
    }
}

struct Check
{
    double forecast = 0;
    double passChance = 0;
    double truth = 0; // exact expectation with the true chances
    double paperError = 0; // mean |forecast − score| over drawn papers
    double brier = 0;
};

Check check(const Candidate &c, int day, QRandomGenerator &random)
{
    static const study::MemoryModel model;
    // The prior as the program makes it: first answers per chapter, the subject where too few.
    int asked[Chapters] = {}, right[Chapters] = {};
    for (const Question &q : c.questions) {
        if (q.last >= 0 && asked[q.chapter] < FirstAnswerPrior::SampledPerChapter) {
            ++asked[q.chapter];
            right[q.chapter] += q.firstRight;
        }
    }
    int allAsked = 0, allRight = 0;
    for (int ch = 0; ch < Chapters; ++ch) {
        allAsked += asked[ch];
        allRight += right[ch];
    }
    const double subjectShare = allAsked ? double(allRight) / allAsked : 0.5;
    auto prior = [&](int ch) {
        return asked[ch] >= FirstAnswerPrior::LeastPerChapter ? double(right[ch]) / asked[ch] : subjectShare;
    };
    int full = 0;
    forecast::ScoreDistribution scores;
    Check result;
    for (const Cell &cell : Cells) {
        std::vector<double> chances;
        double truthSum = 0;
        for (int i = cell.first; i < cell.first + cell.size; ++i) {
            const Question &q = c.questions[std::size_t(i)];
            chances.push_back(q.last < 0 ? prior(q.chapter) : model.recall(day - q.last, q.model.stability));
            truthSum += trueChance(c, q, day);
        }
        scores.addRightCount(forecast::drawnRightCount(chances, cell.drawn), cell.points);
        result.truth += cell.points * truthSum * double(cell.drawn) / double(cell.size);
        full += cell.points * cell.drawn;
    }
    const double mark = PassShare * full;
    result.forecast = scores.mean();
    result.passChance = scores.chanceAtLeast(mark);
    for (int p = 0; p < Papers; ++p) {
        double score = 0;
        for (const Cell &cell : Cells) {
            std::vector<int> pool(std::size_t(cell.size));
            for (int i = 0; i < cell.size; ++i)
                pool[std::size_t(i)] = cell.first + i;
            for (int k = 0; k < cell.drawn; ++k) {
                const int j = k + int(random.bounded(quint32(cell.size - k)));
                std::swap(pool[std::size_t(k)], pool[std::size_t(j)]);
                const Question &q = c.questions[std::size_t(pool[std::size_t(k)])];
                score += random.generateDouble() < trueChance(c, q, day) ? cell.points : 0;
            }
        }
        result.paperError += std::abs(result.forecast - score) / Papers;
        const double passed = score >= mark ? 1.0 : 0.0;
        result.brier += (result.passChance - passed) * (result.passChance - passed) / Papers;
    }
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    int candidates = 5;
    quint32 seed = 20261213;
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args.at(i) == QLatin1String("--candidates"))
            candidates = std::max(1, args.at(i + 1).toInt());
        else if (args.at(i) == QLatin1String("--seed"))
            seed = args.at(i + 1).toUInt();
    }
    QRandomGenerator random(seed);
    const int checkDays[] = { 15, 30, 45, 60 };
    constexpr int Checks = 4;
    Check sums[Checks];
    double truthError[Checks] = {};
    const double full = 100;
    for (int n = 0; n < candidates; ++n) {
        Candidate c = makeCandidate(random);
        int nextNew = 0;
        int at = 0;
        for (int day = 1; day <= Days; ++day) {
            studyDay(c, day, nextNew, random);
            if (at < Checks && day == checkDays[at]) {
                const Check one = check(c, day + 1, random);
                sums[at].forecast += one.forecast / candidates;
                sums[at].truth += one.truth / candidates;
                sums[at].paperError += one.paperError / candidates;
                sums[at].brier += one.brier / candidates;
                truthError[at] += std::abs(one.forecast - one.truth) / candidates;
                ++at;
            }
        }
    }
    double meanError = 0;
    for (int at = 0; at < Checks; ++at) {
        std::printf(
            "day=%d forecast=%.2f truth=%.2f error_vs_truth=%.2f%% error_vs_paper=%.2f%% brier=%.3f\n",
            checkDays[at], sums[at].forecast, sums[at].truth, 100 * truthError[at] / full,
            100 * sums[at].paperError / full, sums[at].brier);
        meanError += truthError[at] / Checks;
    }
    std::printf(
        "candidates=%d mean_error_vs_truth=%.2f%% of the full score\n", candidates, 100 * meanError / full);
    return 0;
}
