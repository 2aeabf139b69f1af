#include "platform/chart_view.h"

#include "platform/chart.h"

#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>

namespace nuvra {
namespace {

constexpr double ClickReach = 6;    // pixels from a marker's centre that still take it
constexpr int MarkerSize = 10;      // pixels
constexpr int DefaultTimeTicks = 7; // labels of a time axis that has no step of its own
constexpr int MostTimeTicks = 61;
constexpr qreal LegendInset = 8;     // pixels between the plot and the legend beside it
constexpr qreal LegendPadding = 6;   // pixels around the legend's lines
constexpr int RightMargin = 12;      // pixels right of the plot, for the time axis's last label
constexpr int MostValueParts = 10;   // a fixed value axis is labelled at no more than this many steps
constexpr qreal MinorTickLength = 3; // pixels below the plot; shorter than the labelled ticks

/// A round step (1, 2 or 5 times a power of ten) that divides `span` into at most `MostValueParts` parts.
double roundStep(double span) {
    const double least = span / MostValueParts;
    const double power = std::pow(10.0, std::floor(std::log10(least)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= least * (1 - 1e-9)) return factor * power;
    return 10 * power;
}

QColor colourOf(const ChartSeries& series, const ChartPoint& point) {
    return point.color.isValid() ? point.color : series.look.color;
}

QImage markerImage(SeriesLook::Marker marker, QColor colour) {
    QImage image{MarkerSize, MarkerSize, QImage::Format_ARGB32_Premultiplied};
    image.fill(Qt::transparent);
    QPainter painter{&image};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    constexpr qreal Whole = MarkerSize;
    constexpr qreal Half = Whole / 2;
    switch (marker) {
    case SeriesLook::Marker::Diamond:
        painter.drawPolygon(QPolygonF{{{Half, 0}, {Whole, Half}, {Half, Whole}, {0, Half}}});
        break;
    case SeriesLook::Marker::Circle: painter.drawEllipse(QRectF{0, 0, Whole, Whole}); break;
    case SeriesLook::Marker::Triangle: painter.drawPolygon(QPolygonF{{{Half, 0}, {Whole, Whole}, {0, Whole}}}); break;
    case SeriesLook::Marker::None: break;
    }
    return image;
}

/// Moments as the time axis counts them: milliseconds since 1970 of this computer's local time, the time in which the
/// axis writes its labels. Converting a local time is slow, so it is done once for each hour.
class AxisTime {
public:
    qreal of(DateTime time) {
        const DateTime hour = time.startOf(std::chrono::hours{1});
        if (hour != m_hour || !m_known) {
            m_hour = hour;
            m_known = true;
            m_hourStart = QDateTime{hour.date(), hour.time()}.toMSecsSinceEpoch();
        }
        return static_cast<qreal>(m_hourStart + (time - hour).count());
    }

private:
    DateTime m_hour;
    bool m_known = false;
    qint64 m_hourStart = 0;
};

/// The labels of a time axis: every `labelStep`, or else every round number of minutes or hours that divides the
/// axis into at most ten parts.
int timeTicks(const ChartAxis& axis) {
    constexpr double Minute = 1.0 / 1440;
    const double span = axis.maximum - axis.minimum;
    if (axis.labelStep > 0)
        return static_cast<int>(std::clamp(std::lround(span / axis.labelStep) + 1, 2L, long{MostTimeTicks}));
    for (const double minutes : {1, 2, 5, 10, 15, 20, 30, 60, 120, 180, 240, 360, 720, 1440}) {
        const double parts = span / (minutes * Minute);
        if (parts <= 10.001 && std::abs(parts - std::round(parts)) < 1e-4 && parts >= 1)
            return static_cast<int>(std::lround(parts)) + 1;
    }
    return DefaultTimeTicks;
}

// Where values fall on the plot, in the chart's own coordinates.
struct PlotFrame {
    QRectF area;
    qreal left = 0, right = 1;  // the time axis, as AxisTime counts it
    double bottom = 0, top = 1; // the value axis
    bool logarithmic = false;

    std::optional<QPointF> at(qreal x, double y) const {
        if (logarithmic && y <= 0) return std::nullopt;
        const double low = logarithmic ? std::log10(bottom) : bottom;
        const double high = logarithmic ? std::log10(top) : top;
        const double value = logarithmic ? std::log10(y) : y;
        if (right <= left || high <= low) return std::nullopt;
        return QPointF{area.left() + (x - left) / (right - left) * area.width(),
                       area.bottom() - (value - low) / (high - low) * area.height()};
    }
};

struct ValueLabel {
    qreal x;
    double y;
    QString text;
    QColor colour;
};

class ChartView final : public QChartView {
public:
    // Given its chart at once: a chart set later would leave the view's own first one behind.
    explicit ChartView(Chart& chart) : QChartView{new QChart}, m_chart{&chart}, m_plot{QChartView::chart()} {
        setRenderHint(QPainter::Antialiasing);
        setRubberBand(QChartView::NoRubberBand);
        // A new legend moves the plot and all its labels: partial updates would leave pieces of the old ones.
        setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
        setMinimumSize(320, 240);

        m_plot->setAnimationOptions(QChart::NoAnimation);
        m_plot->legend()->hide(); // ours lists one line for each of the model's series
        m_plot->setBackgroundRoundness(0);
        m_plot->setDropShadowEnabled(false);
        m_plot->setMargins(QMargins{4, 4, RightMargin, 4});
        m_plot->setPlotAreaBackgroundVisible(true);

        QFont title = font();
        title.setPixelSize(16);
        title.setBold(true);
        m_plot->setTitleFont(title);
        m_labelFont = font();
        m_labelFont.setPixelSize(12);
        m_axisFont = font();
        m_axisFont.setPixelSize(13);

        m_time = new QDateTimeAxis;
        styleAxis(m_time);
        // A label cut to "12:..." says nothing; whole ones stand close but can be read.
        m_time->setTruncateLabels(false);
        m_plot->addAxis(m_time, Qt::AlignBottom);
        setValueAxis(false);

        // The time axis draws no minor ticks of its own.
        m_minorTimeTicks = new QGraphicsPathItem{m_plot};
        m_minorTimeTicks->setZValue(100);

        m_legend = new QGraphicsRectItem{m_plot};
        m_legend->setZValue(200);
        m_legend->setPen(QPen{QColor{120, 120, 120}});
        m_legend->setBrush(Qt::white);
        m_legend->hide();

        connect(&chart, &Chart::changed, this, [this] { requestRedraw(); });
        connect(m_plot, &QChart::plotAreaChanged, this, [this] { placeOverlays(); });
        redraw();
    }

protected:
    void showEvent(QShowEvent* event) override {
        QChartView::showEvent(event);
        if (m_stale) redraw();
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton || !m_chart) return QChartView::mousePressEvent(event);
        if (m_pending || m_stale) redraw(); // the indices must be those of the points on the screen
        const QPointF at = m_plot->mapFromScene(mapToScene(event->position().toPoint()));
        event->accept();
        m_chart->click(pointAt(at));
    }

private:
    static constexpr int FirstSeries = 0;

    void styleAxis(QAbstractAxis* axis) const {
        axis->setLabelsFont(m_axisFont);
        axis->setTitleFont(m_axisFont);
        axis->setLabelsColor(Qt::black);
        axis->setGridLineColor(QColor{200, 200, 200});
        axis->setMinorGridLineColor(QColor{222, 222, 222});
    }

    // A change of the scale takes an axis of the other kind; the series move over to it.
    void setValueAxis(bool logarithmic) {
        if (m_values) {
            m_plot->removeAxis(m_values);
            delete m_values;
        }
        if (logarithmic) {
            auto* axis = new QLogValueAxis;
            axis->setBase(10);
            axis->setLabelFormat("%g");
            m_values = axis;
        } else {
            auto* axis = new QValueAxis;
            axis->setLabelFormat("%g");
            m_values = axis;
        }
        styleAxis(m_values);
        m_plot->addAxis(m_values, Qt::AlignLeft);
        for (QXYSeries* series : m_lines)
            series->attachAxis(m_values);
        for (QXYSeries* series : m_markers)
            series->attachAxis(m_values);
        m_logarithmic = logarithmic;
    }

    template <class Series>
    Series* pooled(std::vector<Series*>& pool, std::size_t& used) {
        if (used == pool.size()) {
            auto* series = new Series;
            m_plot->addSeries(series);
            series->attachAxis(m_time);
            series->attachAxis(m_values);
            pool.push_back(series);
        }
        return pool[used++];
    }

    // A page that nobody looks at is drawn when it is shown: the cloud chart changes every ten seconds, mostly unseen.
    void requestRedraw() {
        if (!isVisible()) {
            m_stale = true;
            return;
        }
        if (m_pending) return;
        m_pending = true;
        QMetaObject::invokeMethod(
            this, [this] { redraw(); }, Qt::QueuedConnection);
    }

    void redraw() {
        m_pending = false;
        m_stale = false;
        if (!m_chart) return;
        const Chart& chart = *m_chart;

        m_plot->setBackgroundBrush(chart.background());
        m_plot->setPlotAreaBackgroundBrush(chart.background());
        QStringList title;
        for (const QString& line : chart.title())
            title += line.toHtmlEscaped();
        m_plot->setTitle(title.join("<br>"));
        m_plot->setTitleBrush(chart.titleColor());

        const ChartAxis& left = chart.axis(Chart::Axis::Left);
        if (left.logarithmic != m_logarithmic) setValueAxis(left.logarithmic);
        setTimeAxis(chart.axis(Chart::Axis::Bottom));

        m_usedLines = m_usedMarkers = 0;
        m_labels.clear();
        m_seenLow = std::numeric_limits<double>::infinity();
        m_seenHigh = -std::numeric_limits<double>::infinity();
        for (int series = 0; series < chart.seriesCount(); ++series)
            drawSeries(chart.series(series));
        for (std::size_t n = m_usedLines; n < m_lines.size(); ++n)
            if (m_lines[n]->count() > 0) m_lines[n]->clear();
        for (std::size_t n = m_usedMarkers; n < m_markers.size(); ++n)
            if (m_markers[n]->count() > 0) m_markers[n]->clear();

        setValueRange(left);
        fillLegend();
        placeOverlays();
    }

    void setTimeAxis(const ChartAxis& axis) {
        m_frame.left = m_axisTime.of(Chart::timeOf(axis.minimum));
        m_frame.right = std::max(m_axisTime.of(Chart::timeOf(axis.maximum)), m_frame.left + 1000);
        m_time->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(m_frame.left)),
                         QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(m_frame.right)));
        m_time->setFormat(axis.labelFormat.isEmpty() ? QString{"hh:mm"} : axis.labelFormat);
        m_time->setTickCount(timeTicks(axis));
        m_time->setTitleText(axis.title);
    }

    // Automatic: from the values that are seen, with a little room above and below.
    std::pair<double, double> valueRange(const ChartAxis& axis) const {
        double low = axis.minimum;
        double high = axis.maximum;
        if (axis.automatic) {
            if (m_seenLow > m_seenHigh) {
                low = axis.logarithmic ? 1 : 0;
                high = axis.logarithmic ? 10 : 1;
            } else if (axis.logarithmic) {
                low = m_seenLow / 1.25;
                high = m_seenHigh * 1.25;
            } else {
                const double room = m_seenHigh > m_seenLow ? (m_seenHigh - m_seenLow) * 0.05
                                                           : std::max(std::abs(m_seenHigh) * 0.05, 0.5);
                low = m_seenLow - room;
                high = m_seenHigh + room;
            }
        }
        if (axis.logarithmic) {
            if (high <= 0) high = 10;
            if (low <= 0 || low >= high) low = high / 1000;
        } else if (low >= high) {
            high = low + 1;
        }
        return {low, high};
    }

    void setValueRange(const ChartAxis& axis) {
        const auto [low, high] = valueRange(axis);
        m_frame.bottom = low;
        m_frame.top = high;
        m_frame.logarithmic = axis.logarithmic;
        m_values->setRange(low, high);
        m_values->setTitleText(axis.title);
        if (auto* log = qobject_cast<QLogValueAxis*>(m_values)) {
            log->setMinorTickCount(axis.minorTicks);
        } else if (auto* linear = qobject_cast<QValueAxis*>(m_values)) {
            setLinearTicks(*linear, axis, high - low);
            m_frame.bottom = linear->min();
            m_frame.top = linear->max();
        }
    }

    static void setLinearTicks(QValueAxis& linear, const ChartAxis& axis, double span) {
        linear.setMinorTickCount(axis.minorTicks);
        if (axis.automatic) {
            linear.setTickType(QValueAxis::TicksFixed);
            linear.applyNiceNumbers();
        } else {
            // A fixed range seldom divides into round parts: label round values inside it instead.
            linear.setTickType(QValueAxis::TicksDynamic);
            linear.setTickAnchor(0);
            linear.setTickInterval(roundStep(span));
        }
    }

    bool drawable(const ChartPoint& point) const { return !m_logarithmic || point.y > 0; }
    // A fixed axis shows no marker for a value beyond it, not even half of one at its edge.
    bool inRange(double y) const {
        const ChartAxis& axis = m_chart->axis(Chart::Axis::Left);
        return axis.automatic || (y >= axis.minimum && y <= axis.maximum);
    }
    bool seen(const ChartSeries& series, const ChartPoint& point) const {
        return drawable(point) && colourOf(series, point) != m_chart->background();
    }

    void drawSeries(const ChartSeries& series) {
        if (series.look.style != SeriesLook::Style::Points) drawLine(series);
        std::vector<qreal> x;
        x.reserve(series.points.size());
        for (const ChartPoint& point : series.points)
            x.push_back(m_axisTime.of(point.x));

        // Markers of one colour share a series.
        std::vector<std::pair<QRgb, QList<QPointF>>> groups;
        for (std::size_t n = 0; n < series.points.size(); ++n) {
            const ChartPoint& point = series.points[n];
            if (!seen(series, point)) continue;
            m_seenLow = std::min(m_seenLow, point.y);
            m_seenHigh = std::max(m_seenHigh, point.y);
            if (series.look.marker != SeriesLook::Marker::None && inRange(point.y)) {
                const QRgb colour = colourOf(series, point).rgba();
                auto group = std::find_if(groups.begin(), groups.end(), [&](auto& g) { return g.first == colour; });
                if (group == groups.end()) {
                    groups.emplace_back(colour, QList<QPointF>{});
                    group = std::prev(groups.end());
                }
                group->second.append({x[n], point.y});
            }
            if (series.labelsVisible && n % series.labelEvery == 0)
                m_labels.push_back({x[n], point.y,
                                    point.label.isEmpty() ? QString::number(std::llround(point.y)) : point.label,
                                    series.look.color});
        }
        for (auto& [colour, points] : groups) {
            QLineSeries* markers = pooled(m_markers, m_usedMarkers);
            markers->setPen(Qt::NoPen);
            markers->setPointsVisible(true);
            markers->setMarkerSize(MarkerSize);
            markers->setLightMarker(markerOf(series.look.marker, QColor::fromRgba(colour)));
            markers->replace(points);
        }
    }

    // A segment takes the colour of its right end, or the line's own; a segment whose right end is not seen is left
    // out. Neighbouring segments of one colour make one series.
    void drawLine(const ChartSeries& series) {
        const bool step = series.look.style == SeriesLook::Style::StepLine;
        QList<QPointF> run;
        QColor runColour;
        const auto flush = [&] {
            if (run.size() >= 2) {
                QLineSeries* line = pooled(m_lines, m_usedLines);
                QPen pen{runColour, series.look.lineWidth};
                pen.setCapStyle(Qt::FlatCap);
                line->setPen(pen);
                line->replace(run);
            }
            run.clear();
        };
        const auto& points = series.points;
        qreal previousX = points.empty() ? 0 : m_axisTime.of(points.front().x);
        for (std::size_t n = 1; n < points.size(); ++n) {
            const ChartPoint& from = points[n - 1];
            const ChartPoint& to = points[n];
            const qreal x = m_axisTime.of(to.x);
            const qreal fromX = previousX;
            previousX = x;
            if (!seen(series, to) || !drawable(from)) {
                flush();
                continue;
            }
            const QColor colour = series.look.lineColor.isValid() ? series.look.lineColor : colourOf(series, to);
            if (!run.isEmpty() && colour != runColour) flush();
            if (run.isEmpty()) {
                run.append({fromX, from.y});
                runColour = colour;
            }
            if (step) run.append({x, from.y});
            run.append({x, to.y});
        }
        flush();
    }

    const QImage& markerOf(SeriesLook::Marker marker, QColor colour) {
        const auto key = std::pair{static_cast<int>(marker), colour.rgba()};
        auto found = m_markerImages.find(key);
        if (found == m_markerImages.end()) found = m_markerImages.emplace(key, markerImage(marker, colour)).first;
        return found->second;
    }

    void fillLegend() {
        for (QGraphicsItem* item : m_legend->childItems())
            delete item;
        const Chart& chart = *m_chart;
        qreal y = LegendPadding;
        qreal width = 0;
        for (int n = 0; n < chart.seriesCount(); ++n) {
            const ChartSeries& series = chart.series(n);
            if (!series.look.inLegend) continue;
            auto* text = new QGraphicsSimpleTextItem{series.title, m_legend};
            text->setFont(m_axisFont);
            text->setBrush(series.look.color);
            const QRectF box = text->boundingRect();
            const qreal symbolX = LegendPadding;
            const qreal textX = symbolX + MarkerSize + 6;
            if (series.look.marker != SeriesLook::Marker::None) {
                auto* symbol = new QGraphicsPixmapItem{
                    QPixmap::fromImage(markerOf(series.look.marker, series.look.color)), m_legend};
                symbol->setPos(symbolX, y + (box.height() - MarkerSize) / 2);
            } else {
                auto* symbol = new QGraphicsRectItem{symbolX, y + box.height() / 2 - 1.5, MarkerSize, 3, m_legend};
                symbol->setPen(Qt::NoPen);
                symbol->setBrush(series.look.color);
            }
            text->setPos(textX, y);
            width = std::max(width, textX + box.width());
            y += box.height() + 2;
        }
        m_legend->setRect(0, 0, width + LegendPadding, y + LegendPadding - 2);
        const bool shown = chart.isLegendVisible() && width > 0;
        m_legend->setVisible(shown);
        // The legend stands right of the plot, so that it never hides the latest values at the right edge.
        const int right = shown ? static_cast<int>(std::ceil(m_legend->rect().width() + 2 * LegendInset)) : RightMargin;
        if (m_plot->margins().right() != right) {
            QMargins margins = m_plot->margins();
            margins.setRight(right);
            m_plot->setMargins(margins);
        }
    }

    void placeOverlays() {
        m_frame.area = m_plot->plotArea();
        m_legend->setPos(m_frame.area.right() + LegendInset, m_frame.area.top());
        placeMinorTimeTicks();

        while (m_labelItems.size() < m_labels.size()) {
            auto* item = new QGraphicsSimpleTextItem{m_plot};
            item->setFont(m_labelFont);
            item->setZValue(100);
            m_labelItems.push_back(item);
        }
        for (std::size_t n = 0; n < m_labelItems.size(); ++n) {
            QGraphicsSimpleTextItem* item = m_labelItems[n];
            const std::optional<QPointF> at =
                n < m_labels.size() ? m_frame.at(m_labels[n].x, m_labels[n].y) : std::nullopt;
            if (!at || !m_frame.area.contains(*at)) {
                item->hide();
                continue;
            }
            item->setText(m_labels[n].text);
            item->setBrush(m_labels[n].colour);
            const QRectF box = item->boundingRect();
            item->setPos(at->x() - box.width() / 2, at->y() - box.height() - MarkerSize / 2.0);
            item->show();
        }
    }

    // Evenly between the labelled ticks, which divide the axis into equal parts.
    void placeMinorTimeTicks() {
        const int minors = m_chart ? m_chart->axis(Chart::Axis::Bottom).minorTicks : 0;
        const int parts = m_time->tickCount() - 1;
        QPainterPath ticks;
        if (minors > 0 && parts > 0 && m_time->isVisible()) {
            const QRectF& area = m_frame.area;
            const qreal part = area.width() / parts;
            for (int major = 0; major < parts; ++major)
                for (int minor = 1; minor <= minors; ++minor) {
                    const qreal x = area.left() + (major + static_cast<qreal>(minor) / (minors + 1)) * part;
                    ticks.moveTo(x, area.bottom());
                    ticks.lineTo(x, area.bottom() + MinorTickLength);
                }
        }
        m_minorTimeTicks->setPen(QPen{m_time->linePen().color(), 1});
        m_minorTimeTicks->setPath(ticks);
    }

    // The first series' nearest point that is seen and inside the plot, when it is near enough.
    int pointAt(QPointF at) const {
        const Chart& chart = *m_chart;
        if (chart.seriesCount() <= FirstSeries) return -1;
        const ChartSeries& series = chart.series(FirstSeries);
        AxisTime time;
        int nearest = -1;
        double best = ClickReach * ClickReach;
        for (std::size_t n = 0; n < series.points.size(); ++n) {
            const ChartPoint& point = series.points[n];
            if (!seen(series, point)) continue;
            const std::optional<QPointF> marker = m_frame.at(time.of(point.x), point.y);
            if (!marker || !m_frame.area.contains(*marker)) continue;
            const QPointF away = *marker - at;
            const double distance = QPointF::dotProduct(away, away);
            if (distance <= best) {
                best = distance;
                nearest = static_cast<int>(n);
            }
        }
        return nearest;
    }

    QPointer<Chart> m_chart;
    QChart* m_plot;
    QDateTimeAxis* m_time = nullptr;
    QAbstractAxis* m_values = nullptr;
    bool m_logarithmic = false;
    PlotFrame m_frame;
    AxisTime m_axisTime;
    bool m_pending = false;
    bool m_stale = false; // changed while hidden

    std::vector<QLineSeries*> m_lines; // kept from one drawing to the next; the unused ones are empty
    std::size_t m_usedLines = 0;
    // Markers are a line series without its line: a scatter series makes an item of each of its points.
    std::vector<QLineSeries*> m_markers;
    std::size_t m_usedMarkers = 0;
    std::map<std::pair<int, QRgb>, QImage> m_markerImages;
    double m_seenLow = std::numeric_limits<double>::infinity();
    double m_seenHigh = -std::numeric_limits<double>::infinity();

    std::vector<ValueLabel> m_labels;
    std::vector<QGraphicsSimpleTextItem*> m_labelItems;
    QGraphicsRectItem* m_legend = nullptr;
    QGraphicsPathItem* m_minorTimeTicks = nullptr;
    QFont m_labelFont;
    QFont m_axisFont;
};

} // namespace

QWidget* chartViewFor(Chart& chart, const QString& name) {
    auto* view = new ChartView{chart};
    view->setObjectName(name);
    return view;
}

} // namespace nuvra
