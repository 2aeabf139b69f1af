#pragma once

#include "simulator/world/far_end.h"

#include <memory>
#include <vector>

namespace nuvra::simulator {

/// Several devices on one line: each hears everything and answers only what is meant for it.
class InstrumentBus final : public FarEnd {
public:
    void add(std::unique_ptr<FarEnd> device);
    void hear(const QByteArray& bytes) override;

private:
    std::vector<std::unique_ptr<FarEnd>> m_devices;
};

} // namespace nuvra::simulator
