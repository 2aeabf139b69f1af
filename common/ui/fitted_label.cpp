/*
 * Keeps a line of text within the width it is given by choosing the font size anew whenever the
 * text or the width changes.
 */
#include "common/ui/fitted_label.h"

namespace nuvra {
namespace {

constexpr int SidePadding = 4;
constexpr int SmallestPixelSize = 9;

} // namespace

FittedLabel::FittedLabel(const QFont& font) : m_fullFont{font} {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setIndent(SidePadding);
    setFont(font);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setFixedHeight(fontMetrics().height() + 4);
}

void FittedLabel::showText(const QString& text) {
    if (text == this->text()) return;
    setText(text);
    fitFont();
}

void FittedLabel::reserveRoomFor(const QString& sample) {
    const int frame = width() - contentsRect().width();
    setMinimumWidth(QFontMetrics{m_fullFont}.horizontalAdvance(sample) + 2 * SidePadding + frame);
}

void FittedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fitFont();
}

void FittedLabel::fitFont() {
    const int room = contentsRect().width() - 2 * SidePadding;
    // Starting from the full font lets the text grow back when there is room. A frameless label 38
    // wide leaves 30 for text. The font must be sized in pixels: one sized in points reports -1
    // and is not shrunk.
    QFont font = m_fullFont;
    while (font.pixelSize() > SmallestPixelSize && QFontMetrics{font}.horizontalAdvance(text()) > room)
        font.setPixelSize(font.pixelSize() - 1);
    setFont(font);
}

} // namespace nuvra
