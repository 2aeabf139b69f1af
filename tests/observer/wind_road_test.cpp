#include "common/leading_number.h"
#include "platform/serika.h"
#include "tests/support/frame_listener.h"

#include <QRandomGenerator>

// The whole road of a wind reading: simulated instruments on their lines, the exchange, the decoder, the poll round,
// processing, the window, and the data frame that the dispatcher's display hears on the shared line.
namespace nuvra::observer {
namespace {

/// The wind fields of one end in a frame, as the window shows them: direction, speed, gust, sector, cross, head.
QStringList windFields(const QStringList& frame, End end) {
    return frame.mid(end == End::First ? 2 : 9, 7);
}

QStringList windCaptions(Panel& panel, End end) {
    QStringList captions;
    for (const ByEnd<Label>* labels : {&panel.L_Fsr2m, &panel.L_Vsr2m, &panel.L_VMax2m, &panel.L_FMin2m,
                                       &panel.L_FMax2m, &panel.L_VPMax2m, &panel.L_VMaxProd})
        captions += (*labels)[end].caption();
    return captions;
}

} // namespace

TEST(WindRoad, TheInstrumentsWindReachesTheWindowAndEveryFrame) {
    ObserverRig rig{"2031-03-14 10:15:00"};
    ASSERT_TRUE(rig.start());
    FrameListener display{rig};

    rig.runUntil("2031-03-14 10:17:03"); // a frame of some 230 bytes takes about two seconds at 1200 baud

    const QStringList frame = display.lastFrame();
    ASSERT_EQ(frame.size(), 38 + 4 + 1); // the payload ends with ";"
    EXPECT_EQ(frame[0], "14.03.2031 10:17:00");
    EXPECT_EQ(frame[1], "250");
    for (const End end : Ends) {
        EXPECT_EQ(windFields(frame, end), windCaptions(rig.panel(), end));
        // The story's breeze: 4 m/s from 250°, a little gusty, along the first end's course.
        EXPECT_NEAR(leadingNumber(rig.panel().L_Fsr2m[end].caption()), 250, 10);
        EXPECT_NEAR(leadingNumber(rig.panel().L_Vsr2m[end].caption()), 4.0, 0.5);
        EXPECT_TRUE(rig.panel().Winder1[end].isVisible());
    }
    EXPECT_THAT(rig.panel().L_VMaxProd[End::First].caption(), Holds("-")); // a head wind on the first end
    EXPECT_THAT(rig.journal("2031_03/14_03").filter("измерител"), IsEmpty());
}

TEST(WindRoad, ASilencedKitIsLostOnceLeavesScreenAndFrameAndComesBackByItself) {
    ObserverRig rig{"2031-03-14 10:15:00"};
    rig.setStory(QString{ObserverRig::SteadyWind} + "silence WIND1M 1 4\ngarble WIND2M 1 1.1\n");
    ASSERT_TRUE(rig.start());
    FrameListener display{rig};

    rig.runUntil("2031-03-14 10:17:33");
    const auto records = [&] { return rig.journal("2031_03/14_03").filter("измерителем"); };
    EXPECT_THAT(records(), ElementsAre(Holds(" Потеряна связь с измерителем: Ветер 1 Основной.")));
    EXPECT_FALSE(rig.panel().Winder1[End::First].isVisible());
    EXPECT_THAT(windCaptions(rig.panel(), End::First), testing::Each(QString{}));
    EXPECT_THAT(windFields(display.lastFrame(), End::First), testing::Each(QString{}));
    EXPECT_NEAR(leadingNumber(rig.panel().L_Vsr2m[End::Second].caption()), 4.0, 0.5); // a spoilt answer or two

    rig.runUntil("2031-03-14 10:20:03");
    EXPECT_THAT(records(), ElementsAre(Holds(" Потеряна связь с измерителем: Ветер 1 Основной."),
                                       Holds(" Восстановлена связь с измерителем: Ветер 1 Основной.")));
    EXPECT_TRUE(rig.panel().Winder1[End::First].isVisible());
    EXPECT_NEAR(leadingNumber(rig.panel().L_Vsr2m[End::First].caption()), 4.0, 0.5);
    EXPECT_EQ(windFields(display.lastFrame(), End::First), windCaptions(rig.panel(), End::First));
}

TEST(WindRoad, GarbledInstrumentsAndNoiseOnTheSharedLineNeitherCrashNorStallIt) {
    ObserverRig rig{"2031-03-14 10:15:00"};
    QString story = ObserverRig::SteadyWind;
    for (const char* kit : {"WIND1M", "WIND1R", "WIND2M", "WIND2R"})
        story += QString{"garble %1 0 3\n"}.arg(kit);
    rig.setStory(story);
    ASSERT_TRUE(rig.start());
    simulator::MemoryLines forecasterLine{rig.clock};
    forecasterLine.attach(1, rig.world->sharedLine()->forecaster(), {.baud = 1200});
    Serika forecaster{forecasterLine, rig.clock};
    ASSERT_TRUE(forecaster.skOpenComm(1) && forecaster.skSetState({.baud = 1200}));

    QRandomGenerator noise{7};
    for (int tenth = 0; tenth < 3 * 60 * 10; ++tenth) {
        QByteArray bytes(static_cast<qsizetype>(noise.bounded(12)), Qt::Uninitialized);
        for (char& byte : bytes) // now and then the marks of a reply among the noise
            byte = noise.bounded(8) == 0 ? "[]OK;TM:"[noise.bounded(8)] : static_cast<char>(noise.bounded(256));
        forecaster.skWriteComm(bytes);
        rig.clock.advance(100ms);
    }
    EXPECT_EQ(rig.panel().DaTime.caption(), "14.03.2031 10:18:00");

    rig.runUntil("2031-03-14 10:19:33");
    for (const End end : Ends)
        EXPECT_NEAR(leadingNumber(rig.panel().L_Vsr2m[end].caption()), 4.0, 0.5);
}

TEST(WindRoad, AFaultyDescriptionFileLeavesItsKitOutAndTheOthersWorking) {
    ObserverRig rig{"2031-03-14 10:15:00"};
    rig.files.write("IZMERIT/WIND1M.KOM", "Port=3,Baud=4800,Bits=8,DTR=0\nKOM=0\nKADR=0,Send=&H2F410D\nENDKOM\n");
    ASSERT_TRUE(rig.start());
    ASSERT_THAT(rig.person->messageBoxes, ElementsAre(testing::AllOf(Holds("Для измерителя, описанного в файле "),
                                                                     Holds("WIND1M.KOM"), Holds("(нет ENDKADR)"))));

    rig.runUntil("2031-03-14 10:16:03");
    EXPECT_FALSE(rig.station().sensors.DatchikWIND[End::First][Kit::Main].isConfigured());
    // The first end still has its main kit chosen, which shows nothing until the observer chooses the reserve.
    EXPECT_EQ(rig.panel().L_Vsr2m[End::First].caption(), "");
    EXPECT_NEAR(leadingNumber(rig.panel().L_Vsr2m[End::Second].caption()), 4.0, 0.5);
}

} // namespace nuvra::observer
