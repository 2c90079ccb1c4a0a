#pragma once

#include "core/Status.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace vorlane {
class Database;
}

namespace vorlane::forecast {

// The forecast of one generated paper as drawn, and its score once graded (tab_forecast,
// schema step 5). The row outlives its paper: papers below the pass mark are dropped, and
// leaving them out would flatter the forecast.
struct PaperForecastRow
{
    QString table;
    int subject = 0;
    QDate day;
    double expected = 0;
    double passChance = 0;
    double spread = 0;
    int fullScore = 0;
    int passMark = 0;
    std::optional<double> score; // none until graded
};

// Writes the forecast of the paper just drawn, inside the caller's transaction. A forecast
// that cannot be made (too few answers, or a failure) writes nothing: the paper goes on.
void recordPaperForecast(Database &db, int subject, const QString &table, const QDate &today);
// Puts the score beside the newest forecast of that paper, inside the caller's transaction.
// Raises StoreError.
void completePaperForecast(Database &db, const QString &table, double score);

// How well the forecasts came true over the graded papers (dropped ones included).
struct Calibration
{
    QList<PaperForecastRow> graded; // oldest first
    double meanAbsoluteError = 0; // points
    double bias = 0; // score − forecast, points: above 0 the forecast is too low
    double brier = 0; // of the pass chances against passed or not
    bool isEmpty() const { return graded.isEmpty(); }
    // "预测的平均误差 …": the figures as the papers window shows them.
    QString text() const;
};
Result<Calibration> readCalibration(Database &db);

} // namespace vorlane::forecast
