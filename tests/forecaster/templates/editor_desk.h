#pragma once

#include "common/notices.h"
#include "tests/support/operator.h"
#include "tests/support/test_platform.h"

namespace nuvra::forecaster {

/// What a template editor has around it in the program: the window stack, notices that a person answers at once, a
/// keyboard whose Caps Lock the test reads, and the main window's two TREND boxes.
struct EditorDesk {
    ManualClock clock{at("2031-03-14 09:28:00")};
    WindowStack windows;
    Notices notices{clock, windows};
    Operator person{notices};
    ListedLayouts keyboard;
    TextBox TextTrend;
    TextBox TextTrendMetrep;
};

} // namespace nuvra::forecaster
