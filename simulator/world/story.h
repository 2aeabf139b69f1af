#pragma once

#include "platform/date_time.h"

#include <QString>

#include <array>
#include <optional>
#include <variant>
#include <vector>

namespace nuvra::simulator {

/// The mean wind of a runway end at a moment of the story.
struct WindPoint {
    double minute = 0;
    double direction = 0; ///< degrees the wind comes from
    double speed = 0;     ///< mean, m/s
    double gustiness = 0; ///< how far gusts rise above the mean and lulls fall below it, m/s
};

/// What a kit does over a span of the story instead of answering well.
enum class Mischief { Silence, Garble };

struct Span {
    QString kit; ///< the name of a device of the simulator's settings, in capitals
    Mischief mischief = Mischief::Silence;
    double from = 0; ///< minutes
    double to = 0;
};

/// A weather story read from its text file; see station/simulator/story.txt for the format.
class Story {
public:
    /// The story, or the reason why the text is refused, with its line number.
    static std::variant<Story, QString> parse(const QString& text);
    static std::variant<Story, QString> load(const QString& path);

    quint32 seed() const { return m_seed; }
    /// The mean wind of runway end 1 or 2, interpolated between the story's points; calm where it has none.
    WindPoint wind(int runwayEnd, double minute) const;
    /// What the kit does at that minute, if anything out of the ordinary.
    std::optional<Mischief> mischief(const QString& kit, double minute) const;
    const std::vector<Span>& spans() const { return m_spans; }

private:
    quint32 m_seed = 1;
    std::array<std::vector<WindPoint>, 2> m_wind;
    std::vector<Span> m_spans;
};

/// A story played from a moment of a clock: the wind as the instruments feel it, with gusts and a wandering vane
/// that are random but the same at the same moment of every run of the same story.
class Weather {
public:
    struct Wind {
        double direction; ///< 0 to 360
        double speed;     ///< m/s, never below 0
    };

    Weather(const Story& story, Duration start) : m_story{story}, m_start{start} {}

    double minute(Duration uptime) const;
    Wind wind(int runwayEnd, Duration uptime) const;
    std::optional<Mischief> mischief(const QString& kit, Duration uptime) const;
    quint32 seed() const { return m_story.seed(); }

private:
    /// Smooth noise from -1 to 1.
    double noise(int runwayEnd, int channel, double seconds) const;

    const Story& m_story;
    Duration m_start;
};

} // namespace nuvra::simulator
