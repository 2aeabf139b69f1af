/*
 * Collects a picture as two lists, lines and texts, and announces it only in show(), so a redraw
 * is clear(), the new lines and texts, then show().
 */
#include "common/drawing.h"

namespace nuvra {

Drawing::Drawing(QSize size, QColor ground, double fontPoints) : m_size{size}, m_fontPoints{fontPoints} {
    setBackColor(ground);
}

void Drawing::clear() {
    m_lines.clear();
    m_texts.clear();
}

void Drawing::line(QPoint from, QPoint to, QColor color, int width) {
    m_lines.push_back({from, to, color, width});
}

void Drawing::text(QPoint topLeft, const QString& text, QColor color) {
    m_texts.push_back({topLeft, text, color});
}

void Drawing::show() {
    emit changed();
}

} // namespace nuvra
