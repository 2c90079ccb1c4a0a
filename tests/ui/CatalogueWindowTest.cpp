/*
 * Tests the chapter catalogue window against a throwaway practice bank. Most cases open a
 * CatalogueWindow on the bank's context, make a row current by its code and click a named area.
 * Dialogs opened from there do not wait for a user: the bank's modal driver runs a lambda on each
 * one, so a test can read, click and close the practice, recitation or settings window and keep
 * what it saw in captured locals. Messages go to bank.prompt, whose reply is queued before the
 * click and whose last text, caption and owner are checked afterwards. Totals are read from named
 * displays and labels, and per-chapter counters from the grid's model.
 */
#include "PracticeUiBank.h"
#include "UiTest.h"

#include "core/practice/PracticeMarks.h"
#include "ui/practice/CatalogueWindow.h"
#include "ui/practice/PracticeCommands.h"
#include "ui/practice/ReciteWindow.h"
#include "ui/settings/SystemSettingsWindow.h"
#include "ui/shell/CommandDispatcher.h"

#include <QApplication>

#include <QLCDNumber>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

using namespace vorlane;
using namespace vorlane::test;
using vorlane::ui::CatalogueWindow;
using vorlane::ui::PracticeWindow;

namespace {

// Makes the row of the code current, as a click on it would.
void selectRow(CatalogueWindow &catalogue, const QString &code)
{
    // QVERIFY returns only from this helper, so a code the catalogue cannot select records a
    // failure while the calling test goes on with whatever row was current.
    QVERIFY(catalogue.selectCode(code));
}

// Looks the label up by object name on every call, so it reads whatever the window shows after its
// latest refresh.
QString scoreText(CatalogueWindow &catalogue)
{
    return catalogue.findChild<QLabel *>(QStringLiteral("totalScore"))->text();
}

// The name is one of the window's QLCDNumber object names, such as totalQuestions, totalAnswers or
// totalWrong; the shown value is read back as an integer.
int display(CatalogueWindow &catalogue, const char *name)
{
    return catalogue.findChild<QLCDNumber *>(QLatin1String(name))->intValue();
}

} // namespace

// Each slot builds its own bank and windows, so no state carries over from one case to the next.
class CatalogueWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void showsTheTotalsOfTheLeafChapters()
    {
        PracticeUiBank bank;
        // Six-character codes such as 100101 are the leaf chapters in these tests, so only their
        // C3 counts are set; the question total asserted below comes from these rows.
        bank.exec(QStringLiteral("UPDATE tab_kmmc SET C3=6000 WHERE length(C1)=6"));
        CatalogueWindow catalogue(bank.context);
        catalogue.show();
        QCOMPARE(display(catalogue, "totalQuestions"), 10000);
        QCOMPARE(display(catalogue, "totalAnswers"), 0);
        QCOMPARE(scoreText(catalogue), QStringLiteral("分数")); // no answer recorded yet
        auto *grid = catalogue.findChild<QTableView *>(QStringLiteral("catalogueGrid"));
        // Four rows are listed, headings included, so the grid is not limited to leaf chapters.
        QCOMPARE(grid->model()->rowCount(), 4); // the hidden row is not listed
        // With no earlier choice, the first listed row, code 1, is current once the window shows.
        QCOMPARE(catalogue.currentCode(), QStringLiteral("1"));
    }

    // Code 10 is a heading. Starting practice on it must show the prompt and never open a dialog,
    // which the driver's flag would record.
    void refusesHeadings()
    {
        PracticeUiBank bank;
        bank.addQuestions(1);
        CatalogueWindow catalogue(bank.context);
        catalogue.show();
        selectRow(catalogue, QStringLiteral("10"));
        bool practised = false;
        // Set before the click: if any dialog were opened, this lambda would run and the last
        // check would fail.
        bank.modal.setDriver([&](QDialog &) { practised = true; });
        // The reply is queued ahead of the click so the prompt returns without waiting for a user.
        bank.prompt.queueAnswer(3);
        click(&catalogue, QStringLiteral("newQuestionsArea"));
        QCOMPARE(bank.prompt.lastText(), QStringLiteral("请选择具体章节目录！"));
        QCOMPARE(bank.prompt.lastCaption(), QStringLiteral("提示"));
        QVERIFY(!practised);
    }

    // The catalogue hands the practice opener the chapter's list and name as values; a refusal
    // the opener has already told the user adds no second message.
    void asksThePracticeOpenerWithTheChaptersList()
    {
        PracticeUiBank bank;
        bank.addQuestions(1);
        CatalogueWindow catalogue(bank.context);
        catalogue.show();
        selectRow(catalogue, QStringLiteral("100101"));
        QList<ui::PracticeRequest> asked;
        ui::PracticeOutcome outcome = ui::PracticeOutcome::Refused;
        // Replaces the opener for this context. The owner check keeps only calls made on behalf of
        // this catalogue, and the returned outcome is read each call, so changing it later alters
        // the next call.
        bank.context.open.practice
            = [&](ui::UiContext &, QWidget *owner, const ui::PracticeRequest &request) {
                  if (owner == &catalogue)
                      asked << request;
                  return outcome;
              };
        click(&catalogue, QStringLiteral("wrongQuestionsArea"));
        // Only the wrong-questions area was clicked, so exactly one request reached the opener.
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.at(0).kind, ui::PracticeKind::Chapter);
        QVERIFY(asked.at(0).list
            == QuestionListQuery::chapter(PracticeMode::WrongQuestions, QStringLiteral("100101")));
        // The notice board carries the chapter's name from the catalogue row, not its code.
        QCOMPARE(asked.at(0).noticeBoard, QStringLiteral("第一章 基本规定"));
        // A Refused outcome means the opener has already spoken, so the catalogue adds no prompt.
        QCOMPARE(bank.prompt.askCount(), 0);
        // NothingToPractise lets the catalogue give its own per-mode message.
        outcome = ui::PracticeOutcome::NothingToPractise;
        bank.prompt.queueAnswer(3);
        click(&catalogue, QStringLiteral("wrongQuestionsArea"));
        QCOMPARE(bank.prompt.lastText(), QStringLiteral("本章节下没有错题！"));
        QVERIFY(catalogue.isVisible());
    }

    // Each row pairs an area's object name with the message expected when that mode finds no
    // question in the chapter.
    void tellsWhenAModeHasNoQuestion_data()
    {
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("text");
        QTest::newRow("new") << "newQuestionsArea" << QStringLiteral("恭喜，习题已做完！");
        QTest::newRow("wrong") << "wrongQuestionsArea" << QStringLiteral("本章节下没有错题！");
        QTest::newRow("review") << "reviewQuestionsArea" << QStringLiteral("本章节习题还未曾做过！");
    }
    void tellsWhenAModeHasNoQuestion()
    {
        QFETCH(QString, area);
        QFETCH(QString, text);
        PracticeUiBank bank;
        CatalogueWindow catalogue(bank.context);
        catalogue.show();
        // The bank here has no questions at all, so chapter 100102 yields an empty list in every
        // mode and the catalogue stays open.
        selectRow(catalogue, QStringLiteral("100102"));
        bank.prompt.queueAnswer(3);
        click(&catalogue, area);
        QCOMPARE(bank.prompt.lastText(), text);
        QVERIFY(catalogue.isVisible());
    }

    // A practice run from the catalogue: it hides, the answers are recorded, and it comes back
    // on the practised chapter with the new counters.
    void returnsToThePractisedChapterWithNewCounters()
    {
        PracticeUiBank bank;
        // Two questions in chapter 100102, both with A as the last argument; the driver answers
        // the first with A and the second with B.
        bank.addQuestion(QStringLiteral("x1"), QStringLiteral("100102"), 61, QStringLiteral("A"));
        bank.addQuestion(QStringLiteral("x2"), QStringLiteral("100102"), 61, QStringLiteral("A"));
        bool hiddenWhilePractising = false;
        QString noticeBoard;
        bank.modal.setDriver([&](QDialog &dialog) {
            auto &practice = static_cast<PracticeWindow &>(dialog);
            // Owned by the catalogue, which steps aside while practice runs.
            hiddenWhilePractising = qobject_cast<CatalogueWindow *>(dialog.parentWidget())
                && !dialog.parentWidget()->isVisible();
            // As the user reads it: the label holds short words together with word joiners.
            noticeBoard
                = dialog.findChild<QLabel *>(QStringLiteral("noticeBoard"))->text().remove(QChar(0x2060));
            // The first answer is A and the second is B, which gives the one wrong answer counted
            // below.
            click(&practice, QStringLiteral("option0A"));
            click(&practice, QStringLiteral("nextButton"));
            click(&practice, QStringLiteral("option0B"));
            dialog.close();
        });
        CatalogueWindow catalogue(bank.context);
        catalogue.show();
        selectRow(catalogue, QStringLiteral("100102"));
        auto *grid = catalogue.findChild<QTableView *>(QStringLiteral("catalogueGrid"));
        // Row 3 of the grid is chapter 100102, the same row whose columns 3 to 5 are read below.
        const QPoint row = grid->visualRect(grid->model()->index(3, 0)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, row);
        // The single click makes the row current and the double click starts practice on it; the
        // driver runs while the window is hidden.
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, row);
        QVERIFY(hiddenWhilePractising);
        QCOMPARE(noticeBoard, QStringLiteral("第二章 合同订立"));
        QVERIFY(catalogue.isVisible());
        QCOMPARE(catalogue.currentCode(), QStringLiteral("100102"));
        // The last practised chapter is remembered apart from the current row.
        QCOMPARE(catalogue.lastChapterCode(), QStringLiteral("100102"));
        // Worked example: 2 answers with 1 wrong gives 1 right of 2, shown as 50.00 with two
        // decimals; the window totals match because only this chapter has answers.
        QCOMPARE(grid->model()->index(3, 3).data().toString(), QStringLiteral("2")); // answers
        QCOMPARE(grid->model()->index(3, 4).data().toString(), QStringLiteral("1")); // wrong
        QCOMPARE(grid->model()->index(3, 5).data().toString(), QStringLiteral("50.00"));
        QCOMPARE(display(catalogue, "totalAnswers"), 2);
        QCOMPARE(display(catalogue, "totalWrong"), 1);
        QCOMPARE(scoreText(catalogue), QStringLiteral("50.00"));
        // Both answered: the new-question list of the chapter is now empty.
        bank.prompt.queueAnswer(3);
        click(&catalogue, QStringLiteral("newQuestionsArea"));
        QCOMPARE(bank.prompt.lastText(), QStringLiteral("恭喜，习题已做完！"));
    }

    // "我的收藏" practises the favourites of the row's whole subject; none yet says how to mark one.
    void favouritesOfTheSubjectArePractisedFromAnyRow()
    {
        PracticeUiBank bank;
        // Questions a, b and c lie in two chapters of the same subject. Only a and c become
        // favourites, so b shows that the list is not every question.
        bank.addQuestion(QStringLiteral("a"), QStringLiteral("100101"), 61, QStringLiteral("A"));
        bank.addQuestion(QStringLiteral("b"), QStringLiteral("100102"), 61, QStringLiteral("A"));
        bank.addQuestion(QStringLiteral("c"), QStringLiteral("100102"), 61, QStringLiteral("A"));
        CatalogueWindow catalogue(bank.context);
        catalogue.show();
        selectRow(catalogue, QStringLiteral("100101"));
        bank.prompt.queueAnswer(3);
        click(&catalogue, QStringLiteral("favouritesArea"));
        // Only the start is compared; the message goes on to say how to mark a favourite.
        QVERIFY2(bank.prompt.lastText().startsWith(QStringLiteral("本科目还没有收藏的试题！")),
            qPrintable(bank.prompt.lastText()));
        QVERIFY(catalogue.isVisible());

        // Marks favourites straight in the database, with the bank's clock, while the catalogue
        // stays open, so the next click must read them afresh.
        Favourites favourites(bank.db(), bank.clock);
        QVERIFY(favourites.set(QStringLiteral("c"), true));
        // c is marked before a, yet the session lists a then c, so marking order does not set the
        // list order.
        QVERIFY(favourites.set(QStringLiteral("a"), true));
        QStringList listed;
        QString title;
        bank.modal.setDriver([&](QDialog &dialog) {
            auto &practice = static_cast<PracticeWindow &>(dialog);
            title = practice.noticeBoard().remove(QChar(0x2060));
            // Session positions count from 1 up to count(), both ends included.
            for (int i = 1; i <= practice.session().count(); ++i)
                listed << practice.session().at(i).id;
            dialog.close();
        });
        click(&catalogue, QStringLiteral("favouritesArea"));
        QCOMPARE(title, QStringLiteral("我的收藏"));
        QCOMPARE(listed, (QStringList { QStringLiteral("a"), QStringLiteral("c") }));
        QVERIFY(catalogue.isVisible());
        // Practising favourites leaves the current row where it was.
        QCOMPARE(catalogue.currentCode(), QStringLiteral("100101"));
    }

    // 背题 shows each question with its answer, moves on by key, records nothing and goes on next
    // time where it stopped.
    void recitationWalksTheChapterAndGoesOnWhereItStopped()
    {
        PracticeUiBank bank;
        bank.addQuestions(3);
        // Gives q002 a worked explanation so the second recited page can be told apart by its
        // text.
        bank.exec(QStringLiteral("UPDATE tab_exer SET jx = '<p>解析甲</p>' WHERE A1 = 'q002'"));
        QStringList seen;
        int position = 0;
        bank.modal.setDriver([&](QDialog &dialog) {
            auto &recite = static_cast<ui::ReciteWindow &>(dialog);
            // Read when the window opens: this is where the recitation starts.
            position = recite.recitation().position();
            seen << recite.shownText();
            // Return moves to the next question; the second text taken shows q002 and its
            // explanation.
            QTest::keyClick(&recite, Qt::Key_Return);
            seen << recite.shownText();
            recite.activateWindow(); // the window's own keys need it in front
            QVERIFY(QTest::qWaitForWindowActive(&recite));
            // F10 marks the question on screen, q002, as a favourite.
            QTest::keyClick(&recite, Qt::Key_F10); // 收藏 on the way
            click(&recite, QStringLiteral("reciteClose"));
        });
        CatalogueWindow catalogue(bank.context);
        catalogue.show();
        selectRow(catalogue, QStringLiteral("100101"));
        click(&catalogue, QStringLiteral("reciteArea"));
        QCOMPARE(position, 1);
        QCOMPARE(seen.size(), 2);
        QVERIFY(seen.at(0).contains(QStringLiteral("题目 q001"))
            && seen.at(0).contains(QStringLiteral("正确答案：A")));
        QVERIFY(seen.at(1).contains(QStringLiteral("题目 q002"))
            && seen.at(1).contains(QStringLiteral("解析甲")));
        QVERIFY(Favourites(bank.db(), bank.clock).contains(QStringLiteral("q002")).value());
        // Nothing of an answer was recorded.
        QCOMPARE(bank.integer(QStringLiteral("SELECT count(*) FROM tab_answ WHERE E1 > 0 OR E2 <> ''")), 0);
        QCOMPARE(bank.integer(QStringLiteral("SELECT count(*) FROM tab_rz")), 0);
        seen.clear();
        click(&catalogue, QStringLiteral("reciteArea"));
        // The second run starts at position 2, where the first one stopped after one Return.
        QCOMPARE(position, 2);
        // A heading cannot be recited.
        selectRow(catalogue, QStringLiteral("10"));
        bank.prompt.queueAnswer(3);
        click(&catalogue, QStringLiteral("reciteArea"));
        QCOMPARE(bank.prompt.lastText(), QStringLiteral("请选择具体章节目录！"));
    }

    // Code 1001 is added as a part whose two chapters each hold one question; selecting it gives a
    // session of both.
    void aPartCodeSelectsAllItsChapters()
    {
        PracticeUiBank bank;
        bank.addQuestion(QStringLiteral("a"), QStringLiteral("100101"), 61, QStringLiteral("A"));
        bank.addQuestion(QStringLiteral("b"), QStringLiteral("100102"), 61, QStringLiteral("A"));
        // The new row makes 1001 a listed, selectable code.
        bank.exec(QStringLiteral("INSERT INTO tab_kmmc (bh, C1, C2) VALUES (6, '1001', '第一分编')"));
        int listed = 0;
        bank.modal.setDriver(
            [&](QDialog &dialog) { listed = static_cast<PracticeWindow &>(dialog).session().count(); });
        CatalogueWindow catalogue(bank.context);
        catalogue.show();
        selectRow(catalogue, QStringLiteral("1001"));
        click(&catalogue, QStringLiteral("newQuestionsArea"));
        QCOMPARE(listed, 2);
    }

    // The settings opened from the catalogue belong to it and come in the full layout, not the
    // times-only one.
    void settingsOpenInTheirFullLayout()
    {
        PracticeUiBank bank;
        QWidget *owner = nullptr;
        bool timesOnly = true;
        bank.modal.setDriver([&](QDialog &dialog) {
            auto *settings = qobject_cast<ui::SystemSettingsWindow *>(&dialog);
            QVERIFY(settings);
            owner = settings->parentWidget();
            timesOnly = settings->timesOnly();
            click(settings, QStringLiteral("settingsClose"));
        });
        CatalogueWindow catalogue(bank.context);
        catalogue.show();
        click(&catalogue, QStringLiteral("settingsArea"));
        QCOMPARE(owner, &catalogue);
        QVERIFY(!timesOnly);
        // The close area hides the catalogue rather than destroying it, so isVisible can still be
        // asked.
        click(&catalogue, QStringLiteral("closeArea"));
        QVERIFY(!catalogue.isVisible());
    }

    // Everything the practice window opens belongs to it: the system settings (in their full
    // layout) and the shared message box, which goes back to its own owner afterwards.
    void childWindowsAndMessagesBelongToThePracticeWindow()
    {
        // One question is enough to open practice; the driver tells dialogs apart by type, and by
        // identity for the shared prompt.
        PracticeUiBank bank;
        bank.addQuestions(1);
        QWidget *practiceWindow = nullptr; // compared only: gone once practice ends
        QWidget *practiceOwner = nullptr;
        QWidget *settingsOwner = nullptr;
        bool timesOnly = true;
        QWidget *boxOwner = nullptr;
        QWidget *recordedOwner = nullptr;
        int answered = 0;
        bank.modal.setDriver([&](QDialog &dialog) {
            if (auto *practice = qobject_cast<PracticeWindow *>(&dialog)) {
                practiceWindow = practice;
                practiceOwner = practice->parentWidget();
                click(practice, QStringLiteral("settingsButton"));
                // No option has been chosen, so submitting raises the shared prompt while practice
                // is still open.
                click(practice, QStringLiteral("submitButton")); // nothing chosen: a box
                // Read right after the click, while the prompt still records the box just shown
                // and its owner.
                answered = bank.prompt.result();
                recordedOwner = bank.prompt.lastOwner();
                click(practice, QStringLiteral("closeButton"));
            } else if (auto *settings = qobject_cast<ui::SystemSettingsWindow *>(&dialog)) {
                settingsOwner = settings->parentWidget();
                timesOnly = settings->timesOnly();
                click(settings, QStringLiteral("settingsClose"));
            } else if (&dialog == &bank.prompt) {
                boxOwner = dialog.parentWidget();
                // Middle is the button pressed, so the result read above equals
                // PromptDialog::Middle.
                click(&dialog, QStringLiteral("promptMiddle"));
            }
        });
        CatalogueWindow catalogue(bank.context);
        catalogue.show();
        selectRow(catalogue, QStringLiteral("100101"));
        click(&catalogue, QStringLiteral("newQuestionsArea"));
        // Dialogs are recorded in the order they open, each with its own name and its owner's
        // name.
        const auto &opened = bank.modal.opened();
        QCOMPARE(opened.size(), 3);
        QCOMPARE(opened.at(0).name, QStringLiteral("practiceWindow"));
        QCOMPARE(practiceOwner, &catalogue);
        QCOMPARE(opened.at(1).name, QStringLiteral("systemSettingsWindow"));
        QCOMPARE(opened.at(1).ownerName, QStringLiteral("practiceWindow"));
        QCOMPARE(opened.at(2).name, QStringLiteral("promptDialog"));
        QCOMPARE(opened.at(2).ownerName, QStringLiteral("practiceWindow"));
        QVERIFY(practiceWindow && settingsOwner == practiceWindow);
        QVERIFY(!timesOnly);
        QCOMPARE(bank.prompt.lastText(), QStringLiteral("请先做出答案！"));
        // The settings, the box and the prompt's record all name the practice window as owner.
        QVERIFY(boxOwner == settingsOwner && recordedOwner == settingsOwner);
        QCOMPARE(answered, int(ui::PromptDialog::Middle));
        // Once the box is done, the shared prompt has no parent widget again.
        QCOMPARE(bank.prompt.parentWidget(), nullptr); // back with its own owner
    }

    // Each of the five menu words opens the catalogue as an application-modal dialog owned by the
    // menu widget, and closing it ends that call.
    void theMenuWordsOpenTheCatalogueUntilItIsClosed()
    {
        PracticeUiBank bank;
        ui::CommandDispatcher dispatcher;
        QWidget menu;
        // Registers the practice commands on the dispatcher, with the menu widget as owner of what
        // they open.
        ui::addPracticeCommands(dispatcher, bank.context, &menu);
        for (const char *word : { "lx", "lx2", "lx3", "lx4", "lx5" }) {
            // Flags are reset per word so a failure names the word that caused it.
            bool seen = false;
            bool closed = false;
            bank.modal.setDriver([&](QDialog &dialog) {
                auto *catalogue = qobject_cast<CatalogueWindow *>(&dialog);
                QVERIFY(catalogue && catalogue->isVisible());
                seen = catalogue->parentWidget() == &menu
                    && catalogue->windowModality() == Qt::ApplicationModal;
                // The busy cursor must be gone by the time the driver runs, that is once the
                // catalogue shows.
                QVERIFY(!QApplication::overrideCursor()); // the hourglass ends once it shows
                click(catalogue, QStringLiteral("closeArea"));
                closed = !catalogue->isVisible();
            });
            // dispatch returns true when the word is known, and here only after the driver has
            // closed the catalogue.
            QVERIFY(dispatcher.dispatch(QLatin1String(word)));
            QVERIFY2(seen, word);
            QVERIFY2(closed, word);
        }
    }
};

VORLANE_UI_TEST(CatalogueWindowTest)
#include "CatalogueWindowTest.moc"
