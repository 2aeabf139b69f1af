#include "common/ui/drawing_widget.h"

#include "common/ui/bound_widgets.h"

#include <QPainter>

#include <utility>

namespace nuvra {

DrawingWidget::DrawingWidget(const Drawing& drawing, const QString& name, QString fontFamily)
    : m_drawing{drawing}, m_fontFamily{std::move(fontFamily)} {
    setMinimumSize(drawing.size());
    QSizePolicy policy{QSizePolicy::Expanding, QSizePolicy::Expanding};
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    follow(drawing, this, name, [this] { update(); });
}

int DrawingWidget::heightForWidth(int width) const {
    const QSize size = m_drawing.size();
    return width * size.height() / std::max(size.width(), 1);
}

void DrawingWidget::paintEvent(QPaintEvent*) {
    QPainter painter{this};
    painter.fillRect(rect(), m_drawing.backColor());
    const QSize size = m_drawing.size();
    const double scale =
        std::min(static_cast<double>(width()) / size.width(), static_cast<double>(height()) / size.height());
    painter.translate((width() - size.width() * scale) / 2, (height() - size.height() * scale) / 2);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);

    for (const Drawing::Line& line : m_drawing.lines()) {
        QPen pen{line.color};
        pen.setWidthF(line.width);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLine(line.from, line.to);
    }
    // The picture's points are its pixels at 96 to the inch; a text keeps its place and its size within them.
    QFont font{m_fontFamily};
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(m_drawing.fontPoints() * 96 / 72))));
    painter.setFont(font);
    const QFontMetrics metrics{font};
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const Drawing::Text& text : m_drawing.texts()) {
        painter.setPen(text.color.isValid() ? text.color : QColor{Qt::black});
        painter.drawText(QPointF{text.topLeft} + QPointF{0, static_cast<double>(metrics.ascent())}, text.text);
    }
}

} // namespace nuvra
