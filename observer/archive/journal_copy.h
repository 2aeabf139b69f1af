#pragma once

#include "observer/base/settings.h"

namespace nuvra::observer {

/// The copy of the records that the journal page shows, which its printout reads: "111" in the working folder, one
/// record a line, each ended by CR LF, in Windows-1251.
QString journalCopyPath(const Settings& settings);

} // namespace nuvra::observer
