#pragma once

#include <QColor>

namespace nuvra::color {

// The 16-colour palette, in the order of its codes.
constexpr QColor Black{0, 0, 0};
constexpr QColor Navy{0, 0, 128};
constexpr QColor Green{0, 128, 0};
constexpr QColor Teal{0, 128, 128};
constexpr QColor Maroon{128, 0, 0};
constexpr QColor Purple{128, 0, 128};
constexpr QColor Olive{128, 128, 0};
constexpr QColor LightGrey{192, 192, 192};
constexpr QColor Grey{128, 128, 128};
constexpr QColor Blue{0, 0, 255};
constexpr QColor LightGreen{0, 255, 0};
constexpr QColor LightCyan{0, 255, 255};
constexpr QColor Red{255, 0, 0};
constexpr QColor Magenta{255, 0, 255};
constexpr QColor Yellow{255, 255, 0};
constexpr QColor White{255, 255, 255};

constexpr QColor DarkGreen{0, 64, 0};
constexpr QColor PaleCyan{128, 255, 255};

/// The grounds of the two wind frames.
constexpr QColor WorkingEnd{101, 0, 0};
constexpr QColor OtherEnd = DarkGreen;

} // namespace nuvra::color
