/*
 * Implements the laws browser, a fixed-size dialog with two pages in one stack. The first is a
 * catalogue grid of laws with their practice counters; the second is the article view of one
 * opened law, with its article list, text and note. m_rows holds the catalogue in the same order
 * as the model's rows, which currentRow, the tooltip and selectLaw rely on. m_law is set only
 * while a law is open and tells the actions which page is in use. Practice goes through the
 * context's practice opener. A full-text search runs on a worker connection, and its dialog's
 * choice either opens a law at an article or practises the questions found.
 */
#include "ui/laws/LawsBrowserWindow.h"

#include "core/AppState.h"
#include "core/CancelToken.h"
#include "core/laws/BankSearch.h"
#include "core/store/Database.h"
#include "ui/laws/BankSearchWindow.h"
#include "ui/shell/BackgroundWork.h"
#include "ui/shell/FailureText.h"
#include "ui/shell/ModalRunner.h"
#include "ui/shell/PromptDialog.h"
#include "ui/shell/UiContext.h"
#include "ui/shell/WaitCursor.h"
#include "ui/widgets/RichTextViews.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <memory>

namespace vorlane::ui {

namespace {

// The two geometries: window size, rows, and where the button row stands.
struct BrowserGeometry
{
    QSize window;
    // Top of the bottom row of edit and buttons; the page stack ends 8 pixels above it.
    int buttonRowY;
    // Width of the name column. With four 80-pixel counter columns it leaves room for the scroll
    // bar: 410 + 320 = 730 of the 752 pixels the compact page has.
    int nameColumn;
    // Leading spaces shift the left-aligned header text across the wide name column.
    QString nameHeader;
};

BrowserGeometry browserGeometry(bool compact)
{
    if (compact)
        return { QSize(760, 504), 425, 410,
            QString(19, QLatin1Char(' ')) + LawsBrowserWindow::tr("考 点 名 称") };
    return { QSize(900, 599), 520, 554,
        QString(29, QLatin1Char(' ')) + LawsBrowserWindow::tr("考 点 名 称") };
}

// Row buttons have auto-default turned off, so none becomes the dialog's default for Enter.
QPushButton *rowButton(const QString &caption, const char *name, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

LawsBrowserWindow::LawsBrowserWindow(UiContext &context, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("lawsBrowser"));
    setWindowTitle(tr("法规考点"));
    // The widgets must exist before applyLayout places them and before loadCatalogue fills the
    // model.
    buildLayout();
    applyLayout();
    loadCatalogue();
    showCatalogueView();
    m_title->setText(tr("考点目录"));
}

LawsBrowserWindow::~LawsBrowserWindow() = default;

void LawsBrowserWindow::buildLayout()
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setStyleSheet(
        QStringLiteral("QPushButton { color: palette(button-text); padding: 0px; }"
                       "QPushButton:hover { color: palette(link); } QPushButton:disabled { color: gray; }"
                       "QLabel#lawsTitle { font-size: 18px; font-weight: bold; color: palette(link); }"));

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("lawsTitle"));
    m_title->setTextFormat(Qt::PlainText); // law names come from the bank
    m_title->setAlignment(Qt::AlignCenter);
    m_bankSearchEdit = new QLineEdit(this);
    m_bankSearchEdit->setObjectName(QStringLiteral("bankSearchEdit"));
    m_bankSearchEdit->setPlaceholderText(tr("在条文和题目中查找"));
    m_bankSearchButton = rowButton(tr("全文检索(&T)"), "bankSearchButton", this);
    connect(m_bankSearchButton, &QPushButton::clicked, this, &LawsBrowserWindow::searchBank);
    connect(m_bankSearchEdit, &QLineEdit::returnPressed, this, &LawsBrowserWindow::searchBank);

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("lawsPages"));

    // Five columns: the name and four counters, filled by loadCatalogue in that order.
    m_model = new QStandardItemModel(0, 5, this);
    m_grid = new QTableView(m_pages);
    m_grid->setObjectName(QStringLiteral("lawsGrid"));
    m_grid->setModel(m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Fixed sections keep the sizes that applyLayout sets.
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setDefaultSectionSize(30);
    m_grid->setWordWrap(false);
    connect(m_grid, &QTableView::doubleClicked, this, &LawsBrowserWindow::openSelectedLaw);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex &current) {
            // The hint repeats a name the column may cut.
            if (current.isValid() && current.row() < m_rows.size())
                m_grid->setToolTip(plainToolTip(m_rows.at(current.row()).name));
        });
    m_pages->addWidget(m_grid);

    m_articleView = new QSplitter(Qt::Horizontal, m_pages);
    m_articleView->setObjectName(QStringLiteral("articleView"));
    m_articleList = new QListWidget(m_articleView);
    m_articleList->setObjectName(QStringLiteral("articleList"));
    auto *right = new QWidget(m_articleView);
    m_articleText = newRichTextView(m_context.state.appDir, right);
    m_articleText->setObjectName(QStringLiteral("articleText"));
    // Links in an article are not followed by the view itself.
    m_articleText->setOpenLinks(false);
    m_note = new QLabel(right);
    m_note->setObjectName(QStringLiteral("articleNote"));
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(4);
    rightLayout->addWidget(m_articleText, 1);
    rightLayout->addWidget(m_note);
    m_articleView->addWidget(m_articleList);
    m_articleView->addWidget(right);
    m_articleView->setStretchFactor(1, 1);
    m_articleView->setChildrenCollapsible(false);
    connect(m_articleList, &QListWidget::currentRowChanged, this, [this](int row) {
        // A current row of -1 while articles exist is turned back into the first row. That call
        // emits again and shows the article, so this call returns.
        if (row < 0 && m_articleList->count() > 0) {
            m_articleList->setCurrentRow(0);
            return;
        }
        showArticle(row);
    });
    m_pages->addWidget(m_articleView);

    m_findEdit = new QLineEdit(this);
    m_findEdit->setObjectName(QStringLiteral("findEdit"));
    connect(m_findEdit, &QLineEdit::returnPressed, this, &LawsBrowserWindow::find);
    m_findButton = rowButton(tr("检索(&F)"), "findButton", this);
    m_selectButton = rowButton(tr("选定(&S)"), "selectButton", this);
    m_keyPointsButton = rowButton(tr("重点(&M)"), "keyPointsButton", this);
    m_practiseButton = rowButton(tr("练习(&P)"), "practiseButton", this);
    m_backButton = rowButton(tr("返回(&B)"), "backButton", this);
    m_masteryButton = rowButton(tr("考点掌握"), "masteryButton", this);
    m_masteryButton->setToolTip(tr("每个法规与考点的掌握程度，选中练习"));
    // The button is shown only when the context provides a mastery-map opener, because the click
    // calls it directly.
    m_masteryButton->setVisible(bool(m_context.open.masteryMap));
    connect(m_masteryButton, &QPushButton::clicked, this, [this] {
        m_context.open.masteryMap(m_context, this);
        // With a law open the grid is hidden; back reloads the catalogue when the grid is shown
        // again.
        if (!m_law)
            loadCatalogue(); // the counters moved with what was practised
    });
    m_exitButton = rowButton(tr("退出(&E)"), "exitButton", this);
    connect(m_findButton, &QPushButton::clicked, this, &LawsBrowserWindow::find);
    connect(m_selectButton, &QPushButton::clicked, this, &LawsBrowserWindow::openSelectedLaw);
    connect(m_keyPointsButton, &QPushButton::clicked, this, &LawsBrowserWindow::toggleKeyPoints);
    connect(m_practiseButton, &QPushButton::clicked, this, &LawsBrowserWindow::practiseArticle);
    connect(m_backButton, &QPushButton::clicked, this, &LawsBrowserWindow::back);
    connect(m_exitButton, &QPushButton::clicked, this, &QDialog::reject);
}

void LawsBrowserWindow::applyLayout()
{
    const BrowserGeometry g = browserGeometry(m_context.state.compactLayout());
    setFixedSize(g.window);
    const int width = g.window.width();
    const int searchWidth = m_context.state.compactLayout() ? 150 : 200;
    // At full size, width 900 and a 200-wide search field put the search button at x 802, the edit
    // at 598 and the mastery button at 510. The page stack runs from y 44 to 512, so it is 468
    // high.
    m_title->setGeometry(8, 6, width - 16, 34);
    m_bankSearchButton->setGeometry(width - 8 - 90, 12, 90, 22);
    m_bankSearchEdit->setGeometry(width - 8 - 90 - 4 - searchWidth, 12, searchWidth, 22);
    m_masteryButton->setGeometry(width - 8 - 90 - 4 - searchWidth - 8 - 80, 12, 80, 22);
    // The five columns and a vertical scroll bar just fit the window's width.
    m_pages->setGeometry(4, 44, width - 8, g.buttonRowY - 8 - 44);
    m_findEdit->setGeometry(8, g.buttonRowY, 180, 22);
    // The bottom row's x positions are the same for both sizes; the last button ends at 727,
    // inside the compact width of 760.
    const std::pair<QPushButton *, int> placed[] = { { m_findButton, 218 }, { m_selectButton, 316 },
        { m_keyPointsButton, 400 }, { m_practiseButton, 484 }, { m_backButton, 568 }, { m_exitButton, 652 } };
    for (const auto &[button, x] : placed)
        button->setGeometry(x, g.buttonRowY, 75, 22);

    m_model->setHorizontalHeaderLabels(
        { g.nameHeader, tr("  题  数"), tr(" 已做题数"), tr(" 已做道次"), tr(" 做错道次") });
    m_grid->setColumnWidth(0, g.nameColumn);
    for (int column = 1; column < 5; ++column)
        m_grid->setColumnWidth(column, 80);
    m_grid->horizontalHeader()->setFixedHeight(30);
    // The article list starts 200 or 240 wide, and the text pane takes what is left.
    m_articleView->setSizes({ m_context.state.compactLayout() ? 200 : 240, width });
}

void LawsBrowserWindow::showEvent(QShowEvent *event)
{
    // The geometry is applied again on each show, so it follows compactLayout if that has changed
    // since the window was built.
    applyLayout();
    QDialog::showEvent(event);
}

void LawsBrowserWindow::showError(const QString &reason)
{
    m_context.prompt.ask(tr("错误"), reason, PromptDialog::Single, PromptDialog::Error);
}

void LawsBrowserWindow::notice(const QString &text)
{
    m_context.prompt.ask(tr("提示"), text, PromptDialog::Single, PromptDialog::Information);
}

void LawsBrowserWindow::loadCatalogue()
{
    const Result<QList<LawRow>> rows = loadLawCatalogue(m_context.db);
    // On failure the previous rows and grid stay as they were.
    if (!rows) {
        showError(rows.reason());
        return;
    }
    m_rows = *rows;
    // Model rows are rebuilt from m_rows in the same order, keeping row numbers valid in both.
    m_model->removeRows(0, m_model->rowCount());
    for (const LawRow &row : std::as_const(m_rows)) {
        QList<QStandardItem *> items { new QStandardItem(row.name) };
        // The four counters follow the header's order: questions, done, answers and wrong, each
        // formatted by counterCell.
        for (const qint64 value :
            { row.counters.questions, row.counters.done, row.counters.answers, row.counters.wrong }) {
            auto *item = new QStandardItem(counterCell(value));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            items << item;
        }
        m_model->appendRow(items);
    }
}

void LawsBrowserWindow::showCatalogueView()
{
    m_findEdit->show();
    m_findButton->show();
    m_selectButton->show();
    m_keyPointsButton->setEnabled(false);
    m_practiseButton->setEnabled(false);
    m_backButton->hide();
    m_pages->setCurrentWidget(m_grid);
}

int LawsBrowserWindow::currentRow() const
{
    const QModelIndex current = m_grid->currentIndex();
    // Returns -1 when nothing is current or the index lies past m_rows.
    return current.isValid() && current.row() < m_rows.size() ? current.row() : -1;
}

bool LawsBrowserWindow::selectLaw(const QString &id)
{
    for (int row = 0; row < m_rows.size(); ++row) {
        // Ids match after trimming and without regard to case; the first match is selected and
        // scrolled into view.
        if (m_rows.at(row).id.trimmed().compare(id.trimmed(), Qt::CaseInsensitive) == 0) {
            m_grid->selectRow(row);
            m_grid->scrollTo(m_model->index(row, 0));
            return true;
        }
    }
    return false;
}

void LawsBrowserWindow::find()
{
    // Nothing happens without a catalogue or a search text; a text with no matching law leaves the
    // selection as it is.
    if (m_rows.isEmpty() || m_findEdit->text().isEmpty())
        return;
    const int row = findLawRow(m_rows, m_findEdit->text());
    if (row < 0)
        return;
    m_grid->selectRow(row);
    m_grid->scrollTo(m_model->index(row, 0));
}

void LawsBrowserWindow::openSelectedLaw()
{
    const int row = currentRow();
    if (row < 0 || lawOpen())
        return;
    // Heading rows cannot be opened; a prompt asks the user to pick a specific entry.
    if (m_rows.at(row).isHeading()) {
        m_context.prompt.ask(
            tr("提示"), tr("请选择具体章节!"), PromptDialog::NarrowOk, PromptDialog::Warning);
        return;
    }
    openLaw(row);
}

bool LawsBrowserWindow::openLaw(int row)
{
    // The wait cursor lives only inside the lambda, so it is gone before an error prompt appears.
    Result<OpenLaw> law = [&] {
        WaitCursor wait;
        return OpenLaw::open(m_context.db, m_rows.at(row));
    }();
    if (!law) {
        showError(law.reason());
        return false;
    }
    // From here the article page is shown even if the law turns out empty. The false return then
    // tells searchBank not to look for an article.
    m_law = std::move(law.value());
    m_findEdit->hide();
    m_findButton->hide();
    m_selectButton->hide();
    m_keyPointsButton->setEnabled(true);
    m_practiseButton->setEnabled(true);
    m_backButton->show();
    m_title->setText(m_rows.at(row).name.trimmed());
    m_pages->setCurrentWidget(m_articleView);
    fillArticleList();
    if (m_law->isEmpty()) {
        notice(tr("找不到考点!"));
        return false;
    }
    return true;
}

void LawsBrowserWindow::fillArticleList()
{
    // Signals are blocked so that clearing and refilling do not call showArticle once per change;
    // it runs once at the end instead.
    const QSignalBlocker blocker(m_articleList);
    m_articleList->clear();
    for (const Article &article : m_law->shown())
        m_articleList->addItem(article.listText());
    if (m_articleList->count() > 0)
        m_articleList->setCurrentRow(0);
    // With no articles the current row is -1, and showArticle clears the text, the note and the
    // practise button.
    showArticle(m_articleList->currentRow());
}

const Article *LawsBrowserWindow::currentArticle() const
{
    const int row = m_articleList->currentRow();
    // Returns null when no law is open or the row is outside the shown articles, for instance -1
    // on an empty list.
    if (!m_law || row < 0 || row >= m_law->shown().size())
        return nullptr;
    return &m_law->shown().at(row);
}

bool LawsBrowserWindow::selectArticle(const QString &key)
{
    if (!m_law)
        return false;
    for (int row = 0; row < m_law->shown().size(); ++row) {
        // Keys compare without regard to case; setting the row shows the article through the
        // list's signal.
        if (m_law->shown().at(row).key.compare(key, Qt::CaseInsensitive) == 0) {
            m_articleList->setCurrentRow(row);
            return true;
        }
    }
    return false;
}

void LawsBrowserWindow::showArticle(int index)
{
    if (!m_law || index < 0 || index >= m_law->shown().size()) {
        m_articleText->clear();
        m_note->clear();
        m_practiseButton->setEnabled(false);
        return;
    }
    const Article &article = m_law->shown().at(index);
    m_articleText->setHtml(article.text);
    m_note->setText(article.note());
    // Practice is offered only for articles that have questions.
    m_practiseButton->setEnabled(article.hasQuestions());
}

void LawsBrowserWindow::toggleKeyPoints()
{
    if (!m_law)
        return;
    const bool toggled = m_law->toggleKeyPoints();
    // The list is refilled whether or not the toggle took, so it matches m_law's shown articles
    // after the call.
    fillArticleList();
    if (!toggled) {
        notice(tr("此考点暂无重点内容！"));
        return;
    }
    // The label names what a click would show next: it reads as all articles while the key points
    // are shown.
    m_keyPointsButton->setText(m_law->keyPointsShown() ? tr("全部(&A)") : tr("重点(&M)"));
}

void LawsBrowserWindow::practiseArticle()
{
    const Article *article = currentArticle();
    if (!article || !article->hasQuestions())
        return;
    // The article is known by its key: two articles of one law may share a title.
    const Article chosen = *article;
    // chosen is a copy, so the title and key passed on do not point into m_law's list while the
    // practice runs.
    practise(chosen.title, QuestionListQuery::article(chosen.key));
    // The article is read again after the practice so its note and the button reflect it as it now
    // stands.
    showArticle(m_articleList->currentRow());
}

void LawsBrowserWindow::practise(const QString &noticeBoard, const QuestionListQuery &list)
{
    // The position is taken before the practice, which may hide this window.
    const QPoint shownAt = pos();
    const PracticeRequest request { PracticeKind::Article, list, noticeBoard };
    if (m_context.open.practice(m_context, this, request) == PracticeOutcome::NothingToPractise)
        notice(tr("恭喜你，习题已做完！"));
    if (!isVisible()) {
        // Back where it was: a dialog shown again without a place is put where the window
        // manager likes, not where the user left it.
        move(shownAt);
        show();
    }
}

void LawsBrowserWindow::back()
{
    if (!m_law)
        return;
    const int row = currentRow();
    showCatalogueView();
    m_title->setText(tr("考 点 目 录"));
    // The catalogue is reloaded so the grid shows the counters as they stand after any practice in
    // the law.
    loadCatalogue();
    // The row remembered before the reload is selected again if the new catalogue still has that
    // many rows.
    if (row >= 0 && row < m_rows.size())
        m_grid->selectRow(row);
    // m_law is cleared only after the catalogue is back; from here the browser counts as being on
    // the catalogue page.
    m_law.reset();
    m_articleList->clear();
    m_articleText->clear();
    m_note->clear();
    m_keyPointsButton->setText(tr("重点(&M)"));
}

void LawsBrowserWindow::searchBank()
{
    const QString phrase = m_bankSearchEdit->text().trimmed();
    if (phrase.isEmpty())
        return;
    // The search reads every question's text, and the first one builds the index over them all:
    // on a connection of its own, so that the windows keep painting.
    Result<SearchResult> found = Status::failure(QString());
    {
        WaitCursor wait;
        // found starts as a failure. Only the search's own result replaces it, or, if the run
        // itself fails, the run's status.
        const Status opened = runCancellable(m_context.progress, m_context.db.path(),
            [&found, &phrase](Database &db, const StageReport &stage, CancelToken &cancel) {
                // BankSearch works on the worker's database with the run's cancel token.
                BankSearch search(db, &cancel);
                if (!search.hasIndex())
                    stage(tr("正在建立全文检索索引，请稍候……"));
                found = search.find(phrase);
            });
        if (!opened)
            found = opened;
    }
    if (!found) {
        // A cancelled search is reported as a notice; any other failure is reported as an error.
        if (found.kind() == FailureKind::Cancelled)
            notice(failureText(found.status(), QString()).sentence);
        else
            showError(found.reason());
        return;
    }
    // A search that finds nothing opens no dialog, only a notice naming the phrase.
    if (found->articles.isEmpty() && found->questions.isEmpty()) {
        notice(tr("没有找到“%1”。").arg(phrase));
        return;
    }
    BankSearchWindow window(m_context, phrase, *found, this);
    m_context.modal.run(window);
    switch (window.choice()) {
    case BankSearchWindow::Choice::None:
        break;
    case BankSearchWindow::Choice::OpenArticle: {
        const SearchHit hit = window.chosenArticle();
        // An open law is closed first, because selectLaw works on the catalogue grid and openLaw
        // reads its current row.
        if (m_law)
            back();
        // The article is looked up only when the law exists in the catalogue and opened with
        // articles.
        if (selectLaw(hit.lawId) && openLaw(currentRow()))
            selectArticle(hit.key);
        break;
    }
    case BankSearchWindow::Choice::PractiseQuestions:
        // The question ids come from the result kept here, and the notice board shows the phrase
        // searched for.
        practise(tr("检索：%1").arg(phrase), QuestionListQuery::questions(found->questionIds()));
        break;
    }
}

} // namespace vorlane::ui
