/*
 * Checks how answers of the soil thermometers become temperatures, first in the decoder alone and
 * then through whole polling passes. Small builders make old and new protocol frames whose check
 * byte can be spoilt on purpose, and a linear sensor lets the expected degrees be worked out by
 * hand. The round tests queue scripted runs under a device number, call a pass, and look at the
 * exchange's calls, the page, the station's values and the day's logs. The set-up tests write the
 * settings files first and then let ReadDatchikPochva fill the sensors, the registry and the
 * notices.
 */
#include "common/day_folders.h"
#include "observer/acquisition/soil.h"
#include "tests/observer/acquisition_station.h"

#include <bit>
#include <cmath>
#include <random>

namespace nuvra::observer {
namespace {

using Scripted = ScriptedExchange::Run;
using Kind = SoilAnswer::Kind;

// Writes each byte as two characters, '0' plus the high and then the low four bits, so digits
// above 9 run on past '9' instead of becoming letters: 0x0F gives "0?" and 0xCC gives "<<". Bytes
// have to lie in 0 to 255.
QByteArray nibbles(const std::vector<int>& bytes) {
    QByteArray text;
    for (const int byte : bytes)
        text += char('0' + byte / 16) + QByteArray(1, char('0' + byte % 16));
    return text;
}

/// An old-protocol answer: the value's four bytes in the old floating-point format.
QByteArray oldFrame(const std::vector<int>& value, const QByteArray& code = "6611", int offset = 0) {
    // The code enters the sum as two hexadecimal bytes, "6611" as 0x66 and 0x11, although the
    // frame carries it as text.
    std::vector<int> bytes = {0x00, 0x01, code.left(2).toInt(nullptr, 16), code.mid(2).toInt(nullptr, 16)};
    bytes.insert(bytes.end(), value.begin(), value.end());
    int sum = 0;
    for (const int byte : bytes)
        sum += byte;
    // The check byte brings the sum of all bytes to a multiple of 256. For 102.1 Ω the sum is 1 +
    // 102 + 17 + 71 + 204 + 51 + 51 = 497, or 241 modulo 256, so the byte is 15, written "0?". The
    // outer modulo turns 256 into 0 when nothing is left to add, and a non-zero offset spoils the
    // byte.
    return "\\0001" + code + nibbles(value) + nibbles({(256 - sum % 256 + offset) % 256});
}

/// The old format of a positive resistance: fraction × 2^exponent.
std::vector<int> oldValue(double value) {
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent);
    // The fraction lies in 0.5 to 1 and is kept as 24 bits. 102.1 is 0.79765625 × 2^7, so scaled
    // is 0xCC3333 and the four bytes are 71, 0xCC, 0x33 and 0x33. No sign is stored, which is why
    // the value must be positive.
    const auto scaled = static_cast<std::uint32_t>(std::lround(fraction * 16777216.0));
    return {64 + exponent, int(scaled >> 16 & 0xFF), int(scaled >> 8 & 0xFF), int(scaled & 0xFF)};
}

// Frames hexadecimal text for the new protocol. Only the value's pairs are summed, as the zeros
// before them would add nothing: 42CC3333 gives 66 + 204 + 51 + 51 = 372, or 116 modulo 256, and
// the check pair is 256 − 116 = 140, "8c".
QByteArray newFrame(const QByteArray& value, int offset = 0) {
    int sum = 0;
    for (int at = 0; at + 1 < value.size(); at += 2)
        sum += value.mid(at, 2).toInt(nullptr, 16);
    return ":0000" + value + QByteArray::number((256 - sum % 256 + offset) % 256, 16).rightJustified(2, '0');
}

// The float's bits go out as eight digits, highest first; the padding keeps that width when the
// leading digits are zero. 102.1F becomes 42CC3333.
QByteArray ieee(float value) {
    return QByteArray::number(std::bit_cast<std::uint32_t>(value), 16).rightJustified(8, '0').toUpper();
}

/// Linear thermometers: 100 Ω at 0 °C and 0.4 Ω a degree, so that temperatures are plain to work out.
SoilSensor linear() {
    // With B and C at zero the resistance is 100 × (1 + 0.004 t), so t = (R − 100) / 0.4: 102.1 Ω
    // is 5.25 °C and 96 Ω is −10 °C.
    return {.Podkl = true, .hDevice = 1, .A = 0.004F, .B = 0, .C = 0, .R0 = 100};
}

// Both ends of the range, −50 and 100 °C, are still accepted, so 80 and 140 Ω give values. A wrong
// check pair or code is FrameRefused, while a sound frame with an unusable number is Refused. The
// protocols differ on an empty answer: the new one gives Refused, the old one FrameRefused.
TEST(SoilAnswers, BothProtocolsGiveTheTemperatureOrRefuse) {
    struct Case {
        QByteArray text;
        ItvProtocol protocol;
        Kind kind;
        // Compared only where the kind is Value; the other rows hold 0 as a filler.
        float celsius;
    };
    const ItvProtocol Old = ItvProtocol::Old, New = ItvProtocol::New;
    const Case cases[] = {
        {oldFrame(oldValue(102.1)), Old, Kind::Value, 5.25F},
        {oldFrame(oldValue(140)), Old, Kind::Value, 100},
        {oldFrame(oldValue(80)), Old, Kind::Value, -50},
        {oldFrame(oldValue(140.004)), Old, Kind::Refused, 0}, // 100.01 °C
        {oldFrame(oldValue(79.996)), Old, Kind::Refused, 0},  // -50.01 °C
        {oldFrame(oldValue(102.1), "6630"), Old, Kind::FrameRefused, 0},
        {oldFrame(oldValue(102.1), "6611", 1), Old, Kind::FrameRefused, 0},
        {"\\00016611??000000" + nibbles({0xC0}), Old, Kind::FrameRefused, 0},
        {oldFrame(oldValue(102.1)).left(16), Old, Kind::FrameRefused, 0}, // the check pair cut off
        {newFrame(ieee(102.1F)), New, Kind::Value, 5.25F},
        {newFrame(ieee(102.1F)).toLower(), New, Kind::Value, 5.25F},
        {newFrame(ieee(90)), New, Kind::Value, -25},
        {newFrame("FF000000"), New, Kind::Refused, 0}, // the instrument's sensor fault
        {newFrame(ieee(INFINITY)), New, Kind::Refused, 0},
        {newFrame(ieee(NAN)), New, Kind::Refused, 0},
        {newFrame(ieee(-INFINITY)), New, Kind::Refused, 0},
        {newFrame(ieee(102.1F), 1), New, Kind::FrameRefused, 0},
        {":0000G2CC3333" + QByteArray("00"), New, Kind::FrameRefused, 0}, // not hexadecimal
        {":0000", New, Kind::Refused, 0},
        {"", New, Kind::Refused, 0},
        {"", Old, Kind::FrameRefused, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const SoilAnswer answer = decodeSoilAnswer(c.text, c.protocol, linear());
        EXPECT_EQ(answer.kind, c.kind);
        if (c.kind == Kind::Value) {
            EXPECT_NEAR(answer.celsius, c.celsius, 0.005);
        }
    }
}

// The kind decides the sensor's fate: WrongCoefficients excludes it for the rest of the run,
// Refused costs one reading. A zero slope or a zero resistance at 0 °C therefore has to be told
// apart from a reading that merely gives no temperature.
TEST(SoilAnswers, OnlyCoefficientsThatCannotWorkAreAFault) {
    SoilSensor noSlope = linear(), noResistance = linear(), wandering = linear();
    noSlope.A = 0;
    noResistance.R0 = 0;
    wandering.B = 1; // no temperature satisfies it: the reading is out of range, the sensor stays
    EXPECT_EQ(decodeSoilAnswer(newFrame(ieee(102.1F)), ItvProtocol::New, noSlope).kind, Kind::WrongCoefficients);
    EXPECT_EQ(decodeSoilAnswer(newFrame(ieee(102.1F)), ItvProtocol::New, noResistance).kind, Kind::WrongCoefficients);
    EXPECT_EQ(decodeSoilAnswer(newFrame(ieee(500)), ItvProtocol::New, wandering).kind, Kind::Refused);
    // A curved sensor: at 50 °C A adds 0.195415 and B takes away 0.001444, which makes about 100 ×
    // 1.19397 = 119.397 Ω.
    const SoilSensor standard{.A = 3.9083e-3F, .B = -5.775e-7F, .C = -4.183e-12F, .R0 = 100};
    const SoilAnswer answer = decodeSoilAnswer(newFrame(ieee(119.397F)), ItvProtocol::New, standard);
    EXPECT_NEAR(answer.celsius, 50, 0.01);
}

// Thirteen connected linear sensors on the new protocol, each with its own number as device
// handle. So exchange.runs[n] scripts sensor n, while DatchikPochva, PochvaZnach and PochDatch
// hold it at n − 1.
struct SoilRound : AcquisitionStation, testing::Test {
    SoilRound() {
        station.settings.Type_ITV = ItvProtocol::New;
        for (int n = 1; n <= 13; ++n) {
            station.sensors.DatchikPochva[n - 1] = linear();
            station.sensors.DatchikPochva[n - 1].hDevice = n;
        }
        // The logs can be written only where the day's folder exists, and this makes it for the
        // station's starting date alone.
        MakeArhFolders(station.settings.PathArh, station.TekVremya.date());
    }
    static Scripted reading(float ohms) { return Scripted{.answers = {newFrame(ieee(ohms))}}; }
    QByteArray log(const char* name) const { return outside.files.read(QString{"BASE/2031_03/14_03/"} + name); }

    // Members are built before the constructor's body runs, so the sensors are still unset here
    // and reach this object later through station.
    SoilSensors soil{station, exchange};
    const SoilPage& page = station.panel.pochva;
};

// Passes are counted: 60 go by without a request, the 61st asks both sensors and sets the counter
// back to 0, so the next request falls on pass 122.
TEST_F(SoilRound, SensorsOneAndTwoAreAskedEvery61stPassAndARunningExchangeEndedFirst) {
    for (int pass = 0; pass < 60; ++pass)
        soil.OprosPochvaFirstDatch();
    EXPECT_THAT(exchange.callsOf("kdAddRequest"), IsEmpty());
    soil.OprosPochvaFirstDatch();
    EXPECT_EQ(exchange.callsOf("kdAddRequest"), (QStringList{"kdAddRequest(1,0,0)", "kdAddRequest(2,0,0)"}));
    EXPECT_EQ(soil.SchetVyzovov(), 0);

    exchange.calls.clear();
    for (int pass = 0; pass < 60; ++pass)
        soil.OprosPochvaFirstDatch();
    // Queued after the 60 idle passes, so that sensor 2 is found running on the pass that asks.
    // Its old exchange has to be killed before the new request; idle sensor 1 needs no kill.
    exchange.runs[2] = {Scripted{.state = DeviceExchange::Running}};
    soil.OprosPochvaFirstDatch();
    EXPECT_EQ(exchange.calls.filter("kd").filter(QRegularExpression{"Add|Kill"}),
              (QStringList{"kdAddRequest(1,0,0)", "kdKillCurrentKadr(2)", "kdAddRequest(2,0,0)"}));
}

// Results are collected on every pass, not just the 61st, so each call here takes one queued run
// per sensor. 102.1, 103 and 101.2 Ω are 5.25, 7.5 and 3 °C; 96 and 97 Ω are −10 and −7.5 °C.
TEST_F(SoilRound, ReadingsOfSensorsOneAndTwoKeepTheirExtremesAndLogs) {
    outside.clock.setNow(at("2031-03-14 10:15:01"));
    exchange.runs[1] = {reading(102.1F), reading(103), reading(101.2F), Scripted{.state = DeviceExchange::Failed}};
    exchange.runs[2] = {reading(96), reading(97)};
    soil.OprosPochvaFirstDatch();
    EXPECT_EQ(page.PochDatch[0].text(), "5.25");
    EXPECT_EQ(page.PochDatchMax.text(), "5.25");
    EXPECT_EQ(page.PochDatchMin.text(), "5.25");
    EXPECT_FLOAT_EQ(station.soil.PochvaZnach[0], 5.25F);
    EXPECT_EQ(page.PochDatch[1].text(), "-10.00");
    EXPECT_EQ(page.PochDatchMin2cm.text(), "-10.00");
    soil.OprosPochvaFirstDatch();
    soil.OprosPochvaFirstDatch();
    EXPECT_EQ(page.PochDatch[0].text(), "3.00");
    EXPECT_EQ(page.PochDatchMax.text(), "7.50");
    EXPECT_EQ(page.PochDatchMin.text(), "3.00");
    EXPECT_EQ(page.PochDatchMin2cm.text(), "-10.00");
    // Sensor 2 had nothing queued for the third pass, and its last reading stays.
    EXPECT_FLOAT_EQ(station.soil.PochvaZnach[1], -7.5F);
    soil.OprosPochvaFirstDatch();
    EXPECT_EQ(page.PochDatch[0].text(), "---");
    EXPECT_EQ(station.soil.PochvaZnach[0], NoData);
    EXPECT_FLOAT_EQ(station.soil.PochvaMax1, 7.5F) << "a failed reading leaves the extremes";

    // A line holds the time, the reading, and the minimum and maximum so far. The failed fourth
    // run adds no line.
    EXPECT_EQ(log("Tg0.DAT"), "10:15:01 5.25 5.25 5.25\r\n10:15:01 7.50 5.25 7.50\r\n10:15:01 3.00 3.00 7.50\r\n");
    EXPECT_EQ(log("Ta2.DAT"), "10:15:01 -10.00 -10.00\r\n10:15:01 -7.50 -10.00\r\n");

    // NoData marks extremes that have not started and must not be compared as a number. After the
    // restart 104 Ω, or 10 °C, becomes the minimum although 3 °C had been reached before.
    station.soil.restartExtremes();
    EXPECT_EQ(station.soil.PochvaMax1, NoData);
    exchange.runs[1] = {reading(104)};
    soil.OprosPochvaFirstDatch();
    EXPECT_EQ(page.PochDatchMin.text(), "10.00") << "the term's first reading starts the extremes again";
}

TEST_F(SoilRound, ALogThatCannotBeWrittenLosesNeitherTheReadingNorItsLine) {
    // No folder was made for this date, so the first pass cannot write its log line and has to
    // keep it.
    station.TekVremya = at("2031-04-01 00:00:05");
    exchange.runs[1] = {reading(102.1F), reading(103)};
    exchange.runs[2] = {reading(96)};
    soil.OprosPochvaFirstDatch();
    EXPECT_FLOAT_EQ(station.soil.PochvaZnach[0], 5.25F);
    EXPECT_FLOAT_EQ(station.soil.PochvaZnach[1], -10) << "sensor 2 is still read";
    EXPECT_FALSE(soil.log(1).pending().isEmpty());
    // With the folder in place the next pass writes the kept line ahead of its own, so the
    // readings stay in order.
    MakeArhFolders(station.settings.PathArh, station.TekVremya.date());
    soil.OprosPochvaFirstDatch();
    // TekVremya picks the day's folder, while the time in the line is the clock's, still 10:15:00.
    EXPECT_EQ(outside.files.read("BASE/2031_04/01_04/Tg0.DAT"),
              "10:15:00 5.25 5.25 5.25\r\n10:15:00 7.50 5.25 7.50\r\n");
}

TEST_F(SoilRound, WrongCoefficientsExcludeTheSensorForTheRestOfTheRun) {
    station.sensors.DatchikPochva[1].A = 0;
    station.windows.opened(WindowStack::MainWindow);
    exchange.runs[2] = {reading(96), reading(96)};
    soil.OprosPochvaFirstDatch();
    EXPECT_EQ(page.PochDatch[1].text(), "---");
    EXPECT_EQ(station.soil.PochvaZnach[1], NoData);
    EXPECT_FALSE(station.sensors.DatchikPochva[1].Podkl);
    EXPECT_EQ(person.read, QStringList{"Для датчика почвы №2 записанны неверные коэффициенты. Датчик исключается из "
                                       "конфигурации."});
    soil.OprosPochvaFirstDatch();
    // Two readings were queued and the first pass took one. The other is left because a sensor
    // without Podkl is passed over.
    EXPECT_EQ(exchange.runs[2].size(), 1U) << "not decoded again";
}

// The result is 1 while the exchange runs, 2 when value holds a temperature and 3 for a refused
// frame. The flag under sensors.air is shared with the soil decoders: a frame with the wrong code
// clears it and the next good one sets it again.
TEST_F(SoilRound, TheDecodersTellARefusedFrameToTheFlagOfTheFrames) {
    exchange.runs[1] = {Scripted{.answers = {oldFrame(oldValue(102.1), "6630")}},
                        Scripted{.answers = {oldFrame(oldValue(102.1))}}, Scripted{.state = DeviceExchange::Running}};
    float value = 0;
    EXPECT_EQ(soil.ReadKadrPochva(1, 1, value), 3);
    EXPECT_FALSE(station.sensors.air.ITVKadrOK);
    EXPECT_EQ(soil.ReadKadrPochva(1, 1, value), 2);
    EXPECT_TRUE(station.sensors.air.ITVKadrOK);
    EXPECT_NEAR(value, 5.25, 0.005);
    EXPECT_EQ(soil.ReadKadrPochvaNew(1, 1, value), 1);
    EXPECT_EQ(exchange.callsOf("kdKillCurrentKadr").size(), 2);
}

// For each sensor a pass either takes a result or starts a request. Sensors 3 to 13 make the first
// 11 requests. On the second pass 3 and 5 have results, 4 is running and 13 is disconnected, which
// leaves seven to ask.
TEST_F(SoilRound, TheDeeperSensorsAreAskedWhereNothingRunsAndReadEverySecondMinute) {
    soil.OprosPochvaDatchAll();
    EXPECT_EQ(exchange.callsOf("kdAddRequest").size(), 11);
    EXPECT_EQ(exchange.callsOf("kdAddRequest").front(), "kdAddRequest(3,0,0)");
    exchange.calls.clear();
    exchange.runs[3] = {reading(108)};
    exchange.runs[4] = {Scripted{.state = DeviceExchange::Running}};
    exchange.runs[5] = {Scripted{.state = DeviceExchange::Failed}};
    station.sensors.DatchikPochva[12].Podkl = false;
    soil.OprosPochvaDatchAll();
    EXPECT_EQ(page.PochDatch[2].text(), "20.00");
    EXPECT_FLOAT_EQ(station.soil.PochvaZnach[2], 20);
    EXPECT_EQ(page.PochDatch[4].text(), "---");
    EXPECT_EQ(exchange.callsOf("kdAddRequest").size(), 7) << "sensors 6 to 12";
    exchange.calls.clear();
    soil.OprosPochvaDatchAll();
    // Sensor 3 handed over its result on the previous pass and is free to be asked again; sensor 4
    // still counts as running.
    EXPECT_TRUE(exchange.calls.contains("kdAddRequest(3,0,0)"));
    EXPECT_FALSE(exchange.calls.contains("kdAddRequest(4,0,0)"));
}

struct SoilSetUp : AcquisitionStation, testing::Test {
    void write(const QString& settings, const QString& coefficients = {}) {
        outside.files.write("Kova2_N.ini", ("[KOVA_ALL]\n" + settings).toUtf8());
        // Without coefficients an earlier file stays as it is, so a test that needs it gone must
        // remove it.
        if (!coefficients.isEmpty()) outside.files.write("Tesk_Pochva.ini", coefficients.toUtf8());
    }
    void set() { ReadDatchikPochva(station, exchange, registry); }
};

TEST_F(SoilSetUp, WithoutTheSettingOrItsFileThePageIsHidden) {
    write("PochvaDatch=0\n", "[Pochva_1]\nA=0.004\nB=0\nC=0\nR0=100\n");
    set();
    EXPECT_FALSE(station.panel.pochva.SSTab3.isVisible());
    EXPECT_THAT(person.read, IsEmpty());

    outside.files.write("Tesk_Pochva.ini", "");
    QFile::remove(outside.files.path("Tesk_Pochva.ini"));
    write("PochvaDatch=1\n");
    // Shown again first, so that the hidden page below can only be the work of the second set-up.
    station.panel.pochva.SSTab3.setVisible(true);
    set();
    EXPECT_FALSE(station.panel.pochva.SSTab3.isVisible());
    EXPECT_EQ(person.read, QStringList{"Не найден файл \"Tesk_Pochva.ini\".\rДатчики почвы будут исключены."});
}

// Three sensors are spoilt, each in its own way: 4 has no B line, 5 no description file, and 6 an
// empty A, which counts as missing. The notices are expected in sensor order.
TEST_F(SoilSetUp, EachSensorNeedsItsFourCoefficientsAndItsDescriptionFile) {
    QString coefficients;
    for (int n = 1; n <= 13; ++n)
        coefficients +=
            QString{"[Pochva_%1]\nA=0.0039\n%2C=-4.2e-12\nR0=100.5\n"}.arg(n).arg(n == 4 ? "" : "B=-5.8e-7\n");
    // The section heading is part of the search text because the same A line stands in every
    // section.
    coefficients.replace("[Pochva_6]\nA=0.0039", "[Pochva_6]\nA=");
    write("PochvaDatch=1\n", coefficients);
    for (int n = 1; n <= 13; ++n)
        if (n != 5) outside.files.write(QString{"IZMERIT/PochvaDatch/Datch%1.KOM"}.arg(n), Mark60File);
    set();
    EXPECT_TRUE(station.panel.pochva.SSTab3.isVisible());
    const QString folder = outside.files.path("IZMERIT/PochvaDatch");
    EXPECT_EQ(person.read, (QStringList{
                               "Не найден параметр B, описанный в секции Pochva_4файла Tesk_Pochva.ini",
                               "Нет файла описания протокола связи с датчиком " + folder + "/Datch5.KOM\r" +
                                   "Проверьте наличие этого файла в директории " + folder + "/\r\r" +
                                   "До исправления ошибки датчик исключается",
                               "Не найден параметр A, описанный в секции Pochva_6файла Tesk_Pochva.ini",
                           }));
    const auto& sensors = station.sensors.DatchikPochva;
    EXPECT_TRUE(sensors[0].Podkl);
    EXPECT_NE(sensors[0].hDevice, 0);
    EXPECT_FLOAT_EQ(sensors[0].A, 0.0039F);
    EXPECT_FLOAT_EQ(sensors[0].B, -5.8e-7F);
    EXPECT_FLOAT_EQ(sensors[0].C, -4.2e-12F);
    EXPECT_FLOAT_EQ(sensors[0].R0, 100.5F);
    for (const int n : {4, 5, 6}) {
        EXPECT_FALSE(sensors[n - 1].Podkl) << n;
        EXPECT_EQ(sensors[n - 1].hDevice, 0) << n;
    }
    EXPECT_FLOAT_EQ(sensors[3].R0, 100.5F) << "the keys after a missing one are still kept";
    // Thirteen less the three excluded: sensors 4 and 6 have description files, yet are not
    // registered either.
    EXPECT_EQ(registry.KOMPortCount(), 10);
}

TEST(SoilAnswers, RandomTruncatedAndOverlongAnswersAreDecodedSafely) {
    // The fixed seed repeats the same answers on every run, so a failure can be reproduced.
    std::mt19937 random{6};
    const QByteArray good[] = {oldFrame(oldValue(102.1)), newFrame(ieee(102.1F))};
    for (int round = 0; round < 4000; ++round) {
        QByteArray text = good[round % 2];
        // The remainder also settles which frame was picked above: case 0 cuts old frames to any
        // length from nothing to whole, case 1 lengthens new ones by up to 39 equal characters,
        // and the rest are pure noise.
        switch (round % 4) {
        case 0: text.truncate(int(random() % (text.size() + 1))); break;
        case 1: text += QByteArray(int(random() % 40), char(random())); break;
        default:
            text = QByteArray(int(random() % 48), '\0');
            for (char& c : text)
                c = char(random());
        }
        for (const ItvProtocol protocol : {ItvProtocol::Old, ItvProtocol::New}) {
            const SoilAnswer answer = decodeSoilAnswer(text, protocol, linear());
            if (answer.kind == Kind::Value) {
                EXPECT_GE(answer.celsius, -50);
                EXPECT_LE(answer.celsius, 100);
            }
        }
    }
}

} // namespace
} // namespace nuvra::observer
