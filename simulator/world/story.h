#pragma once

#include "platform/date_time.h"

#include <QString>
#include <QStringList>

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

/// A quantity of the story: its value at some minutes, changing evenly between them, as at the first before it and
/// as at the last after it.
class Series {
public:
    bool empty() const { return m_points.empty(); }
    /// False when the minute does not come after the last one.
    bool add(double minute, double value);
    /// `otherwise` where the series has no points.
    double at(double minute, double otherwise) const;
    /// The sum of the value over the minutes from 0 to `minute`, taken as a rate per hour.
    double accumulated(double minute) const;

private:
    std::vector<std::pair<double, double>> m_points;
};

/// What a kit does over a span of the story instead of answering well.
enum class Mischief { Silence, Garble };

struct Span {
    QString kit; ///< the name of a device of the simulator's settings, in capitals
    Mischief mischief = Mischief::Silence;
    double from = 0; ///< minutes
    double to = 0;
};

/// What the telegraph PC or the message-exchange program does with a telegram over a span of the story.
enum class Handling {
    Accept, ///< takes it and says so
    Refuse, ///< the telegraph PC answers with its error, the message-exchange program moves it to its error box
    Silent, ///< does nothing with it
};

struct Conduct {
    Handling handling = Handling::Accept;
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
    /// What the telegraph PC does with a telegram at that minute; it accepts where the story says nothing.
    Handling telegraph(double minute) const { return handling(m_telegraph, minute); }
    /// The same of the message-exchange program.
    Handling galen(double minute) const { return handling(m_galen, minute); }

    /// Places of the runway: 0 its middle, 1 and 2 its ends.
    static constexpr int Places = 3;
    /// The height of the lowest cloud base, m; 0 for a sky without cloud. Clear where the story says nothing.
    std::array<Series, Places> cloudBase;
    /// The meteorological optical range, m; 10 km where the story says nothing.
    std::array<Series, Places> visibility;
    Series pressure;    ///< at the station, hPa
    Series temperature; ///< of the air, °C
    Series humidity;    ///< relative, %
    Series rain;        ///< mm per hour
    Series soilSurface; ///< °C at the surface
    Series soilDeep;    ///< °C at 3.2 m

private:
    /// Takes a line of a quantity; nothing, or why not.
    // Each takes one line of its word, or says why not.
    std::optional<QString> addSeed(const QStringList& words);
    std::optional<QString> addWind(const std::vector<double>& values);
    std::optional<QString> addMischief(const QStringList& words, const std::vector<double>& values);
    std::optional<QString> addConduct(const QStringList& words, const std::vector<double>& values);
    std::optional<QString> addQuantity(const QString& word, const std::vector<double>& values);
    static std::optional<QString> addPoints(const QString& keyword, const std::vector<double>& values,
                                            const std::vector<Series*>& series);
    static Handling handling(const std::vector<Conduct>& spans, double minute);

    quint32 m_seed = 1;
    std::array<std::vector<WindPoint>, 2> m_wind;
    std::vector<Span> m_spans;
    std::vector<Conduct> m_telegraph;
    std::vector<Conduct> m_galen;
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
    Handling telegraph(Duration uptime) const { return m_story.telegraph(minute(uptime)); }
    Handling galen(Duration uptime) const { return m_story.galen(minute(uptime)); }
    quint32 seed() const { return m_story.seed(); }

    /// m; 0 when there is no cloud.
    double cloudBase(int place, Duration uptime) const;
    /// m.
    double visibility(int place, Duration uptime) const;
    double pressure(Duration uptime) const;    ///< hPa
    double temperature(Duration uptime) const; ///< °C
    double humidity(Duration uptime) const;    ///< %, 0 to 100
    /// mm fallen since the story's start.
    double rainfall(Duration uptime) const;
    /// °C of the ground `depth` cm below its surface; a negative depth is the air just above it.
    double soil(double depth, Duration uptime) const;

private:
    /// Smooth noise from -1 to 1, a stream of its own for each key and channel.
    double noise(int stream, int channel, double seconds) const;
    /// The story's value with a wandering of up to `share` of it.
    double wandering(const Series& series, double otherwise, double share, int key, Duration uptime) const;

    const Story& m_story;
    Duration m_start;
};

} // namespace nuvra::simulator
