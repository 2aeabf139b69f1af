/*
 * Measures the angle clockwise from north by giving atan2 east first, so (1, 0) yields 90.
 */
#include "common/bearing.h"

#include <cmath>

namespace nuvra {

float GetVectorDir(float east, float north) {
    if (east == 0 && north == 0) return 0;
    const double angle = std::atan2(double{east}, double{north});
    const auto degrees = static_cast<float>((angle < 0 ? angle + 2 * WindPi : std::abs(angle)) * 180 / WindPi);
    // Narrowing to float can round an angle up to 360.
    return degrees < 360 ? degrees : 0;
}

} // namespace nuvra
