/*
 * Tests the 今日复习 command, served as jrfx by addPracticeCommands. prepare seeds a bank with a plan
 * and one earlier right answer, then dispatching jrfx opens PracticeWindow as a modal dialog. The
 * modal driver answers one question, moves on, queues the summary's answer and closes the window.
 * The test then checks the list length, the notice board text for each question, the practice rows
 * in history and the summary prompt. With nothing due the command only tells the user so and opens
 * no window.
 */
#include "PracticeUiBank.h"
#include "UiTest.h"

#include "core/practice/PracticeSession.h"
#include "ui/practice/PracticeCommands.h"
#include "ui/shell/CommandDispatcher.h"

#include <QLabel>

using namespace vorlane;
using namespace vorlane::test;
using vorlane::ui::PracticeWindow;

namespace {

// Four single-choice questions, one answered rightly a month ago (due now); the plan asks for
// three answers a day with the exam in seven weeks.
void prepare(PracticeUiBank &bank)
{
    bank.exec(QStringLiteral("UPDATE tab_tx1 SET B2=60, B3=1 WHERE A1=61"));
    bank.addQuestions(4);
    bank.exec(
        QStringLiteral("INSERT INTO tab_plan (PlanMark, PlanAmount, ExamDate) VALUES (0, 3, '2026-05-01')"));
    // A session on its own fixed clock records the answer to question 1 at an earlier time, so it
    // is due at the time the later review runs.
    FixedClock monthAgo(QDateTime(QDate(2026, 2, 10), QTime(9, 0)));
    PracticeSession earlier(bank.db(), monthAgo);
    // QVERIFY inside this helper returns only from prepare on failure; the failure is still
    // reported, but the calling test goes on.
    QVERIFY(earlier.openQuestionList({ QStringLiteral("select * from tab_answ order by a1"), {} }).value());
    QVERIFY(earlier.recordAnswer(1, QStringLiteral("A")).ok());
}

// Gives an empty string when the dialog has no notice board, so the comparison fails on text
// instead of crashing.
QString noticeOf(QDialog &dialog)
{
    auto *board = dialog.findChild<QLabel *>(QStringLiteral("noticeBoard"));
    return board ? board->text() : QString();
}

} // namespace

class TodayReviewWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // 今日复习 opens the practice window on the day's list: each question's reason on the notice
    // board, answers recorded as practice, and at the end what was done and what comes tomorrow.
    void reviewsTheDaysListAndSumsUp()
    {
        PracticeUiBank bank;
        prepare(bank);
        ui::CommandDispatcher dispatcher;
        QWidget menu;
        ui::addPracticeCommands(dispatcher, bank.context, &menu);
        QStringList notices;
        int listed = 0;
        bank.modal.setDriver([&](QDialog &dialog) {
            auto *practice = qobject_cast<PracticeWindow *>(&dialog);
            QVERIFY(practice);
            // Three of the four questions are listed, matching the plan's three answers a day.
            listed = practice->session().count();
            notices << noticeOf(dialog);
            click(practice, QStringLiteral("option0A"));
            click(practice, QStringLiteral("submitButton"));
            practice->nextQuestion();
            notices << noticeOf(dialog);
            // Closing the window shows the summary box, so its answer must be queued before reject
            // or the modal loop would wait.
            bank.prompt.queueAnswer(ui::PromptDialog::Left); // the summary
            practice->reject();
        });
        QVERIFY(dispatcher.dispatch(QStringLiteral("jrfx")));
        QCOMPARE(listed, 3);
        QCOMPARE(
            notices, (QStringList { QStringLiteral("今日复习：到期"), QStringLiteral("今日复习：新题") }));
        // Counts every practice row in tab_history, not only the one answered in this session.
        QCOMPARE(bank.integer(QStringLiteral("SELECT count(*) FROM tab_history WHERE place='practice'")), 2);
        QCOMPARE(bank.prompt.lastCaption(), QStringLiteral("今日复习"));
        QVERIFY2(
            bank.prompt.lastText().startsWith(QStringLiteral("本次复习答了 1 题，答对 1 题。明天要复习")),
            qPrintable(bank.prompt.lastText()));
    }

    void saysSoWhenNothingIsDue()
    {
        PracticeUiBank bank;
        ui::CommandDispatcher dispatcher;
        QWidget menu;
        ui::addPracticeCommands(dispatcher, bank.context, &menu);
        bool opened = false;
        // The driver only runs if a modal window opens, so opened stays false when nothing is due.
        bank.modal.setDriver([&](QDialog &) { opened = true; });
        bank.prompt.queueAnswer(ui::PromptDialog::Left);
        QVERIFY(dispatcher.dispatch(QStringLiteral("jrfx")));
        QVERIFY(!opened);
        QCOMPARE(bank.prompt.lastText(), QStringLiteral("今天没有要复习的题，明天再来吧！"));
    }
};

VORLANE_UI_TEST(TodayReviewWindowTest)
#include "TodayReviewWindowTest.moc"
