/*
 * Maps a mastery fraction to a light tint, and draws the whole scale as a legend bar with both
 * ends labelled. The legend samples masteryColour itself, so the bar shows the same colours the
 * function returns.
 */
#include "ui/widgets/MasteryColours.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace vorlane::ui {

QColor masteryColour(double mastery)
{
    // Out-of-range values are clamped, so -0.5 gives red and 1.5 gives green. A value of 0.5 gives
    // hue 60 (amber) with saturation 0.425.
    const double m = std::clamp(mastery, 0.0, 1.0);
    // Hue 0 (red) to 120 (green); lighter as the mastery grows.
    return QColor::fromHsvF(float(m / 3.0), float(0.55 - 0.25 * m), 1.0f);
}

MasteryLegend::MasteryLegend(QWidget *parent)
    : QWidget(parent)
{
    setToolTip(tr("掌握程度的颜色：红色没掌握，绿色掌握好"));
}

QSize MasteryLegend::sizeHint() const
{
    return { 240, fontMetrics().height() + 6 };
}

void MasteryLegend::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QString low = tr("掌握 0%");
    const QString high = tr("100%");
    const int lowWidth = fontMetrics().horizontalAdvance(low) + 6;
    const int highWidth = fontMetrics().horizontalAdvance(high) + 6;
    // The bar keeps at least 20 pixels even when the labels leave less room, so on a narrow widget
    // it can run under the right-hand label.
    const QRect bar(lowWidth, 3, std::max(20, width() - lowWidth - highWidth), height() - 6);
    QLinearGradient gradient(bar.topLeft(), bar.topRight());
    // The gradient blends in RGB between stops, so eleven stops, one every tenth, follow the HSV
    // ramp more closely than two end colours would.
    for (int i = 0; i <= 10; ++i)
        gradient.setColorAt(i / 10.0, masteryColour(i / 10.0));
    painter.fillRect(bar, gradient);
    painter.setPen(palette().color(QPalette::WindowText));
    // Shrinking by one pixel keeps the outline's right and bottom edges inside the filled bar.
    painter.drawRect(bar.adjusted(0, 0, -1, -1));
    painter.drawText(QRect(0, 0, lowWidth, height()), Qt::AlignVCenter | Qt::AlignLeft, low);
    painter.drawText(QRect(bar.right() + 4, 0, highWidth, height()), Qt::AlignVCenter | Qt::AlignLeft, high);
}

} // namespace vorlane::ui
