/*
 * Shows the practice catalogue as a frameless dialog: a read-only table of chapter rows with their
 * counters, a column of bank totals, and transparent click areas laid over a background picture.
 * refresh reloads rows and totals from the database, applies the layout and reselects a row; it
 * runs from showEvent and again after entry, import or a practice. Starting a practice records the
 * window's place and the chosen code, then hands a request to the practice opener in the context.
 * That opener hides the owner while practice runs, and comeBack then shows the catalogue again or
 * refreshes it if it never hid.
 */
#include "ui/practice/CatalogueWindow.h"

#include "core/AppState.h"
#include "core/Subject.h"
#include "ui/practice/CatalogueGeometry.h"
#include "ui/practice/ReciteWindow.h"
#include "ui/shell/ModalRunner.h"
#include "ui/shell/PromptDialog.h"
#include "ui/shell/Theme.h"
#include "ui/shell/UiContext.h"
#include "ui/shell/WaitCursor.h"

#include <QApplication>
#include <QHeaderView>
#include <QLCDNumber>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include <memory>

namespace vorlane::ui {

namespace {

// Builds one bank-total display as a child of the totals panel, starting at five digits with no
// frame and a 36-pixel height floor; the totals layout stretches it from there.
QLCDNumber *totalDisplay(const QString &name, QWidget *parent)
{
    auto *display = new QLCDNumber(5, parent);
    display->setObjectName(name);
    // Filled segments on a pale panel read at a glance; thin flat ones turned "41" into "4 |".
    display->setSegmentStyle(QLCDNumber::Filled);
    display->setFrameShape(QFrame::NoFrame);
    display->setMinimumHeight(36);
    return display;
}

// Five digits are the least shown; a larger figure widens the display rather than turning to 0.
void showWhole(QLCDNumber *display, qint64 value)
{
    // For 41 the count stays 5; for 123456 it becomes 6.
    display->setDigitCount(std::max(5, int(QString::number(value).size())));
    display->display(QString::number(value));
}

// A centred caption set above one value in the totals column.
QLabel *totalTitle(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

CatalogueWindow::CatalogueWindow(UiContext &context, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("catalogueWindow"));
    setWindowTitle(tr("科目名称"));
    // Frameless: the picture drawn in paintEvent is the window's whole face, and the click areas
    // sit over it.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    buildLayout();
}

CatalogueWindow::~CatalogueWindow() = default;

void CatalogueWindow::buildLayout()
{
    // Six columns, matching the six header titles and the six items appended per row in refresh;
    // column 0 holds the chapter name.
    m_model = new QStandardItemModel(0, 6, this);
    m_model->setHorizontalHeaderLabels(
        { tr("章节名称"), tr("习题数目"), tr("已做题数"), tr("已做道次"), tr("做错道次"), tr("综合成绩") });
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("catalogueGrid"));
    m_grid->setModel(m_model);
    // Read-only, whole rows, one at a time: currentIndex().row() is what enterQuestions,
    // currentCode and currentChapterName use to index m_rows.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    // The counter columns are narrow: their titles need all of it.
    connect(m_grid, &QTableView::doubleClicked, this,
        [this] { startPractice(PracticeMode::NewQuestions, true); });

    m_totals = new QWidget(this);
    m_totals->setObjectName(QStringLiteral("catalogueTotals"));
    // The totals stand on the picture's pale panel, by night too: dark ink, whatever the palette.
    QPalette ink = m_totals->palette();
    // Text, window text and the Light role take the same dark ink and Dark a grey, so the displays
    // and titles do not follow whatever palette the program applies.
    for (const QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text })
        ink.setColor(role, QColor(0x1f2d3d));
    ink.setColor(QPalette::Light, QColor(0x1f2d3d));
    ink.setColor(QPalette::Dark, QColor(0x9aa6b4));
    m_totals->setPalette(ink);
    // The program's style sheet gives labels the night's light ink over the palette; a sheet of
    // their own keeps the titles dark.
    m_totals->setStyleSheet(QStringLiteral("QLabel { color: #1f2d3d; }"));
    // The three displays and the score label are children of m_totals, so they take its palette
    // and style sheet.
    m_totalQuestions = totalDisplay(QStringLiteral("totalQuestions"), m_totals);
    m_totalAnswers = totalDisplay(QStringLiteral("totalAnswers"), m_totals);
    m_totalWrong = totalDisplay(QStringLiteral("totalWrong"), m_totals);
    m_score = new QLabel(tr("分数"), m_totals);
    m_score->setObjectName(QStringLiteral("totalScore"));
    m_score->setAlignment(Qt::AlignCenter);
    // Titles and values alternate; only the values get stretch 1, so spare height goes to the
    // figures, not the captions.
    auto *totals = new QVBoxLayout(m_totals);
    totals->setContentsMargins(0, 0, 0, 0);
    totals->setSpacing(1);
    totals->addWidget(totalTitle(tr("总习题数"), m_totals));
    totals->addWidget(m_totalQuestions, 1);
    totals->addWidget(totalTitle(tr("已做题道次"), m_totals));
    totals->addWidget(m_totalAnswers, 1);
    totals->addWidget(totalTitle(tr("做错题道次"), m_totals));
    totals->addWidget(m_totalWrong, 1);
    totals->addWidget(totalTitle(tr("综合成绩"), m_totals));
    totals->addWidget(m_score, 1);

    // One object name per area, indexed by area number: the order must follow the catalogue's area
    // numbers, and AreaCount must not exceed the nine names here.
    static const char *const names[] = { "newQuestionsArea", "wrongQuestionsArea", "reviewQuestionsArea",
        "settingsArea", "closeArea", "entryArea", "importArea", "reciteArea", "favouritesArea" };
    for (int area = 0; area < catalogue::AreaCount; ++area) {
        auto *button = new QPushButton(this);
        button->setObjectName(QLatin1String(names[area]));
        // The faces are only in the picture, so the tooltip from areaCaption is the area's only
        // text.
        button->setToolTip(catalogue::areaCaption(area));
        button->setCursor(Qt::PointingHandCursor);
        button->setFlat(true);
        // The face is in the background picture; the area only shows the mouse over it.
        button->setStyleSheet(
            QStringLiteral("QPushButton { background: transparent; border: none; }"
                           "QPushButton:hover { border: 2px solid rgba(255, 200, 60, 200); }"));
        // No area becomes default when it has focus; only the new-questions area is made default
        // below, so Enter is not taken over by the last area clicked.
        button->setAutoDefault(false);
        m_areas[area] = button;
    }
    // From the keyboard: the arrows choose a chapter, Enter practises its new questions.
    m_areas[catalogue::NewQuestions]->setDefault(true);
    connect(m_areas[catalogue::NewQuestions], &QPushButton::clicked, this,
        [this] { startPractice(PracticeMode::NewQuestions); });
    connect(m_areas[catalogue::WrongQuestions], &QPushButton::clicked, this,
        [this] { startPractice(PracticeMode::WrongQuestions); });
    connect(m_areas[catalogue::ReviewQuestions], &QPushButton::clicked, this,
        [this] { startPractice(PracticeMode::ReviewQuestions); });
    connect(m_areas[catalogue::Settings], &QPushButton::clicked, this,
        [this] { m_context.open.systemSettings(m_context, this, false); });
    connect(m_areas[catalogue::Close], &QPushButton::clicked, this, &QDialog::reject);
    connect(m_areas[catalogue::Entry], &QPushButton::clicked, this, &CatalogueWindow::enterQuestions);
    connect(m_areas[catalogue::Import], &QPushButton::clicked, this, &CatalogueWindow::importQuestions);
    connect(
        m_areas[catalogue::Favourites], &QPushButton::clicked, this, &CatalogueWindow::practiseFavourites);
    connect(m_areas[catalogue::Recite], &QPushButton::clicked, this, &CatalogueWindow::reciteChapter);
}

void CatalogueWindow::enterQuestions()
{
    // Nothing happens without a current row, or when the index runs past m_rows.
    const QModelIndex current = m_grid->currentIndex();
    if (!current.isValid() || current.row() >= m_rows.size())
        return;
    const CatalogueRow row = m_rows.at(current.row());
    // Remembered so the refresh after saving comes back to this row.
    m_lastChapterCode = row.code;
    // Whatever was saved is in the counters now: showing them again shows the new totals.
    if (m_context.open.questionEntry(m_context, this, row.code, row.name) > 0)
        refresh();
}

void CatalogueWindow::importQuestions()
{
    // The current row's code, empty when none is current, is remembered so the refresh after an
    // import returns to it.
    m_lastChapterCode = currentCode();
    if (m_context.open.questionImport(m_context, this) > 0)
        refresh();
}

void CatalogueWindow::applyLayout()
{
    // The layout choice is read on every refresh, so a change made in the settings applies the
    // next time the catalogue shows or refreshes.
    const bool compact = m_context.state.compactLayout();
    const catalogue::Geometry g = catalogue::geometry(compact);
    setFixedSize(g.window);
    // The background is loaded again each time from the program's directory for the chosen layout,
    // with the window's device pixel ratio.
    m_background
        = densePicture(m_context.state.appDir + catalogue::backgroundPath(compact), devicePixelRatioF());
    QFont gridFont = m_grid->font();
    gridFont.setPointSize(compact ? 11 : 12);
    m_grid->setFont(gridFont);
    // The section rule of a style sheet decides the titles' font; in the compact layout a
    // 50-pixel column must hold a four-character title whole.
    m_grid->setStyleSheet(QStringLiteral("QHeaderView::section { padding: 2px 0px; font-size: %1; }")
                              .arg(compact ? QStringLiteral("11px") : QStringLiteral("10pt")));
    // Row height is the grid font's line height plus 6 pixels.
    m_grid->verticalHeader()->setDefaultSectionSize(QFontMetrics(gridFont).height() + 6);
    // A whole number of rows: a part row left under the header after scrolling reads as a fault.
    QRect grid = g.grid;
    const int rowHeight = m_grid->verticalHeader()->defaultSectionSize();
    const int chrome = m_grid->horizontalHeader()->sizeHint().height() + 2 * m_grid->frameWidth();
    // With a 300-pixel grid, 30 pixels of header and frame and 24-pixel rows: (300 − 30) / 24 = 11
    // rows, so the height becomes 30 + 264 = 294. A grid with room for no more than one row keeps
    // its height.
    if (rowHeight > 0 && grid.height() > chrome + rowHeight)
        grid.setHeight(chrome + (grid.height() - chrome) / rowHeight * rowHeight);
    m_grid->setGeometry(grid);
    m_totals->setGeometry(g.totals);
    for (int area = 0; area < catalogue::AreaCount; ++area)
        m_areas[area]->setGeometry(g.areas[area]);
    // Compact columns take 308 + 5 × 50 = 558 pixels and normal ones 370 + 5 × 65 = 695; the last
    // column stretches over any width left.
    const bool narrowScreen = compact;
    m_grid->setColumnWidth(0, narrowScreen ? 308 : 370);
    for (int column = 1; column < 6; ++column)
        m_grid->setColumnWidth(column, narrowScreen ? 50 : 65);
}

void CatalogueWindow::showError(const QString &reason)
{
    m_context.prompt.ask(tr("错误"), reason, PromptDialog::Single, PromptDialog::Error);
}

void CatalogueWindow::refresh()
{
    WaitCursor wait;
    applyLayout();
    // On a failed load the error is shown, and the old rows, totals and selection stay as they
    // were.
    const Result<QList<CatalogueRow>> rows = loadCatalogue(m_context.db);
    if (!rows) {
        showError(rows.reason());
        return;
    }
    m_rows = *rows;
    // The model is emptied and rebuilt whole in m_rows order, so model row n is m_rows[n]; the
    // score column, which holds text, is right-aligned.
    m_model->removeRows(0, m_model->rowCount());
    for (const CatalogueRow &row : m_rows) {
        QList<QStandardItem *> items { new QStandardItem(row.name),
            new QStandardItem(QString::number(row.questions)), new QStandardItem(QString::number(row.done)),
            new QStandardItem(QString::number(row.answers)), new QStandardItem(QString::number(row.wrong)),
            new QStandardItem(row.score) };
        items.last()->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_model->appendRow(items);
    }
    // A failed totals load is reported but the new rows stay. When the score is absent, the label
    // keeps what it showed before, at first "分数".
    const Result<CatalogueTotals> totals = loadCatalogueTotals(m_context.db);
    if (totals) {
        showWhole(m_totalQuestions, totals->questions);
        showWhole(m_totalAnswers, totals->answers);
        showWhole(m_totalWrong, totals->wrong);
        if (totals->score)
            m_score->setText(*totals->score);
    } else {
        showError(totals.reason());
    }
    // Order of choice: the remembered chapter (matched case-insensitively); nothing at all for an
    // empty list; the start subject's own row; the first row whose code begins with one of the
    // subject's prefixes; else row 0.
    if (selectCode(m_lastChapterCode) || m_rows.isEmpty())
        return;
    // The subject's own row, else its first part (subjects 4 and 5 may share a row and are
    // known by their parts' codes).
    const QString subject = QString::number(m_startSubject);
    const QStringList parts = Subject::fromNumber(m_startSubject).poolPrefixes();
    int start = -1;
    // For m_startSubject 3 this looks for a row whose code is exactly "3"; with m_startSubject 0
    // it is skipped.
    for (int row = 0; m_startSubject > 0 && row < m_rows.size() && start < 0; ++row)
        if (m_rows.at(row).code == subject)
            start = row;
    // The outer loop stops after the first row that matched a prefix; further prefixes tried on
    // that row can only set start to the same row.
    for (int row = 0; row < m_rows.size() && start < 0; ++row)
        for (const QString &part : parts)
            if (m_rows.at(row).code.startsWith(part))
                start = row;
    if (start >= 0) {
        m_grid->selectRow(start);
        // Scrolled to the top so the subject's chapters follow its row on screen; a remembered row
        // from selectCode is only scrolled into view.
        m_grid->scrollTo(m_model->index(start, 0), QAbstractItemView::PositionAtTop);
        return;
    }
    m_grid->selectRow(0);
}

QString CatalogueWindow::currentChapterName() const
{
    // Gives an empty string when no row is current or the index runs past m_rows, and the row's
    // label rather than its name column.
    const QModelIndex current = m_grid->currentIndex();
    if (!current.isValid() || current.row() >= m_rows.size())
        return QString();
    return m_rows.at(current.row()).label;
}

QString CatalogueWindow::currentCode() const
{
    const QModelIndex current = m_grid->currentIndex();
    if (!current.isValid() || current.row() >= m_rows.size())
        return QString();
    return m_rows.at(current.row()).code;
}

bool CatalogueWindow::selectCode(const QString &code)
{
    if (code.isEmpty())
        return false;
    for (int row = 0; row < m_rows.size(); ++row) {
        // Returns at the first match, so with duplicate codes the earlier row wins.
        if (m_rows.at(row).code.compare(code, Qt::CaseInsensitive) == 0) {
            m_grid->selectRow(row);
            m_grid->scrollTo(m_model->index(row, 0));
            return true;
        }
    }
    return false;
}

QString CatalogueWindow::chosenChapter()
{
    const QString code = currentCode();
    if (code.isEmpty())
        return {};
    // Remembered before the check, so refresh returns even to a heading row that could not be
    // practised.
    m_lastChapterCode = code;
    if (!isPractisableCode(code)) {
        m_context.prompt.ask(
            tr("提示"), tr("请选择具体章节目录！"), PromptDialog::Single, PromptDialog::Information);
        return {};
    }
    return code;
}

void CatalogueWindow::startPractice(PracticeMode mode, bool byDoubleClick)
{
    const QString code = chosenChapter();
    if (code.isEmpty())
        return;
    // The place is taken before the practice opener can hide the window, so comeBack shows it
    // where it was.
    m_shownAt = pos();
    const PracticeRequest request { PracticeKind::Chapter,
        QuestionListQuery::chapter(mode, code, byDoubleClick), currentChapterName() };
    // Only NothingToPractise gets a message here; every outcome ends in comeBack, which refreshes
    // a window that stayed visible or shows a hidden one.
    if (m_context.open.practice(m_context, this, request) == PracticeOutcome::NothingToPractise) {
        static const char *const texts[] = { QT_TR_NOOP("恭喜，习题已做完！"),
            QT_TR_NOOP("本章节下没有错题！"), QT_TR_NOOP("本章节习题还未曾做过！") };
        // The text is chosen by the mode's value minus one, so the texts follow the modes' order
        // from value 1; new questions get an information icon, the other modes a warning.
        const int index = int(mode) - 1;
        m_context.prompt.ask(tr("提示"), tr(texts[index]), PromptDialog::Single,
            mode == PracticeMode::NewQuestions ? PromptDialog::Information : PromptDialog::Warning);
    }
    comeBack();
}

void CatalogueWindow::practiseFavourites()
{
    const QString code = currentCode();
    if (code.isEmpty())
        return;
    m_lastChapterCode = code;
    m_shownAt = pos();
    // The favourites of the whole subject the row belongs to, in chapter order.
    const PracticeRequest request { PracticeKind::Article, QuestionListQuery::favourites(code.left(1)),
        tr("我的收藏") };
    if (m_context.open.practice(m_context, this, request) == PracticeOutcome::NothingToPractise)
        m_context.prompt.ask(tr("提示"), tr("本科目还没有收藏的试题！练习时按“收藏”（F10）可以收藏试题。"),
            PromptDialog::Single, PromptDialog::Information);
    comeBack();
}

void CatalogueWindow::reciteChapter()
{
    const QString code = chosenChapter();
    if (code.isEmpty())
        return;
    // Recitation runs over the catalogue without hiding it and without comeBack, so the counters
    // are not read again afterwards.
    ReciteWindow recite(m_context, code, currentChapterName(), this);
    // start() false with failed() false means nothing to recite; when failed() is true, no prompt
    // is added here.
    if (recite.start())
        m_context.modal.run(recite);
    else if (!recite.failed())
        m_context.prompt.ask(
            tr("提示"), tr("本章节没有可背的试题！"), PromptDialog::Single, PromptDialog::Information);
}

void CatalogueWindow::comeBack()
{
    // Still visible means the practice never hid it, because it was refused or had an empty list:
    // only the counters need reading again.
    if (isVisible()) {
        refresh();
        return;
    }
    // Shown again where it was: a dialog re-shown without an explicit place is left to the
    // window manager, which put it in the screen's corner.
    if (!m_shownAt.isNull())
        move(m_shownAt);
    // show() leads to showEvent, which refreshes.
    show();
}

void CatalogueWindow::showEvent(QShowEvent *event)
{
    // Refresh runs before the base event, so rows and geometry are in place when the dialog
    // appears; the grid then takes focus so the arrow keys move the selection.
    refresh();
    QDialog::showEvent(event);
    m_grid->setFocus(Qt::OtherFocusReason);
}

void CatalogueWindow::paintEvent(QPaintEvent *event)
{
    // Without a picture, the default painting is used; otherwise the picture is stretched over the
    // whole fixed-size window.
    if (m_background.isNull()) {
        QDialog::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(rect(), m_background);
}

} // namespace vorlane::ui
