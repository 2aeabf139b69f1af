#include "observer/processing/allard.h"

#include <cmath>
#include <limits>

namespace nuvra::observer {
namespace {

/// ln 20 to ten decimals: the contrast threshold of 5 % that defines the visibility.
constexpr double Ln20 = 2.9957322735;

double allardTerm(double x, double c) {
    return std::log(x) + x + c;
}

} // namespace

float CalcRVRAllard(float V, double threshold, float intensity) {
    if (V < 20) return V;
    const double c = std::log(V) + std::log(2 / Ln20) + std::log(threshold / intensity) / 2;
    return static_cast<float>(2 * V * SolveAllard(c) / Ln20);
}

double SolveAllard(double c) {
    // The root tends to 0 as c grows and without bound as c falls; a light of no intensity is seen nowhere.
    if (std::isnan(c)) return c;
    if (std::isinf(c)) return c > 0 ? 0 : std::numeric_limits<double>::infinity();

    double low = 100;
    double high = 100;
    if (allardTerm(100, c) < 0) {
        do {
            low = high;
            high *= 10;
        } while (!(allardTerm(high, c) > 0));
    } else {
        do {
            high = low;
            low /= 10;
        } while (!(allardTerm(low, c) < 0));
    }
    // Halve at least once, and stop where no number lies between the two ends.
    do {
        const double middle = (low + high) / 2;
        if (middle == low || middle == high) break;
        (allardTerm(middle, c) < 0 ? low : high) = middle;
    } while (high - low >= 0.0001 * high);
    return (low + high) / 2;
}

} // namespace nuvra::observer
