/*
 * Checks the story text that tells the simulator's weather and faults, from its parsing to the
 * wind and cloud made of it. Parsing gives either a story or a refusal, and both sides are tested:
 * values between the written points, spans of silence and garble, and the exact words for each
 * faulty text. The sample station's story goes through the same parser. The last test samples the
 * weather second by second to see that its gusts keep their bounds and repeat.
 */
#include "simulator/world/story.h"
#include "tests/support/testing.h"

#include <QFile>

namespace nuvra::simulator {
namespace {

using namespace std::chrono_literals;

// A refusal is reported with its words and replaced by an empty story, so the test goes on and its
// later checks may fail as well.
Story parsed(const QString& text) {
    auto story = Story::parse(text);
    if (const QString* refusal = std::get_if<QString>(&story)) ADD_FAILURE() << *refusal;
    return std::get_if<Story>(&story) ? std::get<Story>(std::move(story)) : Story{};
}

TEST(Story, InterpolatesEachRunwayEndBetweenItsPoints) {
    const Story story = parsed("# minute end direction speed gustiness\n"
                               "seed 7\n"
                               "wind 10 1 350 2 0   # from the north-west...\n"
                               "wind 30 1  30 6 4   # ...to the north-east, through north\n"
                               "\n"
                               "wind 0  2 100 1.5 0.5\n");
    EXPECT_EQ(story.seed(), 7U);

    struct Case {
        int end;
        double minute, direction, speed, gustiness;
    };
    // Minute 15 is a quarter of the way from 10 to 30. The direction takes the short way through
    // north, 350 + 40/4 = 360, given as 0; the speed is 2 + 4/4 = 3 and the gustiness 0 + 4/4 = 1.
    // Before its first point and after its last, a runway end keeps that point's values.
    for (const Case& want :
         {Case{1, 0, 350, 2, 0}, Case{1, 10, 350, 2, 0}, Case{1, 15, 0, 3, 1}, Case{1, 20, 10, 4, 2},
          Case{1, 30, 30, 6, 4}, Case{1, 500, 30, 6, 4}, Case{2, 0, 100, 1.5, 0.5}, Case{2, 99, 100, 1.5, 0.5}}) {
        const WindPoint wind = story.wind(want.end, want.minute);
        EXPECT_NEAR(wind.direction, want.direction, 1e-9) << want.end << " at " << want.minute;
        EXPECT_NEAR(wind.speed, want.speed, 1e-9) << want.end << " at " << want.minute;
        EXPECT_NEAR(wind.gustiness, want.gustiness, 1e-9) << want.end << " at " << want.minute;
    }
}

TEST(Story, NamesTheSpansOfSilenceAndGarbleByKit) {
    const Story story = parsed("wind 0 1 200 3 1\n"
                               "silence wind1m 5 9\n"
                               "GARBLE WIND2R 14 15.5\n");
    // A span holds its first minute but not its last: 5 is silent, 9 is not. Upper and lower case
    // make no difference, in the words or in the kit names.
    EXPECT_EQ(story.mischief("WIND1M", 4.99), std::nullopt);
    EXPECT_EQ(story.mischief("WIND1M", 5), Mischief::Silence);
    EXPECT_EQ(story.mischief("wind1m", 8.9), Mischief::Silence);
    EXPECT_EQ(story.mischief("WIND1M", 9), std::nullopt);
    EXPECT_EQ(story.mischief("WIND2R", 15.4), Mischief::Garble);
    EXPECT_EQ(story.mischief("WIND1R", 6), std::nullopt);
}

TEST(Story, RefusesAFaultyFileWithTheLineAtFault) {
    struct Case {
        const char* text;
        const char* refusal;
    };
    for (const Case& faulty : {
             Case{"wind 0 1 200 3 1\nbreeze 5 1 200 3 1\n", "line 2: unknown word \"breeze\""},
             Case{"wind 0 1 200 3\n", "line 1: a wind needs minute, runway end, direction, speed and gustiness"},
             Case{"wind 0 1 south 3 1\n", "line 1: \"south\" is not a number"},
             Case{"wind 0 3 200 3 1\n", "line 1: the runway end is 1 or 2"},
             Case{"wind -1 1 200 3 1\n", "line 1: minutes count from the start, which is 0"},
             Case{"wind 0 1 361 3 1\n", "line 1: a direction is 0 to 360 degrees"},
             Case{"wind 0 1 200 -3 1\n", "line 1: speeds are not negative"},
             Case{"wind 0 1 200 3 -1\n", "line 1: speeds are not negative"},
             Case{"wind 5 1 200 3 1\nwind 0 2 200 3 1\n# later\nwind 5 1 210 3 1\n",
                  "line 4: the minutes of a runway end must go forward"},
             Case{"wind 0 1 200 3 1\nsilence WIND1M 9 5\n", "line 2: a span ends after it starts, from minute 0 on"},
             Case{"wind 0 1 200 3 1\ngarble WIND1M 5\n", "line 2: a garble needs a kit, its first and its last minute"},
             Case{"seed 1\nseed 2\nwind 0 1 200 3 1\n", "line 2: a second seed"},
             Case{"seed -4\nwind 0 1 200 3 1\n", "line 1: a seed is one whole number"},
             Case{"# nothing but words\nseed 3\n", "the story has no wind"},
         }) {
        const auto story = Story::parse(faulty.text);
        // Checked before std::get, which throws when the variant holds the other type.
        ASSERT_TRUE(std::holds_alternative<QString>(story)) << faulty.text;
        EXPECT_EQ(std::get<QString>(story), faulty.refusal);
    }
}

TEST(Story, SampleStationsStoryIsAccepted) {
    QFile file{SAMPLE_STATION "/simulator/story.txt"};
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const Story story = parsed(QString::fromUtf8(file.readAll()));
    EXPECT_EQ(story.mischief("WIND1M", 6), Mischief::Silence);
    EXPECT_EQ(story.mischief("WIND2M", 15), Mischief::Garble);

    // A clear sky stays clear until the cloud comes, and the cloud keeps its height until it goes: no ceilometer
    // measures a cloud a few metres up on the way.
    const Weather weather{story, 0s};
    // Minutes 299 and 300, then 1199 and 1200, stand on the two sides of each change, so a height
    // that slid from one value to the other would be caught.
    for (const int place : {0, 1, 2}) {
        for (const Duration at : std::initializer_list<Duration>{0min, 10min, 150min, 299min, 1200min, 1300min})
            EXPECT_EQ(weather.cloudBase(place, at), 0) << place << " at minute " << at.count() / 60000;
        for (const Duration at : std::initializer_list<Duration>{300min, 1199min})
            EXPECT_GT(weather.cloudBase(place, at), 80) << place << " at minute " << at.count() / 60000;
    }
}

TEST(Weather, GustsAroundTheMeanTheSameWayInEveryRun) {
    const Story story = parsed("seed 11\nwind 0 1 180 8 3\nwind 0 2 90 5 0\n");
    const Weather weather{story, 1h};
    const Weather again{story, 1h};
    double lowest = 100, highest = 0;
    for (Duration at = 1h; at < 1h + 10min; at += 1s) {
        const Weather::Wind wind = weather.wind(1, at);
        // A mean of 8 and a gustiness of 3 keep the speed between 8 - 3 = 5 and 8 + 3 = 11.
        EXPECT_GE(wind.speed, 5);
        EXPECT_LE(wind.speed, 11);
        lowest = std::min(lowest, wind.speed);
        highest = std::max(highest, wind.speed);
        EXPECT_GT(wind.direction, 0);
        EXPECT_LE(wind.direction, 360);
        // Equal to the last bit, not merely near: two weathers with the same story and start must
        // give the same gusts.
        EXPECT_EQ(wind.speed, again.wind(1, at).speed);
        // Without gustiness the wind is as steady as the story says.
        EXPECT_EQ(weather.wind(2, at).speed, 5);
        EXPECT_EQ(weather.wind(2, at).direction, 90);
    }
    // A constant 8 would pass the bounds above; the spread rules it out.
    EXPECT_GT(highest - lowest, 2); // it does gust
}

} // namespace
} // namespace nuvra::simulator
