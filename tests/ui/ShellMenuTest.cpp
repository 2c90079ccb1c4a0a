/*
 * Tests the main menu window built over a command dispatcher. Each test builds a RecordingMenu
 * whose dispatcher serves a chosen set of words with handlers that only append their word to a
 * list. The tests then check which items the window shows and where they sit, and what the subject
 * titles read from the bank's tab_kmmc table. They also check how clicks and keys reach the
 * dispatcher, and how an exception thrown by a handler reaches the fixture's prompt. The fixture
 * supplies the context, the database and the shared state the menu loads when shown, along with a
 * prompt that records what it was asked.
 */
#include "ShellFixture.h"
#include "UiTest.h"

#include "ui/shell/CommandDispatcher.h"
#include "ui/shell/MenuWindow.h"
#include "ui/shell/ShellCommands.h"

#include <QLabel>
#include <QPushButton>

#include <stdexcept>

using namespace vorlane;
using ui::CommandDispatcher;
using ui::MenuWindow;

namespace {

// A menu whose dispatcher serves a few words that only record themselves.
struct RecordingMenu
{
    // Words are added to the dispatcher before the window is built, so the window sees them from
    // the start; a word added later only appears after refreshItems. The handlers capture this, so
    // the object has to stay where it was constructed for chosen to receive them.
    explicit RecordingMenu(const QStringList &served)
    {
        for (const QString &word : served)
            dispatcher.add(word, CommandDispatcher::Cursor::Unchanged, [this, word] { chosen.append(word); });
        menu = std::make_unique<MenuWindow>(*fixture.context, dispatcher);
        // Gives every test the same window size, so geometry checks and the background click near
        // the bottom edge land on the same layout each run.
        menu->resize(1024, 768);
    }

    // Declaration order matters: the fixture is built first and destroyed last, after the menu
    // that holds references to its context and to the dispatcher.
    test::ShellFixture fixture;
    CommandDispatcher dispatcher;
    std::unique_ptr<MenuWindow> menu;
    // The words whose handlers ran, in the order they ran.
    QStringList chosen;
};

} // namespace

class ShellMenuTest : public QObject
{
    Q_OBJECT

private slots:
    // With nothing served, words() still lists the menu's full fixed set in this order, and each
    // word has a button named "menu_" plus the word, so hidden items exist as children.
    void everyWordOfTheMenuHasANamedItem()
    {
        RecordingMenu menu({});
        const QStringList expected { QStringLiteral("lx"), QStringLiteral("mnks"), QStringLiteral("lx2"),
            QStringLiteral("mnks2"), QStringLiteral("lx3"), QStringLiteral("mnks3"), QStringLiteral("lx4"),
            QStringLiteral("mnks4"), QStringLiteral("lx5"), QStringLiteral("mnks5"), QStringLiteral("jrfx"),
            QStringLiteral("ksdg"), QStringLiteral("cj"), QStringLiteral("kdzw"), QStringLiteral("rz"),
            QStringLiteral("tj"), QStringLiteral("szjh"), QStringLiteral("szks"), QStringLiteral("sztime"),
            QStringLiteral("music"), QStringLiteral("sj"), QStringLiteral("jcsj"), QStringLiteral("sjbf"),
            QStringLiteral("fg"), QStringLiteral("lxfs"), QStringLiteral("help"), QStringLiteral("about"),
            QStringLiteral("quit") };
        // QCOMPARE on the lists checks order as well as content.
        QCOMPARE(menu.menu->words(), expected);
        for (const QString &word : expected)
            QVERIFY(menu.menu->findChild<QPushButton *>(QStringLiteral("menu_") + word));
    }

    // Items of unserved words are hidden; adding a word to the live dispatcher and calling
    // refreshItems makes its item visible without rebuilding the window.
    void onlyServedItemsAreShownAndTheMenuGrows()
    {
        RecordingMenu menu({ QStringLiteral("about"), QStringLiteral("mnks3") });
        // isVisible is only true once the window itself is shown, so the checks below need this
        // first.
        menu.menu->show();
        for (const QString &word : menu.menu->words()) {
            const bool served = word == QLatin1String("about") || word == QLatin1String("mnks3");
            QCOMPARE(menu.menu->item(word)->isVisible(), served);
        }
        menu.dispatcher.add(QStringLiteral("lx"), CommandDispatcher::Cursor::Unchanged, [] {});
        menu.menu->refreshItems();
        QVERIFY(menu.menu->item(QStringLiteral("lx"))->isVisible());
    }

    void subjectTitlesComeFromTheBank()
    {
        RecordingMenu probe({});
        probe.fixture.exec(QStringLiteral(
            "INSERT INTO tab_kmmc (C1, C2) VALUES ('1', '综合知识'), ('2', '科目二　专业实务')"));
        // A second window is built because probe's own menu was constructed before these rows were
        // inserted.
        MenuWindow menu(*probe.fixture.context, probe.dispatcher);
        QCOMPARE(
            menu.findChild<QLabel *>(QStringLiteral("subjectTitle1"))->text(), QStringLiteral("综合知识"));
        QCOMPARE(
            menu.findChild<QLabel *>(QStringLiteral("subjectTitle2"))->text(), QStringLiteral("专业实务"));
        // A subject the bank does not name still has its number.
        QCOMPARE(menu.findChild<QLabel *>(QStringLiteral("subjectTitle5"))->text(), QStringLiteral("科目五"));
    }

    // An error out of a window that opens from the menu is told in the program's message box;
    // the program goes on and the cursor is the arrow again.
    void aFailingWindowIsToldAndTheMenuStays_data()
    {
        // The cursor mode travels as an int and is turned back into CommandDispatcher::Cursor when
        // the word is added.
        QTest::addColumn<int>("cursor");
        QTest::newRow("hourglass") << int(CommandDispatcher::Cursor::Hourglass);
        QTest::newRow("hourglass while creating") << int(CommandDispatcher::Cursor::HourglassWhileCreating);
        QTest::newRow("unchanged") << int(CommandDispatcher::Cursor::Unchanged);
    }

    // For every cursor mode, the handler for rz throws. One click must produce exactly one prompt
    // with caption 错误, the exception's text and icon 2, and leave no application override cursor
    // behind.
    void aFailingWindowIsToldAndTheMenuStays()
    {
        QFETCH(int, cursor);
        RecordingMenu probe({});
        probe.dispatcher.add(QStringLiteral("rz"), CommandDispatcher::Cursor(cursor),
            [] { throw std::runtime_error("无法打开学习日志"); });
        probe.menu->refreshItems();
        probe.menu->show();
        // A queued answer closes the error box without a modal loop, so the click returns.
        probe.fixture.prompt.queueAnswer(3);
        QTest::mouseClick(probe.menu->item(QStringLiteral("rz")), Qt::LeftButton);
        QCOMPARE(probe.fixture.prompt.askCount(), 1);
        QCOMPARE(probe.fixture.prompt.lastCaption(), QStringLiteral("错误"));
        QCOMPARE(probe.fixture.prompt.lastText(), QStringLiteral("无法打开学习日志"));
        QCOMPARE(probe.fixture.prompt.lastIcon(), 2);
        QVERIFY(probe.menu->isVisible());
        // A null override cursor means any hourglass set for the command was undone even though
        // the handler threw.
        QVERIFY(!QApplication::overrideCursor());
    }

    // Subject 4 has no row of its own; its label joins the last segments of the two 科目四 part rows
    // with 、, giving '冷链、危险品'. Subject 5 takes '案例分析' from the segment after its full-width space.
    void partsNameTheSubjectsWithoutARow()
    {
        RecordingMenu probe({});
        probe.fixture.exec(
            QStringLiteral("INSERT INTO tab_kmmc (bh, C1, C2) VALUES (1, '0', '专业科目'), (2, '06', "
                           "'科目四　模块一　冷链'), "
                           "(3, '07', '科目四　模块二　危险品'), (4, '05', '科目五　案例分析')"));
        MenuWindow menu(*probe.fixture.context, probe.dispatcher);
        QCOMPARE(menu.findChild<QLabel *>(QStringLiteral("subjectTitle4"))->text(),
            QStringLiteral("冷链、危险品"));
        QCOMPARE(
            menu.findChild<QLabel *>(QStringLiteral("subjectTitle5"))->text(), QStringLiteral("案例分析"));
    }

    // Two served tools from different places in the menu close up onto one row, szks left of
    // music, and toolGroup1 is not visible in this arrangement.
    void hiddenToolsLeaveNoGap()
    {
        RecordingMenu menu({ QStringLiteral("szks"), QStringLiteral("music") });
        menu.menu->show();
        const QPushButton *first = menu.menu->item(QStringLiteral("szks"));
        const QPushButton *second = menu.menu->item(QStringLiteral("music"));
        QCOMPARE(first->y(), second->y());
        QVERIFY(first->x() < second->x());
        QVERIFY(!menu.menu->findChild<QWidget *>(QStringLiteral("toolGroup1"))->isVisible());
    }

    // Each click runs the item's own handler, and chosen keeps the click order.
    void aClickSendsTheItemsWord()
    {
        RecordingMenu menu({ QStringLiteral("lx2"), QStringLiteral("about") });
        menu.menu->show();
        QTest::mouseClick(menu.menu->item(QStringLiteral("lx2")), Qt::LeftButton);
        QTest::mouseClick(menu.menu->item(QStringLiteral("about")), Qt::LeftButton);
        QCOMPARE(menu.chosen, QStringList({ QStringLiteral("lx2"), QStringLiteral("about") }));
    }

    // Down on the window focuses the first served item, Return runs it, and Down moves to the next
    // served item, so hidden items in between are skipped. After five rounds chosen must equal
    // served in order.
    void theKeyboardReachesEveryItem()
    {
        const QStringList served { QStringLiteral("lx"), QStringLiteral("mnks"), QStringLiteral("cj"),
            QStringLiteral("help"), QStringLiteral("quit") };
        RecordingMenu menu(served);
        menu.menu->show();
        // Focus and key events only work once the window is really on screen, so the test waits
        // for exposure before activating it.
        QVERIFY(QTest::qWaitForWindowExposed(menu.menu.get()));
        menu.menu->activateWindow();
        menu.menu->setFocus();
        QTest::keyClick(menu.menu.get(), Qt::Key_Down); // the window itself: focus the first item
        for (int i = 0; i < served.size(); ++i) {
            QWidget *focused = QApplication::focusWidget();
            QVERIFY(focused);
            QTest::keyClick(focused, Qt::Key_Return);
            QTest::keyClick(focused, Qt::Key_Down);
        }
        QCOMPARE(menu.chosen, served);
        // Moving back from the first item wraps round to the last.
        menu.menu->item(QStringLiteral("lx"))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), menu.menu->item(QStringLiteral("quit")));
        // Space runs the focused item just as Return does.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(menu.chosen.last(), QStringLiteral("quit"));
    }

    // Showing the menu turns examSubject 0 into 1 and loads tab_tx1 times as ticks at 600 per
    // minute: 1.5 minutes gives 900 and 0.05 gives 30. Subject 3's single row at 3 minutes gives
    // 1800.
    void showingLoadsTheAnswerTimesOfTheExamSubject()
    {
        RecordingMenu menu({});
        menu.fixture.exec(QStringLiteral(
            "INSERT INTO tab_tx1 (A1, B1, time) VALUES (1, '单选题', 1.5), (2, '多选题', 0.05)"));
        menu.fixture.exec(QStringLiteral("INSERT INTO tab_tx3 (A1, B1, time) VALUES (7, '案例题', 3)"));
        menu.fixture.state.examSubject = 0;
        menu.menu->show();
        QCOMPARE(menu.fixture.state.examSubject, 1);
        QCOMPARE(menu.fixture.state.answerTimeTable, (QList<AnswerTime> { { 1, 900 }, { 2, 30 } }));
        QVERIFY(menu.fixture.state.musicOn);

        // A click on the background loads the subject of the last mock exam again.
        menu.fixture.state.examSubject = 3;
        // (5, height - 5) is a point near the bottom-left corner, on the window's background
        // rather than on an item.
        QTest::mouseClick(menu.menu.get(), Qt::LeftButton, {}, QPoint(5, menu.menu->height() - 5));
        QCOMPARE(menu.fixture.state.answerTimeTable, (QList<AnswerTime> { { 7, 1800 } }));

        // A subject without types keeps the table as it was.
        menu.fixture.state.examSubject = 4;
        QTest::mouseClick(menu.menu.get(), Qt::LeftButton, {}, QPoint(5, menu.menu->height() - 5));
        QCOMPARE(menu.fixture.state.answerTimeTable, (QList<AnswerTime> { { 7, 1800 } }));
    }

    // artworkAvailable fails when one listed file is missing and also when it exists but does not
    // hold a picture, so it checks content, not just presence.
    void theArtworkCheckFindsAMissingPicture()
    {
        test::ShellFixture fixture;
        QVERIFY(MenuWindow::artworkAvailable(fixture.state.appDir));
        QTemporaryDir copy;
        // QFile::copy does not create folders, so the pic folder is made before the copies.
        QDir(copy.path()).mkpath(QStringLiteral("pic"));
        const QStringList files = MenuWindow::artworkFiles();
        // The loop starts at 1, so the first listed file is the one left out of the copy.
        for (qsizetype i = 1; i < files.size(); ++i)
            QFile::copy(fixture.state.appDir + files.at(i), copy.filePath(files.at(i)));
        QVERIFY(!MenuWindow::artworkAvailable(copy.path() + QLatin1Char('/')));
        QFile damaged(copy.filePath(files.first()));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("not a picture");
        damaged.close();
        QVERIFY(!MenuWindow::artworkAvailable(copy.path() + QLatin1Char('/')));
    }
};

VORLANE_UI_TEST(ShellMenuTest)
#include "ShellMenuTest.moc"
