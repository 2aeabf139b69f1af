#pragma once

#include "observer/base/panel.h"
#include "observer/base/settings.h"

namespace nuvra::observer {

/// Fits the main window to this aerodrome and its settings, once at start.
void setUpPanel(Panel& panel, const Settings& settings, QDate today);

} // namespace nuvra::observer
