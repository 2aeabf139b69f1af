#pragma once

#include "common/notices.h"

namespace nuvra::observer {

/// True, after telling the observer, when a typed number holds a comma: reading would stop there and lose the fraction.
bool ProvDecimalComma(const QString& typed, Notices& notices);

} // namespace nuvra::observer
