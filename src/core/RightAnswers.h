#pragma once

#include <QString>
#include <QtGlobal>

namespace vorlane {

// The share of right answers, the one figure the catalogue, the daily log and the paper list
// call a score: "%.2f" of (answers - wrong) * 100 / answers, or "0" without an answer.
// 3 answers with 1 wrong give "66.67".
QString rightAnswersPercent(qint64 answers, qint64 wrongAnswers);

// The same figure as SQL over two columns (or parameters), for statements that store it: the
// bank keeps the text SQLite formats, so that every stored score rounds alike.
QString rightAnswersPercentSql(const QString &answers, const QString &wrongAnswers);

} // namespace vorlane
