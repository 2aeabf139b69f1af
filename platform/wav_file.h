#pragma once

#include "platform/date_time.h"

#include <optional>

namespace nuvra {

/// How long a WAV file plays. Nothing when the file is missing or is no WAV file.
std::optional<Duration> wavLength(const QString& path);

} // namespace nuvra
