/*
 * Builds the outside world from a settings file and stops at the first reason why it cannot. make
 * and inMemory both go through build and differ in the Wiring they hand it: the one lays each line
 * on a PseudoTerminal, the other attaches the observer's lines to a MemoryLines. The story comes
 * first, since the weather is made from it and the devices take the weather. World owns the far
 * ends and the wiring gets bare references to them, so they have to outlive the terminals.
 */
#include "simulator/world/world.h"

#include "common/character_codes.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/ini_file.h"
#include "simulator/world/device_kinds.h"
#include "simulator/world/instrument_bus.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <cstdio>

namespace nuvra::simulator {

namespace {

// Splits at commas, trims, drops blank entries and puts the names in upper case: " ws1, ,Ws2"
// gives WS1 and WS2. Empty text gives an empty list.
QStringList listOf(const QString& text) {
    QStringList names;
    for (const QString& name : text.split(',', Qt::SkipEmptyParts))
        if (!name.trimmed().isEmpty()) names += name.trimmed().toUpper();
    return names;
}

} // namespace

// After this body the members go in reverse order of declaration, which drops m_galenTimer before
// the GalenProgram that its handler points to.
World::~World() {
    m_terminals.clear(); // the links go first, while their far ends still stand
}

// The order is that of laying: instrument lines, then telegraph PCs, then the sides of the shared
// line. A world from inMemory has no terminals, so its list is empty.
QStringList World::links() const {
    QStringList links;
    for (const std::unique_ptr<PseudoTerminal>& terminal : m_terminals)
        links += terminal->link();
    return links;
}

std::variant<std::unique_ptr<World>, QString> World::make(Clock& clock, const QString& path) {
    const QDir folder = QFileInfo{path}.absoluteDir();
    const auto printed = [](const QString& line) {
        std::printf("simulator: %s\n", qPrintable(line));
        // Flushed line by line, because stdout is buffered in blocks when it goes to a pipe or a
        // file and the line would show late.
        std::fflush(stdout);
    };
    auto made = build(
        clock, path,
        [&clock, folder](World& world, const QString&, const QString&, const QString& link, const LineSettings& line,
                         FarEnd& end) -> std::optional<QString> {
            // A relative link starts at the folder of the settings; an absolute one stays where it
            // is. A refused line adds no entry to m_terminals.
            auto terminal = PseudoTerminal::make(clock, QDir::cleanPath(folder.absoluteFilePath(link)), line, end);
            if (const QString* refusal = std::get_if<QString>(&terminal)) return *refusal;
            world.m_terminals.push_back(std::get<0>(std::move(terminal)));
            return std::nullopt;
        },
        printed);
    if (auto* world = std::get_if<std::unique_ptr<World>>(&made); world && (*world)->m_galen) {
        auto& timer = (*world)->m_galenTimer = std::make_unique<QTimer>();
        // The handler's bare pointer stays good when made is returned, since only the unique_ptr
        // moves and not the World. The ticks need a running Qt event loop.
        QObject::connect(timer.get(), &QTimer::timeout, [galen = (*world)->m_galen.get()] { galen->look(); });
        timer->start(1000);
    }
    return made;
}

std::variant<std::unique_ptr<World>, QString> World::inMemory(Clock& clock, const QString& path, MemoryLines& observer,
                                                              int sharedLine) {
    return build(clock, path,
                 [&observer, sharedLine](World&, const QString& section, const QString& key, const QString&,
                                         const LineSettings& line, FarEnd& end) -> std::optional<QString> {
                     if (section.compare("SharedLine", Qt::CaseInsensitive) == 0) {
                         if (key == "Observer") observer.attach(sharedLine, end, line);
                         return std::nullopt; // the other sides are for the programs that a test brings
                     }
                     // "COM7" gives 7, while "COM" or "COMx" leaves isNumber false and is refused.
                     // Telegraph PCs come this way too, so their sections need such names as well.
                     bool isNumber = false;
                     const int number = section.mid(3).toInt(&isNumber);
                     if (!section.startsWith("COM", Qt::CaseInsensitive) || !isNumber)
                         return QString{"[%1] is not named as a COM port"}.arg(section);
                     observer.attach(number, end, line);
                     return std::nullopt;
                 },
                 {});
}

/// What the steps of building share: the settings, their folder, and how a line is laid.
struct World::Build {
    Clock& clock;
    const IniFile& settings;
    QDir folder;
    const Wiring& wiring;
    const Teller& tell;
    QSet<QString> kits; ///< of the instruments on the lines so far

    QString inFolder(const QString& name) const { return QDir::cleanPath(folder.absoluteFilePath(name)); }

    std::variant<LineSettings, QString> lineOf(const QString& section) const {
        LineSettings line;
        line.baud = settings.integer(section, "Baud").value_or(0);
        if (line.baud <= 0) return QString{"[%1] needs a Baud"}.arg(section);
        return line;
    }

    std::optional<QString> open(World& world, const QString& section, const QString& key, const LineSettings& line,
                                FarEnd& end) const {
        // The value is demanded here for both wirings, even though the one in memory makes no use
        // of it.
        const QString name = settings.text(section, key);
        if (name.isEmpty()) return QString{"[%1] needs %2"}.arg(section, key);
        return wiring(world, section, key, name, line, end);
    }
};

std::variant<std::unique_ptr<World>, QString> World::build(Clock& clock, const QString& path, const Wiring& wiring,
                                                           const Teller& tell) {
    if (!QFileInfo::exists(path)) return QString{"there is no %1"}.arg(path);
    const IniFile settings = IniFile::load(path);
    Build build{clock, settings, QFileInfo{path}.absoluteDir(), wiring, tell, {}};

    // The constructor is private, so std::make_unique cannot reach it. On an early return this
    // pointer frees the half-built world through ~World, terminals first.
    std::unique_ptr<World> world{new World};
    const QString storyFile = settings.text("Simulator", "Story");
    if (storyFile.isEmpty()) return QString{"[Simulator] names no Story"};
    auto story = Story::load(build.inFolder(storyFile));
    if (const QString* refusal = std::get_if<QString>(&story)) return QString{"%1, %2"}.arg(storyFile, *refusal);
    world->m_story = std::make_unique<Story>(std::get<Story>(std::move(story)));
    world->m_weather = std::make_unique<Weather>(*world->m_story, clock.uptime());

    // The steps run in this order and the first refusal ends the build. addInstrumentLines fills
    // build.kits, which the check of the spans below reads.
    for (const auto step : {&World::addInstrumentLines, &World::addTelegraphs, &World::addGalen})
        if (auto refusal = (world.get()->*step)(build)) return *refusal;
    // The kits stand in the set in upper case and contains is exact, so a span has to name its kit
    // in that form.
    for (const Span& span : world->m_story->spans())
        if (!build.kits.contains(span.kit))
            return QString{"%1 names the kit %2, which is on no line"}.arg(storyFile, span.kit);
    if (auto refusal = world->addSharedLine(build)) return *refusal;
    return world;
}

std::optional<QString> World::addInstrumentLines(Build& build) {
    DeviceKinds kinds;
    addWindKinds(kinds);
    addCloudKinds(kinds);
    addAirKinds(kinds);
    addVisibilityKinds(kinds);
    addSoilAndM63Kinds(kinds);

    // Every section that names devices is a line of instruments.
    const IniFile& settings = build.settings;
    for (const QString& section : settings.sections()) {
        if (settings.text(section, "Devices").isEmpty()) continue;
        const auto line = build.lineOf(section);
        if (const QString* refusal = std::get_if<QString>(&line)) return *refusal;
        auto bus = std::make_unique<InstrumentBus>();
        for (const QString& device : listOf(settings.text(section, "Devices"))) {
            if (build.kits.contains(device)) return QString{"%1 stands on two lines"}.arg(device);
            build.kits += device;
            const QString kind = settings.text(device, "Kind");
            const auto maker = kinds.find(kind.toUpper());
            if (maker == kinds.end())
                return QString{"[%1] is of a kind that is not simulated: \"%2\""}.arg(device, kind);
            auto made = maker->second(DeviceContext{build.clock, *m_weather, settings, device});
            if (const QString* refusal = std::get_if<QString>(&made)) return *refusal;
            bus->add(std::get<std::unique_ptr<FarEnd>>(std::move(made)));
        }
        // The bus is wired before m_ends takes it. Moving the unique_ptr leaves the InstrumentBus
        // at the same address, so the reference given to the wiring stays valid.
        if (auto refusal = build.open(*this, section, "Link", std::get<LineSettings>(line), *bus)) return refusal;
        m_ends.push_back(std::move(bus));
    }
    return std::nullopt;
}

std::optional<QString> World::addTelegraphs(Build& build) {
    // A telegraph PC is a section that names its mode in Telegraph; in mode 4 it answers with the texts OK and Error,
    // written as in the observer's templates.
    const IniFile& settings = build.settings;
    for (const QString& section : settings.sections()) {
        const QString telegraph = settings.text(section, "Telegraph");
        if (telegraph.isEmpty()) continue;
        // toInt gives 0 for text that is no number, so "abc" is refused just as 2 is.
        const int mode = telegraph.toInt();
        if (mode != 1 && mode != 4) return QString{"[%1] is a telegraph PC of mode 1 or 4"}.arg(section);
        const auto line = build.lineOf(section);
        if (const QString* refusal = std::get_if<QString>(&line)) return *refusal;
        TelegraphPC::Answers answers;
        if (mode == 4) {
            const auto ok = withCharacterCodes(settings.text(section, "OK"));
            const auto error = withCharacterCodes(settings.text(section, "Error"));
            if (!ok || ok->isEmpty() || !error || error->isEmpty())
                return QString{"[%1] needs the answers OK and Error"}.arg(section);
            answers = {encode(*ok), encode(*error)};
        }
        auto pc = std::make_unique<TelegraphPC>(build.clock, *m_weather, mode, std::move(answers), build.tell);
        if (auto refusal = build.open(*this, section, "Link", std::get<LineSettings>(line), *pc)) return refusal;
        // The bare pointer is noted before the move empties pc; m_ends then keeps the object alive
        // for telegraphs().
        m_telegraphs.push_back(pc.get());
        m_ends.push_back(std::move(pc));
    }
    return std::nullopt;
}

std::optional<QString> World::addGalen(Build& build) {
    const IniFile& settings = build.settings;
    // No Outbox means a station without this program, which is no refusal; with one, ErrorBox
    // becomes compulsory.
    if (settings.text("Galen", "Outbox").isEmpty()) return std::nullopt;
    const QString errorBox = settings.text("Galen", "ErrorBox");
    if (errorBox.isEmpty()) return QString{"[Galen] needs an ErrorBox"};
    m_galen = std::make_unique<GalenProgram>(build.clock, *m_weather,
                                             Folder{build.inFolder(settings.text("Galen", "Outbox"))},
                                             Folder{build.inFolder(errorBox)}, build.tell);
    return std::nullopt;
}

std::optional<QString> World::addSharedLine(Build& build) {
    // Observer switches the whole line on: without it nothing is laid, and with it open also
    // demands Display and Forecaster.
    if (build.settings.text("SharedLine", "Observer").isEmpty()) return std::nullopt;
    const auto line = build.lineOf("SharedLine");
    if (const QString* refusal = std::get_if<QString>(&line)) return *refusal;
    // Made as a member before its sides are wired, so that if a later side is refused, ~World
    // drops the terminals already laid before the SharedLine that they lead to.
    m_sharedLine = std::make_unique<SharedLine>();
    SharedLine& shared = *m_sharedLine;
    for (const auto& [key, end] : {std::pair<QString, FarEnd*>{"Observer", &shared.observer()},
                                   {"Display", &shared.display()},
                                   {"Forecaster", &shared.forecaster()}})
        if (auto refusal = build.open(*this, "SharedLine", key, std::get<LineSettings>(line), *end)) return refusal;
    return std::nullopt;
}

} // namespace nuvra::simulator
