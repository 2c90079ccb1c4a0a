#pragma once

#include "core/Status.h"
#include "core/forecast/AnswerChances.h"
#include "core/forecast/ScoreDistribution.h"

#include <QDate>
#include <QString>

namespace vorlane {
class Database;
}

namespace vorlane::forecast {

// What a distribution of scores says against a pass mark.
struct ForecastFigures
{
    double expected = 0;
    double spread = 0; // standard deviation, points
    double passChance = 0;
    int low = 0; // one paper in ten scores below
    int high = 0; // one in ten above

    static ForecastFigures of(const ScoreDistribution &scores, int passMark);
};

// The score of a paper drawn by the subject's draw table, today and on the exam day if
// nothing more is studied.
struct SubjectForecast
{
    static constexpr int LeastAnswered = 30;

    int subject = 0;
    bool enough = false; // false: too few answers to say anything
    int fullScore = 0;
    int passMark = 0;
    QDate examDate; // invalid: none, or not ahead
    ForecastFigures now;
    ForecastFigures onExamDay;
    int poolQuestions = 0;
    int answered = 0;
    FirstAnswerPrior prior;

    // One or two sentences for the plan and papers windows, "科目一：…".
    QString text(const QString &subjectName) const;
};

// Exact over every paper the draw table can give and every answer in it (ScoreDistribution).
Result<SubjectForecast> forecastSubject(Database &db, int subject, const QDate &today);

// The same for one drawn paper: its own questions, each right with its chance today.
struct PaperForecast
{
    bool enough = false;
    int fullScore = 0;
    int passMark = 0;
    ForecastFigures figures;
};
// Raises StoreError; the table must already have passed isPaperTableName.
PaperForecast forecastPaper(Database &db, int subject, const QString &table, const QDate &today);

} // namespace vorlane::forecast
