#pragma once

#include "core/Status.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace vorlane {
class Database;
}

namespace vorlane::forecast {

// Sums over a set of distinct questions: a question that names an exam point twice, or two
// points of one law, counts once.
struct MasteryFigures
{
    int questions = 0;
    int answered = 0;
    double recallNow = 0; // sums of the chance of recall (never answered: 0)
    double recallOnExamDay = 0;
    double weight = 0; // points one paper expects from these questions per unit of recall
    double lossOnExamDay = 0; // points a paper is expected to lose here on the exam day

    double answeredShare() const { return questions ? double(answered) / questions : 0; }
    double masteryNow() const { return questions ? recallNow / questions : 0; }
    double masteryOnExamDay() const { return questions ? recallOnExamDay / questions : 0; }
};

struct ExamPointMastery
{
    QString key; // tab_rule.ftid
    QString title; // sn, trimmed
    QStringList questionIds;
    MasteryFigures figures;
};

struct LawMastery
{
    QString id;
    QString name;
    QList<ExamPointMastery> points; // weakest and heaviest first
    MasteryFigures figures;
};

// 考点掌握: every law with its exam points; laws and points sorted by the points a paper is
// expected to lose there on the exam day, largest first.
struct MasteryMap
{
    QList<LawMastery> laws;
    QDate examDate; // the day "on the exam day" means: the plan's, else today
};

Result<MasteryMap> buildMasteryMap(Database &db, const QDate &today);

// The questions (voided ones left out) of the exam points, each once, in the order of the
// points; at most `limit`.
Result<QStringList> questionsOfExamPoints(Database &db, const QStringList &points, int limit);

} // namespace vorlane::forecast
