#pragma once

#include <QByteArray>

#include <functional>
#include <vector>

namespace nuvra::fuzz {

/// What takes one input: a reader with whatever it needs around it, made once for a run.
using Reader = std::function<void(const QByteArray& input)>;

/// One reader of outside bytes, with the real inputs that its corpus starts from.
struct Target {
    const char* name;
    std::function<std::vector<QByteArray>()> corpus;
    std::function<Reader()> make;
};

/// Every reader of the station's outside input.
const std::vector<Target>& targets();
const Target* findTarget(const QByteArray& name);

} // namespace nuvra::fuzz
