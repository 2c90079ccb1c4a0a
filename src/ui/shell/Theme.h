#pragma once

#include "core/settings/DisplaySettings.h"

class QApplication;
class QFont;
class QPixmap;
class QString;
class QWidget;

namespace vorlane::ui {

// The one look of the whole program: the Song face for 宋体, the palette and the style sheet,
// by day or by night, with the reading text (question, answer, explanation) at the chosen
// size. Applied at start-up and again whenever the system settings change it; windows made
// later inherit it, and open ones are restyled at once.
void applyTheme(QApplication &app, const DisplaySettings &look = {});

// Maps 宋体 and SimSun to an installed Song face; applyTheme does this too.
void mapSongFont();

// True while the night palette is in force; painted widgets and charts choose their colours by it.
bool nightThemeActive();

// A font made larger by `steps` pixels (or points), whichever way the font is sized: a font the
// theme sets by pixels has no point size (-1), so adding to pointSize() would make it tiny.
QFont enlargedFont(const QFont &font, int steps);

// A shipped picture for a screen of the given device pixel ratio: on a dense screen its drawing
// of twice the size (name@2x.png, made beside it by the artwork tool) where there is one, so that
// it is not blown up and blurred; the picture itself otherwise.
QPixmap densePicture(const QString &file, qreal ratio);

namespace theme {
// Colours that painted widgets share with the day style sheet.
inline constexpr unsigned Ink = 0x1f2d3d;
inline constexpr unsigned Navy = 0x2f5d8a;
inline constexpr unsigned NavyDark = 0x1e3f61;
inline constexpr unsigned Paper = 0xf6f3ec;
inline constexpr unsigned Cinnabar = 0xb8452f;
inline constexpr unsigned Gold = 0xd9a441;
// The same roles at night.
inline constexpr unsigned NightInk = 0xd8dde3;
inline constexpr unsigned NightPaper = 0x1f2329;
inline constexpr unsigned NightNavy = 0x5b8cc0;
} // namespace theme

} // namespace vorlane::ui
