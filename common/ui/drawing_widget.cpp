#include "common/ui/drawing_widget.h"

#include "common/ui/bound_widgets.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace nuvra {

DrawingWidget::DrawingWidget(const Drawing& drawing, const QString& name, QString fontFamily)
    : m_drawing{drawing}, m_fontFamily{std::move(fontFamily)} {
    setMinimumSize(drawing.size());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    follow(drawing, this, name, [this] { update(); });
}

void DrawingWidget::paintEvent(QPaintEvent*) {
    QPainter painter{this};
    painter.fillRect(rect(), m_drawing.backColor());
    const QSize size = m_drawing.size();
    const double across = static_cast<double>(width()) / std::max(size.width(), 1);
    const double down = static_cast<double>(height()) / std::max(size.height(), 1);
    // Lines and letters grow with the shorter of the two stretches, so that no letter is drawn out of its shape.
    const double grown = std::min(across, down);
    const auto place = [across, down](QPointF point) { return QPointF{point.x() * across, point.y() * down}; };
    painter.setRenderHint(QPainter::Antialiasing);

    for (const Drawing::Line& line : m_drawing.lines()) {
        QPen pen{line.color};
        pen.setWidthF(line.width * grown);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLine(place(line.from), place(line.to));
    }
    // The picture's points are its pixels at 96 to the inch. A text keeps its left edge and the middle of its height
    // where the picture put them: a value beside the axis stays level with its grid line.
    const double pixels = std::max(1.0, m_drawing.fontPoints() * 96 / 72);
    QFont font{m_fontFamily};
    font.setPixelSize(static_cast<int>(std::lround(pixels)));
    const double middle = QFontMetricsF{font}.height() / 2;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels * grown))));
    const QFontMetricsF metrics{font};
    painter.setFont(font);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const Drawing::Text& text : m_drawing.texts()) {
        painter.setPen(text.color.isValid() ? text.color : QColor{Qt::black});
        const QPointF centre = place(QPointF{text.topLeft} + QPointF{0, middle});
        painter.drawText(QPointF{centre.x(), centre.y() - metrics.height() / 2 + metrics.ascent()}, text.text);
    }
}

} // namespace nuvra
