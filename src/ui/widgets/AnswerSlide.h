#pragma once

#include <QObject>

class QVariantAnimation;
class QWidget;

namespace vorlane::ui {

// The answer view of the practice and exam windows: a panel lying over the question area that
// slides in from the left and back out. It keeps whether it is open, so windows ask it rather
// than reading a button's caption, and it moves on Qt's animation clock, so the slide takes the
// same time on any machine and never blocks the window thread.
class AnswerSlide : public QObject
{
    Q_OBJECT

public:
    static constexpr int DurationMs = 180;

    // `view` is a child of `area`, which it covers when open.
    AnswerSlide(QWidget *view, QWidget *area);

    bool isOpen() const { return m_open; }
    void open();
    void close();
    // Gone without a slide: the question changed under it.
    void closeAtOnce();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void slideTo(int width);

    QWidget *m_view;
    QWidget *m_area;
    QVariantAnimation *m_animation;
    bool m_open = false;
};

} // namespace vorlane::ui
