#pragma once

#include <QObject>

class QSocketNotifier;

namespace vorlane::ui {

// Ending the session any way records what closing the windows records: SIGTERM, SIGHUP and
// SIGINT, and the desktop's logout (session management), close the open windows from the
// innermost out, as the user would, so the answer on screen and the time of a practice window
// are kept; then the program ends without asking anything more (no one may be there to
// answer), within a few seconds even when a window's closing waits on a box.
class SessionEnd : public QObject
{
    Q_OBJECT

public:
    explicit SessionEnd(QObject *parent = nullptr);
    ~SessionEnd() override;

    // Closes every open window but the menu, innermost first, and ends the program. Safe to
    // call twice.
    static void closeWindowsAndQuit();
    // How long the windows get to close before the program ends regardless.
    static constexpr int GraceMilliseconds = 3000;

private:
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace vorlane::ui
