#include "tests/support/frame_listener.h"
#include "tests/support/full_station.h"
#include "tests/support/testing.h"

// Whichever single instrument of the full station stops answering, its value leaves the main window, the data frame
// that the other workplaces hear and the working end's report, or is marked as lost, within the time that its poll
// and the freshness countdown give.
namespace nuvra::observer {
namespace {

using namespace std::chrono_literals;

/// Every quantity measured, at every place, from the start: the wind of the rig's breeze, and a mist thick enough
/// for an RVR.
constexpr auto Weather = "seed 3\nwind 0 1 250 4.0 0.4\nwind 0 2 250 4.0 0.4\n"
                         "visibility 0 0 1200\nvisibility 0 1 1200\nvisibility 0 2 1200\n"
                         "cloud 0 0 600\ncloud 0 1 600\ncloud 0 2 600\n"
                         "pressure 0 1003.4\nair 0 12.5 80\nrain 0 2\nsoil 0 6 8\n";

/// What a kit's loss takes away.
enum class Quantity { Wind, CloudBase, Visibility, Pressure, Temperature, Humidity, Rain, Soil };

struct Loss {
    const char* kit; ///< the device of the simulator's settings that falls silent at 10:20
    Quantity quantity;
    int where;       ///< runway end 1 or 2, place 0 to 2, or the soil sensor's number
    Kit kitInUse;    ///< chosen before the loss
    Duration within; ///< after the silence starts, the value is gone or marked
    // What the METAR and the MET REPORT of the next term hold or lack; the runway's first end is the working one.
    const char* metar = "";
    const char* metarLacks = "";
    const char* metReport = "";
};

/// The frame's fields of a quantity: the wind of an end, the cloud base of an end, a place's visibility and RVR,
/// the temperature and dew point, the humidity and dew point, the pressures.
std::vector<int> frameFields(Quantity quantity, int where) {
    switch (quantity) {
    case Quantity::Wind: return where == 1 ? std::vector{2, 3, 4, 5, 6, 7, 8} : std::vector{9, 10, 11, 12, 13, 14, 15};
    case Quantity::CloudBase:
        if (where == 0) return {};
        return {15 + where};
    case Quantity::Visibility: {
        const int column = where == 1 ? 0 : where == 0 ? 1 : 2; // end 1, the middle, end 2
        return {21 + column, 24 + column};
    }
    case Quantity::Temperature: return {29, 31};
    case Quantity::Humidity: return {30, 31};
    case Quantity::Pressure: return {32, 34, 36};
    default: return {};
    }
}

/// The main window's captions of the quantity.
std::vector<const Label*> labels(Panel& panel, Quantity quantity, int where) {
    switch (quantity) {
    case Quantity::Wind: {
        const End end = where == 1 ? End::First : End::Second;
        return {&panel.L_Fsr2m[end],  &panel.L_Vsr2m[end],   &panel.L_VMax2m[end],  &panel.L_FMin2m[end],
                &panel.L_FMax2m[end], &panel.L_VPMax2m[end], &panel.L_VMaxProd[end]};
    }
    case Quantity::CloudBase: {
        std::vector<const Label*> them{&panel.L_NGO[static_cast<Place>(where)]};
        if (where > 0) them.push_back(&panel.Ngo_Ruch[where == 1 ? End::First : End::Second]);
        return them;
    }
    case Quantity::Visibility:
        return {&panel.L_MDV[static_cast<Place>(where)], &panel.L_RVR[static_cast<Place>(where)]};
    case Quantity::Pressure: return {&panel.L_BAR, &panel.L_QNH, &panel.L_QFE[End::First], &panel.L_QFE[End::Second]};
    case Quantity::Temperature: return {&panel.L_ITV[itv::Temperature], &panel.L_TROSY};
    case Quantity::Humidity: return {&panel.L_ITV[itv::Humidity], &panel.L_TROSY};
    default: return {};
    }
}

void choose(Workstation& station, const Loss& loss) {
    SensorTables& sensors = station.sensors;
    switch (loss.quantity) {
    case Quantity::Wind: sensors.ActiveWIND[loss.where == 1 ? End::First : End::Second] = loss.kitInUse; break;
    case Quantity::CloudBase: sensors.ActiveNGO[static_cast<Place>(loss.where)] = loss.kitInUse; break;
    case Quantity::Visibility: sensors.ActiveMDV[static_cast<Place>(loss.where)] = loss.kitInUse; break;
    case Quantity::Pressure: sensors.DatchikBAR.Active = loss.kitInUse; break;
    case Quantity::Temperature: sensors.DatchikITV[itv_channel::Temperature].Active = loss.kitInUse; break;
    case Quantity::Humidity: sensors.DatchikITV[itv_channel::Humidity].Active = loss.kitInUse; break;
    case Quantity::Rain: sensors.DatchikITV[itv_channel::Precipitation].Active = loss.kitInUse; break;
    case Quantity::Soil: break;
    }
}

class InstrumentLoss : public testing::TestWithParam<Loss> {};

TEST_P(InstrumentLoss, TakesItsValueAwayOrMarksIt) {
    const Loss& loss = GetParam();
    ObserverRig rig{"2031-03-14 10:15:00"};
    makeFullStation(rig);
    rig.setStory(QString{Weather} + "silence " + loss.kit + " 5 200\n");
    ASSERT_TRUE(rig.start());
    choose(rig.station(), loss);
    FrameListener display{rig};
    Panel& panel = rig.panel();

    // Before: every caption of the quantity holds a value.
    const DateTime silent = at("2031-03-14 10:20:00");
    rig.clock.advanceTo(silent);
    const auto captions = [&] {
        QStringList them;
        for (const Label* label : labels(panel, loss.quantity, loss.where))
            them += label->caption();
        return them;
    };
    if (!captions().isEmpty()) {
        EXPECT_NE(captions()[0], "") << "before the loss"; // the first of them is always shown
    }

    rig.clock.advanceTo(silent + loss.within);
    const QStringList frame = display.lastFrame();
    ASSERT_EQ(frame.size(), 43);
    switch (loss.quantity) {
    case Quantity::Pressure:
    case Quantity::Temperature:
    case Quantity::Humidity: {
        // Marked at once; what it last measured stands for the freshness countdown's 30 minutes.
        const Label& label = loss.quantity == Quantity::Pressure      ? panel.L_BAR
                             : loss.quantity == Quantity::Temperature ? panel.L_ITV[itv::Temperature]
                                                                      : panel.L_ITV[itv::Humidity];
        EXPECT_TRUE(label.isOpaque());
        rig.clock.advanceTo(silent + 33min);
        EXPECT_THAT(captions(), testing::Each(QString{}));
        const QStringList later = display.lastFrame();
        for (const int field : frameFields(loss.quantity, loss.where))
            EXPECT_EQ(later.value(field), loss.quantity == Quantity::Pressure ? "-1000.0" : "") << "field " << field;
        break;
    }
    case Quantity::Rain: EXPECT_TRUE(rig.station().sensors.air.OsadkiSchet.lost); break;
    case Quantity::Soil:
        EXPECT_EQ(panel.pochva.PochDatch[loss.where - 1].text(), "---");
        EXPECT_EQ(rig.station().soil.PochvaZnach[loss.where - 1], NoData);
        break;
    default:
        EXPECT_THAT(captions(), testing::Each(QString{}));
        for (const int field : frameFields(loss.quantity, loss.where))
            EXPECT_EQ(frame.value(field), "") << "field " << field;
    }
    // The working end's reports formed at the next term.
    rig.clock.advanceTo(rig.clock.now().startOf(30min) + 30min + 1s);
    const QString metar = panel.txtMetar.text();
    const QString metReport = panel.txtMetRep.text();
    EXPECT_TRUE(metar.startsWith("METAR ")) << metar;
    EXPECT_THAT(metar, Holds(loss.metar));
    if (!QString{loss.metarLacks}.isEmpty()) {
        EXPECT_THAT(metar, testing::Not(Holds(loss.metarLacks)));
    }
    EXPECT_THAT(metReport, Holds(loss.metReport));
    if (loss.quantity != Quantity::Soil) { // a soil thermometer's silence is not journalled
        // "Потеряна связь с измерителем", or the ПЕЛЕНГ's "Нарушение связи с измерителем"
        EXPECT_THAT(rig.journal("2031_03/14_03"), testing::Contains(Holds(" с измерителем")));
    }
}

// A case is named by its kit in the test's output.
void PrintTo(const Loss& loss, std::ostream* out) {
    *out << loss.kit;
}

std::string nameOf(const testing::TestParamInfo<Loss>& info) {
    return QString{info.param.kit}.replace("_", "").toStdString();
}

// The times: four failed exchanges at the kit's period lose its link (wind every 3 s, cloud base every 15 s,
// visibility, pressure and the ИТВ every 10 to 30 s); a ПЕЛЕНГ is lost after 60 silent seconds; the two-minute cloud
// base of a runway end keeps readings for 125 s; soil sensors 1 and 2 are asked every 61 s, the others every minute.
INSTANTIATE_TEST_SUITE_P(
    EveryKit, InstrumentLoss,
    testing::Values(
        Loss{"WIND1M", Quantity::Wind, 1, Kit::Main, 30s, "Z /////MPS ", "", "TDZ /////MPS END 240/"},
        Loss{"WIND1R", Quantity::Wind, 1, Kit::Reserve, 30s, "Z /////MPS ", "", "TDZ /////MPS END 240/"},
        Loss{"WIND2M", Quantity::Wind, 2, Kit::Main, 30s, "Z 25004MPS ", "", "TDZ 240/4MPS END /////MPS"},
        Loss{"WIND2R", Quantity::Wind, 2, Kit::Reserve, 30s, "Z 25004MPS ", "", "TDZ 240/4MPS END /////MPS"},
        Loss{"NGO0M", Quantity::CloudBase, 0, Kit::Main, 3min, "", "", "CLD 570M"},
        Loss{"NGO0R", Quantity::CloudBase, 0, Kit::Reserve, 3min, "", "", "CLD 570M"},
        Loss{"NGO1M", Quantity::CloudBase, 1, Kit::Main, 3min, "", "", "CLD ////M"},
        Loss{"NGO1R", Quantity::CloudBase, 1, Kit::Reserve, 3min, "", "", "CLD ////M"},
        Loss{"NGO2M", Quantity::CloudBase, 2, Kit::Main, 3min, "", "", "CLD 570M"},
        Loss{"NGO2R", Quantity::CloudBase, 2, Kit::Reserve, 3min, "", "", "CLD 570M"},
        Loss{"VIS0M", Quantity::Visibility, 0, Kit::Main, 90s, "", "", " MID ////M "},
        Loss{"VIS0R", Quantity::Visibility, 0, Kit::Reserve, 90s, "", "", " MID ////M "},
        Loss{"VIS1M", Quantity::Visibility, 1, Kit::Main, 90s, "", "", " TDZ ////M "},
        Loss{"FI1UNIT", Quantity::Visibility, 2, Kit::Main, 90s, "", "", " END ////M "},
        Loss{"BAR_M", Quantity::Pressure, 0, Kit::Main, 2min, "", " Q", " QNH ////HPA QFE ////HPA"},
        Loss{"BAR_R", Quantity::Pressure, 0, Kit::Reserve, 2min, "", " Q", " QNH ////HPA QFE ////HPA"},
        Loss{"TEMP_M", Quantity::Temperature, 0, Kit::Main, 2min, "", "/09 ", " T// DP// "},
        Loss{"TEMP_R", Quantity::Temperature, 0, Kit::Reserve, 2min, "", "/09 ", " T// DP// "},
        Loss{"HUM_M", Quantity::Humidity, 0, Kit::Main, 2min, "", "/09 ", " T13 DP// "},
        Loss{"HUM_R", Quantity::Humidity, 0, Kit::Reserve, 2min, "", "/09 ", " T13 DP// "},
        Loss{"RAIN_M", Quantity::Rain, 0, Kit::Main, 3min}, Loss{"RAIN_R", Quantity::Rain, 0, Kit::Reserve, 3min},
        Loss{"SOIL1", Quantity::Soil, 1, Kit::Main, 2min}, Loss{"SOIL13", Quantity::Soil, 13, Kit::Main, 3min}),
    nameOf);

} // namespace
} // namespace nuvra::observer
