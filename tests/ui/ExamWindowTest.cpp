/*
 * Drives the mock exam window through keys, mouse clicks and queued prompt answers, and checks
 * what it shows and what it writes to the bank. Each test builds a fresh ExamUiFixture, opens a
 * window over its context and generates a paper into it. Prompt answers are queued before the
 * click that raises a prompt, since the prompt takes them from the queue. Time moves only through
 * the fixture's clock, and tick() makes the window read it, so timing checks advance the clock and
 * then tick.
 */
#include "ExamUiFixture.h"
#include "UiTest.h"

#include "core/TimeText.h"
#include "ui/exam/ExamCommands.h"
#include "ui/exam/ExamWidgets.h"
#include "ui/exam/ExamWindow.h"
#include "ui/settings/SystemSettingsWindow.h"
#include "ui/shell/CommandDispatcher.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace vorlane;
using namespace vorlane::test;
using vorlane::ui::ExamWindow;

class ExamWindowTest : public QObject
{
    Q_OBJECT

private:
    // Answers the current question with option A and moves on with Enter, `count` times.
    static void answerWithKeys(ExamWindow &window, int count)
    {
        // Return leaves the answered question for the next one, so two passes from question 1 land
        // on question 3.
        for (int i = 0; i < count; ++i) {
            QTest::keyClick(&window, Qt::Key_A);
            QTest::keyClick(&window, Qt::Key_Return);
        }
    }

    static QPushButton *button(ExamWindow &window, const char *name)
    {
        return child<QPushButton>(window, name);
    }

private slots:
    void numberButtonsFollowThePaperSize_data()
    {
        QTest::addColumn<int>("single");
        QTest::addColumn<int>("multiple");
        QTest::newRow("80 questions") << 60 << 20;
        QTest::newRow("5 questions") << 5 << 0;
    }

    void numberButtonsFollowThePaperSize()
    {
        QFETCH(int, single);
        QFETCH(int, multiple);
        ExamUiFixture f;
        ExamWindow window(*f.context);
        QVERIFY(window.openPaper(f.makePaper(single, multiple)));
        const int count = single + multiple;
        // Every number button past the paper's size is disabled: with 5 questions buttons 1 to 5
        // are enabled and the rest are not.
        for (int i = 1; i <= ExamWindow::NumberButtonCount; ++i)
            QCOMPARE(child<QWidget>(window, QStringLiteral("examNumber%1").arg(i).toLatin1().constData())
                         ->isEnabled(),
                i <= count);
        QCOMPARE(window.currentRow(), 1);
        // Singles are worth 1 point each, so 60 singles give a heading total of 60.
        QCOMPARE(child<QLabel>(window, "examTypeHeading")->text(),
            QStringLiteral("单项选择题 每题1分 共%1分").arg(single));
        QVERIFY(!button(window, "examExport")->isEnabled()); // a paper being sat is not exported
        QVERIFY(window.isClockRunning());
    }

    void submittingWithNoneAnswered_data()
    {
        QTest::addColumn<bool>("full");
        QTest::newRow("100 questions: dropped at once") << true;
        QTest::newRow("80 questions: graded 0") << false;
    }

    void submittingWithNoneAnswered()
    {
        QFETCH(bool, full);
        ExamUiFixture f;
        ExamWindow window(*f.context);
        // The full paper has 100 questions (70 + 30), the other 80 (60 + 20).
        QVERIFY(window.openPaper(full ? f.makeFullPaper() : f.makePaper(60, 20)));
        window.show();
        // Queued before the click; in the full case no prompt appears and this answer stays
        // unused.
        f.prompt.queueAnswer(ui::PromptDialog::Left);
        QTest::mouseClick(button(window, "examSubmit"), Qt::LeftButton);
        if (full) {
            // With the full paper and nothing answered, the paper is dropped without asking:
            // window hidden, paper table gone, no score row.
            QVERIFY(f.prompt.lastText().isEmpty()); // nothing asked
            QVERIFY(!window.isVisible());
            QVERIFY(!f.db->tableExists(QStringLiteral("tab_exam1")));
            QCOMPARE(f.scalar(QStringLiteral("SELECT count(*) FROM tab_cj")).toInt(), 0);
        } else {
            // With 80 questions all 80 count as unanswered; Left confirms and the window stays
            // open in review, with a score of 0 that is stored rather than left NULL.
            QCOMPARE(f.prompt.lastText(), QStringLiteral("你还有80道题未做，确定要交卷吗？"));
            QVERIFY(window.isVisible());
            QCOMPARE(window.windowTitle(), QStringLiteral("查阅试卷"));
            QCOMPARE(f.scalar(QStringLiteral("SELECT A6 FROM tab_cj")).toDouble(), 0.0);
            QVERIFY(!f.scalar(QStringLiteral("SELECT A6 FROM tab_cj")).isNull());
            QCOMPARE(child<QLabel>(window, "examScore")->text(), QStringLiteral("得分：0 分"));
            QVERIFY(!button(window, "examSubmit")->isEnabled());
        }
    }

    void askingWithThreeUnanswered()
    {
        ExamUiFixture f;
        ExamWindow window(*f.context);
        QVERIFY(window.openPaper(f.makePaper(5)));
        window.show();
        // After two answers the window is on question 3, leaving 3 of 5 unanswered for the prompt.
        answerWithKeys(window, 2);
        QCOMPARE(window.currentRow(), 3);
        f.prompt.queueAnswer(ui::PromptDialog::Middle); // 取消
        QTest::mouseClick(button(window, "examSubmit"), Qt::LeftButton);
        QCOMPARE(f.prompt.lastText(), QStringLiteral("你还有3道题未做，确定要交卷吗？"));
        // Cancelling keeps the paper new and the clock running.
        QVERIFY(window.isVisible());
        QVERIFY(window.paper().isNew());
        QVERIFY(window.isClockRunning());
        // The two answers were counted as practice answers.
        QCOMPARE(f.scalar(QStringLiteral("SELECT sum(E3) FROM tab_answ")).toInt(), 2);
        QCOMPARE(f.scalar(QStringLiteral("SELECT A2 FROM tab_rz")).toInt(), 2);
    }

    void abandoningCountsTheTimeOnlyWhenMostWasAnswered_data()
    {
        QTest::addColumn<int>("answered");
        QTest::addColumn<QString>("logged");
        QTest::newRow("40 unanswered") << 20 << QStringLiteral("00:05:10");
        QTest::newRow("60 unanswered") << 0 << QStringLiteral("00:00:10");
    }

    void abandoningCountsTheTimeOnlyWhenMostWasAnswered()
    {
        QFETCH(int, answered);
        QFETCH(QString, logged);
        ExamUiFixture f;
        // A log row with 10 seconds already logged, so any time added by abandoning shows as the
        // difference.
        f.exec(QStringLiteral("INSERT INTO tab_rz (A1, A2, D1) VALUES ('2026-03-08', 0, '00:00:10')"));
        ExamWindow window(*f.context);
        QVERIFY(window.openPaper(f.makePaper(60)));
        window.show();
        answerWithKeys(window, answered);
        // Five minutes pass before abandoning: with 20 of 60 answered the 300 s are added to the
        // seeded 10 s, giving 00:05:10; with none answered the log keeps 00:00:10.
        f.clock.advance(300);
        f.prompt.queueAnswers({ ui::PromptDialog::Right, ui::PromptDialog::Left }); // 作废, and yes
        QTest::mouseClick(button(window, "examSubmit"), Qt::LeftButton);
        // Two prompts appear, so the unanswered count is read from the second-to-last one and the
        // abandon warning from the last.
        QCOMPARE(f.prompt.shown().at(f.prompt.askCount() - 2).text,
            QStringLiteral("你还有%1道题未做，确定要交卷吗？").arg(60 - answered));
        QCOMPARE(f.prompt.lastText(), QStringLiteral("作废后本试卷及其答案将被删除，确定要作废吗？"));
        QVERIFY(!window.isVisible());
        QVERIFY(!f.db->tableExists(QStringLiteral("tab_exam1")));
        QCOMPARE(f.scalar(QStringLiteral("SELECT count(*) FROM tab_cj")).toInt(), 0);
        QCOMPARE(f.scalar(QStringLiteral("SELECT D1 FROM tab_rz")).toString(), logged);
    }

    // "取消" on the second question keeps the paper being sat.
    void abandoningAPaperAsksFirst()
    {
        ExamUiFixture f;
        ExamWindow window(*f.context);
        QVERIFY(window.openPaper(f.makePaper(5)));
        window.show();
        f.prompt.queueAnswers({ ui::PromptDialog::Right, ui::PromptDialog::Right }); // 作废, then 取消
        QTest::mouseClick(button(window, "examSubmit"), Qt::LeftButton);
        // Cancelling the second prompt keeps the window, the clock and the paper table.
        QVERIFY(window.isVisible());
        QVERIFY(window.isClockRunning());
        QVERIFY(f.db->tableExists(QStringLiteral("tab_exam1")));
    }

    // With an exam time the window shows the time left beside the time used; without one, not.
    void showsTheTimeLeftWhenTheExamHasATime()
    {
        ExamUiFixture f;
        // Same plan as the fixture default, set here so the expected time left does not depend on
        // it.
        f.setPlan(0, 7200);
        ExamWindow window(*f.context);
        QVERIFY(window.openPaper(f.makePaper(3)));
        window.show();
        f.clock.advance(125);
        window.tick();
        // 7200 - 125 = 7075 seconds, which is 1 hour, 57 minutes and 55 seconds.
        QCOMPARE(child<QLabel>(window, "examTimeLeft")->text(), QStringLiteral("剩余 1:57:55"));
        QVERIFY(child<QLabel>(window, "examTimeLeft")->isVisible());
        // A second, separate fixture with exam time 0, where the label stays hidden.
        ExamUiFixture untimed;
        untimed.setPlan(0, 0);
        ExamWindow open(*untimed.context);
        QVERIFY(open.openPaper(untimed.makePaper(3)));
        open.show();
        QVERIFY(!child<QLabel>(open, "examTimeLeft")->isVisible());
    }

    void pauseDisablesAndRestoresExactly_data()
    {
        QTest::addColumn<bool>("atLast");
        QTest::newRow("first question") << false;
        QTest::newRow("last question") << true;
    }

    void pauseDisablesAndRestoresExactly()
    {
        QFETCH(bool, atLast);
        ExamUiFixture f;
        ExamWindow window(*f.context);
        QVERIFY(window.openPaper(f.makePaper(3)));
        window.show();
        // Clicking number 3 moves to the last of the three questions.
        if (atLast)
            QTest::mouseClick(child<QWidget>(window, "examNumber3"), Qt::LeftButton);
        QPushButton *previous = button(window, "examPrevious");
        QPushButton *next = button(window, "examNext");
        // Previous is enabled only away from the first question, next only away from the last.
        QCOMPARE(previous->isEnabled(), atLast);
        QCOMPARE(next->isEnabled(), !atLast);
        const char *const paused[] = { "examSubmit", "examNote", "examClose", "examAnswerPanel",
            "examNumberBoard", "examPrevious", "examNext" };

        // Pausing disables every control in the list, previous and next included, and shows the
        // cover over the question.
        QTest::mouseClick(button(window, "examPause"), Qt::LeftButton);
        QCOMPARE(button(window, "examPause")->text(), QStringLiteral("继续考试"));
        for (const char *name : paused)
            QVERIFY2(!child<QWidget>(window, name)->isEnabled(), name);
        QVERIFY(child<QWidget>(window, "examPauseCover")->isVisible());
        QVERIFY(!window.isClockRunning());
        f.clock.advance(600); // paused time does not count
        window.tick();
        // The 600 paused seconds are not counted, so the running time stays at zero.
        QCOMPARE(child<QLabel>(window, "examRunningTime")->text(), QStringLiteral("0:00:00"));

        QTest::mouseClick(button(window, "examPause"), Qt::LeftButton);
        QCOMPARE(button(window, "examPause")->text(), QStringLiteral("暂停考试"));
        // Previous and next are left out of this loop: resuming restores their state from before
        // the pause rather than enabling both, which the checks below compare.
        for (const char *name :
            { "examSubmit", "examNote", "examClose", "examAnswerPanel", "examNumberBoard" })
            QVERIFY2(child<QWidget>(window, name)->isEnabled(), name);
        QCOMPARE(previous->isEnabled(), atLast);
        QCOMPARE(next->isEnabled(), !atLast);
        QVERIFY(!child<QWidget>(window, "examPauseCover")->isVisible());
        QVERIFY(window.isClockRunning());
    }

    // A counted answer keeps the exam clock's seconds on its question, every visit summed and a
    // pause left out, with the paper it was given in.
    void theHistoryKeepsTheSecondsOnEachQuestion()
    {
        // Trace: question 1 gets 30 s, then question 2 gets 12 s, the 600 s pause is skipped and 8
        // s more make 20 s; back on question 1 another 5 s make 35 s, recorded when Return leaves
        // it; question 2 then gains 4 s for 24 s.
        ExamUiFixture f;
        ExamWindow window(*f.context);
        const exam::PaperIdentity paper = f.makePaper(3);
        QVERIFY(window.openPaper(paper));
        window.show();
        f.clock.advance(30); // question 1, left unanswered
        QTest::mouseClick(button(window, "examNext"), Qt::LeftButton);
        f.clock.advance(12); // question 2
        QTest::mouseClick(button(window, "examPause"), Qt::LeftButton);
        f.clock.advance(600);
        QTest::mouseClick(button(window, "examPause"), Qt::LeftButton);
        f.clock.advance(8);
        QTest::mouseClick(button(window, "examPrevious"), Qt::LeftButton);
        f.clock.advance(5);
        answerWithKeys(window, 1); // question 1 counted on leaving: 35 s
        f.clock.advance(4);
        answerWithKeys(window, 1); // question 2: 24 s
        const QString rows
            = f.scalar(QStringLiteral("SELECT group_concat(seconds || '/' || place || '/' || paper, ' ') "
                                      "FROM (SELECT * FROM tab_history ORDER BY id)"))
                  .toString();
        // The first eight characters of the table name are dropped; for tab_exam1 this leaves 1,
        // the form the paper column is compared against.
        const QString number = paper.table.mid(8);
        QCOMPARE(rows, QStringLiteral("35/exam/%1 24/exam/%1").arg(number));
    }

    void examTimeEndsTheExam_data()
    {
        QTest::addColumn<int>("examTime");
        QTest::addColumn<int>("advance");
        QTest::addColumn<bool>("ends");
        // The exam ends once the elapsed seconds reach the exam time: 119 of 120 does not, 120 and
        // 125 do, and exam time 0 never ends it.
        QTest::newRow("one second short") << 120 << 119 << false;
        QTest::newRow("reached") << 120 << 120 << true;
        QTest::newRow("passed between ticks") << 120 << 125 << true;
        QTest::newRow("no limit") << 0 << 100000 << false;
    }

    void examTimeEndsTheExam()
    {
        QFETCH(int, examTime);
        QFETCH(int, advance);
        QFETCH(bool, ends);
        ExamUiFixture f;
        f.setPlan(0, examTime);
        ExamWindow window(*f.context);
        QVERIFY(window.openPaper(f.makePaper(5)));
        window.show();
        QTest::keyClick(&window, Qt::Key_A); // answered, not yet left: time-up still stores it
        f.clock.advance(advance);
        // Middle dismisses the time-up message; when the exam does not end it stays queued.
        f.prompt.queueAnswer(ui::PromptDialog::Middle);
        window.tick();
        QCOMPARE(!window.paper().isNew(), ends);
        if (ends) {
            QCOMPARE(f.prompt.lastText(), QStringLiteral("很遗憾，考试时间到了！"));
            // The one answered single-choice question matches the key A and is worth 1 point, so
            // the score is 1.
            QCOMPARE(f.scalar(QStringLiteral("SELECT A6 FROM tab_cj")).toDouble(), 1.0);
            // The stored time used is the whole advance, even when the clock passed the exam time
            // between ticks.
            QCOMPARE(f.scalar(QStringLiteral("SELECT D2 FROM tab_cj")).toString(), elapsedTimeText(advance));
            QVERIFY(!window.isClockRunning());
        } else {
            QVERIFY(window.isClockRunning());
            QVERIFY(f.scalar(QStringLiteral("SELECT A6 FROM tab_cj")).isNull());
        }
    }

    void gradingFailureBringsTheWindowBack()
    {
        ExamUiFixture f;
        ExamWindow window(*f.context);
        QVERIFY(window.openPaper(f.makePaper(5)));
        window.show();
        answerWithKeys(window, 1);
        f.exec(QStringLiteral("DROP TABLE tab_tx1")); // grading cannot read the points
        // Left submits and Middle dismisses the error; an empty queue afterwards shows both
        // prompts were raised.
        f.prompt.queueAnswers({ ui::PromptDialog::Left, ui::PromptDialog::Middle });
        QTest::mouseClick(button(window, "examSubmit"), Qt::LeftButton);
        QCOMPARE(f.prompt.queuedAnswers(), 0);
        QCOMPARE(f.prompt.lastText(), QStringLiteral("发生错误！"));
        QVERIFY(!f.progress.isVisible());
        QVERIFY(window.isVisible());
        // After the failure the paper is still being sat: not graded, submit enabled, clock
        // running, paper table and the stored answer A kept.
        QVERIFY(window.paper().isNew());
        QVERIFY(button(window, "examSubmit")->isEnabled());
        QVERIFY(window.isClockRunning());
        QVERIFY(f.db->tableExists(QStringLiteral("tab_exam1")));
        QVERIFY(f.scalar(QStringLiteral("SELECT A6 FROM tab_cj")).isNull());
        QCOMPARE(f.scalar(QStringLiteral("SELECT E2_1 FROM tab_exam1 WHERE E2_1<>''")).toString(),
            QStringLiteral("A"));
    }

    void reviewBelowThePassMarkIsDroppedOnClosing_data()
    {
        QTest::addColumn<int>("leastMark");
        QTest::addColumn<bool>("kept");
        // Four correct answers of 1 point give a score of 4, so a pass mark of 5 drops the paper
        // on closing and 4 keeps it.
        QTest::newRow("one below the mark: dropped") << 5 << false;
        QTest::newRow("at the mark: kept") << 4 << true;
    }

    void reviewBelowThePassMarkIsDroppedOnClosing()
    {
        QFETCH(int, leastMark);
        QFETCH(bool, kept);
        ExamUiFixture f;
        f.setPlan(leastMark, 7200);
        ExamWindow window(*f.context);
        QVERIFY(window.openPaper(f.makePaper(5)));
        window.show();
        answerWithKeys(window, 4); // four right: score 4
        f.prompt.queueAnswer(ui::PromptDialog::Left);
        QTest::mouseClick(button(window, "examSubmit"), Qt::LeftButton);
        QCOMPARE(child<QLabel>(window, "examScore")->text(), QStringLiteral("得分：4 分"));
        QVERIFY(button(window, "examShowAnswer")->isEnabled());
        QVERIFY(!button(window, "examExplain")->isEnabled()); // no explanation in this bank

        // Voiding from the review reaches the question's own row.
        QTest::mouseClick(button(window, "examVoid"), Qt::LeftButton);
        QCOMPARE(child<QLabel>(window, "examStatus")->text(), QStringLiteral("本题已被您作废！"));
        // Voiding sets F1 to 1 on the tab_answ row of the paper's question 1.
        QCOMPARE(
            f.scalar(QStringLiteral("SELECT F1 FROM tab_answ WHERE A1=?1"), { window.paper().question(1).id })
                .toInt(),
            1);

        // Prompts are counted from here, so only those raised by closing are checked: two when the
        // paper is dropped (cancel, then confirm), none when it is kept.
        const int asked = f.prompt.askCount();
        if (!kept) {
            // A paper about to be dropped says so, and 取消 goes back to the review (to export it).
            f.prompt.queueAnswer(ui::PromptDialog::Right);
            QTest::mouseClick(button(window, "examClose"), Qt::LeftButton);
            QVERIFY(window.isVisible());
            QVERIFY(f.db->tableExists(QStringLiteral("tab_exam1")));
            QVERIFY(button(window, "examExport")->isEnabled());
            // Second try: Left confirms closing, which drops the paper.
            f.prompt.queueAnswer(ui::PromptDialog::Left);
        }
        QTest::mouseClick(button(window, "examClose"), Qt::LeftButton);
        QVERIFY(!window.isVisible());
        QCOMPARE(f.prompt.askCount(), asked + (kept ? 0 : 2));
        if (!kept)
            QCOMPARE(f.prompt.lastText(),
                QStringLiteral(
                    "本试卷成绩低于及格分数，关闭后将不予保存。\n若要先生成文档，请按“取消”返回。"));
        QCOMPARE(f.db->tableExists(QStringLiteral("tab_exam1")), kept);
        QCOMPARE(f.scalar(QStringLiteral("SELECT count(*) FROM tab_cj")).toInt(), kept ? 1 : 0);
    }

    // The settings button opens the system settings over the exam window, owned by it.
    void settingsOpenOverTheExamWindow()
    {
        ExamUiFixture f;
        ExamWindow window(*f.context);
        QVERIFY(window.openPaper(f.makePaper(3)));
        window.show();
        QWidget *owner = nullptr;
        bool timesOnly = true;
        // The driver receives the opened dialog, records its parent and its timesOnly flag, then
        // closes it.
        f.modal.setDriver([&](QDialog &dialog) {
            auto *settings = qobject_cast<ui::SystemSettingsWindow *>(&dialog);
            QVERIFY(settings);
            owner = settings->parentWidget();
            timesOnly = settings->timesOnly();
            QTest::mouseClick(child<QPushButton>(*settings, "settingsClose"), Qt::LeftButton);
        });
        QTest::mouseClick(button(window, "examSettings"), Qt::LeftButton);
        QCOMPARE(owner, &window);
        QVERIFY(!timesOnly);
        // Exactly one modal dialog was opened by the click.
        QCOMPARE(f.modal.opened().size(), 1);
    }

    void noteBelongsToThePaperRowOnly()
    {
        ExamUiFixture f;
        ExamWindow window(*f.context);
        QVERIFY(window.openPaper(f.makePaper(3)));
        window.show();
        // The driver fills in the note dialog and closes it.
        f.modal.setDriver([&](QDialog &note) {
            QCOMPARE(note.objectName(), QStringLiteral("noteWindow"));
            QCOMPARE(note.parentWidget(), &window);
            child<QPlainTextEdit>(note, "noteText")->setPlainText(QStringLiteral("记住第三条"));
            QTest::mouseClick(child<QPushButton>(note, "closeButton"), Qt::LeftButton);
        });
        QTest::mouseClick(button(window, "examNote"), Qt::LeftButton);
        QCOMPARE(button(window, "examNote")->text(), QStringLiteral("有内容"));
        const QString id = window.paper().question(1).id;
        // The note lands in the paper table's A14 for question 1 and leaves A14 in tab_answ NULL.
        QCOMPARE(f.scalar(QStringLiteral("SELECT A14 FROM tab_exam1 WHERE A1=?1"), { id }).toString(),
            QStringLiteral("记住第三条"));
        QVERIFY(f.scalar(QStringLiteral("SELECT A14 FROM tab_answ WHERE A1=?1"), { id }).isNull());
    }

    void generationFailureShowsTheMessageAndKeepsNothing_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("subject");
        QTest::newRow("mnks") << QStringLiteral("mnks") << 1;
        QTest::newRow("mnks5") << QStringLiteral("mnks5") << 5;
    }

    void generationFailureShowsTheMessageAndKeepsNothing()
    {
        QFETCH(QString, word);
        QFETCH(int, subject);
        ExamUiFixture f;
        // Subject 3 is set first, so the check below shows the command word set the subject, 1 for
        // mnks and 5 for mnks5, even though generation fails.
        f.state.examSubject = 3;
        ui::CommandDispatcher dispatcher;
        // The fixture's bank has no questions, so generating a paper fails.
        ui::addExamCommands(dispatcher, *f.context, nullptr);
        // Middle dismisses the failure message.
        f.prompt.queueAnswer(ui::PromptDialog::Middle);
        QVERIFY(dispatcher.dispatch(word));
        QCOMPARE(f.prompt.lastText(), QStringLiteral("没有发现题目！"));
        QCOMPARE(f.state.examSubject, subject);
        QCOMPARE(f.scalar(QStringLiteral("SELECT count(*) FROM tab_cj")).toInt(), 0);
        QVERIFY(!f.progress.isVisible());
        // The dispatcher still serves the cj and szks words after a failed command.
        QVERIFY(dispatcher.serves(QStringLiteral("cj")));
        QVERIFY(dispatcher.serves(QStringLiteral("szks")));
    }
};

VORLANE_UI_TEST(ExamWindowTest)

#include "ExamWindowTest.moc"
