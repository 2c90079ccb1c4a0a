#pragma once

#include <QDate>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>

class QChartView;
class QLabel;
class QThread;

namespace vorlane {
class Clock;
class Database;
} // namespace vorlane

namespace vorlane::ui {

// 成绩预测: for each subject with questions, the expected score of a paper drawn today and on
// the exam day, the pass chance and its spread, or "答题太少" instead of a number; and which
// prior the never-answered questions took. Worked out on a thread of its own with its own
// connection (tens of milliseconds a subject on a large bank), from when the view is first
// shown; "正在计算…" until then.
class SubjectForecastView : public QWidget
{
    Q_OBJECT

public:
    // The forecasts' text from a connection of the worker's own; returns early once stop is set.
    using Work = std::function<QString(Database &db, const QDate &today, const std::atomic_bool &stop)>;
    static QString forecastsText(Database &db, const QDate &today, const std::atomic_bool &stop);

    SubjectForecastView(Database &db, const Clock &clock, QWidget *parent = nullptr);
    ~SubjectForecastView() override;

    // Works the forecasts out again: now if the view is shown, else when it is.
    void reload();
    QString text() const;
    bool computing() const { return m_worker != nullptr; }
    // Tests hand in a slower or failing work.
    void setWork(Work work) { m_work = std::move(work); }
    const Work &work() const { return m_work; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void start();
    void stopWorker();

    Database &m_db;
    const Clock &m_clock;
    Work m_work = &SubjectForecastView::forecastsText;
    QLabel *m_text = nullptr;
    bool m_stale = true;
    QThread *m_worker = nullptr;
    std::shared_ptr<std::atomic_bool> m_stop;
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
