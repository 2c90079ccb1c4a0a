#pragma once

#include "core/practice/QuestionList.h"

#include <QString>

#include <functional>

class QWidget;

namespace vorlane::ui {

struct UiContext;

// Which of the two practice windows: a chapter's, or the questions of an article or a search.
enum class PracticeKind { Chapter, Article };

// What a practice window is opened on: the list as a value (core composes and binds its
// statement) and the text of its notice board.
struct PracticeRequest
{
    PracticeKind kind = PracticeKind::Chapter;
    QuestionListQuery list;
    QString noticeBoard;
};

enum class PracticeOutcome {
    Practised, // the window was shown and has closed
    NothingToPractise, // the list is empty; the opener says so in its own words
    Refused, // the list or the window's resources failed, and the user was told
};

// The windows of one subsystem that another subsystem's windows offer. The program fills them
// with the real windows (src/app); a test fills what its walk needs, or a recorder. Each opens
// its window owned by `owner` through the modal runner. Keeping them here means no subsystem's
// window includes another's.
struct WindowOpeners
{
    std::function<PracticeOutcome(UiContext &, QWidget *owner, const PracticeRequest &)> practice;
    // "试题录入" for a catalogue row; returns how many questions were saved.
    std::function<int(UiContext &, QWidget *owner, const QString &chapterCode, const QString &chapterName)>
        questionEntry;
    // "导入试题": returns how many questions were imported.
    std::function<int(UiContext &, QWidget *owner)> questionImport;
    // "修改本题": true when the question was saved.
    std::function<bool(UiContext &, QWidget *owner, const QString &questionId)> questionEditor;
    // Every window's settings button: the music face, or with timesOnly the answer-times face.
    std::function<void(UiContext &, QWidget *owner, bool timesOnly)> systemSettings;
};

} // namespace vorlane::ui
