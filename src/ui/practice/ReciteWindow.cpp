/*
 * Shows one chapter's questions one at a time for reading, each with its stem, text, correct
 * answer and explanation, and moves through them with buttons or keys. The recitation object holds
 * the list and the position: start opens the chapter, move steps through it, and showCurrent
 * redraws from its current question. The favourite caption is read from Favourites on each show
 * and written back on each toggle. Each failed Result sets m_failed and puts up an error prompt.
 */
#include "ui/practice/ReciteWindow.h"

#include "core/AppState.h"
#include "core/answer/AnswerEncoding.h"
#include "core/practice/PracticeMarks.h"
#include "core/practice/PracticeSession.h"
#include "ui/shell/PromptDialog.h"
#include "ui/shell/UiContext.h"
#include "ui/widgets/CommandKeys.h"
#include "ui/widgets/WindowFlags.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace vorlane::ui {

ReciteWindow::ReciteWindow(
    UiContext &context, const QString &chapterCode, const QString &chapterName, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_chapterCode(chapterCode)
    , m_recitation(context.db, context.clock)
{
    setObjectName(QStringLiteral("reciteWindow"));
    setWindowTitle(tr("背题 - %1").arg(chapterName));
    setWindowFlags(FixedDialogFlags);
    m_place = new QLabel(this);
    m_place->setObjectName(QStringLiteral("recitePlace"));
    m_text = new QTextBrowser(this);
    m_text->setObjectName(QStringLiteral("reciteText"));
    m_text->setOpenLinks(false);
    m_text->setFocusPolicy(Qt::NoFocus);
    m_previous = makeCommandButton(tr("上一题"), "recitePrevious", this);
    m_next = makeCommandButton(tr("下一题"), "reciteNext", this);
    m_favourite = makeCommandButton(tr("收藏"), "reciteFavourite", this);
    m_close = makeCommandButton(tr("关闭"), "reciteClose", this);
    addCommandKey(m_previous, QKeySequence(Qt::Key_PageUp));
    addCommandKey(m_next, QKeySequence(Qt::Key_PageDown));
    addCommandKey(m_favourite, QKeySequence(Qt::Key_F10));
    m_close->setToolTip(tr("关闭（Esc）"));
    connect(m_previous, &QPushButton::clicked, this, [this] { move(-1); });
    connect(m_next, &QPushButton::clicked, this, [this] { move(1); });
    connect(m_favourite, &QPushButton::clicked, this, &ReciteWindow::toggleFavourite);
    // Closing accepts the dialog. Esc still reaches QDialog's own handling through keyPressEvent's
    // default branch.
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_place, 1);
    for (QPushButton *button : { m_previous, m_next, m_favourite, m_close })
        buttons->addWidget(button);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text, 1);
    layout->addLayout(buttons);
    // Scrolls where a long question and its explanation, at the largest text, need more room.
    setFixedSize(context.state.compactLayout() ? QSize(740, 500) : QSize(900, 640));
}

bool ReciteWindow::start()
{
    // Must run before stepping. A failure shows the error, while a false value without failure
    // means the chapter holds no question, so nothing is drawn.
    const Result<bool> opened = m_recitation.open(m_chapterCode);
    if (!opened) {
        fail(opened.reason());
        return false;
    }
    if (*opened)
        showCurrent();
    return *opened;
}

void ReciteWindow::move(int step)
{
    // A false value leaves the current question on screen and shows nothing new.
    const Result<bool> moved = m_recitation.move(step);
    if (!moved)
        fail(moved.reason());
    else if (*moved)
        showCurrent();
}

void ReciteWindow::toggleFavourite()
{
    // Below 1 no question is current, so current() is not asked for an id.
    if (m_recitation.position() < 1)
        return;
    const Result<bool> marked = Favourites(m_context.db, m_context.clock).toggle(m_recitation.current().id);
    if (!marked) {
        fail(marked.reason());
        return;
    }
    // The caption follows the state returned by toggle: true means the question is now a
    // favourite, so the button offers 取消收藏.
    m_favourite->setText(*marked ? tr("取消收藏") : tr("收藏"));
}

QString ReciteWindow::shownText() const
{
    return m_text->toPlainText();
}

void ReciteWindow::showCurrent()
{
    const RecitedQuestion &question = m_recitation.current();
    const Result<QuestionBody> body = m_recitation.currentBody();
    if (!body) {
        fail(body.reason());
        return;
    }
    const int page = answerPageForType(question.type);
    QString html;
    if (!body->stem.isEmpty())
        html += body->stem + QStringLiteral("<hr/>");
    html += body->text + QStringLiteral("<hr/>");
    const QString key = displayAnswer(page, question.key);
    // Hidden answer types never show a key. The key is escaped because, unlike the body, it is
    // plain text.
    if (!isHiddenAnswerType(question.type) && !key.isEmpty())
        html += QStringLiteral("<p><b>%1</b>%2</p>").arg(tr("正确答案："), key.toHtmlEscaped());
    if (body->hasExplanation)
        html += QStringLiteral("<p><b>%1</b></p>").arg(tr("试题解析：")) + body->explanation;
    m_text->setHtml(html);
    m_place->setText(tr("第 %1 题，共 %2 题").arg(m_recitation.position()).arg(m_recitation.count()));
    // At position 1 of 3 only next is enabled; at 3 of 3 only previous is.
    m_previous->setEnabled(m_recitation.position() > 1);
    m_next->setEnabled(m_recitation.position() < m_recitation.count());
    const Result<bool> marked = Favourites(m_context.db, m_context.clock).contains(question.id);
    // A failed favourites read shows 收藏 with no error prompt.
    m_favourite->setText(marked && *marked ? tr("取消收藏") : tr("收藏"));
}

void ReciteWindow::keyPressEvent(QKeyEvent *event)
{
    // When pressFocusedButton returns true, the key has been used and does not step.
    if (pressFocusedButton(this, event->key()))
        return;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    // Enter and Space step forward and Backspace steps back. Other keys, Esc among them, go to
    // QDialog.
    case Qt::Key_Space:
        move(1);
        return;
    case Qt::Key_Backspace:
        move(-1);
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void ReciteWindow::fail(const QString &reason)
{
    // m_failed is only ever set, never cleared, in this code.
    m_failed = true;
    m_context.prompt.ask(tr("错误"), reason, PromptDialog::Single, PromptDialog::Error);
}

} // namespace vorlane::ui
