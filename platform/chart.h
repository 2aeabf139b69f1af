#pragma once

#include "platform/date_time.h"
#include "platform/sql.h"

#include <QColor>
#include <QObject>
#include <QStringList>

#include <vector>

// A chart of values over time: what the program asks of a chart control, apart from how it is drawn. The view that
// draws it is in chart_view.h.
namespace nuvra {

/// One point: x a moment, y a value.
struct ChartPoint {
    DateTime x;
    double y = 0;
    QColor color;  ///< invalid: the series' own colour
    QString label; ///< written beside the point while the series shows labels; empty: the value itself

    bool operator==(const ChartPoint&) const = default;
};

/// How a series is drawn; fixed when the chart is made.
struct SeriesLook {
    enum class Style {
        Points,   ///< markers alone
        StepLine, ///< each value holds until the next one
        Line,     ///< straight from point to point
    };
    enum class Marker { None, Diamond, Circle, Triangle };

    Style style = Style::Points;
    QColor color;                 ///< of the markers, and of the line where no point says otherwise
    Marker marker = Marker::None; ///< drawn at each point
    QColor lineColor;             ///< invalid: the line takes the colours of its points
    double lineWidth = 1;         ///< pixels
    bool inLegend = true;
};

/// A series of points, always in ascending order of x.
///
/// A line's segment takes the colour of the point at its right end. A point in the chart's background colour is not
/// marked, and the segment that ends at it is not drawn: a gap gives that colour to its own point and to the next.
struct ChartSeries {
    SeriesLook look;
    QString title; ///< its line in the legend
    std::vector<ChartPoint> points;
    bool labelsVisible = false;
    int labelEvery = 1; ///< a label on every n-th point, counting from the first
};

/// One axis: values upwards, or time to the right (held as days and their fractions, as DateTime counts them).
struct ChartAxis {
    bool automatic = true; ///< the range follows the values that the series hold
    double minimum = 0;
    double maximum = 1;
    bool logarithmic = false;
    QString title;
    QString labelFormat;  ///< for time: Qt's, as "mm:ss"; for values: empty
    double labelStep = 0; ///< for time: days between labels; 0 leaves it to the view
    int minorTicks = 0;
};

class Chart : public QObject {
    Q_OBJECT

public:
    enum class Axis { Left, Bottom };

    /// One series for each look. `background` is the colour of the chart's ground.
    explicit Chart(const std::vector<SeriesLook>& looks, QColor background = QColor{240, 240, 240});

    QColor background() const { return m_background; }

    int seriesCount() const { return static_cast<int>(m_series.size()); }
    const ChartSeries& series(int series) const { return m_series.at(series); }

    void clear(int series);
    void setSeriesTitle(int series, const QString& title);
    /// One point for each row: x from the column "Vremya", y from "Znach". Rows whose time or value cannot be read
    /// are left out.
    void fill(int series, const ResultSet& rows);
    /// Many points at once; `x` and `y` are as long as each other.
    void addPoints(int series, const std::vector<DateTime>& x, const std::vector<double>& y);
    void addPoint(int series, DateTime x, double y, QColor color = {}, const QString& label = {});
    /// Point `index` counts in ascending order of x.
    void setPointColor(int series, int index, QColor color);
    double pointY(int series, int index) const { return m_series.at(series).points.at(index).y; }
    /// Of an empty series 0.
    double maxY(int series) const;
    double minY(int series) const;
    void setLabelsVisible(int series, bool visible);
    void setLabelEvery(int series, int every);

    bool isLegendVisible() const { return m_legendVisible; }
    void setLegendVisible(bool visible);

    const QStringList& title() const { return m_title; }
    QColor titleColor() const { return m_titleColor; }
    void clearTitle();
    void addTitleLine(const QString& line);
    void setTitleColor(QColor color);

    const ChartAxis& axis(Axis axis) const { return axis == Axis::Left ? m_left : m_bottom; }
    /// All at once, when the chart is made.
    void setAxis(Axis which, const ChartAxis& axis);
    void setAutomatic(Axis axis, bool automatic);
    void setMinimum(Axis axis, double minimum);
    void setMaximum(Axis axis, double maximum);
    void setLogarithmic(Axis axis, bool logarithmic);
    /// The bottom axis from `first` to `last`.
    void setTimeRange(DateTime first, DateTime last);
    /// A moment as the bottom axis counts it, and back.
    static double daysOf(DateTime time);
    static DateTime timeOf(double days);

    /// The operator clicked the chart. `point` is the index of the first series' point under the mouse, or -1.
    void click(int point) { emit clicked(point); }

signals:
    /// Whatever has changed; the view draws the chart anew.
    void changed();
    void clicked(int point);

private:
    ChartAxis& axisOf(Axis axis) { return axis == Axis::Left ? m_left : m_bottom; }
    void insert(ChartSeries& series, ChartPoint point);

    QColor m_background;
    std::vector<ChartSeries> m_series;
    bool m_legendVisible = false;
    QStringList m_title;
    QColor m_titleColor{Qt::black};
    ChartAxis m_left;
    ChartAxis m_bottom;
};

} // namespace nuvra
