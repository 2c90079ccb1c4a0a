/*
 * Tests PromptDialog, the program's message box, and ProgressWindow. A PromptDialog runs through a
 * ModalRunner from quietRunner. Tests either queue answers, which ask returns in order without
 * showing the box, or give the runner a driver that is called with the open modal dialog and
 * clicks its buttons. The helpers read which of the three named buttons are not hidden and call
 * ask with plain numbers the way table-driven callers do.
 */
#include "ShellFixture.h"
#include "UiTest.h"

#include <QLabel>
#include <QPushButton>

using namespace vorlane;
using vorlane::ui::PromptDialog;

namespace {

// Looks the button up by object name; callers dereference the result, so all three names must
// exist on every box.
QPushButton *button(PromptDialog &box, const char *name)
{
    return box.findChild<QPushButton *>(QLatin1String(name));
}

// Uses isHidden rather than isVisible so the result holds for a box answered from the queue and
// never shown. It lists left, middle, right, joined by commas.
QString shownButtons(PromptDialog &box)
{
    QStringList shown;
    for (const char *name : { "promptLeft", "promptMiddle", "promptRight" })
        if (!button(box, name)->isHidden())
            shown.append(button(box, name)->text());
    return shown.join(QLatin1Char(','));
}

// The box as callers with numbers from a table of cases reach it.
int ask(PromptDialog &box, const QString &caption, const QString &text, int set, int icon,
    PromptDialog::Captions captions = PromptDialog::Captions::Normal)
{
    // The ints are cast to the enums without checking, so an undefined set such as 7 reaches the
    // dialog as it is.
    return box.ask(caption, text, PromptDialog::ButtonSet(set), PromptDialog::Icon(icon), captions);
}

} // namespace

class ShellPromptTest : public QObject
{
    Q_OBJECT

private slots:
    // Set 2 has three buttons, and the exam captions turn them into 确定,取消,作废 instead of 确定,确定,取消.
    // Sets 1 and 3 both show a single 确定.
    void buttonSets_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<bool>("exam");
        QTest::addColumn<QString>("buttons");
        QTest::newRow("set 0") << 0 << false << QStringLiteral("确定,取消");
        QTest::newRow("set 1") << 1 << false << QStringLiteral("确定");
        QTest::newRow("set 2 normal") << 2 << false << QStringLiteral("确定,确定,取消");
        QTest::newRow("set 2 exam") << 2 << true << QStringLiteral("确定,取消,作废");
        QTest::newRow("set 3") << 3 << false << QStringLiteral("确定");
    }

    void buttonSets()
    {
        QFETCH(int, set);
        QFETCH(bool, exam);
        QFETCH(QString, buttons);
        ui::ModalRunner runner = test::quietRunner();
        PromptDialog box(runner);
        // A queued answer lets ask return without a modal loop, while the buttons are still laid
        // out for the set.
        box.queueAnswer(PromptDialog::Middle);
        ask(box, QStringLiteral("提示"), QStringLiteral("文字"), set, 0,
            exam ? PromptDialog::Captions::Exam : PromptDialog::Captions::Normal);
        QCOMPARE(shownButtons(box), buttons);
    }

    // Set 7 matches no case, so the box keeps the 确定,取消 layout from the preceding set 0 call.
    void anUnknownSetKeepsThePreviousButtons()
    {
        ui::ModalRunner runner = test::quietRunner();
        PromptDialog box(runner);
        box.queueAnswer(1);
        ask(box, QStringLiteral("提示"), QStringLiteral("a"), 0, 0);
        box.queueAnswer(1);
        ask(box, QStringLiteral("提示"), QStringLiteral("b"), 7, 0);
        QCOMPARE(shownButtons(box), QStringLiteral("确定,取消"));
    }

    // Real clicks on a real modal box: left 1, right 2, middle 3.
    void aClickedButtonGivesItsResult_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<int>("result");
        QTest::newRow("set 2 left") << 2 << QStringLiteral("promptLeft") << 1;
        QTest::newRow("set 2 middle") << 2 << QStringLiteral("promptMiddle") << 3;
        QTest::newRow("set 2 right") << 2 << QStringLiteral("promptRight") << 2;
        QTest::newRow("set 1 single button") << 1 << QStringLiteral("promptMiddle") << 3;
        QTest::newRow("set 0 cancel") << 0 << QStringLiteral("promptRight") << 2;
    }

    // The driver runs while the modal box is open; sawBox proves the runner opened this very box
    // and that it was visible. The named button's click then becomes ask's result; the single
    // button of set 1 is the middle one, giving 3.
    void aClickedButtonGivesItsResult()
    {
        QFETCH(int, set);
        QFETCH(QString, buttonName);
        QFETCH(int, result);
        ui::ModalRunner runner = test::quietRunner();
        PromptDialog box(runner);
        bool sawBox = false;
        runner.setDriver([&](QDialog &modal) {
            // Records the check instead of asserting, since a failed QVERIFY inside the lambda
            // would only return from the lambda.
            sawBox = &modal == &box && box.isVisible();
            QTest::mouseClick(box.findChild<QPushButton *>(buttonName), Qt::LeftButton);
        });
        QCOMPARE(ask(box, QStringLiteral("提示"), QStringLiteral("文字"), set, 0), result);
        QVERIFY(sawBox);
    }

    // Escape is swallowed, and only a button click ends the modal loop, so ask returns 3 from the
    // middle button.
    void escapeDoesNotCloseTheBox()
    {
        ui::ModalRunner runner = test::quietRunner();
        PromptDialog box(runner);
        runner.setDriver([&](QDialog &) {
            QTest::keyClick(&box, Qt::Key_Escape);
            QVERIFY(box.isVisible());
            QTest::mouseClick(button(box, "promptMiddle"), Qt::LeftButton);
        });
        QCOMPARE(ask(box, QStringLiteral("提示"), QStringLiteral("文字"), 1, 0), 3);
    }

    // Several boxes in a row are answered from the queue, in order; each is recorded with the
    // window that owned it (none here: the box has no owner of its own and no window is open).
    void queuedAnswersAnswerSeveralBoxesInOrder()
    {
        // The widget passed to the constructor is what shown() records as owner below.
        QWidget home;
        ui::ModalRunner runner = test::quietRunner();
        PromptDialog box(runner, &home);
        box.queueAnswers({ PromptDialog::Left, PromptDialog::Right });
        QCOMPARE(ask(box, QStringLiteral("提示"), QStringLiteral("一"), 0, 0), int(PromptDialog::Left));
        QCOMPARE(ask(box, QStringLiteral("错误"), QStringLiteral("二"), 0, 2), int(PromptDialog::Right));
        // Both queued answers are used up, one per call in order.
        QCOMPARE(box.queuedAnswers(), 0);
        QCOMPARE(box.shown().size(), 2);
        QCOMPARE(box.shown().at(0).text, QStringLiteral("一"));
        QCOMPARE(box.shown().at(1).caption, QStringLiteral("错误"));
        QCOMPARE(box.shown().at(1).icon, 2);
        QCOMPARE(box.shown().at(1).owner, &home);
        QVERIFY(runner.opened().isEmpty()); // answered without being shown
    }

    // Set 3 shrinks the box, yet its left button and text stay inside it. The next call with set 1
    // restores the earlier size exactly. The three queued answers serve the three calls.
    void theNarrowSetIsUndoneByTheNextCall()
    {
        ui::ModalRunner runner = test::quietRunner();
        PromptDialog box(runner);
        box.queueAnswers({ 3, 1, 3 });
        ask(box, QStringLiteral("提示"), QStringLiteral("文字"), 1, 0);
        const QSize normal = box.size();
        ask(box, QStringLiteral("提示"), QStringLiteral("已是第一条"), 3, 0);
        QVERIFY(box.width() < normal.width());
        const QPushButton *left = button(box, "promptLeft");
        QVERIFY(box.rect().contains(left->geometry()));
        QVERIFY(box.rect().contains(box.findChild<QLabel *>(QStringLiteral("promptText"))->geometry()));
        ask(box, QStringLiteral("提示"), QStringLiteral("文字"), 1, 0);
        QCOMPARE(box.size(), normal);
    }

    // The caption fills both the window title and the title label, and icon 2 loads a non-null
    // pixmap.
    void captionTextAndIconAreShown()
    {
        ui::ModalRunner runner = test::quietRunner();
        PromptDialog box(runner);
        box.queueAnswer(3);
        ask(box, QStringLiteral("错误"), QStringLiteral("保存设置失败！"), 1, 2);
        QCOMPARE(box.windowTitle(), QStringLiteral("错误"));
        QCOMPARE(box.findChild<QLabel *>(QStringLiteral("promptTitle"))->text(), QStringLiteral("错误"));
        QCOMPARE(
            box.findChild<QLabel *>(QStringLiteral("promptText"))->text(), QStringLiteral("保存设置失败！"));
        QCOMPARE(box.lastIcon(), 2);
        QVERIFY(!box.findChild<QLabel *>(QStringLiteral("promptIcon"))->pixmap().isNull());
    }

    // Eight repeats of the sentence wrap onto several lines, so the box must grow past 110 pixels,
    // keep the text above the middle button and keep that button inside the box.
    void aLongMessageMakesTheBoxTallerNotCut()
    {
        ui::ModalRunner runner = test::quietRunner();
        PromptDialog box(runner);
        box.queueAnswer(3);
        const QString text = QStringLiteral("这是一段很长的提示文字，").repeated(8);
        ask(box, QStringLiteral("提示"), text, 1, 0);
        const auto *label = box.findChild<QLabel *>(QStringLiteral("promptText"));
        QVERIFY(box.height() > 110);
        QVERIFY(label->geometry().bottom() < button(box, "promptMiddle")->geometry().top());
        QVERIFY(button(box, "promptMiddle")->geometry().bottom() < box.height());
    }

    // A new ProgressWindow starts on 请等待...; showStage both sets the label and shows the window,
    // and it works again after a hide.
    void theProgressWindowShowsEachStage()
    {
        ui::ProgressWindow progress;
        QCOMPARE(progress.stageText(), QStringLiteral("请等待..."));
        progress.showStage(QStringLiteral("正在出卷..."));
        QVERIFY(progress.isVisible());
        const auto *label = progress.findChild<QLabel *>(QStringLiteral("progressLabel"));
        QCOMPARE(label->text(), QStringLiteral("正在出卷..."));
        // The longest stage any window shows fits whole inside the window.
        const QString longest = QStringLiteral("正在初始化数据...");
        QVERIFY(progress.rect().contains(label->geometry()));
        // Measured with the label's own font, so the check holds whatever font the platform picks.
        QVERIFY(label->fontMetrics().horizontalAdvance(longest) <= label->width());
        progress.hide();
        progress.showStage(QStringLiteral("正在判卷..."));
        QCOMPARE(progress.stageText(), QStringLiteral("正在判卷..."));
    }
};

VORLANE_UI_TEST(ShellPromptTest)
#include "ShellPromptTest.moc"
