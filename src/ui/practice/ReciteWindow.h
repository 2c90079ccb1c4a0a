#pragma once

#include "core/practice/Recitation.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTextBrowser;

namespace vorlane::ui {

struct UiContext;

// 背题: each question of a chapter with its answer and explanation, one after the other by key
// (Return, Space or PageDown on, PageUp or Backspace back). Nothing is recorded but where the
// candidate stopped; a question can be marked 收藏 on the way.
class ReciteWindow : public QDialog
{
    Q_OBJECT

public:
    ReciteWindow(UiContext &context, const QString &chapterCode, const QString &chapterName,
        QWidget *parent = nullptr);

    // True when the chapter has a question to recite; a failure has been reported.
    bool start();
    bool failed() const { return m_failed; }
    const Recitation &recitation() const { return m_recitation; }
    QString shownText() const;

    void move(int step);
    void toggleFavourite();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showCurrent();
    void fail(const QString &reason);

    UiContext &m_context;
    QString m_chapterCode;
    Recitation m_recitation;
    bool m_failed = false;
    QLabel *m_place = nullptr;
    QTextBrowser *m_text = nullptr;
    QPushButton *m_previous = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_favourite = nullptr;
    QPushButton *m_close = nullptr;
};

} // namespace vorlane::ui
