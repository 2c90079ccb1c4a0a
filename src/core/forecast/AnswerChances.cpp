/*
 * Estimates the chance of a right answer on a never-answered question from the first recorded
 * answers of questions already answered. readFirstAnswerPrior samples the history chapter by
 * chapter and keeps a chapter's own share when it has enough first answers. It pools every sampled
 * answer into a subject share and counts how many unseen chapters use each share.
 * FirstAnswerPrior::text turns those counts into the sentence shown with the figures.
 */
#include "core/forecast/AnswerChances.h"

#include "core/store/Database.h"

#include <QCoreApplication>
#include <QSet>

namespace vorlane::forecast {

namespace {
struct AnswerChancesText
{
    Q_DECLARE_TR_FUNCTIONS(AnswerChances)
};
} // namespace

QString FirstAnswerPrior::text() const
{
    // No chapter has a never-answered question, so no prior was used.
    if (chaptersOwn + chaptersFromSubject == 0)
        return AnswerChancesText::tr("每道题都做过，预测全部来自各题的记忆状态。");
    if (chaptersFromSubject == 0)
        return AnswerChancesText::tr("没做过的题按首次答题的正确率估计：%1 章用本章的正确率。")
            .arg(chaptersOwn);
    // The subject share as a whole percent: 0.634 shows as 63.
    const int percent = qRound(subject * 100);
    if (chaptersOwn == 0)
        return AnswerChancesText::tr(
            "没做过的题按首次答题的正确率估计：%1 章首答不足 %2 题，用本科目的 %3%。")
            .arg(chaptersFromSubject)
            .arg(LeastPerChapter)
            .arg(percent);
    return AnswerChancesText::tr(
        "没做过的题按首次答题的正确率估计：%1 章用本章的正确率，%2 章首答不足 %3 题，用本科目的 %4%。")
        .arg(chaptersOwn)
        .arg(chaptersFromSubject)
        .arg(LeastPerChapter)
        .arg(percent);
}

FirstAnswerPrior readFirstAnswerPrior(
    Database &db, const QHash<QString, QStringList> &answeredByChapter, const QList<QString> &unseenChapters)
{
    FirstAnswerPrior prior;
    // One cached statement is rebound for each id and reset after each read. Ordering by id picks
    // the oldest recorded answer.
    Statement first = db.cached("SELECT correct FROM tab_history WHERE A1=?1 ORDER BY id LIMIT 1");
    qint64 right = 0;
    for (auto it = answeredByChapter.cbegin(); it != answeredByChapter.cend(); ++it) {
        int asked = 0;
        int rightHere = 0;
        for (const QString &id : it.value()) {
            // Only ids that have a history row count toward the cap. Ids without history are
            // passed over and not counted.
            if (asked >= FirstAnswerPrior::SampledPerChapter)
                break;
            first.bind(1, id);
            if (first.next()) {
                ++asked;
                rightHere += first.integer(0) != 0;
            }
            first.reset();
        }
        prior.firstAnswers += asked;
        right += rightHere;
        if (asked >= FirstAnswerPrior::LeastPerChapter)
            prior.byChapter.insert(it.key(), double(rightHere) / double(asked));
    }
    // The subject share pools every sampled answer, including those from chapters too small for a
    // share of their own. No answers at all give 0.
    prior.subject = prior.firstAnswers > 0 ? double(right) / double(prior.firstAnswers) : 0;
    // Duplicates are removed, so a chapter listed more than once is counted once.
    const QSet<QString> chapters(unseenChapters.cbegin(), unseenChapters.cend());
    for (const QString &chapter : chapters) {
        if (prior.byChapter.contains(chapter))
            ++prior.chaptersOwn;
        else
            ++prior.chaptersFromSubject;
    }
    return prior;
}

} // namespace vorlane::forecast
