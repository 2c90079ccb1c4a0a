#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace vorlane {
class Database;
}

namespace vorlane::forecast {

// What a never-answered question is expected to score: the share of right first answers the
// candidate gave in its chapter, or in the subject where the chapter has too few.
struct FirstAnswerPrior
{
    static constexpr int LeastPerChapter = 20;
    static constexpr int LeastInSubject = 30;
    // Reading every first answer would walk the whole history; this many per chapter pin the
    // share to about ±5 %, less than a paper's own spread.
    static constexpr int SampledPerChapter = 100;

    QHash<QString, double> byChapter; // chapters with enough first answers of their own
    double subject = 0;
    int firstAnswers = 0;
    int chaptersOwn = 0; // chapters with a never-answered question that use their own share
    int chaptersFromSubject = 0; // those that use the subject's

    bool enough() const { return firstAnswers >= LeastInSubject; }
    double of(const QString &chapter) const { return byChapter.value(chapter, subject); }
    // "没做过的题按…估计": which prior the figures used.
    QString text() const;
};

// Reads the first recorded answer of up to SampledPerChapter answered questions per chapter
// (answered ids by chapter, in list order) and counts the chapters that have never-answered
// questions (unseenChapters) by the prior they take. Raises StoreError.
FirstAnswerPrior readFirstAnswerPrior(
    Database &db, const QHash<QString, QStringList> &answeredByChapter, const QList<QString> &unseenChapters);

} // namespace vorlane::forecast
