/*
 * Checks the M63 wind instrument from its raw answer frames to the samples, panel texts, log lines
 * and requests a polling round makes of them. ReadKadrM63 is first tried alone on speed, direction
 * and reed switch answers; the fixture then sets up a main kit at the first end and lets
 * POS_All_Datch take scripted runs, queued under the slot's hDevice. The slot carries Flag180,
 * SchetSek and Svyaz from pass to pass, so the order of runs and passes decides the outcome.
 */
#include "common/colors.h"
#include "common/day_folders.h"
#include "observer/acquisition/m63.h"
#include "observer/acquisition/poll_round.h"
#include "tests/observer/acquisition_station.h"

#include <random>

namespace nuvra::observer {
namespace {

using Scripted = ScriptedExchange::Run;

// The second coefficient scales and the third is an offset: S123 becomes 12.3, and a direction
// stays as sent. GerKon is the mask that lets the switch turn the direction; Flag180 is the switch
// bit last seen.
IzmeritSlot kit(quint8 gerKon, quint8 flag180) {
    IzmeritSlot slot;
    slot.Tip = IzmTip::M63;
    slot.K_T1 = {0, 0.1F, 0};
    slot.K_T2 = {0, 1, 0};
    slot.GerKon = gerKon;
    slot.Flag180 = flag180;
    return slot;
}

TEST(M63, AnswersBecomeTheSampleOfTheWindOrAreRefused) {
    struct Case {
        QByteArray speed, direction, reed;
        quint8 gerKon, flag180;
        std::optional<std::pair<float, float>> reading;
        bool numbers;
        bool changed;
        QString range, speedShown, directionShown;
    };
    using P = std::pair<float, float>;
    // A switch bit that is set and within GerKon adds 180: 270 becomes 450, shown unwrapped, while
    // the reading is 90. If the bit differs from Flag180, the texts are still given but the
    // reading is withheld. Directions are rounded and brought into one turn, so -450 gives 270.
    // Below the least speed of 1.0 both values become 0, as for S9, which is 0.9. 1e99 is beyond
    // the range of a float and counts as no number.
    const Case cases[] = {
        {"S123", "D270", "R0000", 8, 0, P{12.3F, 270}, true, false, "0 - 360", "12.3", "270.0"},
        {"S123", "D 2 7 0", "R0008", 8, 8, P{12.3F, 90}, true, false, "0 - 180", "12.3", "450.0"}, // turned by 180
        {"S123", "D270", "R0008", 4, 8, P{12.3F, 270}, true, false, "0 - 360", "12.3", "270.0"},   // not this mask
        {"S123", "D270", "R0004", 8, 0, P{12.3F, 270}, true, false, "0 - 360", "12.3", "270.0"},   // another kit's
        {"S123", "D270", "R000a", 8, 8, P{12.3F, 90}, true, false, "0 - 180", "12.3", "450.0"},
        {"S123", "D270", "R0008", 8, 0, std::nullopt, true, true, "0 - 180", "12.3", "450.0"}, // the switch moved
        {"S123", "D270", "R0000", 8, 8, std::nullopt, true, true, "0 - 360", "12.3", "270.0"},
        {"S123", "D359.6", "", 0, 0, P{12.3F, 360}, true, false, "0 - 360", "12.3", "359.6"}, // north is 360
        {"S123", "D2.5", "", 0, 0, P{12.3F, 2}, true, false, "0 - 360", "12.3", "2.5"},       // halves to even
        {"S123", "D-90", "", 0, 0, P{12.3F, 270}, true, false, "0 - 360", "12.3", "-90.0"},
        {"S123", "D-450", "", 0, 0, P{12.3F, 270}, true, false, "0 - 360", "12.3", "-450.0"},
        {"S9", "D270", "", 0, 0, P{0, 0}, true, false, "0 - 360", "0.9", "270.0"}, // calm
        {"S750", "D10", "", 0, 0, P{75, 10}, true, false, "0 - 360", "75.0", "10.0"},
        {"S", "D270", "", 0, 0, std::nullopt, false, false, "", "", ""},
        {"Sabc", "D270", "", 0, 0, std::nullopt, false, false, "", "", ""},
        {"S123", "", "", 0, 0, std::nullopt, false, false, "", "", ""},
        {"S1e99", "D270", "", 0, 0, std::nullopt, false, false, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.speed + "|" + c.direction + "|" + c.reed).toStdString());
        const M63Line line =
            ReadKadrM63(c.speed, c.direction, c.reed, End::First, Kit::Main, kit(c.gerKon, c.flag180), 1.0F);
        EXPECT_EQ(line.hasNumbers, c.numbers);
        EXPECT_EQ(line.reedSwitchChanged, c.changed);
        ASSERT_EQ(line.reading.has_value(), c.reading.has_value());
        if (c.reading) {
            EXPECT_EQ(P(line.reading->speed, line.reading->direction), *c.reading);
        }
        EXPECT_EQ(line.rangeText, c.range);
        EXPECT_EQ(line.speedText, c.speedShown);
        EXPECT_EQ(line.directionText, c.directionShown);
        // Holds for refused answers too, because the log writes this padded part even when no
        // sample comes of it.
        EXPECT_EQ(line.speedPart.size(), 32);
    }
}

TEST(M63, EachKitHasItsBitOfTheReedSwitchDigit) {
    EXPECT_EQ(reedSwitchBit(End::First, Kit::Main), 8);
    EXPECT_EQ(reedSwitchBit(End::First, Kit::Reserve), 4);
    EXPECT_EQ(reedSwitchBit(End::Second, Kit::Main), 2);
    EXPECT_EQ(reedSwitchBit(End::Second, Kit::Reserve), 1);
    // F & 1 leaves this kit's bit, so direction 0 turns into 180. S10 gives 1.0, which is just
    // enough wind: calm would have set the direction to 0.
    const M63Line line = ReadKadrM63("S10", "D0", "R000F", End::Second, Kit::Reserve, kit(1, 1), 1.0F);
    EXPECT_EQ(line.reedSwitch, 1);
    EXPECT_EQ(line.reading->direction, 180);
}

TEST(M63, TheReadingsAreSinglesBeforeTheirCalibration) {
    // 16777219 is 16777220 as a single (halves to even), so the offset leaves 4, not 3.
    IzmeritSlot slot = kit(0, 0);
    // Beyond 2^24 = 16777216 a float no longer holds every whole number, so the result shows
    // whether rounding to a float came before the offset.
    slot.K_T1 = {0, 1, -16777216};
    slot.K_T2 = {0, 1, -16777216};
    const M63Line line = ReadKadrM63("S16777219", "D16777219", "R0000", End::First, Kit::Main, slot, 1.0F);
    ASSERT_TRUE(line.reading);
    EXPECT_EQ(line.reading->speed, 4);
    EXPECT_EQ(line.reading->direction, 4);
}

struct M63Kit : AcquisitionStation, testing::Test {
    M63Kit() {
        IzmeritSlot& slot = station.sensors.DatchikWIND[End::First][Kit::Main];
        slot = kit(8, 0);
        // exchange.runs[1] belongs to this slot. kit() returns a whole new slot, so this and the
        // following fields must be set after it.
        slot.hDevice = 1;
        slot.Svyaz = true;
        slot.Period_Oprosa = 3;
        slot.NameIzm = "Ветер 1 Основной.";
        station.sensors.ActiveWIND[End::First] = Kit::Main;
        station.settings.Write_DAT_Files = true;
        MakeArhFolders(station.settings.PathArh, station.TekVremya.date());
        // QString::number gives six significant digits by default, so 12.3F is recorded as 12.3
        // without the float's error.
        QObject::connect(&round, &PollRound::windSample, [this](End, Kit, float speed, float direction) {
            samples += QString::number(speed) + "/" + QString::number(direction);
        });
    }
    IzmeritSlot& slot() { return station.sensors.DatchikWIND[End::First][Kit::Main]; }

    PollRound round{station, exchange};
    QStringList samples;
};

TEST_F(M63Kit, AChangeOfTheReedSwitchDropsTheAnswerAndDelaysTheNextRequest) {
    const Scripted answer{.answers = {"S123", "D270", "R0008"}};
    // The two runs carry the same answers. The first finds bit 8 against a Flag180 of 0 and is
    // dropped, but stores the 8; the second agrees with it and gives 270 + 180 - 360 = 90.
    exchange.runs[1] = {answer, answer};
    int shown = 0;
    QObject::connect(&round, &PollRound::m63Shown, [&shown](End, Kit) { ++shown; });
    round.POS_All_Datch();
    EXPECT_THAT(samples, IsEmpty());
    EXPECT_EQ(slot().Flag180, 8);
    EXPECT_EQ(slot().SchetSek, -14) << "-15, and this pass counted";
    EXPECT_EQ(round.m63Face(End::First, Kit::Main).range, "0 - 180");
    EXPECT_EQ(round.m63Face(End::First, Kit::Main).direction, "450.0");

    round.POS_All_Datch();
    EXPECT_EQ(samples, QStringList{"12.3/90"});
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(round.m63Face(End::First, Kit::Main).verdict, "Измеритель исправен");
    EXPECT_EQ(round.m63Face(End::First, Kit::Main).verdictColor, color::Green);
    // The dropped answer is logged like the accepted one, with just its speed frame.
    EXPECT_EQ(outside.files.read("BASE/2031_03/14_03/M63.DAT"),
              QByteArray{"10:15:00 1M "} + QByteArray{"S123"}.leftJustified(32, ' ') + "\r\n10:15:00 1M " +
                  QByteArray{"S123"}.leftJustified(32, ' ') + "\r\n");
    // SchetSek stands at -13 after the second pass. Fifteen more passes bring it to 2 and the one
    // after them to 3, which equals Period_Oprosa and sends the request.
    for (int pass = 0; pass < 15; ++pass)
        round.POS_All_Datch();
    EXPECT_THAT(exchange.callsOf("kdAddRequest"), IsEmpty());
    round.POS_All_Datch();
    EXPECT_EQ(exchange.callsOf("kdAddRequest"), QStringList{"kdAddRequest(1,0,0)"})
        << "the period and 15 passes after the change";
}

TEST_F(M63Kit, AnswersWithoutNumbersAreFailuresUntilTheLinkIsLost) {
    // A missing speed, a direction made of letters, a failed poll and a failed control command
    // each hand on -1000/-1000, the mark for no reading. By the fourth the link counts as lost.
    exchange.runs[1] = {Scripted{.answers = {"S", "D270", ""}}, Scripted{.answers = {"S12", "Dxx", ""}},
                        Scripted{.state = DeviceExchange::Failed},
                        Scripted{.state = DeviceExchange::Failed, .command = 2, .parameter = 1}};
    for (int pass = 0; pass < 4; ++pass)
        round.POS_All_Datch();
    EXPECT_EQ(samples, QStringList(4, "-1000/-1000"));
    EXPECT_FALSE(slot().Svyaz);
    EXPECT_EQ(round.m63Face(End::First, Kit::Main).verdict, "Измеритель неисправен");
    EXPECT_EQ(station.panel.LabelMSG.caption(), "10:15:00  Потеряна связь с измерителем Ветер 1 Основной.");
    EXPECT_TRUE(exchange.calls.contains("kdAddRequest(1,2,1)")) << "a failed control command is asked again";
}

TEST_F(M63Kit, OfAPairOfМ63KitsOnlyTheSelectedOneIsAsked) {
    station.sensors.DatchikWIND[End::First][Kit::Reserve] = kit(4, 0);
    station.sensors.DatchikWIND[End::First][Kit::Reserve].hDevice = 2;
    station.sensors.ActiveWIND[End::First] = Kit::Reserve;
    exchange.runs[1] = {Scripted{.answers = {"S123", "D270", ""}}};
    exchange.runs[2] = {Scripted{.answers = {"S50", "D90", ""}}};
    round.POS_All_Datch();
    EXPECT_EQ(samples, QStringList{"5/90"});
    // The run still queued shows that the main kit was not read in this pass.
    EXPECT_EQ(exchange.runs[1].size(), 1U);
}

TEST_F(M63Kit, RandomAnswersAreDecodedSafely) {
    // The fixed seed gives the same sequence each time, so a failure can be repeated.
    std::mt19937 random{63};
    const auto noise = [&random] {
        QByteArray text(int(random() % 48), '\0');
        // On average at least one byte in three is a digit, which gives the number parsing more to
        // work on than plain noise.
        for (char& c : text)
            c = char(random() % 3 == 0 ? '0' + random() % 10 : random());
        return text;
    };
    for (int pass = 0; pass < 2000; ++pass) {
        std::vector<QByteArray> answers;
        // The bound is drawn anew before each frame, so there are 0 to 3 answers, three being the
        // rarest; missing frames are part of the trial.
        for (int frame = 0; frame < int(random() % 4); ++frame)
            answers.push_back(noise());
        exchange.runs[1] = {Scripted{.answers = answers}};
        round.POS_All_Datch();
    }
    for (const QString& sample : samples) {
        const QStringList parts = sample.split('/');
        const float direction = parts[1].toFloat();
        EXPECT_TRUE(parts[0] == "-1000" || (direction >= 0 && direction <= 360)) << sample.toStdString();
    }
}

} // namespace
} // namespace nuvra::observer
