#pragma once

#include <QColor>
#include <QWidget>

namespace vorlane::ui {

// A light tint from red (nothing held) through amber to green (all held): dark text stays
// readable on every step, and the order is told by lightness too, not by hue alone.
QColor masteryColour(double mastery);

// The scale as a small bar with its ends named.
class MasteryLegend : public QWidget
{
    Q_OBJECT

public:
    explicit MasteryLegend(QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace vorlane::ui
