/*
 * Runs a practice over a question list held by a PracticeSession: type buttons filter the list,
 * the session splits it into groups, and an indicator board shows one group, one button per
 * question. An indicator's questionPressed signal runs indicatorPressed, whose showQuestion first
 * records the answer of the question being left, then loads the new body and restarts the gauge
 * timer. The first show starts the window's clock and presses type 0; later shows leave the
 * practice as it was. done records the current answer, finishes the session with the elapsed time
 * and, for a review, reports tomorrow's list.
 */
#include "ui/practice/PracticeWindow.h"

#include "core/AppState.h"
#include "core/Clock.h"
#include "core/TimeText.h"
#include "core/answer/AnswerEncoding.h"
#include "core/practice/PracticeMarks.h"
#include "core/study/TodayReview.h"
#include "ui/shell/ModalRunner.h"
#include "ui/shell/PromptDialog.h"
#include "ui/shell/UiContext.h"
#include "ui/shell/WaitCursor.h"
#include "ui/widgets/AnswerPanel.h"
#include "ui/widgets/AnswerSlide.h"
#include "ui/widgets/CommandKeys.h"
#include "ui/widgets/PracticeToolWindows.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QTimer>

namespace vorlane::ui {

namespace {

// A label wraps Chinese text between any two characters; "第一节" torn over two lines reads
// badly. Short words (chapter and section numbers, subject names) are held together with word
// joiners; a word longer than a line may still break, or it would be cut off.
QString unbrokenWords(const QString &text)
{
    // Each word of up to six characters gets a word joiner (U+2060) between each pair of its
    // characters: "第一节" stays one unit, while a seven-character word is copied unjoined.
    constexpr qsizetype ShortWord = 6;
    QString out;
    qsizetype start = 0;
    // Words are separated by any blank; banks use the full-width one.
    for (qsizetype at = 0; at <= text.size(); ++at) {
        if (at < text.size() && !text.at(at).isSpace())
            continue;
        const QString word = text.mid(start, at - start);
        for (qsizetype i = 0; i < word.size(); ++i) {
            if (i > 0 && word.size() <= ShortWord)
                out += QChar(0x2060);
            out += word.at(i);
        }
        if (at < text.size())
            out += text.at(at);
        start = at + 1;
    }
    return out;
}

QString twoLines(const QString &caption)
{
    return caption.left(2);
}

} // namespace

PracticeVariant PracticeVariant::chapter()
{
    PracticeVariant variant;
    variant.startPage = 0;
    variant.title = QCoreApplication::translate("PracticeWindow", "章节练习");
    variant.voidCaption = QCoreApplication::translate("PracticeWindow", "题目作废");
    variant.emptySubmitText = QCoreApplication::translate("PracticeWindow", "请先做出答案！");
    variant.compactSize = QSize(780, 490);
    return variant;
}

PracticeVariant PracticeVariant::review(const QHash<QString, QString> &reasons)
{
    // The chapter variant plus a reason text for each question id.
    PracticeVariant variant = chapter();
    variant.reviewReasons = reasons;
    return variant;
}

PracticeVariant PracticeVariant::article()
{
    PracticeVariant variant;
    // Starts on the self-assessed answer page and turns off short-word joining, the edited notice,
    // type names on the self-assessed label and the editor; the explanation button starts disabled
    // on show.
    variant.startPage = int(AnswerKind::SelfAssessed);
    variant.voidCaption = QCoreApplication::translate("PracticeWindow", "本题作废");
    variant.emptySubmitText = QCoreApplication::translate("PracticeWindow", "题还没做呢！");
    variant.title = QCoreApplication::translate("PracticeWindow", "考点练习");
    variant.keepsShortWordsWhole = false;
    variant.showsEditedNotice = false;
    variant.typeNamesSelfAssessed = false;
    variant.disablesExplanationOnShow = true;
    variant.offersEditor = false;
    variant.compactSize = QSize(774, 489);
    return variant;
}

PracticeWindow::PracticeWindow(UiContext &context, PracticeVariant variant, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_variant(std::move(variant))
    , m_session(context.db, context.clock)
{
    setObjectName(QStringLiteral("practiceWindow"));
    setWindowTitle(m_variant.title);
    // The board is built even when loading failed, with empty pictures, so every member exists;
    // callers read m_picturesLoaded before using the window.
    std::optional<IndicatorPictures> pictures = IndicatorPictures::load(context.state.appDir);
    m_picturesLoaded = pictures.has_value();
    m_indicators = new IndicatorBoard(pictures.value_or(IndicatorPictures {}), this);
    connect(m_indicators, &IndicatorBoard::questionPressed, this, &PracticeWindow::indicatorPressed);
    buildLayout();
    m_panel->setPage(m_variant.startPage);

    // The question timer gets its interval per question in showQuestion; the clock timer ticks
    // each second for the elapsed-time label.
    m_questionTimer = new QTimer(this);
    m_questionTimer->setObjectName(QStringLiteral("questionTimer"));
    connect(m_questionTimer, &QTimer::timeout, this, &PracticeWindow::questionTick);
    m_clockTimer = new QTimer(this);
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, &PracticeWindow::updateClock);

    connect(m_previousGroup, &QPushButton::clicked, this,
        [this] { showGroup(PracticeSession::GroupMove::Previous); });
    connect(
        m_nextGroup, &QPushButton::clicked, this, [this] { showGroup(PracticeSession::GroupMove::Next); });
    connect(m_previous, &QPushButton::clicked, this, &PracticeWindow::previousQuestion);
    connect(m_next, &QPushButton::clicked, this, &PracticeWindow::nextQuestion);
    connect(m_submit, &QPushButton::clicked, this, &PracticeWindow::submit);
    connect(m_answer, &QPushButton::clicked, this, &PracticeWindow::toggleAnswerView);
    connect(m_void, &QPushButton::clicked, this, &PracticeWindow::toggleVoid);
    connect(m_favourite, &QPushButton::clicked, this, &PracticeWindow::toggleFavourite);
    connect(m_editQuestion, &QPushButton::clicked, this, &PracticeWindow::editQuestion);
    connect(m_note, &QPushButton::clicked, this, &PracticeWindow::openNote);
    connect(m_explanation, &QPushButton::clicked, this, &PracticeWindow::openExplanation);
    connect(m_examPoints, &QPushButton::clicked, this, &PracticeWindow::openRelatedLaws);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    connect(m_settings, &QPushButton::clicked, this,
        [this] { m_context.open.systemSettings(m_context, this, false); });
    // Linux has no common show-desktop chord: the program's own windows step aside instead.
    connect(m_desktop, &QPushButton::clicked, this, [] {
        // Every visible top-level window of the program is minimised, this one included.
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->isVisible())
                window->showMinimized();
    });

    // The error is shown and endProgram(1) is asked for, but the constructor still returns
    // normally.
    if (!m_picturesLoaded) {
        m_context.prompt.ask(tr("错误"), tr("无法提取资源文件！"), PromptDialog::Single, PromptDialog::Error);
        m_context.endProgram(1);
    }
}

PracticeWindow::~PracticeWindow() = default;

void PracticeWindow::showError(const QString &reason)
{
    m_context.prompt.ask(tr("错误"), reason, PromptDialog::Single, PromptDialog::Error);
}

void PracticeWindow::notice(const QString &text, PromptDialog::Icon icon)
{
    m_context.prompt.ask(tr("提示"), text, PromptDialog::Single, icon);
}

bool PracticeWindow::openQuestionList(const QuestionListQuery &list)
{
    // Three outcomes: a failed query sets listFailed and shows the error; an empty list returns
    // false with nothing said, as openPractice expects; an opened list goes on to load pictures
    // and types.
    const Result<bool> opened = m_session.openQuestionList(list);
    if (!opened) {
        m_listFailed = true;
        showError(opened.reason());
        return false;
    }
    if (!*opened)
        return false;
    const QString pic = m_context.state.appDir + QStringLiteral("pic/");
    if (!m_typeReleased.load(pic + QStringLiteral("vemotxup.bmp"))
        || !m_typePressed.load(pic + QStringLiteral("vemotxdw.bmp"))) {
        // Cleared so openPractice reads this as Refused rather than an empty list.
        m_picturesLoaded = false;
        m_context.prompt.ask(tr("错误"), tr("无法提取资源文件！"), PromptDialog::Single, PromptDialog::Error);
        m_context.endProgram(1);
        return false;
    }
    // The types are those of the exam subject in the app state; the type board is built from them.
    const Result<QList<QuestionType>> types = loadQuestionTypes(m_context.db, m_context.state.examSubject);
    if (!types) {
        m_listFailed = true;
        showError(types.reason());
        return false;
    }
    m_types = *types;
    buildTypeBoard();
    return true;
}

void PracticeWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_started.isValid())
        return; // shown again after a tool window: the practice goes on
    WaitCursor wait;
    m_gauge->setValue(0);
    applyLayout();
    // The lower pane is closed, the answer slide is shut and the position is reset to 0, so no
    // question is current until a type is pressed.
    m_splitter->setSizes({ 1, 0 });
    m_answerSlide->closeAtOnce();
    m_session.setCurrentPos(0);
    // Before the first question comes up: its time runs from here.
    m_started = m_context.clock.now();
    m_questionTime.reset();
    // Goes through typePressed only if a type-0 button exists and is enabled; otherwise no group
    // is shown.
    pressType(0);
    updateClock();
    m_clockTimer->start();
    m_examPoints->setEnabled(false);
    if (m_variant.disablesExplanationOnShow)
        m_explanation->setEnabled(false);
}

void PracticeWindow::setNoticeBoard(const QString &text)
{
    // The article variant shows the text as given; the others join short words.
    m_noticeBoard->setText(m_variant.keepsShortWordsWhole ? unbrokenWords(text) : text);
}

QString PracticeWindow::noticeBoard() const
{
    return m_noticeBoard->text();
}

void PracticeWindow::pressType(int typeId)
{
    // Disabled buttons are skipped here; typePressed itself does not check.
    for (PictureButton *button : std::as_const(m_typeButtons))
        if (button->property("typeId").toInt() == typeId && button->isEnabled())
            return typePressed(typeId);
}

void PracticeWindow::typePressed(int typeId)
{
    // The current question is recorded silently and the position reset before the filter changes.
    if (m_session.currentPos() > 0) {
        recordAnswer(m_session.currentPos(), RecordMode::Silent);
        m_session.setCurrentPos(0);
    }
    PictureButton *pressed = nullptr;
    for (PictureButton *button : std::as_const(m_typeButtons))
        if (button->property("typeId").toInt() == typeId)
            pressed = button;
    // The self-assessed label takes twoLines of the pressed button's text, or "主观" for type 0 or a
    // type with no button.
    if (m_variant.typeNamesSelfAssessed)
        m_panel->setSelfAssessedLabel(typeId != 0 && pressed ? twoLines(pressed->text()) : tr("主观"));
    // A failed filter disables that type's button and presses the previous type again. The
    // recursion cannot repeat for the same type, and with m_pressedType below 0 nothing more is
    // done.
    if (!m_session.applyTypeFilter(typeId)) {
        if (pressed)
            pressed->setEnabled(false);
        if (m_pressedType >= 0 && m_pressedType != typeId)
            typePressed(m_pressedType);
        return;
    }
    m_pressedType = typeId;
    // Only the pressed button stays checked; a type id with no button leaves none checked.
    for (PictureButton *button : std::as_const(m_typeButtons))
        button->setChecked(button == pressed);
    // Each successful filter starts at the first group.
    showGroup(PracticeSession::GroupMove::First);
}

void PracticeWindow::showGroup(PracticeSession::GroupMove move)
{
    m_session.showGroup(move);
    const int first = m_session.groupFirst();
    // For example "共3组45道题  第2组" from 3 groups, 45 questions and group 2.
    m_groupLine->setText(
        tr("共%1组%2道题  第%3组").arg(m_session.groupCount()).arg(m_session.count()).arg(m_session.group()));
    m_previousGroup->setEnabled(m_session.group() > 1);
    m_nextGroup->setEnabled(m_session.group() < m_session.groupCount());
    // Buttons past the group's size get position 0 and NotAnswered, so a short last group leaves
    // blank indicators.
    for (int i = 0; i < IndicatorBoard::ButtonCount; ++i) {
        if (i < m_session.groupSize())
            m_indicators->setButton(i, first + i, m_session.indicatorState(first + i));
        else
            m_indicators->setButton(i, 0, IndicatorState::NotAnswered);
    }
    m_indicators->releaseAll();
    // All are released, then indicator 0, the group's first question, is pressed.
    m_indicators->press(0);
}

void PracticeWindow::indicatorPressed(int position)
{
    // The notices are cleared and the answer view shut first, so nothing of the previous question
    // stays on screen.
    m_editedNotice->clear();
    closeAnswerViewAtOnce();
    // Enabled over the whole list, not the group: position 1 has no previous and the last position
    // no next, while nextQuestion and previousQuestion cross group edges.
    m_previous->setEnabled(position > 1);
    m_next->setEnabled(position < m_session.count());
    showQuestion(position);
    const PracticeQuestion &question = m_session.at(position);
    m_voidNotice->clear();
    // Only voidFlag 1 switches the void button to "取消作废"; flag 2 only sets its notice.
    showVoided(question.voidFlag == 1);
    if (question.voidFlag == 1) {
        m_voidNotice->setText(tr("本题已被您作废！"));
    } else if (question.voidFlag == 2) {
        m_voidNotice->setText(tr("本题是您加入的题目！"));
    }
    if (m_variant.showsEditedNotice && question.editCount != 0)
        m_editedNotice->setText(tr("本题被您修改过"));
    // A failed favourites lookup shows the plain "收藏" caption without an error.
    const Result<bool> favourite = Favourites(m_context.db, m_context.clock).contains(question.id);
    m_favourite->setText(favourite && *favourite ? tr("取消收藏") : tr("收藏"));
    // In a review, the notice board shows each question's reason; an id without one gives an empty
    // reason.
    if (m_variant.isReview())
        m_noticeBoard->setText(tr("今日复习：%1").arg(m_variant.reviewReasons.value(question.id)));
}

void PracticeWindow::toggleFavourite()
{
    const int position = m_session.currentPos();
    // Nothing is toggled without a list or a current question; the caption follows the state that
    // toggle returns.
    if (m_session.count() == 0 || position < 1)
        return;
    const Result<bool> marked = Favourites(m_context.db, m_context.clock).toggle(m_session.at(position).id);
    if (!marked) {
        showError(marked.reason());
        return;
    }
    m_favourite->setText(*marked ? tr("取消收藏") : tr("收藏"));
}

void PracticeWindow::showQuestion(int position)
{
    // The question being left is recorded first with Leave, its time taken before the position
    // moves; at position 0 recordAnswer does nothing.
    recordAnswer(m_session.currentPos(), RecordMode::Leave);
    m_session.setCurrentPos(position);
    const PracticeQuestion &question = m_session.at(position);
    // This question's time starts counting from the window's current seconds.
    m_questionTime.show(question.id, windowSeconds());
    // Attempts 0 give "第1次出现" and attempts 2 give "第3次出现". The question number counts within the
    // group: position 23 in a group starting at 21 is "第3题".
    const int shown = question.attempts >= 1 ? question.attempts + 1 : 1;
    m_header->setText(tr("第%1题（第%2次出现）").arg(position - m_session.groupFirst() + 1).arg(shown));
    // The answer page follows the question's type; NoPage keeps the current page.
    const int page = answerPageForType(question.typeId);
    if (page != AnswerPanel::NoPage)
        m_panel->setPage(page);
    const Result<QuestionBody> body = m_session.loadBody(question.id);
    // A failed load leaves an empty body, without explanation, and an error prompt, but the
    // widgets are still prepared and the timer still starts.
    m_body = body ? *body : QuestionBody {};
    prepareAnswerWidgets();
    if (body)
        loadQuestionBody(*body, question.isComposite());
    else
        m_context.prompt.ask(tr("错误"), tr("无法打开试题！"), PromptDialog::Single, PromptDialog::Error);
    // (position − 1) modulo ButtonCount is the index within the group when groups begin one past a
    // multiple of ButtonCount.
    m_indicators->setState((position - 1) % IndicatorBoard::ButtonCount, m_session.indicatorState(position));
    m_gauge->setValue(0);
    m_gauge->setStyleSheet(QStringLiteral("QProgressBar::chunk { background: #2f8a3f; }"));
    // The gauge needs 100 ticks, so a 600 ms tick gives the question 60 seconds.
    m_questionTimer->start(m_context.state.answerTickMs(question.typeId));
}

void PracticeWindow::loadQuestionBody(const QuestionBody &body, bool composite)
{
    if (composite) {
        // The lower pane gets 150 pixels of a height of at least 300 only when it is closed, so a
        // size the user dragged is kept.
        if (m_splitter->sizes().value(1) <= 0) {
            const int total = qMax(m_splitter->height(), 300);
            m_splitter->setSizes({ total - 150, 150 });
        }
        m_upper->setHtml(body.stem);
        m_lower->setHtml(body.text);
    } else {
        m_splitter->setSizes({ 1, 0 });
        m_upper->setHtml(body.text);
        m_lower->clear();
    }
}

void PracticeWindow::applyToolButtons(const PracticeQuestion &question)
{
    // The explanation, exam points and answer view open only once the question has been answered
    // in this window; the answer view also stays off for hidden-answer types.
    const bool answered = question.answeredInWindow();
    m_explanation->setEnabled(answered && m_body.hasExplanation);
    m_examPoints->setEnabled(answered && question.hasExamPoints());
    m_answer->setEnabled(answered && !isHiddenAnswerType(question.typeId));
}

void PracticeWindow::prepareAnswerWidgets()
{
    const PracticeQuestion &question = m_session.at(m_session.currentPos());
    applyToolButtons(question);
    m_note->setText(question.hasNote() ? tr("有内容") : tr("笔记"));
    // The panel gets this question's option count and any answer given earlier in this window.
    m_panel->restore(question.optionCount, question.windowAnswer);
}

void PracticeWindow::recordAnswer(int position, RecordMode mode)
{
    // Positions outside 1..count are ignored, so callers may pass a current position of 0.
    if (position <= 0 || position > m_session.count())
        return;
    const PracticeQuestion &question = m_session.at(position);
    // Read and recorded even when empty, with the seconds spent on the question.
    const QString answer = m_panel->read(question.optionCount);
    const Result<RecordOutcome> outcome
        = m_session.recordAnswer(position, answer, m_questionTime.secondsOn(question.id, windowSeconds()));
    if (!outcome) {
        showError(outcome.reason());
        return;
    }
    const int index = position - m_session.groupFirst();
    if (!answer.isEmpty()) {
        // Submit updates the tool buttons and indicator; Leave updates the indicator only for a
        // question in the shown group; Silent changes nothing on screen.
        if (mode == RecordMode::Submit) {
            applyToolButtons(m_session.at(position));
            m_indicators->setState(
                (position - 1) % IndicatorBoard::ButtonCount, m_session.indicatorState(position));
        } else if (mode == RecordMode::Leave && m_session.inGroup(position)) {
            m_indicators->setState(index, m_session.indicatorState(position));
        }
        return;
    }
    // An empty Submit warns with the variant's text; an empty Leave marks the indicator as not
    // answered.
    if (mode == RecordMode::Submit)
        notice(m_variant.emptySubmitText, PromptDialog::Warning);
    else if (mode == RecordMode::Leave && m_session.inGroup(position))
        m_indicators->setState(index, IndicatorState::NotAnswered);
}

void PracticeWindow::submit()
{
    if (m_session.currentPos() >= 1)
        recordAnswer(m_session.currentPos(), RecordMode::Submit);
}

void PracticeWindow::nextQuestion()
{
    // Within the group the indicator is pressed; past its last question the next group opens at
    // its first; on the last question of the last group nothing happens.
    const int target = m_session.currentPos() + 1;
    if (target <= m_session.groupLast())
        m_indicators->press(target - m_session.groupFirst());
    else if (m_session.group() < m_session.groupCount())
        showGroup(PracticeSession::GroupMove::Next);
}

void PracticeWindow::previousQuestion()
{
    const int target = m_session.currentPos() - 1;
    if (target >= m_session.groupFirst() && target >= 1)
        m_indicators->press(target - m_session.groupFirst());
    else if (m_session.group() > 1)
        showGroup(PracticeSession::GroupMove::Previous); // opens at the group's first question
}

void PracticeWindow::closeAnswerViewAtOnce()
{
    if (!m_answerSlide->isOpen())
        return;
    // Shut without animation on every question change, so a new question never shows the old
    // verdict.
    m_answer->setText(tr("答案"));
    m_answerSlide->closeAtOnce();
}

void PracticeWindow::toggleAnswerView()
{
    if (!m_answerSlide->isOpen()) {
        const PracticeQuestion &question = m_session.at(m_session.currentPos());
        // Worked out only when opening, from the panel's page, its answer as it stands and the
        // key.
        const AnswerVerdict verdict
            = answerVerdict(m_panel->page(), m_panel->read(question.optionCount), question.key);
        m_resultLine->setText(verdict.right ? tr("恭喜你，做对了！") : tr("很遗憾，做错了，请继续努力！"));
        m_yourAnswer->setText(verdict.yours);
        m_rightAnswer->setText(verdict.key);
    }
    // Open at this point means this press closes the slide, and the button reads "答案" again.
    const bool closing = m_answerSlide->isOpen();
    m_answer->setText(closing ? tr("答案") : tr("返回"));
    if (closing)
        m_answerSlide->close();
    else
        m_answerSlide->open();
}

void PracticeWindow::questionTick()
{
    // One percent a tick; at 66 the chunk turns red.
    if (m_gauge->value() < 100) {
        m_gauge->setValue(m_gauge->value() + 1);
        if (m_gauge->value() == 66) // the last third of the time shows red
            m_gauge->setStyleSheet(QStringLiteral("QProgressBar::chunk { background: #d02020; }"));
        return;
    }
    m_questionTimer->stop();
    notice(tr("到时间了"), PromptDialog::Warning);
    // At 100 the timer stops, a notice is shown and the time-up mark goes to the session for the
    // current position.
    const Status marked = m_session.markTimeUp(m_session.currentPos());
    if (!marked)
        showError(marked.reason());
}

int PracticeWindow::gaugeValue() const
{
    return m_gauge->value();
}

qint64 PracticeWindow::windowSeconds() const
{
    // Seconds since the first show, or 0 before it; a clock reading earlier than the start gives 0
    // rather than a negative.
    return m_started.isValid() ? qMax<qint64>(0, m_started.secsTo(m_context.clock.now())) : 0;
}

QString PracticeWindow::elapsedText() const
{
    return elapsedTimeText(windowSeconds());
}

void PracticeWindow::updateClock()
{
    m_clock->setText(elapsedText());
}

void PracticeWindow::editQuestion()
{
    const int position = m_session.currentPos();
    if (position < 1)
        return;
    // Paused while the editor runs. After a save, indicatorPressed shows the reloaded question and
    // restarts the timer; after a cancel, start() resumes at the last interval with the gauge
    // where it stopped.
    m_questionTimer->stop();
    if (m_context.open.questionEditor(m_context, this, m_session.at(position).id)) {
        if (const Status reloaded = m_session.reloadQuestion(position); !reloaded)
            showError(reloaded.reason());
        indicatorPressed(position); // the edited question afresh, with its notices and a new timer
        return;
    }
    m_questionTimer->start();
}

void PracticeWindow::toggleVoid()
{
    const int position = m_session.currentPos();
    if (m_session.count() == 0 || position < 1)
        return;
    // m_shownVoided, kept by showVoided, decides the direction: a question shown as voided is
    // restored, any other is voided.
    const bool restore = m_shownVoided;
    const Status changed = m_session.setVoided(position, !restore);
    if (!changed) {
        showError(changed.reason());
        return;
    }
    m_voidNotice->setText(restore ? tr("本题曾被作废，现已被您取消！") : tr("本题已被您作废！"));
    showVoided(!restore);
}

void PracticeWindow::showVoided(bool voided)
{
    m_shownVoided = voided;
    m_void->setText(voided ? tr("取消作废") : m_variant.voidCaption);
}

void PracticeWindow::openNote()
{
    const int position = m_session.currentPos();
    if (position < 1)
        return;
    NoteWindow window(m_context, m_session.at(position).note, this);
    m_context.modal.run(window);
    // An unchanged note only refreshes the caption; a changed note is saved, and the caption
    // follows the window's content even when saving fails.
    if (!window.changed()) {
        m_note->setText(window.hasContent() ? tr("有内容") : tr("笔记"));
        return;
    }
    const Status saved = m_session.saveNote(position, window.note());
    if (!saved)
        showError(saved.reason());
    m_note->setText(window.hasContent() ? tr("有内容") : tr("笔记"));
}

void PracticeWindow::openExplanation()
{
    std::unique_ptr<ExplanationWindow> window;
    {
        // The wait cursor covers building the window only, not its run.
        WaitCursor wait;
        window = std::make_unique<ExplanationWindow>(m_context, m_body.explanation, this);
    }
    m_context.modal.run(*window);
}

void PracticeWindow::openRelatedLaws()
{
    const int position = m_session.currentPos();
    if (position >= 1) {
        RelatedLawsWindow window(m_context, this);
        // Runs only when exam points load for the current question; afterwards the practice window
        // is shown if hidden.
        if (window.loadExamPoints(m_session.at(position).id))
            m_context.modal.run(window);
    }
    if (!isVisible())
        show();
}

void PracticeWindow::keyPressEvent(QKeyEvent *event)
{
    // A focused button gets the key first. Previous and next then obey the same enabled state as
    // their buttons, and unmapped keys go to QDialog.
    if (pressFocusedButton(this, event->key()))
        return;
    int option = -1;
    switch (panelKeyAction(m_panel->page(), event->key(), &option)) {
    case PanelKey::Previous:
        if (m_previous->isEnabled())
            previousQuestion();
        break;
    case PanelKey::Next:
        if (m_next->isEnabled())
            nextQuestion();
        break;
    case PanelKey::Option:
        m_panel->pressOption(option);
        break;
    case PanelKey::None:
        QDialog::keyPressEvent(event);
        break;
    }
}

void PracticeWindow::done(int result)
{
    // m_finished makes the closing work run once however often done is called; the timers stop
    // before the elapsed text is taken.
    if (!m_finished) {
        m_finished = true;
        WaitCursor wait;
        m_clockTimer->stop();
        m_questionTimer->stop();
        const QString elapsed = elapsedText();
        // The current answer is recorded silently first; the review summary shows only when
        // finishing succeeded.
        if (m_session.currentPos() > 0)
            recordAnswer(m_session.currentPos(), RecordMode::Silent);
        const Status finished = m_session.finish(elapsed);
        if (!finished)
            showError(finished.reason());
        else if (m_variant.isReview())
            showReviewSummary();
    }
    QDialog::done(result);
}

void PracticeWindow::showReviewSummary()
{
    const PracticeSession::WindowTally tally = m_session.windowTally();
    // Tomorrow is the clock's today plus one day; a failed build shows its error instead of the
    // summary.
    const Result<study::TodayReview> tomorrow
        = study::buildTodayReview(m_context.db, m_context.clock.today().addDays(1));
    if (!tomorrow) {
        showError(tomorrow.reason());
        return;
    }
    m_context.prompt.ask(tr("今日复习"), study::reviewSummaryText(tally.answered, tally.right, *tomorrow),
        PromptDialog::Single, PromptDialog::Information);
}

} // namespace vorlane::ui
