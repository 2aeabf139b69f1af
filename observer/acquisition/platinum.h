#pragma once

// The temperature of a platinum resistance thermometer from its resistance, by its own coefficients.
namespace nuvra::observer {

/// What the conversion of one resistance gives.
struct PlatinumReading {
    enum class Status {
        Value,             ///< `celsius` holds the temperature
        WrongCoefficients, ///< A or R0 is 0: no resistance can ever be converted
        OutOfRange,        ///< this resistance gave no temperature: the iteration did not settle
    };
    Status status = Status::OutOfRange;
    float celsius = 0;

    bool ok() const { return status == Status::Value; }
};

/// Inverts R = R0·(1 + A·t + B·t²) above 0 °C, and R = R0·(1 + A·t + B·t² + C·(t − 100)·t³) below, by a fixed-point
/// iteration from t = 1 that stops when a step is below 0.001 °C and gives the iterate before that step.
PlatinumReading CalcTempPt(float R, float A, float B, float C, float R0);

} // namespace nuvra::observer
