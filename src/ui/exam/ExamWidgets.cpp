/*
 * Draws the exam window's numbered question buttons and the cover laid over the question area
 * while an exam is paused. NumberButton is a checkable button that paints one of two stored
 * pictures, chosen by its checked state, and writes its number on top; callers swap the pictures
 * to show a question's state. PauseCover stays hidden until unroll() grows it over its parent and
 * starts a 60 ms timer. Each tick advances an offset, so paintEvent scrolls a fixed list of lines
 * upward. rollUp() stops the timer, shrinks the cover and hides it.
 */
#include "ui/exam/ExamWidgets.h"

#include <QPainter>
#include <QTimer>

namespace vorlane::ui {

// ---- NumberButton ---------------------------------------------------------------------------

NumberButton::NumberButton(int number, QWidget *parent)
    : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("examNumber%1").arg(number));
    setText(QString::number(number));
    // Checkable so a QButtonGroup can keep one button checked; the checked state picks the pressed
    // picture in paintEvent.
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
}

void NumberButton::setPictures(const QPixmap &normal, const QPixmap &pressed)
{
    m_normal = normal;
    m_pressed = pressed;
    update();
}

// Replaces only the released picture and keeps the pressed one, so a question's state can change
// without touching its pressed look.
void NumberButton::setNormalPicture(const QPixmap &normal)
{
    m_normal = normal;
    update();
}

QSize NumberButton::sizeHint() const
{
    return QSize(34, 19);
}

void NumberButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPixmap &picture = isChecked() ? m_pressed : m_normal;
    // While no picture is set, only the number is drawn.
    if (!picture.isNull())
        painter.drawPixmap(rect(), picture);
    // Grey when disabled, white over the pressed picture, black otherwise.
    painter.setPen(!isEnabled() ? QColor(128, 128, 128) : isChecked() ? Qt::white : Qt::black);
    QFont small = font();
    // Text size follows the button height but never drops below 9 pixels: a 19-pixel button gets
    // 13-pixel text, a 15-pixel one 9.
    small.setPixelSize(qMax(9, height() - 6));
    painter.setFont(small);
    painter.drawText(rect(), Qt::AlignCenter, text());
}

// ---- PauseCover -----------------------------------------------------------------------------

namespace {

// The lines scrolled on the cover, top to bottom; QT_TRANSLATE_NOOP files them under PauseCover's
// context so tr() in paintEvent can translate them.
const char *const CoverLines[] = {
    QT_TRANSLATE_NOOP("vorlane::ui::PauseCover", "考试已暂停"),
    "",
    QT_TRANSLATE_NOOP("vorlane::ui::PauseCover", "章节练习：按章节逐题练习，错题自动收集"),
    QT_TRANSLATE_NOOP("vorlane::ui::PauseCover", "法规学习：按考点浏览法规条文并练习"),
    QT_TRANSLATE_NOOP("vorlane::ui::PauseCover", "模拟考试：按大纲比例随机组卷，自动判分"),
    QT_TRANSLATE_NOOP("vorlane::ui::PauseCover", "试卷查阅：回顾每一份试卷的答案与解析"),
    QT_TRANSLATE_NOOP("vorlane::ui::PauseCover", "学习记录：每日统计，学习计划与倒计时"),
    "",
    QT_TRANSLATE_NOOP("vorlane::ui::PauseCover", "点击“继续考试”返回试卷"),
};

} // namespace

PauseCover::PauseCover(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("examPauseCover"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0x24, 0x3b, 0x55));
    setPalette(palette);
    // Each tick moves the text up by one pixel, so it scrolls about 16 pixels a second.
    m_scroll = new QTimer(this);
    m_scroll->setInterval(60);
    connect(m_scroll, &QTimer::timeout, this, [this] {
        ++m_offset;
        update();
    });
    hide();
}

void PauseCover::unroll()
{
    QWidget *area = parentWidget();
    // Covers the parent's area less one pixel on every side, or its own rect when it has no
    // parent.
    const QRect full = area ? area->rect().adjusted(1, 1, -1, -1) : rect();
    m_offset = 0;
    raise();
    show();
    // Unrolls downwards in steps of 15 pixels, each one painted.
    for (int height = 15; height < full.height(); height += 15) {
        setGeometry(full.x(), full.y(), full.width(), height);
        // repaint() paints at once, so each 15-pixel step shows even though the loop never returns
        // to the event loop; with a full height of 298 the steps run 15, 30 … 285 and then the
        // full rect.
        repaint();
    }
    setGeometry(full);
    m_scroll->start();
}

void PauseCover::rollUp()
{
    m_scroll->stop();
    // Shrinks from the current height in 15-pixel steps while the height stays above zero,
    // painting each step, then hides.
    for (int height = this->height() - 15; height > 0; height -= 15) {
        resize(width(), height);
        repaint();
    }
    hide();
}

void PauseCover::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QColor(0xe8, 0xee, 0xf5));
    QFont big = font();
    big.setPixelSize(16);
    painter.setFont(big);
    const int lineHeight = 30;
    const int count = int(std::size(CoverLines));
    // One cycle covers the cover's height plus the height of every line, so the last line has left
    // the top before the text starts again.
    const int span = height() + count * lineHeight;
    // With a height of 400 and 9 lines the span is 670: at offset 0 the first line starts at y
    // 400, just below the bottom edge, and at offset 670 it is back at 400.
    const int top = height() - (m_offset % span);
    for (int i = 0; i < count; ++i)
        painter.drawText(
            QRect(0, top + i * lineHeight, width(), lineHeight), Qt::AlignCenter, tr(CoverLines[i]));
}

} // namespace vorlane::ui
