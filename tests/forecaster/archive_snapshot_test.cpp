#include "forecaster/archive.h"
#include "forecaster/snapshot.h"
#include "tests/support/testing.h"

namespace nuvra::forecaster {
namespace {

TEST(GetChisloTest, TakesTheFirstRunOfNumberCharacters) {
    const struct {
        const char* caption;
        const char* byDefault;
        const char* number;
    } cases[] = {
        {">6000", "", "6000"}, {"-3.5°", "-99.9", "-3.5"},    {"1013.2 гПа  760.0 мм", "", "1013.2"},
        {"85%", "", "85"},     {"слева 4.5", "-99.9", "4.5"}, {"4.5 справа", "-99.9", "4.5"},
        {"+12", "", "+12"},    {"VRB", "-99.9", "-99.9"},     {"VRB", "", "0"},
        {"", "", "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetChislo(QString::fromUtf8(c.caption), c.byDefault), c.number) << c.caption;
}

TEST(MakeSnimokTest, EachFieldReadsItsOwnLabel) {
    Panel panel;
    // A different number on every label, so that a label read into the wrong field shows.
    const struct {
        int label;
        const char* caption;
    } labels[] = {
        {26, "600"},        {24, ">6000"},    {28, "700"},   {27, "800"}, {25, "750"},
        {29, "900"},        {18, "120"},      {21, "150"},   {6, "12.5"}, {15, "13.5"},
        {8, "слева 3"},     {17, "4 справа"}, {0, "6.5"},    {3, "-2.5"}, {5, "7.5"},
        {14, "8.5"},        {4, "250"},       {13, "070"},   {2, "280"},  {11, "100"},
        {1, "220"},         {10, "040"},      {34, "-3.5°"}, {36, "85%"}, {32, "1013.2 гПа  760.0 мм"},
        {39, "1012.8 гПа"},
    };
    for (const auto& l : labels)
        panel.Lisva[l.label].setCaption(QString::fromUtf8(l.caption));
    panel.CABOK.setCaption("ливневый дождь со снегом");
    panel.L_KNGO[0].setCaption("BKN");

    const MinZapisSinopt s = MakeSnimok(panel);
    EXPECT_THAT(s.MDV, ElementsAre(600, 6000, 700));
    EXPECT_THAT(s.RVR, ElementsAre(800, 750, 900));
    EXPECT_EQ(s.NGO[1], 120);
    EXPECT_EQ(s.NGO[2], 150);
    EXPECT_FLOAT_EQ(s.VeterMax[1], 12.5F);
    EXPECT_FLOAT_EQ(s.VeterMax[2], 13.5F);
    EXPECT_FLOAT_EQ(s.VeterBok[1], 3);
    EXPECT_FLOAT_EQ(s.VeterBok[2], 4);
    EXPECT_FLOAT_EQ(s.VeterProd[1], 6.5F);
    EXPECT_FLOAT_EQ(s.VeterProd[2], -2.5F);
    EXPECT_FLOAT_EQ(s.VeterSr[1], 7.5F);
    EXPECT_FLOAT_EQ(s.VeterSr[2], 8.5F);
    EXPECT_EQ(s.Napr[1], 250);
    EXPECT_EQ(s.Napr[2], 70);
    EXPECT_EQ(s.SektorMax[1], 280);
    EXPECT_EQ(s.SektorMax[2], 100);
    EXPECT_EQ(s.SektorMin[1], 220);
    EXPECT_EQ(s.SektorMin[2], 40);
    EXPECT_FLOAT_EQ(s.T, -3.5F);
    EXPECT_EQ(s.Vlazhn, 85);
    EXPECT_FLOAT_EQ(s.QFE[1], 1013.2F);
    EXPECT_FLOAT_EQ(s.QFE[2], 1012.8F);
    EXPECT_EQ(s.Yavl, "ливневый дождь со ");
    EXPECT_EQ(s.Oblaka, "BKN   ");
    EXPECT_EQ(s.Rezerv1, QByteArray(16, '\0'));
    EXPECT_EQ(s.Rezerv2, QByteArray(6, '\0'));
}

TEST(MakeSnimokTest, LabelsWithoutANumberGiveTheEmptyValues) {
    Panel panel;
    for (Label& label : panel.Lisva)
        label.setCaption("VRB");
    panel.Lisva[32].setCaption("");
    panel.CABOK.setCaption("");
    panel.L_KNGO[0].setCaption("");

    const MinZapisSinopt s = MakeSnimok(panel);
    EXPECT_THAT(s.MDV, ElementsAre(0, 0, 0));
    EXPECT_EQ(s.NGO[1], 0);
    EXPECT_EQ(s.Napr[2], 0);
    EXPECT_EQ(s.Vlazhn, 0);
    EXPECT_EQ(s.QFE[1], 0);
    EXPECT_EQ(s.QFE[2], 0);
    EXPECT_FLOAT_EQ(s.VeterSr[1], NoDataGraf);
    EXPECT_FLOAT_EQ(s.VeterBok[2], NoDataGraf);
    EXPECT_FLOAT_EQ(s.T, NoDataGraf);
    EXPECT_EQ(s.Yavl, QString(18, ' '));
    EXPECT_EQ(s.Oblaka, QString(6, ' '));
    EXPECT_FALSE(s.hasData());
}

TEST(MakeSnimokTest, WholeFieldsRoundHalvesToEvenAndRefuseWhatTheyCannotHold) {
    const struct {
        const char* caption;
        qint16 mdv;
        float speed;
    } cases[] = {
        {"12.5", 12, 12.5F},      {"13.5", 14, 13.5F}, {"-", 0, NoDataGraf},       {"10-20", 0, NoDataGraf},
        {"1.2.3", 0, NoDataGraf}, {"40000", 0, 40000}, {"-32768", -32768, -32768},
    };
    for (const auto& c : cases) {
        Panel panel;
        panel.Lisva[26].setCaption(c.caption);
        panel.Lisva[5].setCaption(c.caption);
        const MinZapisSinopt s = MakeSnimok(panel);
        EXPECT_EQ(s.MDV[0], c.mdv) << c.caption;
        EXPECT_FLOAT_EQ(s.VeterSr[1], c.speed) << c.caption;
    }
}

TEST(WorkingEndTest, CoursesAreComparedModulo360) {
    EXPECT_EQ(workingEnd(250, 250), End::First);
    EXPECT_EQ(workingEnd(70, 250), End::Second);
    EXPECT_EQ(workingEnd(360, 0), End::First);
    EXPECT_EQ(workingEnd(0, 360), End::First);
    EXPECT_EQ(workingEnd(180, 0), End::Second);
    EXPECT_EQ(workingEnd(350, -10), End::First);
}

TEST(HourlyValuesTest, VisibilityRvrAndCloudBaseOfTheHour) {
    const auto mdv = [](qint16 middle, qint16 first, qint16 second) {
        MinZapisSinopt s;
        s.MDV = {middle, first, second};
        return GetMDVChas(s);
    };
    EXPECT_EQ(mdv(0, 0, 700), 700);
    EXPECT_EQ(mdv(900, 650, 700), 650);
    EXPECT_EQ(mdv(30, 0, 0), 1);
    EXPECT_EQ(mdv(0, 0, 0), 1);

    // RVR of the middle, of the working end (here the second) and of the other end.
    const auto rvr = [](qint16 middle, qint16 working, qint16 other) {
        MinZapisSinopt s;
        s.RVR = {middle, other, working};
        return GetRVRChas(s, End::Second);
    };
    EXPECT_EQ(rvr(0, 0, 550), 550);
    EXPECT_EQ(rvr(600, 549, 0), 1);
    EXPECT_EQ(rvr(600, 550, 0), 550);
    EXPECT_EQ(rvr(500, 550, 0), 500);
    EXPECT_EQ(rvr(10000, 0, 0), 10000);
    EXPECT_EQ(rvr(0, 0, 0), 0);

    const auto ngo = [](qint16 working, qint16 other) {
        MinZapisSinopt s;
        s.NGO = {0, working, other};
        return GetNGOChas(s, End::First);
    };
    EXPECT_EQ(ngo(0, 480), 480);
    EXPECT_EQ(ngo(-2, 600), 600);
    EXPECT_EQ(ngo(0, -2), 0);
    EXPECT_EQ(ngo(300, 600), 300);
}

TEST(HourlyValuesTest, TheRecordTakesTheWorkingEndsWindAndEndOnesPressure) {
    MinZapisSinopt s;
    s.VeterSr = {0, 4, 9};
    s.VeterMax = {0, 7, 14};
    s.Napr = {0, 250, 70};
    s.QFE = {0, 1001.5F, 999.5F};
    s.NGO = {0, 300, 450};
    s.Vlazhn = 91;
    s.T = 2.5F;
    s.Yavl = "ливневый дождь    ";

    const ChasZapisSinopt r = hourlyRecord(s, End::Second);
    EXPECT_FLOAT_EQ(r.VeterSr, 9);
    EXPECT_FLOAT_EQ(r.VeterMax, 14);
    EXPECT_EQ(r.Napr, 70);
    EXPECT_EQ(r.NGO, 450);
    EXPECT_FLOAT_EQ(r.QFE, 1001.5F);
    EXPECT_FLOAT_EQ(r.Vlazhn, 91);
    EXPECT_FLOAT_EQ(r.T, 2.5F);
    EXPECT_EQ(r.Yavl, "ливневый ");
    EXPECT_TRUE(r.isWritten());
}

} // namespace
} // namespace nuvra::forecaster
