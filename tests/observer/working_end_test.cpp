/*
 * Checks what moving the working end of the runway does to the observer's panel and to the values
 * typed by hand. Most tests put a course into the settings, fill the panel from them and start at
 * the first end; then they click the end selector and read back captions, colours and stored
 * entries. The click is a plain function call on the workstation, so no window is needed. The last
 * test goes through the started program instead and reads the journal too.
 */
#include "observer/core/panel_setup.h"
#include "observer/core/working_end.h"
#include "tests/support/observer_rig.h"
#include "tests/support/wind_units.h"

namespace nuvra::observer {
namespace {

class WorkingEnd : public testing::Test {
protected:
    // Kurs1 must be written before setUpPanel, which is handed the settings. Setting RabKurs alone
    // only stores the end; SetRabKurs is what brings the workstation into line with it.
    void startWithCourse(int course) {
        station.settings.Kurs1 = course;
        setUpPanel(station.panel, station.settings, QDate{2031, 3, 14});
        station.RabKurs = End::First;
        SetRabKurs(station);
    }
    // Lists one end's wind captions in a fixed order: speed, direction, gust, cross wind, head
    // wind. The expected lists below rely on this order.
    QStringList windCaptions(End end) {
        Panel& p = station.panel;
        return {p.L_Vsr2m[end].caption(), p.L_Fsr2m[end].caption(), p.L_VMax2m[end].caption(),
                p.L_VPMax2m[end].caption(), p.L_VMaxProd[end].caption()};
    }

    // Declared before the station because members are built in declaration order and destroyed in
    // reverse: the station is built from this platform.
    TestPlatform outside;
    Workstation station{outside.platform()};
};

TEST_F(WorkingEnd, TheDesignatorIsTheCourseInTens) {
    struct Case {
        int course;
        QString first, second;
    };
    // The course is rounded to the nearest ten, halves upwards: 245 gives 24.5 and so "25", where
    // rounding halves to even would give "24". The opposite end lies 18 tens away, so 25 gives
    // "07" and 19 gives "01". A result of zero is written "36", as course 4 shows, and one digit
    // is padded with a zero.
    for (const auto& [course, first, second] : {Case{250, "25", "07"}, Case{4, "36", "18"}, Case{355, "36", "18"},
                                                Case{245, "25", "07"}, Case{185, "19", "01"}}) {
        SCOPED_TRACE(course);
        startWithCourse(course);
        EXPECT_EQ(station.RabStart, first);
        OptionKursClick(station, 1);
        EXPECT_EQ(station.RabStart, second);
    }
}

TEST_F(WorkingEnd, TheWorkingFrameAndRoseStandOut) {
    startWithCourse(250);
    OptionKursClick(station, 1);

    const Panel& panel = station.panel;
    // The working end and the other one have a colour each, shared by the frame and Winder1. After
    // the click both must have changed, not just the newly chosen end.
    const QColor working{101, 0, 0}, other{0, 64, 0};
    EXPECT_EQ(station.RabKurs, End::Second);
    EXPECT_EQ(panel.FrameV[End::Second].caption(), "Рабочий курс 07");
    EXPECT_EQ(panel.FrameV[End::First].caption(), "");
    EXPECT_EQ(std::tuple(panel.FrameV[End::Second].backColor(), panel.Winder1[End::Second].backColor()),
              std::tuple(working, working));
    EXPECT_EQ(std::tuple(panel.FrameV[End::First].backColor(), panel.Winder1[End::First].backColor()),
              std::tuple(other, other));
}

TEST_F(WorkingEnd, RunwayStateAndWindShearTakeTheNewDesignator) {
    struct Case {
        QString runwayState, windShear;
        QString newState, newShear;
    };
    // Only the two digits of the designator may change: the blanks and slashes around it stay.
    // Texts that name no single runway, such as "R/SNOCLO" and "WS ALL RWY", and blank ones come
    // through as they were.
    for (const auto& [state, shear, newState, newShear] :
         {Case{"  R25/CLRD// ", " WS RWY25", "  R07/CLRD// ", " WS RWY07"},
          Case{"R25/1925  ", "WS RWY25", "R07/1925  ", "WS RWY07"}, // the group keeps its six characters
          Case{"R/SNOCLO", "WS ALL RWY", "R/SNOCLO", "WS ALL RWY"}, Case{"  ", "", "  ", ""}}) {
        // Starts each case at the first end again, since the click of the case before left the
        // second end working.
        startWithCourse(250);
        station.panel.L_HNDL[by_hand::RunwayState].setCaption(state);
        station.panel.L_SDVIG_Vetra.setCaption(shear);
        OptionKursClick(station, 1);
        EXPECT_EQ(station.panel.L_HNDL[by_hand::RunwayState].caption(), newState);
        EXPECT_EQ(station.panel.L_SDVIG_Vetra.caption(), newShear);
    }
}

TEST_F(WorkingEnd, WindTypedByHandTurnsRoundWithTheRunway) {
    startWithCourse(250);
    station.manual.RuchVeterMode = true;
    // Speed, direction and gust do not depend on the runway's end, but cross and head wind are
    // components along it. Turning round negates them: cross 3.0 becomes -3 and head -4 becomes 4.
    station.manual.VeterRuch = {.speed = "6", .direction = "250", .gust = "11", .cross = "3.0", .head = "-4"};

    OptionKursClick(station, 1);
    // The cross wind's sign is shown as a side, not as a minus: the stored -3 reads "3.0" with
    // "Справа". Its unit is also a different constant from that of the other captions, so mixing
    // up the two fails here.
    EXPECT_EQ(windCaptions(End::Second),
              QStringList({"6.0" + Latin, "250°", "11.0" + Latin, "3.0" + Cyrillic + " Справа", "4.0" + Latin}));
    EXPECT_EQ(windCaptions(End::First), QStringList({"", "", "", "", ""}));
    // The turned entries are written anew as numbers, hence "-3" rather than "-3.0".
    EXPECT_EQ(std::pair(station.manual.VeterRuch.cross, station.manual.VeterRuch.head),
              std::pair(QString{"-3"}, QString{"4"}));
    EXPECT_EQ(station.panel.L_Vsr2m[End::Second].backColor(), QColor(0, 255, 255)) << "marked as typed";
    EXPECT_FALSE(station.panel.L_Vsr2m[End::First].isOpaque());

    // Going back negates the components a second time, which restores the first signs: the cross
    // wind is on the left again and the head wind shows -4.0.
    OptionKursClick(station, 0);
    EXPECT_EQ(windCaptions(End::First),
              QStringList({"6.0" + Latin, "250°", "11.0" + Latin, "3.0" + Cyrillic + " Слева", "-4.0" + Latin}));
}

TEST_F(WorkingEnd, WindNotYetTypedLeavesTheNewEndBlank) {
    startWithCourse(250);
    station.manual.RuchVeterMode = true;
    // Leftover text on the new end shows that the click really blanks the captions; labels that
    // were empty from the start would prove nothing.
    for (Label* label : {&station.panel.L_Vsr2m[End::Second], &station.panel.L_VPMax2m[End::Second]})
        label->setCaption("x");

    OptionKursClick(station, 1);
    EXPECT_EQ(windCaptions(End::Second), QStringList({"", "", "", "", ""}));
    const ManualEntries::Wind& typed = station.manual.VeterRuch;
    // "-1000" marks an entry as missing. It must be kept out of the change of sign, or the missing
    // cross and head wind would turn into a value of 1000.
    EXPECT_EQ(QStringList({typed.speed, typed.direction, typed.gust, typed.cross, typed.head}),
              QStringList({"-1000", "-1000", "-1000", "-1000", "-1000"}));
}

TEST_F(WorkingEnd, AWindTypedWithoutGustOrComponentsKeepsThemMissing) {
    startWithCourse(250);
    station.manual.RuchVeterMode = true;
    // Gust, cross and head keep their initial "-1000", so each entry has to be tested for itself:
    // having a speed does not mean that the components exist.
    station.manual.VeterRuch.speed = "5";
    station.manual.VeterRuch.direction = "240";

    OptionKursClick(station, 1);
    EXPECT_EQ(windCaptions(End::Second), QStringList({"5.0" + Latin, "240°", "", "", ""}));
    EXPECT_EQ(std::pair(station.manual.VeterRuch.cross, station.manual.VeterRuch.head),
              std::pair(QString{"-1000"}, QString{"-1000"}));
}

TEST_F(WorkingEnd, CloudBaseAndVisibilityByHandMoveToTheNewEnd) {
    startWithCourse(250);
    station.manual.RuchNGOMode = true;
    station.manual.RuchMDVMode = true;
    // The typed texts are padded with blanks to five characters. The cloud base caption comes out
    // without them, while visibility and RVR are shown with the padding, as the expectations below
    // require.
    station.manual.NGORuchText = "<10  ";
    station.manual.MDVRuchText = "800  ";
    station.manual.RVRRuchText = "550  ";
    // The number kept beside the caption has to move as well: the second end takes over -1003 and
    // the first end falls back to 0.
    station.TekZnach.NGO_Ruch[End::First] = -1003;
    Panel& panel = station.panel;
    panel.Ngo_Ruch[End::First].setCaption("<10");
    panel.L_MDV[Place::FirstEnd].setCaption("800");
    panel.L_RVR[Place::FirstEnd].setCaption("550");

    OptionKursClick(station, 1);
    const QColor entered{128, 255, 255}, other{0, 64, 0};
    EXPECT_EQ(std::pair(panel.Ngo_Ruch[End::Second].caption(), panel.Ngo_Ruch[End::Second].backColor()),
              std::pair(QString{"<10"}, entered));
    EXPECT_EQ(std::pair(panel.Ngo_Ruch[End::First].caption(), panel.Ngo_Ruch[End::First].backColor()),
              std::pair(QString{}, other));
    EXPECT_EQ(std::pair(station.TekZnach.NGO_Ruch[End::First], station.TekZnach.NGO_Ruch[End::Second]),
              std::pair(0, -1003));
    EXPECT_EQ(std::tuple(panel.L_MDV[Place::SecondEnd].caption(), panel.L_RVR[Place::SecondEnd].caption(),
                         panel.L_MDV[Place::SecondEnd].backColor()),
              std::tuple(QString{"800  "}, QString{"550  "}, entered));
    // The end that was left loses its captions and gets the ordinary background back, so that the
    // values are not shown at both ends.
    EXPECT_EQ(std::tuple(panel.L_MDV[Place::FirstEnd].caption(), panel.L_RVR[Place::FirstEnd].caption(),
                         panel.L_MDV[Place::FirstEnd].backColor()),
              std::tuple(QString{}, QString{}, other));
}

TEST(WorkingEndChoice, TheObserversChoiceInTheRunningProgramIsJournalledOnce) {
    ObserverRig rig; // the sample's first course is 250
    ASSERT_TRUE(rig.start());

    // Setting the selector's index is all this test does; the program's own wiring has to carry
    // the choice on to the station, the panel and the journal.
    rig.panel().OptionKurs.setIndex(1);
    EXPECT_EQ(rig.station().RabKurs, End::Second);
    // Comparing with a list of one line also rules out a second entry for the same choice and an
    // entry written at the start.
    EXPECT_EQ(rig.journal("2031_03/14_03").filter("рабочий старт"),
              QStringList{"10:15:00 Установлен рабочий старт ВПП - 07"});
    EXPECT_EQ(rig.panel().FrameV[End::Second].caption(), "Рабочий курс 07");
}

} // namespace
} // namespace nuvra::observer
