#pragma once

#include "common/controls.h"

#include <QPoint>
#include <QSize>

#include <vector>

// A picture box that rules draw on in its own pixels, y downwards: lines and texts on its ground, kept until it is
// cleared. The window scales the whole picture to the room it has.
namespace nuvra {

class Drawing : public Control {
    Q_OBJECT

public:
    struct Line {
        QPoint from;
        QPoint to;
        QColor color;
        int width = 1;

        bool operator==(const Line&) const = default;
    };
    struct Text {
        QPoint topLeft;
        QString text;
        QColor color;

        bool operator==(const Text&) const = default;
    };

    /// `size` is the picture in its pixels; `fontPoints` the size of its texts.
    Drawing(QSize size, QColor ground, double fontPoints);

    QSize size() const { return m_size; }
    double fontPoints() const { return m_fontPoints; }

    /// Everything drawn goes; the widget shows the bare ground until the picture is drawn again.
    void clear();
    /// Lines and texts wait until `show()`, so that one drawing reaches the screen as one change.
    void line(QPoint from, QPoint to, QColor color, int width = 1);
    void text(QPoint topLeft, const QString& text, QColor color);
    void show();

    const std::vector<Line>& lines() const { return m_lines; }
    const std::vector<Text>& texts() const { return m_texts; }

private:
    QSize m_size;
    double m_fontPoints;
    std::vector<Line> m_lines;
    std::vector<Text> m_texts;
};

} // namespace nuvra
