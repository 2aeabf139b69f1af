#pragma once

#include "simulator/world/far_end.h"
#include "simulator/world/memory_lines.h"
#include "simulator/world/pseudo_terminal.h"
#include "simulator/world/shared_line.h"
#include "simulator/world/story.h"
#include "simulator/world/telegrams.h"

#include <QTimer>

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
    /// The telegraph PCs, in the order of the settings.
    std::vector<TelegraphPC*> telegraphs() const { return m_telegraphs; }
    /// Null when the settings name no message-exchange program. The simulator has it look into its out-box every
    /// second; a test in memory lets it look by hand.
    GalenProgram* galen() const { return m_galen.get(); }

private:
    /// Lays one line of the settings: its section, the key that names it, the name given, the line and its far end.
    /// Gives why it cannot.
    using Wiring = std::function<std::optional<QString>(World& world, const QString& section, const QString& key,
                                                        const QString& name, const LineSettings& line, FarEnd& end)>;

    World() = default;
    static std::variant<std::unique_ptr<World>, QString> build(Clock& clock, const QString& path, const Wiring& wiring,
                                                               const Teller& tell);
    struct Build;
    // The steps of building, each giving why it cannot.
    std::optional<QString> addInstrumentLines(Build& build);
    std::optional<QString> addTelegraphs(Build& build);
    std::optional<QString> addGalen(Build& build);
    std::optional<QString> addSharedLine(Build& build);

    std::unique_ptr<Story> m_story;
    std::unique_ptr<Weather> m_weather;
    std::vector<std::unique_ptr<FarEnd>> m_ends;
    std::unique_ptr<SharedLine> m_sharedLine;
    std::vector<TelegraphPC*> m_telegraphs;
    std::unique_ptr<GalenProgram> m_galen;
    std::unique_ptr<QTimer> m_galenTimer;
    std::vector<std::unique_ptr<PseudoTerminal>> m_terminals;
};

} // namespace nuvra::simulator
