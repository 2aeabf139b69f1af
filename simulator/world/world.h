#pragma once

#include "simulator/world/far_end.h"
#include "simulator/world/pseudo_terminal.h"
#include "simulator/world/shared_line.h"
#include "simulator/world/story.h"

#include <memory>
#include <variant>
#include <vector>

namespace nuvra {
class Clock;
}

namespace nuvra::simulator {

/// The outside world of a station as its settings file describes it: the story, the instruments on their lines and
/// the shared line, each line on a pseudo-terminal.
class World {
public:
    /// The world of the settings file `path` (relative paths in it start at its folder), or why it cannot be made.
    static std::variant<std::unique_ptr<World>, QString> make(Clock& clock, const QString& path);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The links that programs open, in the order of the settings.
    QStringList links() const;

private:
    World() = default;

    std::unique_ptr<Story> m_story;
    std::unique_ptr<Weather> m_weather;
    std::vector<std::unique_ptr<FarEnd>> m_ends;
    std::unique_ptr<SharedLine> m_sharedLine;
    std::vector<std::unique_ptr<PseudoTerminal>> m_terminals;
};

} // namespace nuvra::simulator
