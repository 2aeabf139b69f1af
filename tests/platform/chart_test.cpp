/*
 * Checks the chart twice over: first as a model of series, with time order, reading of database
 * rows and conversion of time to days, and then as drawn on the screen. The screen tests build a
 * Chart, show it through chartViewFor, grab the viewport as an image and look for marks by their
 * exact colour. Changes made after showing must reach the view, but only once queued events have
 * run, so each picture processes them first. Colours therefore serve as identity: a series, the
 * ground and a recoloured point must not share one by accident.
 */
#include "platform/chart.h"
#include "platform/chart_view.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QGraphicsObject>
#include <QGraphicsView>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

namespace nuvra {
namespace {

using testing::ElementsAre;
using Style = SeriesLook::Style;
using Marker = SeriesLook::Marker;

// The zero of the time scale: at(n) is n minutes after it, and the plot's range is given in the
// same minutes.
const DateTime Noon{QDate{2031, 3, 14}, QTime{12, 0}};
const QColor Green{0, 128, 0};
const QColor Blue{0, 0, 160};
const QColor Ground{240, 240, 240};

DateTime at(int minutes) {
    return Noon + std::chrono::minutes{minutes};
}

std::vector<double> valuesOf(const ChartSeries& series) {
    std::vector<double> values;
    for (const ChartPoint& point : series.points)
        values.push_back(point.y);
    return values;
}

TEST(ChartModel, KeepsPointsInTimeOrder) {
    Chart chart{{SeriesLook{}}};
    chart.addPoint(0, at(5), 5);
    chart.addPoint(0, at(1), 1);
    // A batch is merged in as well: 3 goes between the points already there and 9 after them.
    // Equal times are kept, not replaced.
    chart.addPoints(0, {at(3), at(9)}, {3, 9});
    chart.addPoint(0, at(3), 33); // after the other point of the same moment
    EXPECT_THAT(valuesOf(chart.series(0)), ElementsAre(1, 3, 33, 5, 9));
}

TEST(ChartModel, FillsFromRowsAndLeavesOutWhatCannotBeRead) {
    Chart chart{{SeriesLook{}}};
    // Integers, reals and numeric text count as values. A row is left out if its time is null or
    // in another format, or if its value is null or not a number; the other rows are still taken.
    const ResultSet rows{.columns = {"Vremya", "Znach"},
                         .rows = {{QString{"2031-03-14 12:02:00"}, qint64{850}},
                                  {QString{"2031-03-14 12:01:00"}, 12.5},
                                  {QString{"2031-03-14 12:03:00"}, QString{"-4.5"}},
                                  {QString{"14.03.2031 12:04"}, qint64{1}},
                                  {QString{"2031-03-14 12:05:00"}, std::monostate{}},
                                  {QString{"2031-03-14 12:06:00"}, QString{"нет"}},
                                  {std::monostate{}, qint64{2}}}};
    chart.fill(0, rows);
    // The rows come unsorted, and filling puts them in time order: 12:01, 12:02, 12:03.
    ASSERT_THAT(valuesOf(chart.series(0)), ElementsAre(12.5, 850, -4.5));
    EXPECT_EQ(chart.series(0).points[0].x, at(1));
    EXPECT_EQ(chart.maxY(0), 850);
    EXPECT_EQ(chart.minY(0), -4.5);

    // An empty series has no extremes, and both calls then return 0.
    chart.clear(0);
    EXPECT_EQ(chart.maxY(0), 0);
    EXPECT_EQ(chart.minY(0), 0);
}

TEST(ChartModel, CountsTimeInDays) {
    // Julian day 2451545 is 1 January 2000.
    EXPECT_DOUBLE_EQ(Chart::daysOf({QDate{2000, 1, 1}, QTime{18, 0}}), 2451545.75);
    // A double of this size resolves about 40 microseconds when it counts days, so milliseconds
    // survive the way there and back, provided that timeOf rounds to the nearest one instead of
    // cutting off.
    for (const DateTime time : {Noon, DateTime{QDate{2031, 12, 31}, QTime{23, 59, 59}}, at(10) + 250ms})
        EXPECT_EQ(Chart::timeOf(Chart::daysOf(time)), time);
}

/// A chart on the screen, drawn on a plot from `first` to `last` minutes after noon.
class ChartOnScreen : public testing::Test {
protected:
    // Replaces any earlier view. The charts are locals of the tests while m_view belongs to the
    // fixture, so a view goes on existing after its chart is gone.
    void show(Chart& chart, int first = 0, int last = 10) {
        chart.setTimeRange(at(first), at(last));
        m_view.reset(chartViewFor(chart, "chGrafiki"));
        m_view->resize(800, 600);
        m_view->show();
        // Lets the window be laid out and painted before anyone takes a picture or asks for
        // positions.
        QApplication::processEvents();
    }

    QImage picture() {
        QApplication::processEvents(); // the queued drawing
        return viewport()->grab().toImage();
    }

    QWidget* viewport() const { return qobject_cast<QAbstractScrollArea*>(m_view.get())->viewport(); }
    /// Where the chart draws its values, in the viewport's pixels.
    QRectF plotArea() const {
        // Finds the chart item by its "plotArea" property, which Qt Charts provides, and maps the
        // rectangle from item to scene to viewport. Without such an item the result is an empty
        // rectangle.
        const auto* view = qobject_cast<QGraphicsView*>(m_view.get());
        for (QGraphicsItem* item : view->scene()->items())
            if (const QGraphicsObject* chart = item->toGraphicsObject(); chart && chart->property("plotArea").isValid())
                return view->mapFromScene(chart->mapToScene(chart->property("plotArea").toRectF())).boundingRect();
        return {};
    }

    /// The middles of the patches of one exact colour, from left to right.
    static std::vector<QPointF> patchesOf(const QImage& image, QColor colour) {
        // Each pixel of the colour joins the first patch whose middle is less than 8 pixels away
        // both across and down; otherwise it starts a new one. Marks closer together than that
        // would merge, so the tests keep theirs well apart.
        std::vector<QPointF> patches;
        std::vector<int> counts;
        // Columns are the outer loop, so patches are found in the order of their leftmost pixels.
        // The tests index the result from left to right and depend on this.
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y) {
                // Smoothed edge pixels have mixed colours and are skipped; only the solid inside
                // of a mark counts.
                if (image.pixelColor(x, y) != colour) continue;
                auto near = std::find_if(patches.begin(), patches.end(),
                                         [&](QPointF p) { return std::abs(p.x() - x) < 8 && std::abs(p.y() - y) < 8; });
                if (near == patches.end()) {
                    patches.emplace_back(x, y);
                    counts.push_back(1);
                } else {
                    // Moves the middle as a running mean: three pixels with mean x 10 and a fourth
                    // at 14 give (30 + 14) / 4 = 11. The counts run parallel to the patches.
                    const auto n = near - patches.begin();
                    *near = (*near * counts[n] + QPointF(x, y)) / (counts[n] + 1);
                    ++counts[n];
                }
            }
        return patches;
    }

    static int pixelsOf(const QImage& image, QColor colour) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == colour;
        return count;
    }

    std::unique_ptr<QWidget> m_view;
};

// Three series of markers without lines, in colours that differ from one another and from the
// ground. The chart is built directly in the caller's variable, which matters because a QObject
// cannot be copied.
Chart dayChart() {
    return Chart{{{.style = Style::Points, .color = Green, .marker = Marker::Diamond},
                  {.style = Style::Points, .color = Blue, .marker = Marker::Circle},
                  {.style = Style::Points, .color = QColor{128, 0, 0}, .marker = Marker::Triangle}},
                 Ground};
}

// Fixes the scale so that a mark's height depends on its value alone and not on the other points.
void fixLeftAxis(Chart& chart, double minimum, double maximum, bool logarithmic = false) {
    chart.setAxis(Chart::Axis::Left,
                  {.automatic = false, .minimum = minimum, .maximum = maximum, .logarithmic = logarithmic});
}

TEST_F(ChartOnScreen, MarksEachPointInItsColourButNotOnesOfTheGround) {
    Chart chart = dayChart();
    for (int minute = 1; minute <= 4; ++minute) {
        chart.addPoint(0, at(minute), 10);
        chart.addPoint(1, at(minute), 20);
        chart.addPoint(2, at(minute), 30);
    }
    // A point in the ground's colour counts as hidden, so the first series shows three marks of
    // four. The second loses one to magenta, and the third is untouched and keeps all four.
    chart.setPointColor(0, 1, Ground);
    chart.setPointColor(1, 2, Qt::magenta);
    show(chart);

    const QImage image = picture();
    EXPECT_EQ(patchesOf(image, Green).size(), 3u);
    EXPECT_EQ(patchesOf(image, Blue).size(), 3u);
    EXPECT_EQ(patchesOf(image, Qt::magenta).size(), 1u);
    EXPECT_EQ(patchesOf(image, QColor{128, 0, 0}).size(), 4u);
}

TEST_F(ChartOnScreen, ShowsWhatChangedWhileItWasHidden) {
    Chart chart = dayChart();
    chart.addPoint(0, at(1), 10);
    show(chart);
    ASSERT_EQ(patchesOf(picture(), Green).size(), 1u);

    // Points are added to one series that already has a mark and to one that had none; both must
    // appear when the view is shown again.
    m_view->hide();
    chart.addPoint(0, at(3), 10);
    chart.addPoint(1, at(5), 20);
    QApplication::processEvents();
    m_view->show();

    const QImage image = picture();
    EXPECT_EQ(patchesOf(image, Green).size(), 2u);
    EXPECT_EQ(patchesOf(image, Blue).size(), 1u);
}

TEST_F(ChartOnScreen, LeavesOutTheSegmentsThatEndInTheGroundColour) {
    // The bar of an instrument's stops: a stretch takes the colour of its right end.
    const auto redPixels = [&](QColor second) {
        Chart chart{{{.style = Style::Line, .color = Qt::red, .lineWidth = 5}}, Ground};
        fixLeftAxis(chart, 0, 10);
        // Four points make three stretches of equal length. The point at minute 3 is the right end
        // of the first, so giving it the ground's colour removes that stretch alone and leaves two
        // thirds of the red.
        for (int minute : {1, 3, 5, 7})
            chart.addPoint(0, at(minute), 5, minute == 3 ? second : QColor{Qt::red});
        show(chart);
        return pixelsOf(picture(), Qt::red);
    };
    const int three = redPixels(Qt::red);
    const int two = redPixels(Ground);
    ASSERT_GT(three, 0);
    // Compares a ratio, not pixel counts, because the plot's size depends on fonts and style; the
    // tolerance allows for the line's ends.
    EXPECT_NEAR(static_cast<double>(two) / three, 2.0 / 3, 0.05);
}

TEST_F(ChartOnScreen, StepsOnALogarithmicAxisWithoutTheValuesBelowZero) {
    Chart chart = dayChart();
    fixLeftAxis(chart, 10, 100'000, true);
    // 0 and -5 have no logarithm and must be left out without disturbing the other three.
    chart.addPoints(0, {at(1), at(2), at(3), at(4), at(5)}, {100, 0, 1000, -5, 10'000});
    show(chart);

    const std::vector<QPointF> marks = patchesOf(picture(), Green);
    ASSERT_EQ(marks.size(), 3u);
    // One decade apart, equally far apart on the screen.
    EXPECT_NEAR(marks[0].y() - marks[1].y(), marks[1].y() - marks[2].y(), 1.5);
    EXPECT_GT(marks[0].y() - marks[1].y(), 50);

    // Switches the scale while the chart is on show, so the next picture also proves that the view
    // follows.
    chart.setLogarithmic(Chart::Axis::Left, false);
    const std::vector<QPointF> linear = patchesOf(picture(), Green);
    ASSERT_EQ(linear.size(), 3u); // 0 and -5 lie below the axis' minimum
    // On a linear scale the step from 1000 to 10,000 is ten times that from 100 to 1000. Asking
    // for five times leaves room for rounding to pixels, as the lower step is tiny.
    EXPECT_GT(linear[1].y() - linear[2].y(), 5 * (linear[0].y() - linear[1].y()));
}

TEST_F(ChartOnScreen, ClickTakesTheFirstSeriesPointUnderTheMouse) {
    Chart chart = dayChart();
    fixLeftAxis(chart, 0, 100);
    for (int minute : {2, 4, 6, 8}) {
        chart.addPoint(0, at(minute), 50);
        chart.addPoint(1, at(minute + 1), 50);
    }
    // Hides the point at minute 6, index 2. The visible marks from left to right are thus the
    // points 0, 1 and 3.
    chart.setPointColor(0, 2, Ground);
    show(chart);
    std::vector<int> clicks;
    QObject::connect(&chart, &Chart::clicked, [&](int point) { clicks.push_back(point); });

    const std::vector<QPointF> marks = patchesOf(picture(), Green);
    ASSERT_EQ(marks.size(), 3u);
    const auto click = [&](QPointF where) { QTest::mouseClick(viewport(), Qt::LeftButton, {}, where.toPoint()); };
    click(marks[1]);
    click(marks[0] + QPointF{2, -2});
    // The third visible mark must report 3: the signal carries the point's index in the series,
    // not its place among the visible marks.
    click(marks[2]);
    // Halfway between minutes 4 and 8 is minute 6. A hidden point cannot be clicked, so this gives
    // -1 like any miss.
    click((marks[1] + marks[2]) / 2);          // where the point of the ground's colour lies
    click(marks[0] + QPointF{0, 30});          // beside
    click(patchesOf(picture(), Blue).front()); // another series' marker
    EXPECT_THAT(clicks, ElementsAre(1, 0, 3, -1, -1, -1));
}

TEST_F(ChartOnScreen, ShowsTheLegendOnlyWhenAskedAndOnlyItsSeries) {
    Chart chart = dayChart();
    chart.setSeriesTitle(0, "Курс 08");
    chart.setSeriesTitle(1, "Середина ВПП");
    show(chart);
    // No points are added in this test, so any pixel in a series' colour can only come from the
    // legend.
    EXPECT_EQ(pixelsOf(picture(), Green), 0);

    chart.setLegendVisible(true);
    const QImage shown = picture();
    EXPECT_GT(pixelsOf(shown, Green), 0);
    EXPECT_GT(pixelsOf(shown, Blue), 0);
    // Near the top right corner.
    const QPointF symbol = patchesOf(shown, Green).front();
    EXPECT_GT(symbol.x(), shown.width() / 2);
    EXPECT_LT(symbol.y(), shown.height() / 3);

    chart.setLegendVisible(false);
    EXPECT_EQ(pixelsOf(picture(), Blue), 0);
}

TEST_F(ChartOnScreen, LegendLeavesTheLatestHighestValueInSight) {
    Chart chart = dayChart();
    // Lines as wide as the places' names, but no text in the markers' colour.
    for (int series = 0; series < chart.seriesCount(); ++series)
        chart.setSeriesTitle(series, QString(16, u' '));
    fixLeftAxis(chart, 0, 10);
    // The second point lies at minute 9 of 10 and at 9.7 of 10, in the very corner where the
    // legend stands. If the legend covered it, only two green patches would be left.
    chart.addPoints(0, {at(1), at(9)}, {1, 9.7});
    chart.setLegendVisible(true);
    show(chart);

    // The two markers and the legend's symbol: the legend covers neither marker.
    EXPECT_EQ(patchesOf(picture(), Green).size(), 3u);
}

TEST_F(ChartOnScreen, TimeAxisHasItsMinorTicksBetweenTheLabelledOnes) {
    // Marks standing out of the ground in one row just under the plot: the ticks, major and minor.
    const auto ticksUnderThePlot = [&](int minorTicks) {
        Chart chart = dayChart();
        // The axis counts in days, so a label every 30 seconds is a step of 30 / 86400.
        chart.setAxis(
            Chart::Axis::Bottom,
            {.automatic = false, .labelFormat = "mm:ss", .labelStep = 30.0 / 86400, .minorTicks = minorTicks});
        show(chart, 0, 2);
        const QImage image = picture();
        // Two pixels below the plot's lower edge: past the frame, yet still across the ticks.
        const int row = static_cast<int>(std::ceil(plotArea().bottom())) + 2;
        std::vector<int> marks;
        bool inMark = false;
        for (int x = 0; x < image.width(); ++x) {
            const bool marked = image.pixelColor(x, row) != Ground;
            // Neighbouring pixels belong to one tick, which is recorded by its left edge, so a
            // tick two pixels wide is not counted twice.
            if (marked && !inMark) marks.push_back(x);
            inMark = marked;
        }
        return marks;
    };
    const std::vector<int> labelled = ticksUnderThePlot(0);
    const std::vector<int> all = ticksUnderThePlot(5);
    // Two minutes with a label every 30 s: four parts, each with five minor ticks.
    ASSERT_EQ(all.size(), labelled.size() + 4 * 5);
    const double part = plotArea().width() / 4;
    std::vector<int> minor;
    // set_difference needs both lists sorted, which the scan from left to right ensures. It also
    // needs the labelled ticks at the same pixels in both pictures; the count of 20 would give
    // away a shift.
    std::set_difference(all.begin(), all.end(), labelled.begin(), labelled.end(), std::back_inserter(minor));
    ASSERT_EQ(minor.size(), 20u);
    // One every 5 s: the first a sixth of a part from the axis's start.
    EXPECT_NEAR(minor.front(), plotArea().left() + part / 6, 2);
    EXPECT_NEAR(minor.back(), plotArea().right() - part / 6, 2);
}

} // namespace
} // namespace nuvra
