#include "observer/acquisition/platinum.h"

#include <cmath>

namespace nuvra::observer {

namespace {
/// A sensor's iteration settles in a few dozen rounds; one that has not settled by then never will.
constexpr int MaxRounds = 1000;
} // namespace

PlatinumReading CalcTempPt(float R, float A, float B, float C, float R0) {
    if (A == 0 || R0 == 0) return {PlatinumReading::Status::WrongCoefficients};
    const double r = R, a = A, b = B, c = C, r0 = R0;
    float t = 1;
    float step = 1;
    float prev = t;
    for (int round = 0; round < MaxRounds && !(step < 0.001f); ++round) {
        prev = t;
        const double p = prev;
        if (r >= r0)
            t = float((r / r0 - b * p * p - 1) / a);
        else
            t = float((r - (b * p * p + 1 + p * p * p * (p - 100) * c) * r0) / (r0 * a));
        step = std::fabs(t - prev);
        if (!std::isfinite(step)) return {PlatinumReading::Status::OutOfRange};
    }
    if (!(step < 0.001f)) return {PlatinumReading::Status::OutOfRange};
    return {PlatinumReading::Status::Value, prev};
}

} // namespace nuvra::observer
