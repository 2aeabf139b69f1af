#pragma once

#include <QApplication>

namespace nuvra::bench {

/// The one application object of the benchmarks that draw widgets, on the screen that is only memory.
inline void needApplication() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "benchmarks";
    static char* argv[] = {name, nullptr};
    // Never destroyed: at the exit the libraries' own objects may be gone before its children.
    static const auto* application = new QApplication{argc, argv};
    Q_UNUSED(application);
}

} // namespace nuvra::bench
