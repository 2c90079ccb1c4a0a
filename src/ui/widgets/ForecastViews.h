#pragma once

#include <QWidget>

class QChartView;
class QLabel;

namespace vorlane {
class Clock;
class Database;
} // namespace vorlane

namespace vorlane::ui {

// 成绩预测: for each subject with questions, the expected score of a paper drawn today and on
// the exam day, the pass chance and its spread, or "答题太少" instead of a number; and which
// prior the never-answered questions took.
class SubjectForecastView : public QWidget
{
    Q_OBJECT

public:
    SubjectForecastView(Database &db, const Clock &clock, QWidget *parent = nullptr);
    void reload();
    QString text() const;

private:
    Database &m_db;
    const Clock &m_clock;
    QLabel *m_text = nullptr;
};

// 预测与实际: the graded papers' scores beside what was forecast when each was drawn, the mean
// error and the Brier score of the pass chances.
class CalibrationView : public QWidget
{
    Q_OBJECT

public:
    CalibrationView(Database &db, QWidget *parent = nullptr);
    void reload();
    QString text() const;

private:
    Database &m_db;
    QLabel *m_text = nullptr;
    QChartView *m_chart = nullptr;
};

} // namespace vorlane::ui
