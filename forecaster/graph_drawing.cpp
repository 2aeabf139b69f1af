#include "forecaster/graph_drawing.h"

#include "common/colors.h"
#include "common/number_text.h"
#include "common/rounding.h"

#include <cmath>
#include <optional>

namespace nuvra::forecaster {
namespace {

constexpr int Left = 50;       // the value axis
constexpr int Right = 410;     // the end of the grid and of the points
constexpr int Bottom = 120;    // the time axis, where the lowest mark lies
constexpr int GridStep = 25;   // pixels between two value marks
constexpr float Missing = -90; // a point at or below it is a gap
constexpr float Unscanned = -99;
constexpr float StartLow = 500000;
constexpr float StartHigh = -1000;

// Four values that the curve singles out: they are drawn one lower, and the segment that ends at one of them is red.
bool isRangeMark(float value) {
    return value == 1001 || value == 2001 || value == 6001 || value == 7501;
}

struct Range {
    float low = StartLow;
    float high = StartHigh;
};

// In the 3-hour graph values of 9990 and more do not raise the scale; they are drawn beyond the top of the picture.
template <size_t N>
Range scan(const std::array<float, N>& points, bool capHigh) {
    Range range;
    for (size_t i = 1; i < N; ++i) {
        const float v = points[i];
        if (v <= Unscanned) continue;
        if (v < range.low) range.low = v;
        if (v > range.high && (!capHigh || v < 9990)) range.high = v;
    }
    if (isRangeMark(range.low)) range.low -= 2;
    return range;
}

void drawFrame(Drawing& picture) {
    picture.clear();
    picture.line({Left, 10}, {Left, Bottom}, color::Navy);
    picture.line({Left, Bottom}, {420, Bottom}, color::Navy);
    for (const int y : {20, 70})
        picture.line({Left, y}, {Right, y}, color::Green);
    for (const int y : {45, 95})
        picture.line({Left, y}, {Right, y}, color::LightGrey);
}

// The curve in the points' order. The first segment is black, later ones dark magenta; a segment across a gap is
// light grey, and one that ends at a range mark red unless it crosses a gap.
template <size_t N, typename X, typename Y>
void drawCurve(Drawing& picture, const std::array<float, N>& points, int width, X x, Y y) {
    std::optional<QPoint> previous;
    QColor c = color::Black;
    for (size_t i = 1; i < N; ++i) {
        float v = points[i];
        if (v <= Missing) {
            c = color::LightGrey;
            continue;
        }
        QColor segment = c;
        if (isRangeMark(v)) {
            v -= 1;
            if (c != color::LightGrey) segment = color::Red;
        }
        const QPoint here{x(static_cast<int>(i)), y(v)};
        if (!previous) {
            c = color::Black;
        } else {
            picture.line(*previous, here, segment, width);
            c = color::Purple;
        }
        previous = here;
    }
}

} // namespace

float FormatChisloOsi(Drawing& PicGraf, float high, float& low) {
    const float d = high - low;
    float step = 0;
    if (d < 1) {
        low = std::floor(low * 10.0F) * 0.1F;
        step = std::max(std::floor((high - low) * 10.0F / 4 + 1) * 0.1F, 0.1F);
    } else if (d < 2) {
        low = std::floor(low * 2.0F) * 0.5F;
        step = 0.5F;
    } else if (d < 10) {
        low = std::floor(low);
        step = std::max(std::floor((high - low) / 4 + 1), 1.0F);
    } else if (d < 100) {
        low = std::floor(low * 0.2F) * 5;
        step = std::floor((high - low) * 0.2F / 4 + 1) * 5;
    } else if (d < 500) {
        low = std::floor(low * 0.1F) * 10;
        step = std::floor((high - low) * 0.1F / 4 + 1) * 10;
    } else {
        low = std::floor(low * 0.02F) * 50;
        step = std::floor((high - low) * 0.02F / 4 + 1) * 50;
    }
    for (int i = 0; i <= 4; ++i) {
        QString text = masked(low + static_cast<float>(i) * step, "####0.#").trimmed();
        if (text.endsWith('.')) text.chop(1);
        const int y = i == 0 ? 110 : 115 - GridStep * i;
        PicGraf.text({Left - 8 * static_cast<int>(text.size()), y}, text, color::Black);
    }
    return step;
}

void DrawGrafSutki(Drawing& PicGraf, const SeriyaSutki& points, DateTime G) {
    Range range = scan(points, false);
    drawFrame(PicGraf);
    for (int k = 0; k <= 24; ++k) {
        const int x = Right - 15 * k;
        const int hour = (G - k * 1h).hour();
        const bool third = hour % 3 == 0;
        const QColor mark = third ? color::Teal : color::LightGrey;
        if (third && hour == 0) {
            const DateTime day = k == 24 ? G - 24h : G;
            PicGraf.text({x - 12, Bottom}, day.toString("dd.MM"), color::Maroon);
        } else if (third) {
            PicGraf.text({x - 5, Bottom}, masked(hour, "00"), color::Black);
        }
        if (x != Left) PicGraf.line({x, 20}, {x, Bottom}, mark);
    }
    if (range.high != StartHigh) {
        const float step = FormatChisloOsi(PicGraf, range.high, range.low);
        drawCurve(
            PicGraf, points, 1, [](int b) { return 15 * b + 35; },
            [&](float v) { return roundHalfEven(Bottom - (v - range.low) * GridStep / step); });
    }
    PicGraf.show();
}

void DrawGraf3Chasa(Drawing& PicGraf, const Seriya3Chasa& points, DateTime G) {
    Range range = scan(points, true);
    drawFrame(PicGraf);
    const int m = G.minute();
    for (int j = 1; j <= 15; ++j) {
        const int x = 30 * j + Left - 2 * m;
        if (x >= Left && x <= Right) PicGraf.line({x, 20}, {x, Bottom}, color::LightGrey);
    }
    for (const int x : {170, 290, 410})
        PicGraf.line({x - 2 * m, 20}, {x - 2 * m, 123}, color::Green);
    for (int j = 1; j <= 3; ++j) {
        const DateTime shown = G - (3 - j) * 1h;
        const int x = 120 * j + 40 - 2 * m;
        if (j == 1 || G.hour() == j)
            PicGraf.text({x - 25, 121}, shown.toString("dd.MM-hh") + "час", color::Black);
        else
            PicGraf.text({x, 121}, shown.toString("hh") + "час", color::Black);
    }
    if (range.high != StartHigh) {
        const float step = FormatChisloOsi(PicGraf, range.high, range.low);
        drawCurve(
            PicGraf, points, 2, [](int j) { return 2 * j + Left; },
            [&](float v) { return static_cast<int>(std::lround(Bottom - (v - range.low) * GridStep / step)); });
    }
    PicGraf.show();
}

} // namespace nuvra::forecaster
