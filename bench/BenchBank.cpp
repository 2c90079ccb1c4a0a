/*
 * Shared benchmark setup: a temporary folder per benchmark, the demo bank made there and opened as
 * the program opens it, and one offscreen application. Every failure ends the run through qFatal,
 * so no fixture sees a half-made bank. DemoBenchBank's members are built in declaration order:
 * dir, then path inside it.
 */
#include "BenchBank.h"

#include "core/store/Schema.h"
#include "demobank/DemoBank.h"

#include <QDir>

#include <cstdio>

namespace vorlane::bench {

QString benchDirTemplate(const char *name)
{
    // QTemporaryDir replaces the six X's with a unique suffix, so name "exam" gives
    // <dir>/vorlane-exam-XXXXXX.
    return qEnvironmentVariable("VORLANE_BENCH_DIR", QDir::tempPath()) + QStringLiteral("/vorlane-")
        + QLatin1String(name) + QStringLiteral("-XXXXXX");
}

void makeBenchBank(const QString &path, int questions)
{
    if (const Status made = demo::makeDemoBank(path, demo::DemoBankOptions { .questions = questions }); !made)
        qFatal("demo bank: %s", qPrintable(made.reason()));
}

QApplication &application()
{
    static int argc = 1;
    static char name[] = "vorlane_bench";
    static char *argv[] = { name, nullptr };
    // The platform must be set before the application is constructed, and only the first call gets
    // here.
    if (!QApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The offscreen platform says at every window that it cannot pass on size hints.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (!text.contains(QLatin1String("propagateSizeHints")))
                fprintf(stderr, "%s%s\n", type >= QtWarningMsg ? "warning: " : "", qPrintable(text));
        });
    }
    // Static, as are argc and argv, because QApplication keeps references to them.
    static QApplication app(argc, argv);
    return app;
}

std::shared_ptr<Database> openBenchBank(const QString &path)
{
    auto opened = openBank(path);
    if (!opened)
        qFatal("%s", qPrintable(opened.reason()));
    return *opened;
}

DemoBenchBank::DemoBenchBank(const char *name, int questions)
    : dir(benchDirTemplate(name))
    , path(dir.filePath(QString::fromLatin1(bank::FileName)))
{
    // Checked first: without a valid folder, path points nowhere.
    if (!dir.isValid())
        qFatal("no bench folder: %s", qPrintable(dir.errorString()));
    makeBenchBank(path, questions);
    db = openBenchBank(path);
}

} // namespace vorlane::bench
