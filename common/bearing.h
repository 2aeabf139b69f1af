#pragma once

// Bearings are degrees clockwise from north.
namespace nuvra {

/// Pi as all wind arithmetic takes it.
constexpr double WindPi = 3.14159265;

/// The same bearing in 0..359.
constexpr int intoCircle(int degrees) {
    return (degrees % 360 + 360) % 360;
}

/// The bearing of a vector, from 0 up to but not including 360. The null vector has the bearing 0.
float GetVectorDir(float east, float north);

} // namespace nuvra
