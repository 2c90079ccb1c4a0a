/*
 * Builds two forecast panels from the database. SubjectForecastView runs its Work function on a
 * low-priority QThread that opens its own Database from the same path, then posts the resulting
 * text back to the GUI thread. reload and showEvent either mark the view stale or start a run, and
 * a shared atomic flag lets a newer run, or the destructor, cancel an older one; stopWorker then
 * joins that thread. CalibrationView rebuilds its chart on every reload, plotting each graded
 * paper's actual score against the forecast made when it was drawn.
 */
#include "ui/widgets/ForecastViews.h"

#include "core/Clock.h"
#include "core/Subject.h"
#include "core/forecast/ExamForecast.h"
#include "core/forecast/PaperCalibration.h"
#include "core/settings/StartupRules.h"
#include "core/store/Database.h"
#include "core/store/Schema.h"

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QScrollArea>
#include <QThread>
#include <QVBoxLayout>
#include <QValueAxis>

namespace vorlane::ui {

SubjectForecastView::SubjectForecastView(Database &db, const Clock &clock, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
    , m_clock(clock)
{
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("forecastText"));
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_text->setContentsMargins(4, 4, 4, 4);
    // Five subjects of two sentences each do not fit the compact layout: the text scrolls.
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("forecastScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(m_text);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll, 1);
    // The windows that hold it decide its height; its text would otherwise stretch them.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
}

SubjectForecastView::~SubjectForecastView()
{
    // The worker captures this, so the thread must be joined before the label and the other
    // members are destroyed.
    stopWorker();
}

QString SubjectForecastView::text() const
{
    return m_text->text();
}

void SubjectForecastView::reload()
{
    // A hidden view only stays stale here; showEvent then computes once, when it is next shown.
    m_stale = true;
    if (isVisible())
        start();
}

void SubjectForecastView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_stale)
        start();
}

void SubjectForecastView::start()
{
    // Clearing the flag first keeps showEvent from starting a second run for the same request.
    m_stale = false;
    // There is only one worker at a time: the previous run is cancelled and joined before its flag
    // is replaced in m_stop.
    stopWorker();
    m_text->setText(tr("正在计算…"));
    auto stop = std::make_shared<std::atomic_bool>(false);
    m_stop = stop;
    const QString path = m_db.path();
    const QDate today = m_clock.today();
    // The path, the date and the work function are captured by value, so the thread reads no
    // member of the view while the GUI thread may change them.
    const Work work = m_work;
    m_worker = QThread::create([this, path, today, work, stop] {
        // SQLite connections are not shared between threads: this one is the worker's own.
        QString text;
        if (auto db = Database::open(path, bank::password()))
            text = work(**db, today, *stop);
        else
            text = tr("无法预测成绩：%1").arg(db.reason());
        // A cancelled run drops its text without posting it.
        if (*stop)
            return;
        // The view waits for this thread before it goes, so it is still there; a later start
        // sets this run's stop first, which makes the text stale.
        QMetaObject::invokeMethod(
            this,
            [this, stop, text] {
                // Checked again on the GUI thread, because a newer start or stopWorker may have
                // set this run's flag after the text was posted.
                if (*stop)
                    return;
                m_text->setText(text);
                // Joins the worker, whose lambda has already posted its text, so computing() reads
                // false from here on.
                stopWorker();
            },
            Qt::QueuedConnection);
    });
    m_worker->start(QThread::LowPriority);
}

// A forecast stops between subjects, so this waits for one subject's at most.
void SubjectForecastView::stopWorker()
{
    if (!m_worker)
        return;
    *m_stop = true;
    m_worker->wait();
    // Deleting only after the join matters, because a QThread destroyed while it is still running
    // aborts the program.
    delete m_worker;
    m_worker = nullptr;
}

QString SubjectForecastView::forecastsText(Database &db, const QDate &today, const std::atomic_bool &stop)
{
    // A failed title load is not fatal: each subject is then named from its number with an empty
    // title.
    const Result<QMap<int, QString>> titles = loadSubjectTitles(db);
    QStringList lines;
    QStringList priors;
    // The stop flag is tested before each subject, so a cancel ends the loop between subjects; the
    // partial text that results is then dropped by the worker.
    for (int number = 1; number <= Subject::Count && !stop; ++number) {
        const Result<forecast::SubjectForecast> forecast = forecast::forecastSubject(db, number, today);
        if (!forecast) {
            lines << tr("无法预测成绩：%1").arg(forecast.reason());
            // The first failure ends the loop, with its reason as the last line; no later subject
            // is tried.
            break;
        }
        // A subject with no drawable questions is left out entirely rather than listed with a
        // zero.
        if (forecast->poolQuestions == 0)
            continue;
        const QString name
            = Subject::fromNumber(number, titles ? titles->value(number) : QString()).fullName();
        lines << forecast->text(name);
        // Priors are listed only for subjects with enough answers. For example, three subjects
        // shown with two of them enough give three forecast lines, a blank line, two prior lines,
        // then the closing note.
        if (forecast->enough)
            priors << tr("%1：%2").arg(name, forecast->prior.text());
    }
    // When every subject was skipped, a single notice line stands in for the list.
    if (lines.isEmpty())
        lines << tr("题库里还没有可以抽题的题目。");
    QString text = lines.join(QLatin1Char('\n'));
    if (!priors.isEmpty())
        text += QStringLiteral("\n\n") + priors.join(QLatin1Char('\n'));
    return text
        + tr("\n\n预测按抽题表算遍每一种可能的试卷和答题结果；“十次有八次”是试卷抽题和答对与否带来的起伏。");
}

CalibrationView::CalibrationView(Database &db, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
{
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("calibrationText"));
    m_text->setWordWrap(true);
    m_chart = new QChartView(new QChart, this);
    m_chart->setObjectName(QStringLiteral("calibrationChart"));
    m_chart->setRenderHint(QPainter::Antialiasing);
    m_chart->setMinimumHeight(160);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text);
    layout->addWidget(m_chart, 1);
}

QString CalibrationView::text() const
{
    return m_text->text();
}

void CalibrationView::reload()
{
    // Every reload starts from an empty chart: the old series and axes are removed, so repeated
    // reloads never stack duplicates.
    QChart *chart = m_chart->chart();
    chart->removeAllSeries();
    for (QAbstractAxis *axis : chart->axes())
        chart->removeAxis(axis);
    chart->setMargins(QMargins(2, 2, 2, 2));
    const Result<forecast::Calibration> calibration = forecast::readCalibration(m_db);
    // On a failed read, the chart stays empty and the label shows the reason.
    if (!calibration) {
        m_text->setText(tr("无法读取预测记录：%1").arg(calibration.reason()));
        return;
    }
    m_text->setText(calibration->text());
    auto *scores = new QLineSeries(chart);
    scores->setName(tr("实际成绩"));
    auto *forecasts = new QLineSeries(chart);
    forecasts->setName(tr("出卷时的预测"));
    QPen dashed(QColor(70, 110, 170));
    dashed.setStyle(Qt::DashLine);
    dashed.setWidth(2);
    forecasts->setPen(dashed);
    scores->setPen(QPen(QColor(190, 70, 50), 2));
    // The y range starts at 10 and grows to the largest score, forecast or full score seen. For
    // example, papers scored 62 and 71 out of 100 give a range of 0 to 100.
    double top = 10;
    for (int i = 0; i < calibration->graded.size(); ++i) {
        const forecast::PaperForecastRow &row = calibration->graded.at(i);
        // Paper i is plotted at x = i + 1, so the first graded paper sits at 1.
        scores->append(i + 1, *row.score);
        forecasts->append(i + 1, row.expected);
        top = std::max({ top, *row.score, row.expected, double(row.fullScore) });
    }
    chart->addSeries(scores);
    chart->addSeries(forecasts);
    auto *axisX = new QValueAxis(chart);
    // The x range is at least 1 to 2, so an empty or single-paper list still gets a valid axis.
    // Ticks are held to between 2 and 8: five papers give 5 ticks and twenty give 8.
    axisX->setRange(1, std::max<qsizetype>(2, calibration->graded.size()));
    axisX->setLabelFormat(QStringLiteral("%d"));
    axisX->setTickCount(std::min<int>(8, std::max<int>(2, int(calibration->graded.size()))));
    QFont small = axisX->labelsFont();
    small.setPointSize(8);
    axisX->setLabelsFont(small);
    auto *axisY = new QValueAxis(chart);
    axisY->setRange(0, top);
    axisY->setLabelFormat(QStringLiteral("%d"));
    axisY->setLabelsFont(small);
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    // Attaching an axis needs both the series and the axis already added to the chart, which the
    // order above keeps.
    for (QLineSeries *series : { scores, forecasts }) {
        series->attachAxis(axisX);
        series->attachAxis(axisY);
        series->setPointsVisible(true);
    }
    chart->legend()->setAlignment(Qt::AlignTop);
}

} // namespace vorlane::ui
