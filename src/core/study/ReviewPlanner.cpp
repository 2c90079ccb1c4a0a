#include "core/study/ReviewPlanner.h"

#include <algorithm>
#include <cmath>

namespace vorlane::study {

namespace {

bool examAhead(const DayPlanInput &input)
{
    return input.examDay > input.today;
}

// What a first answer brings to the exam day (or, without one, to the weight alone).
double newGain(const ReviewItem &item, const DayPlanInput &input, const MemoryModel &model)
{
    if (!examAhead(input))
        return item.weight;
    const double first = model.review({}, 0, Rating::Good).stability;
    return item.weight * model.recall(double(input.examDay - input.today), first);
}

} // namespace

int newQuestionPace(const DayPlanInput &input)
{
    if (input.unseen <= 0)
        return 0;
    if (!examAhead(input))
        return input.budget;
    const qint64 daysLeft = input.examDay - input.today;
    const qint64 reserve = std::min<qint64>(14, daysLeft / 5);
    const qint64 intakeDays = std::max<qint64>(1, daysLeft - reserve);
    return int(std::min<qint64>(input.budget, (input.unseen + intakeDays - 1) / intakeDays));
}

std::vector<PlannedReview> planDay(const std::vector<ReviewItem> &seen, const std::vector<ReviewItem> &fresh,
    const DayPlanInput &input, const MemoryModel &model)
{
    const bool exam = examAhead(input);
    const double daysToExam = double(input.examDay - input.today);
    const int budget = std::max(0, input.budget);
    // With an exam ahead the pace comes first; without, the reviews do.
    const int newFirst = exam ? std::min({ newQuestionPace(input), int(fresh.size()), budget }) : 0;
    const auto byGain = [](const PlannedReview &a, const PlannedReview &b) {
        return a.gain != b.gain ? a.gain > b.gain : a.key < b.key;
    };
    // Only the best `room` reviews can be taken: kept in a heap whose front is the weakest of
    // them, so that a question whose gain cannot beat it is not weighed in full.
    const size_t room = size_t(budget - newFirst);
    std::vector<PlannedReview> reviews;
    reviews.reserve(room);
    const auto offer = [&](const PlannedReview &review) {
        if (reviews.size() < room) {
            reviews.push_back(review);
            std::push_heap(reviews.begin(), reviews.end(), byGain);
        } else if (byGain(review, reviews.front())) {
            std::pop_heap(reviews.begin(), reviews.end(), byGain);
            reviews.back() = review;
            std::push_heap(reviews.begin(), reviews.end(), byGain);
        }
    };
    const auto beaten
        = [&](double mostGain) { return reviews.size() == room && mostGain < reviews.front().gain; };
    for (size_t i = 0; i < seen.size() && room > 0; ++i) {
        const ReviewItem &item = seen[i];
        const StoredMemory &m = item.memory;
        if (m.state.isNew())
            continue;
        const double elapsed = double(input.today - m.lastDay);
        const double recallNow = model.recall(elapsed, m.state.stability);
        const bool due = recallNow < input.retention;
        if (!exam) {
            if (due)
                offer({ item.key, ReviewReason::Due, item.weight * (1.0 - recallNow) });
            continue;
        }
        const double onExamDay = model.recall(elapsed + daysToExam, m.state.stability);
        if (!due && onExamDay >= input.retention)
            continue;
        // No review brings more than the recall still missing on the exam day.
        if (beaten(item.weight * (1.0 - onExamDay)))
            continue;
        const MemoryState good = model.review(m.state, elapsed, Rating::Good);
        // As late as is still safe: only once a review today would itself carry the question to
        // the exam day above the target; before that, waiting loses nothing.
        if (!due && daysToExam > model.rawInterval(input.retention, good.stability))
            continue;
        // Expected recall on the exam day if reviewed today, a right answer moving it as Good
        // and a wrong one as Again with today's chance of recall.
        const MemoryState again = model.review(m.state, elapsed, Rating::Again);
        const double reviewed = recallNow * model.recall(daysToExam, good.stability)
            + (1.0 - recallNow) * model.recall(daysToExam, again.stability);
        offer({ item.key, due ? ReviewReason::Due : ReviewReason::ExamSafety,
            item.weight * (reviewed - onExamDay) });
    }
    std::sort(reviews.begin(), reviews.end(), byGain);

    std::vector<PlannedReview> day;
    day.reserve(size_t(budget));
    size_t nextFresh = 0;
    const auto takeFresh = [&](int count) {
        for (int i = 0; i < count && nextFresh < fresh.size(); ++i, ++nextFresh)
            day.push_back(
                { fresh[nextFresh].key, ReviewReason::New, newGain(fresh[nextFresh], input, model) });
    };
    takeFresh(newFirst);
    day.insert(day.end(), reviews.cbegin(), reviews.cend());
    // Without an exam date the list is a plain schedule: what is left goes to new questions.
    // With one, only as many as the pace asks for come in; the spare time goes to them too
    // while any are left, since an unseen question is the largest gain there is.
    takeFresh(budget - int(day.size()));
    std::sort(day.begin(), day.end(), byGain);
    return day;
}

std::vector<int> reviewWorkload(
    const std::vector<StoredMemory> &seen, const DayPlanInput &input, int days, const MemoryModel &model)
{
    std::vector<int> load(size_t(std::max(0, days)), 0);
    if (days <= 0)
        return load;
    const qint64 end = input.today + days;
    // Every review on the day recall reaches the target, remembered, until the end.
    const auto follow = [&](MemoryState state, qint64 last) {
        qint64 day = std::max(input.today, last + model.interval(input.retention, state.stability));
        while (day < end) {
            ++load[size_t(day - input.today)];
            state = model.review(state, double(day - last), Rating::Good);
            last = day;
            day += model.interval(input.retention, state.stability);
        }
    };
    for (const StoredMemory &m : seen)
        if (!m.state.isNew())
            follow(m.state, m.lastDay);
    const MemoryState first = model.review({}, 0, Rating::Good);
    DayPlanInput pace = input;
    for (int i = 0; i < days && pace.unseen > 0; ++i) {
        pace.today = input.today + i;
        const int fresh = newQuestionPace(pace);
        load[size_t(i)] += fresh;
        pace.unseen -= fresh;
        for (int n = 0; n < fresh; ++n)
            follow(first, pace.today);
    }
    return load;
}

} // namespace vorlane::study
