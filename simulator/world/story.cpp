/*
 * Reads a story, a text of timed values, and works out the weather that it gives at any moment.
 * parse() sends each line to one of the add functions, which store points or spans or return a
 * refusal, to which parse() adds the line number. Points are kept in rising order of minutes, and
 * the lookups between them depend on that. Weather turns uptime into minutes of the story, takes
 * the value there and for many quantities adds noise. The noise depends only on the seed, its keys
 * and the time, so a story gives the same weather again.
 */
#include "simulator/world/story.h"

#include "platform/files.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace nuvra::simulator {

namespace {

std::optional<double> number(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional{value} : std::nullopt;
}

/// Degrees from `from` to `to` the short way round, -180 to 180.
double turn(double from, double to) {
    // From 350 to 10 the difference is -340, which becomes 20 below.
    double difference = std::fmod(to - from, 360.0);
    if (difference > 180) difference -= 360;
    if (difference < -180) difference += 360;
    return difference;
}

// fmod() keeps the sign of its first operand, so -10 stays -10 and needs a full circle to become
// 350. 360 becomes 0.
double normalised(double direction) {
    const double wrapped = std::fmod(direction, 360.0);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

// Scatters the bits so that neighbouring inputs give unlike results. Each step can be undone, as
// the multipliers are odd, so two different inputs never give the same result.
quint32 mix(quint32 value) {
    value ^= value >> 16;
    value *= 0x7feb352dU;
    value ^= value >> 15;
    value *= 0x846ca68bU;
    value ^= value >> 16;
    return value;
}

} // namespace

bool Series::add(double minute, double value) {
    // The minutes must rise strictly: at() searches the points by halves and divides by the gap
    // between two neighbours.
    if (!m_points.empty() && minute <= m_points.back().first) return false;
    m_points.emplace_back(minute, value);
    return true;
}

double Series::at(double minute, double otherwise) const {
    if (m_points.empty()) return otherwise;
    // Outside the points the nearest value holds. These two returns also make sure that the search
    // below finds a point that has another before it.
    if (minute <= m_points.front().first) return m_points.front().second;
    if (minute >= m_points.back().first) return m_points.back().second;
    const auto next = std::ranges::upper_bound(m_points, minute, {}, &std::pair<double, double>::first);
    const auto& [fromMinute, fromValue] = *(next - 1);
    // With 2 at minute 10 and 6 at minute 20, minute 15 gives 2 + 5 / 10 * 4 = 4.
    return fromValue + (minute - fromMinute) / (next->first - fromMinute) * (next->second - fromValue);
}

double Series::accumulated(double minute) const {
    if (m_points.empty() || minute <= 0) return 0;
    // Evenly changing rates make trapezoids, minute by minute of the story.
    double sum = 0;
    double from = 0;
    std::vector<double> knots;
    // The rate bends only at a point, so cutting the time at the points makes each trapezoid
    // exact.
    for (const auto& point : m_points)
        if (point.first > 0 && point.first < minute) knots.push_back(point.first);
    knots.push_back(minute);
    for (const double to : knots) {
        // The values are rates per hour, hence the 60: a steady 6 gives 3 after 30 minutes. Before
        // the first point at() holds that point's rate, so that time counts too.
        sum += (at(from, 0) + at(to, 0)) / 2 * (to - from) / 60;
        from = to;
    }
    return sum;
}

std::variant<Story, QString> Story::load(const QString& path) {
    const std::optional<QString> text = readEditedFile(path);
    if (!text) return QString{"cannot read %1"}.arg(path);
    return parse(*text);
}

namespace {

/// The words from `first` on as numbers, or why not.
std::variant<std::vector<double>, QString> numbersOf(const QStringList& words, qsizetype first) {
    std::vector<double> values;
    // A line too short to reach `first` gives an empty list and no refusal; counting the numbers
    // is left to the add functions.
    for (qsizetype word = first; word < words.size(); ++word) {
        const std::optional<double> value = number(words[word]);
        if (!value) return QString{"\"%1\" is not a number"}.arg(words[word]);
        values.push_back(*value);
    }
    return values;
}

} // namespace

std::variant<Story, QString> Story::parse(const QString& text) {
    Story story;
    bool seeded = false;
    const QStringList lines = text.split('\n');
    for (qsizetype index = 0; index < lines.size(); ++index) {
        // Keeps what stands before the first '#', so a remark may follow the values. Trimming also
        // removes the CR of a Windows line end.
        const QString line = lines[index].section('#', 0, 0).trimmed();
        if (line.isEmpty()) continue;
        const QStringList words = line.split(QRegularExpression{"\\s+"});
        const auto refuse = [&](const QString& why) { return QString{"line %1: %2"}.arg(index + 1).arg(why); };
        const QString keyword = words[0].toLower();
        const bool namesKit = keyword == "silence" || keyword == "garble";
        const bool namesConduct = keyword == "telegraph" || keyword == "galen";
        // A kit or a handling stands between the word and its numbers.
        const auto numbers = numbersOf(words, namesKit || namesConduct ? 2 : 1);
        // A seed passes this check as well, so a word that is no number is refused before
        // addSeed() sees it.
        if (const QString* refusal = std::get_if<QString>(&numbers)) return refuse(*refusal);
        const auto& values = std::get<std::vector<double>>(numbers);
        std::optional<QString> refusal;
        if (keyword == "seed") {
            refusal = story.addSeed(words);
            // The second seed has been stored by now, which does no harm because a refusal
            // discards the whole story.
            if (!refusal && seeded) refusal = "a second seed";
            seeded = true;
        } else if (keyword == "wind") {
            refusal = story.addWind(values);
        } else if (namesKit) {
            refusal = story.addMischief(words, values);
        } else if (namesConduct) {
            refusal = story.addConduct(words, values);
        } else {
            // Passes the word as it was written, so that a refusal can quote it.
            refusal = story.addQuantity(words[0], values);
        }
        if (refusal) return refuse(*refusal);
    }
    // One runway end with wind is enough, as wind() gives a calm for the other.
    if (story.m_wind[0].empty() && story.m_wind[1].empty()) return QString{"the story has no wind"};
    return story;
}

std::optional<QString> Story::addSeed(const QStringList& words) {
    bool ok = false;
    // Read from the word and not from the parsed double, so that a fraction, a negative number or
    // one beyond 32 bits is refused.
    if (words.size() == 2) m_seed = words[1].toUInt(&ok);
    if (!ok) return QString{"a seed is one whole number"};
    return std::nullopt;
}

std::optional<QString> Story::addWind(const std::vector<double>& values) {
    if (values.size() != 5) return QString{"a wind needs minute, runway end, direction, speed and gustiness"};
    const WindPoint point{values[0], values[2], values[3], values[4]};
    // Compared as a double, so that 1.5 is refused and not cut down to 1.
    if (values[1] != 1 && values[1] != 2) return QString{"the runway end is 1 or 2"};
    if (point.minute < 0) return QString{"minutes count from the start, which is 0"};
    if (point.direction < 0 || point.direction > 360) return QString{"a direction is 0 to 360 degrees"};
    if (point.speed < 0 || point.gustiness < 0) return QString{"speeds are not negative"};
    // Each runway end has its own list, so the lines of the two may be mixed in the story.
    std::vector<WindPoint>& points = m_wind[values[1] == 1 ? 0 : 1];
    if (!points.empty() && point.minute <= points.back().minute)
        return QString{"the minutes of a runway end must go forward"};
    points.push_back(point);
    return std::nullopt;
}

std::optional<QString> Story::addMischief(const QStringList& words, const std::vector<double>& values) {
    const QString keyword = words[0].toLower();
    // Two numbers after the kit also prove that words[1] exists, which the code below relies on.
    if (values.size() != 2) return QString{"a %1 needs a kit, its first and its last minute"}.arg(keyword);
    if (values[0] < 0 || values[1] <= values[0]) return QString{"a span ends after it starts, from minute 0 on"};
    m_spans.push_back(
        {words[1].toUpper(), keyword == "silence" ? Mischief::Silence : Mischief::Garble, values[0], values[1]});
    return std::nullopt;
}

std::optional<QString> Story::addConduct(const QStringList& words, const std::vector<double>& values) {
    const QString keyword = words[0].toLower();
    const bool telegraph = keyword == "telegraph";
    // A keyword standing alone gets as far as this, because numbersOf() finds nothing in it to
    // refuse.
    const QString word = words.size() > 1 ? words[1].toLower() : QString{};
    // A word's place in its list becomes its Handling below, so the order here must follow that of
    // the enumerators. "answer" and "take" come out as the same one.
    const QStringList handlings =
        telegraph ? QStringList{"answer", "refuse", "silent"} : QStringList{"take", "refuse", "silent"};
    if (!handlings.contains(word) || values.size() != 2)
        return QString{"a %1 needs %2, its first and its last minute"}.arg(keyword, handlings.join('|'));
    if (values[0] < 0 || values[1] <= values[0]) return QString{"a span ends after it starts, from minute 0 on"};
    (telegraph ? m_telegraph : m_galen).push_back({Handling(handlings.indexOf(word)), values[0], values[1]});
    return std::nullopt;
}

std::optional<QString> Story::addQuantity(const QString& word, const std::vector<double>& values) {
    const QString keyword = word.toLower();
    if (keyword == "cloud" || keyword == "visibility") {
        // A place of 0.5 fails here, so the cast to an index further down loses nothing.
        const bool placed = values.size() == 3 && (values[1] == 0 || values[1] == 1 || values[1] == 2);
        if (!placed) return QString{"a %1 needs minute, place (0, 1 or 2) and metres"}.arg(keyword);
        if (values[0] < 0) return QString{"minutes count from the start, which is 0"};
        // A cloud base of 0 metres is allowed, a visibility of 0 is not.
        if (keyword == "cloud" ? values[2] < 0 : values[2] <= 0)
            return QString{"%1 metres out of range"}.arg(values[2]);
        auto& byPlace = keyword == "cloud" ? cloudBase : visibility;
        // With three numbers and one series addPoints() begins at index 2 and so passes over the
        // place.
        return addPoints(keyword, values, {&byPlace[static_cast<int>(values[1])]});
    }

    // The other lines: the minute, then one number for each series, the last within its range.
    struct Line {
        const char* word;
        std::vector<Series*> series;
        double least, greatest;
        const char* outOfRange;
    };
    constexpr double Unbounded = std::numeric_limits<double>::infinity();
    // The range applies to the last number alone: in an "air" line it limits the humidity, while
    // the temperature may be any finite number.
    const std::array<Line, 4> lines{{
        {"pressure", {&pressure}, 500, 1200, "a pressure is 500 to 1200 hPa"},
        {"air", {&temperature, &humidity}, 0, 100, "a humidity is 0 to 100 %"},
        {"rain", {&rain}, 0, Unbounded, "rain does not fall upwards"},
        {"soil", {&soilSurface, &soilDeep}, -Unbounded, Unbounded, ""},
    }};
    for (const Line& line : lines) {
        if (keyword != QLatin1String{line.word}) continue;
        const auto count = qsizetype(line.series.size()) + 1;
        if (qsizetype(values.size()) != count) return QString{"a %1 needs %2 numbers"}.arg(keyword).arg(count);
        if (values[0] < 0) return QString{"minutes count from the start, which is 0"};
        // The bounds of "soil" are infinite and the values finite, so its empty text is never
        // returned.
        if (values.back() < line.least || values.back() > line.greatest) return QString{line.outOfRange};
        return addPoints(keyword, values, line.series);
    }
    return QString{"unknown word \"%1\""}.arg(word);
}

std::optional<QString> Story::addPoints(const QString& keyword, const std::vector<double>& values,
                                        const std::vector<Series*>& series) {
    // The numbers after the minute go to the series in order, the last to the last.
    auto index = qsizetype(values.size() - series.size());
    for (Series* one : series)
        if (!one->add(values[0], values[index++])) return QString{"the minutes of a %1 must go forward"}.arg(keyword);
    return std::nullopt;
}

WindPoint Story::wind(int runwayEnd, double minute) const {
    const std::vector<WindPoint>& points = m_wind[runwayEnd == 2 ? 1 : 0];
    // A runway end without points has a calm from 360 degrees.
    if (points.empty()) return {minute, 360, 0, 0};
    if (minute <= points.front().minute) return points.front();
    if (minute >= points.back().minute) return points.back();
    const auto next = std::ranges::upper_bound(points, minute, {}, &WindPoint::minute);
    const WindPoint& before = *(next - 1);
    const double share = (minute - before.minute) / (next->minute - before.minute);
    const auto between = [share](double from, double to) { return from + share * (to - from); };
    // The direction turns the short way: halfway from 350 to 10 is 350 + 0.5 * 20 = 360, which
    // becomes 0, where a plain average would give 180.
    return {minute, normalised(before.direction + share * turn(before.direction, next->direction)),
            between(before.speed, next->speed), between(before.gustiness, next->gustiness)};
}

std::optional<Mischief> Story::mischief(const QString& kit, double minute) const {
    // A span includes its first minute and not its last, so one may end at 10 and the next begin
    // there. Where two overlap, the one written first counts.
    for (const Span& span : m_spans)
        if (span.kit.compare(kit, Qt::CaseInsensitive) == 0 && minute >= span.from && minute < span.to)
            return span.mischief;
    return std::nullopt;
}

Handling Story::handling(const std::vector<Conduct>& spans, double minute) {
    for (const Conduct& span : spans)
        if (minute >= span.from && minute < span.to) return span.handling;
    // Outside the spans the handling is to accept.
    return Handling::Accept;
}

double Weather::minute(Duration uptime) const {
    // Keeps fractions of a minute, and is negative before m_start, where a series still answers
    // with its first value.
    return std::chrono::duration<double, std::ratio<60>>(uptime - m_start).count();
}

double Weather::noise(int stream, int channel, double seconds) const {
    // Random values three seconds apart, joined smoothly.
    const double knots = seconds / 3;
    // floor() rounds down for negative times as well, so that the share below stays between 0 and
    // 1.
    const double whole = std::floor(knots);
    const auto knot = [&](double at) {
        // Folds the time, then the stream and channel, then the seed into one key. The channel
        // must stay below 7, or it would run into the keys of the next stream.
        const quint32 key = mix(m_story.seed() ^ mix(static_cast<quint32>(stream * 7 + channel) ^
                                                     mix(static_cast<quint32>(static_cast<qint64>(at)))));
        // Maps the 32-bit range onto -1 to 1: the greatest key, 4294967295, gives 2 - 1.
        return key / 2147483647.5 - 1;
    };
    const double share = knots - whole;
    // The curve is level at both ends, so neighbouring stretches meet without a kink; a share of
    // 0.25 becomes 0.15625.
    const double smooth = share * share * (3 - 2 * share);
    return knot(whole) + smooth * (knot(whole + 1) - knot(whole));
}

Weather::Wind Weather::wind(int runwayEnd, Duration uptime) const {
    const double now = minute(uptime);
    const WindPoint mean = m_story.wind(runwayEnd, now);
    const double seconds = now * 60;
    // Gusts come quicker than the mean wind changes; the vane wanders more when the wind is light.
    const double gust = 0.7 * noise(runwayEnd, 0, seconds) + 0.3 * noise(runwayEnd, 1, seconds * 4);
    // The two weights add up to 1, so the gustiness is the furthest that the speed strays from its
    // mean. A deep lull ends at 0.
    const double speed = std::max(0.0, mean.speed + mean.gustiness * gust);
    // A gustiness of 3 at a mean of 9 m/s lets the vane stray 3 * 8 / 3 = 8 degrees either way.
    // The inner limit keeps the divisor from nearing zero in a calm.
    const double wander = std::min(40.0, mean.gustiness * 8 / std::max(1.0, std::sqrt(mean.speed)));
    double direction = normalised(mean.direction + wander * noise(runwayEnd, 2, seconds));
    // North is reported as 360, so 0 is never returned.
    if (direction == 0) direction = 360;
    return {direction, speed};
}

std::optional<Mischief> Weather::mischief(const QString& kit, Duration uptime) const {
    return m_story.mischief(kit, minute(uptime));
}

// Keys of the noise streams: 1 and 2 are the runway ends' winds.
namespace noise_key {
constexpr int CloudBase = 10; // and the places after it
// The three places take 20 to 22, as those of the cloud base take 10 to 12, so new keys must keep
// clear of both.
constexpr int Visibility = 20;
constexpr int Pressure = 30;
constexpr int Temperature = 31;
constexpr int Humidity = 32;
constexpr int Soil = 33;
} // namespace noise_key

double Weather::wandering(const Series& series, double otherwise, double share, int key, Duration uptime) const {
    const double value = series.at(minute(uptime), otherwise);
    // The noise is a share of the value: 200 with a share of 0.04 stays within 192 to 208.
    // Dividing the seconds by 10 spreads its knots from 3 to 30 seconds apart.
    return value * (1 + share * noise(key, 0, minute(uptime) * 60 / 10));
}

double Weather::cloudBase(int place, Duration uptime) const {
    // Without points the base is 0 and stays there, as a share of nothing is nothing.
    return wandering(m_story.cloudBase[std::clamp(place, 0, 2)], 0, 0.04, noise_key::CloudBase + place, uptime);
}

double Weather::visibility(int place, Duration uptime) const {
    return wandering(m_story.visibility[std::clamp(place, 0, 2)], 10000, 0.06, noise_key::Visibility + place, uptime);
}

double Weather::pressure(Duration uptime) const {
    return wandering(m_story.pressure, 1000, 0.00005, noise_key::Pressure, uptime);
}

double Weather::temperature(Duration uptime) const {
    // The noise is a fixed tenth of a degree here, since a share of the value would vanish near 0
    // degrees.
    return m_story.temperature.at(minute(uptime), 10) + 0.1 * noise(noise_key::Temperature, 0, minute(uptime) * 6);
}

double Weather::humidity(Duration uptime) const {
    // The noise could lift a humidity of 100 to 101, hence the clamp.
    return std::clamp(wandering(m_story.humidity, 70, 0.01, noise_key::Humidity, uptime), 0.0, 100.0);
}

double Weather::rainfall(Duration uptime) const {
    // No noise is added, so the total never falls as time goes on; addQuantity() refuses negative
    // rates.
    return m_story.rain.accumulated(minute(uptime));
}

double Weather::soil(double depth, Duration uptime) const {
    const double now = minute(uptime);
    const double surface = m_story.soilSurface.at(now, 5);
    const double deep = m_story.soilDeep.at(now, 8);
    // The ground's changes fade with depth; the air above the surface wanders a little.
    if (depth < 0) return surface + 0.2 * noise(noise_key::Soil, 0, now * 6);
    // At the surface this is the surface value itself. With 5 there and 8 deep down, a depth of 40
    // cm gives 8 - 3 * 0.368, about 6.9.
    return deep + (surface - deep) * std::exp(-depth / 40);
}

} // namespace nuvra::simulator
