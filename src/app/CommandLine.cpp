/*
 * Answers the information options before any window or bank opens. answerInformationOption looks
 * through the arguments; on the first --help, -h or --version it makes a short-lived
 * QCoreApplication, prints the version or the text helpText builds, and returns exit status 0.
 * Otherwise it returns nothing, so the caller goes on with its normal start. helpText works out
 * the paths it prints from the program's own folder: the resources, the bank locateBank picks,
 * that bank's folder, the snapshot folder and the log file.
 */
#include "app/CommandLine.h"

#include "core/Clock.h"
#include "core/install/ResourceFolder.h"
#include "core/log/MessageLog.h"
#include "core/store/BankFiles.h"
#include "core/store/BankSnapshots.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

#include <cstring>

namespace vorlane::app {

namespace {

QString helpText(const QString &program)
{
    const QString resources = resourceFolderFor(QCoreApplication::applicationDirPath());
    // locateBank gets an empty argument list here, not the command line.
    const QString bank = locateBank({}, resources).path;
    const QString dataFolder = QFileInfo(bank).absolutePath();
    const Clock clock;
    // BankSnapshots is built only to ask for its folder; its constructor takes a clock, hence the
    // local one.
    const QString snapshots = BankSnapshots(bank, clock).folder();
    QString text;
    QTextStream out(&text);
    out << "Usage: " << program << " [--bank PATH]\n"
        << "       " << program << " --check-bank PATH\n"
        << "Vorlane, a study program for a professional qualification examination (Chinese interface).\n"
        << "\nOptions:\n"
        << "  --bank PATH        open this bank instead of the one in the data folder (also "
           "VORLANE_BANK=PATH)\n"
        << "  --check-bank PATH  check the bank at PATH and repair its counters (a snapshot is taken\n"
           "                     first); a bank that cannot be written is only checked. Exit status:\n"
           "                     0 sound, 1 repaired, 2 damaged or not repaired,\n"
           "                     3 in use by another program (nothing checked or changed; try later)\n"
        // Options of later features join this list, one line each.
        << "  --check-bank PATH  check the bank at PATH and repair its figures (a snapshot first),\n"
        << "                     print the report and end: status 0 clean, 1 repaired, 2 damaged\n"
        << "  --help             show this help and end\n"
        << "  --version          print the version and end\n"
        << "\nFolders:\n"
        << "  bank               " << bank << "\n"
        << "                     (copied from the demo bank on the first start; settings live in it)\n"
        << "  data folder        " << dataFolder << "/\n"
        << "  snapshots          " << snapshots
        << "/\n"
        // Folders of later features (caches) join this list.
        << "  log                " << QDir(defaultLogDirectory()).filePath(QStringLiteral("vorlane.log"))
        << "\n"
        << "  shipped files      " << resources << "\n"
        << "\nA second start hands over to the program already running, which comes to the front.\n";
    return text;
}

} // namespace

std::optional<int> answerInformationOption(int argc, char *argv[])
{
    // Every argument after the program name is looked at, so "--bank x --help" still shows help;
    // the first flag found decides, so "--version --help" prints the version.
    for (int i = 1; i < argc; ++i) {
        const bool help = std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0;
        const bool version = std::strcmp(argv[i], "--version") == 0;
        if (!help && !version)
            continue;
        // The application object is made only once a flag is found, because applicationDirPath,
        // which helpText uses, needs one.
        QCoreApplication application(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Vorlane"));
        QTextStream out(stdout);
        if (version)
            out << "vorlane " << VORLANE_VERSION << '\n';
        else
            out << helpText(QFileInfo(QString::fromLocal8Bit(argv[0])).fileName());
        return 0;
    }
    return std::nullopt;
}

} // namespace vorlane::app
