#include "tests/support/forecaster_rig.h"

// A frame's values on the forecaster's screen: texts as received, the working end, the roses and the QNH blink.
namespace nuvra::forecaster {
namespace {

TEST(ForecasterDisplay, ShowsTheFieldsAsReceivedWithTheirUnits) {
    ForecasterRig rig;
    ASSERT_TRUE(rig.start());
    rig.send(FrameContent{});
    const Panel& panel = rig.panel();
    const auto& Lisva = panel.Lisva;
    const std::vector<std::pair<const Label*, QString>> expected{{&Lisva[4], "245°"},
                                                                 {&Lisva[5], "6.5 м/с"},
                                                                 {&Lisva[6], "12 м/с"},
                                                                 {&Lisva[1], "230°"},
                                                                 {&Lisva[2], "260°"},
                                                                 {&Lisva[8], "3 м/с Слева"},
                                                                 {&Lisva[0], "5 м/с"},
                                                                 {&Lisva[13], "070°"},
                                                                 {&Lisva[14], "6 м/с"},
                                                                 {&Lisva[15], ""},
                                                                 {&Lisva[10], ""},
                                                                 {&Lisva[11], ""},
                                                                 {&Lisva[17], "2 м/с Справа"},
                                                                 {&Lisva[3], "4 м/с"},
                                                                 {&Lisva[18], "BLW 200"},
                                                                 {&Lisva[21], "<10"},
                                                                 {&panel.L_KNGO[0], "BKN 200"},
                                                                 {&panel.L_KNGO[1], " SCT 1200 "},
                                                                 {&panel.L_KNGO[2], " OVC 3000 "},
                                                                 {&Lisva[24], "1500"},
                                                                 {&Lisva[26], "1700"},
                                                                 {&Lisva[28], "2000"},
                                                                 {&Lisva[25], "900"},
                                                                 {&Lisva[27], ">2000"},
                                                                 {&Lisva[29], "1200"},
                                                                 {&panel.CABOK, "BR"},
                                                                 {&Lisva[38], "CLRD//"},
                                                                 {&Lisva[34], "-2.5°"},
                                                                 {&Lisva[36], "85%"},
                                                                 {&Lisva[35], "-4.6°"},
                                                                 {&Lisva[30], "1013.6 гПа (760.2 мм)"},
                                                                 {&Lisva[32], "1001.4 гПа (751.1 мм)"},
                                                                 {&Lisva[39], "1000.9 гПа (750.8 мм)"},
                                                                 {&Lisva[19], ""}};
    for (const auto& [label, text] : expected)
        EXPECT_EQ(label->caption(), text) << text;

    // Without a value the pressures are empty.
    FrameContent without;
    without.fields[32] = without.fields[34] = without.fields[36] = "-1000.0";
    rig.send(without);
    for (const int i : {30, 32, 39})
        EXPECT_EQ(Lisva[i].caption(), "") << i;
}

TEST(ForecasterDisplay, TheHighlightFollowsTheReceivedCourse) {
    struct Case {
        int Kurs1;
        QStringList courses;
        bool end1Works;
    };
    for (const auto& [Kurs1, courses, end1Works] :
         {Case{250, {"250"}, true}, Case{250, {"070"}, false}, Case{250, {"070", "070"}, false},
          Case{250, {"070", "250"}, true}, Case{0, {"360"}, true}, Case{0, {"180", "360", "360"}, true},
          Case{0, {"180"}, false}, Case{180, {"360", "180"}, true}, Case{250, {"100"}, false}}) {
        ForecasterRig rig;
        rig.setting("Kurs1", QString::number(Kurs1));
        ASSERT_TRUE(rig.start());
        const Rose working = rig.panel().Winder1.rose();
        const Rose other = rig.panel().Winder2.rose();
        for (const QString& course : courses) {
            FrameContent frame;
            frame.fields[1] = course;
            rig.send(frame);
        }
        const Panel& panel = rig.panel();
        const auto context = QString::number(Kurs1) + ": " + courses.join(", ");
        EXPECT_EQ(rig.program->RabKursPriem(), courses.back().toInt()) << context;
        EXPECT_EQ(panel.Frame1.backColor(), end1Works ? shade::WorkingEnd : shade::OtherEnd) << context;
        EXPECT_EQ(panel.Frame2.backColor(), end1Works ? shade::OtherEnd : shade::WorkingEnd) << context;
        EXPECT_EQ(panel.Frame1.caption(), end1Works ? WorkingEndCaption : "") << context;
        EXPECT_EQ(panel.Frame2.caption(), end1Works ? "" : WorkingEndCaption) << context;
        EXPECT_EQ(panel.Winder1.backColor(), end1Works ? shade::WorkingEnd : shade::OtherEnd) << context;
        EXPECT_EQ(panel.Winder2.backColor(), end1Works ? shade::OtherEnd : shade::WorkingEnd) << context;
        EXPECT_EQ(panel.Winder1.rose().WColor, (end1Works ? working : other).WColor) << context;
        EXPECT_EQ(panel.Winder2.rose().WLColor, (end1Works ? other : working).WLColor) << context;
        EXPECT_EQ(panel.Dire1.isVisible(), end1Works) << context;
        EXPECT_EQ(panel.Dire2.isVisible(), !end1Works) << context;
    }
}

TEST(ForecasterDisplay, ThePointerIsTheNearestTenAfterTheDeviation) {
    struct Case {
        float direction;
        int M_Deviac;
        float pointer;
    };
    for (const auto& [direction, M_Deviac, pointer] :
         {Case{245, 0, 250}, Case{244, 0, 240}, Case{3, 8, 0}, Case{0, 8, -10}, Case{355, -7, 360}, Case{15, 0, 20}})
        EXPECT_EQ(PoinDir(direction, M_Deviac), pointer) << direction << " " << M_Deviac;
}

TEST(ForecasterDisplay, EachRoseShowsItsEndsWindOrHidesWithoutOne) {
    ForecasterRig rig;
    rig.setting("M_Deviac", "8");
    ASSERT_TRUE(rig.start());
    FrameContent frame;
    frame.fields[5] = "220°";
    frame.fields[6] = "270°";
    rig.send(frame);
    const Panel& panel = rig.panel();
    ASSERT_TRUE(panel.Winder1.isVisible());
    ASSERT_TRUE(panel.Winder2.isVisible());
    // End 1: 245 with a sector from 220 to 270; end 2: 070 without a sector.
    const Rose end1 = panel.Winder1.rose();
    EXPECT_EQ(end1.WindDir, 245);
    EXPECT_EQ(end1.WindMin, 219);
    EXPECT_EQ(end1.WindMax, 271);
    EXPECT_EQ(end1.PoinDir, 240);
    const Rose end2 = panel.Winder2.rose();
    EXPECT_EQ(end2.WindDir, 70);
    EXPECT_EQ(end2.WindMin, 69);
    EXPECT_EQ(end2.WindMax, 71);
    EXPECT_EQ(end2.PoinDir, 60);

    FrameContent calmEnd2;
    calmEnd2.fields[9] = "";
    rig.send(calmEnd2);
    EXPECT_TRUE(panel.Winder1.isVisible());
    EXPECT_FALSE(panel.Winder2.isVisible());
    EXPECT_EQ(panel.Lisva[13].caption(), "");
    rig.send(FrameContent{});
    EXPECT_TRUE(panel.Winder2.isVisible());
}

TEST(ForecasterDisplay, AChangeOfTheWholeHectopascalsBlinksQNHOnce) {
    const auto beeps = [](ForecasterRig& rig) { return rig.speaker.heard.count("beep"); };
    ForecasterRig rig;
    ASSERT_TRUE(rig.start());
    const Label& caption = rig.panel().LabZ[24];

    // The design caption 9999 differs from any QNH.
    FrameContent frame;
    frame.fields[32] = "1012.9";
    frame.fields[33] = "759.7";
    rig.send(frame);
    rig.clock.advance(500ms);
    EXPECT_EQ(caption.foreColor(), shade::Picture); // hidden on its ground
    rig.clock.advance(2s);
    frame.fields[32] = "1013.2"; // another change while it blinks: the same series
    rig.send(frame);
    rig.clock.advance(10s);
    EXPECT_EQ(beeps(rig), 5);
    EXPECT_EQ(caption.foreColor(), shade::QNHCaption);

    struct Step {
        QString hPa;
        bool blinks;
    };
    for (const auto& [hPa, blinks] : {Step{"1013.8", false}, Step{"1013.2", false}, Step{"1014.0", true},
                                      Step{"-1000.0", false}, Step{"1010.0", false}, Step{"1009.9", true}}) {
        const auto before = beeps(rig);
        frame.fields[32] = hPa;
        rig.send(frame);
        rig.clock.advance(6s);
        EXPECT_EQ(beeps(rig) - before, blinks ? 5 : 0) << hPa;
    }
}

TEST(ForecasterDisplay, NewReportsAndInformationAreShownSoundedAndHandedToTheJournals) {
    ForecasterRig rig;
    ASSERT_TRUE(rig.start());
    QStringList telegrams;
    QStringList information;
    QObject::connect(rig.program.get(), &Forecaster::telegramJournal, [&](const QString& t) { telegrams += t; });
    QObject::connect(rig.program.get(), &Forecaster::additionalInformation,
                     [&](const QString& t) { information += t; });
    const Panel& panel = rig.panel();

    FrameContent frame; // an empty SN at the first frame is no change
    rig.send(frame);
    EXPECT_EQ(panel.Mentar.text(), frame.MR);
    EXPECT_EQ(panel.Metrep.text(), frame.MP);
    EXPECT_EQ(panel.LabelTimeMetar.caption(), QString{"Телеграмма получена от наблюдателя в "} + "10:15");
    EXPECT_EQ(panel.LabelTimeMetrep.caption(), QString{"Телеграмма получена от наблюдателя в "} + "10:15");
    EXPECT_TRUE(panel.Messa.isVisible());
    EXPECT_EQ(telegrams, QStringList({frame.MR, frame.MP}));
    EXPECT_THAT(information, IsEmpty());
    EXPECT_EQ(rig.speaker.heard, QStringList{"GetRegularTel.wav"});

    // The same again: nothing; a SPECIAL, and the additional information coming and going.
    rig.speaker.heard.clear();
    telegrams.clear();
    rig.clock.advance(2min);
    rig.send(frame);
    frame.MP = "SPECIAL UUWW 141017Z WIND RWY 25 250/12MPS=";
    frame.SN = "ВПП 25 закрыта";
    rig.send(frame);
    EXPECT_EQ(panel.LabelTimeSoob.caption(), QString{"Информация получена от наблюдателя в "} + "10:17");
    frame.SN = "";
    rig.clock.advance(1min);
    rig.send(frame);
    EXPECT_EQ(telegrams, QStringList{frame.MP});
    EXPECT_EQ(information, QStringList({"ВПП 25 закрыта", "Дополнительная информация удалена"}));
    EXPECT_EQ(panel.LabelTimeSoob.caption(), QString{"Информация удалена в "} + "10:18");
    EXPECT_EQ(panel.Messa.text(), "");
    rig.clock.advance(10s);              // the sounds take their turns
    rig.speaker.heard.removeAll("beep"); // of the QNH blink
    EXPECT_EQ(rig.speaker.heard, QStringList({"GetSpecialTel.wav", "GetDopInfo.wav", "KillDopInfo.wav"}));

    // An edit of the box makes the same report count as new.
    rig.panel().Metrep.setText("edited");
    rig.send(frame);
    EXPECT_EQ(telegrams, QStringList({frame.MP, frame.MP}));
    EXPECT_EQ(panel.Metrep.text(), frame.MP);
}

} // namespace
} // namespace nuvra::forecaster
