#include "simulator/world/story.h"

#include "platform/files.h"

#include <QRegularExpression>

#include <cmath>

namespace nuvra::simulator {

namespace {

std::optional<double> number(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional{value} : std::nullopt;
}

/// Degrees from `from` to `to` the short way round, -180 to 180.
double turn(double from, double to) {
    double difference = std::fmod(to - from, 360.0);
    if (difference > 180) difference -= 360;
    if (difference < -180) difference += 360;
    return difference;
}

double normalised(double direction) {
    const double wrapped = std::fmod(direction, 360.0);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

quint32 mix(quint32 value) {
    value ^= value >> 16;
    value *= 0x7feb352dU;
    value ^= value >> 15;
    value *= 0x846ca68bU;
    value ^= value >> 16;
    return value;
}

} // namespace

std::variant<Story, QString> Story::load(const QString& path) {
    const std::optional<QString> text = readEditedFile(path);
    if (!text) return QString{"cannot read %1"}.arg(path);
    return parse(*text);
}

std::variant<Story, QString> Story::parse(const QString& text) {
    Story story;
    bool seeded = false;
    const QStringList lines = text.split('\n');
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QString line = lines[index].section('#', 0, 0).trimmed();
        if (line.isEmpty()) continue;
        const QStringList words = line.split(QRegularExpression{"\\s+"});
        const auto refuse = [&](const QString& why) { return QString{"line %1: %2"}.arg(index + 1).arg(why); };
        const QString keyword = words[0].toLower();
        std::vector<double> values;
        const qsizetype first = keyword == "wind" ? 1 : 2;
        for (qsizetype word = first; word < words.size(); ++word) {
            const std::optional<double> value = number(words[word]);
            if (!value) return refuse(QString{"\"%1\" is not a number"}.arg(words[word]));
            values.push_back(*value);
        }
        if (keyword == "seed") {
            if (words.size() != 2) return refuse("a seed is one whole number");
            bool ok = false;
            story.m_seed = words[1].toUInt(&ok);
            if (!ok) return refuse("a seed is one whole number");
            if (seeded) return refuse("a second seed");
            seeded = true;
        } else if (keyword == "wind") {
            if (values.size() != 5) return refuse("a wind needs minute, runway end, direction, speed and gustiness");
            const WindPoint point{values[0], values[2], values[3], values[4]};
            if (values[1] != 1 && values[1] != 2) return refuse("the runway end is 1 or 2");
            if (point.minute < 0) return refuse("minutes count from the start, which is 0");
            if (point.direction < 0 || point.direction > 360) return refuse("a direction is 0 to 360 degrees");
            if (point.speed < 0 || point.gustiness < 0) return refuse("speeds are not negative");
            std::vector<WindPoint>& points = story.m_wind[values[1] == 1 ? 0 : 1];
            if (!points.empty() && point.minute <= points.back().minute)
                return refuse("the minutes of a runway end must go forward");
            points.push_back(point);
        } else if (keyword == "silence" || keyword == "garble") {
            if (values.size() != 2)
                return refuse(QString{"a %1 needs a kit, its first and its last minute"}.arg(keyword));
            if (values[0] < 0 || values[1] <= values[0]) return refuse("a span ends after it starts, from minute 0 on");
            story.m_spans.push_back({words[1].toUpper(), keyword == "silence" ? Mischief::Silence : Mischief::Garble,
                                     values[0], values[1]});
        } else {
            return refuse(QString{"unknown word \"%1\""}.arg(words[0]));
        }
    }
    if (story.m_wind[0].empty() && story.m_wind[1].empty()) return QString{"the story has no wind"};
    return story;
}

WindPoint Story::wind(int runwayEnd, double minute) const {
    const std::vector<WindPoint>& points = m_wind[runwayEnd == 2 ? 1 : 0];
    if (points.empty()) return {minute, 360, 0, 0};
    if (minute <= points.front().minute) return points.front();
    if (minute >= points.back().minute) return points.back();
    const auto next = std::ranges::upper_bound(points, minute, {}, &WindPoint::minute);
    const WindPoint& before = *(next - 1);
    const double share = (minute - before.minute) / (next->minute - before.minute);
    const auto between = [share](double from, double to) { return from + share * (to - from); };
    return {minute, normalised(before.direction + share * turn(before.direction, next->direction)),
            between(before.speed, next->speed), between(before.gustiness, next->gustiness)};
}

std::optional<Mischief> Story::mischief(const QString& kit, double minute) const {
    for (const Span& span : m_spans)
        if (span.kit.compare(kit, Qt::CaseInsensitive) == 0 && minute >= span.from && minute < span.to)
            return span.mischief;
    return std::nullopt;
}

double Weather::minute(Duration uptime) const {
    return std::chrono::duration<double, std::ratio<60>>(uptime - m_start).count();
}

double Weather::noise(int runwayEnd, int channel, double seconds) const {
    // Random values three seconds apart, joined smoothly.
    const double knots = seconds / 3;
    const double whole = std::floor(knots);
    const auto knot = [&](double at) {
        const quint32 key = mix(m_story.seed() ^ mix(static_cast<quint32>(runwayEnd * 7 + channel) ^
                                                     mix(static_cast<quint32>(static_cast<qint64>(at)))));
        return key / 2147483647.5 - 1;
    };
    const double share = knots - whole;
    const double smooth = share * share * (3 - 2 * share);
    return knot(whole) + smooth * (knot(whole + 1) - knot(whole));
}

Weather::Wind Weather::wind(int runwayEnd, Duration uptime) const {
    const double now = minute(uptime);
    const WindPoint mean = m_story.wind(runwayEnd, now);
    const double seconds = now * 60;
    // Gusts come quicker than the mean wind changes; the vane wanders more when the wind is light.
    const double gust = 0.7 * noise(runwayEnd, 0, seconds) + 0.3 * noise(runwayEnd, 1, seconds * 4);
    const double speed = std::max(0.0, mean.speed + mean.gustiness * gust);
    const double wander = std::min(40.0, mean.gustiness * 8 / std::max(1.0, std::sqrt(mean.speed)));
    double direction = normalised(mean.direction + wander * noise(runwayEnd, 2, seconds));
    if (direction == 0) direction = 360;
    return {direction, speed};
}

std::optional<Mischief> Weather::mischief(const QString& kit, Duration uptime) const {
    return m_story.mischief(kit, minute(uptime));
}

} // namespace nuvra::simulator
