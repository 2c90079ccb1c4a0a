/*
 * Exercises the laws browser window through QtTest against a seeded practice bank that gains a
 * second law category, covering the catalogue grid, finding rows, opening a law and its article
 * list, the key-points filter, article practice, bank search, the compact layout and the menu
 * commands. LawsUiBank rewrites the catalogue and article tables and raises counters the way
 * question entry does. The free helpers find widgets by object name and drive them with mouse
 * clicks or committed input-method text. Each test builds its own bank, shows a browser over the
 * bank's context, scripts modal dialogs and prompts ahead of time through the bank's driver and
 * answer queue, then asserts on widgets and on table counters.
 */
#include "PracticeUiBank.h"
#include "UiTest.h"

#include "ui/laws/BankSearchWindow.h"
#include "ui/laws/LawsBrowserWindow.h"
#include "ui/laws/LawsCommands.h"
#include "ui/shell/CommandDispatcher.h"
#include "ui/widgets/AnswerPanel.h"
#include "ui/widgets/RichTextViews.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QTreeWidget>

using namespace vorlane;
using namespace vorlane::test;
using vorlane::ui::BankSearchWindow;
using vorlane::ui::LawsBrowserWindow;
using vorlane::ui::PracticeWindow;

namespace {

// The practice fixture's law 110001 (合同法, articles 0001..0003) under category 11, and a
// second law 120001 under category 12 whose article 0001 some questions test as well.
class LawsUiBank : public PracticeUiBank
{
public:
    // The bh values 1 to 4 give the row order every test indexes by: row 0 is category 11, row 1
    // law 110001, row 2 category 12 and row 3 law 120001. Rows 0 and 2 are headings that cannot be
    // opened.
    LawsUiBank()
    {
        exec(QStringLiteral("UPDATE tab_fgmc SET bh = 1 WHERE id = '11'"));
        exec(QStringLiteral("UPDATE tab_fgmc SET bh = 2 WHERE id = '110001'"));
        exec(QStringLiteral(
            "INSERT INTO tab_fgmc (id, n, bh) VALUES ('12','行政类',3),('120001','《仓储管理条例》',4)"));
        // Gives each article a body made from its own title, so the shown text can be checked. For
        // example, the title "第3条 订立" becomes the plain text "第3条 订立 的条文".
        exec(QStringLiteral("UPDATE tab_rule SET n = '<p>' || sn || ' 的条文</p>'"));
        // The article key is the six-character law id followed by a four-digit article number, so
        // 120001 plus 0001 gives 1200010001.
        exec(QStringLiteral("INSERT INTO tab_rule (ftid, id, sn, n) VALUES "
                            "('1200010001','120001','第一条','<p>仓储经营者应当备案。</p>')"));
    }

    // A question testing the given articles, with every q counter raised as entry does.
    void addTested(const QString &id, const QString &chapter, const QStringList &points, int order = 0)
    {
        // Adds the question row with a fixed type code, answer and option count; only the id,
        // chapter, points and order vary between tests.
        addQuestion(id, chapter, 61, QStringLiteral("A"), 4, points, order);
        // Sets collect the law and category ids, so each is raised once per question even when
        // several points share them. For example, points 1100010001 and 1100010002 raise law
        // 110001 and category 11 once each, not twice.
        QSet<QString> laws, categories;
        for (const QString &point : points) {
            exec(QStringLiteral("UPDATE tab_rule SET q = q + 1 WHERE ftid = ?"), { point });
            laws.insert(point.left(6));
            categories.insert(point.left(2));
        }
        // The + of two QSets is their union, so a law and its category are both raised in one
        // loop.
        for (const QString &id : laws + categories)
            exec(QStringLiteral("UPDATE tab_fgmc SET q = q + 1 WHERE id = ?"), { id });
    }

    // The column name is spliced into the SQL text, while the key is bound as a parameter. Callers
    // pass only literal column names.
    int articleCounter(const char *column, const char *ftid)
    {
        return integer(QStringLiteral("SELECT %1 FROM tab_rule WHERE ftid = ?").arg(QLatin1String(column)),
            { QLatin1String(ftid) });
    }
    // Reads a counter from the catalogue table, for a law row or a category row alike.
    int lawCounter(const char *column, const char *id)
    {
        return integer(QStringLiteral("SELECT %1 FROM tab_fgmc WHERE id = ?").arg(QLatin1String(column)),
            { QLatin1String(id) });
    }
};

// findChild returns null when no child has that name; callers dereference the result directly, so
// a renamed widget fails the test with a crash rather than a message.
QTableView *grid(LawsBrowserWindow &browser)
{
    return browser.findChild<QTableView *>(QStringLiteral("lawsGrid"));
}

QListWidget *articleList(LawsBrowserWindow &browser)
{
    return browser.findChild<QListWidget *>(QStringLiteral("articleList"));
}

// Reads a label's text by object name and dereferences the lookup without a check, like the other
// finders.
QString labelText(QWidget *window, const char *name)
{
    return window->findChild<QLabel *>(QLatin1String(name))->text();
}

QString buttonText(QWidget *window, const char *name)
{
    return window->findChild<QAbstractButton *>(QLatin1String(name))->text();
}

// Collects the shown text of each list item in row order, so a whole list can be compared in one
// assertion.
QStringList items(QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Clicks a grid row and, when asked, double-clicks it.
void clickRow(LawsBrowserWindow &browser, int row, bool doubleClick = false)
{
    // Aims at the centre of the row's first cell. The double-click follows a single click, the way
    // a real user's double-click arrives.
    QTableView *view = grid(browser);
    const QPoint centre = view->visualRect(view->model()->index(row, 0)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
    if (doubleClick)
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
}

void clickArticle(LawsBrowserWindow &browser, int row)
{
    QListWidget *list = articleList(browser);
    // Clicks the centre of the article item's visual rectangle on the list viewport, which also
    // makes that item current.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

void typeInto(QWidget *window, const char *name, const QString &text)
{
    auto *edit = window->findChild<QLineEdit *>(QLatin1String(name));
    // Selecting all and deleting clears any earlier query, so repeated calls do not append to the
    // old text.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    // Chinese text arrives from the input method as a committed string.
    QInputMethodEvent input;
    input.setCommitString(text);
    QApplication::sendEvent(edit, &input);
    // Return triggers the same search as the edit's button, which the search test relies on.
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

// QtTest runs each private slot as one test. Every slot builds its own bank and browser, so no
// slot depends on state left behind by another.
class LawsBrowserWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void listsTheCatalogueWithRightAlignedCounters()
    {
        LawsUiBank bank;
        // Counters of differing widths show the padding. 12 is shown right-aligned as nine
        // characters, while a ten-digit value is shown whole and not cut.
        bank.exec(QStringLiteral(
            "UPDATE tab_fgmc SET q = 12, q1 = 5, q2 = 1234567890, q4 = 3 WHERE id = '110001'"));
        LawsBrowserWindow browser(bank.context);
        browser.show();
        QCOMPARE(labelText(&browser, "lawsTitle"), QStringLiteral("考点目录"));
        QAbstractItemModel *model = grid(browser)->model();
        QCOMPARE(model->rowCount(), 4);
        QCOMPARE(model->index(1, 0).data().toString(), QStringLiteral("合同法"));
        QCOMPARE(model->index(1, 1).data().toString(), QStringLiteral("       12"));
        QCOMPARE(model->index(1, 3).data().toString(), QStringLiteral("1234567890"));
        QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral(" 已做题数"));
        QVERIFY(model->headerData(0, Qt::Horizontal).toString().endsWith(QStringLiteral("考 点 名 称")));
        // Both buttons stay disabled until a law is open, and Back stays hidden while the
        // catalogue is showing.
        QVERIFY(!isEnabledButton(&browser, QStringLiteral("keyPointsButton")));
        QVERIFY(!isEnabledButton(&browser, QStringLiteral("practiseButton")));
        QVERIFY(browser.findChild<QWidget *>(QStringLiteral("backButton"))->isHidden());
        // A single click on a law row sets the grid's tooltip to that law's name.
        clickRow(browser, 3);
        QCOMPARE(grid(browser)->toolTip(), ui::plainToolTip(QStringLiteral("《仓储管理条例》")));
        QCOMPARE(browser.size(), QSize(900, 599));
    }

    void searchFindsTheFirstMatchByButtonOrEnter()
    {
        LawsUiBank bank;
        LawsBrowserWindow browser(bank.context);
        browser.show();
        // The leading and trailing spaces are ignored, and Enter alone finds law row 3.
        typeInto(&browser, "findEdit", QStringLiteral("  仓储 "));
        QCOMPARE(browser.currentRow(), 3);
        // No match leaves the selection; the button searches from the top again.
        typeInto(&browser, "findEdit", QStringLiteral("没有这部法"));
        QCOMPARE(browser.currentRow(), 3);
        // Setting the text directly skips the Return key, so only the button starts this search.
        // Row 0 is found even though row 2's name also contains the text, because the search
        // starts at the top.
        browser.findChild<QLineEdit *>(QStringLiteral("findEdit"))->setText(QStringLiteral("类"));
        click(&browser, QStringLiteral("findButton"));
        QCOMPARE(browser.currentRow(), 0);
    }

    void aHeadingIsRefused()
    {
        LawsUiBank bank;
        LawsBrowserWindow browser(bank.context);
        browser.show();
        // Row 2 is a category heading. The prompt answer is queued before the click because the
        // prompt is answered as soon as it is asked.
        clickRow(browser, 2);
        bank.prompt.queueAnswer(1);
        click(&browser, QStringLiteral("selectButton"));
        QCOMPARE(bank.prompt.lastText(), QStringLiteral("请选择具体章节!"));
        QCOMPARE(bank.prompt.lastCaption(), QStringLiteral("提示"));
        QVERIFY(!browser.lawOpen());
        QVERIFY(grid(browser)->isVisible());
        bank.prompt.queueAnswer(1);
        // Double-clicking another heading, row 0, asks a second time and still leaves the
        // catalogue showing.
        clickRow(browser, 0, true);
        QCOMPARE(bank.prompt.askCount(), 2);
        QVERIFY(!browser.lawOpen());
    }

    void opensALawAndTogglesKeyPointsTwice()
    {
        LawsUiBank bank;
        const QString a1 = QStringLiteral("1100010001"), a2 = QStringLiteral("1100010002");
        // 4 questions over 3 articles: the minimum is 1; article 0003 has none.
        bank.addTested(QStringLiteral("x1"), QStringLiteral("100101"), { a1 });
        bank.addTested(QStringLiteral("x2"), QStringLiteral("100101"), { a1 });
        bank.addTested(QStringLiteral("x3"), QStringLiteral("100101"), { a1 });
        bank.addTested(QStringLiteral("x4"), QStringLiteral("100101"), { a2 });
        // Key points keep the articles whose count reaches the law counter divided by the article
        // count. With a1 at 3, a2 at 1 and 0003 at 0, only a1 reaches the minimum of 2.
        bank.exec(QStringLiteral("UPDATE tab_fgmc SET q = 7 WHERE id = '110001'")); // 7 div 3 = 2
        LawsBrowserWindow browser(bank.context);
        browser.show();
        clickRow(browser, 1, true);
        QVERIFY(browser.lawOpen());
        QCOMPARE(labelText(&browser, "lawsTitle"), QStringLiteral("合同法"));
        QVERIFY(browser.findChild<QWidget *>(QStringLiteral("articleView"))->isVisible());
        QVERIFY(!grid(browser)->isVisible());
        QVERIFY(browser.findChild<QWidget *>(QStringLiteral("findEdit"))->isHidden());
        QVERIFY(browser.findChild<QWidget *>(QStringLiteral("selectButton"))->isHidden());
        QVERIFY(!browser.findChild<QWidget *>(QStringLiteral("backButton"))->isHidden());
        // Articles are listed in key order. Each item is the title followed by its count in
        // brackets; an article with no questions has no brackets. The first article is selected
        // when the law opens.
        QCOMPARE(items(articleList(browser)),
            (QStringList { QStringLiteral("第3条 订立(3)"), QStringLiteral("第12条 违约(1)"),
                QStringLiteral("第1条 总则") }));
        QCOMPARE(browser.findChild<QTextBrowser *>(QStringLiteral("articleText"))->toPlainText(),
            QStringLiteral("第3条 订立 的条文"));
        QCOMPARE(labelText(&browser, "articleNote"),
            QStringLiteral("相关题数：3题  已做题数：0题  已做道次：0次  做错道次：0次"));
        QVERIFY(isEnabledButton(&browser, QStringLiteral("practiseButton")));

        // Row 2 is article 0003, which has no questions. Its note swaps to a reading reminder and
        // the practise button turns off.
        clickArticle(browser, 2);
        QCOMPARE(
            labelText(&browser, "articleNote"), QStringLiteral("虽然针对该内容的习题没有，您仍要仔细阅读！"));
        QVERIFY(!isEnabledButton(&browser, QStringLiteral("practiseButton")));

        click(&browser, QStringLiteral("keyPointsButton"));
        QCOMPARE(buttonText(&browser, "keyPointsButton"), QStringLiteral("全部(&A)"));
        QCOMPARE(items(articleList(browser)), QStringList { QStringLiteral("第3条 订立(3)") });
        // After filtering, the current row returns to the first remaining article.
        QCOMPARE(articleList(browser)->currentRow(), 0);
        click(&browser, QStringLiteral("keyPointsButton"));
        QCOMPARE(buttonText(&browser, "keyPointsButton"), QStringLiteral("重点(&M)"));
        QCOMPARE(articleList(browser)->count(), 3);

        // Nothing reaches the minimum: the message, and the full list stays.
        bank.exec(QStringLiteral("UPDATE tab_fgmc SET q = 30 WHERE id = '110001'"));
        // Reopening the law rereads its counter, so 30 divided by 3 gives a minimum of 10, which
        // no article reaches.
        click(&browser, QStringLiteral("backButton"));
        clickRow(browser, 1, true);
        bank.prompt.queueAnswer(3);
        click(&browser, QStringLiteral("keyPointsButton"));
        QCOMPARE(bank.prompt.lastText(), QStringLiteral("此考点暂无重点内容！"));
        QCOMPARE(buttonText(&browser, "keyPointsButton"), QStringLiteral("重点(&M)"));
        QCOMPARE(articleList(browser)->count(), 3);
    }

    void aLawWithoutArticlesSaysSo()
    {
        LawsUiBank bank;
        // Removes every article of law 120001, so opening it finds nothing.
        bank.exec(QStringLiteral("DELETE FROM tab_rule WHERE id = '120001'"));
        LawsBrowserWindow browser(bank.context);
        browser.show();
        // The answer is queued before the click because the prompt appears as the law is opened.
        bank.prompt.queueAnswer(3);
        clickRow(browser, 3);
        click(&browser, QStringLiteral("selectButton"));
        QCOMPARE(bank.prompt.lastText(), QStringLiteral("找不到考点!"));
        // Even with no articles the law view opens, empty and with practise disabled.
        QVERIFY(browser.lawOpen());
        QCOMPARE(articleList(browser)->count(), 0);
        QVERIFY(!isEnabledButton(&browser, QStringLiteral("practiseButton")));
        click(&browser, QStringLiteral("backButton"));
        QVERIFY(!browser.lawOpen());
        // After Back the title uses a spaced form, which differs from the title set when the
        // window was built.
        QCOMPARE(labelText(&browser, "lawsTitle"), QStringLiteral("考 点 目 录"));
    }

    // Practising an article records like chapter practice: the chapter and its ancestors, the
    // day, and every exam point of each answered question, not only the practised article.
    void practisingAnArticleCountsEverywhereAndBackShowsIt()
    {
        LawsUiBank bank;
        const QString a1 = QStringLiteral("1100010001"), b1 = QStringLiteral("1200010001");
        // x1 tests articles in two laws and x3 tests only b1. Practising a1 should list x2 (order
        // 1) before x1 (order 2) and leave out x3.
        bank.addTested(QStringLiteral("x1"), QStringLiteral("100101"), { a1, b1 }, 2);
        bank.addTested(QStringLiteral("x2"), QStringLiteral("100102"), { a1 }, 1);
        bank.addTested(QStringLiteral("x3"), QStringLiteral("100101"), { b1 }, 3);
        QString noticeBoard;
        bool explanationOff = false, examPointsOff = false, browserHidden = false;
        QStringList listed;
        std::optional<ui::PracticeRequest> requested;
        // The original opener is copied before being replaced, so the wrapper can record the
        // request and still open the real practice window.
        const auto practise = bank.context.open.practice;
        bank.context.open.practice
            = [&](ui::UiContext &context, QWidget *owner, const ui::PracticeRequest &request) {
                  requested = request;
                  return practise(context, owner, request);
              };
        // The driver runs once the practice dialog opens, while the browser's click is still in
        // progress. By the time click returns, every captured value has been set.
        bank.modal.setDriver([&](QDialog &dialog) {
            auto *practice = qobject_cast<PracticeWindow *>(&dialog);
            if (!practice)
                return;
            // The browser is checked at this moment to confirm it is hidden for as long as
            // practice runs.
            browserHidden = !dialog.parentWidget()->isVisible();
            noticeBoard = practice->noticeBoard();
            explanationOff = !isEnabledButton(practice, QStringLiteral("explanationButton"));
            examPointsOff = !isEnabledButton(practice, QStringLiteral("examPointsButton"));
            // Session questions are numbered from 1 through count.
            for (int i = 1; i <= practice->session().count(); ++i)
                listed << practice->session().at(i).id;
            click(practice, QStringLiteral("option0A")); // x2, right
            click(practice, QStringLiteral("nextButton"));
            click(practice, QStringLiteral("option0C")); // x1, wrong
            click(practice, QStringLiteral("submitButton"));
            dialog.close();
        });
        LawsBrowserWindow browser(bank.context);
        browser.show();
        clickRow(browser, 1, true);
        click(&browser, QStringLiteral("practiseButton"));

        QVERIFY(browserHidden);
        QCOMPARE(noticeBoard, QStringLiteral("第3条 订立"));
        QVERIFY(explanationOff);
        QVERIFY(examPointsOff);
        QCOMPARE(listed, (QStringList { QStringLiteral("x2"), QStringLiteral("x1") }));
        QVERIFY(requested && requested->kind == ui::PracticeKind::Article);
        QVERIFY(requested->list == QuestionListQuery::article(a1)); // a value, not statement text
        QVERIFY(browser.isVisible());

        // The day, the chapters with their ancestors, and the exam points of both questions.
        QCOMPARE(bank.integer(QStringLiteral("SELECT A2 FROM tab_rz")), 2);
        QCOMPARE(bank.integer(QStringLiteral("SELECT A3 FROM tab_rz")), 1);
        QCOMPARE(bank.integer(QStringLiteral("SELECT D1 FROM tab_kmmc WHERE C1 = '100101'")), 1);
        QCOMPARE(bank.integer(QStringLiteral("SELECT D2 FROM tab_kmmc WHERE C1 = '100101'")), 1);
        QCOMPARE(bank.integer(QStringLiteral("SELECT D1 FROM tab_kmmc WHERE C1 = '100102'")), 1);
        QCOMPARE(bank.integer(QStringLiteral("SELECT D1 FROM tab_kmmc WHERE C1 = '10'")), 2);
        QCOMPARE(bank.integer(QStringLiteral("SELECT D1 FROM tab_kmmc WHERE C1 = '1'")), 2);
        // Article a1 counts both questions with one wrong. b1 and its law and category count only
        // x1, although b1 was not the article practised.
        QCOMPARE(bank.articleCounter("q1", "1100010001"), 2);
        QCOMPARE(bank.articleCounter("q2", "1100010001"), 2);
        QCOMPARE(bank.articleCounter("q4", "1100010001"), 1);
        QCOMPARE(bank.articleCounter("q2", "1200010001"), 1); // x1's other article
        QCOMPARE(bank.articleCounter("q4", "1200010001"), 1);
        QCOMPARE(bank.lawCounter("q2", "120001"), 1);
        QCOMPARE(bank.lawCounter("q2", "12"), 1);

        // The note keeps the counters read when the law was opened; Back shows the new ones.
        QCOMPARE(labelText(&browser, "articleNote"),
            QStringLiteral("相关题数：2题  已做题数：0题  已做道次：0次  做错道次：0次"));
        click(&browser, QStringLiteral("backButton"));
        // Back returns to the catalogue row of the open law and rereads its counters.
        QCOMPARE(browser.currentRow(), 1);
        QAbstractItemModel *model = grid(browser)->model();
        // Columns 2, 3 and 4 of law row 1 show the raised counters 2, 2 and 1. Column 3 of law row
        // 3 shows law 120001's single answer.
        QCOMPARE(model->index(1, 2).data().toString().trimmed(), QStringLiteral("2"));
        QCOMPARE(model->index(1, 3).data().toString().trimmed(), QStringLiteral("2"));
        QCOMPARE(model->index(1, 4).data().toString().trimmed(), QStringLiteral("1"));
        QCOMPARE(model->index(3, 3).data().toString().trimmed(), QStringLiteral("1"));
    }

    // Article practice starts on the self-assessed page: a first question of a type without a
    // page of its own is shown there (chapter practice would show it on the single-choice page).
    void aQuestionOfAnUnknownTypeShowsOnTheSelfAssessedPage()
    {
        LawsUiBank bank;
        // Unlike addTested, addQuestion raises no counters. The article counter is set by hand so
        // the article offers practice.
        bank.addQuestion(QStringLiteral("u1"), QStringLiteral("100101"), 71, QStringLiteral("1"), 0,
            { QStringLiteral("1100010001") });
        bank.exec(QStringLiteral("UPDATE tab_rule SET q = 1 WHERE ftid = '1100010001'"));
        int page = -1;
        QString sideLabel;
        bank.modal.setDriver([&](QDialog &dialog) {
            if (auto *practice = qobject_cast<PracticeWindow *>(&dialog)) {
                // The page is read before any click, so it is the page the first question opened
                // on.
                page = practice->answerPanel()->page();
                click(practice, QStringLiteral("typeButton71"));
                sideLabel = labelText(practice, "sideLabel4");
            }
        });
        LawsBrowserWindow browser(bank.context);
        browser.show();
        clickRow(browser, 1, true);
        click(&browser, QStringLiteral("practiseButton"));
        QCOMPARE(page, 4);
        QCOMPARE(sideLabel.remove(QLatin1Char('\n')), QStringLiteral("主观")); // the type filter leaves it
    }

    void aVoidedQuestionIsListedWithItsNotice()
    {
        LawsUiBank bank;
        // Puts one question on article 0002, which is row 1 in key order.
        bank.addTested(QStringLiteral("v1"), QStringLiteral("100101"), { QStringLiteral("1100010002") });
        // F1 = 1 is the stored state that the dialog reports as voided; clicking the button writes
        // it back to 0.
        bank.exec(QStringLiteral("UPDATE tab_answ SET F1 = 1, E2 = 'zero' WHERE A1 = 'v1'"));
        QString notice, voidCaption, restoredCaption;
        bank.modal.setDriver([&](QDialog &dialog) {
            // The dialog is shown first so its child widgets are visible before they are read and
            // clicked.
            dialog.show();
            notice = labelText(&dialog, "voidNotice");
            voidCaption = buttonText(&dialog, "voidButton");
            click(&dialog, QStringLiteral("voidButton")); // restore it
            restoredCaption = buttonText(&dialog, "voidButton");
            dialog.close();
        });
        LawsBrowserWindow browser(bank.context);
        browser.show();
        clickRow(browser, 1, true);
        clickArticle(browser, 1);
        click(&browser, QStringLiteral("practiseButton"));
        QCOMPARE(notice, QStringLiteral("本题已被您作废！"));
        QCOMPARE(voidCaption, QStringLiteral("取消作废"));
        QCOMPARE(restoredCaption, QStringLiteral("本题作废"));
        QCOMPARE(bank.column(QStringLiteral("v1"), "F1"), QStringLiteral("0"));
    }

    void anArticleWhoseQuestionsAreGoneSaysTheyAreDone()
    {
        LawsUiBank bank;
        // The counter claims two questions while none exist, so the practise button is enabled but
        // the question query comes back empty.
        bank.exec(QStringLiteral("UPDATE tab_rule SET q = 2 WHERE ftid = '1100010003'"));
        bool practised = false;
        bank.modal.setDriver(
            [&](QDialog &dialog) { practised = practised || qobject_cast<PracticeWindow *>(&dialog); });
        LawsBrowserWindow browser(bank.context);
        browser.show();
        clickRow(browser, 1, true);
        // Row 2 is article 0003 in key order.
        clickArticle(browser, 2);
        bank.prompt.queueAnswer(3);
        click(&browser, QStringLiteral("practiseButton"));
        // No practice dialog opens; a prompt takes its place, and the note still shows the stale
        // counter.
        QVERIFY(!practised);
        QCOMPARE(bank.prompt.lastText(), QStringLiteral("恭喜你，习题已做完！"));
        QVERIFY(browser.isVisible());
        QCOMPARE(labelText(&browser, "articleNote"),
            QStringLiteral("相关题数：2题  已做题数：0题  已做道次：0次  做错道次：0次"));
    }

    // Two articles of one law with the same title, one holding a quote: each practises its own.
    void theArticleIsKnownByItsKeyNotItsTitle()
    {
        LawsUiBank bank;
        // Every article of law 110001 gets the same title containing a quote, doubled here to
        // escape it in SQL, so only the key can tell the articles apart.
        bank.exec(QStringLiteral("UPDATE tab_rule SET sn = '第3条 ''订立''' WHERE id = '110001'"));
        bank.addTested(QStringLiteral("first"), QStringLiteral("100101"), { QStringLiteral("1100010001") });
        bank.addTested(QStringLiteral("second"), QStringLiteral("100101"), { QStringLiteral("1100010002") });
        QStringList listed;
        bank.modal.setDriver([&](QDialog &dialog) {
            // static_cast is used because a practice window is the only dialog this test expects.
            auto &practice = static_cast<PracticeWindow &>(dialog);
            listed << practice.session().at(1).id;
        });
        LawsBrowserWindow browser(bank.context);
        browser.show();
        clickRow(browser, 1, true);
        clickArticle(browser, 1);
        click(&browser, QStringLiteral("practiseButton"));
        clickArticle(browser, 0);
        click(&browser, QStringLiteral("practiseButton"));
        QCOMPARE(listed, (QStringList { QStringLiteral("second"), QStringLiteral("first") }));
    }

    void theBankSearchOpensAnArticleOrPractisesTheQuestionsFound()
    {
        LawsUiBank bank;
        bank.addTested(QStringLiteral("s1"), QStringLiteral("100101"), { QStringLiteral("1100010001") });
        // s2 tests no article, so it can only be found by its own text.
        bank.addTested(QStringLiteral("s2"), QStringLiteral("100102"), {});
        bank.exec(QStringLiteral(
            "UPDATE tab_exer SET A15 = '<p>仓储<b>经营者</b>的义务</p>' WHERE A1 IN ('s1','s2')"));
        QStringList articles, questions;
        int listed = 0;
        QString noticeBoard;
        bool openArticle = true;
        bank.modal.setDriver([&](QDialog &dialog) {
            if (auto *search = qobject_cast<BankSearchWindow *>(&dialog)) {
                dialog.show();
                auto *hits = search->findChild<QTreeWidget *>(QStringLiteral("searchHits"));
                articles.clear();
                questions.clear();
                // Top-level item 0 holds the article hits and item 1 the question hits. Each child
                // is read as its first and second columns joined by a bar.
                for (int i = 0; i < hits->topLevelItem(0)->childCount(); ++i)
                    articles << hits->topLevelItem(0)->child(i)->text(0) + QLatin1Char('|')
                            + hits->topLevelItem(0)->child(i)->text(1);
                for (int i = 0; i < hits->topLevelItem(1)->childCount(); ++i)
                    questions << hits->topLevelItem(1)->child(i)->text(0) + QLatin1Char('|')
                            + hits->topLevelItem(1)->child(i)->text(1);
                // The same driver handles both passes; the flag chooses between opening the hit
                // article and practising every question found.
                click(search,
                    openArticle ? QStringLiteral("openArticleButton")
                                : QStringLiteral("practiseFoundButton"));
            } else if (auto *practice = qobject_cast<PracticeWindow *>(&dialog)) {
                dialog.show();
                listed = practice->session().count();
                noticeBoard = practice->noticeBoard();
                dialog.close();
            }
        });
        LawsBrowserWindow browser(bank.context);
        browser.show();
        // Typing and Return run the search at once. The first pass opens law 120001 with its
        // matching article current.
        typeInto(&browser, "bankSearchEdit", QStringLiteral("仓储经营者"));
        QCOMPARE(articles, QStringList { QStringLiteral("《仓储管理条例》|第一条") });
        QCOMPARE(questions,
            (QStringList { QStringLiteral("第一章 基本规定|仓储 经营者 的义务"),
                QStringLiteral("第二章 合同订立|仓储 经营者 的义务") }));
        QVERIFY(browser.lawOpen());
        QCOMPARE(labelText(&browser, "lawsTitle"), QStringLiteral("《仓储管理条例》"));
        QCOMPARE(browser.currentArticle()->key, QStringLiteral("1200010001"));

        openArticle = false;
        // The button reuses the text still in the edit, and the notice board names the search
        // term.
        click(&browser, QStringLiteral("bankSearchButton"));
        QCOMPARE(listed, 2);
        QCOMPARE(noticeBoard, QStringLiteral("检索：仓储经营者"));

        // Markup is not text; nothing found says so.
        bank.prompt.queueAnswer(3);
        // A bare tag has no text once markup is removed, so nothing matches and the prompt quotes
        // the term back.
        typeInto(&browser, "bankSearchEdit", QStringLiteral("<b>"));
        QCOMPARE(bank.prompt.lastText(), QStringLiteral("没有找到“<b>”。"));
    }

    void theCompactLayoutFitsTheSmallScreen()
    {
        LawsUiBank bank;
        // The layout is read when the window is built, so it must be set before construction.
        bank.state.screenLayout = ScreenLayout::Compact800;
        LawsBrowserWindow browser(bank.context);
        browser.show();
        QCOMPARE(browser.size(), QSize(760, 504));
        QCOMPARE(grid(browser)->columnWidth(0), 410);
        QCOMPARE(
            browser.findChild<QWidget *>(QStringLiteral("exitButton"))->geometry(), QRect(652, 425, 75, 22));
        // Only visible direct children are checked. QVERIFY2 names the child that lies outside the
        // window.
        for (QWidget *child : browser.findChildren<QWidget *>())
            if (child->isVisible() && child->parentWidget() == &browser)
                QVERIFY2(browser.rect().contains(child->geometry()), qPrintable(child->objectName()));
    }

    void bothMenuWordsOpenTheBrowserOverTheMenu()
    {
        LawsUiBank bank;
        ui::CommandDispatcher dispatcher;
        QWidget menu;
        menu.setObjectName(QStringLiteral("menu"));
        // Registers the laws commands on the dispatcher with the menu widget as the owner of what
        // they open.
        ui::addLawsCommands(dispatcher, bank.context, &menu);
        QStringList shown;
        bank.modal.setDriver([&](QDialog &dialog) {
            if (auto *browser = qobject_cast<LawsBrowserWindow *>(&dialog)) {
                shown << labelText(browser, "lawsTitle");
                // Clicking exit closes the browser, so each dispatch returns before the next one
                // starts.
                click(browser, QStringLiteral("exitButton"));
            }
        });
        // Each command word must be handled; dispatch returns false for a word it does not handle.
        for (const char *word : { "ksdg", "zsd" })
            QVERIFY(dispatcher.dispatch(QLatin1String(word)));
        QCOMPARE(shown, (QStringList { QStringLiteral("考点目录"), QStringLiteral("考点目录") }));
        // Both words open the same named window over the menu, recorded once for each dispatch.
        QCOMPARE(bank.modal.opened().size(), 2);
        QCOMPARE(bank.modal.opened().at(0).name, QStringLiteral("lawsBrowser"));
        QCOMPARE(bank.modal.opened().at(0).ownerName, QStringLiteral("menu"));
    }
};

// The macro supplies the test's entry point. The .moc include is needed because the Q_OBJECT class
// is declared in this source file.
VORLANE_UI_TEST(LawsBrowserWindowTest)
#include "LawsBrowserWindowTest.moc"
