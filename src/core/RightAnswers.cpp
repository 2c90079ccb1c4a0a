/*
 * Computes the right-answer share both in C++ and as an SQL expression, rounded alike.
 */
#include "core/RightAnswers.h"

namespace vorlane {

QString rightAnswersPercent(qint64 answers, qint64 wrongAnswers)
{
    if (answers < 1)
        return QStringLiteral("0");
    return QString::asprintf("%.2f", double(answers - wrongAnswers) / double(answers) * 100.0);
}

QString rightAnswersPercentSql(const QString &answers, const QString &wrongAnswers)
{
    // coalesce turns NULL into 0, so a NULL or zero answer count gives '0' and a NULL wrong count
    // counts as none wrong.
    return QStringLiteral("CASE WHEN coalesce(%1,0)<=0 THEN '0' "
                          "ELSE printf('%.2f', (%1-coalesce(%2,0))*100.0/%1) END")
        .arg(answers, wrongAnswers);
}

} // namespace vorlane
