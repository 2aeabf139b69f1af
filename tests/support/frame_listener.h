#pragma once

#include "platform/code_page.h"
#include "platform/serika.h"
#include "tests/support/observer_rig.h"

namespace nuvra::observer {

/// The dispatcher's display as far as the shared line goes: it only listens.
class FrameListener {
public:
    explicit FrameListener(ObserverRig& rig) : m_line{rig.clock}, m_port{m_line, rig.clock} {
        m_line.attach(1, rig.world->sharedLine()->display(), {.baud = 1200});
        EXPECT_TRUE(m_port.skOpenComm(1) && m_port.skSetState({.baud = 1200}));
    }

    /// The payload of the last whole frame heard, split into its fields; what came before it is forgotten.
    QStringList lastFrame() {
        m_heard += m_port.skReadComm(1 << 16);
        const qsizetype end = m_heard.lastIndexOf(">}");
        const qsizetype start = m_heard.lastIndexOf("{<", end);
        if (start < 0 || end < 0) return {};
        m_heard.remove(0, start);
        const QByteArray payload = m_heard.mid(2, end - start - 3); // the check character stands before ">}"
        return decode(payload).split(';');
    }

private:
    simulator::MemoryLines m_line;
    Serika m_port;
    QByteArray m_heard;
};

} // namespace nuvra::observer
