// vorlane_studysim: three ways of spending the same answers a day over the 60 days before an
// exam, side by side, on simulated candidates of subject 1 (docs/study.md gives the model and
// the figures).
//
//   vorlane_studysim [--questions 2000] [--days 60] [--per-day 80] [--candidates 5] [--papers 200]
//                    [--ablation]
//
// Prints one line per strategy, and one of how the exam forecast fared for its candidates
// (mean absolute error against the true expected score, as a share of the full score, after a
// quarter, half, three quarters of the days and on the exam day; docs/forecast.md):
//   strategy=<name> expected_score=<x> pass_rate=<y> unseen=<z> forecast_error=<e>%
//   forecast strategy=<name> error_by_day=<day>:<e>%,… paper_error=<p>% brier=<b>

#include "ForecastCalibration.h"
#include "StudySimulation.h"

#include "demobank/DemoBank.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

using namespace vorlane;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Compares study strategies on simulated candidates."));
    parser.addHelpOption();
    const QCommandLineOption questions(QStringLiteral("questions"),
        QStringLiteral("Questions of subject 1 in the bank."), QStringLiteral("n"), QStringLiteral("2000"));
    const QCommandLineOption days(QStringLiteral("days"), QStringLiteral("Days before the exam."),
        QStringLiteral("n"), QStringLiteral("60"));
    const QCommandLineOption perDay(QStringLiteral("per-day"), QStringLiteral("Answers a day."),
        QStringLiteral("n"), QStringLiteral("80"));
    const QCommandLineOption candidates(QStringLiteral("candidates"), QStringLiteral("Simulated candidates."),
        QStringLiteral("n"), QStringLiteral("5"));
    const QCommandLineOption papers(QStringLiteral("papers"), QStringLiteral("Papers drawn on the exam day."),
        QStringLiteral("n"), QStringLiteral("200"));
    const QCommandLineOption ablation(QStringLiteral("ablation"),
        QStringLiteral("Also the exam-day schedule with every question weighing alike."));
    parser.addOptions({ questions, days, perDay, candidates, papers, ablation });
    parser.process(app);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sim.db"));
    // Subject 1 holds about a fifth of a demo bank: five times the questions asked for leaves
    // enough of them to choose from.
    const int wanted = parser.value(questions).toInt();
    if (const Status made = demo::makeDemoBank(path, { 5 * wanted + 500, 20261210 }); !made) {
        std::fprintf(stderr, "cannot make the bank: %s\n", qPrintable(made.reason()));
        return 2;
    }
    sim::SimulationOptions options;
    options.days = parser.value(days).toInt();
    options.answersPerDay = parser.value(perDay).toInt();
    options.candidates = parser.value(candidates).toInt();
    options.papers = parser.value(papers).toInt();
    const Result<sim::SimulatedBank> bank = sim::loadBank(path, wanted, options.seed);
    if (!bank) {
        std::fprintf(stderr, "cannot read the bank: %s\n", qPrintable(bank.reason()));
        return 2;
    }
    auto calibration = sim::ForecastCalibration::open(path, *bank);
    if (!calibration) {
        std::fprintf(stderr, "cannot open the bank for the forecast: %s\n", qPrintable(calibration.reason()));
        return 2;
    }
    options.afterDay = [&](int, const sim::CandidateView &view, int daysStudied, qint64 nextDay) {
        (*calibration)->afterDay(view, daysStudied, nextDay);
    };
    QList<sim::Strategy> strategies { sim::Strategy::Chapter, sim::Strategy::Fsrs, sim::Strategy::Exam };
    if (parser.isSet(ablation))
        strategies << sim::Strategy::ExamUnweighted;
    for (const sim::Strategy strategy : std::as_const(strategies)) {
        (*calibration)->reset(options.days);
        const sim::Outcome outcome = sim::simulate(*bank, strategy, options);
        const std::vector<sim::ForecastCalibration::Check> checks = (*calibration)->checks();
        const sim::ForecastCalibration::Check examDay
            = checks.empty() ? sim::ForecastCalibration::Check() : checks.back();
        std::printf("strategy=%s expected_score=%.2f pass_rate=%.3f unseen=%.3f forecast_error=%.2f%%\n",
            qPrintable(sim::strategyName(strategy)), outcome.expectedScore, outcome.passRate, outcome.unseen,
            100 * examDay.error);
        QStringList byDay;
        for (const sim::ForecastCalibration::Check &check : checks)
            byDay << (check.forecasts
                    ? QStringLiteral("%1:%2%").arg(check.day).arg(100 * check.error, 0, 'f', 2)
                    : QStringLiteral("%1:-").arg(check.day));
        std::printf("forecast strategy=%s error_by_day=%s paper_error=%.2f%% brier=%.3f candidates=%d\n",
            qPrintable(sim::strategyName(strategy)), qPrintable(byDay.join(QLatin1Char(','))),
            100 * examDay.paperError, examDay.brier, examDay.forecasts);
        std::fflush(stdout);
    }
    return 0;
}
