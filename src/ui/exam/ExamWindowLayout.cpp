/*
 * Builds the exam window's widgets, connects its buttons to ExamWindow's actions, and sizes them
 * for the normal or compact layout; the constructor calls buildWidgets before applyLayout, which
 * sizes widgets the first one creates. The question area stacks two rich-text panes in a vertical
 * splitter and holds two overlays: the answer view that AnswerSlide moves over the text, and the
 * pause cover. The right-hand 提示板 holds settings, desktop, favourite, the time pages and 100
 * number buttons in an exclusive QButtonGroup whose ids are the 1-based rows. The compact layout
 * moves the eight tool buttons from beside the answer panel to a row below it.
 */
#include "ui/exam/ExamWindow.h"

#include "core/AppState.h"
#include "ui/exam/ExamWidgets.h"
#include "ui/exam/PaperExport.h"
#include "ui/shell/ModalRunner.h"
#include "ui/shell/UiContext.h"
#include "ui/widgets/AnswerPanel.h"
#include "ui/widgets/AnswerSlide.h"
#include "ui/widgets/CommandKeys.h"
#include "ui/widgets/RichTextViews.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

// How the exam window is put together and laid out for the two screen sizes.
namespace vorlane::ui {

namespace {

// Each button gets an object name, so it can be found by name, and is made reachable with Tab.
QPushButton *makeButton(const QString &caption, const char *name, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    makeTabReachable(button);
    return button;
}

QLabel *makeLabel(const QString &text, const char *name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

void ExamWindow::buildWidgets()
{
    m_title = makeLabel(QString(), "examTitle", this);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_number = makeLabel(QString(), "examQuestionNumber", this);
    m_typeHeading = makeLabel(QString(), "examTypeHeading", this);
    m_status = makeLabel(QString(), "examStatus", this);
    // The "tone" property lets the style sheet colour the label as a warning.
    m_status->setProperty("tone", QStringLiteral("warning"));

    m_questionArea = new QWidget(this);
    m_questionArea->setObjectName(QStringLiteral("examQuestionArea"));
    m_splitter = new QSplitter(Qt::Vertical, m_questionArea);
    m_upper = newRichTextView(m_context.state.appDir, m_splitter);
    m_upper->setObjectName(QStringLiteral("examUpperText"));
    m_lower = newRichTextView(m_context.state.appDir, m_splitter);
    m_lower->setObjectName(QStringLiteral("examLowerText"));
    // The text panes never take keyboard focus.
    for (QTextBrowser *pane : { m_upper, m_lower })
        pane->setFocusPolicy(Qt::NoFocus);
    auto *areaLayout = new QVBoxLayout(m_questionArea);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    areaLayout->addWidget(m_splitter);

    // The answer view slides over the question text from the left.
    m_answerView = new QFrame(m_questionArea);
    m_answerView->setObjectName(QStringLiteral("examAnswerView"));
    m_answerView->setAutoFillBackground(true);
    // The cast holds because m_answerView was created as a QFrame just above.
    static_cast<QFrame *>(m_answerView)->setFrameShape(QFrame::Box);
    m_answerTip = makeLabel(QString(), "examAnswerTip", m_answerView);
    m_answerTip->setAlignment(Qt::AlignCenter);
    m_yourAnswer = makeLabel(QString(), "examYourAnswer", m_answerView);
    m_rightAnswer = makeLabel(QString(), "examRightAnswer", m_answerView);
    auto *viewLayout = new QGridLayout(m_answerView);
    viewLayout->addWidget(m_answerTip, 0, 0, 1, 2);
    viewLayout->addWidget(makeLabel(tr("你的答案："), "examYourAnswerCaption", m_answerView), 1, 0);
    viewLayout->addWidget(m_yourAnswer, 1, 1);
    viewLayout->addWidget(makeLabel(tr("正确答案："), "examRightAnswerCaption", m_answerView), 2, 0);
    viewLayout->addWidget(m_rightAnswer, 2, 1);
    // The empty stretch row keeps the labels at the top, and column 1 takes any spare width.
    viewLayout->setRowStretch(3, 1);
    viewLayout->setColumnStretch(1, 1);
    m_answerSlide = new AnswerSlide(m_answerView, m_questionArea);
    // As a child of the question area, the cover unrolls over the question area alone.
    m_cover = new PauseCover(m_questionArea);

    m_answerPanel = new AnswerPanel(this);
    m_answerPanel->setObjectName(QStringLiteral("examAnswerPanel"));
    m_previous = makeButton(tr("上一题"), "examPrevious", this);
    m_next = makeButton(tr("下一题"), "examNext", this);
    m_submit = makeButton(tr("交卷"), "examSubmit", this);
    m_close = makeButton(tr("关闭"), "examClose", this);
    m_explain = makeButton(tr("解析"), "examExplain", this);
    m_note = makeButton(tr("笔记"), "examNote", this);
    m_answer = makeButton(tr("答案"), "examShowAnswer", this);
    m_laws = makeButton(tr("考点"), "examLaws", this);
    m_export = makeButton(tr("生成文档"), "examExport", this);
    m_void = makeButton(tr("本题作废"), "examVoid", this);
    m_settings = makeButton(tr("设置"), "examSettings", this);
    m_desktop = makeButton(tr("桌面"), "examDesktop", this);
    m_pause = makeButton(tr("暂停考试"), "examPause", this);
    m_favourite = makeButton(tr("收藏"), "examFavourite", this);
    // Every command has a key, as in the practice window; Backspace, Enter and the letters stay
    // the answer panel's.
    addCommandKey(m_previous, QKeySequence(Qt::Key_PageUp));
    addCommandKey(m_next, QKeySequence(Qt::Key_PageDown));
    addCommandKey(m_submit, QKeySequence(Qt::Key_F2));
    addCommandKey(m_answer, QKeySequence(Qt::Key_F3));
    addCommandKey(m_explain, QKeySequence(Qt::Key_F4));
    addCommandKey(m_note, QKeySequence(Qt::Key_F5));
    addCommandKey(m_laws, QKeySequence(Qt::Key_F6));
    addCommandKey(m_void, QKeySequence(Qt::Key_F7));
    addCommandKey(m_settings, QKeySequence(Qt::Key_F8));
    addCommandKey(m_pause, QKeySequence(Qt::Key_F9));
    addCommandKey(m_favourite, QKeySequence(Qt::Key_F10));
    // 关闭 has no command key; Escape closes through reject.
    m_close->setToolTip(tr("关闭（Esc）"));

    m_timePages = new QStackedWidget(this);
    m_timePages->setObjectName(QStringLiteral("examTimePages"));
    auto *answering = new QWidget(m_timePages);
    // Starts at zero until preparePaperView sets the clock's text.
    m_runningTime = makeLabel(QStringLiteral("0:00:00"), "examRunningTime", answering);
    QFont clockFont = m_runningTime->font();
    clockFont.setPixelSize(22);
    clockFont.setBold(true);
    m_runningTime->setFont(clockFont);
    m_runningTime->setAlignment(Qt::AlignCenter);
    // The time left, beside the time used, when the exam has a time limit.
    m_timeLeft = makeLabel(QString(), "examTimeLeft", answering);
    m_timeLeft->setAlignment(Qt::AlignCenter);
    m_timeLeft->setStyleSheet(QStringLiteral("color: #b8452f; font-weight: bold"));
    auto *answeringLayout = new QVBoxLayout(answering);
    answeringLayout->setContentsMargins(0, 0, 0, 0);
    answeringLayout->addWidget(m_runningTime);
    answeringLayout->addWidget(m_timeLeft);
    answeringLayout->addWidget(m_pause, 0, Qt::AlignHCenter);
    auto *reviewing = new QWidget(m_timePages);
    m_usedTime = makeLabel(QString(), "examUsedTime", reviewing);
    m_score = makeLabel(QString(), "examScore", reviewing);
    m_score->setProperty("tone", QStringLiteral("warning"));
    m_score->setStyleSheet(QStringLiteral("font-weight: bold"));
    auto *reviewingLayout = new QGridLayout(reviewing);
    reviewingLayout->setContentsMargins(0, 0, 0, 0);
    reviewingLayout->addWidget(makeLabel(tr("用时："), "examUsedTimeCaption", reviewing), 0, 0);
    reviewingLayout->addWidget(m_usedTime, 0, 1);
    reviewingLayout->addWidget(m_score, 1, 0, 1, 2);
    m_diagnosis = makeButton(tr("失分分析"), "examDiagnosis", reviewing);
    reviewingLayout->addWidget(m_diagnosis, 2, 0, 1, 2);
    // Shown only when an opener for the diagnosis is set; this is checked once, when the widgets
    // are built.
    m_diagnosis->setVisible(bool(m_context.open.paperDiagnosis));
    // Index 0 is the sitting page and index 1 the review page, as preparePaperView expects.
    m_timePages->addWidget(answering);
    m_timePages->addWidget(reviewing);

    m_board = new QWidget(this);
    m_board->setObjectName(QStringLiteral("examNumberBoard"));
    auto *boardLayout = new QGridLayout(m_board);
    boardLayout->setContentsMargins(0, 0, 0, 0);
    boardLayout->setSpacing(1);
    m_numbers = new QButtonGroup(this);
    // Exclusive, so checking a button unchecks the one checked before.
    m_numbers->setExclusive(true);
    // Five columns, filled column by column.
    for (int i = 0; i < NumberButtonCount; ++i) {
        m_buttons[i] = new NumberButton(i + 1, m_board);
        // The group id is the 1-based row, so idClicked hands selectRow the row itself.
        m_numbers->addButton(m_buttons[i], i + 1);
        // Twenty rows by five columns: button 23 (i = 22) goes to row 2, column 1.
        boardLayout->addWidget(m_buttons[i], i % 20, i / 20);
    }
    connect(m_numbers, &QButtonGroup::idClicked, this, &ExamWindow::selectRow);

    auto *header = new QHBoxLayout;
    header->addWidget(makeLabel(tr("第"), "examNumberBefore", this));
    header->addWidget(m_number);
    header->addWidget(makeLabel(tr("题"), "examNumberAfter", this));
    header->addSpacing(12);
    header->addWidget(m_typeHeading);
    header->addSpacing(12);
    header->addWidget(m_status, 1);

    // The compact layout has no room for the tools beside the answer panel: they go below it.
    const bool compact = m_context.state.compactLayout();
    auto *tools = new QGridLayout;
    tools->setSpacing(2);
    QPushButton *const toolOrder[]
        = { m_submit, m_answer, m_note, m_export, m_laws, m_void, m_explain, m_close };
    // Compact puts all eight in one row at columns 0–3 and 5–8; normal uses a 2 × 4 grid.
    for (int i = 0; i < 8; ++i) {
        if (compact)
            tools->addWidget(toolOrder[i], 0, i < 4 ? i : i + 1);
        else
            tools->addWidget(toolOrder[i], i / 4, i % 4);
    }
    if (compact)
        tools->setColumnStretch(4, 1);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_previous);
    bottom->addWidget(m_answerPanel, 1);
    bottom->addWidget(m_next);

    auto *left = new QVBoxLayout;
    left->addLayout(header);
    left->addWidget(m_questionArea, 1);
    left->addLayout(bottom);
    // Compact puts the tools under the answer row; normal puts them at the end of it, after a gap.
    if (compact) {
        left->addLayout(tools);
    } else {
        bottom->addSpacing(8);
        bottom->addLayout(tools);
    }

    auto *board = new QGroupBox(tr("提示板"), this);
    board->setObjectName(QStringLiteral("examBoardGroup"));
    auto *boardColumn = new QVBoxLayout(board);
    auto *boardTools = new QHBoxLayout;
    boardTools->addWidget(m_settings);
    boardTools->addWidget(m_desktop);
    boardColumn->addLayout(boardTools);
    boardColumn->addWidget(m_favourite);
    boardColumn->addWidget(m_timePages);
    boardColumn->addWidget(m_board, 0, Qt::AlignHCenter);
    boardColumn->addStretch();

    auto *body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addWidget(board);
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(6, 4, 6, 6);
    root->setSpacing(4);
    root->addWidget(m_title);
    root->addLayout(body, 1);

    connect(m_previous, &QPushButton::clicked, this, [this] {
        if (m_current > 1) {
            // Checking the button by hand keeps the board in step, since moving with this button
            // does not click the number button; index m_current − 2 is the previous row, 0-based.
            m_buttons[m_current - 2]->setChecked(true);
            selectRow(m_current - 1);
        }
    });
    connect(m_next, &QPushButton::clicked, this, [this] {
        if (m_current < m_paper.questionCount()) {
            // m_buttons[m_current] is the button of the next row, as the array is 0-based.
            m_buttons[m_current]->setChecked(true);
            selectRow(m_current + 1);
        }
    });
    // 交卷 and 关闭 share one action: submit while sitting, close the review otherwise.
    auto submitOrClose = [this] {
        if (m_paper.isNew())
            submit();
        else
            closeReview();
    };
    connect(m_submit, &QPushButton::clicked, this, submitOrClose);
    connect(m_close, &QPushButton::clicked, this, submitOrClose);
    connect(m_pause, &QPushButton::clicked, this, &ExamWindow::togglePause);
    connect(m_answer, &QPushButton::clicked, this, &ExamWindow::toggleAnswerView);
    connect(m_explain, &QPushButton::clicked, this, &ExamWindow::openExplanation);
    connect(m_note, &QPushButton::clicked, this, &ExamWindow::openNote);
    connect(m_laws, &QPushButton::clicked, this, &ExamWindow::openExamPoints);
    // Exports the paper shown, for the current exam subject.
    connect(m_export, &QPushButton::clicked, this,
        [this] { m_exporter->exportPaper(m_paper.identity(), m_context.state.examSubject); });
    connect(m_void, &QPushButton::clicked, this, &ExamWindow::toggleVoid);
    connect(m_diagnosis, &QPushButton::clicked, this, [this] {
        m_context.open.paperDiagnosis(m_context, this, m_context.state.examSubject, m_paper.identity().table);
    });
    connect(m_favourite, &QPushButton::clicked, this, &ExamWindow::toggleFavourite);
    connect(m_desktop, &QPushButton::clicked, this, &ExamWindow::showDesktop);
    connect(m_settings, &QPushButton::clicked, this,
        [this] { m_context.open.systemSettings(m_context, this, false); });
}

void ExamWindow::applyLayout()
{
    const bool compact = m_context.state.compactLayout();
    // Compact number buttons are 26 × 15; normal ones are 34 × 19, the same as NumberButton's size
    // hint.
    const QSize button = compact ? QSize(26, 15) : QSize(34, 19);
    for (NumberButton *number : m_buttons)
        number->setFixedSize(button);
    for (QPushButton *tool : { m_submit, m_close, m_explain, m_note, m_answer, m_laws, m_void })
        tool->setFixedWidth(compact ? 70 : 75);
    for (QPushButton *move : { m_previous, m_next })
        move->setFixedSize(compact ? QSize(62, 32) : QSize(78, 32));
    if (compact) {
        // The compact window is smaller, and the upper pane keeps at least 120 pixels so the
        // splitter cannot squeeze it away.
        resize(773, 478);
        m_upper->setMinimumHeight(120);
    } else {
        resize(1000, 700);
    }
}

} // namespace vorlane::ui
