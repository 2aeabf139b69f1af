/*
 * Runs the SYNOP report on a started observer and compares the text line and the fourteen captions
 * it leaves on the panel. A test writes cloud-base and visibility rows into the database, asks for
 * the report at some time, and reads the panel back; the rows have to be in place before the
 * report is formed. The working runway end, the station number and the rows' selection flags
 * decide which row and head appear. The code functions are also checked alone, without an
 * observer.
 */
#include "observer/reports/synop.h"
#include "tests/support/observer_rig.h"

namespace nuvra::observer {
namespace {

/// A started observer; the SYNOP reads rows that the test writes at a term before the start.
struct SynopTest : testing::Test {
    // A fatal assertion returns from its function, which a constructor does not allow, so a failed
    // start is recorded here and the test body still runs.
    SynopTest() { EXPECT_TRUE(started); }

    // `selected` fills both flags of the row; with false the row exists at the term but its kit is
    // not the chosen one.
    void row(const QString& time, Place place, Kit kit, int cloudBase, int visibility, bool selected = true) {
        ASSERT_TRUE(rig.database().ExecSQLText(
            {table::NGO_MDV_RVR.insert({time, numberOf(place), numberOf(kit), cloudBase, visibility, NoData,
                                        selected ? 1 : 0, selected ? 1 : 0})}));
    }
    void form(const QString& time) { FormirSynop(station, rig.database(), at(time)); }
    QStringList captions() const {
        QStringList texts;
        for (const Label& label : panel.L_Synop)
            texts += label.caption();
        return texts;
    }
    /// Every caption "----" but the visibility's and the cloud base's.
    static QStringList expected(const QString& visibility, const QString& cloudBase) {
        QStringList texts(14, "----");
        texts[9] = visibility;
        texts[10] = cloudBase;
        return texts;
    }

    ObserverRig rig{"2031-03-15 12:10:00"};
    // Members are initialised in order of declaration, so the observer starts before the
    // references below are taken from it.
    bool started = rig.start();
    Workstation& station = rig.station();
    Panel& panel = station.panel;
};

TEST(SynopCodes, CloudBaseCodesTheBoundsBelongingToTheHigherCode) {
    // Each bound is tried from both sides, as 49 and 50 or 2499.9 and 2500. A negative value is a
    // code, not a height: -1002 gives the same "8" as 2000 m, -1008 the same "6" as 1000 m, and
    // -1000 a stroke.
    const std::vector<std::pair<float, const char*>> cases{
        {0, "0"},    {49, "0"},    {50, "1"},    {99, "1"},    {100, "2"},   {199, "2"},   {200, "3"},     {300, "4"},
        {599, "4"},  {600, "5"},   {700, "5"},   {1000, "6"},  {1500, "7"},  {2000, "8"},  {2499.9F, "8"}, {2500, "9"},
        {7000, "9"}, {-1000, "/"}, {-1001, "9"}, {-1002, "8"}, {-1003, "0"}, {-1008, "6"},
    };
    for (const auto& [height, code] : cases)
        EXPECT_EQ(GetKodNGOSynop(height), code) << height;
    for (const float visibility : {0.0F, 50.0F, 6000.0F, -1004.0F, -1005.0F})
        EXPECT_EQ(GetKodMDVSynop(visibility), "") << visibility;
}

TEST_F(SynopTest, TheHeadTakesTheTermAtOrBeforeTheTimeOnTheSameDay) {
    // Terms come every three hours and the time is rounded down: 14:10 gives 12, 23:59 gives 21,
    // and 15:00 is already its own term. In "15121" the day is 15 and the term 12.
    const std::vector<std::tuple<const char*, const char*, const char*>> cases{
        {"2031-03-15 14:10:00", "AAXX 15121 33000 42///", "Срок 12ч.00мин 15.03.31г"},
        {"2031-03-15 00:30:00", "AAXX 15001 33000 42///", "Срок 00ч.00мин 15.03.31г"},
        {"2031-03-15 23:59:00", "AAXX 15211 33000 42///", "Срок 21ч.00мин 15.03.31г"},
        {"2031-03-15 15:00:00", "AAXX 15151 33000 42///", "Срок 15ч.00мин 15.03.31г"},
    };
    for (const auto& [time, head, term] : cases) {
        form(time);
        EXPECT_EQ(panel.TextSynop.text(), head) << time;
        EXPECT_EQ(panel.LabelSROK[2].caption(), term) << time;
        EXPECT_EQ(captions(), expected("----", "----")) << "no row at the term";
    }
}

TEST_F(SynopTest, TheWorkingEndsSelectedKitGivesTheCloudBaseCode) {
    station.settings.NameMeteo = "27612";
    row("2031-03-15 12:00:00", Place::FirstEnd, Kit::Main, 700, 3500);
    row("2031-03-15 12:00:00", Place::SecondEnd, Kit::Main, 200, 800);
    // One second off is enough to be passed over: had this row been read, the code would be 2
    // instead of 5.
    row("2031-03-15 12:00:01", Place::FirstEnd, Kit::Main, 100, 800); // not at the term
    form("2031-03-15 12:10:00");
    EXPECT_EQ(panel.TextSynop.text(), "AAXX 15121 27612 425");
    EXPECT_EQ(captions(), expected("3500", "700"));

    // Only the working end changes, the rows stay: 200 m now gives code 3.
    station.RabKurs = End::Second;
    form("2031-03-15 12:10:00");
    EXPECT_EQ(panel.TextSynop.text(), "AAXX 15121 27612 423");
    EXPECT_EQ(captions(), expected("800", "200"));

    // The reserve kit is selected: its row, not the first one, is read.
    row("2031-03-15 09:00:00", Place::SecondEnd, Kit::Main, 1200, 900, false);
    row("2031-03-15 09:00:00", Place::SecondEnd, Kit::Reserve, 40, 600);
    form("2031-03-15 09:30:00");
    EXPECT_EQ(panel.TextSynop.text(), "AAXX 15091 27612 420");
    EXPECT_EQ(captions(), expected("600", "40"));
}

TEST_F(SynopTest, CodesShowAsThePanelWritesThem) {
    struct Case {
        int cloudBase, visibility;
        const char *code, *cloudCaption, *visibilityCaption;
    };
    const std::vector<Case> cases{
        {-1008, -1005, "6", ">1000", "0"},    {-1003, -1006, "0", "M50", "0"}, {-1000, -1004, "/", "----", ">6000"},
        {-1001, -1000, "9", ">7500", "----"}, {-1002, 0, "8", ">2000", ""},
    };
    // Steps of three hours give every case a term of its own, so no row of an earlier case is
    // found again.
    int hour = 0;
    for (const Case& test : cases) {
        const QString term = QString{"2031-03-15 %1:00:00"}.arg(hour, 2, 10, QChar{'0'});
        row(term, Place::FirstEnd, Kit::Main, test.cloudBase, test.visibility);
        form(term);
        EXPECT_EQ(panel.TextSynop.text(),
                  "AAXX 15" + QString::number(hour).rightJustified(2, '0') + "1 33000 42" + test.code);
        // The table lists the cloud caption first, while expected() takes the visibility first.
        EXPECT_EQ(captions(), expected(test.visibilityCaption, test.cloudCaption)) << test.cloudBase;
        hour += 3;
    }
}

TEST_F(SynopTest, WithoutASelectedKitOrADaysFileTheHeadEndsInStrokes) {
    // An unselected row counts as none: the head ends in "42///", unlike a selected row without a
    // height, which ends in "42/".
    row("2031-03-15 06:00:00", Place::FirstEnd, Kit::Main, 700, 3500, false);
    form("2031-03-15 06:00:00");
    EXPECT_EQ(panel.TextSynop.text(), "AAXX 15061 33000 42///");
    EXPECT_EQ(captions(), expected("----", "----"));

    // Text typed by hand is replaced even when the day has no data.
    panel.TextSynop.setText("edited by the observer");
    form("2031-03-10 18:20:00");
    EXPECT_EQ(panel.TextSynop.text(), "AAXX 10181 33000 42///");
}

} // namespace
} // namespace nuvra::observer
