#pragma once

#include "ScreenLayouts.h"
#include "ShellFixture.h"

#include "ui/shell/Theme.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace vorlane::test {

// What the screenshot drivers share, for a person to look at the windows, not a test: with
// VORLANE_SCREENSHOT_DIR and a real display (QT_QPA_PLATFORM=xcb under Xvfb with openbox) a
// driver opens a copy of the demo bank in the look VORLANE_LOOK names ("night", "larger", both,
// or nothing for the day look) and saves the screen as
// <prefix><layout>-<look>[-x<ratio>]-<what>.png. The layout follows the screen's logical width,
// the ratio is the device pixel ratio when it is not 1 (QT_SCALE_FACTOR=2 on a 2048x1536 screen
// shows the 1024 layout drawn for a high-density screen).
class ScreenshotSession
{
public:
    static bool wanted() { return !qEnvironmentVariableIsEmpty("VORLANE_SCREENSHOT_DIR"); }

    explicit ScreenshotSession(QString prefix)
        : m_prefix(std::move(prefix))
        , m_folder(qEnvironmentVariable("VORLANE_SCREENSHOT_DIR"))
    {
        const QString lookName = qEnvironmentVariable("VORLANE_LOOK", QStringLiteral("day"));
        m_look.nightTheme = lookName.contains(QLatin1String("night"));
        m_look.textSize = lookName.contains(QLatin1String("larger")) ? TextSize::Larger : TextSize::Standard;
        ui::applyTheme(*qApp, m_look);
        m_tag = lookName;
        m_tag.replace(QLatin1Char(','), QLatin1Char('-'));
        const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
        if (ratio != 1)
            m_tag += QStringLiteral("-x") + QString::number(ratio);
        layout = screen().width() <= 800 ? QStringLiteral("800") : QStringLiteral("1024");
    }

    // Opens the copy of the demo bank, in the look and the layout of the screen.
    bool open()
    {
        if (!f.useDemoBankCopy())
            return false;
        f.state.display = m_look;
        f.state.screenLayout = screenLayoutNamed(layout);
        return true;
    }

    static QRect screen() { return QGuiApplication::primaryScreen()->geometry(); }

    // Saves the screen as it is once the windows have painted.
    void shoot(const QString &what)
    {
        QTest::qWait(400);
        QGuiApplication::primaryScreen()->grabWindow(0).save(
            m_folder + QStringLiteral("/%1%2-%3-%4.png").arg(m_prefix, layout, m_tag, what));
    }

    // Shows the window, notes it when it is larger than the screen, and saves the screen.
    void shoot(QWidget &window, const QString &what)
    {
        window.show();
        QTest::qWait(100);
        const QRect frame = window.frameGeometry();
        if (frame.width() > screen().width() || frame.height() > screen().height())
            tooLarge << QStringLiteral("%1 %2x%3").arg(what).arg(frame.width()).arg(frame.height());
        shoot(what);
    }

    ShellFixture f;
    QString layout; // "800" or "1024"
    QStringList tooLarge; // the windows that did not fit the screen, with their sizes

private:
    QString m_prefix;
    QString m_folder;
    QString m_tag;
    DisplaySettings m_look;
};

} // namespace vorlane::test
