#pragma once

#include "platform/termination.h"

#include <QApplication>

#include <optional>

namespace nuvra {

/// The application object of each of the station's programs: one look for all of them, notices that come and go
/// before the main window is there, and the system's requests to end the program, which end it as a power cut would
/// but with its files closed.
class StationApplication : public QApplication {
public:
    StationApplication(int& argc, char** argv);

    /// The exit code of a request of the system, once one came.
    std::optional<int> terminated() const { return m_terminated; }

private:
    Termination m_termination;
    std::optional<int> m_terminated;
};

} // namespace nuvra
