// vorlane_studysim: three ways of spending the same answers a day over the 60 days before an
// exam, side by side, on simulated candidates of subject 1 (docs/study.md gives the model and
// the figures).
//
//   vorlane_studysim [--questions 2000] [--days 60] [--per-day 80] [--candidates 5] [--papers 200]
//                    [--ablation]
//
// Prints one line per strategy:
//   strategy=<name> expected_score=<x> pass_rate=<y> unseen=<z>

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
    QList<sim::Strategy> strategies { sim::Strategy::Chapter, sim::Strategy::Fsrs, sim::Strategy::Exam };
    if (parser.isSet(ablation))
        strategies << sim::Strategy::ExamUnweighted;
    for (const sim::Strategy strategy : std::as_const(strategies)) {
        const sim::Outcome outcome = sim::simulate(*bank, strategy, options);
        std::printf("strategy=%s expected_score=%.2f pass_rate=%.3f unseen=%.3f\n",
            qPrintable(sim::strategyName(strategy)), outcome.expectedScore, outcome.passRate, outcome.unseen);
        std::fflush(stdout);
    }
    return 0;
}
