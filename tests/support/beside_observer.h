#pragma once

#include "simulator/world/memory_lines.h"
#include "tests/support/observer_rig.h"
#include "tests/support/operator.h"

#include <functional>

namespace nuvra {

/// A display program beside an observer, on its side of the observer's shared line and on its clock, with the
/// sample's settings and an archive of its own.
template <typename Program>
struct Beside {
    /// `prepare` may change the sample's files before the program starts.
    Beside(observer::ObserverRig& rig, const QString& sample, simulator::FarEnd& side,
           const std::function<void(Sandbox&)>& prepare = {})
        : m_lines{rig.clock} {
        files.copySample(sample);
        if (prepare) prepare(files);
        m_lines.attach(2, side, {.baud = 1200});
        program = std::make_unique<Program>(
            Platform{rig.clock, m_paths, m_lines, m_speaker, *rig.devicesInUse, m_printers, m_keyboard});
        m_reader = std::make_unique<Operator>(program->notices);
        EXPECT_TRUE(program->start());
    }

    Sandbox files;
    std::unique_ptr<Program> program;

private:
    Paths m_paths{files.folder(), files.folder()};
    simulator::MemoryLines m_lines;
    RecordingSpeaker m_speaker;
    PdfPrinters m_printers{files.path("printouts")};
    ListedLayouts m_keyboard;
    std::unique_ptr<Operator> m_reader;
};

} // namespace nuvra
