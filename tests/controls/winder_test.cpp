/*
 * Checks the drawn wind rose by reading pixels of the picture the widget renders. The fixture
 * gives the parts of the rose different colours, so a pixel tells which part was drawn there. The
 * helpers find the compass circle in the image and place their probes by bearing and by fractions
 * of its diameter, so they follow the widget's size. Winds and colours are set on the model, and
 * each probe asks the widget for its picture again.
 */
#include "controls/winder/ui/winder_widget.h"
#include "tests/support/testing.h"

#include <QLabel>
#include <QtMath>

namespace nuvra {
namespace {

constexpr QColor Disc{0, 32, 0};

class WindRose : public testing::Test {
protected:
    WindRose() {
        winder.setBackColor(color::Black);
        winder.setRose({.StripDir = 270,
                        .WColor = color::Yellow,
                        .WLColor = color::Magenta,
                        .SColor = color::Teal,
                        .PoinColor = color::Red,
                        .hasDot = true});
        widget.resize(900, 600);
    }

    /// The square of the compass circle, found by its blue outline.
    QRectF circle() {
        QRect box;
        const QImage image = widget.Image();
        // Blue without any red picks the outline and leaves out white and grey text, whose
        // channels are about equal. The box grows to hold each such pixel, so blue inside the
        // circle cannot widen it.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (const QRgb rgb = image.pixel(x, y); qBlue(rgb) > 60 && qRed(rgb) == 0) box |= QRect{x, y, 1, 1};
        return QRectF{box}.adjusted(1, 1, -1, -1);
    }

    /// The colour at a bearing, `reach` diameters from the centre.
    QColor colorAt(double bearing, double reach) {
        const QRectF box = circle();
        const double angle = qDegreesToRadians(bearing);
        // Image y grows downwards, hence the minus before the cosine: bearing 0 is up and 90 to
        // the right. As `reach` counts diameters, 0.5 is the rim.
        const QPointF point = box.center() + QPointF{std::sin(angle), -std::cos(angle)} * reach * box.width();
        return widget.Image().pixelColor(qFloor(point.x()), qFloor(point.y()));
    }

    /// Whether a box of the image holds a pixel of the white labels and marks; smoothed text is grey at its edges.
    bool whiteIn(const QRect& box) {
        const QImage image = widget.Image();
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (const QColor c = image.pixelColor(x, y); std::min({c.red(), c.green(), c.blue()}) > 120)
                    return true;
        return false;
    }

    /// How many lines of the sector's colour a ray from the centre crosses.
    int arcsAt(double bearing) {
        const QRectF box = circle();
        const double angle = qDegreesToRadians(bearing);
        int arcs = 0;
        bool onArc = false;
        // Walks outwards one pixel at a time and stops short of the rim. A line several pixels
        // thick counts once, since only the step from another colour into the arc's colour adds to
        // the count.
        for (int step = 0; step < box.width() / 2 - 4; ++step) {
            const QColor color =
                widget.Image().pixelColor((box.center() + QPointF{std::sin(angle), -std::cos(angle)} * step).toPoint());
            const bool isArc = color.red() > 128 && color.blue() > 128 && color.green() < 64;
            if (isArc && !onArc) ++arcs;
            onArc = isArc;
        }
        return arcs;
    }

    Winder winder;
    WinderWidget widget{winder, "Winder1"};
};

} // namespace

TEST_F(WindRose, FillsTheShorterSideAndIsCentredAlongTheLonger) {
    for (const QSize size : {QSize{900, 600}, QSize{200, 500}, QSize{1500, 1500}}) {
        widget.resize(size);
        const QRectF box = circle();
        EXPECT_NEAR(box.width(), box.height(), 2);
        EXPECT_NEAR(box.width(), std::min(size.width(), size.height()) - 26, 6); // room for two labels
        EXPECT_NEAR(box.center().x(), size.width() / 2.0, 2);
        EXPECT_NEAR(box.center().y(), size.height() / 2.0, 2);
    }
    // Less than the room the labels take, 10 - 26 < 0, so only the ground is left to see.
    widget.resize(10, 10);
    EXPECT_EQ(widget.Image().pixelColor(5, 5), color::Black);
}

TEST_F(WindRose, StripWedgeAndDotLieAtTheirBearings) {
    winder.SetWind(135, 120, 150, 200);

    // The strip lies along 90 and 270. At this reach 7 degrees off its axis is 0.46 * sin 7 =
    // 0.056 diameters and still on it; 281, at 0.088, is past its edge.
    for (const int bearing : {83, 97, 263, 277})
        EXPECT_EQ(colorAt(bearing, 0.46), color::Teal) << bearing;
    EXPECT_EQ(colorAt(281, 0.46), Disc);

    // The wedge covers 3 degrees to either side of the mean wind but not 5, and has no tail at the
    // opposite bearing. 130 and 140 lie within the sector of 120 to 150, so a reach of 0.35 must
    // fall between two arcs.
    for (const int bearing : {132, 138})
        EXPECT_EQ(colorAt(bearing, 0.35), color::Yellow) << bearing;
    for (const int bearing : {130, 140, 315})
        EXPECT_EQ(colorAt(bearing, 0.35), Disc) << bearing;

    // The dot is centred at 0.448 on bearing 200, with a radius between 0.028 and 0.040 diameters.
    EXPECT_EQ(colorAt(200, 0.448 - 0.028), color::Red);
    EXPECT_EQ(colorAt(200, 0.448 + 0.028), color::Red);
    EXPECT_EQ(colorAt(200, 0.448 - 0.040), Disc);
    winder.set(&Rose::hasDot, false);
    EXPECT_EQ(colorAt(200, 0.448), Disc);
}

TEST_F(WindRose, UntilItIsGivenAWindItShowsOnlyTheCompassAndTheRunway) {
    winder.set(&Rose::showsWind, false);
    EXPECT_EQ(colorAt(90, 0.46), color::Teal);
    EXPECT_EQ(colorAt(70, 0.35), Disc) << "the mean wind of a new rose";
    EXPECT_EQ(arcsAt(75), 0) << "its sector";
    EXPECT_NE(colorAt(82, 0.448), color::Red) << "its instantaneous wind";

    winder.SetWind(135, 120, 150, 200);
    EXPECT_EQ(colorAt(135, 0.35), color::Yellow);
    // 125 is inside the sector but clear of the yellow wedge at 135.
    EXPECT_EQ(arcsAt(125), 5);
    EXPECT_EQ(colorAt(200, 0.448), color::Red);
}

TEST_F(WindRose, TheCompassHasItsFourLabelsOutsideAndAMarkEveryTenDegreesOnTheRim) {
    const QRectF box = circle();
    const QPoint centre = box.center().toPoint();
    const QRect top = box.toRect();
    EXPECT_TRUE(whiteIn({centre.x() - 12, top.top() - 12, 24, 9})) << "36";
    EXPECT_TRUE(whiteIn({centre.x() - 12, top.bottom() + 3, 24, 9})) << "18";
    EXPECT_TRUE(whiteIn({top.left() - 14, centre.y() - 5, 11, 10})) << "27";
    EXPECT_TRUE(whiteIn({top.right() + 3, centre.y() - 5, 11, 10})) << "09";
    EXPECT_FALSE(whiteIn({top.left() - 14, top.top() - 12, 40, 40})) << "no label in a corner";

    // Every second probe falls between two marks and must find none, so marks every 5 degrees
    // would fail too.
    for (int bearing = 0; bearing < 360; bearing += 5) {
        const double angle = qDegreesToRadians(double(bearing));
        const QPointF rim = box.center() + QPointF{std::sin(angle), -std::cos(angle)} * box.width() / 2;
        EXPECT_EQ(whiteIn(QRect{rim.toPoint() - QPoint{1, 1}, QSize{3, 3}}), bearing % 10 == 0) << bearing;
    }
}

TEST_F(WindRose, FiveArcsRunClockwiseFromMinToMax) {
    struct Case {
        float min, max;
        std::vector<int> covered, bare;
    };
    // 350 to 20 passes north, while 20 to 350 is the long way round. -10 and 380 wrap to 350 and
    // 20, and equal bounds mean the full circle. The mean wind at 135 stays clear of the bearings
    // probed.
    for (const auto& [min, max, covered, bare] :
         {Case{350, 20, {352, 0, 18}, {348, 22, 180}}, Case{20, 350, {22, 180, 348}, {352, 18}},
          Case{-10, 380, {0}, {180}}, Case{40, 40, {0, 45, 180}, {}}}) {
        winder.SetWind(135, min, max, 135);
        for (const int bearing : covered)
            EXPECT_EQ(arcsAt(bearing), 5) << min << ".." << max << " at " << bearing;
        for (const int bearing : bare)
            EXPECT_EQ(arcsAt(bearing), 0) << min << ".." << max << " at " << bearing;
    }
}

TEST_F(WindRose, TheCourseStandsInTheTopRightCornerOnTheRosesGround) {
    // A child widget counts as visible only once its parent is shown; without this the first check
    // would pass whatever the label's own state.
    widget.show();
    const auto* label = widget.findChild<QLabel*>("Label1");
    EXPECT_FALSE(label->isVisible()) << "a rose shows no course until it is given one";

    winder.Label_KURS("267");
    winder.setBackColor(color::WorkingEnd);
    winder.Label_BackColor();

    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), "267");
    EXPECT_EQ(label->geometry().topRight(), widget.rect().topRight());
    EXPECT_EQ(widget.grab().toImage().pixelColor(label->pos()), color::WorkingEnd);
}

} // namespace nuvra
