#pragma once

#include "common/notices.h"
#include "common/settings_file.h"
#include "observer/base/settings.h"
#include "platform/paths.h"

namespace nuvra::observer {

/// Reads the main settings ("nastroyki") and tells the observer of what is missing or wrong in them.
/// Nothing when the station cannot work with them.
std::optional<Settings> ReadNastroyki(const SettingsFile& file, const Paths& paths, Notices& notices);

} // namespace nuvra::observer
