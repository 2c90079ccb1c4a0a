/*
 * Simulates candidates who study a thinned bank of subject 1 under one of four strategies, then
 * scores them on papers drawn on the exam day. loadBank keeps a seeded subset of the questions and
 * reads their kinds, chapters and weights, the paper's draw cells and the pass mark. simulate
 * rebuilds each Candidate from the seed and its index, lets the strategy list each day's
 * questions, answers them and calls afterDay. Each Candidate keeps two memories per question: the
 * true one, which decides answers, and the known one, which the planner sees.
 */
#include "StudySimulation.h"

#include "core/Subject.h"
#include "core/exam/PaperGenerator.h"
#include "core/progress/StudyPlan.h"
#include "core/store/Database.h"
#include "core/store/Schema.h"
#include "core/store/StoreError.h"
#include "core/study/MemoryModel.h"
#include "core/study/ReviewPlanner.h"

#include <algorithm>
#include <random>

namespace vorlane::sim {

namespace {

using study::MemoryModel;
using study::MemoryState;
using study::Rating;
using study::StoredMemory;

constexpr qint64 FirstDay = 2461000;

// The chance of answering a never-seen question right: a guess among the options of a
// single-answer kind, rarely the exact set of a multiple-choice one, never an essay.
double guessRate(const SimQuestion &q)
{
    switch (q.type) {
    case 61:
    case 64:
    case 65:
        // For example, four options give 0.25; fewer than two options count as two.
        return 1.0 / std::max(2, q.options);
    case 63:
        return 0.5;
    case 66:
        return 0.05;
    default:
        return 0;
    }
}

// One simulated candidate: the true memory (a model with perturbed parameters and a difficulty
// of its own per question) and what the program knows of it (the default model and the
// ratings alone).
class Candidate : public CandidateView
{
public:
    // Every seed comes only from options.seed and the index, so each strategy meets the same
    // candidates with the same parameters, offsets and random streams.
    Candidate(const SimulatedBank &bank, int index, const SimulationOptions &options)
        : m_bank(bank)
        , m_truth(perturbed(options.seed + 7919u * quint32(index)))
        , m_answers(options.seed + 104729u * quint32(index))
    {
        std::mt19937 random(options.seed + 7919u * quint32(index) + 1u);
        // The true difficulty differs from the model's by up to 2 either way. The offset is added
        // once, at the first answer, and the result is kept within 1 to 10.
        std::uniform_real_distribution<double> offset(-2.0, 2.0);
        const size_t n = bank.questions.size();
        m_offset.resize(n);
        for (double &d : m_offset)
            d = offset(random);
        m_true.assign(n, {});
        m_trueLast.assign(n, 0);
        m_known.assign(n, {});
        m_firstRight.assign(n, false);
        m_wrongScore.assign(n, 0);
        m_lastAnswered.assign(n, 0);
    }

    // A question counts as seen once its known memory has a review. trueRecall and every strategy
    // rely on this.
    bool seen(int q) const { return m_known[size_t(q)].reviews > 0; }
    const StoredMemory &known(int q) const override { return m_known[size_t(q)]; }
    bool firstRight(int q) const override { return m_firstRight[size_t(q)]; }
    // A negative score puts the question on the wrong list. A wrong first answer gives −3, each
    // later wrong answer lowers it by one, and each right answer raises it toward 0. So wrong,
    // right, right, right ends at 0, off the list.
    int wrongScore(int q) const { return m_wrongScore[size_t(q)]; }
    qint64 lastAnswered(int q) const { return m_lastAnswered[size_t(q)]; }

    double trueRecall(int q, qint64 day) const override
    {
        if (!seen(q))
            return guessRate(m_bank.questions[size_t(q)]);
        // Recall from the true model over the days since the last answer, using the true
        // stability.
        return m_truth.recall(double(day - m_trueLast[size_t(q)]), m_true[size_t(q)].stability);
    }

    void answer(int q, qint64 day)
    {
        std::uniform_real_distribution<double> chance(0.0, 1.0);
        // Only the truth decides the answer; the known state learns only the rating that results.
        const bool right = chance(m_answers) < trueRecall(q, day);
        const Rating rating = study::ratingFor(right);
        const size_t i = size_t(q);
        const bool first = !seen(q);
        if (first)
            m_firstRight[i] = right;
        m_true[i] = m_truth.review(m_true[i], double(day - m_trueLast[i]), rating);
        if (first)
            m_true[i].difficulty = std::clamp(m_true[i].difficulty + m_offset[i], 1.0, 10.0);
        m_trueLast[i] = day;
        // The known memory is reviewed with the default model, so it drifts from the truth by the
        // perturbed parameters and the offsets.
        m_known[i] = m_known[i].reviewed(day, rating, m_model);
        // The wrong list as recording keeps it (AnswerEffect).
        if (first)
            m_wrongScore[i] = right ? 0 : -3;
        else if (!right)
            --m_wrongScore[i];
        else if (m_wrongScore[i] < 0)
            ++m_wrongScore[i];
        m_lastAnswered[i] = day;
    }

    const MemoryModel &model() const { return m_model; }

private:
    // Each parameter of the default model is multiplied by its own factor between 0.8 and 1.2.
    static MemoryModel perturbed(quint32 seed)
    {
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> factor(0.8, 1.2);
        MemoryModel::Parameters w = MemoryModel::defaults();
        for (double &p : w)
            p *= factor(random);
        return MemoryModel(w);
    }

    const SimulatedBank &m_bank;
    MemoryModel m_truth;
    MemoryModel m_model;
    std::mt19937 m_answers;
    std::vector<double> m_offset;
    std::vector<MemoryState> m_true;
    std::vector<qint64> m_trueLast;
    std::vector<StoredMemory> m_known;
    std::vector<bool> m_firstRight;
    std::vector<int> m_wrongScore;
    std::vector<qint64> m_lastAnswered;
};

// Picks new questions first, then the wrong list, both in bank order, then the other seen
// questions with the least recently answered first. The three groups do not overlap, so no
// question appears twice. Once unseen questions fill the budget, that day takes no reviews.
std::vector<int> chapterDay(const SimulatedBank &bank, const Candidate &c, int budget)
{
    std::vector<int> day;
    const int n = int(bank.questions.size());
    for (int q = 0; q < n && int(day.size()) < budget; ++q)
        if (!c.seen(q))
            day.push_back(q);
    for (int q = 0; q < n && int(day.size()) < budget; ++q)
        if (c.seen(q) && c.wrongScore(q) < 0)
            day.push_back(q);
    if (int(day.size()) < budget) {
        // The wrong list done, the longest unpractised come round again.
        std::vector<int> rest;
        for (int q = 0; q < n; ++q)
            if (c.seen(q) && c.wrongScore(q) >= 0)
                rest.push_back(q);
        std::stable_sort(
            rest.begin(), rest.end(), [&](int a, int b) { return c.lastAnswered(a) < c.lastAnswered(b); });
        for (int q : rest) {
            if (int(day.size()) >= budget)
                break;
            day.push_back(q);
        }
    }
    return day;
}

// Hands the review planner every seen question with its known memory, plus up to budget unseen
// ones in freshOrder. It returns the planner's keys, which are question indices. When weighted,
// items carry their bank weight, and unseen questions in a pool of weight 0 are left out of
// input.unseen.
std::vector<int> plannedDay(const SimulatedBank &bank, const Candidate &c, int budget, qint64 today,
    qint64 examDay, bool weighted, const std::vector<int> &freshOrder)
{
    std::vector<study::ReviewItem> seen;
    std::vector<study::ReviewItem> fresh;
    study::DayPlanInput input;
    input.today = today;
    input.examDay = examDay;
    input.retention = StudyPlan::DefaultRetention;
    input.budget = budget;
    for (int q = 0; q < int(bank.questions.size()); ++q) {
        const double weight = weighted ? bank.questions[size_t(q)].weight : 1.0;
        if (c.seen(q))
            seen.push_back({ q, weight, c.known(q) });
        else if (!weighted
            || bank.weights.byPool.value(
                   study::PoolWeights::key(bank.questions[size_t(q)].type, bank.questions[size_t(q)].chapter))
                > 0)
            ++input.unseen;
    }
    for (int q : freshOrder) {
        if (int(fresh.size()) >= budget)
            break;
        if (!c.seen(q))
            fresh.push_back({ q, weighted ? bank.questions[size_t(q)].weight : 1.0, {} });
    }
    std::vector<int> day;
    for (const study::PlannedReview &p : study::planDay(seen, fresh, input, c.model()))
        day.push_back(p.key);
    return day;
}

} // namespace

QString strategyName(Strategy strategy)
{
    switch (strategy) {
    case Strategy::Chapter:
        return QStringLiteral("chapter");
    case Strategy::Fsrs:
        return QStringLiteral("fsrs");
    case Strategy::Exam:
        return QStringLiteral("exam");
    case Strategy::ExamUnweighted:
        return QStringLiteral("exam-unweighted");
    }
    // Reached only for a value outside the four strategies, which gives an empty name.
    return {};
}

// Within one transaction, deletes every tab_answ row whose A1 is not among the first questions ids
// of a seeded shuffle of subject 1's ids. Rows of other subjects are deleted too. If questions
// exceeds the number of ids, all subject 1 rows are kept.
Result<SimulatedBank> loadBank(const QString &path, int questions, quint32 seed)
{
    auto opened = openBank(path);
    if (!opened)
        return opened.status();
    Database &db = **opened;
    SimulatedBank bank;
    try {
        QStringList ids;
        {
            Statement subject
                = db.prepare(QStringLiteral("SELECT A1 FROM tab_answ WHERE substr(A10,1,1)='1'"));
            while (subject.next())
                ids << subject.text(0);
        }
        std::mt19937 random(seed);
        std::shuffle(ids.begin(), ids.end(), random);
        Transaction thinning(db);
        db.execScript(QStringLiteral("CREATE TEMP TABLE kept (A1 TEXT PRIMARY KEY)"));
        Statement keep = db.prepare(QStringLiteral("INSERT INTO kept VALUES (?1)"));
        for (const QString &id : ids.mid(0, questions)) {
            keep.bind(1, id);
            keep.exec();
            keep.reset();
        }
        db.execScript(QStringLiteral("DELETE FROM tab_answ WHERE A1 NOT IN (SELECT A1 FROM kept)"));
        thinning.commit();
        const Result<study::PoolWeights> weights = study::readPoolWeights(db);
        if (!weights)
            return weights.status();
        bank.weights = *weights;
        Statement rows
            = db.prepare(QStringLiteral("SELECT A13, A10, coalesce(A2_1,4), A1 FROM tab_answ WHERE "
                                        "coalesce(F1,0)<>1 ORDER BY A10, A13, xx, A1"));
        while (rows.next()) {
            SimQuestion q;
            q.type = int(rows.integer(0));
            q.chapter = rows.text(1);
            q.options = int(rows.integer(2));
            q.id = rows.text(3);
            q.weight = bank.weights.weightOf(q.type, q.chapter);
            bank.questions.push_back(q);
        }
        const Subject first = Subject::fromNumber(1);
        Statement types = db.prepare(QStringLiteral("SELECT A1, coalesce(B3,0) FROM ") + first.typeTable());
        while (types.next()) {
            // Each draw group of each type becomes one cell. The cell holds its count, the type's
            // points from B3, and the indices of kept questions of that type whose chapter starts
            // with the group's prefix.
            for (const exam::DrawGroup &group : exam::drawGroups(1, int(types.integer(0)))) {
                PaperCell cell;
                cell.count = group.count;
                cell.points = double(types.integer(1));
                for (int i = 0; i < int(bank.questions.size()); ++i)
                    if (bank.questions[size_t(i)].type == group.type
                        && bank.questions[size_t(i)].chapter.startsWith(group.prefix))
                        cell.pool.push_back(i);
                bank.paper.push_back(cell);
            }
        }
        const Result<StudyPlan> plan = readStudyPlan(db);
        // Without such a plan the bank keeps its own passMark.
        if (plan && plan->leastMark > 0)
            bank.passMark = plan->leastMark;
    } catch (const StoreError &error) {
        // Any store failure while thinning or reading becomes a read failure.
        return storeFailure(error, StoreAction::Read);
    }
    return bank;
}

Outcome simulate(const SimulatedBank &bank, Strategy strategy, const SimulationOptions &options)
{
    Outcome outcome;
    // Days run from FirstDay up to but not including examDay, which is options.days days in all.
    const qint64 examDay = FirstDay + options.days;
    // The order new questions come in: the catalogue's, or the pools a paper counts most first
    // (as the day's list takes them from the bank).
    std::vector<int> catalogueOrder(bank.questions.size());
    for (int i = 0; i < int(catalogueOrder.size()); ++i)
        catalogueOrder[size_t(i)] = i;
    std::vector<int> weightOrder = catalogueOrder;
    // The sort is stable, so questions of equal weight keep catalogue order.
    std::stable_sort(weightOrder.begin(), weightOrder.end(),
        [&](int a, int b) { return bank.questions[size_t(a)].weight > bank.questions[size_t(b)].weight; });

    double scoreSum = 0;
    int passed = 0;
    int papers = 0;
    double unseenSum = 0;
    for (int index = 0; index < options.candidates; ++index) {
        Candidate candidate(bank, index, options);
        for (qint64 today = FirstDay; today < examDay; ++today) {
            std::vector<int> day;
            switch (strategy) {
            case Strategy::Chapter:
                day = chapterDay(bank, candidate, options.answersPerDay);
                break;
            case Strategy::Fsrs:
                // Passes 0 as the exam day, gives every question weight 1 and takes new questions
                // in catalogue order.
                day = plannedDay(bank, candidate, options.answersPerDay, today, 0, false, catalogueOrder);
                break;
            case Strategy::Exam:
                day = plannedDay(bank, candidate, options.answersPerDay, today, examDay, true, weightOrder);
                break;
            case Strategy::ExamUnweighted:
                day = plannedDay(
                    bank, candidate, options.answersPerDay, today, examDay, false, catalogueOrder);
                break;
            }
            for (int q : day)
                candidate.answer(q, today);
            if (options.afterDay)
                options.afterDay(index, candidate, int(today + 1 - FirstDay), today + 1);
        }
        // The same papers for every strategy: their draw depends on the candidate alone.
        std::mt19937 draw(options.seed + 31u * quint32(index) + 5u);
        std::uniform_real_distribution<double> chance(0.0, 1.0);
        for (int p = 0; p < options.papers; ++p) {
            double expected = 0;
            double realised = 0;
            for (const PaperCell &cell : bank.paper) {
                std::vector<int> pool = cell.pool;
                // A cell whose pool is smaller than its count draws the whole pool.
                const int take = std::min<int>(cell.count, int(pool.size()));
                for (int i = 0; i < take; ++i) {
                    // This is a partial Fisher–Yates shuffle: position i takes a random question
                    // from those not yet drawn.
                    std::uniform_int_distribution<int> pick(i, int(pool.size()) - 1);
                    std::swap(pool[size_t(i)], pool[size_t(pick(draw))]);
                    const double recall = candidate.trueRecall(pool[size_t(i)], examDay);
                    expected += cell.points * recall;
                    realised += chance(draw) < recall ? cell.points : 0;
                }
            }
            scoreSum += expected;
            // expected adds each drawn question's points times its true recall, while realised
            // draws the answers. Only realised decides the pass.
            passed += realised >= bank.passMark;
            ++papers;
        }
        int unseen = 0;
        for (int q = 0; q < int(bank.questions.size()); ++q)
            unseen += !candidate.seen(q);
        // The max keeps an empty bank from dividing by zero.
        unseenSum += double(unseen) / double(std::max<size_t>(1, bank.questions.size()));
    }
    if (papers > 0) {
        outcome.expectedScore = scoreSum / papers;
        outcome.passRate = double(passed) / papers;
    }
    // With no candidates nothing is averaged and unseen is 0.
    outcome.unseen = options.candidates > 0 ? unseenSum / options.candidates : 0;
    return outcome;
}

} // namespace vorlane::sim
