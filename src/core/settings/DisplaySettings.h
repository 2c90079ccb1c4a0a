#pragma once

#include "core/Status.h"

#include <QString>

namespace vorlane {

class Database;

// The size of the question, answer and explanation text.
enum class TextSize { Standard = 0, Large = 1, Larger = 2 };
inline constexpr int TextSizeCount = 3;

// The pixel size of the reading text at a text size; the rest of a window keeps its own.
int readingPixelSize(TextSize size);

// How the windows look, chosen in the system settings and kept in the bank (tab_setting) like
// the candidate's other settings.
struct DisplaySettings
{
    TextSize textSize = TextSize::Standard;
    bool nightTheme = false;
    friend bool operator==(const DisplaySettings &, const DisplaySettings &) = default;
};

// A bank that never stored them, or holds a value this program does not know, gives the
// defaults for that value.
Result<DisplaySettings> loadDisplaySettings(Database &db);
// Both values in one transaction.
Status saveDisplaySettings(Database &db, const DisplaySettings &settings);

} // namespace vorlane
