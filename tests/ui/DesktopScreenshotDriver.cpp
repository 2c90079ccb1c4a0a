#include "ScreenLayouts.h"
#include "ShellFixture.h"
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
#include "ui/shell/InfoWindows.h"
#include "ui/shell/Theme.h"

#include <QAbstractButton>
#include <QFile>
#include <QRandomGenerator>
#include <QScreen>

using namespace vorlane;
using namespace vorlane::test;

// A driver for a person, not a test (no ctest entry): with VORLANE_SCREENSHOT_DIR and a real
// display (QT_QPA_PLATFORM=xcb under Xvfb with openbox) it shows the windows the desktop
// comforts touch on the demo bank, in the look VORLANE_LOOK names ("night", "larger", both, or
// nothing for the day look), and saves the screen as desktop<layout>-<look>-<window>.png; the
// layout follows the screen. Each window is also checked to fit the screen.
//   DISPLAY=:65 QT_QPA_PLATFORM=xcb VORLANE_SCREENSHOT_DIR=/tmp/shots VORLANE_LOOK=night,larger
//   vorlane_ui_tests DesktopScreenshotDriver
class DesktopScreenshotDriver : public QObject
{
    Q_OBJECT

private slots:
    void saveScreens()
    {
        const QString folder = qEnvironmentVariable("VORLANE_SCREENSHOT_DIR");
        if (folder.isEmpty())
            QSKIP("VORLANE_SCREENSHOT_DIR not set");
        const QString lookName = qEnvironmentVariable("VORLANE_LOOK", QStringLiteral("day"));
        DisplaySettings look;
        look.nightTheme = lookName.contains(QLatin1String("night"));
        look.textSize = lookName.contains(QLatin1String("larger")) ? TextSize::Larger : TextSize::Standard;
        ui::applyTheme(*qApp, look);
        ShellFixture f;
        QVERIFY(f.useDemoBankCopy());
        f.state.display = look;
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QString layout = screen.width() <= 800 ? QStringLiteral("800") : QStringLiteral("1024");
        f.state.screenLayout = screenLayoutNamed(layout);
        QString tag = lookName;
        tag.replace(QLatin1Char(','), QLatin1Char('-'));
        QStringList tooLarge;
        auto shoot = [&](QWidget &window, const QString &what) {
            window.show();
            QTest::qWait(500);
            if (window.frameGeometry().width() > screen.width()
                || window.frameGeometry().height() > screen.height())
                tooLarge << QStringLiteral("%1 %2x%3")
                                .arg(what)
                                .arg(window.frameGeometry().width())
                                .arg(window.frameGeometry().height());
            QGuiApplication::primaryScreen()->grabWindow(0).save(
                folder + QStringLiteral("/desktop%1-%2-%3.png").arg(layout, tag, what));
        };
        // Any dialog a window opens is pictured, then closed.
        f.modal.setDriver([&](QDialog &dialog) {
            shoot(dialog, dialog.objectName());
            dialog.reject();
        });

        const QString chapter = f.db->scalar(QStringLiteral("SELECT A10 FROM tab_answ GROUP BY A10 "
                                                            "ORDER BY count(*) DESC LIMIT 1"))
                                    .toString();
        {
            ui::CatalogueWindow catalogue(*f.context);
            shoot(catalogue, QStringLiteral("catalogue"));
            catalogue.selectCode(chapter);
            ui::ReciteWindow recite(*f.context, chapter, QStringLiteral("背题"), &catalogue);
            QVERIFY(recite.start());
            shoot(recite, QStringLiteral("recite"));
        }
        {
            ui::PracticeWindow practice(*f.context, ui::PracticeVariant::chapter());
            QVERIFY(
                practice.openQuestionList(QuestionListQuery::chapter(PracticeMode::NewQuestions, chapter)));
            shoot(practice, QStringLiteral("practice"));
            if (auto *answer = practice.findChild<QAbstractButton *>(QStringLiteral("answerButton")))
                answer->click();
            QTest::qWait(800);
            shoot(practice, QStringLiteral("practiceAnswer"));
        }
        {
            QRandomGenerator random(3);
            exam::PaperIdentity paper = *exam::PaperGenerator(*f.db, f.clock, random).generate(1);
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
            const Result<SearchResult> found = BankSearch(*f.db).find(QStringLiteral("合同"));
            QVERIFY(found.ok());
            ui::BankSearchWindow search(*f.context, QStringLiteral("合同"), *found);
            shoot(search, QStringLiteral("search"));
        }
        {
            ui::SystemSettingsWindow settings(*f.context, false);
            shoot(settings, QStringLiteral("settings"));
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
        QVERIFY2(tooLarge.isEmpty(), qPrintable(tooLarge.join(QStringLiteral("; "))));
    }
};

VORLANE_UI_DRIVER(DesktopScreenshotDriver)
#include "DesktopScreenshotDriver.moc"
