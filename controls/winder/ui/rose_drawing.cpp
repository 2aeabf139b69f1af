/*
 * Paints a wind rose. drawRose first takes the font's metrics, from which fitDial finds the
 * largest circle that leaves room for the four labels around it. The drawing steps then share that
 * Dial, which turns bearings into points and insets into squares. Each step paints over the ones
 * before it, so the order of the calls decides what lies on top: disc, labels, marks, runway
 * strip, then the wind.
 */
#include "controls/winder/ui/rose_drawing.h"

#include "common/rounding.h"
#include "common/ui/look.h"

#include <QPainter>
#include <QtMath>

namespace nuvra {
namespace {

constexpr int LabelPixelSize = 11; // 8 point
constexpr QColor DiscColor{0, 32, 0};

/// The square that the compass circle fills.
struct Dial {
    // The corner is a whole pixel and the centre may fall on a half: a diameter of 101 gives a
    // radius of 50.5.
    QPoint corner;
    int diameter;

    double radius() const { return diameter / 2.0; }
    QPointF centre() const { return corner + QPointF{radius(), radius()}; }

    /// From the corner to the point at `bearing` and `reach` radii from the centre.
    QPointF offset(double bearing, double reach) const {
        const double angle = qDegreesToRadians(bearing);
        // Bearing 0 points up and y grows downwards, hence the sine for x and the minus before the
        // cosine. With a radius of 100, bearing 90 at reach 1 gives (200, 100), the eastern point
        // of the rim.
        return QPointF{1 + reach * std::sin(angle), 1 - reach * std::cos(angle)} * radius();
    }

    QPoint rimPoint(double bearing, double reach = 1) const { return corner + nearestPixel(offset(bearing, reach)); }

    /// The square of a circle that lies `perMille` of the diameter inside the rim.
    QRectF inset(int perMille) const {
        // A diameter of 200 with 20 per mille gives near 4 and far 196. Both corners are rounded
        // to whole pixels.
        const int near = roundHalfEven(perMille * double(diameter) / 1000);
        const int far = roundHalfEven(diameter * (1 - perMille / 1000.0));
        return {QPointF{corner + QPoint{near, near}}, QPointF{corner + QPoint{far, far}}};
    }

    static QPoint nearestPixel(QPointF point) { return {roundHalfEven(point.x()), roundHalfEven(point.y())}; }
};

/// An arc as QPainter takes it: sixteenths of a degree, anticlockwise from east.
struct Sweep {
    int start;
    int span;
};

/// Covers the bearings clockwise from `first` to `last`; the whole circle when both meet the rim at one pixel.
Sweep sweep(const Dial& dial, double first, double last) {
    const QLineF toFirst{dial.centre(), dial.rimPoint(first)};
    const QLineF toLast{dial.centre(), dial.rimPoint(last)};
    // QLineF angles run anticlockwise from east, so the arc starts at `last` and runs back to
    // `first`. From 40 to 110 it starts at about 340 degrees and spans about 70; rounding to
    // pixels shifts both a little. A sector across north needs no special case: 350 to 10 spans
    // about 20. Equal lines are caught beforehand because angleTo gives 0 for them, which would
    // draw nothing.
    const double span = toFirst == toLast ? 360 : toLast.angleTo(toFirst);
    return {qRound(toLast.angle() * 16), qRound(span * 16)};
}

// Leaves "27" room on the left, "09" and a gap of 2 on the right, and a text line above and below.
// On 200 by 200 with text 14 high and both labels 12 wide, the width allows 174 and the height
// 172: the diameter is 172 and the corner (13, 14). On a tiny surface the diameter comes out zero
// or negative, which the caller must check.
Dial fitDial(QSize size, const QFontMetricsF& labels) {
    const int textHeight = roundHalfEven(labels.height());
    const int westWidth = roundHalfEven(labels.horizontalAdvance("27"));
    const int byWidth = roundHalfEven(size.width() - westWidth - labels.horizontalAdvance("09") - 2);
    const int byHeight = size.height() - 2 * textHeight;
    if (byWidth > byHeight) return {{roundHalfEven((byWidth - byHeight) / 2.0 + westWidth), textHeight}, byHeight};
    return {{westWidth, roundHalfEven((byHeight - byWidth) / 2.0 + textHeight)}, byWidth};
}

void fillWith(QPainter& painter, QColor color) {
    painter.setPen(color);
    painter.setBrush(color);
}

void drawDisc(QPainter& painter, const Dial& dial) {
    painter.setPen(color::Blue);
    painter.setBrush(DiscColor);
    painter.drawEllipse(dial.centre(), dial.radius(), dial.radius());
}

void drawCardinalLabels(QPainter& painter, const Dial& dial, const QFontMetricsF& labels) {
    const double height = roundHalfEven(labels.height());
    const double width = labels.horizontalAdvance("27");
    const auto write = [&](const QString& text, double left, double top) {
        // drawText places the baseline, so the ascent is added to the wanted top edge.
        painter.drawText(Dial::nearestPixel(dial.corner + QPointF{left, top + labels.ascent()}), text);
    };
    painter.setPen(color::White);
    write("09", dial.diameter + 2, dial.radius() - height / 2);
    write("27", -width, dial.radius() - height / 2);
    write("36", dial.radius() - width / 2, -height);
    write("18", dial.radius() - width / 2, dial.diameter);
}

void drawMarks(QPainter& painter, const Dial& dial) {
    for (int bearing = 10; bearing <= 360; bearing += 10) {
        const QPoint mark = Dial::nearestPixel(dial.corner + dial.offset(bearing, 1));
        // The two-pixel square spans the pixels on both sides of the rim point, which centres it
        // there.
        painter.fillRect(mark.x() - 1, mark.y() - 1, 2, 2, color::White);
    }
}

void drawStrip(QPainter& painter, const Dial& dial, const Rose& rose) {
    constexpr double HalfWidth = 9; // degrees at the rim
    constexpr double Reach = 0.96;
    QPolygonF corners;
    // The corners follow one another around the rim, so the outline does not cross itself. For a
    // StripDir of 250 they lie at 241, 259, 61 and 79 degrees; the first two form one end and the
    // last two the other, which the centre line below relies on.
    for (const double turn : {-HalfWidth, HalfWidth, 180 - HalfWidth, 180 + HalfWidth})
        corners << dial.rimPoint(rose.StripDir + turn, Reach);
    fillWith(painter, rose.SColor);
    painter.drawPolygon(corners);

    painter.setPen(QPen{color::White, 1, Qt::DotLine});
    painter.drawLine((corners[0] + corners[1]) / 2, (corners[2] + corners[3]) / 2);
}

void drawSector(QPainter& painter, const Dial& dial, const Rose& rose) {
    const Sweep arc = sweep(dial, rose.WindMin, rose.WindMax);
    // The flat cap ends the arcs at the sector's bounds; the pen's usual square cap would carry
    // them beyond.
    painter.setPen(QPen{rose.WLColor, 2, Qt::SolidLine, Qt::FlatCap});
    for (const int perMille : {20, 35, 50, 65, 80})
        painter.drawArc(dial.inset(perMille), arc.start, arc.span);
}

void drawWedge(QPainter& painter, const Dial& dial, const Rose& rose) {
    constexpr double HalfWidth = 4; // degrees
    const Sweep arc = sweep(dial, rose.WindDir - HalfWidth, rose.WindDir + HalfWidth);
    fillWith(painter, rose.WColor);
    painter.drawPie(dial.inset(7), arc.start, arc.span);
}

void drawDot(QPainter& painter, const Dial& dial, const Rose& rose) {
    // `offset` counts in radii and 0.448 is a share of the diameter, hence the factor of 2. With a
    // diameter of 200 the dot lies 89.6 from the centre and has a radius of 6.8 before rounding.
    const QPointF centre = dial.corner + dial.offset(rose.PoinDir, 2 * 0.448);
    const QPointF radius = QPointF{0.034, 0.034} * dial.diameter;
    fillWith(painter, rose.PoinColor);
    painter.drawEllipse(
        QRectF{QPointF{Dial::nearestPixel(centre - radius)}, QPointF{Dial::nearestPixel(centre + radius)}});
}

} // namespace

void drawRose(QPainter& painter, QSize size, const Rose& rose) {
    painter.setFont(sansFont(LabelPixelSize));
    const QFontMetricsF labels{painter.font()};
    const Dial dial = fitDial(size, labels);
    if (dial.diameter <= 0) return;

    painter.setRenderHint(QPainter::Antialiasing);
    drawDisc(painter, dial);
    drawCardinalLabels(painter, dial, labels);
    drawMarks(painter, dial);
    drawStrip(painter, dial, rose);
    // Without wind the directions may hold mere defaults, so the sector, wedge and dot are left
    // out.
    if (!rose.showsWind) return;
    drawSector(painter, dial, rose);
    drawWedge(painter, dial, rose);
    if (rose.hasDot) drawDot(painter, dial, rose);
}

} // namespace nuvra
