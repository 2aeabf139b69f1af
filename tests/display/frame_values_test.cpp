/*
 * Checks how the wind, cloud, visibility, weather, pressure and working course values of a
 * received frame reach the captions, roses and colours of the panel. Payload builds the text of a
 * frame with plausible defaults, and a test overrides just the fields it is about. The fixture's
 * show() passes that text through the four show calls in the order of the fields, since they read
 * on from one shared Fields object. Panel and settings live as long as one test, so a later frame
 * in the same test meets what the earlier one left on the screen.
 */
#include "display/frame_values.h"
#include "tests/support/testing.h"

namespace nuvra::display {
namespace {

/// Fields 3 to 38 of a frame, as the observer's screen writes them.
class Payload {
public:
    // The number is the field's place in the whole frame, so 3 is the lowest that is valid and 38
    // the highest: field 33, the QNH in hPa, is element 30 of the list. Returning the object lets
    // calls be chained on a temporary.
    Payload& set(int field, const QString& text) {
        m_fields[field - 3] = text;
        return *this;
    }
    /// The seven wind fields of runway end 1 or 2.
    Payload& wind(int end, const QStringList& seven) {
        // End 1 fills fields 3 to 9 and end 2 fields 10 to 16. The list must hold at least seven
        // texts, blank ones included.
        for (int i = 0; i < 7; ++i)
            set((end == 1 ? 3 : 10) + i, seven[i]);
        return *this;
    }
    // The last field is closed by a separator as well, so after field 38 is read nothing is left
    // over.
    QString text() const { return m_fields.join(';') + ';'; }

private:
    // The order is the frame's order and the position gives the field number, so an entry added or
    // dropped here shifts each field after it.
    QStringList m_fields{
        "245°",    "5.0 м/с", "9.0 м/c", "230°",       "260°",    "3.0 м/c Слева",  "1.0 м/c",           // end 1
        "065°",    "6.5 м/с", "",        "",           "",        "2.0 м/c Справа", "4.0 м/c",           // end 2
        "BLW 200", "<10",     "BKN 600", " OVC 1500 ", " ",       "1500",           "1800",    ">10000", // clouds, МДВ
        "550",     "<50",     ">2000",   "дымка",      "сухая",            // RVR, weather, runway
        "-2.5",    "85",      "-3.6",                                      // T, U, Td
        "1013.6",  "760.2",   "1001.3",  "751.0",      "-1000.0", "-750.0" // QNH, QFE
    };
};

// Keeps one panel, one set of settings and one FrameValues for the whole test, so a second show()
// also proves that old captions are replaced or cleared.
class FrameValuesTest : public testing::Test {
protected:
    /// Fields 3 to 38, as the frame's handler passes them. Returns whether the QNH alert is called for.
    bool show(const Payload& payload) {
        Fields fields{payload.text()};
        values.showWinds(fields);
        values.showCloudsVisibilityWeather(fields);
        const bool alert = values.showQNH(fields);
        values.showQFE(fields);
        // An empty rest proves that the four calls together took exactly the 36 fields; a call
        // that read one too few would leave text here.
        EXPECT_EQ(fields.rest(), "");
        return alert;
    }
    QString caption(int index) const { return panel.Lisva[index].caption(); }

    Panel panel;
    Settings settings;
    // Built from the panel and the settings, so it must stay declared after both. Tests change the
    // settings once it exists, and the next frame follows the change.
    FrameValues values{panel, settings};
};

TEST(ShownDirection, TakesOffTheDeviationAndRoundsToTensWithNorthAs360) {
    struct Case {
        const char* field;
        int deviation;
        float indicator;
        int shown;
    };
    // The indicator is the plain difference and may leave the circle, while the shown value is
    // rounded to tens, fives upwards, and brought into 10 to 360. For example 1 - 16 gives -15,
    // which rounds to -10 and is shown as 350; 355 + 10 gives 365, which is 5 past north and is
    // shown as 10. The last case has text after the number, which is ignored.
    for (const auto& [field, deviation, indicator, shown] :
         {Case{"245°", 8, 237, 240}, Case{"013°", 8, 5, 10}, Case{"003°", 8, -5, 360}, Case{"354°", 0, 354, 350},
          Case{"355°", 0, 355, 360}, Case{"005°", 0, 5, 10}, Case{"004°", 0, 4, 360}, Case{"360°", 0, 360, 360},
          Case{"001°", 16, -15, 350}, Case{"355°", -10, 365, 10}, Case{"045 и дальше", 0, 45, 50}}) {
        SCOPED_TRACE(field);
        const Direction direction = shownDirection(QString{field}, deviation);
        EXPECT_EQ(direction.indicator, indicator);
        EXPECT_EQ(direction.shown, shown);
    }
}

TEST_F(FrameValuesTest, Position1ShowsEnd1OnTheRightWithTheMeasuredDegreesOnTheRose) {
    settings.Position = 1;
    settings.M_Deviac = 8;
    show(Payload{});

    EXPECT_EQ(caption(13), "240°");
    EXPECT_EQ(caption(14), "5 м/с");
    EXPECT_EQ(caption(15), "9 м/с");
    EXPECT_FALSE(panel.LabZ[21].isVisible()); // 220° to 250° is only 30 wide
    EXPECT_FALSE(panel.Lisva[10].isVisible());
    EXPECT_EQ(caption(10), "");
    EXPECT_EQ(caption(11), "");
    EXPECT_EQ(caption(17), "3.0 м/c Слева");
    EXPECT_EQ(caption(7), "1.0 м/c");
    const Rose& right = panel.Winder2.rose();
    EXPECT_EQ(right.WindDir, 237);
    // The sector's edges lose the deviation too and are then widened by one degree on each side:
    // 230 - 8 - 1 = 221 and 260 - 8 + 1 = 253. They are fed to the rose even though the sector's
    // captions stay hidden.
    EXPECT_EQ(right.WindMin, 221);
    EXPECT_EQ(right.WindMax, 253);
    EXPECT_EQ(right.PoinDir, 237);

    // End 2 on the left: its 6.5 m/s as the observer writes it, a blank gust kept, no sector.
    EXPECT_EQ(caption(4), "060°");
    EXPECT_EQ(caption(5), "7 м/с");
    EXPECT_EQ(caption(6), "");
    EXPECT_FALSE(panel.LabZ[12].isVisible());
    EXPECT_EQ(caption(8), "2.0 м/c Справа");
    EXPECT_EQ(caption(0), "4.0 м/c");
    const Rose& left = panel.Winder1.rose();
    // 65 - 8 = 57. With both edges blank the sector closes around the direction itself, one degree
    // to each side.
    EXPECT_EQ(left.WindDir, 57);
    EXPECT_EQ(left.WindMin, 56);
    EXPECT_EQ(left.WindMax, 58);
}

TEST_F(FrameValuesTest, TheLeftRoseIsFedFirst) {
    QString order;
    QObject::connect(&panel.Winder1, &Control::changed, [&] { order += '1'; });
    QObject::connect(&panel.Winder2, &Control::changed, [&] { order += '2'; });
    Fields fields{Payload{}.text()};
    values.showWinds(fields);
    // Just the last two changes are compared, so changes signalled earlier in the same call do not
    // matter.
    EXPECT_TRUE(order.endsWith("12")) << order;
}

TEST_F(FrameValuesTest, ASectorIsShownFrom60DegreesWide) {
    struct Case {
        const char *from, *to;
        bool shown;
    };
    // The width is counted clockwise through north: 350 to 020 is 30 wide and 300 to 010 is 70.
    // Exactly 60, from 100 to 160, is already shown. The hidden case after the shown ones also
    // proves that the captions are cleared again.
    for (const auto& [from, to, shown] : {Case{"350°", "020°", false}, Case{"100°", "160°", true},
                                          Case{"300°", "010°", true}, Case{"100°", "154°", false}}) {
        SCOPED_TRACE(QString{"%1 to %2"}.arg(from, to).toStdString());
        show(Payload{}.set(6, from).set(7, to));
        EXPECT_EQ(panel.LabZ[12].isVisible(), shown);
        EXPECT_EQ(panel.Lisva[1].isVisible(), shown);
        EXPECT_EQ(panel.Lisva[2].isVisible(), shown);
        EXPECT_EQ(caption(1), shown ? QString{from} : "");
        EXPECT_EQ(caption(2), shown ? QString{to} : "");
        EXPECT_EQ(panel.Winder1.rose().WindMin, QString{from}.left(3).toInt() - 1);
    }
}

TEST_F(FrameValuesTest, ABlankDirectionHidesTheRoseAndSkipsTheSpeed) {
    // The speed and the far edge are filled on purpose: without a direction neither is used, yet
    // both fields must still be read past so that the gust and the side wind keep their places.
    show(Payload{}.wind(1, {"  ", "6.5 м/с", "12.0 м/c", "", "270°", "3.0 м/c Слева", "1.0 м/c"}));
    EXPECT_EQ(caption(4), "");
    EXPECT_EQ(caption(5), "///// MPS");
    EXPECT_EQ(caption(6), "12 м/с");
    EXPECT_FALSE(panel.LabZ[12].isVisible());
    EXPECT_EQ(caption(1), "");
    EXPECT_EQ(caption(8), "3.0 м/c Слева");
    EXPECT_EQ(caption(0), "1.0 м/c");
    EXPECT_FALSE(panel.Winder1.isVisible());
    EXPECT_EQ(panel.Winder1.rose().WindDir, 0);
    // The blank direction counts as 0 and the edges close around it, so the 270° of the frame does
    // not reach the rose.
    EXPECT_EQ(panel.Winder1.rose().WindMin, -1);
    EXPECT_EQ(panel.Winder1.rose().WindMax, 1);
    EXPECT_EQ(caption(13), "070°"); // end 2 is read from its own fields
}

TEST_F(FrameValuesTest, ACalmShowsZerosAndLeavesTheRoseAsItWas) {
    const QStringList calm{"142°", "0.0 м/с", "", "", "", "", ""};
    // A frame without wind hides the rose first, so that the calm after it can be seen not to
    // bring it back.
    show(Payload{}.wind(1, {"", "", "", "", "", "", ""}));
    show(Payload{}.wind(1, calm));
    EXPECT_EQ(caption(4), "000°");
    EXPECT_EQ(caption(5), "0 м/с");
    EXPECT_FALSE(panel.Winder1.isVisible());
    // The measured direction still reaches the hidden rose, although the caption reads 000°. What
    // a calm leaves alone is the rose's visibility.
    EXPECT_EQ(panel.Winder1.rose().WindDir, 142);

    // The opposite start: a rose that is visible before the calm stays visible.
    show(Payload{});
    EXPECT_TRUE(panel.Winder1.isVisible());
    show(Payload{}.wind(1, calm));
    EXPECT_TRUE(panel.Winder1.isVisible());
}

TEST_F(FrameValuesTest, CloudsVisibilityAndRVRAreShownAsTheyComeAndMirroredWithPosition1) {
    show(Payload{});
    EXPECT_EQ(caption(18), "BLW 200");
    EXPECT_EQ(caption(21), "<10");
    EXPECT_EQ(panel.L_KNGO[0].caption(), "BKN 600");
    EXPECT_EQ(panel.L_KNGO[1].caption(), "OVC 1500");
    EXPECT_EQ(panel.L_KNGO[2].caption(), "");
    EXPECT_EQ(caption(24), "1500");
    EXPECT_EQ(caption(26), "1800");
    EXPECT_EQ(caption(28), ">10000");
    EXPECT_EQ(caption(25), "550");
    EXPECT_EQ(caption(27), "<50");
    EXPECT_EQ(caption(29), ">2000");
    EXPECT_EQ(panel.CABOK.caption(), "дымка");
    EXPECT_EQ(caption(38), "сухая");
    EXPECT_EQ(caption(33), "751мм (1001гПа)");
    EXPECT_EQ(caption(40), "");

    // The outer values change sides and the middle visibility stays in caption 26. The first QFE
    // pair moves from caption 33 to 40, and 33 is emptied because the second pair, -1000.0 and
    // -750.0, is shown as blank.
    settings.Position = 1;
    show(Payload{});
    EXPECT_EQ(caption(18), "<10");
    EXPECT_EQ(caption(21), "BLW 200");
    EXPECT_EQ(caption(24), ">10000");
    EXPECT_EQ(caption(26), "1800");
    EXPECT_EQ(caption(28), "1500");
    EXPECT_EQ(caption(25), ">2000");
    EXPECT_EQ(caption(29), "550");
    EXPECT_EQ(caption(33), "");
    EXPECT_EQ(caption(40), "751мм (1001гПа)");
}

TEST_F(FrameValuesTest, TemperaturesAreWholeDegreesWithNegativeHalvesTowardsZero) {
    struct Case {
        const char *field, *shown;
    };
    // Halves go upwards on the number line, so 2.5 becomes 3 but -2.5 becomes -2, while -3.6 is
    // nearer to -4. A blank field leaves the bare unit.
    for (const auto& [field, shown] : {Case{"-2.5", "-2°C"}, Case{"2.5", "3°C"}, Case{"-3.6", "-4°C"},
                                       Case{"0.0", "0°C"}, Case{"12.4", "12°C"}, Case{"", "°C"}}) {
        SCOPED_TRACE(field);
        show(Payload{}.set(30, field).set(32, field));
        EXPECT_EQ(caption(34), shown);
        EXPECT_EQ(caption(35), shown);
    }
    show(Payload{}.set(31, "85"));
    EXPECT_EQ(caption(36), "85%");
    show(Payload{}.set(31, ""));
    EXPECT_EQ(caption(36), "%");
}

TEST_F(FrameValuesTest, PressuresAreCutNotRounded) {
    // The default 1013.6 already tells cutting from rounding, which would give 1014.
    show(Payload{});
    EXPECT_EQ(caption(30), "1013 гПа (760 мм)");
    show(Payload{}.set(33, "1013.9").set(34, "759.9").set(35, "998.9").set(36, "749.9"));
    EXPECT_EQ(caption(30), "1013 гПа (759 мм)");
    EXPECT_EQ(caption(33), "749мм (998гПа)");
    show(Payload{}.set(33, "-1000.0").set(34, "-750.0"));
    EXPECT_EQ(caption(30), "");
}

TEST_F(FrameValuesTest, QNHAlertsOnAChangeOfTheWholeHectopascals) {
    struct Step {
        const char *hPa, *mm;
        bool alert;
    };
    // The first compares with the start caption "9999 гПа"; after a frame without QNH any value alerts.
    for (const auto& [hPa, mm, alert] :
         {Step{"1013.2", "760.0", true}, Step{"1013.9", "760.0", false}, Step{"1013.9", "760.5", false},
          Step{"1014.0", "760.5", true}, Step{"-1000.0", "-750.0", false}, Step{"1014.0", "760.5", true},
          Step{"999.0", "749.3", true}}) {
        SCOPED_TRACE(hPa);
        EXPECT_EQ(show(Payload{}.set(33, hPa).set(34, mm)), alert);
    }
}

TEST_F(FrameValuesTest, AFrameMissingItsLastFieldsFailsAfterShowingTheFieldsBeforeTheGap) {
    QString text = Payload{}.text();
    // Takes off fields 37 and 38 with their separators, so the text ends cleanly after the first
    // QFE pair and just the last call runs out of fields.
    text.chop(QString{"-1000.0;-750.0;"}.size());
    Fields fields{text};
    values.showWinds(fields);
    values.showCloudsVisibilityWeather(fields);
    values.showQNH(fields);
    EXPECT_THROW(values.showQFE(fields), FrameError);
    EXPECT_EQ(caption(4), "250°");
    EXPECT_EQ(caption(30), "1013 гПа (760 мм)");
    EXPECT_EQ(caption(33), "751мм (1001гПа)");

    Fields cut{"245°;5.0 м/с;9.0 м/c"};
    EXPECT_THROW(values.showWinds(cut), FrameError);
    EXPECT_EQ(caption(5), "5 м/с");
}

TEST_F(FrameValuesTest, TheWorkingEndFollowsEachFramesCourse) {
    settings.Kurs1 = 250;
    settings.KursSleva = 250;
    EXPECT_EQ(values.RabKursPriem(), 250);
    // Checks both sides at once, since switching the working end must also clear the colour,
    // caption and course label of the side that worked before.
    const auto leftWorks = [&](bool left) {
        const Frame& working = left ? panel.Frame1 : panel.Frame2;
        const Frame& other = left ? panel.Frame2 : panel.Frame1;
        EXPECT_EQ(working.backColor(), shade::WorkingEnd);
        EXPECT_EQ(working.caption(), WorkingEndCaption);
        EXPECT_EQ(other.backColor(), shade::Window);
        EXPECT_EQ(other.caption(), "");
        EXPECT_EQ(panel.Winder1.backColor(), left ? shade::WorkingEnd : shade::Window);
        EXPECT_EQ(panel.Winder2.backColor(), left ? shade::Window : shade::WorkingEnd);
        EXPECT_EQ(panel.Winder1.Label1().backColor(), panel.Winder1.backColor());
        EXPECT_EQ(panel.Winder2.Label1().backColor(), panel.Winder2.backColor());
        EXPECT_EQ(panel.Dire1.isVisible(), left);
        EXPECT_EQ(panel.Dire2.isVisible(), !left);
    };
    struct Step {
        const char* course;
        bool left;
    };
    // A course of neither end, and the same course twice, leave nothing astray.
    for (const auto& [course, left] :
         {Step{"070", false}, Step{"070", false}, Step{"250", true}, Step{"123", false}, Step{"250", true},
          Step{"250", true}, Step{"123", false}, Step{"123", false}, Step{"070", false}, Step{"250", true}}) {
        SCOPED_TRACE(course);
        values.showWorkingCourse(course);
        EXPECT_EQ(values.RabKursPriem(), QString{course}.toInt());
        leftWorks(left);
    }

    EXPECT_THROW(values.showWorkingCourse("2S0"), FrameError);
    EXPECT_THROW(values.showWorkingCourse(""), FrameError);
    // The course last accepted was 250, so a rejected text must leave the left side working.
    leftWorks(true);

    settings.KursSleva = 360; // a course of 0 is held as 360
    values.showWorkingCourse("180");
    leftWorks(false);
    values.showWorkingCourse("360");
    leftWorks(true);
    // Puts the right side back to work, so that 000 has to switch to the left by itself and cannot
    // pass on what 360 left behind.
    values.showWorkingCourse("180");
    values.showWorkingCourse("000");
    leftWorks(true);
}

} // namespace
} // namespace nuvra::display
