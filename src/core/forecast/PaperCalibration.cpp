/*
 * Keeps one tab_forecast row per drawn paper and reads back how well those rows came true.
 * recordPaperForecast is called when a paper is drawn, completePaperForecast once it is graded,
 * and readCalibration averages over the rows that have a score. Calibration::text turns those
 * averages into the sentence the papers window shows.
 */
#include "core/forecast/PaperCalibration.h"

#include <QCoreApplication>

#include "core/forecast/ExamForecast.h"
#include "core/store/Database.h"
#include "core/store/StoreError.h"

#include <cmath>

namespace vorlane::forecast {

namespace {
struct PaperCalibrationText
{
    Q_DECLARE_TR_FUNCTIONS(PaperCalibration)
};
} // namespace

void recordPaperForecast(Database &db, int subject, const QString &table, const QDate &today)
{
    // Its own savepoint: a forecast that fails takes nothing of the paper with it.
    try {
        Transaction forecastOnly(db);
        const PaperForecast forecast = forecastPaper(db, subject, table, today);
        // Too few answers: the function returns before commit, so nothing is inserted and the
        // paper is unaffected.
        if (!forecast.enough)
            return;
        // D1 is written as an ISO date because readCalibration reads it back with
        // QDate::fromString in the same format.
        db.exec(
            QStringLiteral("INSERT INTO tab_forecast (A1, subject, D1, expected, pass, spread, full, mark) "
                           "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"),
            { table, subject, today.toString(Qt::ISODate), forecast.figures.expected,
                forecast.figures.passChance, forecast.figures.spread, forecast.fullScore,
                forecast.passMark });
        forecastOnly.commit();
    } catch (const StoreError &) {
        // The paper is what the candidate asked for; its forecast is only a figure beside it.
    }
}

void completePaperForecast(Database &db, const QString &table, double score)
{
    // Only the row with the highest id for the table gets the score, so if a paper was forecast
    // twice the earlier rows stay unscored and readCalibration skips them. Table names match
    // regardless of case, and a table with no forecast updates nothing.
    db.exec(QStringLiteral("UPDATE tab_forecast SET score=?2 WHERE id=(SELECT max(id) FROM tab_forecast "
                           "WHERE A1=?1 COLLATE NOCASE)"),
        { table, score });
}

QString Calibration::text() const
{
    // With no graded rows the averages are zero and mean nothing, so a fixed sentence replaces
    // them.
    if (graded.isEmpty())
        return PaperCalibrationText::tr("还没有带预测的已评分试卷。");
    // Whether the papers came out above or below the forecast: two whole sentences.
    const char *sentence = bias >= 0
        ? QT_TRANSLATE_NOOP("PaperCalibration",
            "%1 张已评分试卷（不及格被删除的也算在内）：预测平均误差 %2 分，"
            "实际比预测平均高 %3 分；及格概率的 Brier 分数 %4（0 最好，0.25 相当于瞎猜）。")
        : QT_TRANSLATE_NOOP("PaperCalibration",
            "%1 张已评分试卷（不及格被删除的也算在内）：预测平均误差 %2 分，"
            "实际比预测平均低 %3 分；及格概率的 Brier 分数 %4（0 最好，0.25 相当于瞎猜）。");
    // The sign of bias picks the sentence and only its magnitude is printed: a bias of −2.5 gives
    // the "lower" sentence with 2.5.
    return PaperCalibrationText::tr(sentence)
        .arg(graded.size())
        .arg(meanAbsoluteError, 0, 'f', 1)
        .arg(std::abs(bias), 0, 'f', 1)
        .arg(brier, 0, 'f', 3);
}

Result<Calibration> readCalibration(Database &db)
{
    Calibration calibration;
    try {
        Statement rows
            = db.prepare(QStringLiteral("SELECT A1, subject, D1, expected, pass, spread, full, mark, "
                                        "score FROM tab_forecast WHERE score IS NOT NULL ORDER BY id"));
        while (rows.next()) {
            PaperForecastRow row;
            row.table = rows.text(0);
            row.subject = int(rows.integer(1));
            row.day = QDate::fromString(rows.text(2), Qt::ISODate);
            row.expected = rows.real(3);
            row.passChance = rows.real(4);
            row.spread = rows.real(5);
            row.fullScore = int(rows.integer(6));
            row.passMark = int(rows.integer(7));
            row.score = rows.real(8);
            // score cannot be empty here because the query keeps only rows whose score is not
            // NULL. For example, expected 62.4, score 58 and mark 60 give an error of −4.4 and
            // passed 0; with a pass chance of 0.7 the Brier term is 0.49.
            const double error = *row.score - row.expected;
            const double passed = *row.score >= row.passMark ? 1.0 : 0.0;
            calibration.meanAbsoluteError += std::abs(error);
            calibration.bias += error;
            calibration.brier += (row.passChance - passed) * (row.passChance - passed);
            calibration.graded << row;
        }
    } catch (const StoreError &error) {
        return storeFailure(error, StoreAction::Read);
    }
    // The sums become means only when rows exist, which avoids dividing by zero.
    if (!calibration.graded.isEmpty()) {
        const double n = double(calibration.graded.size());
        calibration.meanAbsoluteError /= n;
        calibration.bias /= n;
        calibration.brier /= n;
    }
    return calibration;
}

} // namespace vorlane::forecast
