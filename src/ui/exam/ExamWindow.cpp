/*
 * Runs one exam paper in two modes: sitting a new paper against a running clock, and reviewing a
 * graded paper. openPaper loads the button pictures, opens the paper through core, puts a new
 * paper on the unfinished-paper record, and hands over to preparePaperView, which sets the
 * buttons, clock and number board for the mode. Moving between rows saves the answer of the row
 * being left while sitting. tick shows the time, keeps it on record and ends the exam when the
 * time limit is reached. Submitting or time running out grades the paper, and gradePaper reopens
 * it for review. finish ends the record and closes the dialog. m_current is the 1-based row shown,
 * 0 when none is.
 */
#include "ui/exam/ExamWindow.h"

#include "core/exam/UnfinishedPapers.h"

#include "core/AppState.h"
#include "core/BlankText.h"
#include "core/TimeText.h"
#include "core/answer/AnswerEncoding.h"
#include "core/exam/PaperGenerator.h"
#include "core/exam/StoredPapers.h"
#include "core/log/Logging.h"
#include "core/practice/PracticeMarks.h"
#include "ui/exam/ExamWidgets.h"
#include "ui/exam/PaperExport.h"
#include "ui/shell/ModalRunner.h"
#include "ui/shell/ProgressStage.h"
#include "ui/shell/PromptDialog.h"
#include "ui/shell/UiContext.h"
#include "ui/widgets/AnswerPanel.h"
#include "ui/widgets/AnswerSlide.h"
#include "ui/widgets/CommandKeys.h"
#include "ui/widgets/PracticeToolWindows.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTimer>

namespace vorlane::ui {

namespace {

// Picture file names in the order of the Picture enum, read as PNG files from the pic folder under
// the application directory.
const char *const PictureFiles[]
    = { "vemoup", "vemodw", "vemoyes", "vemono", "vemoover", "vemodw_r", "vemodw_w" };

} // namespace

ExamWindow::ExamWindow(UiContext &context, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_paper(context.db, context.clock)
    , m_clock(context.clock)
    , m_exporter(std::make_unique<PaperExporter>(context, this))
{
    setObjectName(QStringLiteral("examWindow"));
    m_timer = new QTimer(this);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &ExamWindow::tick);
    buildWidgets();
    applyLayout();
}

ExamWindow::~ExamWindow() = default;

bool ExamWindow::isClockRunning() const
{
    return m_timer->isActive() && m_clock.isCounting();
}

bool ExamWindow::loadPictures()
{
    // A single picture that fails to load fails the whole load, and openPaper then stops before
    // opening the paper.
    for (int i = 0; i < PictureCount; ++i) {
        const QString path = m_context.state.appDir + QStringLiteral("pic/") + QLatin1String(PictureFiles[i])
            + QStringLiteral(".png");
        if (!m_pictures[i].load(path))
            return false;
    }
    return true;
}

bool ExamWindow::openPaper(const exam::PaperIdentity &identity)
{
    if (!loadPictures()) {
        fail(tr("无法提取资源文件！"));
        return false;
    }
    m_context.progress.showStage(
        identity.mode == exam::PaperMode::New ? tr("正在出卷...") : tr("正在提取试卷..."));
    const Status opened = m_paper.open(identity);
    if (!opened) {
        // The progress stage is hidden before the error prompt is shown.
        m_context.progress.hide();
        fail(opened.reason());
        return false;
    }
    // Cleared so that a pass-mark result from an earlier paper does not carry over into this one.
    m_belowPassMark = false;
    // A paper being sat is on record until it ends, so that one the program does not live to
    // end can be continued.
    if (identity.mode == exam::PaperMode::New && !identity.continued)
        keepOnRecord(exam::UnfinishedPapers(m_context.db).begin(identity.table, m_context.state.examSubject));
    preparePaperView();
    return true;
}

void ExamWindow::preparePaperView()
{
    // A paper that is not new is being reviewed; every choice below keys on this.
    const bool review = !m_paper.isNew();
    m_title->setText(m_paper.identity().title);
    m_lower->hide();
    // Sitting enables only 交卷; the answer, explanation, law and export tools are for review.
    m_submit->setEnabled(!review);
    m_explain->setEnabled(review);
    m_answer->setEnabled(review);
    m_laws->setEnabled(review);
    m_export->setEnabled(review);
    // Marked from the review, where the answers are known; a paper being sat has no place for it.
    m_favourite->setVisible(review);
    m_pause->setVisible(!review);
    // In review the stored answers are shown but cannot be changed.
    m_answerPanel->setEnabled(!review);
    setWindowTitle(review ? tr("查阅试卷") : tr("正在答卷"));
    // Page 0 holds the running clock and the pause button; page 1 holds the time used and the
    // score.
    m_timePages->setCurrentIndex(review ? 1 : 0);
    if (review) {
        m_usedTime->setText(m_paper.identity().timeUsed);
        // The 'g' format with 12 digits prints 85 as "85" and 87.5 as "87.5".
        m_score->setText(tr("得分：%1 分").arg(QString::number(m_paper.identity().score, 'g', 12)));
    }
    closeAnswerView();
    // Also selects row 1 when there are questions.
    showNumberButtons(m_paper.questionCount());
    m_clock.reset();
    if (!review && m_paper.identity().continued)
        m_clock.resumeFrom(m_paper.identity().usedSeconds);
    m_runningTime->setText(m_clock.elapsedText());
    if (review) {
        m_clock.stop();
        m_timer->stop();
    } else {
        // Read once per exam: the time allowed does not change while the paper is sat.
        const Result<exam::ExamSettings> settings
            = exam::StoredPapers(m_context.db, m_context.clock).settings();
        // A failed settings read gives 0, which means no time limit.
        m_examTimeSeconds = settings ? settings->examTimeSeconds : 0;
        m_timer->start();
        m_clock.start();
    }
    // From the clock as the paper starts (a continued one with its time so far).
    m_questionTime.reset();
    // Row 1 was already shown by showNumberButtons, but before the clock was reset or resumed, so
    // its question time starts again here from the clock's real start.
    if (m_current >= 1)
        m_questionTime.show(m_paper.question(m_current).id, m_clock.elapsedSeconds());
    showTimeLeft();
}

void ExamWindow::showNumberButtons(int count)
{
    const bool review = !m_paper.isNew();
    // Every one of the 100 buttons is visited: those past the question count are disabled and keep
    // the plain pictures.
    for (int i = 1; i <= NumberButtonCount; ++i) {
        NumberButton *button = m_buttons[i - 1];
        button->setEnabled(i <= count);
        if (review && i <= count) {
            const bool right = m_paper.question(i).isRight();
            // In review each button shows right or wrong, with a matching pressed picture.
            button->setPictures(m_pictures[right ? Yes : No], m_pictures[right ? DownRight : DownWrong]);
        } else {
            button->setPictures(m_pictures[Up], m_pictures[Down]);
            // A continued paper shows the answers it already has.
            if (i <= count && m_paper.question(i).isAnswered())
                button->setNormalPicture(m_pictures[Over]);
        }
    }
    // Cleared before selectRow(1), so row 1 is not skipped as already current and nothing is saved
    // on behalf of the paper shown before.
    m_current = 0;
    if (count > 0) {
        m_buttons[0]->setChecked(true);
        selectRow(1);
    }
}

void ExamWindow::selectRow(int row)
{
    closeAnswerView();
    if (row < 1 || row > m_paper.questionCount() || row == m_current)
        return;
    // Leaving a row while sitting stores its answer and marks its button answered or not.
    if (m_current >= 1 && m_paper.isNew())
        saveCurrent(true);
    m_current = row;
    // Time on the new question is counted from the exam clock's present reading.
    m_questionTime.show(m_paper.question(row).id, m_clock.elapsedSeconds());
    m_number->setText(QString::number(row));
    m_previous->setEnabled(row >= 2);
    m_next->setEnabled(row < m_paper.questionCount());
    // The answer panel page follows the question type.
    m_answerPanel->setPage(answerPageForType(m_paper.question(row).type));
    showAnswerState();
    showQuestionText();
    updateVoidState();
    updateFavouriteState();
}

void ExamWindow::updateFavouriteState()
{
    if (m_paper.isNew() || m_current < 1)
        return;
    const Result<bool> marked
        = Favourites(m_context.db, m_context.clock).contains(m_paper.question(m_current).id);
    // A failed lookup shows 收藏, the same as an unmarked question.
    m_favourite->setText(marked && *marked ? tr("取消收藏") : tr("收藏"));
}

void ExamWindow::toggleFavourite()
{
    if (m_paper.isNew() || m_current < 1)
        return;
    const Result<bool> marked
        = Favourites(m_context.db, m_context.clock).toggle(m_paper.question(m_current).id);
    if (!marked) {
        fail(marked.reason());
        return;
    }
    // toggle returns the new state, so the caption follows what was stored.
    m_favourite->setText(*marked ? tr("取消收藏") : tr("收藏"));
}

void ExamWindow::showAnswerState()
{
    const exam::PaperQuestion &question = m_paper.question(m_current);
    m_typeHeading->setText(exam::typeHeadingFor(m_context.db, m_context.state.examSubject, question.type));
    if (!m_paper.isNew()) {
        // Some question types keep the answer button disabled in review.
        m_answer->setEnabled(!isHiddenAnswerType(question.type));
        m_explain->setEnabled(question.hasExplanation);
        m_laws->setEnabled(!question.examPoints.isEmpty());
    }
    m_note->setText(isBlankText(question.note) ? tr("笔记") : tr("有内容"));
    // The panel is filled with the stored answer, so returning to a row shows what was chosen.
    m_answerPanel->restore(question.optionCount, question.answer);
}

void ExamWindow::showQuestionText()
{
    const Result<exam::QuestionText> text = m_paper.questionText(m_current);
    if (!text) {
        fail(text.reason());
        return;
    }
    // Questions with a stem show it in the upper pane and the body in the lower pane; otherwise
    // the lower pane is hidden and the body goes above.
    if (text->hasStem) {
        m_upper->setHtml(text->stem);
        m_lower->setHtml(text->body);
        if (!m_lower->isVisible()) {
            m_lower->show();
            // The split is set only when the lower pane first appears: a splitter 500 pixels high
            // becomes 350 above and 150 below, and later rows keep whatever split the user
            // dragged.
            m_splitter->setSizes({ qMax(1, m_splitter->height() - 150), 150 });
        }
    } else {
        m_lower->hide();
        m_upper->setHtml(text->body);
    }
}

void ExamWindow::updateVoidState()
{
    // Cleared on every row so a message from the previous question does not stay.
    m_status->clear();
    showVoided(false);
    if (m_paper.isNew()) {
        m_void->setEnabled(false);
        return;
    }
    const exam::PaperQuestion &question = m_paper.question(m_current);
    m_void->setEnabled(true);
    m_laws->setEnabled(!question.examPoints.isEmpty());
    // Flag 1 shows the row as voided and offers 取消作废; flag 2 only shows a message; any other value
    // shows nothing.
    if (question.flag == 1) {
        m_status->setText(tr("本题已被您作废！"));
        showVoided(true);
    } else if (question.flag == 2) {
        m_status->setText(tr("本题是您加入的题目！"));
    }
}

bool ExamWindow::saveCurrent(bool updatePicture)
{
    // With no row shown there is nothing to save, which counts as success.
    if (m_current < 1)
        return true;
    const exam::PaperQuestion &question = m_paper.question(m_current);
    const QString answer = m_answerPanel->read(question.optionCount);
    // The answer is read from the panel, not taken from the stored question, and is stored with
    // the seconds spent on this question.
    const Status saved = m_paper.saveAnswer(
        m_current, answer, m_questionTime.secondsOn(question.id, m_clock.elapsedSeconds()));
    if (!saved) {
        fail(saved.reason());
        return false;
    }
    if (updatePicture)
        m_buttons[m_current - 1]->setNormalPicture(m_pictures[answer.isEmpty() ? Up : Over]);
    // While sitting, the time used is stored with every answer as well as from tick.
    if (m_paper.isNew())
        keepOnRecord(exam::UnfinishedPapers(m_context.db)
                         .storeTime(m_paper.identity().table, m_clock.elapsedSeconds()));
    return true;
}

void ExamWindow::showTimeLeft()
{
    // Hidden when the exam has no time limit.
    m_timeLeft->setVisible(m_examTimeSeconds > 0);
    if (m_examTimeSeconds > 0)
        m_timeLeft->setText(tr("剩余 %1").arg(
            elapsedTimeText(qMax<qint64>(0, m_examTimeSeconds - m_clock.elapsedSeconds()))));
}

void ExamWindow::tick()
{
    m_runningTime->setText(m_clock.elapsedText());
    showTimeLeft();
    // In review, or while the clock is stopped, a tick only updates the display.
    if (!m_paper.isNew() || !m_clock.isCounting())
        return;
    // The time used, kept every half minute besides with every answer.
    if (m_clock.elapsedSeconds() % 30 == 0)
        keepOnRecord(exam::UnfinishedPapers(m_context.db)
                         .storeTime(m_paper.identity().table, m_clock.elapsedSeconds()));
    // Ticks can come late, so the time is up once it is reached, not only at the exact second.
    if (m_examTimeSeconds > 0 && m_clock.elapsedSeconds() >= m_examTimeSeconds)
        timeUp();
}

void ExamWindow::timeUp()
{
    // Both stop first, so no further tick can call timeUp again.
    m_clock.stop();
    m_timer->stop();
    const QString elapsed = m_clock.elapsedText();
    m_runningTime->setText(elapsed);
    // The button picture is not updated because the window is about to change or close.
    saveCurrent(false);
    // Counted before the prompt, and checked only after it has been shown.
    const Result<int> unanswered = m_paper.unansweredCount();
    m_context.prompt.ask(
        tr("提示"), tr("很遗憾，考试时间到了！"), PromptDialog::Single, PromptDialog::Information);
    if (!unanswered) {
        fail(unanswered.reason());
        return;
    }
    // dropsOnSubmit decides from the number of unanswered questions; a dropped paper is closed
    // without grading.
    if (exam::ExamPaper::dropsOnSubmit(*unanswered)) {
        m_paper.drop();
        finish();
    } else {
        // On failure the paper stays stored, ungraded; the user may submit it again.
        gradePaper(elapsed);
    }
}

void ExamWindow::submit()
{
    // The clock is held while prompts are open; every path that keeps the exam going starts it
    // again.
    m_clock.stop();
    const QString elapsed = m_clock.elapsedText();
    // A failed save keeps the exam running, so the answer is not lost to a submit.
    if (!saveCurrent(false)) {
        m_clock.start();
        return;
    }
    const Result<int> unanswered = m_paper.unansweredCount();
    if (!unanswered) {
        fail(unanswered.reason());
        m_clock.start();
        return;
    }
    const int open = *unanswered;
    if (exam::ExamPaper::dropsOnSubmit(open)) {
        m_paper.drop();
        finish();
        return;
    }
    const QString text = open == 0 ? tr("恭喜你已经做完试卷，确定要交卷吗？")
                                   : tr("你还有%1道题未做，确定要交卷吗？").arg(open);
    // Left grades the paper, Right abandons it, and any other answer returns to the exam.
    switch (m_context.prompt.ask(tr("提示"), text, PromptDialog::ExamThreeWay, PromptDialog::Information,
        PromptDialog::Captions::Exam)) {
    case PromptDialog::Left:
        // A failed grade resumes the exam; after a successful one preparePaperView has already
        // stopped the clock for review.
        if (!gradePaper(elapsed))
            m_clock.start();
        break;
    case PromptDialog::Right:
        // A whole paper is thrown away: asked once more, since the answers go with it.
        if (m_context.prompt.ask(tr("提示"), tr("作废后本试卷及其答案将被删除，确定要作废吗？"),
                PromptDialog::OkCancel, PromptDialog::Warning)
            != PromptDialog::Left) {
            m_clock.start();
            break;
        }
        // Abandoning records the elapsed time and unanswered count; the window closes even when it
        // fails.
        if (const Status abandoned = m_paper.abandon(elapsed, open); !abandoned)
            fail(abandoned.reason());
        finish();
        break;
    default:
        m_clock.start();
        break;
    }
}

bool ExamWindow::gradePaper(const QString &elapsed)
{
    // The stage lives only inside the lambda, so progress shows for the grading call alone.
    const Result<exam::GradeResult> graded = [&] {
        ProgressStage stage(m_context.progress, tr("正在判卷..."));
        return m_paper.grade(m_context.state.examSubject, elapsed);
    }();
    if (!graded) {
        // The exam window comes back usable; the paper and its answers stay as stored.
        fail(graded.reason());
        activateWindow();
        return false;
    }
    // Kept for closeReview, which warns before a paper below the pass mark is dropped.
    m_belowPassMark = graded->belowPassMark;
    const Status reopened = [&] {
        ProgressStage stage(m_context.progress, tr("正在提取试卷..."));
        // Reopening the same identity brings the graded paper back for review in this window.
        return m_paper.open(m_paper.identity());
    }();
    if (!reopened) {
        fail(reopened.reason());
        // A failed reopen still returns true: the paper is graded, only the window closes.
        finish();
        return true;
    }
    preparePaperView();
    activateWindow();
    return true;
}

void ExamWindow::closeReview()
{
    if (m_belowPassMark) {
        // Said before the paper goes, with a way back: the review may still be exported first.
        const int answer = m_context.prompt.ask(tr("提示"),
            tr("本试卷成绩低于及格分数，关闭后将不予保存。\n若要先生成文档，请按“取消”返回。"),
            PromptDialog::OkCancel, PromptDialog::Information);
        // Right is 取消: the review stays open and the paper is kept.
        if (answer == PromptDialog::Right)
            return;
        // A paper below the pass mark is dropped on close.
        m_paper.drop();
    }
    finish();
}

void ExamWindow::reject()
{
    // Closing the window goes the way of the "关闭" button: a paper being sat is submitted.
    if (m_paper.questionCount() == 0)
        finish();
    else if (m_paper.isNew())
        submit();
    else
        closeReview();
}

void ExamWindow::finish()
{
    m_timer->stop();
    m_clock.stop();
    // Ends the unfinished-paper record only when a paper was loaded.
    if (m_paper.questionCount() > 0)
        keepOnRecord(exam::UnfinishedPapers(m_context.db).end(m_paper.identity().table));
    if (m_paused)
        m_cover->hide();
    // Calls QDialog::done directly, closing as Accepted whichever way the exam ended.
    QDialog::done(QDialog::Accepted);
}

void ExamWindow::keepOnRecord(const Status &kept)
{
    // The record only lets a paper the program does not live to end be continued: the exam goes
    // on without it, and the log says why a paper could not be offered again.
    if (!kept)
        qCWarning(lcUi).noquote() << "unfinished-paper record:" << kept.logText();
}

void ExamWindow::fail(const QString &message)
{
    m_context.prompt.ask(tr("错误"), message, PromptDialog::Single, PromptDialog::Error);
}

void ExamWindow::togglePause()
{
    // These widgets are switched off while paused and switched on unconditionally on resume; the
    // pause button is shown only while sitting.
    QWidget *const paused[] = { m_submit, m_note, m_close, m_answerPanel, m_board };
    if (!m_paused) {
        m_paused = true;
        m_pause->setText(tr("继续考试"));
        m_clock.stop();
        m_timer->stop();
        // Previous and next depend on the row, so their states are remembered and restored rather
        // than forced on.
        m_previousWasEnabled = m_previous->isEnabled();
        m_nextWasEnabled = m_next->isEnabled();
        for (QWidget *widget : paused)
            widget->setEnabled(false);
        m_previous->setEnabled(false);
        m_next->setEnabled(false);
        // The cover hides the question text while the clock stands still.
        m_cover->unroll();
    } else {
        m_paused = false;
        m_pause->setText(tr("暂停考试"));
        m_timer->start();
        m_clock.start();
        for (QWidget *widget : paused)
            widget->setEnabled(true);
        m_previous->setEnabled(m_previousWasEnabled);
        m_next->setEnabled(m_nextWasEnabled);
        m_cover->rollUp();
    }
}

void ExamWindow::toggleAnswerView()
{
    if (m_current < 1)
        return;
    if (!m_answerSlide->isOpen()) {
        const exam::PaperQuestion &question = m_paper.question(m_current);
        // The verdict compares the answer now in the panel with the key, not the answer last
        // stored.
        const AnswerVerdict verdict
            = answerVerdict(m_answerPanel->page(), m_answerPanel->read(question.optionCount), question.key);
        m_answerTip->setText(verdict.right ? tr("恭喜你，做对了！") : tr("很遗憾，做错了，请继续努力！"));
        m_yourAnswer->setText(verdict.yours);
        m_rightAnswer->setText(verdict.key);
        m_answer->setText(tr("返回"));
        m_answerSlide->open();
    } else {
        m_answer->setText(tr("答案"));
        m_answerSlide->close();
    }
}

void ExamWindow::closeAnswerView()
{
    m_answer->setText(tr("答案"));
    // Closes without the slide, so a new row or paper never starts with the answer view open.
    m_answerSlide->closeAtOnce();
}

void ExamWindow::openExplanation()
{
    const Result<QString> html = m_paper.explanation(m_current);
    if (!html) {
        fail(html.reason());
        return;
    }
    // The explanation is shown in a modal window; a failed read shows only the error.
    ExplanationWindow window(m_context, *html, this);
    m_context.modal.run(window);
}

void ExamWindow::openNote()
{
    if (m_current < 1)
        return;
    NoteWindow window(m_context, m_paper.question(m_current).note, this);
    m_context.modal.run(window);
    // The note belongs to this paper's row only, not to the question's own row.
    if (window.changed())
        if (const Status saved = m_paper.saveNote(m_current, window.note()); !saved)
            fail(saved.reason());
    // The caption follows the window's content even when saving failed.
    m_note->setText(window.hasContent() ? tr("有内容") : tr("笔记"));
}

void ExamWindow::openExamPoints()
{
    if (m_current < 1)
        return;
    RelatedLawsWindow window(m_context, this);
    // The window opens only when its exam points load.
    if (window.loadExamPoints(m_paper.question(m_current).id))
        m_context.modal.run(window);
}

void ExamWindow::toggleVoid()
{
    if (m_current < 1 || m_paper.isNew())
        return;
    // m_shownVoided holds the state the screen now shows, so a click always flips what the user
    // sees.
    const bool voiding = !m_shownVoided;
    if (const Status saved = m_paper.setVoided(m_current, voiding); !saved) {
        fail(saved.reason());
        return;
    }
    m_status->setText(voiding ? tr("本题已被您作废！") : tr("本题曾被作废，现已被您取消！"));
    showVoided(voiding);
}

void ExamWindow::showVoided(bool voided)
{
    m_shownVoided = voided;
    m_void->setText(voided ? tr("取消作废") : tr("本题作废"));
}

void ExamWindow::showDesktop()
{
    // Minimizes every visible top-level window of the application, this one included.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->showMinimized();
}

void ExamWindow::keyPressEvent(QKeyEvent *event)
{
    // A key that presses a focused button is not treated as an answer key.
    if (pressFocusedButton(this, event->key()))
        return;
    int option = -1;
    switch (panelKeyAction(m_answerPanel->page(), event->key(), &option)) {
    case PanelKey::Previous:
        // Keys go through the enabled buttons, so a pause or the first and last rows block them
        // just as they block the buttons.
        if (m_previous->isEnabled())
            m_previous->click();
        return;
    case PanelKey::Next:
        if (m_next->isEnabled())
            m_next->click();
        return;
    case PanelKey::Option:
        // Option keys do nothing while the panel is disabled, in review or while paused.
        if (m_answerPanel->isEnabled())
            m_answerPanel->pressOption(option);
        return;
    case PanelKey::None:
        break;
    }
    // Anything else goes to QDialog, where Escape reaches reject.
    QDialog::keyPressEvent(event);
}

} // namespace vorlane::ui
