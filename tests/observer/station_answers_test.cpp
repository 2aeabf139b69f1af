#include "common/no_value.h"
#include "tests/support/observer_rig.h"
#include "tests/support/scripted_exchange.h"

#include <QDataStream>

#include <bit>

// The sample station's instruments answer from a script: each table gives a kit the bytes of its answers and follows
// them through the whole program to the main window's caption and to the rows of the day's database.
namespace nuvra::observer {
namespace {

using namespace std::chrono_literals;

const QString Today = "2031_03/14_03";

/// Positions 1 to 32 of a ЛВВХ line, their exclusive-or at 33: "LVVH1234", the fault flag, the status, three heights.
QByteArray lvvh(char flag, char status, const QByteArray& heights, int spoil = 0) {
    const QByteArray first =
        ("LVVH1234" + QByteArray{1, flag} + QByteArray{1, status} + heights.leftJustified(15, '0') + "123456\x03")
            .leftJustified(32, ' ');
    char check = 0;
    for (const char c : first)
        check = char(check ^ c);
    return first + char(check ^ spoil);
}

/// "<", the address and the fields, "_", the sum of the characters before it modulo 256 in hexadecimal, ">".
QByteArray promin(const QByteArray& fields, int spoil = 0) {
    const QByteArray frame = "PRM01 000000000001" + fields;
    unsigned sum = spoil;
    for (const char c : frame)
        sum += quint8(c);
    return '<' + frame + '_' + QByteArray::number(sum & 0xFF, 16).rightJustified(2, '0').toUpper() + '>';
}

/// "*", the body, the sum of its characters modulo 256 in hexadecimal, "&".
QByteArray vv1(const QByteArray& body, int spoil = 0) {
    unsigned sum = spoil;
    for (const char c : body)
        sum += quint8(c);
    return '*' + body + QByteArray::number(sum & 0xFF, 16).toUpper().rightJustified(2, '0') + '&';
}

/// The new protocol's answer: ":", the pairs, the pair that makes their sum 0 modulo 256, CR.
QByteArray itv(const QByteArray& pairs, int spoil = 0) {
    int sum = 0;
    for (qsizetype at = 0; at + 1 < pairs.size(); at += 2)
        sum += pairs.mid(at, 2).toInt(nullptr, 16);
    return ':' + pairs + QByteArray::number(((spoil - sum) % 256 + 256) % 256, 16).rightJustified(2, '0').toUpper() +
           '\r';
}

QByteArray ieee(float value) {
    return QByteArray::number(std::bit_cast<std::uint32_t>(value), 16).rightJustified(8, '0').toUpper();
}

/// A soil thermometer's answer in the new protocol: ":0000", the resistance, the check pair.
QByteArray soil(const QByteArray& value, int spoil = 0) {
    int sum = 0;
    for (qsizetype at = 0; at + 1 < value.size(); at += 2)
        sum += value.mid(at, 2).toInt(nullptr, 16);
    return ":0000" + value + QByteArray::number((256 - sum % 256 + spoil) % 256, 16).rightJustified(2, '0');
}

/// A single of sensor.dat at `offset`, little-endian.
float singleAt(const QByteArray& bytes, int offset) {
    QDataStream in{bytes.mid(offset, 4)};
    in.setByteOrder(QDataStream::LittleEndian);
    in.setFloatingPointPrecision(QDataStream::SinglePrecision);
    float value = 0;
    in >> value;
    return value;
}

/// A platinum thermometer of 100 Ω at 0 °C with the sample's coefficients, at 10 °C:
/// 100·(1 + 3.9083e-3·10 − 5.775e-7·100) = 103.9025 Ω.
const QByteArray TenDegrees = ieee(103.902525F);
/// The same at −50 °C: 80.3063 Ω, below the thermometers' range.
const QByteArray FiftyBelow = ieee(80.3063F);

/// One answer of a table: the frames that the kit gives, what the caption then shows, and what the row holds.
struct Row {
    std::vector<QByteArray> frames;
    QString caption;
    QString row;
    const char* what;
};

/// The whole observer on the sample's settings, with its device exchange replaced by the test's script.
struct StationAnswers : testing::Test {
    StationAnswers() { rig.devicesInUse = &exchange; }
    void SetUp() override {
        ASSERT_TRUE(rig.start());
        // The barometer and the ИТВ channels count a request that nothing answers, as a silent line: between the
        // table's answers they stay in an exchange that goes on.
        SensorTables& sensors = tables();
        for (AirGroup* group :
             {&sensors.DatchikBAR, &sensors.DatchikITV[itv_channel::Temperature],
              &sensors.DatchikITV[itv_channel::Humidity], &sensors.DatchikITV[itv_channel::Precipitation]})
            exchange.runs[group->kits[Kit::Main].hDevice].push_back({.state = DeviceExchange::Running});
        rig.clock.advance(2s);
    }

    /// Queues one measurement's answer for the device and runs the clock past the next row of the database.
    void answer(int device, const std::vector<QByteArray>& frames, Duration span = 16s) {
        ASSERT_NE(device, 0);
        std::deque<ScriptedExchange::Run>& queue = exchange.runs[device];
        const bool busy = !queue.empty() && queue.back().state == DeviceExchange::Running;
        queue.insert(busy ? queue.end() - 1 : queue.end(), ScriptedExchange::Run{.answers = frames});
        rig.clock.advance(span);
        const std::deque<ScriptedExchange::Run>& left = exchange.runs[device];
        EXPECT_TRUE(left.empty() || left.front().state == DeviceExchange::Running) << "the answer was taken";
    }
    /// The same answer at every period of a kit for two minutes and a little more, as a two-minute value needs.
    void answerFor2Minutes(int device, const std::vector<QByteArray>& frames) {
        for (int n = 0; n < 9; ++n)
            answer(device, frames, 15s);
        rig.clock.advance(2s);
    }
    QString lastRow(const QString& sql) const {
        const QStringList rows = rig.rows(Today, sql + " ORDER BY rowid DESC LIMIT 1");
        return rows.isEmpty() ? QString{"no row"} : rows[0];
    }
    QString placeRow(Place place) const {
        return lastRow(
            QString{"SELECT NGO, MDV FROM NGO_MDV_RVR WHERE Kurs = %1 AND MainRes = 1"}.arg(numberOf(place)));
    }
    QString mainRow() const { return lastRow("SELECT Tv, Vv, PAtm FROM OsnZnacheniya"); }
    QStringList lostLinks() const { return rig.journal(Today).filter("Потеряна связь с измерителем"); }

    ObserverRig rig;
    ScriptedExchange exchange;
    SensorTables& tables() { return rig.station().sensors; }
};

// The three cloud-base types: ЛВВХ at the middle (whose row holds no cloud base), ДВО at runway end 1 (2 m above its
// threshold), ПРОМИНЬ at end 2 (3 m above). The row holds the second lowest of two minutes' heights, the caption the
// last one, both on 10-m steps with the sensor's height added. A refused answer counts as no height in the two
// minutes, below every height: the first leaves the row at the lowest height, a second makes it no height.
TEST_F(StationAnswers, CloudBaseFromEachTypesAnswerToTheCaptionAndTheTwoMinuteRow) {
    SensorTables& sensors = tables();
    const auto device = [&sensors](Place place) {
        const Selection kit = sensors.ActiveNGO[place];
        EXPECT_EQ(kit, Kit::Main);
        return sensors.DatchikNGO[place][Kit::Main].hDevice;
    };
    ASSERT_EQ(sensors.DatchikNGO[Place::Middle][Kit::Main].Tip, IzmTip::LVVH);
    ASSERT_EQ(sensors.DatchikNGO[Place::FirstEnd][Kit::Main].Tip, IzmTip::DVO);
    ASSERT_EQ(sensors.DatchikNGO[Place::SecondEnd][Kit::Main].Tip, IzmTip::Promin);
    struct Case {
        Place place;
        Row valid;
        std::vector<Row> refused;
    };
    // ДВО: frames 4 and 5 hold the presence and the height in km (calibration 1000·y).
    const auto dvo = [](const QByteArray& presence, const QByteArray& height) {
        return std::vector<QByteArray>{"$1", "$12", "$0", presence, height};
    };
    const Case cases[] = {
        {Place::Middle,
         {{lvvh('0', '1', "00450")}, "450", "-1000", "one layer at 450 m"},
         {{{lvvh('0', '1', "00450", 0x10)}, "450", "-1000", "a wrong check byte"},
          {{lvvh('0', '1', "     ")}, "450", "-1000", "a height without a number"}}},
        {Place::Middle, {{lvvh('0', '0', "xxxxx")}, ">7500", "-1000", "no cloud"}, {}},
        {Place::Middle, {{lvvh('A', '1', "00300")}, "300", "-1000", "a fault flag still gives the height"}, {}},
        {Place::FirstEnd,
         {dvo("$-0.5", "$0.455"), "450", "450", "455 m + 2 m"},
         {{dvo("$", "$0.300"), "450", "450", "a presence without a number"},
          {dvo("$-0.5", "$km"), "450", "-1000", "a height without a number"},
          {dvo("$-0.5", "$1e39"), "450", "-1000", "a height beyond any"}}},
        {Place::FirstEnd, {dvo("$-0.045", "$0.450"), ">1000", "-1008", "no cloud below 1000 m"}, {}},
        {Place::SecondEnd,
         {{promin("0_800_x_3")}, "800", "800", "800 m + 3 m"},
         {{{promin("0_600_x_3", 1)}, "800", "800", "a wrong check value"},
          {{promin("1005_600_x_3")}, "800", "-1000", "an error code"},
          {{promin("0_600m_x_3")}, "800", "-1000", "a height without a number"}}},
        {Place::SecondEnd, {{promin("0_2500_x_2")}, ">2000", "-1002", "no cloud below 2000 m"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.valid.what);
        const int kit = device(c.place);
        answerFor2Minutes(kit, c.valid.frames);
        EXPECT_EQ(rig.panel().L_NGO[c.place].caption(), c.valid.caption);
        EXPECT_EQ(placeRow(c.place).section('|', 0, 0), c.valid.row);
        for (const Row& refused : c.refused) {
            SCOPED_TRACE(refused.what);
            answer(kit, refused.frames);
            EXPECT_EQ(rig.panel().L_NGO[c.place].caption(), refused.caption) << "the last height stays shown";
            EXPECT_EQ(placeRow(c.place).section('|', 0, 0), refused.row);
            EXPECT_TRUE(sensors.DatchikNGO[c.place][Kit::Main].Svyaz);
        }
    }
    EXPECT_THAT(lostLinks(), IsEmpty());
}

// ВВ-1 at the middle and ФИ-1 at runway end 2: the visibility goes down to its step (50 m below 800 m, 100 m up to
// 5000 m); a refused answer leaves no visibility, so the caption is blanked and the row holds the code of none.
TEST_F(StationAnswers, VisibilityFromEachTypesAnswerToTheCaptionAndTheRow) {
    SensorTables& sensors = tables();
    ASSERT_EQ(sensors.DatchikMDV[Place::Middle][Kit::Main].Tip, IzmTip::VV1);
    ASSERT_EQ(sensors.DatchikMDV[Place::SecondEnd][Kit::Main].Tip, IzmTip::FI1);
    ASSERT_EQ(sensors.ActiveMDV[Place::Middle], Kit::Main);
    ASSERT_EQ(sensors.ActiveMDV[Place::SecondEnd], Kit::Main);
    // −599.1464547 / ln 0.676 = 1530.1 m on the long base, a fifth of it, 306.0 m, on the short one.
    const std::pair<Place, Row> cases[] = {
        {Place::Middle, {{vv1("123000015000140001600")}, "1500", "1500", "a mean of 1500 m"}},
        {Place::Middle, {{vv1("123000007300140001600")}, "700", "700", "730 m"}},
        {Place::Middle, {{vv1("123010015400140001600")}, "1500", "1500", "a faulty heater still gives 1540 m"}},
        {Place::Middle, {{vv1("123000015000140001600", 1)}, "", "-1000", "a wrong check value"}},
        {Place::Middle, {{vv1("123000015000140001600")}, "1500", "1500", "the link was kept"}},
        {Place::Middle, {{vv1("123001015000140001600")}, "", "-1000", "the meter's fault"}},
        {Place::Middle, {{vv1("123000     0140001600")}, "", "-1000", "a mean without a number"}},
        {Place::SecondEnd, {{"T0.676\r", "B2\r"}, "1500", "1500", "the long base"}},
        {Place::SecondEnd, {{"T0.676\r", "B4\r"}, "300", "300", "the short base"}},
        {Place::SecondEnd, {{"TX0.5\r", "B2\r"}, "", "-1000", "a transparency without a number"}},
        {Place::SecondEnd, {{"T0.676\r", "B\r"}, "", "-1000", "a base without a number"}},
        {Place::SecondEnd, {{"T1.2\r", "B2\r"}, ">6000", "-1004", "a transparency above 1: beyond the greatest"}},
    };
    for (const auto& [place, c] : cases) {
        SCOPED_TRACE(c.what);
        answer(sensors.DatchikMDV[place][Kit::Main].hDevice, c.frames);
        EXPECT_EQ(rig.panel().L_MDV[place].caption(), c.caption);
        EXPECT_EQ(placeRow(place).section('|', 1, 1), c.row);
        EXPECT_TRUE(sensors.DatchikMDV[place][Kit::Main].Svyaz);
    }
    EXPECT_THAT(lostLinks(), IsEmpty());
}

// БАР1: "#", the state, six hexadecimal digits of hundredths of a hectopascal. A refused answer hands nothing on: the
// caption and the row keep the last pressure.
TEST_F(StationAnswers, PressureFromTheBarometersAnswerToTheCaptionAndTheRow) {
    SensorTables& sensors = tables();
    const AirKit& barometer = sensors.DatchikBAR.kits[Kit::Main];
    ASSERT_EQ(barometer.Tip, IzmTip::BAR1);
    ASSERT_EQ(sensors.DatchikBAR.Active, Kit::Main);
    const Row cases[] = {
        {{"#0018B82\r"}, "1012.5", "1012.5", "0x18B82 = 101250 hundredths"},
        {{"#000FDE8\r"}, "650.0", "650", "the least, 650 hPa"},
        {{"#001ADB0\r"}, "1100.0", "1100", "the greatest, 1100 hPa"},
        {{"#0018A88\r"}, "1010.0", "1010", "0x18A88 = 101000"},
        {{"#001ADB1\r"}, "1010.0", "1010", "1100.01 hPa is out of range"},
        {{"#1018B82\r"}, "1010.0", "1010", "a state that is not 0"},
        {{"#0018G82\r"}, "1010.0", "1010", "no number"},
        {{"#0018B"}, "1010.0", "1010", "cut short"},
    };
    for (const Row& c : cases) {
        SCOPED_TRACE(c.what);
        answer(barometer.hDevice, c.frames);
        EXPECT_EQ(rig.panel().L_BAR.caption(), c.caption);
        EXPECT_EQ(mainRow().section('|', 2, 2), c.row);
        EXPECT_TRUE(sensors.DatchikBAR.Svyaz);
        EXPECT_FALSE(rig.panel().L_QNH.caption().isEmpty());
    }
    EXPECT_THAT(lostLinks(), IsEmpty());
}

// The ИТВ in the sample's new protocol: the air thermometer is a platinum one, the humidity is the value itself, the
// rain gauge's counter goes 0.2 mm a step into the hour's sum. An answer out of range is refused with the link kept; a
// wrong check sum loses the link at once, and the next good answer restores it.
TEST_F(StationAnswers, TemperatureHumidityAndRainFromTheItvsAnswersToTheCaptionsTheRowAndTheHoursSum) {
    SensorTables& sensors = tables();
    AirGroup& temperature = sensors.DatchikITV[itv_channel::Temperature];
    AirGroup& humidity = sensors.DatchikITV[itv_channel::Humidity];
    AirGroup& rain = sensors.DatchikITV[itv_channel::Precipitation];
    for (AirGroup* group : {&temperature, &humidity, &rain}) {
        ASSERT_EQ(group->Active, Kit::Main);
        ASSERT_EQ(group->kits[Kit::Main].Tip, IzmTip::ITV);
    }
    Label& tv = rig.panel().L_ITV[itv::Temperature];
    Label& vv = rig.panel().L_ITV[itv::Humidity];

    struct Case {
        AirGroup& group;
        QByteArray answer;
        QString temperature, humidity; ///< the captions
        QString row;                   ///< Tv|Vv
        bool linked;
        const char* what;
    };
    const Case cases[] = {
        {temperature, itv("0011" + TenDegrees), "10.0", "", "10|-1000", true, "103.9025 Ω: 10 °C"},
        {humidity, itv("0011" + ieee(80)), "10.0", "80", "10|80", true, "80 %"},
        {humidity, itv("0011" + ieee(103)), "10.0", "100", "10|100", true, "103 % is taken as 100 %"},
        {humidity, itv("0011" + ieee(4.9F)), "10.0", "100", "10|100", true, "4.9 % is out of range"},
        {humidity, itv("0011" + ieee(65)), "10.0", "65", "10|65", true, "65 %"},
        {temperature, itv("0011" + FiftyBelow), "10.0", "65", "10|65", true, "−50 °C is out of range"},
        {temperature, itv("0011FF000000"), "10.0", "65", "10|65", true, "the sensor's fault"},
        {temperature, itv("0011" + TenDegrees, 1), "10.0", "65", "10|65", false, "a wrong check sum"},
        {temperature, itv("0011" + ieee(119.397F)), "50.0", "65", "50|65", true, "119.397 Ω: 50 °C, linked again"},
        {humidity, ":00114GB4000047\r", "50.0", "65", "50|65", false, "a pair that is not hexadecimal"},
        {humidity, itv("0011" + ieee(70)), "50.0", "70", "50|70", true, "70 %, linked again"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        answer(c.group.kits[Kit::Main].hDevice, {c.answer});
        EXPECT_EQ(tv.caption(), c.temperature);
        EXPECT_EQ(vv.caption(), c.humidity);
        EXPECT_EQ(mainRow().section('|', 0, 1), c.row);
        EXPECT_EQ(c.group.Svyaz, c.linked);
    }

    // The rain gauge: the first count only sets the baseline; 125 to 130 is five steps, 1.0 mm.
    const float before = rig.station().processing.OsadkiHour;
    const struct {
        QByteArray answer;
        float sum; ///< added to the hour's sum since the table's start
        bool linked;
        const char* what;
    } counts[] = {
        {itv("00006630007D00"), 0, true, "the baseline 125"},
        {itv("00006630008200"), 1.0F, true, "130"},
        {itv("00006630008C00", 1), 1.0F, false, "a wrong check sum"},
        {itv("00006630008C00"), 3.0F, true, "140: ten steps more"},
        {itv("00006611009600"), 3.0F, false, "another channel's code"},
    };
    for (const auto& c : counts) {
        SCOPED_TRACE(c.what);
        answer(rain.kits[Kit::Main].hDevice, {c.answer});
        EXPECT_NEAR(rig.station().processing.OsadkiHour - before, c.sum, 1e-4);
        EXPECT_EQ(rain.Svyaz, c.linked);
    }
}

// The М63 reserve kit of runway end 2: "V", "D" and "G" frames, speed 0.1·x and direction 0.1·y; its reed switch is bit
// 1 of the "G" digit, and while it is closed the vane reads 0 to 180 and 180 is added. The kit's first sample stands
// for its whole two minutes; an answer without numbers is refused and leaves no two-minute wind in the row.
TEST_F(StationAnswers, WindFromTheМ63sAnswerToTheCaptionsAndTheRow) {
    SensorTables& sensors = tables();
    IzmeritSlot& m63 = sensors.DatchikWIND[End::Second][Kit::Reserve];
    ASSERT_EQ(m63.Tip, IzmTip::M63);
    sensors.ActiveWIND[End::Second] = Kit::Reserve;
    Panel& panel = rig.panel();
    const struct {
        std::vector<QByteArray> frames;
        QString speed, direction; ///< the instant wind's captions
        QString row;              ///< Vsr2m|Fsr2m
        const char* what;
    } cases[] = {
        {{"V0060\r", "D2500\r", "G0000\r"}, "6.0 м/с", "250°", "6|250", "6.0 m/s from 250°"},
        {{"V", "D2500\r", "G0000\r"}, "6.0 м/с", "250°", "-1000|-1000", "a speed without a number"},
        {{"V0080\r", "D0900\r", "G0000\r"}, "8.0 м/с", "090°", "8|90", "8.0 m/s from 90°"},
        {{"V0080\r", "Dxx\r", "G0000\r"}, "8.0 м/с", "090°", "-1000|-1000", "a direction without a number"},
        {{"V0040\r", "D0700\r", "G0001\r"}, "8.0 м/с", "090°", "-1000|-1000", "the reed switch closes: dropped"},
        {{"V0040\r", "D0700\r", "G0001\r"}, "4.0 м/с", "250°", "4|250", "70° + 180°"},
        // A calm sample, 0 m/s from 0°, among the 40 of the ring (120 s at 3 s) that 4.0 m/s had filled:
        // (39·4.0 + 0) / 40 = 3.9 m/s; a calm has no direction to count.
        {{"V0005\r", "D0700\r", "G0001\r"}, "0.0 м/с", "000°", "3.9|250", "below the least wind: calm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        answer(m63.hDevice, c.frames);
        EXPECT_EQ(panel.L_Vmgn[End::Second].caption(), c.speed);
        EXPECT_EQ(panel.L_Fmgn[End::Second].caption(), c.direction);
        EXPECT_EQ(lastRow("SELECT Vsr2m, Fsr2m FROM VeterZnacheniya WHERE Kurs = 2 AND MainRes = 2"), c.row);
        EXPECT_TRUE(m63.Svyaz);
    }
}

// Soil thermometer 1 (the surface), platinum with the sample's coefficients: its value reaches the soil page and
// sensor.dat, written at the end of each minute; a refused answer shows "---" and leaves no value.
TEST_F(StationAnswers, TheSurfaceTemperatureFromItsThermometersAnswerToThePageAndSensorDat) {
    SensorTables& sensors = tables();
    const SoilSensor& surface = sensors.DatchikPochva[0];
    ASSERT_TRUE(surface.Podkl);
    const struct {
        QByteArray answer;
        QString shown;
        float stored;
        const char* what;
    } cases[] = {
        {soil(TenDegrees), "10.00", 10.0F, "103.9025 Ω: 10 °C"},
        {soil(ieee(119.397F)), "50.00", 50.0F, "119.397 Ω: 50 °C"},
        {soil(TenDegrees, 1), "---", float(NoData), "a wrong check sum"},
        {soil(TenDegrees), "10.00", 10.0F, "the sensor answers again"},
        {soil("FF000000"), "---", float(NoData), "the sensor's fault"},
        {soil(ieee(200)), "---", float(NoData), "far above 100 °C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        answer(surface.hDevice, {c.answer}, 61s);
        EXPECT_EQ(rig.panel().pochva.PochDatch[0].text(), c.shown);
        const QByteArray snapshot = rig.files.read("sensor.dat");
        ASSERT_EQ(snapshot.size(), 136);
        EXPECT_NEAR(singleAt(snapshot, 30), c.stored, 0.005);
    }
}

} // namespace
} // namespace nuvra::observer
