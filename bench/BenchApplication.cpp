#include "BenchApplication.h"

#include <QApplication>

#include <cstdio>

namespace vorlane::bench {

QApplication &benchApplication()
{
    static int argc = 1;
    static char name[] = "vorlane_bench";
    static char *argv[] = { name, nullptr };
    if (!QApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The offscreen platform says at every window that it cannot pass on size hints.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (!text.contains(QLatin1String("propagateSizeHints")))
                fprintf(stderr, "%s%s\n", type >= QtWarningMsg ? "warning: " : "", qPrintable(text));
        });
    }
    static QApplication app(argc, argv);
    return app;
}

} // namespace vorlane::bench
