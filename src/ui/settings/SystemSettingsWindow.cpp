/*
 * Builds the system settings dialog in one of two faces, chosen when it is constructed, and
 * applies or stores each change. The music face passes the switch and tune list into AppState and
 * the background music player as they change. Its display row applies the theme to the whole
 * application and saves it at once. The times face fills one minutes edit per question type of the
 * exam subject from the bank, and those values are written back only when the dialog closes,
 * through done. The frameless window paints its own title band and border.
 */
#include "ui/settings/SystemSettingsWindow.h"

#include "core/AppState.h"
#include "core/Subject.h"
#include "core/settings/AnswerTimes.h"
#include "core/settings/DisplaySettings.h"
#include "core/settings/StartupRules.h"
#include "ui/shell/BackgroundMusic.h"
#include "ui/shell/ModalRunner.h"
#include "ui/shell/PromptDialog.h"
#include "ui/shell/Theme.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>

namespace vorlane::ui {

namespace {

// Sizes in pixels. The faces are placed by hand below a TitleHeight band that paintEvent draws, so
// every y offset in them adds TitleHeight.
constexpr int Width = 364;
constexpr int TitleHeight = 26;
constexpr int MusicFaceHeight = 140;
constexpr int TimesFaceHeight = 170;

// Creates a named label in a fixed rect 20 pixels high. The parent owns it, so callers may drop
// the returned pointer.
QLabel *placedLabel(const QString &text, const char *name, QWidget *parent, int x, int y, int w = 90)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(x, y, w, 20);
    return label;
}

} // namespace

SystemSettingsWindow::SystemSettingsWindow(UiContext &context, bool timesOnly, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_context(context)
    , m_timesOnly(timesOnly)
{
    setObjectName(QStringLiteral("systemSettingsWindow"));
    setWindowTitle(tr("系统设置"));
    // The stored exam subject is replaced by Subject::ofExam's number before either face reads it,
    // so buildTimesFace and saveTimes work with that number.
    m_context.state.examSubject = Subject::ofExam(m_context.state.examSubject).number();

    // The close button is made before either face so that each face can place it. Closing goes
    // through accept and therefore through done.
    m_close = new QPushButton(tr("关闭"), this);
    m_close->setObjectName(QStringLiteral("settingsClose"));
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);

    if (m_timesOnly)
        buildTimesFace();
    else
        buildMusicFace();
}

void SystemSettingsWindow::buildMusicFace()
{
    // The music face is 364 by 166 pixels.
    setFixedSize(Width, TitleHeight + MusicFaceHeight);
    placedLabel(tr("背景音乐"), "musicLabel", this, 16, TitleHeight + 16, 70);
    m_switch = new QPushButton(this);
    m_switch->setObjectName(QStringLiteral("musicSwitch"));
    m_switch->setCheckable(true);
    m_switch->setGeometry(88, TitleHeight + 12, 62, 26);
    // Off reads dark on light grey; white on that grey could hardly be read.
    m_switch->setStyleSheet(QStringLiteral("QPushButton#musicSwitch { border-radius: 13px; background: "
                                           "#d6cfbf; color: #3a3226; font-weight: bold; }"
                                           "QPushButton#musicSwitch:checked { color: #ffffff; }"
                                           "QPushButton#musicSwitch:checked { background: #2f5d8a; }"
                                           "QPushButton#musicSwitch:focus { border: 2px solid #d9a441; }"));
    // The switch opens in the on state without starting anything: it offers music, it does not
    // report whether music plays.
    m_switch->setChecked(true);
    m_switch->setText(tr("开"));
    connect(m_switch, &QPushButton::toggled, this, &SystemSettingsWindow::switchToggled);

    placedLabel(tr("声音列表"), "tuneLabel", this, 170, TitleHeight + 16, 70);
    m_tunes = new QComboBox(this);
    m_tunes->setObjectName(QStringLiteral("tuneList"));
    m_tunes->setGeometry(240, TitleHeight + 12, 108, 26);
    // The names are zero-padded to two digits, 乐曲01 to 乐曲06, so the alphabetical sort keeps
    // numeric order and each text plus .mid names a file under sound/.
    for (int n = 1; n <= 6; ++n)
        m_tunes->addItem(tr("乐曲%1").arg(n, 2, 10, QLatin1Char('0')));
    m_tunes->model()->sort(0);
    m_tunes->setPlaceholderText(tr("请选择"));
    // No tune is selected at first, so the placeholder shows and switchToggled falls back to 乐曲01.
    // Connecting only after this keeps the cleared index from calling tuneChosen.
    m_tunes->setCurrentIndex(-1);
    connect(m_tunes, &QComboBox::currentIndexChanged, this, &SystemSettingsWindow::tuneChosen);

    buildDisplayRow(TitleHeight + 56);
    m_close->setGeometry(280, TitleHeight + 100, 68, 26);
}

void SystemSettingsWindow::buildDisplayRow(int top)
{
    placedLabel(tr("文字大小"), "textSizeLabel", this, 16, top + 4, 70);
    m_textSize = new QComboBox(this);
    m_textSize->setObjectName(QStringLiteral("textSizeList"));
    m_textSize->setGeometry(88, top, 72, 26);
    m_textSize->addItems({ tr("标准"), tr("大"), tr("特大") });
    // Both controls take their state from AppState before their signals are connected below, so
    // building the row neither calls displayChosen nor saves anything.
    m_textSize->setCurrentIndex(int(m_context.state.display.textSize));
    m_night = new QCheckBox(tr("夜间模式"), this);
    m_night->setObjectName(QStringLiteral("nightTheme"));
    m_night->setGeometry(190, top, 120, 26);
    m_night->setChecked(m_context.state.display.nightTheme);
    connect(m_textSize, &QComboBox::currentIndexChanged, this, &SystemSettingsWindow::displayChosen);
    connect(m_night, &QCheckBox::toggled, this, &SystemSettingsWindow::displayChosen);
}

// Takes effect at once, in every open window, and is kept in the bank for the next start.
void SystemSettingsWindow::displayChosen()
{
    DisplaySettings chosen;
    // A cleared list gives index -1, which qBound turns into 0, the first size. An index past the
    // last size is held at TextSizeCount - 1.
    chosen.textSize = TextSize(qBound(0, m_textSize->currentIndex(), TextSizeCount - 1));
    chosen.nightTheme = m_night->isChecked();
    // Both controls report here, so a pair that equals the current settings is skipped and the
    // theme is neither reapplied nor saved again.
    if (chosen == m_context.state.display)
        return;
    m_context.state.display = chosen;
    applyTheme(*qApp, chosen);
    update();
    // The theme is already applied when the save fails; the prompt only reports the reason.
    if (const Status saved = saveDisplaySettings(m_context.db, chosen); !saved)
        m_context.prompt.ask(tr("错误"), saved.reason(), PromptDialog::Single, PromptDialog::Error);
}

void SystemSettingsWindow::buildTimesFace()
{
    // The times face is 364 by 196 pixels.
    setFixedSize(Width, TitleHeight + TimesFaceHeight);
    // The times belong to one subject's question types: say which, as the menu names it.
    const int subject = m_context.state.examSubject;
    const Result<QMap<int, QString>> titles = loadSubjectTitles(m_context.db);
    const QString name = Subject::fromNumber(subject, titles ? titles->value(subject) : QString()).fullName();
    const QString heading = name.isEmpty() ? tr("答题时间设置") : tr("答题时间设置（%1）").arg(name);
    QLabel *label = placedLabel(heading, "timesLabel", this, 12, TitleHeight + 1, Width - 24);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    // A long subject title is shortened with "…" where the line ends, never cut in a character.
    label->setText(QFontMetrics(bold).elidedText(heading, Qt::ElideRight, label->width()));
    label->setToolTip(heading);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("timesArea"));
    m_scroll->setGeometry(8, TitleHeight + 22, Width - 16, 110);
    m_scroll->setWidgetResizable(true);
    auto *rows = new QWidget;
    rows->setObjectName(QStringLiteral("timesRows"));
    rows->setStyleSheet(QStringLiteral("QWidget#timesRows { background: palette(base); }"));

    // A failed load leaves an empty list: no rows are built, and saveTimes then sends an empty
    // list.
    const Result<QList<TypeTime>> types = loadTypeTimes(m_context.db, m_context.state.examSubject);
    const QList<TypeTime> list = types ? types.value() : QList<TypeTime>();
    for (qsizetype r = 0; r < list.size(); ++r) {
        // Rows are 20 pixels apart, so the third row (r = 2) sits at y 44 inside the scrolled
        // widget.
        const int top = static_cast<int>(r) * 20;
        auto *name = new QLabel(list.at(r).name, rows);
        name->setGeometry(16, top + 4, 82, 20);
        auto *edit = new QDoubleSpinBox(rows);
        edit->setObjectName(QStringLiteral("answerMinutesEdit%1").arg(r + 1));
        edit->setDecimals(1);
        edit->setRange(MinAnswerMinutes, MaxAnswerMinutes);
        edit->setSingleStep(0.5);
        edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
        edit->setAlignment(Qt::AlignRight);
        edit->setValue(list.at(r).minutes);
        edit->setProperty("typeId", list.at(r).typeId);
        // The edit shows one decimal and rounds what it holds; the bank's own value is kept
        // until the user changes the time.
        edit->setProperty("minutes", list.at(r).minutes);
        // This is connected after setValue, so filling the edit does not count as a change. Any
        // later change, even one back to the same number, marks the row edited.
        connect(edit, &QDoubleSpinBox::valueChanged, edit, [edit] { edit->setProperty("edited", true); });
        edit->setGeometry(100, top + 4, 44, 19);
        auto *unit = new QLabel(tr("分钟"), rows);
        unit->setGeometry(150, top + 4, 40, 20);
        // m_edits keeps the table order that saveTimes and timeEdits rely on.
        m_edits.append(edit);
    }
    // The rows are placed by hand, so the area learns their height from this minimum.
    rows->setMinimumSize(200, static_cast<int>(list.size()) * 20 + 8);
    // With widgetResizable on, the minimum height decides when the area scrolls. For example,
    // eight types need 168 pixels against the 110-pixel area.
    m_scroll->setWidget(rows);

    m_close->setGeometry(280, TitleHeight + 137, 68, 26);
}

void SystemSettingsWindow::switchToggled(bool on)
{
    AppState &state = m_context.state;
    // Switching on with no tune chosen points musicFile at the first tune. A chosen tune keeps the
    // file that tuneChosen set.
    m_switch->setText(on ? tr("开") : tr("关"));
    state.musicOn = on;
    if (on && m_tunes->currentIndex() < 0)
        state.musicFile = state.appDir + QStringLiteral("sound/乐曲01.mid");
    // Without a music player, the state is still recorded.
    if (m_context.music)
        m_context.music->playBackgroundMusic(state.musicFile, on ? 1 : 0);
}

void SystemSettingsWindow::tuneChosen(int index)
{
    // An index of -1 comes from the cleared list, and in that case the current file is kept.
    if (index < 0)
        return;
    AppState &state = m_context.state;
    // For example, the item 乐曲03 gives appDir + sound/乐曲03.mid. Playback follows the switch: 1
    // when it is on, 0 when it is off.
    state.musicFile = state.appDir + QStringLiteral("sound/") + m_tunes->itemText(index).trimmed()
        + QStringLiteral(".mid");
    if (m_context.music)
        m_context.music->playBackgroundMusic(state.musicFile, m_switch->isChecked() ? 1 : 0);
}

void SystemSettingsWindow::saveTimes()
{
    QList<TypeTime> times;
    for (const QDoubleSpinBox *edit : std::as_const(m_edits)) {
        TypeTime time;
        time.typeId = edit->property("typeId").toInt();
        time.edited = edit->property("edited").toBool();
        // An unedited row sends the bank's own value rather than the displayed one, so a stored
        // 1.75 minutes is not written back as the rounded 1.8.
        time.minutes = time.edited ? edit->value() : edit->property("minutes").toDouble();
        times.append(time);
    }
    const Status saved
        = saveTypeTimes(m_context.db, m_context.state.examSubject, times, m_context.state.answerTimeTable);
    // A failed save is only reported; the dialog still closes.
    if (!saved)
        m_context.prompt.ask(tr("错误"), tr("保存设置失败！"), PromptDialog::Single, PromptDialog::Error);
}

void SystemSettingsWindow::done(int result)
{
    // m_closing makes the save happen at most once, even if done is called again.
    if (m_timesOnly && !m_closing) {
        m_closing = true;
        saveTimes();
    }
    // The music face has nothing to save here, because its changes were applied or stored as they
    // happened.
    QDialog::done(result);
}

void SystemSettingsWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The window is frameless, so the background, the 26-pixel title band with the window title
    // and a one-pixel border are all painted here.
    p.fillRect(rect(), palette().color(QPalette::Window));
    const QRect band(0, 0, width(), TitleHeight);
    QLinearGradient gradient(band.topLeft(), band.bottomLeft());
    gradient.setColorAt(0, QColor(0x3d6f9f));
    gradient.setColorAt(1, QColor(theme::NavyDark));
    p.fillRect(band, gradient);
    p.setPen(Qt::white);
    QFont font = this->font();
    font.setBold(true);
    p.setFont(font);
    p.drawText(band.adjusted(10, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, windowTitle());
    p.setPen(QColor(theme::NavyDark));
    // The -1 adjustment keeps the right and bottom edges of the border inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void openSystemSettings(UiContext &context, QWidget *parent, bool timesOnly)
{
    // The window lives on the stack for the length of the modal run. Closing it runs done, which
    // saves the times face.
    SystemSettingsWindow window(context, timesOnly, parent);
    context.modal.run(window);
}

} // namespace vorlane::ui
