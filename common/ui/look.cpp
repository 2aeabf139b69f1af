/*
 * Sets one style, a light palette and a default font on the application, and makes fonts from
 * family lists in which the second name stands in where the first is not installed.
 */
#include "common/ui/look.h"

#include <QApplication>
#include <QPalette>

namespace nuvra {
namespace {

QFont makeFont(const QStringList& families, int pixelSize, QFont::Weight weight) {
    QFont font{families};
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

} // namespace

void applyStationLook() {
    const QColor face{236, 236, 236};
    QPalette palette{face, face};
    // Disabled fields take the window's grey instead of the white that the palette derives for
    // Base from so light a colour.
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    QApplication::setStyle("Fusion");
    QApplication::setPalette(palette);
    QApplication::setFont(sansFont(15));
}

QFont sansFont(int pixelSize, QFont::Weight weight) {
    return makeFont({"Arial", "Liberation Sans"}, pixelSize, weight);
}

QFont monospaceFont(int pixelSize, QFont::Weight weight) {
    return makeFont({"Courier New", "Liberation Mono"}, pixelSize, weight);
}

} // namespace nuvra
