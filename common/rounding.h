#pragma once

// The system rounds in three ways. Two are here; the third, half away from zero, belongs to the masks of number_text.h.
// A result beyond the range of int stops at its end, and NaN gives NoData.
namespace nuvra {

/// How a real number is stored as an integer: 2.5 gives 2 and 3.5 gives 4.
int roundHalfEven(double value);

/// The largest multiple of `step` that is not greater than the value: -0.5 gives -1.
int roundDown(double value, int step = 1);

} // namespace nuvra
