/*
 * Checks how the observer's additional text is opened, coloured, published and deleted. Both tests
 * double-click the box to unlock it, set a text and click Command4, then compare the published
 * DopInfo with the box, and the first also with the captions and the journal.
 */
#include "observer/reports/additional_info.h"
#include "tests/support/observer_rig.h"

namespace nuvra::observer {
namespace {

constexpr auto Today = "2031_03/14_03";

struct AdditionalInfoTest : testing::Test {
    AdditionalInfoTest() {
        EXPECT_TRUE(started);
        station.TekVremya = at("2031-03-14 10:17:40");
        box.setText("");
        box.setLocked(true);
    }

    ObserverRig rig;
    // Members are built in the order they are declared, so the rig has started before the
    // references below are taken from it. Keep this line between them.
    bool started = rig.start();
    Workstation& station = rig.station();
    Panel& panel = station.panel;
    TextBox& box = panel.Messa;
};

TEST_F(AdditionalInfoTest, PublishesTheTrimmedTextOnceTheBoxWasOpened) {
    panel.Command4.click();
    EXPECT_EQ(station.reports.DopInfo, "") << "a locked box publishes nothing";
    EXPECT_THAT(rig.journal(Today).filter("доп"), IsEmpty());

    box.doubleClick();
    EXPECT_FALSE(box.isLocked());
    EXPECT_EQ(box.backColor(), color::Yellow);
    // The spaces and the line end around the text test the trimming.
    box.setText("  ГРОЗА НА ПОДХОДЕ \n");
    panel.Command4.click();

    EXPECT_EQ(station.reports.DopInfo, "ГРОЗА НА ПОДХОДЕ");
    EXPECT_TRUE(box.isLocked());
    EXPECT_EQ(box.backColor(), color::LightGrey);
    EXPECT_EQ(panel.Label_Soob_Nabl.caption(), "Дополнительная  информация в 10:17");
    EXPECT_EQ(panel.LabelMSG.caption(), "Дополнительная  информация наблюдателя передана в 10:17");
    EXPECT_EQ(panel.LabelMSG.backColor(), MSGColors::Done);
    EXPECT_THAT(rig.journal(Today).last(), Holds("Наблюдателем передана доп. инф.: ГРОЗА НА ПОДХОДЕ"));

    station.TekVremya = at("2031-03-14 11:02:00");
    box.doubleClick();
    // A text of spaces trims to nothing, which deletes the published one and takes the time out of
    // the caption.
    box.setText("   ");
    panel.Command4.click();
    EXPECT_EQ(station.reports.DopInfo, "");
    EXPECT_EQ(panel.Label_Soob_Nabl.caption(), "Дополнительная  информация");
    EXPECT_EQ(panel.LabelMSG.caption(), "Дополнительная  информация удалена в 11:02");
    EXPECT_THAT(rig.journal(Today).last(), Holds("Оператором удалена доп.информ. метеонаблюдателя"));
}

// Two limits apply: above 400 characters the box turns red but still publishes, and above 500
// nothing is published. The click locks the box in either case, so it must be opened again before
// the next text.
TEST_F(AdditionalInfoTest, LongTextsTurnRedAndTheLongestAreNotPublished) {
    box.doubleClick();
    box.setText(QString(400, 'A'));
    EXPECT_EQ(box.backColor(), color::Yellow);
    box.setText(QString(401, 'A'));
    EXPECT_EQ(box.backColor(), color::Red);
    panel.Command4.click();
    EXPECT_EQ(station.reports.DopInfo, QString(401, 'A'));

    box.doubleClick();
    // Opening recolours by length: the 401 characters are still in the box, so it stays red
    // instead of turning yellow.
    EXPECT_EQ(box.backColor(), color::Red);
    box.setText(QString(501, 'B'));
    panel.Command4.click();
    EXPECT_TRUE(box.isLocked());
    EXPECT_EQ(box.backColor(), color::Red);
    EXPECT_EQ(station.reports.DopInfo, QString(401, 'A')) << "the earlier text stays published";

    box.doubleClick();
    box.setText(QString(500, 'C'));
    EXPECT_EQ(box.backColor(), color::Red);
    panel.Command4.click();
    EXPECT_EQ(station.reports.DopInfo, QString(500, 'C'));
}

} // namespace
} // namespace nuvra::observer
