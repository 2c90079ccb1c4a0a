#pragma once

#include "core/Status.h"
#include "core/study/TodayReview.h"

#include <QList>
#include <QString>

#include <functional>
#include <vector>

namespace vorlane::sim {

enum class Strategy {
    Chapter, // the program as it was: new questions chapter by chapter, then the wrong ones again
    Fsrs, // a plain review at 90 % retention, filled with new questions
    Exam, // 今日复习: aimed at the exam day
    ExamUnweighted, // the same aimed at the exam day, every question weighing alike (how much the weights
                    // give)
};
QString strategyName(Strategy strategy);

struct SimQuestion
{
    QString id;
    int type = 0;
    QString chapter;
    int options = 4;
    double weight = 0; // from the draw tables, as the day's list weighs it
};

// A paper's cell: so many questions of these (indices), each worth points.
struct PaperCell
{
    std::vector<int> pool;
    int count = 0;
    double points = 0;
};

struct SimulatedBank
{
    std::vector<SimQuestion> questions; // in the order the catalogue lists them
    std::vector<PaperCell> paper; // subject 1's draw table
    study::PoolWeights weights;
    double passMark = 60;
};

// The bank the candidate of subject 1 studies: of the demo bank at path, questions of subject 1
// alone, thinned at random (seeded) to exactly questions of them, the rest removed from the
// file so that the draw-table weights are the kept pools'.
Result<SimulatedBank> loadBank(const QString &path, int questions, quint32 seed);

// What a measure taken beside the score sees of a candidate after a day's study: what the
// program knows (its model's states, the first answers) and the truth.
class CandidateView
{
public:
    virtual ~CandidateView() = default;
    virtual const study::StoredMemory &known(int q) const = 0; // reviews 0: never answered
    virtual bool firstRight(int q) const = 0;
    virtual double trueRecall(int q, qint64 day) const = 0;
};

struct SimulationOptions
{
    int days = 60;
    int answersPerDay = 80;
    int candidates = 5;
    int papers = 200;
    quint32 seed = 20261213;
    // Called after each day's study: the candidate, the days studied so far, the next day.
    std::function<void(int candidate, const CandidateView &view, int daysStudied, qint64 nextDay)> afterDay;
};

struct Outcome
{
    double expectedScore = 0; // mean over candidates and papers of points × true recall
    double passRate = 0; // papers (answered with their true recall) at or above the pass mark
    double unseen = 0; // share of the bank never answered by the exam day
};

Outcome simulate(const SimulatedBank &bank, Strategy strategy, const SimulationOptions &options);

} // namespace vorlane::sim
