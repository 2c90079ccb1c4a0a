/*
 * Gives a window's command buttons keyboard access in two ways. addCommandKey binds a window-wide
 * shortcut that clicks the button. makeTabReachable installs a filter that records, in a dynamic
 * "tabbedTo" property, whether focus arrived by Tab or Shift+Tab. pressFocusedButton reads that
 * property, so Return presses a button only after the keyboard moved to it. makeCommandButton
 * joins naming with makeTabReachable.
 */
#include "ui/widgets/CommandKeys.h"

#include <QFocusEvent>
#include <QPushButton>
#include <QShortcut>

namespace vorlane::ui {

namespace {

// Marks a button that the keyboard reached (Tab, Shift+Tab): only such a button takes Return.
// Focus that lands on it when its window comes back to the front is not the user's choice.
class TabbedToMark : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            // Any other reason, such as a mouse click or the window coming back to the front,
            // stores false, so that focus never arms Return.
            watched->setProperty(
                "tabbedTo", reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason);
        } else if (event->type() == QEvent::FocusOut) {
            watched->setProperty("tabbedTo", false);
        }
        // Returning false lets the button handle its focus events as usual; the filter only
        // records.
        return false;
    }
};

} // namespace

void addCommandKey(QPushButton *button, const QKeySequence &key)
{
    // Parented to the top-level window, the shortcut lives as long as that window, and
    // WindowShortcut makes the key fire wherever the focus sits inside it.
    auto *shortcut = new QShortcut(key, button->window());
    shortcut->setObjectName(button->objectName() + QStringLiteral("Key"));
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, button, [button] {
        if (button->isEnabled() && button->isVisible())
            button->click();
    });
    const QString shown = key.toString(QKeySequence::NativeText);
    const QString tip = button->toolTip().isEmpty() ? button->text() : button->toolTip();
    // Example: a button with no tooltip, caption 答案 and key F2 ends up with the tooltip 答案（F2）.
    button->setToolTip(QObject::tr("%1（%2）").arg(tip, shown));
}

void makeTabReachable(QPushButton *button)
{
    button->setFocusPolicy(Qt::TabFocus);
    // With autoDefault off, focus never makes the button the dialog's default, so Return is left
    // for pressFocusedButton to decide.
    button->setAutoDefault(false);
    button->installEventFilter(new TabbedToMark(button));
}

QPushButton *makeCommandButton(const QString &caption, const char *name, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    makeTabReachable(button);
    return button;
}

bool pressFocusedButton(QWidget *window, int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // Falls through to false, leaving the key to the window, when the focus is not on a push
    // button, or the button is disabled, hidden, outside this window or not reached by Tab.
    auto *button = qobject_cast<QPushButton *>(window->focusWidget());
    if (!button || !button->isEnabled() || !button->isVisible() || !window->isAncestorOf(button)
        || !button->property("tabbedTo").toBool())
        return false;
    button->click();
    return true;
}

} // namespace vorlane::ui
