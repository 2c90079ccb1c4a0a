/*
 * Paints a QChart with drawn depth and with its own value and pie labels. The view fills the
 * ground with white, lets Qt Charts draw the flat series, and then, in drawForeground, adds the
 * bars' top and side faces, a rim under the front of each pie, pie labels in two columns with
 * leader lines, and the bar values placed by placedValueLabels. fitPies sizes each pie to leave
 * room for its labels and decides whether the labels are shortened. It runs when the plot area
 * changes and when labels are shown or hidden, and drawPieLabels reads the choice it leaves. All
 * geometry is worked out again on each paint from the chart's current mapping of values to
 * positions.
 */
#include "ui/progress/DepthChartView.h"

#include <QAbstractBarSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QPolygonF>
#include <QStackedBarSeries>

#include <algorithm>
#include <cmath>

namespace vorlane::ui {

namespace {

// The faces lean back to the upper right, a little less steep than 45°.
constexpr double Rise = 0.8;

// The top face is 35 % lighter than the bar's front colour.
QColor topFace(const QColor &front)
{
    return front.lighter(135);
}

// The side face is darker than the front; drawBarFaces and drawPieRim outline it darker still.
QColor sideFace(const QColor &front)
{
    return front.darker(150);
}

// The angle is measured from twelve o'clock, and screen y grows downward. So 90° gives (centre.x +
// r, centre.y), three o'clock, and 180° gives a point below the centre.
QPointF onCircle(const QPointF &centre, double radius, double degrees)
{
    // Qt Charts counts pie angles clockwise from twelve o'clock.
    const double a = qDegreesToRadians(degrees);
    return centre + QPointF(radius * std::sin(a), -radius * std::cos(a));
}

} // namespace

DepthChartView::DepthChartView(QChart *chart, QWidget *parent)
    : QChartView(chart, parent)
{
    setRenderHint(QPainter::Antialiasing);
    // The view paints the white ground and the faces; the chart's own ground would cover them.
    chart->setBackgroundVisible(false);
    // Pie sizes depend on the plot area, so a resize refits them before the repaint.
    connect(chart, &QChart::plotAreaChanged, this, [this] {
        fitPies();
        viewport()->update();
    });
}

void DepthChartView::setDepth(bool on)
{
    // An unchanged setting does not repaint.
    if (m_depth == on)
        return;
    m_depth = on;
    viewport()->update();
}

void DepthChartView::setValueLabels(QList<ValueLabel> labels)
{
    m_labels = std::move(labels);
    viewport()->update();
}

void DepthChartView::setValueLabelsVisible(bool on)
{
    m_labelsVisible = on;
    // Showing or hiding labels changes the room they need beside a pie, so the pies are refitted.
    fitPies();
    viewport()->update();
}

void DepthChartView::fitPies()
{
    QChart *c = chart();
    const QRectF area = c->plotArea();
    const QRectF whole = c->rect();
    QFont font = c->font();
    font.setPointSize(9);
    const QFontMetricsF metrics(font);
    for (QAbstractSeries *series : c->series()) {
        auto *pie = qobject_cast<QPieSeries *>(series);
        if (!pie)
            continue;
        // The widest label on each side must still fit between the pie and the chart's edge;
        // where whole labels would leave too small a pie, the labels keep their share only and
        // the legend names the chapters.
        const double centre = area.left() + area.width() * pie->horizontalPosition();
        const double shortSide = qMin(area.width(), area.height());
        if (shortSide <= 0)
            continue;
        auto sizeFor = [&](bool shortLabels) {
            // Index 1 collects slices whose middle lies right of the centre (sine ≥ 0, 0° to
            // 180°), index 0 those on the left, as drawPieLabels splits them.
            double widest[2] = { 0, 0 };
            if (m_labelsVisible)
                for (QPieSlice *slice : pie->slices()) {
                    const double mid = slice->startAngle() + slice->angleSpan() / 2;
                    double &side = widest[std::sin(qDegreesToRadians(mid)) >= 0 ? 1 : 0];
                    side = qMax(side, metrics.horizontalAdvance(pieLabel(slice, shortLabels)) + 2);
                }
            // The smaller of the two horizontal gaps between the pie's centre and the chart's
            // edge, after the widest label on that side, less a 22-pixel margin.
            const double room
                = qMin(centre - whole.left() - widest[0], whole.right() - centre - widest[1]) - 22;
            // Labels start at 1.1 radii, so the radius may be at most room/1.1; the result is the
            // diameter over the shorter side. Example: room 220 and shorter side 500 give
            // 2·220/1.1/500 = 0.8, later capped at PieSize.
            return 2 * room / 1.1 / shortSide;
        };
        double size = sizeFor(false);
        // Below 0.4, whole labels are given up for the share alone, and the size is worked out
        // again with those shorter texts.
        m_shortPieLabels = size < 0.4;
        if (m_shortPieLabels)
            size = sizeFor(true);
        // Whatever the labels need, the pie stays between 0.2 and PieSize of the shorter side.
        pie->setPieSize(qBound(0.2, size, PieSize));
    }
}

void DepthChartView::drawBackground(QPainter *painter, const QRectF &rect)
{
    // The white ground shows through because the constructor hides the chart's own background.
    painter->fillRect(rect, Qt::white);
}

void DepthChartView::drawForeground(QPainter *painter, const QRectF &rect)
{
    // The chart is drawn first, so the faces and labels drawn here lie on top of it.
    QChartView::drawForeground(painter, rect);
    // The faces lie outside the bars' and the pie's own shapes, so drawn over the chart they
    // hide only the grid lines behind them, as a solid bar would.
    if (m_depth) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        for (QAbstractSeries *series : chart()->series()) {
            if (!series->isVisible())
                continue;
            // Stacked bars share one slot per category, unlike side-by-side sets.
            if (auto *bars = qobject_cast<QAbstractBarSeries *>(series))
                drawBarFaces(*painter, bars, qobject_cast<QStackedBarSeries *>(series) != nullptr);
            else if (auto *pie = qobject_cast<QPieSeries *>(series))
                drawPieRim(*painter, pie);
        }
        painter->restore();
    }
    // Hiding labels skips both the pie labels and the bar values.
    if (!m_labelsVisible)
        return;
    for (QAbstractSeries *series : chart()->series())
        if (auto *pie = qobject_cast<QPieSeries *>(series); pie && pie->isVisible())
            drawPieLabels(*painter, pie);
    const QList<PlacedLabel> placed = placedValueLabels();
    if (placed.isEmpty())
        return;
    painter->save();
    painter->setFont(chart()->font());
    for (const PlacedLabel &label : placed) {
        painter->setPen(label.colour);
        painter->drawText(label.box, Qt::AlignCenter, label.text);
    }
    painter->restore();
}

QList<DepthChartView::PlacedLabel> DepthChartView::placedValueLabels() const
{
    QList<PlacedLabel> placed;
    if (m_labels.isEmpty())
        return placed;
    QChart *c = chart();
    const QRectF plot = c->mapToScene(c->plotArea()).boundingRect();
    const QFontMetricsF metrics(c->font());
    // The width of a bar in pixels, and how far labels sit above the top face when bars have depth.
    QAbstractSeries *first = m_labels.first().series;
    // The bar width comes from the first label's series only; a series that is not a bar series is
    // taken as 0.5 of a category.
    auto *bars = qobject_cast<QAbstractBarSeries *>(first);
    double barWidth = bars ? bars->barWidth() : 0.5;
    // Side-by-side sets split a category's bar width among them. Example: 0.5 with two sets gives
    // 0.25 per bar; stacked bars keep the whole width.
    if (auto *side = qobject_cast<QBarSeries *>(first); side && !side->barSets().isEmpty())
        barWidth /= side->barSets().size();
    // Converts category units to pixels by mapping two points one bar width apart and taking the
    // difference in x.
    barWidth = c->mapToPosition(QPointF(barWidth, 0), first).x() - c->mapToPosition(QPointF(0, 0), first).x();
    // With depth, a label above a bar must clear the top face, which rises depthFor(width)·Rise.
    // Example: a 40-pixel bar reaches back 12 pixels and rises 9.6.
    const double lift = m_depth ? depthFor(barWidth) * Rise : 0;

    QList<double> categories; // of each placed label
    for (const ValueLabel &label : m_labels) {
        // Both the bar top and the bar's base on the zero line are in scene coordinates, as the
        // drawing uses.
        const QPointF top = c->mapToScene(c->mapToPosition(label.top, label.series));
        const QPointF base = c->mapToScene(c->mapToPosition(QPointF(label.top.x(), 0), label.series));
        const QSizeF size(metrics.horizontalAdvance(label.text) + 2, metrics.height());
        // A label larger than the plot itself is never placed.
        if (size.width() > plot.width() || size.height() > plot.height())
            continue;
        // The vertical position is set below; only the horizontal centre over the bar is fixed
        // here.
        QRectF box(QPointF(top.x() - size.width() / 2, 0), size);
        // Kept inside the plot at its sides.
        box.moveLeft(qBound(plot.left(), box.left(), plot.right() - box.width()));
        // A label goes inside only when asked and when the bar is at least the label's height plus
        // 2 pixels tall and no narrower than the label.
        const bool inside
            = label.inside && base.y() - top.y() >= size.height() + 2 && size.width() <= barWidth;
        if (inside) {
            box.moveTop(top.y() + 1);
        } else {
            // Above the bar, above any value of the same bar already written there, never above
            // the plot.
            box.moveBottom(top.y() - lift - 1);
            // Repeats until no earlier label of the same category overlaps, since each shift
            // upward can meet another label stacked above.
            for (bool moved = true; moved;) {
                moved = false;
                for (qsizetype i = 0; i < placed.size(); ++i)
                    if (categories.at(i) == label.top.x() && box.intersects(placed.at(i).box)) {
                        box.moveBottom(placed.at(i).box.top() - 1);
                        moved = true;
                    }
            }
            // The clamp can bring back an overlap, which the collision check below then resolves
            // by dropping the label.
            if (box.top() < plot.top())
                box.moveTop(plot.top());
        }
        // Any overlap with a label already placed drops this one, so labels earlier in m_labels
        // win.
        const bool collides = std::any_of(placed.cbegin(), placed.cend(),
            [&](const PlacedLabel &other) { return box.intersects(other.box); });
        if (collides)
            continue;
        const double behindTop
            = c->mapToScene(c->mapToPosition(QPointF(label.top.x(), label.behind), label.series)).y();
        // Outside labels take insideColour when a taller bar stands behind (behind above the
        // value) and the box lies wholly below that bar's top on screen, where y grows downward.
        const bool onBar = inside || (label.behind > label.top.y() && box.top() >= behindTop);
        placed.append({ label.text, box, onBar ? label.insideColour : label.colour });
        // Kept parallel to placed, so the category of each placed label can be looked up by its
        // index.
        categories.append(label.top.x());
    }
    return placed;
}

void DepthChartView::drawBarFaces(QPainter &painter, QAbstractBarSeries *series, bool stacked)
{
    const QList<QBarSet *> sets = series->barSets();
    if (sets.isEmpty())
        return;
    const double width = series->barWidth();
    // The number of side-by-side slots per category: 1 when stacked, else one per set.
    const int places = stacked ? 1 : int(sets.size());
    int categories = 0;
    for (const QBarSet *set : sets)
        categories = qMax(categories, int(set->count()));
    QChart *c = chart();
    for (int i = 0; i < categories; ++i) {
        double base = 0;
        for (int s = 0; s < sets.size(); ++s) {
            QBarSet *set = sets.at(s);
            if (i >= set->count())
                continue;
            const double value = set->at(i);
            const int slot = stacked ? 0 : s;
            // Example: width 0.8, two sets, category 3, set 1: left = 3 − 0.4 + 0.4 = 3.0 and
            // right = 3.4.
            const double left = i - width / 2 + width * slot / places;
            const double right = left + width / places;
            const double bottom = stacked ? base : 0;
            const double top = bottom + value;
            // The base moves up even past a zero value, so later segments of a stack start at the
            // right height.
            if (stacked)
                base = top;
            // A bar of zero height gets no faces.
            if (value == 0)
                continue;
            const QPointF topLeft = c->mapToScene(c->mapToPosition(QPointF(left, top), series));
            const QPointF bottomRight = c->mapToScene(c->mapToPosition(QPointF(right, bottom), series));
            // The depth comes from the bar's width on screen, the same rule placedValueLabels uses
            // for its lift.
            const double d = depthFor(bottomRight.x() - topLeft.x());
            // Faces reach back to the right by d and upward by d·Rise, since screen y grows
            // downward.
            const QPointF back(d, -d * Rise);
            const QPointF topRight(bottomRight.x(), topLeft.y());
            const QColor front = set->color();
            painter.setPen(QPen(sideFace(front).darker(120), 0.6));
            painter.setBrush(topFace(front));
            // The top face is a parallelogram off the bar's top edge; the side face below runs off
            // its right edge.
            painter.drawPolygon(QPolygonF({ topLeft, topRight, topRight + back, topLeft + back }));
            painter.setBrush(sideFace(front));
            painter.drawPolygon(QPolygonF({ topRight, topRight + back, bottomRight + back, bottomRight }));
        }
    }
}

QString DepthChartView::pieLabel(QPieSlice *slice, bool shortLabel)
{
    const QString label = slice->label();
    // With no blank, lastIndexOf gives −1, so mid(0) returns the whole label.
    return shortLabel ? label.mid(label.lastIndexOf(u' ') + 1) : label;
}

QRectF DepthChartView::pieCircle(QPieSeries *series) const
{
    // The circle is in scene coordinates, with its radius set to pieSize times half the plot
    // area's shorter side.
    const QRectF area = chart()->mapToScene(chart()->plotArea()).boundingRect();
    const QPointF centre(area.left() + area.width() * series->horizontalPosition(),
        area.top() + area.height() * series->verticalPosition());
    const double radius = series->pieSize() * qMin(area.width(), area.height()) / 2;
    return QRectF(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
}

void DepthChartView::drawPieLabels(QPainter &painter, QPieSeries *series)
{
    // Qt Charts lays the labels of narrow neighbouring slices over each other. Here each side
    // of the pie gets a column of labels, pushed apart to a line each and joined to their
    // slices by leader lines.
    struct Label
    {
        QPointF anchor;
        QPointF elbow;
        double y = 0;
        QString text;
    };
    const QRectF circle = pieCircle(series);
    const QPointF centre = circle.center();
    const double radius = circle.width() / 2;
    QList<Label> sides[2];
    for (QPieSlice *slice : series->slices()) {
        // Slices with no label or no positive value get no entry in the label columns.
        if (slice->label().isEmpty() || slice->value() <= 0)
            continue;
        const double mid = slice->startAngle() + slice->angleSpan() / 2;
        // The leader line runs from the rim (anchor) out to 1.1 radii (elbow), then across to the
        // text column.
        Label label { onCircle(centre, radius, mid), onCircle(centre, radius * 1.1, mid), 0,
            pieLabel(slice, m_shortPieLabels) };
        label.y = label.elbow.y();
        // Same side rule as fitPies, so the widths it allowed for match the columns drawn here.
        sides[std::sin(qDegreesToRadians(mid)) >= 0 ? 1 : 0].append(label);
    }
    painter.save();
    QFont font = chart()->font();
    font.setPointSize(9);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const double line = metrics.height();
    const QRectF area = chart()->mapToScene(chart()->plotArea()).boundingRect();
    const double top = area.top() + line / 2;
    const double bottom = area.bottom() - line / 2;
    for (int side = 0; side < 2; ++side) {
        QList<Label> &labels = sides[side];
        std::sort(labels.begin(), labels.end(), [](const Label &a, const Label &b) { return a.y < b.y; });
        for (qsizetype i = 0; i < labels.size(); ++i)
            labels[i].y = qMax(labels[i].y, i ? labels[i - 1].y + line : top);
        for (qsizetype i = labels.size() - 1; i >= 0; --i)
            labels[i].y = qMin(labels[i].y, i + 1 < labels.size() ? labels[i + 1].y - line : bottom);
        // The text column sits 16 pixels beyond the elbow radius; each leader ends 3 pixels short
        // of its text.
        const double x = side == 1 ? centre.x() + radius * 1.1 + 16 : centre.x() - radius * 1.1 - 16;
        for (const Label &label : labels) {
            painter.setPen(QPen(QColor(120, 120, 120), 0.8));
            const QPointF end(x + (side == 1 ? -3 : 3), label.y);
            painter.drawPolyline(QPolygonF({ label.anchor, label.elbow, end }));
            const double width = metrics.horizontalAdvance(label.text) + 2;
            // Right-side text starts at x and is left-aligned; left-side text ends at x and is
            // right-aligned.
            const QRectF box(side == 1 ? x : x - width, label.y - line / 2, width, line);
            painter.setPen(Qt::black);
            painter.drawText(
                box, Qt::AlignVCenter | (side == 1 ? Qt::AlignLeft : Qt::AlignRight), label.text);
        }
    }
    painter.restore();
}

void DepthChartView::drawPieRim(QPainter &painter, QPieSeries *series)
{
    const QRectF circle = pieCircle(series);
    const QPointF centre = circle.center();
    const double radius = circle.width() / 2;
    // The rim's thickness is 15 % of the radius, drawn straight down.
    const QPointF down(0, radius * 0.3 * 0.5);
    for (QPieSlice *slice : series->slices()) {
        // Only the front half of the rim, from three o'clock round to nine, can be seen.
        const double from = qMax(90.0, slice->startAngle());
        const double to = qMin(270.0, slice->startAngle() + slice->angleSpan());
        if (to <= from)
            continue;
        QPolygonF rim;
        // About one step per 2 degrees, and never fewer than 2.
        const int steps = qMax(2, int((to - from) / 2));
        // The outline follows the upper edge along the rim, then comes back along the lower edge,
        // closing the band.
        for (int k = 0; k <= steps; ++k)
            rim << onCircle(centre, radius, from + (to - from) * k / steps);
        for (int k = steps; k >= 0; --k)
            rim << onCircle(centre, radius, from + (to - from) * k / steps) + down;
        painter.setPen(QPen(sideFace(slice->color()).darker(120), 0.6));
        painter.setBrush(sideFace(slice->color()));
        painter.drawPolygon(rim);
    }
}

} // namespace vorlane::ui
