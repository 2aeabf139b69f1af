#pragma once

#include <cmath>

namespace nuvra::observer {

/// The distance R at which a light of `intensity` cd gives `threshold` lux through a visibility `V`, from
/// threshold = intensity × e^(−σR) / R² with σ = ln 20 / V: halving on ln R, where the law falls strictly.
inline double allardDistance(double V, double threshold, double intensity) {
    if (V < 20) return V;
    const double sigma = std::log(20.0) / V;
    const auto excess = [&](double u) { // ln of what the light gives over the threshold, at R = e^u
        return std::log(intensity) - sigma * std::exp(u) - 2 * u - std::log(threshold);
    };
    double low = -30;
    double high = 30;
    for (int i = 0; i < 200; ++i) {
        const double middle = (low + high) / 2;
        (excess(middle) > 0 ? low : high) = middle;
    }
    return std::exp((low + high) / 2);
}

} // namespace nuvra::observer
