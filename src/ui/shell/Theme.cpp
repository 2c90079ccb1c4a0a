/*
 * Builds and applies the program's look: a Song-face substitution for 宋体, the Fusion style, a
 * palette and a style sheet, each chosen by the night flag of DisplaySettings. The style sheet is
 * one template whose $role names are filled from a day or night colour table. When the text size
 * is not Standard, a font-size rule for the reading views is appended. applyTheme runs the steps
 * in a fixed order (font mapping, style, palette, application font, sheet) and can be called again
 * to switch looks. The remaining helpers let painted widgets read the active theme, grow a font,
 * and load a sharper picture on dense screens.
 */
#include "ui/shell/Theme.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>

namespace vorlane::ui {

namespace {

// Fontconfig maps 宋体/SimSun to nothing on Linux, so without this Chinese text would fall back
// to a sans face. Noto Serif CJK is the Song face Debian ships.
const char *const SongFaces[]
    = { "Noto Serif CJK SC", "Noto Serif CJK", "AR PL UMing CN", "Noto Sans CJK SC" };

// The sheet names its colours by role ($paper, $ink, …); each look fills them in. Number boxes
// are left to the style: a border from a sheet takes their arrows away.
const char StyleSheet[] = R"(
QDialog, QMainWindow { background: $paper; }
QToolTip { background: $tip; color: $ink; border: 1px solid $field; padding: 3px; }
QPushButton {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 $buttonTop, stop:1 $buttonBottom);
    color: $ink; border: 1px solid $border; border-radius: 6px; padding: 2px 6px;
}
QPushButton:hover { border-color: $navy; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 $buttonTop, stop:1 $hover); }
QPushButton:pressed { background: $pressed; }
QPushButton:focus { border: 1px solid $navy; }
QPushButton:disabled { color: $disabledInk; border-color: $disabledBorder; background: $disabled; }
QLineEdit, QComboBox, QDateEdit, QTextEdit, QPlainTextEdit {
    background: $base; color: $ink; border: 1px solid $field; border-radius: 3px; padding: 1px 3px;
    selection-background-color: $navy; selection-color: #ffffff;
}
QLineEdit:focus, QComboBox:focus, QDateEdit:focus, QTextEdit:focus, QPlainTextEdit:focus { border-color: $navy; }
QComboBox QAbstractItemView { background: $base; color: $ink; selection-background-color: $navy; }
QHeaderView::section {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 $headerTop, stop:1 $headerBottom);
    color: #ffffff; border: 0; border-right: 1px solid $headerRule; padding: 2px 2px;
}
QTableView, QTreeView, QListView {
    background: $base; color: $ink; alternate-background-color: $alternate; gridline-color: $grid;
    selection-background-color: $navy; selection-color: #ffffff; border: 1px solid $field;
}
QGroupBox { border: 1px solid $group; border-radius: 5px; margin-top: 10px; padding-top: 6px; }
QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; color: $groupTitle; }
QGroupBox::title:disabled { color: $disabledInk; }
QTabWidget::pane { border: 1px solid $field; background: $base; }
QTabBar::tab { background: $tab; color: $ink; border: 1px solid $field; padding: 4px 12px; margin-right: 2px;
               border-top-left-radius: 4px; border-top-right-radius: 4px; }
QTabBar::tab:selected { background: $base; color: $groupTitle; }
QProgressBar { border: 1px solid $border; border-radius: 3px; background: $base; color: $ink; text-align: center; }
QProgressBar::chunk { background: $navy; }
QScrollBar:vertical { background: $scroll; width: 12px; margin: 0; }
QScrollBar::handle:vertical { background: $handle; border-radius: 5px; min-height: 24px; margin: 1px; }
QScrollBar:horizontal { background: $scroll; height: 12px; margin: 0; }
QScrollBar::handle:horizontal { background: $handle; border-radius: 5px; min-width: 24px; margin: 1px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
QLabel[tone="warning"] { color: $warning; }
)";

// The reading text of every window that shows a question, its answer or its explanation,
// named by the views' object names, so that each window keeps its own size for the rest.
const char ReadingViews[] = "#upperPane, #lowerPane, #examUpperText, #examLowerText, #explanationView, "
                            "#resultLine, #yourAnswer, #rightAnswer, #examAnswerTip, #examYourAnswer, "
                            "#examRightAnswer, #articleText, #reciteText";

// Day values for every $role the sheet names; a role missing from this table would stay in the
// sheet as literal text such as $navy, which is not a colour.
QHash<QString, QString> dayColours()
{
    return {
        { QStringLiteral("paper"), QStringLiteral("#f6f3ec") },
        { QStringLiteral("warning"), QStringLiteral("#c00000") },
        { QStringLiteral("ink"), QStringLiteral("#1f2d3d") },
        { QStringLiteral("tip"), QStringLiteral("#fffdf6") },
        { QStringLiteral("base"), QStringLiteral("#ffffff") },
        { QStringLiteral("alternate"), QStringLiteral("#f3efe4") },
        { QStringLiteral("buttonTop"), QStringLiteral("#ffffff") },
        { QStringLiteral("buttonBottom"), QStringLiteral("#e6e0d2") },
        { QStringLiteral("hover"), QStringLiteral("#dde6ef") },
        { QStringLiteral("pressed"), QStringLiteral("#cfdbe8") },
        { QStringLiteral("border"), QStringLiteral("#a79d86") },
        { QStringLiteral("field"), QStringLiteral("#b9ae96") },
        { QStringLiteral("navy"), QStringLiteral("#2f5d8a") },
        { QStringLiteral("disabledInk"), QStringLiteral("#9a958a") },
        { QStringLiteral("disabledBorder"), QStringLiteral("#cfc8b8") },
        { QStringLiteral("disabled"), QStringLiteral("#eeebe3") },
        { QStringLiteral("headerTop"), QStringLiteral("#3a6b9a") },
        { QStringLiteral("headerBottom"), QStringLiteral("#2f5d8a") },
        { QStringLiteral("headerRule"), QStringLiteral("#1e3f61") },
        { QStringLiteral("grid"), QStringLiteral("#ddd5c3") },
        { QStringLiteral("group"), QStringLiteral("#c9bfa8") },
        { QStringLiteral("groupTitle"), QStringLiteral("#1e3f61") },
        { QStringLiteral("tab"), QStringLiteral("#e6e0d2") },
        { QStringLiteral("scroll"), QStringLiteral("#efeadf") },
        { QStringLiteral("handle"), QStringLiteral("#bfb49c") },
    };
}

// Night values for the same role names as dayColours; base, alternate, tip and disabledInk repeat
// the values paletteFor sets at night, so sheet-drawn and palette-drawn parts agree.
QHash<QString, QString> nightColours()
{
    return {
        { QStringLiteral("paper"), QStringLiteral("#1f2329") },
        // The day's dark red is too dim on the night's ground.
        { QStringLiteral("warning"), QStringLiteral("#ff8a7a") },
        { QStringLiteral("ink"), QStringLiteral("#d8dde3") },
        { QStringLiteral("tip"), QStringLiteral("#2a2f36") },
        { QStringLiteral("base"), QStringLiteral("#272b31") },
        { QStringLiteral("alternate"), QStringLiteral("#2e333a") },
        { QStringLiteral("buttonTop"), QStringLiteral("#434a54") },
        { QStringLiteral("buttonBottom"), QStringLiteral("#363c45") },
        { QStringLiteral("hover"), QStringLiteral("#3b4d63") },
        { QStringLiteral("pressed"), QStringLiteral("#2c3e52") },
        { QStringLiteral("border"), QStringLiteral("#5f6773") },
        { QStringLiteral("field"), QStringLiteral("#59606b") },
        { QStringLiteral("navy"), QStringLiteral("#5b8cc0") },
        { QStringLiteral("disabledInk"), QStringLiteral("#7a808a") },
        { QStringLiteral("disabledBorder"), QStringLiteral("#444a53") },
        { QStringLiteral("disabled"), QStringLiteral("#2a2e34") },
        { QStringLiteral("headerTop"), QStringLiteral("#34506e") },
        { QStringLiteral("headerBottom"), QStringLiteral("#2a4260") },
        { QStringLiteral("headerRule"), QStringLiteral("#1a2c40") },
        { QStringLiteral("grid"), QStringLiteral("#3e444c") },
        { QStringLiteral("group"), QStringLiteral("#4a5059") },
        { QStringLiteral("groupTitle"), QStringLiteral("#9cc0e6") },
        { QStringLiteral("tab"), QStringLiteral("#30353d") },
        { QStringLiteral("scroll"), QStringLiteral("#262a30") },
        { QStringLiteral("handle"), QStringLiteral("#58606b") },
    };
}

QString styleSheetFor(const DisplaySettings &look)
{
    const QHash<QString, QString> colours = look.nightTheme ? nightColours() : dayColours();
    QString sheet = QString::fromUtf8(StyleSheet);
    // Longest names first, so that $navy does not eat the start of a longer name.
    QStringList names = colours.keys();
    // Example: replacing $disabled before $disabledInk would turn $disabledInk into #eeebe3Ink by
    // day; sorting disabledBorder (14 letters) and disabledInk (11) ahead of disabled (8) removes
    // each longer name before its prefix is replaced. Names of equal length cannot be prefixes of
    // one another, so their order does not matter.
    std::sort(
        names.begin(), names.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &name : std::as_const(names))
        sheet.replace(QLatin1Char('$') + name, colours.value(name));
    // Standard leaves the reading views at the application font; any other size appends one rule
    // after the whole sheet, "#upperPane, … #reciteText { font-size: Npx; }", with N from
    // readingPixelSize.
    if (look.textSize != TextSize::Standard)
        sheet += QLatin1String(ReadingViews)
            + QStringLiteral(" { font-size: %1px; }\n").arg(readingPixelSize(look.textSize));
    return sheet;
}

// Starts from the current style's standard palette, which applyTheme has just made Fusion's, so
// roles not set here keep Fusion's values.
QPalette paletteFor(const DisplaySettings &look)
{
    QPalette palette = QApplication::style()->standardPalette();
    // By day each colour is set without a group, which sets it for active, inactive and disabled
    // alike; the sheet gives disabled buttons and group titles their own colours.
    if (!look.nightTheme) {
        palette.setColor(QPalette::Window, QColor(theme::Paper));
        palette.setColor(QPalette::WindowText, QColor(theme::Ink));
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::AlternateBase, QColor(0xf3efe4));
        palette.setColor(QPalette::Text, QColor(theme::Ink));
        palette.setColor(QPalette::Button, QColor(0xece6d8));
        palette.setColor(QPalette::ButtonText, QColor(theme::Ink));
        palette.setColor(QPalette::Highlight, QColor(theme::Navy));
        palette.setColor(QPalette::HighlightedText, Qt::white);
        palette.setColor(QPalette::Link, QColor(theme::Navy));
        return palette;
    }
    // At night each group is set separately so that the Disabled group can dim WindowText, Text
    // and ButtonText to 0x7a808a, the sheet's night disabledInk, while every other role matches
    // across groups.
    const QColor ink(theme::NightInk);
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        const bool off = group == QPalette::Disabled;
        palette.setColor(group, QPalette::Window, QColor(theme::NightPaper));
        palette.setColor(group, QPalette::WindowText, off ? QColor(0x7a808a) : ink);
        palette.setColor(group, QPalette::Base, QColor(0x272b31));
        palette.setColor(group, QPalette::AlternateBase, QColor(0x2e333a));
        palette.setColor(group, QPalette::Text, off ? QColor(0x7a808a) : ink);
        palette.setColor(group, QPalette::Button, QColor(0x363c45));
        palette.setColor(group, QPalette::ButtonText, off ? QColor(0x7a808a) : ink);
        palette.setColor(group, QPalette::BrightText, Qt::white);
        palette.setColor(group, QPalette::Light, QColor(0x4a515b));
        palette.setColor(group, QPalette::Midlight, QColor(0x3c424b));
        palette.setColor(group, QPalette::Mid, QColor(0x2c3036));
        palette.setColor(group, QPalette::Dark, QColor(0x16191d));
        palette.setColor(group, QPalette::Shadow, Qt::black);
        palette.setColor(group, QPalette::Highlight, QColor(theme::NightNavy));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
        palette.setColor(group, QPalette::Link, QColor(0x8fb8e8));
        palette.setColor(group, QPalette::LinkVisited, QColor(0xb49ad8));
        palette.setColor(group, QPalette::ToolTipBase, QColor(0x2a2f36));
        palette.setColor(group, QPalette::ToolTipText, ink);
        palette.setColor(group, QPalette::PlaceholderText, QColor(0x8a9099));
    }
    return palette;
}

} // namespace

// Offers the installed faces of SongFaces, in the array's order of preference, as substitutes for
// both the Chinese and the Latin name of the Song face; faces not installed are left out.
void mapSongFont()
{
    QStringList installed;
    const QStringList families = QFontDatabase::families();
    for (const char *face : SongFaces)
        if (families.contains(QLatin1String(face)))
            installed.append(QLatin1String(face));
    // With none installed no substitution is added and Qt's own fallback for 宋体 is left as it was.
    if (installed.isEmpty())
        return;
    QFont::insertSubstitutions(QStringLiteral("宋体"), installed);
    QFont::insertSubstitutions(QStringLiteral("SimSun"), installed);
}

// Each step replaces the previous application-wide value, so calling this again with new settings
// switches the whole look.
void applyTheme(QApplication &app, const DisplaySettings &look)
{
    mapSongFont();
    // Fusion is created only when it is not already the style, so reapplying the theme keeps the
    // existing style object; if the factory returns null, the current style stays.
    if (!QApplication::style() || QApplication::style()->name() != QLatin1String("fusion"))
        if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion")))
            QApplication::setStyle(fusion);
    // After the style, since paletteFor reads the standard palette of whichever style is now set.
    QApplication::setPalette(paletteFor(look));
    // Sized in pixels, so pointSize() is -1, which enlargedFont allows for; the family resolves
    // through the substitutions mapSongFont has just made.
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(14);
    QApplication::setFont(font);
    // Set last; for the widget types it names, its colours take precedence over the palette's.
    app.setStyleSheet(styleSheetFor(look));
}

bool nightThemeActive()
{
    // HSL lightness runs from 0 to 255: night paper #1f2329 gives (41+31)/2 = 36 and day paper
    // #f6f3ec gives (246+236)/2 = 241, so 128 splits them with room on either side.
    return QApplication::palette().color(QPalette::Window).lightness() < 128;
}

// Example: the theme's 14 px font with steps 2 becomes 16 px, and a 10.5 pt font becomes 12.5 pt;
// a font with neither size positive comes back unchanged.
QFont enlargedFont(const QFont &font, int steps)
{
    QFont larger = font;
    if (font.pixelSize() > 0)
        larger.setPixelSize(font.pixelSize() + steps);
    else if (font.pointSizeF() > 0)
        larger.setPointSizeF(font.pointSizeF() + steps);
    return larger;
}

QPixmap densePicture(const QString &file, qreal ratio)
{
    // dot > 0 leaves out a name with no dot (-1) and one whose only dot is its first character.
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    QPixmap sharp;
    if (ratio > 1 && dot > 0 && sharp.load(file.left(dot) + QStringLiteral("@2x") + file.mid(dot))) {
        sharp.setDevicePixelRatio(2);
        return sharp;
    }
    // For a ratio of 1 or below, a name without a usable dot, or no @2x file, the picture itself
    // at ratio 1.
    return QPixmap(file);
}

} // namespace vorlane::ui
