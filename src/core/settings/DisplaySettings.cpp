/*
 * Converts a text size to a pixel size, and moves the text size and night theme between
 * DisplaySettings and two named rows of tab_setting, where each value is stored as a decimal
 * string.
 */
#include "core/settings/DisplaySettings.h"

#include <QCoreApplication>

#include "core/store/Database.h"
#include "core/store/StoreError.h"

namespace vorlane {

namespace {
struct DisplaySettingsText
{
    Q_DECLARE_TR_FUNCTIONS(DisplaySettings)
};

const QString TextSizeName = QStringLiteral("textSize");
const QString NightThemeName = QStringLiteral("nightTheme");

} // namespace

int readingPixelSize(TextSize size)
{
    switch (size) {
    case TextSize::Standard:
        break;
    case TextSize::Large:
        return 18;
    case TextSize::Larger:
        return 22;
    }
    // Standard, and any value outside the enum, both fall through to 14 pixels.
    return 14;
}

Result<DisplaySettings> loadDisplaySettings(Database &db)
{
    DisplaySettings settings;
    try {
        Statement rows
            = db.prepare(QStringLiteral("SELECT name, value FROM tab_setting WHERE name IN (?1, ?2)"));
        rows.bind(1, TextSizeName).bind(2, NightThemeName);
        while (rows.next()) {
            bool number = false;
            const int value = rows.text(1).toInt(&number);
            // A stored value that is not a number is skipped, so that setting keeps its default.
            if (!number)
                continue;
            // A text size outside 0..TextSizeCount-1, such as 3, leaves Standard in place; for the
            // theme only 2 turns it on, so 1, 0 or 7 all give the light theme.
            if (rows.text(0) == TextSizeName && value >= 0 && value < TextSizeCount)
                settings.textSize = TextSize(value);
            else if (rows.text(0) == NightThemeName)
                settings.nightTheme = value == 2; // the bank's flags: 2 yes, 1 no
        }
    } catch (const StoreError &error) {
        return storeFailure(error, StoreAction::Read);
    }
    return settings;
}

Status saveDisplaySettings(Database &db, const DisplaySettings &settings)
{
    try {
        Transaction transaction(db);
        // REPLACE, not an upsert: the SQLite inside SQLCipher predates ON CONFLICT … DO UPDATE.
        const QString upsert
            = QStringLiteral("INSERT OR REPLACE INTO tab_setting (name, value) VALUES (?1, ?2)");
        db.exec(upsert, { TextSizeName, QString::number(int(settings.textSize)) });
        db.exec(upsert, { NightThemeName, QString::number(settings.nightTheme ? 2 : 1) });
        // Commit is reached only after both writes succeed, so a failure on the second write
        // leaves neither value committed.
        transaction.commit();
    } catch (const StoreError &error) {
        return storeFailure(error, DisplaySettingsText::tr("保存设置失败！"));
    }
    return {};
}

} // namespace vorlane
