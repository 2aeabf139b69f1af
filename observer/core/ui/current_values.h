#pragma once

#include "observer/base/panel.h"

class QWidget;

namespace nuvra::observer {

/// The upper part of the main window. The first runway end is on the left throughout, the second on the right.
QWidget* currentValues(const Panel& panel);

} // namespace nuvra::observer
