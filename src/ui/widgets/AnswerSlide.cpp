#include "ui/widgets/AnswerSlide.h"

#include <QEvent>
#include <QVariantAnimation>
#include <QWidget>

namespace vorlane::ui {

AnswerSlide::AnswerSlide(QWidget *view, QWidget *area)
    : QObject(view)
    , m_view(view)
    , m_area(area)
    , m_animation(new QVariantAnimation(this))
{
    // Slow at first, then quicker: the panel seems to be pushed in.
    m_animation->setEasingCurve(QEasingCurve::InQuad);
    connect(m_animation, &QVariantAnimation::valueChanged, this,
        [this](const QVariant &width) { m_view->setGeometry(0, 0, width.toInt(), m_area->height()); });
    connect(m_animation, &QVariantAnimation::finished, this, [this] {
        if (!m_open)
            m_view->hide();
    });
    m_area->installEventFilter(this);
    m_view->setGeometry(0, 0, 0, m_area->height());
    m_view->hide();
}

void AnswerSlide::open()
{
    m_open = true;
    m_view->raise();
    m_view->show();
    slideTo(m_area->width());
}

void AnswerSlide::close()
{
    m_open = false;
    slideTo(0);
}

void AnswerSlide::closeAtOnce()
{
    m_open = false;
    m_animation->stop();
    m_view->setGeometry(0, 0, 0, m_area->height());
    m_view->hide();
}

void AnswerSlide::slideTo(int width)
{
    m_animation->stop();
    const int from = m_view->isVisible() ? m_view->width() : 0;
    m_animation->setStartValue(from);
    m_animation->setEndValue(width);
    // A part of the way takes its part of the time.
    const int whole = qMax(1, m_area->width());
    m_animation->setDuration(qMax(1, DurationMs * qAbs(width - from) / whole));
    m_animation->start();
}

bool AnswerSlide::eventFilter(QObject *watched, QEvent *event)
{
    // The area laid out anew (a resize, the other screen layout): an open view covers it still.
    if (watched == m_area && event->type() == QEvent::Resize && m_open
        && m_animation->state() != QAbstractAnimation::Running)
        m_view->setGeometry(0, 0, m_area->width(), m_area->height());
    return QObject::eventFilter(watched, event);
}

} // namespace vorlane::ui
