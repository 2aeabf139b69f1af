#pragma once

#include <QApplication>

namespace nuvra::bench {

/// The one application object of the benchmarks that draw widgets, on the screen that is only memory.
inline void needApplication() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "benchmarks";
    static char* argv[] = {name, nullptr};
    static QApplication application{argc, argv};
}

} // namespace nuvra::bench
