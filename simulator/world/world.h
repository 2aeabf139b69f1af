#pragma once

#include "simulator/world/far_end.h"
#include "simulator/world/memory_lines.h"
#include "simulator/world/pseudo_terminal.h"
#include "simulator/world/shared_line.h"
#include "simulator/world/story.h"

#include <functional>
#include <memory>
#include <optional>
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
    /// The same world in memory, for a test: the observer's program finds each line of instruments "COMn" at COMn of
    /// `observer`, and its side of the shared line at COM`sharedLine`. The other sides wait in sharedLine().
    static std::variant<std::unique_ptr<World>, QString> inMemory(Clock& clock, const QString& path,
                                                                  MemoryLines& observer, int sharedLine);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The links that programs open, in the order of the settings.
    QStringList links() const;
    /// Null when the settings have none.
    SharedLine* sharedLine() const { return m_sharedLine.get(); }

private:
    /// Lays one line of the settings: its section, the key that names it, the name given, the line and its far end.
    /// Gives why it cannot.
    using Wiring = std::function<std::optional<QString>(World& world, const QString& section, const QString& key,
                                                        const QString& name, const LineSettings& line, FarEnd& end)>;

    World() = default;
    static std::variant<std::unique_ptr<World>, QString> build(Clock& clock, const QString& path, const Wiring& wiring);

    std::unique_ptr<Story> m_story;
    std::unique_ptr<Weather> m_weather;
    std::vector<std::unique_ptr<FarEnd>> m_ends;
    std::unique_ptr<SharedLine> m_sharedLine;
    std::vector<std::unique_ptr<PseudoTerminal>> m_terminals;
};

} // namespace nuvra::simulator
