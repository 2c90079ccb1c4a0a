#pragma once

#include "core/Subject.h"
#include "core/settings/DisplaySettings.h"

#include <QList>
#include <QString>
#include <QVariantList>

namespace vorlane {

// One entry of AnswerTimeTable: a question type and its answer-timer tick.
struct AnswerTime
{
    int typeId = 0;
    int tickMs = 0;
    friend bool operator==(const AnswerTime &, const AnswerTime &) = default;
};

// Which of the two window geometries the windows use: the one made for an 800 by 600 screen,
// or the one for 1024 by 768 and larger.
enum class ScreenLayout { Compact800, Wide1024 };

// The values the whole program shares while it runs. One object, handed to whoever needs it.
struct AppState
{
    // Folder of the program's resources (pic/, sound/, htm/, data/), always ending in "/".
    QString appDir;
    ScreenLayout screenLayout = ScreenLayout::Wide1024;
    // Subject of the mock exam last started; its question types are "tab_tx" + this number.
    int examSubject = 1;
    QList<AnswerTime> answerTimeTable;
    // The text size and night theme, read from the bank at start-up.
    DisplaySettings display;
    bool musicOn = false;
    QString musicFile;

    bool compactLayout() const { return screenLayout == ScreenLayout::Compact800; }
    QString typeTable() const { return Subject::ofExam(examSubject).typeTable(); }

    // The answer-timer tick of a question type; a type not in the table gets 600 ms.
    int answerTickMs(int typeId) const
    {
        for (const AnswerTime &entry : answerTimeTable)
            if (entry.typeId == typeId)
                return entry.tickMs;
        return 600;
    }
};

} // namespace vorlane
