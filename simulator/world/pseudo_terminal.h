#pragma once

#include "platform/serial_port.h"
#include "simulator/world/far_end.h"
#include "simulator/world/paced_line.h"

#include <QString>

#include <memory>
#include <variant>

class QSocketNotifier;

namespace nuvra {
class Clock;
}

namespace nuvra::simulator {

/// A pseudo-terminal with a link to it, on which a program opens its serial port as it would a real one. What
/// passes is paced at the line's rate both ways. The link goes when the terminal does.
class PseudoTerminal {
public:
    /// A stale link at `link` is replaced; anything else there is left alone and refused.
    static std::variant<std::unique_ptr<PseudoTerminal>, QString> make(Clock& clock, const QString& link,
                                                                       const LineSettings& line, FarEnd& end);
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    QString link() const { return m_link; }

private:
    PseudoTerminal(Clock& clock, int controller, int device, QString link, const LineSettings& line, FarEnd& end);
    void take();
    void put(const QByteArray& bytes);

    int m_controller; ///< our side
    int m_device;     ///< the program's side, kept open so that the terminal lives while no program has it
    QString m_link;
    PacedLine m_toFarEnd;
    PacedLine m_toProgram;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace nuvra::simulator
