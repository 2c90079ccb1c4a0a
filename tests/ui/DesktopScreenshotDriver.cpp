/*
 * Walks the desktop windows one after another through a ScreenshotSession so each is saved as a
 * picture, and fails at the end if any window was too large for the screen. The session's shell
 * fixture gets a modal driver that pictures every dialog raised during the run under its object
 * name and then rejects it, so no modal loop blocks the walk. Windows live in scoped blocks, so
 * each group is destroyed before the next is built. One chapter code, looked up once from the
 * answer table, is shared by the catalogue, recite, practice and entry windows.
 */
#include "ScreenshotSession.h"
#include "UiTest.h"

#include "core/exam/PaperGenerator.h"
#include "core/laws/BankSearch.h"
#include "core/practice/QuestionList.h"
#include "ui/authoring/ExamPointPickerWindow.h"
#include "ui/authoring/QuestionEntryWindow.h"
#include "ui/exam/ExamWindow.h"
#include "ui/laws/BankSearchWindow.h"
#include "ui/laws/LawsBrowserWindow.h"
#include "ui/practice/CatalogueWindow.h"
#include "ui/practice/PracticeWindow.h"
#include "ui/practice/ReciteWindow.h"
#include "ui/progress/StudyPlanWindow.h"
#include "ui/settings/SystemSettingsWindow.h"
#include "ui/shell/CommandDispatcher.h"
#include "ui/shell/InfoWindows.h"
#include "ui/shell/MenuWindow.h"

#include <QAbstractButton>
#include <QRandomGenerator>

using namespace vorlane;
using namespace vorlane::test;

// A driver for a person (ScreenshotSession): the windows the desktop comforts touch, saved as
// desktop<layout>-<look>-<window>.png. Each window is also checked to fit the screen.
//   DISPLAY=:65 QT_QPA_PLATFORM=xcb VORLANE_SCREENSHOT_DIR=/tmp/shots VORLANE_LOOK=night,larger
//   vorlane_ui_tests DesktopScreenshotDriver
class DesktopScreenshotDriver : public QObject
{
    Q_OBJECT

private slots:
    void saveScreens()
    {
        // Without an output directory there is nowhere to save pictures, so the whole slot is
        // skipped rather than failed.
        if (!ScreenshotSession::wanted())
            QSKIP("VORLANE_SCREENSHOT_DIR not set");
        ScreenshotSession s(QStringLiteral("desktop"));
        QVERIFY(s.open());
        ShellFixture &f = s.f;
        auto shoot = [&](QWidget &window, const QString &what) { s.shoot(window, what); };
        // Any dialog a window opens is pictured, then closed.
        f.modal.setDriver([&](QDialog &dialog) {
            // The dialog's object name becomes the picture name; rejecting it ends its exec so the
            // window that opened it can go on.
            shoot(dialog, dialog.objectName());
            dialog.reject();
        });

        {
            // Every item served, as in the program.
            ui::CommandDispatcher dispatcher;
            ui::MenuWindow menu(*f.context, dispatcher);
            // Each word the menu offers is registered with a do-nothing handler, so refreshItems
            // finds a command behind every item.
            for (const QString &word : menu.words())
                dispatcher.add(word, ui::CommandDispatcher::Cursor::Unchanged, [] {});
            menu.refreshItems();
            // The menu is sized to the session's screen rectangle before it is pictured.
            menu.setGeometry(ScreenshotSession::screen());
            shoot(menu, QStringLiteral("menu"));
        }
        // Takes the A10 value with the most rows in tab_answ, so the chapter-based windows below
        // show the largest chapter the bank has.
        const QString chapter = f.db->scalar(QStringLiteral("SELECT A10 FROM tab_answ GROUP BY A10 "
                                                            "ORDER BY count(*) DESC LIMIT 1"))
                                    .toString();
        {
            ui::CatalogueWindow catalogue(*f.context);
            shoot(catalogue, QStringLiteral("catalogue"));
            catalogue.selectCode(chapter);
            // The catalogue is passed as parent after the chapter was selected in it, so recite
            // opens over a catalogue already on that chapter.
            ui::ReciteWindow recite(*f.context, chapter, QStringLiteral("背题"), &catalogue);
            QVERIFY(recite.start());
            shoot(recite, QStringLiteral("recite"));
        }
        {
            ui::PracticeWindow practice(*f.context, ui::PracticeVariant::chapter());
            QVERIFY(
                practice.openQuestionList(QuestionListQuery::chapter(PracticeMode::NewQuestions, chapter)));
            shoot(practice, QStringLiteral("practice"));
            // If no answer button is found, the second practice picture shows the same state
            // without the answer.
            if (auto *answer = practice.findChild<QAbstractButton *>(QStringLiteral("answerButton")))
                answer->click();
            // Spinning the event loop for 800 ms lets the answer display settle before it is
            // pictured.
            QTest::qWait(800);
            shoot(practice, QStringLiteral("practiceAnswer"));
        }
        {
            // The fixed seed makes the generated paper identical on every run, so the pictures
            // stay comparable.
            QRandomGenerator random(3);
            exam::PaperIdentity paper = *exam::PaperGenerator(*f.db, f.clock, random).generate(1);
            // Old mode opens the paper as a review, which is the only mode in which the export
            // button is enabled.
            paper.mode = exam::PaperMode::Old;
            ui::ExamWindow review(*f.context);
            QVERIFY(review.openPaper(paper));
            shoot(review, QStringLiteral("examReview"));
            if (auto *exportButton = review.findChild<QAbstractButton *>(QStringLiteral("examExport")))
                exportButton->click(); // the content box, pictured by the driver
        }
        {
            ui::LawsBrowserWindow laws(*f.context);
            shoot(laws, QStringLiteral("laws"));
            // The search runs outside the window and its result is handed in, so the window
            // pictures exactly that result.
            const Result<SearchResult> found = BankSearch(*f.db).find(QStringLiteral("合同"));
            QVERIFY(found.ok());
            ui::BankSearchWindow search(*f.context, QStringLiteral("合同"), *found);
            shoot(search, QStringLiteral("search"));
        }
        {
            ui::SystemSettingsWindow settings(*f.context, false);
            shoot(settings, QStringLiteral("settings"));
            // The same window is built a second time with the flag set and saved as its own
            // picture.
            ui::SystemSettingsWindow times(*f.context, true);
            shoot(times, QStringLiteral("times"));
        }
        {
            ui::StudyPlanWindow plan(*f.context);
            shoot(plan, QStringLiteral("plan"));
            ui::QuestionEntryWindow entry(*f.context, chapter, QStringLiteral("第一章"));
            shoot(entry, QStringLiteral("entry"));
            ui::ExamPointPickerWindow picker(*f.context, ui::ExamPointPickerWindow::SelectionPage, {});
            shoot(picker, QStringLiteral("picker"));
            ui::HelpWindow help(f.state.appDir + QStringLiteral("htm/使用帮助.htm"));
            shoot(help, QStringLiteral("help"));
        }
        // All oversized window names are collected during the run and joined, so one failure lists
        // every offender.
        QVERIFY2(s.tooLarge.isEmpty(), qPrintable(s.tooLarge.join(QStringLiteral("; "))));
    }
};

VORLANE_UI_DRIVER(DesktopScreenshotDriver)
#include "DesktopScreenshotDriver.moc"
