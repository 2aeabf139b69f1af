/*
 * Checks the visibility instruments FI1 and VV1 from the raw answer to the processed value. The
 * decoder tests call ReadKadrFI1 and ReadKadrVV1 directly and compare numbers, texts and lamps,
 * then feed them random bytes. The kit tests put one instrument of each type into the station's
 * slots, queue scripted runs under their device numbers and call POS_All_Datch. What a pass leaves
 * behind is then read from the processing values, the faces, the freshness counter, the journal
 * and the data files.
 */
#include "common/colors.h"
#include "common/day_folders.h"
#include "observer/acquisition/fi1.h"
#include "observer/acquisition/poll_round.h"
#include "observer/acquisition/vv1.h"
#include "tests/observer/acquisition_station.h"

#include <random>

namespace nuvra::observer {
namespace {

using Scripted = ScriptedExchange::Run;

// The coefficients stand in the order square, linear, constant. The default ones leave a number as
// it is, so T0.5 shows as 50 per cent.
const Calibration Identity{};

// The logarithm is 0 at a transparency of 1 and has no value at 0 or below, so those answers get
// the fixed limits 9999 and 0.0000001 instead of the formula. A base above 3 is the short one: B3
// is still "ОД", B4 is "ОБ".
TEST(FI1, TransparencyAndBaseGiveTheVisibilityOrARefusal) {
    struct Case {
        QByteArray transparency, base;
        std::optional<float> visibility; ///< nothing: refused
        QString transparencyText, visibilityText, baseText;
        // The two limit values are shown on the panel but leave the log text empty.
        bool logged;
    };
    // -599.1464547 / ln 0.5 = 864.386; on the short base a fifth of it.
    const Case cases[] = {
        {"T0.5\r", "B2\r", 864.3857F, "50.", "864.39", "ОД", true},
        {"T 0.5", "B4", 172.8771F, "50.", "172.88", "ОБ", true},
        {"T1.2", "B2", 9999, "120.", "9999.", "ОД", false},
        {"T1", "B2", 9999, "100.", "9999.", "ОД", false},
        {"T0", "B3", 0.0000001F, "0.", "0.", "ОД", false},
        {"T-0.2", "B3", 0.0000001F, "-20.", "0.", "ОД", false},
        {"TX0.5", "B2", std::nullopt, "", "", "", false}, // no number where the transparency stands
        {"T0.5", "B", std::nullopt, "", "", "", false},
        {"", "", std::nullopt, "", "", "", false},
        {"5", "B2", std::nullopt, "", "", "", false}, // the first character is the instrument's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.transparency.toStdString() + " " + c.base.toStdString());
        const FI1Reading r = ReadKadrFI1(c.transparency, c.base, Identity, Identity);
        ASSERT_EQ(r.taken, c.visibility.has_value());
        // A refused answer has no numbers or texts to compare.
        if (!c.visibility) continue;
        // The tolerance is relative, as the expected values run from 0.0000001 to 9999 and no
        // fixed one would suit both ends.
        EXPECT_NEAR(r.visibility, *c.visibility, *c.visibility * 1e-5);
        EXPECT_EQ(r.transparencyText, c.transparencyText);
        EXPECT_EQ(r.visibilityText, c.visibilityText);
        EXPECT_EQ(r.baseText, c.baseText);
        EXPECT_EQ(!r.logVisibility.isEmpty(), c.logged);
    }
}

TEST(FI1, CalibrationsApplyToBothNumbers) {
    // τ = 0.5·0.8² + 0.2·0.8 + 0.02 = 0.5; b = 2 + 1 = 3, not above 3.
    const FI1Reading r = ReadKadrFI1("T0.8", "B2", {0.5F, 0.2F, 0.02F}, {0, 1, 1});
    ASSERT_TRUE(r.taken);
    EXPECT_NEAR(r.transparency, 0.5F, 1e-6);
    EXPECT_FALSE(r.shortBase);
    EXPECT_TRUE(r.logVisibility.startsWith(" 864.3")) << r.logVisibility.toStdString();
    // The log keeps the instrument's own 0.8 beside a visibility worked out from the calibrated
    // 0.5.
    EXPECT_EQ(r.logAnswer, "T0.8");
}

// Puts a body between the marks with its check pair, the low byte of the characters' sum in
// upper-case hexadecimal. "123" sums to 49 + 50 + 51 = 150, or 0x96, and gives "*12396&". The
// marks are not summed, and offset 1 makes the pair wrong.
QByteArray vv1Line(const QByteArray& body, int offset = 0) {
    unsigned sum = 0;
    for (const char c : body)
        sum += quint8(c);
    return '*' + body + QByteArray::number((sum + offset) & 0xFF, 16).toUpper().rightJustified(2, '0') + '&';
}

// After three leading characters a body holds one digit for the glasses, two hexadecimal digits of
// state bits, and three numbers of five characters: mean, first and second. In
// "123010015000140001600" the state is 10, so bit 4 reports the heating while the mean of 1500 is
// still taken. State 01 sets bit 0, and the visibility is refused.
TEST(VV1, LinesAreTakenOrRefusedWithTheirTexts) {
    const QString name = "МДВ Основной.";
    const QString sum = "Ошибка контрольной суммы принятого кадра в измерителе МДВ Основной.";
    const QString detail = " Детальная информация в окне сервиса измерителя. ";
    struct Case {
        QByteArray answer;
        std::optional<float> visibility;
        QString journal;
        QStringList status;
        bool panel;
    };
    const Case cases[] = {
        {vv1Line("123000015000140001600"), 1500.0F, "", {}, true},
        {vv1Line("123010015000140001600"), 1500.0F, "", {name + " Подогрев измерителя неисправен!" + detail}, true},
        {vv1Line("123001015000140001600"),
         std::nullopt,
         name + " Измеритель неисправен! ",
         {name + " Измеритель неисправен!" + detail},
         true},
        {vv1Line("123200007000140001600"),
         700.0F,
         "",
         {name + " Второй датчик нуждается в чистке стекол, или в зоне измерения первого датчика посторонний объект. "},
         true},
        {vv1Line("123320015000140001600"),
         1500.0F,
         "",
         {name + " Подогрев измерителя неисправен!" + detail,
          name + " Оба датчика нуждается в чистке стекол, или в зоне измерения обоих датчика посторонний объект. "},
         true},
        {vv1Line("123000015000140001600", 1), std::nullopt, sum, {" " + sum}, false},
        {"*123000015000140001600G8&", std::nullopt, sum, {" " + sum}, false},
        {vv1Line("123"), std::nullopt, "", {}, false},                  // P of five characters
        {vv1Line("123000     0140001600"), std::nullopt, "", {}, true}, // a mean without a number
        {vv1Line("1230001"), std::nullopt, "", {}, true}, // a line too short for its mean: the sum is no mean
        {"*&", std::nullopt, sum, {" " + sum}, false},
        {"&123*", std::nullopt, sum, {" " + sum}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        const VV1Line line = ReadKadrVV1(c.answer, name);
        ASSERT_EQ(line.visibility.has_value(), c.visibility.has_value());
        if (c.visibility) {
            EXPECT_EQ(*line.visibility, *c.visibility);
        }
        EXPECT_EQ(line.journalText, c.journal);
        EXPECT_EQ(line.statusTexts, c.status);
        EXPECT_EQ(line.panelShown, c.panel);
        // Being unframed is about missing marks, not their order: "&123*" has both and fails on
        // its sum instead.
        EXPECT_FALSE(line.unframed);
    }
    EXPECT_TRUE(ReadKadrVV1("123000015000140001600&", name).unframed);
    EXPECT_TRUE(ReadKadrVV1("", name).unframed);
}

// The state digits 91 are 1001 0001 in binary, and lamp n shows bit n, the lowest first. The
// glasses digit 2 marks the second sensor alone.
TEST(VV1, ThePanelShowsTheNumbersTheGlassesAndTheStateBits) {
    using namespace vv1_colors;
    const VV1Line line = ReadKadrVV1(vv1Line("123291015000140001600"), "");
    EXPECT_EQ(std::tuple(line.mean, line.first, line.second), std::tuple(" 1500", " 1400", " 1600"));
    ASSERT_TRUE(line.glasses);
    EXPECT_EQ(*line.glasses, (std::array{Good, Bad}));
    // 91: bits 0, 4 and 7.
    EXPECT_EQ(line.stateLamps, (std::array{Bad, Good, Good, Good, Bad, Good, Good, Bad}));
    EXPECT_FALSE(line.visibility) << "a control fault";
    EXPECT_FALSE(ReadKadrVV1(vv1Line("123700015000140001600"), "").glasses) << "7 leaves the lamps";
}

TEST(VisibilityDecoders, TruncatedOverlongAndRandomAnswersAreHandled) {
    std::mt19937 random{7};
    const QByteArray good = vv1Line("123000015000140001600");
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes;
        const int length = std::uniform_int_distribution{0, 80}(random);
        for (int at = 0; at < length; ++at)
            bytes += static_cast<char>(std::uniform_int_distribution{0, 255}(random));
        // Every third answer starts like a good line, so the decoder gets past the opening mark. A
        // length of 10 gives ten good characters and ten random ones; from 25 on the whole line is
        // followed by noise.
        if (round % 3 == 0) bytes = good.left(length) + bytes;
        const VV1Line line = ReadKadrVV1(bytes, "x");
        // The buffer is padded or cut to 32 characters whatever the answer's length, the width
        // that the lines of VV1.DAT have.
        EXPECT_EQ(line.buffer.size(), 32);
        (void)ReadKadrFI1(bytes, bytes.mid(length / 2), Identity, Identity);
    }
}

// Two connected main kits: an FI1 on device 1 in the middle and a VV1 on device 2 at the first
// end. They share one name, so a text alone does not tell which of them it came from.
struct VisibilityKits : AcquisitionStation, testing::Test {
    VisibilityKits() {
        for (const auto& [place, kit, tip, device] : {std::tuple(Place::Middle, Kit::Main, IzmTip::FI1, 1),
                                                      std::tuple(Place::FirstEnd, Kit::Main, IzmTip::VV1, 2)}) {
            IzmeritSlot& slot = station.sensors.DatchikMDV[place][kit];
            slot.Tip = tip;
            slot.hDevice = device;
            slot.Svyaz = true;
            slot.Period_Oprosa = 100;
            slot.NameIzm = "МДВ Основной.";
            station.sensors.ActiveMDV[place] = kit;
        }
        // The tests read FI.DAT and VV1.DAT, which need this setting as well as the day's folder
        // made below.
        station.settings.Write_DAT_Files = true;
        MakeArhFolders(station.settings.PathArh, station.TekVremya.date());
    }
    const VisibilityFace& face(Place place) const { return round.visibilityFace(place, Kit::Main); }
    PollRound round{station, exchange};
};

TEST_F(VisibilityKits, AMeasurementOfEitherTypeReachesProcessingAndTheFaceWhileControlRunsAreCollected) {
    int shown = 0;
    // The slot holds a reference to a local variable, so no pass may run after the test's body has
    // ended.
    QObject::connect(&round, &PollRound::visibilityShown, [&shown](Place, Kit) { ++shown; });
    // Runs with a command are control exchanges. The failed one and the "#" are used up in the
    // same pass as the measurement behind them, and neither keeps the kit from being shown as
    // working.
    exchange.runs[1] = {Scripted{.state = DeviceExchange::Failed, .command = 1, .parameter = 2},
                        Scripted{.command = 1, .parameter = 2, .answers = {"#"}}, Scripted{.answers = {"T0.5", "B4"}}};
    // The first line would decode to 99999 but answers command 2. The value must come from the
    // second line.
    exchange.runs[2] = {Scripted{.command = 2, .answers = {vv1Line("123000099990999909999")}},
                        Scripted{.answers = {vv1Line("123000015000140001600")}}};
    round.POS_All_Datch();

    EXPECT_NEAR(station.processing.MDVLast[Place::Middle][Kit::Main], 172.8771F, 0.01);
    EXPECT_EQ(std::tuple(face(Place::Middle).transparency, face(Place::Middle).visibility, face(Place::Middle).base,
                         face(Place::Middle).verdict),
              std::tuple("50.", "172.88", "ОБ", "Измеритель исправен"));
    EXPECT_EQ(face(Place::Middle).verdictColor, color::Green);
    EXPECT_EQ(station.freshness.counter(FreshnessGroup::Visibility), 30);
    EXPECT_EQ(outside.files.read("BASE/2031_03/14_03/FI.DAT"), "10:15:00 0M  172.8771 T0.5     \r\n");

    // The answer of another command is no measurement.
    EXPECT_EQ(station.processing.MDVLast[Place::FirstEnd][Kit::Main], 1500.0F);
    EXPECT_EQ(face(Place::FirstEnd).mean, " 1500");
    EXPECT_EQ(face(Place::FirstEnd).visibility, "1500");
    EXPECT_GE(shown, 2);
    EXPECT_EQ(outside.files.read("BASE/2031_03/14_03/VV1.DAT"),
              "10:15:00 1M " + vv1Line("123000015000140001600").leftJustified(32, ' ') + "\r\n");
    EXPECT_TRUE(exchange.runs[1].empty());
    EXPECT_TRUE(exchange.runs[2].empty());
}

// Four kinds of failure follow one another: a reported fault, a line without marks, a failed
// exchange and a wrong sum. They add up to a lost connection, though only the line without marks
// closes the port.
TEST_F(VisibilityKits, RefusedLinesCountAsFailuresAndAnUnframedOneClosesThePort) {
    const QByteArray fault = vv1Line("123001015000140001600");
    exchange.runs[2] = {Scripted{.answers = {fault}}, Scripted{.answers = {"garbled"}},
                        Scripted{.state = DeviceExchange::Failed}, Scripted{.answers = {vv1Line("123", 1)}}};
    for (int pass = 0; pass < 4; ++pass)
        round.POS_All_Datch();
    const IzmeritSlot& slot = station.sensors.DatchikMDV[Place::FirstEnd][Kit::Main];
    EXPECT_FALSE(slot.Svyaz);
    EXPECT_EQ(exchange.callsOf("kdClosePortSimple"), QStringList{"kdClosePortSimple(2)"});
    // The lost connection is written after the wrong sum, which only the fourth run can cause, so
    // it takes all four passes. The unframed line and the failed exchange leave no entries of
    // their own.
    EXPECT_THAT(journal(), ElementsAre(Holds("МДВ Основной. Измеритель неисправен! "),
                                       Holds("Ошибка контрольной суммы принятого кадра в измерителе МДВ Основной."),
                                       Holds(" Потеряна связь с измерителем: МДВ Основной.")));
    EXPECT_EQ(face(Place::FirstEnd).verdict, "Измеритель неисправен");
    EXPECT_EQ(face(Place::FirstEnd).verdictColor, color::Maroon);
    // Later answers without usable contents do not wipe the panel, so the lamp from the first pass
    // is still set.
    EXPECT_EQ(face(Place::FirstEnd).stateLamps[0], vv1_colors::Bad) << "the faulty line filled the panel";
    EXPECT_TRUE(station.processing.MDVLastMissing[Place::FirstEnd][Kit::Main]);
}

} // namespace
} // namespace nuvra::observer
