#pragma once

#include "core/study/StudyHistory.h"

#include <vector>

namespace vorlane::study {

// Why a question is on the day's list; the practice window's notice board names it.
enum class ReviewReason {
    Due, // 到期: its recall has fallen below the target
    ExamSafety, // 考前巩固: it would be below the target on the exam day, and one review now carries it there
    New, // 新题: never answered, brought in at the pace the exam date needs
};

// One question as the planner sees it. The weight is what the question adds to a paper's
// expected score per unit of recall: the points its pool carries on a paper of its subject,
// shared among the pool's questions.
struct ReviewItem
{
    int key = 0; // the caller's own index
    double weight = 0;
    StoredMemory memory; // stability 0 for a question never answered
};

struct DayPlanInput
{
    qint64 today = 0; // Julian day numbers
    qint64 examDay = 0; // 0: no exam date
    double retention = 0.9;
    int budget = 50; // answers of the day
    qint64 unseen = 0; // never-answered questions that count, of the whole bank
};

struct PlannedReview
{
    int key = 0;
    ReviewReason reason = ReviewReason::Due;
    double gain = 0; // expected exam score gained by this review (exam ahead), else recall regained × weight
};

// The day's list, ordered by gain. seen: every answered question not voided; fresh: the
// never-answered questions that could come in today, in the order they should (at most the
// budget is taken). The budget goes first to the new questions the pace needs, then to the
// reviews by gain, and what is left to more new questions. Without an exam day ahead it is a
// plain retention schedule: the questions below the target, then new ones.
std::vector<PlannedReview> planDay(const std::vector<ReviewItem> &seen, const std::vector<ReviewItem> &fresh,
    const DayPlanInput &input, const MemoryModel &model = MemoryModel());

// New questions a day at the pace the exam date needs: every counted question seen while a
// fifth of the time (at most two weeks) is left for reviewing the last of them.
int newQuestionPace(const DayPlanInput &input);

// Reviews per day from today on (index 0 is today) if every question is reviewed on the day
// its recall falls to the target and remembered, plus the new questions at the pace.
std::vector<int> reviewWorkload(const std::vector<StoredMemory> &seen, const DayPlanInput &input, int days,
    const MemoryModel &model = MemoryModel());

} // namespace vorlane::study
