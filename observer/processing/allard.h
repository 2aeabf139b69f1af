#pragma once

// Allard's law: the distance at which a light of a given intensity is just seen, for a visibility and the least
// illuminance that the eye finds.
namespace nuvra::observer {

/// RVR in metres of a light of `intensity` cd seen at `threshold` lux through a visibility `V` in metres. A visibility
/// below 20 m comes back unchanged.
float CalcRVRAllard(float V, double threshold, float intensity);

/// The positive root of ln x + x + c = 0, to a relative 0.0001.
double SolveAllard(double c);

} // namespace nuvra::observer
