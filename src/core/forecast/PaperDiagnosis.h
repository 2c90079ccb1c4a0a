#pragma once

#include "core/Status.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vorlane {
class Database;
}

namespace vorlane::forecast {

// Points lost in one part of a graded paper.
struct LostPoints
{
    QString key;
    QString name;
    int questions = 0;
    int missed = 0;
    double possible = 0;
    double lost = 0;
};

// Where a graded paper lost its points: by section (question type), chapter, law and exam
// point, each largest loss first. A question counts once in each law and each exam point it
// names, so the laws' and points' losses may add up to more than the paper lost.
struct PaperDiagnosis
{
    double possible = 0;
    double lost = 0;
    QList<LostPoints> bySection;
    QList<LostPoints> byChapter;
    QList<LostPoints> byLaw;
    QList<LostPoints> byExamPoint;

    // The exam points that lost points, largest loss first: "练习失分考点" practises all their
    // questions, since the exam will draw others.
    QStringList lostExamPoints() const;
};

// Reads the paper's answers against its keys exactly as grading does (answer = key scores).
Result<PaperDiagnosis> diagnosePaper(Database &db, int subject, const QString &table);

} // namespace vorlane::forecast
