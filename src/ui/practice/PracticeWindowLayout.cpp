// The practice window's widgets and their arrangement in the two screen layouts.
#include "ui/practice/PracticeWindow.h"

#include "core/AppState.h"
#include "ui/shell/UiContext.h"
#include "ui/widgets/AnswerPanel.h"
#include "ui/widgets/AnswerSlide.h"
#include "ui/widgets/CommandKeys.h"
#include "ui/widgets/RichTextViews.h"
#include "ui/widgets/WindowFlags.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

namespace vorlane::ui {

namespace {

// A small mark that turns while the window is open, so the user sees the practice running.
class TurningMark : public QWidget
{
    Q_OBJECT

public:
    // Runs its own timer as a child, so the mark keeps turning until the widget is destroyed, with
    // no start or stop from the window.
    explicit TurningMark(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("practiceAnimation"));
        setFixedSize(36, 36);
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] {
            // Steps by one spoke per 120 ms tick, so a full turn takes 12 ticks, or 1.44 s.
            m_angle = (m_angle + 30) % 360;
            update();
        });
        timer->start(120);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(width() / 2.0, height() / 2.0);
        for (int i = 0; i < 12; ++i) {
            // Spoke brightness depends on the spoke's offset plus the angle. With m_angle 0, spoke
            // 0 gets alpha 40 and spoke 11 gets 40 + 330*215/360 = 237. Each tick shifts the
            // bright spoke, which makes the mark look as if it turns.
            const int alpha = 40 + ((i * 30 + m_angle) % 360) * 215 / 360;
            p.setPen(QPen(QColor(0x2f, 0x5d, 0x8a, alpha), 3, Qt::SolidLine, Qt::RoundCap));
            // Draws each spoke from radius 9 to 15 pointing up, then rotates 30 degrees, so twelve
            // spokes close the circle.
            p.drawLine(QPointF(0, -9), QPointF(0, -15));
            p.rotate(30);
        }
    }

private:
    int m_angle = 0;
};

QPushButton *commandButton(const QString &caption, const char *name, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    // Object names are what the style sheets (for example #answerView) and lookups by name match.
    button->setObjectName(QLatin1String(name));
    makeTabReachable(button);
    return button;
}

QTextBrowser *questionPane(const QString &appDir, const char *name, QWidget *parent)
{
    QTextBrowser *pane = newRichTextView(appDir, parent);
    pane->setObjectName(QLatin1String(name));
    // Link clicks must not make the browser load the link's target in place of the question.
    pane->setOpenLinks(false);
    // Without focus the panes leave keys such as Backspace and the letters to the window and the
    // answer panel.
    pane->setFocusPolicy(Qt::NoFocus);
    return pane;
}

} // namespace

void PracticeWindow::buildLayout()
{
    // Begins the window's one-time construction. applyLayout and buildTypeBoard rely on the
    // widgets created here.
    setWindowFlags(FixedDialogFlags);
    // Disabled commands read grey, enabled ones in the palette's ink (light at night) and its link
    // colour under the mouse.
    setStyleSheet(QStringLiteral("QPushButton { color: palette(button-text); padding: 2px 4px; } "
                                 "QPushButton:hover { color: palette(link); }"
                                 "QPushButton:disabled { color: gray; }"
                                 "QGroupBox { margin-top: 8px; padding-top: 2px; }"));

    m_header = new QLabel(this);
    m_header->setObjectName(QStringLiteral("questionHeader"));
    m_voidNotice = new QLabel(this);
    m_voidNotice->setObjectName(QStringLiteral("voidNotice"));
    m_voidNotice->setStyleSheet(QStringLiteral("color: red;"));
    m_editedNotice = new QLabel(this);
    m_editedNotice->setObjectName(QStringLiteral("editedNotice"));
    m_editedNotice->setStyleSheet(QStringLiteral("color: #b05000;"));
    auto *noticeBox = new QGroupBox(tr("提示板"), this);
    m_noticeBoard = new QLabel(noticeBox);
    m_noticeBoard->setObjectName(QStringLiteral("noticeBoard"));
    // A long chapter label wraps instead of widening the window.
    // Chapter and article names come from the bank: a label reading them as rich text would load
    // whatever file a tag names before any resource rule is asked.
    m_noticeBoard->setTextFormat(Qt::PlainText);
    m_noticeBoard->setWordWrap(true);
    // A minimum width of 1 lets the wrapped label shrink with its box instead of holding the box
    // at its longest word.
    m_noticeBoard->setMinimumWidth(1);
    (new QHBoxLayout(noticeBox))->addWidget(m_noticeBoard);

    m_questionArea = new QWidget(this);
    m_questionArea->setObjectName(QStringLiteral("questionArea"));
    m_splitter = new QSplitter(Qt::Vertical, m_questionArea);
    m_splitter->setObjectName(QStringLiteral("questionSplitter"));
    m_upper = questionPane(m_context.state.appDir, "upperPane", m_splitter);
    m_lower = questionPane(m_context.state.appDir, "lowerPane", m_splitter);
    m_splitter->addWidget(m_upper);
    m_splitter->addWidget(m_lower);
    // The lower pane can be dragged down to zero height.
    m_splitter->setCollapsible(1, true);
    (new QVBoxLayout(m_questionArea))->setContentsMargins(0, 0, 0, 0);
    m_questionArea->layout()->addWidget(m_splitter);

    // The answer view lies over the question area and slides in from the left.
    m_answerView = new QFrame(m_questionArea);
    m_answerView->setObjectName(QStringLiteral("answerView"));
    // The fill keeps the question text from showing through the overlay.
    m_answerView->setAutoFillBackground(true);
    m_answerView->setStyleSheet(
        QStringLiteral("#answerView { background: palette(alternate-base); border: 1px solid #b8a870; }"));
    m_resultLine = new QLabel(m_answerView);
    m_resultLine->setObjectName(QStringLiteral("resultLine"));
    m_yourAnswer = new QLineEdit(m_answerView);
    m_yourAnswer->setObjectName(QStringLiteral("yourAnswer"));
    m_yourAnswer->setReadOnly(true);
    // Shown, never edited: with the focus they would swallow Backspace (previous question).
    m_yourAnswer->setFocusPolicy(Qt::NoFocus);
    m_rightAnswer = new QLineEdit(m_answerView);
    m_rightAnswer->setObjectName(QStringLiteral("rightAnswer"));
    m_rightAnswer->setReadOnly(true);
    m_rightAnswer->setFocusPolicy(Qt::NoFocus);
    auto *viewLayout = new QGridLayout(m_answerView);
    viewLayout->addWidget(m_resultLine, 0, 0, 1, 2);
    viewLayout->addWidget(new QLabel(tr("你的答案："), m_answerView), 1, 0);
    viewLayout->addWidget(m_yourAnswer, 1, 1);
    viewLayout->addWidget(new QLabel(tr("正确答案："), m_answerView), 2, 0);
    viewLayout->addWidget(m_rightAnswer, 2, 1);
    viewLayout->setRowStretch(3, 1);
    m_answerSlide = new AnswerSlide(m_answerView, m_questionArea);

    m_panel = new AnswerPanel(this);

    // The grid stays empty here. buildTypeBoard fills it once the types are known.
    m_typeBoard = new QGroupBox(tr("题型指示板"), this);
    m_typeBoard->setObjectName(QStringLiteral("typeBoard"));
    m_typeGrid = new QGridLayout(m_typeBoard);
    m_typeGrid->setSpacing(3);
    // Keeps a short list of type buttons packed at the top of a tall board.
    m_typeGrid->setAlignment(Qt::AlignTop);

    auto *indicatorBox = new QGroupBox(tr("题目指示板"), this);
    auto *indicatorLayout = new QVBoxLayout(indicatorBox);
    // m_indicators must already exist when this runs, because it is placed here, not created.
    indicatorLayout->addWidget(m_indicators);
    m_groupLine = new QLabel(indicatorBox);
    m_groupLine->setObjectName(QStringLiteral("groupLine"));
    m_groupLine->setAlignment(Qt::AlignCenter);
    indicatorLayout->addWidget(m_groupLine);
    m_previousGroup = commandButton(tr("<-上一组"), "previousGroupButton", indicatorBox);
    m_nextGroup = commandButton(tr("下一组->"), "nextGroupButton", indicatorBox);
    auto *groupButtons = new QHBoxLayout;
    groupButtons->addWidget(m_previousGroup);
    groupButtons->addWidget(m_nextGroup);
    indicatorLayout->addLayout(groupButtons);

    m_gauge = new QProgressBar(this);
    m_gauge->setObjectName(QStringLiteral("questionGauge"));
    m_gauge->setOrientation(Qt::Vertical);
    // The gauge shows values from 0 to 100.
    m_gauge->setRange(0, 100);
    m_gauge->setTextVisible(false);
    auto *clockBox = new QGroupBox(tr("时钟"), this);
    m_clock = new QLabel(QStringLiteral("0:00:00"), clockBox);
    m_clock->setObjectName(QStringLiteral("practiceClock"));
    m_clock->setAlignment(Qt::AlignCenter);
    (new QHBoxLayout(clockBox))->addWidget(m_clock);
    m_clock->setMinimumWidth(90);
    m_animation = new TurningMark(this);

    m_previous = commandButton(tr("上一题"), "previousButton", this);
    m_next = commandButton(tr("下一题"), "nextButton", this);
    m_submit = commandButton(tr("完成"), "submitButton", this);
    m_explanation = commandButton(tr("解析"), "explanationButton", this);
    m_note = commandButton(tr("笔记"), "noteButton", this);
    m_answer = commandButton(tr("答案"), "answerButton", this);
    m_examPoints = commandButton(tr("考点"), "examPointsButton", this);
    m_settings = commandButton(tr("设置"), "settingsButton", this);
    m_desktop = commandButton(tr("桌面"), "desktopButton", this);
    m_close = commandButton(tr("关闭"), "closeButton", this);
    m_void = commandButton(m_variant.voidCaption, "voidButton", this);
    m_editQuestion = commandButton(tr("修改本题"), "editQuestionButton", this);
    m_editQuestion->setVisible(m_variant.showsEditedNotice); // chapter practice only
    // Favourite sits in the header line, not in the command row, so it is left out of the loop
    // below.
    m_favourite = commandButton(tr("收藏"), "favouriteButton", this);
    // Every command has a key; Backspace, Enter and the letters stay the answer panel's.
    addCommandKey(m_previous, QKeySequence(Qt::Key_PageUp));
    addCommandKey(m_next, QKeySequence(Qt::Key_PageDown));
    addCommandKey(m_submit, QKeySequence(Qt::Key_F2));
    addCommandKey(m_answer, QKeySequence(Qt::Key_F3));
    addCommandKey(m_explanation, QKeySequence(Qt::Key_F4));
    addCommandKey(m_note, QKeySequence(Qt::Key_F5));
    addCommandKey(m_examPoints, QKeySequence(Qt::Key_F6));
    addCommandKey(m_void, QKeySequence(Qt::Key_F7));
    addCommandKey(m_settings, QKeySequence(Qt::Key_F8));
    addCommandKey(m_favourite, QKeySequence(Qt::Key_F10));
    // Esc is not given a command key here. The tooltip only names it.
    m_close->setToolTip(tr("关闭（Esc）"));

    // Header line over the question area; the boards, gauge and clock on the right.
    auto *headerLine = new QHBoxLayout;
    headerLine->addWidget(m_header);
    headerLine->addWidget(m_voidNotice);
    headerLine->addWidget(m_editedNotice);
    headerLine->addStretch();
    headerLine->addWidget(m_favourite);
    auto *left = new QVBoxLayout;
    left->addLayout(headerLine);
    left->addWidget(m_questionArea, 1);
    auto *answerLine = new QHBoxLayout;
    answerLine->addWidget(m_panel, 1);
    answerLine->addWidget(clockBox);
    left->addLayout(answerLine);

    auto *right = new QGridLayout;
    right->setSpacing(4);
    right->addWidget(noticeBox, 0, 0);
    right->addWidget(m_typeBoard, 1, 0);
    right->addWidget(indicatorBox, 2, 0);
    // The gauge spans the notice and type rows in the second column, and the turning mark sits at
    // the bottom of the indicator row.
    right->addWidget(m_gauge, 0, 1, 2, 1, Qt::AlignHCenter);
    right->addWidget(m_animation, 2, 1, Qt::AlignHCenter | Qt::AlignBottom);
    // Only the type board row stretches, so extra height goes to the type buttons.
    right->setRowStretch(1, 1);

    // One row of commands, in the order a user reaches for them.
    auto *commands = new QHBoxLayout;
    commands->setSpacing(3);
    // This order is the left-to-right order of the row.
    for (QPushButton *button : { m_previous, m_next, m_submit, m_answer, m_explanation, m_note, m_examPoints,
             m_void, m_editQuestion, m_settings, m_desktop, m_close })
        commands->addWidget(button);

    auto *body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addLayout(right);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(commands);
}

// Must run after buildLayout, which creates the layout and the gauge it adjusts.
void PracticeWindow::applyLayout()
{
    const bool compact = m_context.state.compactLayout();
    // The compact size comes from the variant, because the two practice windows differ there. The
    // full layout is always 1000 by 705.
    setFixedSize(compact ? m_variant.compactSize : QSize(1000, 705));
    QFont base = font();
    base.setPointSize(compact ? 9 : 10);
    setFont(base);
    layout()->setContentsMargins(compact ? 4 : 9, compact ? 4 : 9, compact ? 4 : 9, compact ? 4 : 9);
    layout()->setSpacing(compact ? 3 : 6);
    m_gauge->setFixedWidth(compact ? 14 : 18);
    // Only buttons that already exist are resized. buildTypeBoard resets new buttons to 64 by 20,
    // so this must run after it for the full layout's 80 by 24 to hold.
    for (PictureButton *button : std::as_const(m_typeButtons))
        button->setMinimumSize(compact ? 64 : 80, compact ? 20 : 24);
    if (const QScreen *screen = this->screen()) // centred on the screen, not on the hidden catalogue
        move(screen->availableGeometry().center() - rect().center());
}

// Can be called again when m_types changes: it throws away every old button before building the
// new set.
void PracticeWindow::buildTypeBoard()
{
    for (PictureButton *button : std::as_const(m_typeButtons))
        delete button;
    m_typeButtons.clear();
    // The board always begins with an "任意" entry of id 0 ahead of the real types.
    QList<QuestionType> all { QuestionType { 0, tr("任意") } };
    all += m_types;
    for (int i = 0; i < all.size(); ++i) {
        const QuestionType &type = all.at(i);
        auto *button = new PictureButton(type.name, m_typeBoard);
        button->setObjectName(QStringLiteral("typeButton%1").arg(type.id));
        button->setProperty("typeId", type.id);
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus);
        // The released and pressed pictures must be loaded before this call, because every button
        // takes the current pixmaps.
        button->setPictures(m_typeReleased, m_typePressed);
        button->setMinimumSize(64, 20);
        // The id-0 entry is always enabled. A real type is enabled only when the session holds at
        // least one question of it.
        button->setEnabled(type.id == 0 || m_session.countOfType(type.id) > 0);
        // The id is captured by value, so each button presses its own type even after the loop
        // moves on.
        connect(button, &PictureButton::clicked, this, [this, id = type.id] { pressType(id); });
        // Two buttons per row: index 0 goes to (0,0), index 1 to (0,1) and index 2 to (1,0).
        m_typeGrid->addWidget(button, i / 2, i % 2);
        m_typeButtons.append(button);
    }
}

} // namespace vorlane::ui

#include "PracticeWindowLayout.moc"
