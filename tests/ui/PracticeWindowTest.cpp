/*
 * Drives a practice window over a small question bank built for each slot, clicking its named
 * buttons and pressing keys, then reads the bank's tables to see what each action recorded. Each
 * slot builds a PracticeUiBank, adds questions, opens a window through it and compares columns of
 * tab_answ, tab_rz, tab_kmmc, tab_rule and tab_history with expected numbers. An answer is counted
 * when it is submitted, when the window moves to another question or type, or when it closes, and
 * the slots check each of these paths as well as what must not be counted. The bank's clock,
 * prompt, modal and state members are set or read to control elapsed time, message boxes, dialogs
 * and per-type timing.
 */
#include "PracticeUiBank.h"
#include "UiTest.h"

#include "ui/widgets/AnswerPanel.h"
#include "ui/widgets/PracticeToolWindows.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSplitter>
#include <QTextBrowser>
#include <QTimer>

using namespace vorlane;
using namespace vorlane::test;
using vorlane::ui::PracticeWindow;

namespace {

// A missing label gives a marked text that names it, so a failed comparison shows which object
// name was not found rather than an empty string.
QString labelText(QWidget *window, const char *name)
{
    auto *label = window->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

// Unlike labelText, a missing button gives an empty string.
QString buttonText(QWidget *window, const char *name)
{
    auto *button = window->findChild<QAbstractButton *>(QLatin1String(name));
    return button ? button->text() : QString();
}

// The session's position indexes into the session's own list, which a type filter can shorten, so
// the id is read through the session and not from the bank.
QString currentId(PracticeWindow &window)
{
    return window.session().at(window.session().currentPos()).id;
}

// Answers the question shown on the single-choice page.
void choose(PracticeWindow &window, const char *letter)
{
    // Single-choice options are named option0 followed by the letter; the slots click option1
    // names on the page used by type 66 questions.
    click(&window, QStringLiteral("option0") + QLatin1String(letter));
}

} // namespace

class PracticeWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // One counted answer through the window, from each history of the question; pressing
    // "完成" again with the same choice counts nothing more.
    void recordsEachRowOfTheEffectTable_data()
    {
        QTest::addColumn<QString>("before"); // E2 before; "-" = never answered
        QTest::addColumn<int>("scoreBefore");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<int>("score");
        QTest::addColumn<QList<int>>("chapter"); // C4, D1, D2
        QTest::addColumn<QList<int>>("log"); // A2, A3, B1, B2
        QTest::addColumn<QList<int>>("point"); // q1, q2, q4
        // Rows trace the E4 score: a first wrong answer sets -3 and a first right one leaves 0,
        // while after earlier answers a right one raises -2 to -1 and a wrong one lowers 0 to -1.
        // Wrong answers add to every counter, right ones skip D2, A3, B2 and q4, and C4 and q1
        // rise only for a question never answered before.
        QTest::newRow("never answered, right") << "-" << 0 << "B" << 0 << QList<int> { 1, 1, 0 }
                                               << QList<int> { 1, 0, 1, 0 } << QList<int> { 1, 1, 0 };
        QTest::newRow("never answered, wrong") << "-" << 0 << "A" << -3 << QList<int> { 1, 1, 1 }
                                               << QList<int> { 1, 1, 1, 1 } << QList<int> { 1, 1, 1 };
        QTest::newRow("answered before, right") << "C" << -2 << "B" << -1 << QList<int> { 0, 1, 0 }
                                                << QList<int> { 1, 0, 1, 0 } << QList<int> { 0, 1, 0 };
        QTest::newRow("answered before, wrong") << "B" << 0 << "A" << -1 << QList<int> { 0, 1, 1 }
                                                << QList<int> { 1, 1, 1, 1 } << QList<int> { 0, 1, 1 };
    }
    void recordsEachRowOfTheEffectTable()
    {
        QFETCH(QString, before);
        QFETCH(int, scoreBefore);
        QFETCH(QString, letter);
        QFETCH(int, score);
        QFETCH(QList<int>, chapter);
        QFETCH(QList<int>, log);
        QFETCH(QList<int>, point);
        PracticeUiBank bank;
        bank.addQuestion(QStringLiteral("q1"), QStringLiteral("100101"), 61, QStringLiteral("B"), 4,
            { QStringLiteral("1100010001") });
        // Sets the history directly: a null E2 when never answered, else the earlier letter, with
        // its score, one earlier attempt in E3 and a fixed E1 date.
        bank.exec(QStringLiteral("UPDATE tab_answ SET E2=?, E4=?, E1='2026-03-01', E3=1"),
            { before == QLatin1String("-") ? QVariant() : QVariant(before), scoreBefore });
        // The mode follows the history: new questions for one never answered, review questions
        // otherwise.
        auto window = bank.openPractice(
            before == QLatin1String("-") ? PracticeMode::NewQuestions : PracticeMode::ReviewQuestions);
        QVERIFY(window);
        // Reads the ten counters in the order chapter, log, point, so the result compares with the
        // three expected lists joined. tab_rz goes through coalesce because it can have no row
        // before anything is recorded.
        auto counters = [&] {
            QList<int> all;
            for (const char *c : { "C4", "D1", "D2" })
                all << bank.integer(
                    QStringLiteral("SELECT %1 FROM tab_kmmc WHERE C1='10'").arg(QLatin1String(c)));
            for (const char *c : { "A2", "A3", "B1", "B2" })
                all << bank.integer(
                    QStringLiteral("SELECT coalesce(%1,0) FROM tab_rz").arg(QLatin1String(c)));
            for (const char *c : { "q1", "q2", "q4" })
                all << bank.integer(
                    QStringLiteral("SELECT %1 FROM tab_rule WHERE ftid='1100010001'").arg(QLatin1String(c)));
            return all;
        };
        choose(*window, qPrintable(letter));
        click(window.get(), QStringLiteral("submitButton"));
        QCOMPARE(counters(), chapter + log + point);
        // E3 goes from the preset 1 to 2 in every row, whatever the earlier answer was.
        QCOMPARE(bank.column(QStringLiteral("q1"), "E4").toInt(), score);
        QCOMPARE(bank.column(QStringLiteral("q1"), "E3").toInt(), 2);
        QCOMPARE(bank.column(QStringLiteral("q1"), "E2"), letter);

        // A second submit with the choice unchanged, then closing, must leave every counter and E3
        // as they were: neither path counts the same answer twice.
        click(window.get(), QStringLiteral("submitButton"));
        window->close();
        QCOMPARE(counters(), chapter + log + point);
        QCOMPARE(bank.column(QStringLiteral("q1"), "E3").toInt(), 2);
    }

    void aChangedAnswerCountsASecondAttempt()
    {
        PracticeUiBank bank;
        bank.addQuestion(QStringLiteral("q1"), QStringLiteral("100101"), 61, QStringLiteral("B"));
        auto window = bank.openPractice();
        choose(*window, "A");
        click(window.get(), QStringLiteral("submitButton"));
        choose(*window, "B");
        click(window.get(), QStringLiteral("submitButton"));
        // Worked: the wrong A sets E4 to -3 with E3 at 1; changing to B and submitting counts a
        // second attempt, and the right answer raises E4 one step to -2.
        QCOMPARE(bank.column(QStringLiteral("q1"), "E3").toInt(), 2);
        QCOMPARE(bank.column(QStringLiteral("q1"), "E4").toInt(), -2);
        // Two answers of one question today, whose latest answer is right.
        QCOMPARE(bank.integer(QStringLiteral("SELECT A2 FROM tab_rz")), 2);
        QCOMPARE(bank.integer(QStringLiteral("SELECT B1 FROM tab_rz")), 1);
        QCOMPARE(bank.integer(QStringLiteral("SELECT B2 FROM tab_rz")), 0);
    }

    void wrongQuestionsLeaveTheListAfterThreeRightAnswers()
    {
        PracticeUiBank bank;
        bank.addQuestion(QStringLiteral("q1"), QStringLiteral("100101"), 61, QStringLiteral("A"));
        // Puts q1 in the wrong list at the lowest score, -3, with one attempt.
        bank.exec(QStringLiteral("UPDATE tab_answ SET E2='B', E4=-3, E3=1"));
        // Each pass opens a fresh wrong-question window, chooses the right A and closes, so the
        // answer is counted on closing; the score climbs one step per pass, -3 to -2 to -1 to 0.
        for (int expected : { -2, -1, 0 }) {
            auto window = bank.openPractice(PracticeMode::WrongQuestions);
            QVERIFY(window);
            choose(*window, "A");
            window->close();
            QCOMPARE(bank.column(QStringLiteral("q1"), "E4").toInt(), expected);
        }
        // At 0 q1 has left the wrong list, and with nothing left to list openPractice gives no
        // window.
        QVERIFY(!bank.openPractice(PracticeMode::WrongQuestions));
    }

    void movingAwayUntouchedRecordsNothing()
    {
        PracticeUiBank bank;
        bank.addQuestions(2);
        auto window = bank.openPractice();
        // Leaving an unanswered question writes no log row, no E2 and no indicator mark.
        click(window.get(), QStringLiteral("nextButton"));
        QCOMPARE(currentId(*window), QStringLiteral("q002"));
        QCOMPARE(bank.integer(QStringLiteral("SELECT count(*) FROM tab_rz")), 0);
        QVERIFY(bank.column(QStringLiteral("q001"), "E2").isEmpty());
        // Indicators are numbered from 1, so indicator 1 is q001 and 2 is q002.
        QCOMPARE(window->session().indicatorState(1), IndicatorState::NotAnswered);
        // Moving on after answering records on the way.
        choose(*window, "A");
        // The pending A on q002 is counted when the window leaves it backwards as well, and its
        // indicator shows the result.
        click(window.get(), QStringLiteral("previousButton"));
        QCOMPARE(bank.column(QStringLiteral("q002"), "E2"), QStringLiteral("A"));
        QCOMPARE(window->session().indicatorState(2), IndicatorState::Right);
    }

    void clearingAChoiceEmptiesTheWindowAnswerOnly()
    {
        PracticeUiBank bank;
        // The type 66 questions open page 1, whose options carry option1 names.
        bank.addQuestions(2, 66);
        auto window = bank.openPractice();
        click(window.get(), QStringLiteral("option1A"));
        // Moving on counts the A: E2 becomes A and E3 1.
        click(window.get(), QStringLiteral("nextButton"));
        click(window.get(), QStringLiteral("previousButton"));
        QVERIFY(window->answerPanel()->option(1, 0)->isChecked()); // restored from the window's answer
        click(window.get(), QStringLiteral("option1A")); // toggled off again
        click(window.get(), QStringLiteral("nextButton"));
        // Leaving with the choice cleared writes an empty E2_1 but keeps the counted E2 and E3,
        // and the indicator goes back to not answered.
        QCOMPARE(bank.column(QStringLiteral("q001"), "E2_1"), QString());
        QCOMPARE(bank.column(QStringLiteral("q001"), "E2"), QStringLiteral("A"));
        QCOMPARE(bank.column(QStringLiteral("q001"), "E3").toInt(), 1);
        QCOMPARE(window->session().indicatorState(1), IndicatorState::NotAnswered);
    }

    void cutsTheListInGroupsOfTwenty_data()
    {
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("groupLine");
        QTest::addColumn<bool>("laterGroup");
        // Twenty questions fill one group exactly; the twenty-first starts a second group and
        // enables the next-group button.
        QTest::newRow("20") << 20 << QStringLiteral("共1组20道题  第1组") << false;
        QTest::newRow("21") << 21 << QStringLiteral("共2组21道题  第1组") << true;
    }
    void cutsTheListInGroupsOfTwenty()
    {
        QFETCH(int, questions);
        QFETCH(QString, groupLine);
        QFETCH(bool, laterGroup);
        PracticeUiBank bank;
        bank.addQuestions(questions);
        auto window = bank.openPractice();
        QCOMPARE(labelText(window.get(), "groupLine"), groupLine);
        QCOMPARE(isEnabledButton(window.get(), QStringLiteral("nextGroupButton")), laterGroup);
        // indicator20 is live in both rows, since group 1 holds twenty questions either way.
        QVERIFY(isEnabledButton(window.get(), QStringLiteral("indicator20")));
        if (!laterGroup)
            return;
        click(window.get(), QStringLiteral("nextGroupButton"));
        QCOMPARE(labelText(window.get(), "groupLine"), QStringLiteral("共2组21道题  第2组"));
        // Group 2 holds only q021, so its first indicator is live and its second is not, and next
        // is disabled on the last question of the whole list.
        QVERIFY(isEnabledButton(window.get(), QStringLiteral("indicator1")));
        QVERIFY(!isEnabledButton(window.get(), QStringLiteral("indicator2")));
        QCOMPARE(currentId(*window), QStringLiteral("q021"));
        QVERIFY(!isEnabledButton(window.get(), QStringLiteral("nextButton")));
        // Previous on the first question of group 2 opens group 1 at its first question.
        click(window.get(), QStringLiteral("previousButton"));
        QCOMPARE(currentId(*window), QStringLiteral("q001"));
        QCOMPARE(labelText(window.get(), "questionHeader"), QStringLiteral("第1题（第1次出现）"));
        // Next from the last of group 1 moves into group 2.
        click(window.get(), QStringLiteral("indicator20"));
        click(window.get(), QStringLiteral("nextButton"));
        QCOMPARE(currentId(*window), QStringLiteral("q021"));
    }

    void theTypeFilterRecordsFirst()
    {
        PracticeUiBank bank;
        bank.addQuestions(2, 61);
        bank.addQuestion(QStringLiteral("m1"), QStringLiteral("100101"), 66, QStringLiteral("AC"));
        auto window = bank.openPractice();
        QVERIFY(!isEnabledButton(window.get(), QStringLiteral("typeButton67"))); // no question of this type
        QVERIFY(isEnabledButton(window.get(), QStringLiteral("typeButton66")));
        choose(*window, "B");
        // Pressing a type button counts q001's pending B first, then narrows the session to the
        // one type 66 question, m1, on page 1.
        click(window.get(), QStringLiteral("typeButton66"));
        QCOMPARE(bank.column(QStringLiteral("q001"), "E2"), QStringLiteral("B"));
        QCOMPARE(window->session().count(), 1);
        QCOMPARE(currentId(*window), QStringLiteral("m1"));
        QCOMPARE(window->answerPanel()->page(), 1);
        QCOMPARE(window->answerPanel()->selfAssessedLabel(), QStringLiteral("多\n选"));
        click(window.get(), QStringLiteral("option1A"));
        click(window.get(), QStringLiteral("option1C"));
        // A and C together match m1's answer AC, so its E4 stays 0.
        click(window.get(), QStringLiteral("submitButton"));
        QCOMPARE(bank.column(QStringLiteral("m1"), "E2"), QStringLiteral("AC"));
        QCOMPARE(bank.column(QStringLiteral("m1"), "E4").toInt(), 0);
    }

    void aCompositeQuestionCollapsesForTheNextOrdinaryOne()
    {
        PracticeUiBank bank;
        const QString stem = QStringLiteral("1001010000000001");
        bank.addQuestion(
            stem + QStringLiteral("-1"), QStringLiteral("100101"), 61, QStringLiteral("A"), 4, {}, 1);
        bank.addQuestion(
            QStringLiteral("plain"), QStringLiteral("100101"), 61, QStringLiteral("A"), 4, {}, 2);
        // The composite question's id is the stem with a -1 suffix; tab_title gets a row keyed by
        // the stem whose A15 holds the material shown in the upper pane.
        bank.exec(QStringLiteral("INSERT INTO tab_title (A1, A15) VALUES (?, '<p>案例材料</p>')"), { stem });
        auto window = bank.openPractice();
        auto *splitter = window->findChild<QSplitter *>(QStringLiteral("questionSplitter"));
        auto *upper = window->findChild<QTextBrowser *>(QStringLiteral("upperPane"));
        auto *lower = window->findChild<QTextBrowser *>(QStringLiteral("lowerPane"));
        QVERIFY(upper->toPlainText().contains(QStringLiteral("案例材料")));
        QVERIFY(lower->toPlainText().contains(stem));
        // While the composite question is shown the splitter's second pane has size and holds the
        // question; for the plain one it collapses to 0 and the question moves to the upper pane.
        QVERIFY(splitter->sizes().value(1) > 0);
        click(window.get(), QStringLiteral("nextButton"));
        QCOMPARE(splitter->sizes().value(1), 0);
        QVERIFY(upper->toPlainText().contains(QStringLiteral("plain")));
    }

    void voidThenRestore()
    {
        PracticeUiBank bank;
        bank.addQuestions(2);
        auto window = bank.openPractice();
        // Voiding sets F1 to 1 at once, and both the button and the notice change.
        click(window.get(), QStringLiteral("voidButton"));
        QCOMPARE(buttonText(window.get(), "voidButton"), QStringLiteral("取消作废"));
        QCOMPARE(labelText(window.get(), "voidNotice"), QStringLiteral("本题已被您作废！"));
        QCOMPARE(bank.column(QStringLiteral("q001"), "F1").toInt(), 1);
        click(window.get(), QStringLiteral("voidButton"));
        QCOMPARE(buttonText(window.get(), "voidButton"), QStringLiteral("题目作废"));
        QCOMPARE(labelText(window.get(), "voidNotice"), QStringLiteral("本题曾被作废，现已被您取消！"));
        // Restoring writes F1 back to 0 and E2 as 'zero' by the time the window has closed.
        window->close();
        QCOMPARE(bank.column(QStringLiteral("q001"), "F1").toInt(), 0);
        QCOMPARE(bank.column(QStringLiteral("q001"), "E2"), QStringLiteral("zero"));
        // A new practice then holds only q002.
        window = bank.openPractice();
        QCOMPARE(window->session().count(), 1);
        QCOMPARE(currentId(*window), QStringLiteral("q002"));
    }

    void examPointsCountUpToTheFirstGapAndListTheirTitles()
    {
        PracticeUiBank bank;
        // The point list has a blank second entry: only the point before the gap gets q2 raised,
        // the one after it stays 0.
        bank.addQuestion(QStringLiteral("q1"), QStringLiteral("100101"), 61, QStringLiteral("A"), 4,
            { QStringLiteral("1100010002"), QString(), QStringLiteral("1100010001") });
        auto window = bank.openPractice();
        // Disabled until an answer has been counted.
        QVERIFY(!isEnabledButton(window.get(), QStringLiteral("examPointsButton")));
        choose(*window, "A");
        click(window.get(), QStringLiteral("submitButton"));
        QCOMPARE(bank.integer(QStringLiteral("SELECT q2 FROM tab_rule WHERE ftid='1100010002'")), 1);
        QCOMPARE(bank.integer(QStringLiteral("SELECT q2 FROM tab_rule WHERE ftid='1100010001'")), 0);
        QVERIFY(isEnabledButton(window.get(), QStringLiteral("examPointsButton")));
        QVERIFY(!isEnabledButton(window.get(), QStringLiteral("explanationButton"))); // no jx
        QStringList shown;
        // The modal driver is called with each dialog as it opens; only the related-laws window's
        // titles are kept.
        bank.modal.setDriver([&](QDialog &dialog) {
            if (auto *laws = qobject_cast<ui::RelatedLawsWindow *>(&dialog))
                shown = laws->titles();
        });
        click(window.get(), QStringLiteral("examPointsButton"));
        // The laws window is opened with the practice window as its owner.
        QCOMPARE(bank.modal.opened().last().owner, window.get());
        // A question naming the articles in k3 and k5 lists both with their law, by number.
        QCOMPARE(shown,
            (QStringList { QStringLiteral("合同法 第3条 订立"), QStringLiteral("合同法 第12条 违约") }));
    }

    void theExplanationOpensOnceAnswered()
    {
        PracticeUiBank bank;
        bank.addQuestions(1);
        // jx holds HTML; the window shows it as plain text, so the paragraph tags are absent from
        // the comparison.
        bank.exec(QStringLiteral("UPDATE tab_exer SET jx='<p>要约到达受要约人时生效。</p>'"));
        QString shown;
        bank.modal.setDriver([&](QDialog &dialog) {
            if (auto *explanation = qobject_cast<ui::ExplanationWindow *>(&dialog))
                shown = explanation->plainText();
        });
        auto window = bank.openPractice();
        // The explanation stays closed to the user until an answer is submitted.
        QVERIFY(!isEnabledButton(window.get(), QStringLiteral("explanationButton")));
        choose(*window, "B");
        click(window.get(), QStringLiteral("submitButton"));
        click(window.get(), QStringLiteral("explanationButton"));
        QCOMPARE(shown, QStringLiteral("要约到达受要约人时生效。"));
    }

    void theQuestionTimerWarnsOnceAndMarksTheQuestion()
    {
        PracticeUiBank bank;
        bank.addQuestions(1);
        // A table entry for type 61 sets the tick interval to 900 ms.
        bank.state.answerTimeTable = { { 61, 900 } };
        auto window = bank.openPractice();
        QCOMPARE(window->questionTimer()->interval(), 900);
        // An answer is queued before the warning, so the prompt has one ready when it shows.
        bank.prompt.queueAnswer(3);
        // A hundred ticks fill the gauge to 100 with no warning; the 101st warns once, stops the
        // timer and stores Y in csbs.
        for (int tick = 0; tick < 100; ++tick)
            window->questionTick();
        QCOMPARE(window->gaugeValue(), 100);
        QVERIFY(bank.prompt.lastText().isEmpty());
        window->questionTick();
        QCOMPARE(bank.prompt.lastText(), QStringLiteral("到时间了"));
        QVERIFY(!window->questionTimer()->isActive());
        QCOMPARE(bank.column(QStringLiteral("q001"), "csbs"), QStringLiteral("Y"));
        // A type missing from the table gets 600 ms ticks.
        bank.state.answerTimeTable.clear();
        // Showing the question again through its indicator reads the table afresh.
        click(window.get(), QStringLiteral("indicator1"));
        QCOMPARE(window->questionTimer()->interval(), 600);
    }

    void keysWorkOnlyOnTheChoicePages()
    {
        PracticeUiBank bank;
        bank.addQuestions(2);
        bank.addQuestion(QStringLiteral("s1"), QStringLiteral("100101"), 67, QStringLiteral("1"), 1, {}, 9);
        auto window = bank.openPractice();
        // B picks option B and Return submits and moves on, so q001 gets B and the window shows
        // q002; Backspace then goes back.
        QTest::keyClick(window.get(), Qt::Key_B);
        QTest::keyClick(window.get(), Qt::Key_Return);
        QCOMPARE(bank.column(QStringLiteral("q001"), "E2"), QStringLiteral("B"));
        QCOMPARE(currentId(*window), QStringLiteral("q002"));
        QTest::keyClick(window.get(), Qt::Key_Backspace);
        QCOMPARE(currentId(*window), QStringLiteral("q001"));
        // The self-assessed page handles no keys.
        click(window.get(), QStringLiteral("indicator3"));
        // s1, of type 67, opens page 4.
        QCOMPARE(window->answerPanel()->page(), 4);
        QTest::keyClick(window.get(), Qt::Key_Backspace);
        QCOMPARE(currentId(*window), QStringLiteral("s1"));
    }

    void theAnswerViewShowsTheResult()
    {
        PracticeUiBank bank;
        bank.addQuestion(QStringLiteral("q1"), QStringLiteral("100101"), 61, QStringLiteral("B"));
        auto window = bank.openPractice();
        // Disabled until an answer has been submitted.
        QVERIFY(!isEnabledButton(window.get(), QStringLiteral("answerButton")));
        choose(*window, "A");
        click(window.get(), QStringLiteral("submitButton"));
        click(window.get(), QStringLiteral("answerButton"));
        QCOMPARE(buttonText(window.get(), "answerButton"), QStringLiteral("返回"));
        QCOMPARE(labelText(window.get(), "resultLine"), QStringLiteral("很遗憾，做错了，请继续努力！"));
        // The view shows the given answer beside the right one: A given, B right.
        QCOMPARE(window->findChild<QLineEdit *>(QStringLiteral("yourAnswer"))->text(), QStringLiteral("A"));
        QCOMPARE(window->findChild<QLineEdit *>(QStringLiteral("rightAnswer"))->text(), QStringLiteral("B"));
        // The view slides on the animation clock: the window thread is free meanwhile, and the
        // slide ends covering the question area, then leaves it whole.
        auto *view = window->findChild<QWidget *>(QStringLiteral("answerView"));
        const int areaWidth = window->findChild<QWidget *>(QStringLiteral("questionArea"))->width();
        QVERIFY(view->isVisible());
        QTRY_COMPARE(view->width(), areaWidth);
        click(window.get(), QStringLiteral("answerButton"));
        QCOMPARE(buttonText(window.get(), "answerButton"), QStringLiteral("答案"));
        QTRY_VERIFY(!view->isVisible());
        QCOMPARE(view->width(), 0);
    }

    void submittingNothingAsksForAnAnswer()
    {
        PracticeUiBank bank;
        bank.addQuestions(1);
        auto window = bank.openPractice();
        // An answer is queued for the prompt the empty submit raises.
        bank.prompt.queueAnswer(3);
        click(window.get(), QStringLiteral("submitButton"));
        QCOMPARE(bank.prompt.lastText(), QStringLiteral("请先做出答案！"));
        // The refused submit counts nothing, so no log row appears.
        QCOMPARE(bank.integer(QStringLiteral("SELECT count(*) FROM tab_rz")), 0);
    }

    void notesAreKeptAndMarkTheButton()
    {
        PracticeUiBank bank;
        bank.addQuestions(1);
        QString typed = QStringLiteral("记住第三条");
        // The driver types the current value of typed into the note dialog and closes it; typed is
        // captured by reference, so the change below changes what the next opening types.
        bank.modal.setDriver([&](QDialog &dialog) {
            dialog.findChild<QPlainTextEdit *>(QStringLiteral("noteText"))->setPlainText(typed);
            click(&dialog, QStringLiteral("closeButton"));
        });
        auto window = bank.openPractice();
        click(window.get(), QStringLiteral("noteButton"));
        QCOMPARE(buttonText(window.get(), "noteButton"), QStringLiteral("有内容"));
        QCOMPARE(bank.column(QStringLiteral("q001"), "A14"), typed);
        // A note of only spaces is stored as typed, but the button treats it as empty and returns
        // to its plain text.
        typed = QStringLiteral("   ");
        click(window.get(), QStringLiteral("noteButton"));
        QCOMPARE(buttonText(window.get(), "noteButton"), QStringLiteral("笔记"));
        QCOMPARE(bank.column(QStringLiteral("q001"), "A14"), typed);
    }

    void closingAddsTheTimeSpentToday()
    {
        PracticeUiBank bank;
        bank.addQuestions(1);
        auto window = bank.openPractice();
        choose(*window, "A");
        // 65 seconds on the bank clock become 00:01:05 in D1 when the window closes.
        bank.clock.advance(65);
        click(window.get(), QStringLiteral("closeButton"));
        QCOMPARE(bank.column(QStringLiteral("q001"), "E2"), QStringLiteral("A")); // recorded on closing
        QCOMPARE(bank.text(QStringLiteral("SELECT D1 FROM tab_rz")), QStringLiteral("00:01:05"));
        // The day's one answer is right, giving 100.00 in the day's log and in the chapter row.
        QCOMPARE(bank.text(QStringLiteral("SELECT A4 FROM tab_rz")), QStringLiteral("100.00"));
        QCOMPARE(
            bank.text(QStringLiteral("SELECT C6 FROM tab_kmmc WHERE C1='100101'")), QStringLiteral("100.00"));
    }

    // The history row keeps the seconds on the question: every visit summed, from showing it to
    // the counted answer, whether given by "完成" or by moving on.
    void theHistoryKeepsTheSecondsOnEachQuestion()
    {
        PracticeUiBank bank;
        bank.addQuestions(3);
        auto window = bank.openPractice();
        // Worked: q001 collects 40 s on the first visit and 5 s on the second before its submit,
        // 45; q002 collects 10 s and then 7 s before it is counted on leaving, 17; the 100 s after
        // the submit and the 3 s on q003 count for nothing.
        bank.clock.advance(40); // q001, left unanswered
        window->nextQuestion();
        bank.clock.advance(10); // q002
        window->previousQuestion();
        bank.clock.advance(5);
        choose(*window, "A");
        click(window.get(), QStringLiteral("submitButton"));
        bank.clock.advance(100); // after the counted answer: not the question's time
        window->nextQuestion();
        bank.clock.advance(7);
        choose(*window, "A");
        window->nextQuestion(); // counted on leaving
        bank.clock.advance(3);
        window->close(); // q003 untouched: nothing recorded
        QCOMPARE(bank.text(QStringLiteral("SELECT group_concat(A1 || '=' || seconds, ' ') FROM "
                                          "(SELECT A1, seconds FROM tab_history ORDER BY id)")),
            QStringLiteral("q001=45 q002=17"));
    }

    void missingPicturesEndTheProgram()
    {
        PracticeUiBank bank;
        bank.addQuestions(1);
        QTemporaryDir empty;
        // appDir points at an empty temporary folder, so the window finds no picture files there.
        bank.state.appDir = empty.path() + QLatin1Char('/');
        int endedWith = 0;
        // The hook records the exit code the window asks for.
        bank.context.endProgram = [&](int code) { endedWith = code; };
        bank.prompt.queueAnswer(3);
        // The window is built directly on the bank's context with the chapter variant, and the
        // picture check has already run when construction returns.
        PracticeWindow window(bank.context, ui::PracticeVariant::chapter());
        QVERIFY(!window.picturesLoaded());
        QCOMPARE(bank.prompt.lastText(), QStringLiteral("无法提取资源文件！"));
        QCOMPARE(endedWith, 1);
    }
};

VORLANE_UI_TEST(PracticeWindowTest)
#include "PracticeWindowTest.moc"
