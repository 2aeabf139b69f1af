#pragma once

#include <QColor>
#include <QString>

#include <array>

namespace nuvra::observer {

/// What the visibility windows show of one kit: its last answer and its state, whatever its type.
struct VisibilityFace {
    QString verdict; ///< "Измеритель исправен", "Измеритель неисправен", or a ПЕЛЕНГ's note
    QColor verdictColor;
    QString visibility; ///< m, "###0.##" or as the instrument gave it

    // A transmissometer.
    QString transparency; ///< per cent, "##0.##"
    QString base;         ///< "ОБ" or "ОД"

    // A ВВ-1's column of its panel.
    QString mean, first, second; ///< m, each after a blank
    std::array<QColor, 2> glasses;
    std::array<QColor, 8> stateLamps; ///< by the bit of the state byte

    // A ПЕЛЕНГ.
    QString state; ///< the state digit's text
    QString mode;  ///< the mode digit's text
    QString nearBase, farBase;
};

} // namespace nuvra::observer
