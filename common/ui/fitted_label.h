#pragma once

#include <QLabel>

namespace nuvra {

/// One line of plain text that is never clipped and never moves its neighbours: the layout gives it its width, and a
/// text too long for that is set in a smaller font.
class FittedLabel : public QLabel {
public:
    explicit FittedLabel(const QFont& font);

    void showText(const QString& text);
    /// Asks the layout for room enough to show `sample` in the full font.
    void reserveRoomFor(const QString& sample);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitFont();

    QFont m_fullFont;
};

} // namespace nuvra
