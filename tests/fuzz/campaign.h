#pragma once

#include "tests/fuzz/targets.h"

#include <QString>

#include <chrono>
#include <cstdint>

namespace nuvra::fuzz {

struct CampaignResult {
    std::uint64_t inputs = 0;
    double seconds = 0;
};

/// Runs `count` mutated inputs from `seed` through the target, or as many as `timeLimit` allows when it is not 0. An
/// input that takes longer than `hangLimit`, or that crashes the process or trips a sanitizer, is written to
/// `crashFolder` as "<target>-<seed>-<n>.bin" and the process ends: the input can then be replayed alone. With
/// `progress`, the count so far goes to the error output once a minute.
CampaignResult runCampaign(const Target& target, std::uint64_t count, std::uint64_t seed, const QString& crashFolder,
                           std::chrono::milliseconds hangLimit, std::chrono::seconds timeLimit = {},
                           bool progress = false);

/// Runs one input through the target under the same watchdog.
void replay(const Target& target, const QByteArray& input, std::chrono::milliseconds hangLimit);

} // namespace nuvra::fuzz
