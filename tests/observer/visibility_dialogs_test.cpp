/*
 * Works the visibility dialogs Form4 and Form7 as an operator would and follows the effect into
 * the sensor tables, current values, panel, database rows and journal. IndexIzm has to be set
 * before open(), since it picks the place the window is for. Time moves through rig.runUntil, so
 * new readings appear after the clock has been run on, while clicks act at once. The forms are
 * given the poll round of the running program, which is how live readings, kit requests and
 * service holds pass between window and instruments. The choice of bases on the ФИ-1 unit is
 * tested first, on bare tables.
 */
#include "common/colors.h"
#include "common/leading_number.h"
#include "common/no_value.h"
#include "observer/acquisition/fi1_switch.h"
#include "observer/dialogs/typed_entry.h"
#include "observer/dialogs/ui/visibility_windows.h"
#include "observer/reports/report_forming.h"
#include "tests/support/observer_rig.h"
#include "tests/support/scripted_exchange.h"

#include <cmath>

// The visibility windows on a whole observer: the kit choice and the ФИ-1 unit's bases, the manual visibility and the
// single light, and the service window's panels, all filled by the simulated instruments of the sample.
namespace nuvra::observer {
namespace {

const QString Today = "2031_03/14_03";
// The three places get distances far apart, 3000, 2000 and 1500, so a reading shows which place it
// came from; the checks allow a tenth either way. The silence is given in minutes from 10:15.
constexpr auto Story = "seed 1\nwind 0 1 250 4.0 0.4\nwind 0 2 250 4.0 0.4\n"
                       "visibility 0 0 3000\nvisibility 0 1 2000\nvisibility 0 2 1500\n"
                       "silence VIS0R 2 6\n"; // the middle's ПЕЛЕНГ, from 10:17 to 10:21

TEST(FI1Switch, APlaceIsMeasuredOnItsReserveBaseOnlyWhereItsReserveKitIsAFI1ThatCounts) {
    struct Case {
        IzmTip main, reserve;
        Selection active;
        bool reserveBase;
    };
    // The reserve base is used where the reserve kit is a ФИ-1 and either it is in use or the main
    // kit is no ФИ-1. So ВВ-1 with a ФИ-1 in reserve gives the reserve base even while the main
    // kit is active, and a reserve of another type never does.
    const Case cases[] = {
        {IzmTip::FI1, IzmTip::FI1, Kit::Main, false},       {IzmTip::FI1, IzmTip::FI1, Kit::Reserve, true},
        {IzmTip::VV1, IzmTip::FI1, Kit::Main, true},        {IzmTip::None, IzmTip::FI1, Kit::Reserve, true},
        {IzmTip::FI1, IzmTip::Peleng, Kit::Reserve, false},
    };
    for (const Case& c : cases) {
        // Packs both types into one number for the failure message, the main kit in the hundreds.
        SCOPED_TRACE(int(c.main) * 100 + int(c.reserve));
        SensorTables tables;
        tables.DatchikMDV[Place::FirstEnd][Kit::Main].Tip = c.main;
        tables.DatchikMDV[Place::FirstEnd][Kit::Reserve].Tip = c.reserve;
        tables.ActiveMDV[Place::FirstEnd] = c.active;
        // Only the first end is filled in, so the mask is either empty or 2, the bit of that end.
        EXPECT_EQ(fi1BaseMask(tables), c.reserveBase ? 2 : 0);
        EXPECT_EQ(fi1ServiceMask(tables, Place::FirstEnd), 0);
    }

    // The unit is the second end's reserve kit, and only a ФИ-1 on a line can be it.
    SensorTables tables;
    ScriptedExchange exchange;
    IzmeritSlot& unit = tables.DatchikMDV[Place::SecondEnd][Kit::Reserve];
    // The first two have a line but are no ФИ-1, the third is a ФИ-1 whose device is 0, which
    // counts as no line.
    for (const auto& [tip, device] : {std::pair{IzmTip::Imit, 4}, {IzmTip::VV1, 4}, {IzmTip::FI1, 0}}) {
        unit.Tip = tip;
        unit.hDevice = device;
        EXPECT_FALSE(switchFI1Bases(tables, exchange, 5));
    }
    unit = {.Tip = IzmTip::FI1, .hDevice = 4};
    EXPECT_TRUE(switchFI1Bases(tables, exchange, 5));
    // The request carries the unit's hDevice, 4, first and the 5 handed in last. A single recorded
    // call also shows that the three refusals sent nothing.
    EXPECT_EQ(exchange.calls, QStringList{"kdAddRequest(4,1,5)"});
}

class VisibilityWindows : public testing::Test {
protected:
    void SetUp() override {
        // The story has to be set before the start, which brings up the instruments that play it.
        rig.setStory(story);
        ASSERT_TRUE(rig.start());
        rig.runUntil("2031-03-14 10:16:00");
    }

    Workstation& station() { return rig.station(); }
    // The forms must work on this round and not on one of their own, or the program's polling
    // would not reach them.
    PollRound& round() { return rig.program->cycle().poll(); }
    // Counts the records of the whole day that contain the text, not those since the last call, so
    // a repeated action would raise the count.
    int journalCount(const QString& part) {
        const QStringList records = rig.journal(Today);
        return static_cast<int>(std::ranges::count_if(records, [&](const QString& r) { return r.contains(part); }));
    }

    QString story = Story;
    ObserverRig rig;
};

TEST_F(VisibilityWindows, TheKitChoiceTakesEffectOnEnterAndReachesTheFI1Unit) {
    Form4 form{station(), round()};
    station().IndexIzm = 2;
    form.open();
    ASSERT_TRUE(form.isActive());
    EXPECT_EQ(form.Caption.caption(), "Управление измерителем - МДВ конец");
    EXPECT_EQ(form.Option1.items()[1].text, "Основной (ФИ-1)");
    EXPECT_EQ(form.Option1.items()[2].text, "Резервный (ФИ-1)");
    EXPECT_FALSE(form.Option1.items()[0].visible);
    EXPECT_EQ(form.Option1.index(), 1);
    EXPECT_EQ(form.LabelW.caption(), "Измеритель исправен");
    // The entry field starts from the first end's main kit, although the window is open for the
    // second end.
    EXPECT_EQ(form.Text1.text().trimmed(), QString::number(station().TekZnach.MDVZnach[Place::FirstEnd][Kit::Main]));

    // The kit in use fills the measured values; "Запрос" empties them and has the kit asked at once.
    rig.runUntil("2031-03-14 10:16:30");
    EXPECT_NEAR(leadingNumber(form.Label4.caption()), 1500, 150);
    EXPECT_EQ(form.Label3.caption(), "ОД");
    EXPECT_FALSE(form.Label2.caption().isEmpty());
    form.Command1.click();
    EXPECT_EQ(form.Label4.caption(), "");
    const IzmeritSlot& main = station().sensors.DatchikMDV[Place::SecondEnd][Kit::Main];
    // The seconds counter put at the full period makes the kit due at the next pass instead of
    // after a whole period.
    EXPECT_EQ(main.SchetSek, main.Period_Oprosa);

    // "Отмена" changes nothing.
    form.Option1.pick(2);
    form.CommandQ.click();
    EXPECT_FALSE(form.isShown());
    EXPECT_EQ(station().sensors.ActiveMDV[Place::SecondEnd], Kit::Main);

    form.open();
    form.Option1.pick(2);
    // The measured values belong to the kit in use, so they are hidden while another one is picked
    // but not yet entered.
    EXPECT_FALSE(form.Frame2.isVisible());
    form.CommandV.click();
    EXPECT_FALSE(form.isShown());
    EXPECT_EQ(station().sensors.ActiveMDV[Place::SecondEnd], Kit::Reserve);
    // The kit that was left loses its value at once and the label goes blank, so no old reading
    // stands there until the reserve kit delivers.
    EXPECT_EQ(station().TekZnach.MDVZnach[Place::SecondEnd][Kit::Main], NoData);
    EXPECT_EQ(rig.panel().L_MDV[Place::SecondEnd].caption(), "");
    const QString line =
        "Оператор включил резервный измеритель " + station().sensors.DatchikMDV[Place::SecondEnd][Kit::Reserve].NameIzm;
    EXPECT_EQ(journalCount(line), 1);

    // The unit now measures the second end on its reserve base, and the screen follows the reserve kit.
    rig.runUntil("2031-03-14 10:17:00");
    EXPECT_EQ(round().visibilityFace(Place::SecondEnd, Kit::Reserve).base, "ОБ");
    EXPECT_NEAR(leadingNumber(rig.panel().L_MDV[Place::SecondEnd].caption()), 1500, 150);

    // The kit already in use, entered again, is no change.
    form.open();
    form.CommandV.click();
    // The one record is that of the earlier switch; entering the same kit again adds none.
    EXPECT_EQ(journalCount("Оператор включил"), 1);
}

TEST_F(VisibilityWindows, AManualVisibilityReachesScreenRowsAndMetarAndTheWindowOpensAfresh) {
    Form4 form{station(), round()};
    Panel& panel = rig.panel();
    station().IndexIzm = 1;
    form.open();
    // Ticking the box acts at once, before CommandV: manual mode is on, the other two places are
    // blanked and the first end's label takes the entry colour. That is why "Отмена" is closed
    // until the entry is finished.
    form.Check1.setChecked(true);
    EXPECT_TRUE(station().manual.RuchMDVMode);
    EXPECT_EQ(panel.L_MDV[Place::Middle].caption(), "");
    EXPECT_EQ(panel.L_MDV[Place::SecondEnd].caption(), "");
    EXPECT_EQ(panel.L_MDV[Place::FirstEnd].backColor(), color::LightCyan);
    EXPECT_FALSE(form.CommandQ.isEnabled()) << "manual entry has begun already";
    EXPECT_FALSE(form.Option1.items()[1].enabled);
    EXPECT_TRUE(form.Frame1.isVisible());
    EXPECT_FALSE(form.Frame2.isVisible());

    form.Text1.setText("1200");
    form.CommandV.click();
    EXPECT_FALSE(form.isShown());
    EXPECT_EQ(panel.L_MDV[Place::FirstEnd].caption(), "1200");
    EXPECT_EQ(journalCount("Оператор вручную ввел значение М Д В равное 1200м"), 1);

    // The clock passes the half minute, so a new row has been stored and the instruments have had
    // time to overwrite the label if they still could.
    rig.runUntil("2031-03-14 10:16:31");
    EXPECT_EQ(rig.rows(Today, "SELECT MDV_Ruch FROM OsnZnacheniya ORDER BY Vremya DESC LIMIT 1"), QStringList{"1200"});
    EXPECT_EQ(panel.L_MDV[Place::FirstEnd].caption(), "1200") << "the instruments no longer write it";
    FormirTextMetar(station(), ReportKind::Routine);
    // The blanks on both sides keep 1200 from being found inside a longer group.
    EXPECT_TRUE(panel.txtMetar.text().contains(" 1200 ")) << panel.txtMetar.text();

    // A later opening has "Отмена" again, keeps the kit choice closed and shows the entry.
    form.open();
    EXPECT_TRUE(form.CommandQ.isEnabled());
    EXPECT_FALSE(form.Option1.items()[1].enabled);
    EXPECT_FALSE(form.Option1.items()[2].enabled);
    EXPECT_TRUE(form.Check1.isChecked());
    EXPECT_EQ(form.Text1.text().trimmed(), "1200");

    // Unticking ends manual entry: the instruments' values come back.
    form.Check1.setChecked(false);
    // Leaving manual mode also drops the typed value, so 1200 cannot linger in MDV_Ruch. The label
    // fills again once the instruments have been polled.
    form.CommandV.click();
    EXPECT_FALSE(station().manual.RuchMDVMode);
    EXPECT_EQ(station().TekZnach.MDV_Ruch, NoData);
    rig.runUntil("2031-03-14 10:17:00");
    EXPECT_FALSE(panel.L_MDV[Place::FirstEnd].caption().isEmpty());
}

TEST_F(VisibilityWindows, EachTypedVisibilityIsStoredAsItsRuleSaysOrRefusedWholly) {
    struct Case {
        const char* text;
        std::optional<int> stored; ///< none: refused
        // Null means that the journal is not looked at for this case. The notice is read for
        // refused entries alone.
        const char* journal;
        const char* notice;
    };
    // The stored value and the journal may differ: 30 is stored as 0 and 20000 as 9999, yet the
    // journal keeps the typed figures. A minus sign is dropped, a fraction such as 1/2 is stored
    // as not determined, and an empty field is accepted as no value. A decimal comma and plain
    // letters are refused with different notices.
    const Case cases[] = {
        {"30", 0, "М Д В равное 30м", nullptr},
        {"-800", 800, "М Д В равное 800м", nullptr},
        {"20000", 9999, "М Д В равное 20000м", nullptr},
        {"1/2", NotDetermined, "одиночного огня равное ////м", nullptr},
        {"", NoData, nullptr, nullptr},
        {"12,5", std::nullopt, nullptr, "разделителем целой и дробной"},
        {"abc", std::nullopt, nullptr, "вне границ допустимого"},
    };
    Form4 form{station(), round()};
    station().IndexIzm = 1;
    form.open();
    // Manual mode is entered once with a good value; the later openings find the box ticked and
    // need just the text.
    form.Check1.setChecked(true);
    form.Text1.setText("700");
    form.CommandV.click();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Kept to show that a refusal leaves the value of the case before untouched.
        const int before = station().TekZnach.MDV_Ruch;
        rig.person->read.clear();
        form.open();
        form.Text1.setText(c.text);
        form.CommandV.click();
        if (!c.stored) {
            EXPECT_TRUE(form.isShown());
            EXPECT_EQ(station().TekZnach.MDV_Ruch, before);
            ASSERT_EQ(rig.person->read.size(), 1);
            EXPECT_TRUE(rig.person->read[0].contains(c.notice)) << rig.person->read[0];
            // A refused entry leaves the window open, so it is cancelled here before the next case
            // opens it afresh.
            form.CommandQ.click();
            continue;
        }
        EXPECT_FALSE(form.isShown());
        EXPECT_EQ(station().TekZnach.MDV_Ruch, *c.stored);
        if (c.journal) {
            EXPECT_EQ(journalCount(c.journal), 1);
        }
        if (*c.stored == NoData) {
            EXPECT_EQ(rig.panel().L_MDV[Place::FirstEnd].caption(), "");
        }
    }
}

TEST_F(VisibilityWindows, ASingleLightIsOfferedAtNightAndGivesItsVisibility) {
    Form4 form{station(), round()};
    Workstation& s = station();
    s.IndexIzm = 1;
    form.open();
    EXPECT_FALSE(form.oMdvOgon.items()[Form4::oOgon].enabled) << "by day";
    EXPECT_FALSE(s.manual.RuchOgon);
    form.CommandQ.click();

    // With the lights' intensities, as the start would have made the thresholds of each day phase.
    s.settings.NetOgni = false;
    // At night the third threshold, 8e-07, is the one that enters the formula below.
    s.lighting.intensity.PorogOsveshchNew = {0.0001, 1e-05, 8e-07, 0.001};
    // The phase is changed while the window is closed, so that the next opening can offer the
    // light.
    s.lighting.VremyaSutok = DayPhase::Night;
    form.open();
    ASSERT_TRUE(form.oMdvOgon.items()[Form4::oOgon].enabled);
    form.Check1.setChecked(true);
    form.oMdvOgon.pick(Form4::oOgon);
    EXPECT_TRUE(s.manual.RuchOgon);
    form.Text1.setText("2000");
    form.CommandV.click();
    // A light of 100 cd just seen at 2000 m at the night's threshold of 8e-07 lx.
    const double expected = -std::log(20.0) * 2000 / std::log(2000.0 * 2000 * 8e-07 / 100);
    EXPECT_NEAR(s.processing.MDVLastRuch[Place::FirstEnd], expected, 0.5);
    // Two values are kept apart: OgonZnach holds the distance of the light as typed, MDVLastRuch
    // the visibility worked out from it.
    EXPECT_EQ(s.TekZnach.OgonZnach, 2000);
    EXPECT_EQ(journalCount("Оператор вручную ввел значение одиночного огня равное 2000м"), 1);
    EXPECT_EQ(rig.panel().L_MDV[Place::FirstEnd].caption(), "2000") << "the label names the light";

    // The next opening shows the light's distance under its option.
    form.open();
    EXPECT_EQ(form.oMdvOgon.index(), Form4::oOgon);
    EXPECT_EQ(form.Text1.text().trimmed(), "2000");

    // Without the lights' intensities the distance is the visibility, or none below 100 m; far is held at 9999.
    s.settings.NetOgni = true;
    // At 80 the light is still stored as 80 but the visibility is 0; at 150 both agree; 40000 is
    // cut to 9999 in both.
    for (const auto& [typed, light, visibility] :
         {std::tuple{"80", 80, 0.0f}, {"150", 150, 150.0f}, {"40000", 9999, 9999.0f}}) {
        SCOPED_TRACE(typed);
        form.open();
        // The box and the light option are still set from the entry above, so the text alone
        // decides.
        form.Text1.setText(typed);
        form.CommandV.click();
        EXPECT_EQ(s.TekZnach.OgonZnach, light);
        EXPECT_EQ(s.processing.MDVLastRuch[Place::FirstEnd], visibility);
    }
}

TEST_F(VisibilityWindows, TheServiceWindowShowsEachKitsPanelLiveFromTheInstruments) {
    Form7 form{station(), round()};
    station().IndexIzm = 0;
    form.open();
    EXPECT_EQ(form.Caption.caption(), "МДВ середина (сервис)");
    EXPECT_EQ(journalCount("Измерители МДВ середина на сервисном обслуживании"), 1);
    EXPECT_EQ(form.FrameOsn.caption(), "Основной (ВВ-1)");
    EXPECT_EQ(form.FrameRes.caption(), "Резервный (ПЕЛЕНГ)");
    // The panel follows the type of the kit: FrameVV for the ВВ-1 in the main place, Frame2 for
    // the meter in reserve. Comparing tuples shows all four flags in one failure.
    EXPECT_EQ(std::tuple(form.FrameVV[Kit::Main].isVisible(), form.Frame1[Kit::Main].isVisible(),
                         form.Frame2[Kit::Reserve].isVisible(), form.FrameVV[Kit::Reserve].isVisible()),
              std::tuple(true, false, true, false));
    EXPECT_TRUE(form.Command1.isVisible());
    EXPECT_FALSE(form.Command2.isVisible()) << "a ПЕЛЕНГ sends unasked";
    EXPECT_EQ(form.lind[Kit::Main].caption(), "Измеритель исправен");

    rig.runUntil("2031-03-14 10:16:40");
    EXPECT_NEAR(leadingNumber(form.lbVVsred[Kit::Main].caption()), 3000, 300);
    EXPECT_NEAR(leadingNumber(form.lbVVfirst[Kit::Main].caption()), 3000, 300);
    // The lamps are held against the colours in the poll round's own record, so the check does not
    // depend on which state bits the instrument happens to send.
    const VisibilityFace& vv = round().visibilityFace(Place::Middle, Kit::Main);
    const std::array<Label*, 8> lamps = form.stateLamps(Kit::Main);
    for (int bit = 0; bit < 8; ++bit)
        EXPECT_EQ(lamps[bit]->backColor(), vv.stateLamps[bit]) << bit;
    EXPECT_EQ(form.lbStat[Kit::Reserve].caption(), "Нормальная работа ");
    EXPECT_TRUE(form.lbMode[Kit::Reserve].caption().contains("база,\r")) << form.lbMode[Kit::Reserve].caption();
    EXPECT_NEAR(leadingNumber(form.lbDB[Kit::Reserve].caption()), 3000, 300);

    // A lost link marks the window only for its own place.
    round().ResetSvyazMDV(Place::FirstEnd, Kit::Reserve);
    EXPECT_EQ(form.lind[Kit::Reserve].caption(), "");
    // The window is open for the middle, so this loss shows at once, without a pass of the clock.
    round().ResetSvyazMDV(Place::Middle, Kit::Main);
    EXPECT_EQ(form.lind[Kit::Main].caption(), "Измеритель неисправен");
    EXPECT_EQ(form.lind[Kit::Main].foreColor(), color::Maroon);

    // "Запрос" empties the kit's values and has it asked at once, as a linked kit.
    form.Command1.click();
    const IzmeritSlot& main = station().sensors.DatchikMDV[Place::Middle][Kit::Main];
    EXPECT_EQ(form.lbVVsred[Kit::Main].caption(), "");
    // The link was dropped just above, so its return to true is the work of the request, which
    // also clears the failure count and makes the kit due.
    EXPECT_EQ(std::tuple(main.Svyaz, main.SchetSboev, main.SchetSek), std::tuple(true, 0, main.Period_Oprosa));

    form.closeWindow();
    EXPECT_FALSE(form.isShown());
    EXPECT_EQ(journalCount("Сервисное обслуживание измерителя МДВ середина закончено "), 1);
}

TEST_F(VisibilityWindows, ServiceHoldsThePlaceOnItsMainBaseUntilItCloses) {
    Form4 dialog{station(), round()};
    station().IndexIzm = 2;
    // First brings the second end onto its reserve base by choosing the reserve kit; without that
    // the hold by the service window could not be seen.
    dialog.open();
    dialog.Option1.pick(2);
    dialog.CommandV.click();
    rig.runUntil("2031-03-14 10:16:30");
    ASSERT_EQ(round().visibilityFace(Place::SecondEnd, Kit::Reserve).base, "ОБ");

    Form7 form{station(), round()};
    // IndexIzm is still 2, so the service window opens for the same place.
    form.open();
    EXPECT_EQ(form.FrameRes.caption(), "Резервный (ФИ-1)");
    EXPECT_TRUE(form.Frame1[Kit::Reserve].isVisible());
    rig.runUntil("2031-03-14 10:17:00");
    // Although the reserve kit stays the one in use, its panel now reports the main base "ОД" in
    // place of "ОБ".
    EXPECT_EQ(form.lDiv[5].caption(), "ОД");
    EXPECT_NEAR(leadingNumber(form.lDiv[4].caption()), 1500, 150);
    EXPECT_EQ(form.lDiv[2].caption(), "") << "the main kit is not polled";

    form.closeWindow();
    // Closing lifts the hold, and within the half minute the unit is back on the base of the kit
    // in use.
    rig.runUntil("2031-03-14 10:17:30");
    EXPECT_EQ(round().visibilityFace(Place::SecondEnd, Kit::Reserve).base, "ОБ");
}

TEST_F(VisibilityWindows, ASilentPelengUnderServiceIsShownSoAndIsNotReportedLost) {
    Form7 form{station(), round()};
    station().IndexIzm = 0;
    form.open();
    // A good reading has to be on the panel before the silence at 10:17, or the emptied captions
    // below would prove nothing.
    rig.runUntil("2031-03-14 10:16:50");
    ASSERT_EQ(form.lbStat[Kit::Reserve].caption(), "Нормальная работа ");

    rig.runUntil("2031-03-14 10:17:30");
    EXPECT_EQ(form.lind[Kit::Reserve].caption(), "Отсутствует или недействительная посылка");
    // The old figures are cleared along with the notice, so they cannot be taken for fresh ones.
    EXPECT_EQ(std::tuple(form.lbStat[Kit::Reserve].caption(), form.lbBB[Kit::Reserve].caption()),
              std::tuple(QString{}, QString{}));
    // Held by reference, so Svyaz below shows the present state of the slot after each run of the
    // clock.
    const IzmeritSlot& peleng = station().sensors.DatchikMDV[Place::Middle][Kit::Reserve];
    rig.runUntil("2031-03-14 10:18:30");
    EXPECT_TRUE(peleng.Svyaz) << "90 silent passes under service";
    EXPECT_EQ(journalCount("Нарушение связи с измерителем: " + peleng.NameIzm), 0);

    // Out of service the silence counts from the closing.
    form.closeWindow();
    // By now the meter has been silent for two minutes, but just 30 seconds of that fall after the
    // closing, so the link still stands. At 10:19:45 it is 75 seconds, and the loss is set and
    // recorded once.
    rig.runUntil("2031-03-14 10:19:00");
    EXPECT_TRUE(peleng.Svyaz);
    rig.runUntil("2031-03-14 10:19:45");
    EXPECT_FALSE(peleng.Svyaz);
    EXPECT_EQ(journalCount("Нарушение связи с измерителем: " + peleng.NameIzm), 1);

    // Opened again while the meter is still silent, the window counts anew and says so again.
    form.open();
    // The link is already lost at this opening, so the fault shows first; 30 seconds later the
    // missing message takes its place. The silence lasts until 10:21, so both checks fall inside
    // it.
    EXPECT_EQ(form.lind[Kit::Reserve].caption(), "Измеритель неисправен");
    rig.runUntil("2031-03-14 10:20:15");
    EXPECT_EQ(form.lind[Kit::Reserve].caption(), "Отсутствует или недействительная посылка");
}

TEST_F(VisibilityWindows, BothWindowsHaveTheirControlsOnTheScreen) {
    Form4 dialog{station(), round()};
    // The screen window is made before its dialog is opened and is never shown by hand: its
    // visibility has to follow open() and the closing button.
    Form4Window dialogScreen{dialog};
    Form7 service{station(), round()};
    Form7Window serviceScreen{service};
    station().IndexIzm = 1;
    dialog.open();
    EXPECT_TRUE(dialogScreen.isVisible());
    for (const char* name : {"Option1_1", "LabelW", "Label4", "Command1", "Check1", "oMdv", "oOgon", "Text1"})
        EXPECT_NE(dialogScreen.findChild<QWidget*>(name), nullptr) << name;
    dialog.CommandQ.click();
    EXPECT_FALSE(dialogScreen.isVisible());

    station().IndexIzm = 0;
    service.open();
    rig.runUntil("2031-03-14 10:16:40");
    EXPECT_TRUE(serviceScreen.isVisible());
    // A missing name fails here, which catches a control that the dialog has but the screen does
    // not.
    for (const char* name : {"FrameOsn", "FrameVV_1", "lbVVsred_1", "iStekla2_1", "lbDB_2", "lDiv_5", "lind_1"})
        EXPECT_NE(serviceScreen.findChild<QWidget*>(name), nullptr) << name;
    service.closeWindow();
    EXPECT_FALSE(serviceScreen.isVisible());
}

} // namespace
} // namespace nuvra::observer
