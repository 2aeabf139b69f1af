#pragma once

#include <QApplication>

namespace nuvra::bench {

/// Makes the benchmarks' one application object, on a screen that exists only in memory, before the first widget.
inline void allowWidgets() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "benchmarks";
    static char* argv[] = {name, nullptr};
    static QApplication application{argc, argv};
}

} // namespace nuvra::bench
