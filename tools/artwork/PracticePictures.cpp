/*
 * Draws the practice pictures with plain QPainter calls. Every button shape goes through drawFace,
 * a gradient-filled rounded rectangle, which is drawn after the board colour has covered the whole
 * image. The catalogue takes its rectangles and captions from the shared catalogue geometry and
 * scales its own type and corners by the picture's width. Each registration at the end pairs a
 * file path and size with a lambda that picks a helper and its state.
 */
#include "Artwork.h"

#include "../../src/ui/practice/CatalogueGeometry.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

// Pictures of chapter practice: the catalogue backgrounds, the question indicator buttons in
// their six states and the type-board buttons.
namespace {

// Sizes are set in pixels, not points, so the text in a picture has the same pixel height whatever
// machine draws it.
QFont cjkFont(int pixelSize, bool bold = false)
{
    QFont font(QStringLiteral("Noto Serif CJK SC"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The half-pixel inset puts the 1 px edge on whole pixels just inside r, so it does not straddle
// the border and get half clipped. The gradient runs from r's top edge to its bottom edge.
void drawFace(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom, const QColor &edge)
{
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setPen(QPen(edge, 1));
    p.setBrush(fill);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

// A key cap: raised when released, sunk and darker when pressed, with a mark for the result.
enum class Mark { None, Right, Wrong };

// BMP keeps no transparency: the corners get the colour of the board behind the buttons.
const QColor BoardColour(0xe4, 0xea, 0xf1);

void drawIndicator(QPainter &p, const QSize &s, bool pressed, Mark mark)
{
    const QRectF r(QPointF(0, 0), s);
    // Filled before the face so that the pixels outside the rounded corners keep the board colour.
    p.fillRect(r, BoardColour);
    const QColor top = pressed ? QColor(0x9c, 0xb8, 0xd6) : QColor(0xf4, 0xf7, 0xfb);
    const QColor bottom = pressed ? QColor(0x6f, 0x93, 0xbb) : QColor(0xcf, 0xdb, 0xe8);
    drawFace(p, r, top, bottom, QColor(0x4a, 0x63, 0x80));
    if (mark == Mark::None)
        return;
    // The mark sits in the lower right corner so that the button's number stays readable.
    const QRectF corner(s.width() - 11, s.height() / 2.0 - 4, 8, 8);
    // The 8 by 8 mark box ends 3 px in from the right edge. For the 40 by 26 indicator it spans x
    // 29 to 37 and y 9 to 17. The mark is green for Right and red for Wrong, drawn with a 2.2 px
    // pen with round caps and joins.
    p.setPen(QPen(mark == Mark::Right ? QColor(0x1e, 0x8c, 0x3a) : QColor(0xc8, 0x1e, 0x1e), 2.2,
        Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    if (mark == Mark::Right) {
        // The tick runs from the middle of the box's left side down to the bottom, 3.5 px right of
        // the left edge, then up to the top right corner.
        QPainterPath tick;
        tick.moveTo(corner.left(), corner.center().y());
        tick.lineTo(corner.left() + 3.5, corner.bottom());
        tick.lineTo(corner.right(), corner.top());
        p.drawPath(tick);
    } else {
        p.drawLine(corner.topLeft(), corner.bottomRight());
        p.drawLine(corner.topRight(), corner.bottomLeft());
    }
}

const QSize IndicatorSize(40, 26);
const QSize TypeButtonSize(88, 24);

// Works like the indicator without a mark: board colour first, then a face whose pressed gradient
// is darker and warmer than the released one.
void drawTypeButton(QPainter &p, const QSize &s, bool pressed)
{
    const QRectF r(QPointF(0, 0), s);
    p.fillRect(r, BoardColour);
    if (pressed)
        drawFace(p, r, QColor(0xf6, 0xd8, 0x8c), QColor(0xe0, 0xae, 0x45), QColor(0x8a, 0x62, 0x16));
    else
        drawFace(p, r, QColor(0xf7, 0xf3, 0xe6), QColor(0xe2, 0xd8, 0xbd), QColor(0x8a, 0x7a, 0x56));
}

void drawCatalogue(QPainter &p, const QSize &s, bool compact)
{
    using namespace vorlane::ui::catalogue;
    // The compact flag picks one of the two layouts. Geometry's rectangles are used as they are,
    // without the f scaling.
    const Geometry g = geometry(compact);
    // Scales the sizes drawn here against a 761 px width. That gives 1 for the 761 by 480 picture
    // and about 1.25 for the 951 by 600 one, where the title's 30 * f becomes qRound(37.49) = 37
    // px.
    const double f = double(s.width()) / 761.0;
    QLinearGradient sky(0, 0, 0, s.height());
    sky.setColorAt(0, QColor(0x2f, 0x5d, 0x8a));
    sky.setColorAt(0.22, QColor(0x3f, 0x74, 0xa6));
    // The stops at 0.22 and 0.23 make an almost hard edge between the dark header band and the
    // pale body.
    sky.setColorAt(0.23, QColor(0xe9, 0xef, 0xf5));
    sky.setColorAt(1, QColor(0xd5, 0xe0, 0xeb));
    p.setPen(QPen(QColor(0x1d, 0x3c, 0x5c), 2));
    p.setBrush(sky);
    p.drawRoundedRect(QRectF(1, 1, s.width() - 2, s.height() - 2), 10 * f, 10 * f);

    p.setPen(Qt::white);
    p.setFont(cjkFont(qRound(30 * f), true));
    p.drawText(QRectF(0, 22 * f, s.width(), 50 * f), Qt::AlignHCenter | Qt::AlignVCenter,
        QStringLiteral("科目名称"));
    p.setFont(cjkFont(qRound(13 * f)));
    p.setPen(QColor(0xdc, 0xe8, 0xf4));
    p.drawText(
        QRectF(0, 70 * f, s.width(), 24 * f), Qt::AlignHCenter, QStringLiteral("选择章节，再选择练习方式"));

    // Frames under the grid and the totals.
    p.setPen(QPen(QColor(0x7d, 0x96, 0xb0), 1));
    p.setBrush(QColor(0xf7, 0xf9, 0xfc));
    // Each frame stands 4 px outside its area on every side.
    p.drawRect(QRectF(g.grid).adjusted(-4, -4, 4, 4));
    p.drawRect(QRectF(g.totals).adjusted(-4, -4, 4, 4));

    for (int area = 0; area < AreaCount; ++area) {
        const QRectF r = g.areas[area];
        // Settings and Close get a light face with dark, regular 12 px captions. Every other area
        // gets a blue face with white bold 13 px captions. Both sizes are multiplied by f.
        const bool small = area == Settings || area == Close;
        if (small)
            drawFace(p, r, QColor(0xf2, 0xf2, 0xf2), QColor(0xc8, 0xcc, 0xd2), QColor(0x55, 0x5f, 0x6b));
        else
            drawFace(p, r, QColor(0x5c, 0x8f, 0xc4), QColor(0x2d, 0x5f, 0x95), QColor(0x1d, 0x3c, 0x5c));
        p.setPen(small ? QColor(0x20, 0x20, 0x20) : Qt::white);
        p.setFont(cjkFont(qRound((small ? 12 : 13) * f), !small));
        p.drawText(r, Qt::AlignCenter, areaCaption(area));
    }
}

} // namespace

// The six indicators are released or pressed, each with no mark, a right mark or a wrong mark. The
// two catalogue PNGs are the compact and the full layout.
VORLANE_PICTURE("pic/vemoup.bmp", IndicatorSize,
    [](QPainter &p, const QSize &s) { drawIndicator(p, s, false, Mark::None); })
VORLANE_PICTURE("pic/vemodw.bmp", IndicatorSize,
    [](QPainter &p, const QSize &s) { drawIndicator(p, s, true, Mark::None); })
VORLANE_PICTURE("pic/vemoyes.bmp", IndicatorSize,
    [](QPainter &p, const QSize &s) { drawIndicator(p, s, false, Mark::Right); })
VORLANE_PICTURE("pic/vemono.bmp", IndicatorSize,
    [](QPainter &p, const QSize &s) { drawIndicator(p, s, false, Mark::Wrong); })
VORLANE_PICTURE("pic/vemodw_r.bmp", IndicatorSize,
    [](QPainter &p, const QSize &s) { drawIndicator(p, s, true, Mark::Right); })
VORLANE_PICTURE("pic/vemodw_w.bmp", IndicatorSize,
    [](QPainter &p, const QSize &s) { drawIndicator(p, s, true, Mark::Wrong); })
VORLANE_PICTURE(
    "pic/vemotxup.bmp", TypeButtonSize, [](QPainter &p, const QSize &s) { drawTypeButton(p, s, false); })
VORLANE_PICTURE(
    "pic/vemotxdw.bmp", TypeButtonSize, [](QPainter &p, const QSize &s) { drawTypeButton(p, s, true); })
VORLANE_PICTURE(
    "pic/kmmc800.png", QSize(761, 480), [](QPainter &p, const QSize &s) { drawCatalogue(p, s, true); })
VORLANE_PICTURE(
    "pic/kmmc1024.png", QSize(951, 600), [](QPainter &p, const QSize &s) { drawCatalogue(p, s, false); })
