#pragma once

#include <QColor>
#include <QString>

#include <array>

namespace nuvra::observer {

/// The service window of the visibility kits; while it shows a place, a silent ПЕЛЕНГ there is watched in its way.
inline constexpr auto VisibilityServiceWindow = "Form7";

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

    /// What the latest change of the face wrote, so that a window copies that and leaves what it has emptied since.
    enum Written : unsigned {
        Verdict = 1,     ///< verdict and its colour
        Measured = 2,    ///< a transmissometer's transparency, visibility and base
        Visibility = 4,  ///< the visibility alone
        PanelColumn = 8, ///< a ВВ-1's column and lamps
        PelengRows = 16, ///< a ПЕЛЕНГ's state, mode and bases
    };
    unsigned written = 0;
};

} // namespace nuvra::observer
