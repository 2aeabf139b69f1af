/*
 * Checks the 3-hour and the day graph from a single record to the finished picture. Record values
 * pass through a choice of entry that turns unusable ones into NoDataGraf, are gathered into a
 * series numbered from 1, get a scale and end as lines and texts in a Drawing. The helpers sort
 * those recorded lines by colour, width and ends, so expected pixels are worked out by hand. The
 * GraphsTest cases then drive the same path through the panel, the calendar and files on disk, and
 * the last test feeds in whole frames. There the time has to be set before the lists are filled.
 */
#include "forecaster/graph_drawing.h"
#include "forecaster/graphs.h"
#include "tests/support/forecaster_rig.h"
#include "tests/support/operator.h"
#include "tests/support/test_platform.h"
#include "tests/support/testing.h"

#include <cstring>

namespace nuvra::forecaster {
namespace {

using testing::Contains;
using testing::Not;

const QColor Black{0, 0, 0};
const QColor DarkBlue{0, 0, 128};
const QColor DarkGreen{0, 128, 0};
const QColor DarkCyan{0, 128, 128};
const QColor DarkRed{128, 0, 0};
const QColor DarkMagenta{128, 0, 128};
const QColor LightGrey{192, 192, 192};
const QColor Red{255, 0, 0};

const QString OutsideArchive = "Архив хранит данные только текущего и прошедшего месяца";
// A step forward and a choice in the calendar refuse a future time in different words, so the two
// texts are kept apart and the tests can tell which path spoke.
const QString NotYetByStep =
    "Вы хотите вывести архивные данные за срок, который еще не наступил, или не записан как архивный";
const QString NotYetByCalendar = "Вы хотите вывести данные за срок, который еще не наступил";

// The picture has to hold the time axis, which runs to x 420 at y 120, and the time texts that
// start at y 120 or 121 below it.
Drawing picture() {
    return Drawing{{432, 143}, QColor{224, 224, 224}, 8.25};
}

// Keeps the order of drawing, which the callers rely on when they compare with ElementsAre.
std::vector<Drawing::Line> linesOf(const Drawing& drawing, QColor color) {
    std::vector<Drawing::Line> found;
    for (const Drawing::Line& line : drawing.lines())
        if (line.color == color) found.push_back(line);
    return found;
}

// Both ends must match exactly, from top to bottom. That is what separates the time marks from the
// value axis, which starts at y 10, and the hour marks of the 3-hour graph, which reach y 123,
// from its quarter marks, which stop at 120.
std::vector<int> verticalsOf(const Drawing& drawing, QColor color, int top, int bottom) {
    std::vector<int> xs;
    for (const Drawing::Line& line : linesOf(drawing, color))
        if (line.from.x() == line.to.x() && line.from.y() == top && line.to.y() == bottom) xs.push_back(line.from.x());
    return xs;
}

/// The curve's segments: the lines of the width given that are neither time marks nor the grid and the time axis.
std::vector<Drawing::Line> curveOf(const Drawing& drawing, int width) {
    std::vector<Drawing::Line> found;
    for (const Drawing::Line& line : drawing.lines()) {
        if (line.width != width || line.from.x() == line.to.x()) continue;
        // The time axis ends at 420 and the grid lines at 410, both starting on the value axis at
        // 50. A day curve may also start at 50, so the right end has to be tested too.
        if (line.from.x() == 50 && (line.to.x() == 410 || line.to.x() == 420)) continue;
        found.push_back(line);
    }
    return found;
}

QStringList textsOf(const Drawing& drawing) {
    QStringList texts;
    for (const Drawing::Text& text : drawing.texts())
        texts += text.text;
    return texts;
}

// The first match wins, and the result is null when no text matches. The callers use the pointer
// at once, so they ask for texts that the drawing must contain.
const Drawing::Text* textOf(const Drawing& drawing, const QString& shown) {
    for (const Drawing::Text& text : drawing.texts())
        if (text.text == shown) return &text;
    return nullptr;
}

// Elements 1 and 2 belong to the two runway ends, element 0 stays 0. A plausible QFE is needed
// even in tests of other values, because a minute with an unusable QFE at end 1 yields nothing for
// any entry.
MinZapisSinopt minute(float qfe) {
    MinZapisSinopt record;
    record.QFE = {0, qfe, qfe};
    return record;
}

// Est −1 marks the record as written; with 0 it would count as blank whatever its other fields
// hold. The three whole-number fields lose any fraction of the value.
ChasZapisSinopt hour(float value) {
    ChasZapisSinopt record;
    record.Est = -1;
    record.T = record.Vlazhn = record.QFE = record.VeterSr = record.VeterMax = value;
    record.MDV = record.RVR = record.NGO = static_cast<qint16>(value);
    return record;
}

// The second end's course is the first plus 180, wrapped at 360 and padded to three digits: 85
// gives 265, and 270 gives 450 − 360 = 090.
TEST(GraphValues, ListsNameTheRunwayEndsByTheirCourses) {
    const QStringList list = spisok3Chasa(85);
    ASSERT_THAT(list, SizeIs(16));
    EXPECT_EQ(list[0], "Скорость ветра  МК 085");
    EXPECT_EQ(list[1], "Скорость ветра  МК 265");
    EXPECT_EQ(list[5], " QFE МК 265");
    EXPECT_EQ(list[9], " RVR середины ВПП");
    EXPECT_EQ(list[15], "Отн. влажность воздуха");
    EXPECT_EQ(spisok3Chasa(270)[13], "Высота НГО МК 090");
    EXPECT_THAT(spisokSutki(), ElementsAre("Скорость ветра рабоч.курса", "Макс. ветер", "QFE ", "МДВ минимальная",
                                           "RVR рабочего курса", "Высота НГО рабочего курса", "Температура воздуха",
                                           "Отн. влажность воздуха"));
}

TEST(GraphValues, MinuteRecordsGiveAValueOnlyWhereTheMeasurementIsOne) {
    MinZapisSinopt r = minute(1004.5F);
    r.VeterSr = {0, 3.5F, 4.5F};
    r.MDV = {0, 1, 800};
    r.RVR = {1, 2, 0};
    r.NGO = {0, -2, 1};
    r.T = -3.5F;
    r.Vlazhn = 5;
    const struct {
        int param;
        float value;
    } cases[] = {
        {0, 3.5F}, {1, 4.5F},        {4, 1004.5F}, {6, NoDataGraf},  {7, 1},      {8, 800},         {9, NoDataGraf},
        {10, 2},   {11, NoDataGraf}, {12, 0},      {13, NoDataGraf}, {14, -3.5F}, {15, NoDataGraf},
    };
    for (const auto& c : cases)
        EXPECT_EQ(value3Chasa(r, c.param), c.value) << "entry " << c.param;
    // Humidity 5 gave no value above and 6 does, so the limit lies between them.
    r.Vlazhn = 6;
    EXPECT_EQ(value3Chasa(r, 15), 6);
    // The QFE of end 2 blanks its own entry 5 alone. End 1 still has 1004.5 here, so the minute as
    // a whole still counts.
    r.QFE[2] = 10;
    EXPECT_EQ(value3Chasa(r, 5), NoDataGraf);
    r.QFE[1] = 10; // a minute without data gives nothing at all
    EXPECT_EQ(value3Chasa(r, 14), NoDataGraf);
    EXPECT_EQ(value3Chasa(r, 0), NoDataGraf);
}

TEST(GraphValues, HourlyNoValueMarksAreGaps) {
    // QFE 10, MDV 1, RVR 0, NGO 1 and Vlazhn 5 each stand for no value. Temperature has no such
    // mark at 0, so a zero there must survive.
    ChasZapisSinopt r = hour(0);
    r.VeterSr = 4;
    r.VeterMax = 9;
    r.QFE = 10;
    r.MDV = 1;
    r.RVR = 0;
    r.NGO = 1;
    r.T = 0;
    r.Vlazhn = 5;
    EXPECT_EQ(valueSutki(&r, 0), 4);
    EXPECT_EQ(valueSutki(&r, 1), 9);
    EXPECT_EQ(valueSutki(&r, 6), 0) << "0 °C is a temperature";
    for (const int param : {2, 3, 4, 5, 7})
        EXPECT_EQ(valueSutki(&r, param), NoDataGraf) << "entry " << param;

    r = hour(0);
    r.QFE = 1003.2F;
    // MDV 2, NGO 2 and Vlazhn 6 are the next whole numbers after the marks used above, which pins
    // each limit from both sides.
    r.MDV = 2;
    r.RVR = 550;
    r.NGO = 2;
    r.Vlazhn = 6;
    EXPECT_EQ(valueSutki(&r, 2), 1003.2F);
    EXPECT_EQ(valueSutki(&r, 3), 2);
    EXPECT_EQ(valueSutki(&r, 4), 550);
    EXPECT_EQ(valueSutki(&r, 5), 2);
    EXPECT_EQ(valueSutki(&r, 7), 6);

    // The QFE of 1003.2 is still in the record, so the gap comes from Est alone.
    r.Est = 0;
    EXPECT_EQ(valueSutki(&r, 2), NoDataGraf) << "a blank record";
    EXPECT_EQ(valueSutki(nullptr, 2), NoDataGraf) << "a month outside the archive";
}

// FormatChisloOsi takes the highest and the lowest value, lowers `low` to a round number in place,
// returns the step and writes five marks, from low to low + 4 steps. For 980 to 1020 the step is
// Int(40 × 0.2 / 4 + 1) × 5 = 15, so the marks run from 980 to 1040. Equal values still get a step
// of 0.1, which keeps the later division by the step possible.
TEST(GraphScale, ChoosesTheLowestMarkAndTheStepByTheRange) {
    const struct {
        float high, low;
        float newLow, step;
        QStringList marks;
    } cases[] = {
        {1020, 980, 980, 15, {"980", "995", "1010", "1025", "1040"}},
        {5, 5, 5, 0.1F, {"5", "5.1", "5.2", "5.3", "5.4"}},
        {1005.1F, 1003.4F, 1003, 0.5F, {"1003", "1003.5", "1004", "1004.5", "1005"}},
        {9, 3.5F, 3, 2, {"3", "5", "7", "9", "11"}},
        {400, 153, 150, 70, {"150", "220", "290", "360", "430"}},
        {700, 0, 0, 200, {"0", "200", "400", "600", "800"}},
        {-2.5F, -3.2F, -3.2F, 0.2F, {"-3.2", "-3", "-2.8", "-2.6", "-2.4"}},
    };
    // Each case needs its own drawing and its own copy of low, since the call adds texts to the
    // one and overwrites the other.
    for (const auto& c : cases) {
        Drawing drawing = picture();
        float low = c.low;
        EXPECT_FLOAT_EQ(FormatChisloOsi(drawing, c.high, low), c.step) << c.low << " to " << c.high;
        EXPECT_FLOAT_EQ(low, c.newLow) << c.low << " to " << c.high;
        EXPECT_EQ(textsOf(drawing), c.marks) << c.low << " to " << c.high;
    }
}

// A mark starts 8 pixels left of the axis for each of its characters, so 995 starts at 26 and 1010
// at 18. Marks are 25 pixels apart and sit 5 above their level, apart from the lowest, which sits
// 10 above the time axis and so clears it.
TEST(GraphScale, MarksStandRightAlignedBesideTheValueAxis) {
    Drawing drawing = picture();
    float low = 980;
    FormatChisloOsi(drawing, 1020, low);
    ASSERT_THAT(drawing.texts(), SizeIs(5));
    EXPECT_EQ(drawing.texts()[0].topLeft, QPoint(50 - 3 * 8, 110));
    EXPECT_EQ(drawing.texts()[1].topLeft, QPoint(50 - 3 * 8, 90));
    EXPECT_EQ(drawing.texts()[2].topLeft, QPoint(50 - 4 * 8, 65));
    EXPECT_EQ(drawing.texts()[4].topLeft, QPoint(50 - 4 * 8, 15));
    EXPECT_EQ(drawing.texts()[4].color, Black);
}

// Twenty-five hours are asked for, oldest first, ending one hour before the graph time. They fill
// points 1 to 25. With a graph time of 14:00 the last record is that of 13:00, and the first is
// that of 13:00 the day before.
TEST(DayGraph, TakesTheRecordsOfTheDayBeforeTheGraphTime) {
    std::vector<DateTime> asked;
    const SeriyaSutki points = seriyaSutki(at("2031-03-14 14:00:00"), 6, [&](DateTime t) {
        asked.push_back(t);
        // The callback hands back an address, so the record has to outlive the call; hence static.
        static const ChasZapisSinopt r = hour(2);
        return &r;
    });
    ASSERT_THAT(asked, SizeIs(25));
    EXPECT_EQ(asked.front(), at("2031-03-13 13:00:00"));
    EXPECT_EQ(asked.back(), at("2031-03-14 13:00:00"));
    EXPECT_EQ(points[1], 2);
    EXPECT_EQ(points[25], 2);
}

// Addresses are compared rather than values, because the records of an empty archive would look
// alike. The table counts from 1 with 24 records a day: 27 February 23:00 is 26 × 24 + 23 + 1 =
// 648, and the next hour, on the 28th, is 649.
TEST(DayGraph, OnTheFirstOfTheMonthShowsThePreviousMonthsLastDay) {
    const Folder nowhere;
    const Archive archive{nowhere};
    const DateTime now = at("2031-03-01 09:00:00");
    std::vector<const ChasZapisSinopt*> records;
    seriyaSutki(at("2031-03-01 00:00:00"), 0, [&](DateTime t) {
        records.push_back(archive.hourRecord(t, now));
        return records.back();
    });
    ASSERT_THAT(records, SizeIs(25));
    EXPECT_EQ(records.front(), &archive.ChasTablicaPred()[(27 - 1) * 24 + 23 + 1]);
    EXPECT_EQ(records[1], &archive.ChasTablicaPred()[(28 - 1) * 24 + 0 + 1]);
    EXPECT_EQ(records.back(), &archive.ChasTablicaPred()[(28 - 1) * 24 + 23 + 1]);
}

// Mark k stands at x = 410 − 15 × k and names the hour k hours before the graph time, so 12 is k =
// 2 at 380. A point's record starts an hour earlier than the mark it stands on: point 23 is also
// at 380 and holds 11:00.
TEST(DayGraph, TimeMarksEveryHourWithTheHourOrTheDateEveryThree) {
    Drawing drawing = picture();
    SeriyaSutki none;
    none.fill(NoDataGraf);
    DrawGrafSutki(drawing, none, at("2031-03-14 14:00:00"));

    // Hours 12, 09, 06, 03, 00, 21, 18, 15 at k = 2, 5, 8 … 23.
    EXPECT_EQ(verticalsOf(drawing, DarkCyan, 20, 120), (std::vector<int>{380, 335, 290, 245, 200, 155, 110, 65}));
    EXPECT_THAT(verticalsOf(drawing, LightGrey, 20, 120), SizeIs(24 - 8)) << "k = 24 stands on the value axis";
    EXPECT_THAT(verticalsOf(drawing, LightGrey, 20, 120), Not(Contains(50)));
    // The list is exact, so it also shows that no scale marks are written when every point is a
    // gap.
    EXPECT_THAT(textsOf(drawing), ElementsAre("12", "09", "06", "03", "14.03", "21", "18", "15"));
    EXPECT_EQ(textOf(drawing, "12")->topLeft, QPoint(375, 120));
    EXPECT_EQ(textOf(drawing, "12")->color, Black);
    EXPECT_EQ(textOf(drawing, "14.03")->topLeft, QPoint(188, 120));
    EXPECT_EQ(textOf(drawing, "14.03")->color, DarkRed);

    // The frame and the grid, and nothing else without a point.
    EXPECT_THAT(linesOf(drawing, DarkBlue), ElementsAre(Drawing::Line{{50, 10}, {50, 120}, DarkBlue, 1},
                                                        Drawing::Line{{50, 120}, {420, 120}, DarkBlue, 1}));
    // Grid lines belong to the third and the fifth mark, 50 and 100 pixels above the time axis at
    // y 120.
    EXPECT_THAT(linesOf(drawing, DarkGreen), ElementsAre(Drawing::Line{{50, 20}, {410, 20}, DarkGreen, 1},
                                                         Drawing::Line{{50, 70}, {410, 70}, DarkGreen, 1}));
    EXPECT_THAT(curveOf(drawing, 1), IsEmpty());
}

// With a graph time of midnight both k = 0 at x 410 and k = 24 at x 50 are midnights, so each gets
// a date in place of 00. The left one must step back over the month's end to 28.02.
TEST(DayGraph, MidnightAtBothEndsShowsBothDates) {
    Drawing drawing = picture();
    SeriyaSutki none;
    none.fill(NoDataGraf);
    DrawGrafSutki(drawing, none, at("2031-03-01 00:00:00"));
    EXPECT_EQ(textOf(drawing, "01.03")->topLeft, QPoint(410 - 12, 120));
    EXPECT_EQ(textOf(drawing, "28.02")->topLeft, QPoint(50 - 12, 120));
}

// A segment's colour depends on where it ends and what precedes it: black for the first, light
// grey when it bridges a gap, red when it ends at a range mark, dark magenta otherwise. The grey
// test comes before the red one, as the segment to point 6 shows.
TEST(DayGraph, CurveColoursTellFirstSegmentGapsAndRangeMarks) {
    SeriyaSutki points;
    points.fill(NoDataGraf);
    points[2] = 1001; // the first point, at a range mark: placed at 1000
    points[3] = 1002;
    points[4] = 1001;
    points[6] = 1001; // after a gap: grey, not red
    points[7] = 1002;
    Drawing drawing = picture();
    DrawGrafSutki(drawing, points, at("2031-03-14 14:00:00"));

    // low 1001 becomes 999, the range 3 gives steps of 1: y = 120 − (v − 999) × 25.
    EXPECT_THAT(curveOf(drawing, 1),
                ElementsAre(Drawing::Line{{65, 95}, {80, 45}, Black, 1}, Drawing::Line{{80, 45}, {95, 95}, Red, 1},
                            Drawing::Line{{95, 95}, {125, 95}, LightGrey, 1},
                            Drawing::Line{{125, 95}, {140, 45}, DarkMagenta, 1}));
    EXPECT_THAT(textsOf(drawing), testing::IsSupersetOf({"999", "1003"}));
}

TEST(DayGraph, PointsRoundToWholePixelsHalvesToEven) {
    SeriyaSutki points;
    points.fill(NoDataGraf);
    // 0 to 10: low 0, step Int(10 × 0.2 / 4 + 1) × 5 = 5, so 5 pixels a unit; 0.5 and 1.5 are 2.5 and 7.5 pixels.
    points[1] = 0;
    points[2] = 0.5F;
    points[3] = 1.5F;
    points[4] = 10;
    Drawing drawing = picture();
    DrawGrafSutki(drawing, points, at("2031-03-14 14:00:00"));
    const auto curve = curveOf(drawing, 1);
    ASSERT_THAT(curve, SizeIs(3));
    // 120 − 2.5 is 117.5, which goes to the even 118, and 120 − 7.5 is 112.5, which goes to the
    // even 112. Rounding halves up would give 113 for the second, and cutting off the fraction
    // would give 117 for the first.
    EXPECT_EQ(curve[0].to, QPoint(65, 118));
    EXPECT_EQ(curve[1].to, QPoint(80, 112));
    EXPECT_EQ(curve[2].to, QPoint(95, 70));
}

// The ring has one slot for each minute of three hours, (hour mod 3) × 60 + minute, so 10:17 is
// slot 77 and overwrites what 07:17 left there. The series starts at the slot after the current
// one and wraps: point j reads slot (j + 77) mod 180. The temperature holds the slot number, so
// each point tells where it came from; the 30 seconds do not matter.
TEST(ThreeHourGraph, CurrentWindowEndsAtTheCurrentMinute) {
    Buf3Chasa ring;
    for (int slot = 0; slot < 180; ++slot) {
        ring[slot] = minute(1000);
        ring[slot].T = static_cast<float>(slot);
    }
    const Seriya3Chasa points = seriya3ChasaCurrent(ring, at("2031-03-14 10:17:30"), 14);
    EXPECT_EQ(points[180], 77) << "10:17";
    EXPECT_EQ(points[1], 78) << "07:18, of the previous window";
    EXPECT_EQ(points[103], 0) << "09:00";
    EXPECT_EQ(points[102], 179) << "08:59";
}

// Point j stands at x = 50 + 2 × j, so the current minute is at 410 and 10:00, 17 minutes earlier,
// is at 410 − 34 = 376. Hours are 120 pixels apart and quarters 30. The quarter marks include the
// hours, which therefore carry a grey and a green line.
TEST(ThreeHourGraph, TimeMarksFollowTheMinute) {
    Drawing drawing = picture();
    Seriya3Chasa none;
    none.fill(NoDataGraf);
    DrawGraf3Chasa(drawing, none, at("2031-03-14 10:17:00"));

    EXPECT_EQ(verticalsOf(drawing, DarkGreen, 20, 123), (std::vector<int>{136, 256, 376}));
    std::vector<int> quarters;
    for (int x = 76; x <= 406; x += 30)
        quarters.push_back(x);
    EXPECT_EQ(verticalsOf(drawing, LightGrey, 20, 120), quarters);
    EXPECT_THAT(textsOf(drawing), ElementsAre("14.03-08час", "09час", "10час"));
    // An hour's text starts 10 pixels left of its mark, here 136 − 10 = 126. A leading date moves
    // it 25 further left, to 101.
    EXPECT_EQ(textOf(drawing, "14.03-08час")->topLeft, QPoint(120 + 40 - 34 - 25, 121));
    EXPECT_EQ(textOf(drawing, "09час")->topLeft, QPoint(240 + 40 - 34, 121));
    EXPECT_EQ(textOf(drawing, "10час")->topLeft, QPoint(360 + 40 - 34, 121));
    EXPECT_THAT(curveOf(drawing, 2), IsEmpty());
}

TEST(ThreeHourGraph, ValuesBeyondTheRangeDoNotRaiseTheScale) {
    Seriya3Chasa points;
    points.fill(NoDataGraf);
    points[1] = 500;
    points[2] = 600;
    // This value is left out when the highest is sought. Counting it would stretch the scale until
    // the other two points fell together.
    points[3] = 10000;
    Drawing drawing = picture();
    DrawGraf3Chasa(drawing, points, at("2031-03-14 12:00:00"));
    // 500 to 600: low 500, step Int(100 × 0.1 / 4 + 1) × 10 = 30.
    EXPECT_THAT(textsOf(drawing), testing::IsSupersetOf({"500", "620"}));
    const auto curve = curveOf(drawing, 2);
    ASSERT_THAT(curve, SizeIs(2));
    EXPECT_EQ(curve[0], (Drawing::Line{{52, 120}, {54, 37}, Black, 2})); // 120 − 100 × 25 / 30 = 36.7
    // The point is (10000 − 500) × 25 / 30, about 7917 pixels, above the axis. It keeps that place
    // in the drawing instead of being cut to the top.
    EXPECT_LT(curve[1].to.y(), 0) << "drawn beyond the top";
    EXPECT_EQ(curve[1].color, DarkMagenta);
}

TEST(ThreeHourGraph, HighestQfeStandsFivePixelsAboveTheTopGridLine) {
    Seriya3Chasa points;
    points.fill(NoDataGraf);
    points[1] = 1003.4F;
    points[2] = 1005.1F;
    Drawing drawing = picture();
    DrawGraf3Chasa(drawing, points, at("2031-03-14 12:00:00"));
    const auto curve = curveOf(drawing, 2);
    ASSERT_THAT(curve, SizeIs(1));
    EXPECT_EQ(curve[0].from, QPoint(52, 120 - 20)); // (1003.4 − 1003) × 25 / 0.5
    // The marks end at 1003 + 4 × 0.5 = 1005, below the highest value. So 1005.1 lies (1005.1 −
    // 1003) × 25 / 0.5 = 105 pixels up, while the top grid line is 100 up at y 20.
    EXPECT_EQ(curve[0].to, QPoint(54, 15));
}

/// The graphs on the panel, with an archive that holds nothing but the 3-hour files that a test writes.
class GraphsTest : public testing::Test {
protected:
    GraphsTest() {
        PathArh = platform.files.folder();
        // Stands in for the person at the calendar. It notes the date the calendar was opened with
        // before SetVals replaces it, then cancels when no valid choice is set, or enters the
        // choice and confirms. The signal also comes with false, which has to be ignored so that
        // no button is clicked on a closed calendar.
        QObject::connect(&kalendar, &Kalendar::shownChanged, &kalendar, [this](bool shown) {
            if (!shown) return;
            kalendar.GetVals(preset.day, preset.month, preset.year);
            if (!choice.isValid()) return kalendar.CancBut.click();
            kalendar.SetVals(choice.day(), choice.month(), choice.year());
            kalendar.OkBut.click();
        });
    }

    // The times come first because FillSpisokGraf already draws the graph for them.
    void startAt(const QString& now) {
        TekVremya = at(now);
        graphs.DataGraf = TekVremya;
        graphs.FillSpisokGraf();
    }

    /// A window's file whose minute r has the temperature `first` + r.
    void writeWindow(const QString& name, float first) {
        QByteArray bytes;
        for (int r = 0; r < 180; ++r) {
            // The records follow one another in minute order without a time of their own, so a
            // record's place in the file is its minute. The QFE of 1000 makes each count as
            // measured.
            MinZapisSinopt record = minute(1000);
            record.T = first + static_cast<float>(r);
            bytes += record.bytes();
        }
        platform.files.write(name, bytes);
    }

    void choose(QDate day) {
        // Must be set before the click, since the calendar is answered while the click is still
        // being handled. An invalid date means cancel.
        choice = day;
        panel.CommKalendar.click();
    }

    TestPlatform platform;
    WindowStack windows;
    Notices notices{platform.clock, windows};
    Operator person{notices};
    Kalendar kalendar{windows};
    Panel panel;
    Folder PathArh;
    int Kurs1 = 85;
    Archive archive{PathArh};
    DateTime TekVremya;
    // Members are built in the order of declaration, so Graphs comes after all that it is given.
    // PathArh and TekVremya get their values later, in the constructor body and in startAt, and
    // the tests expect Graphs to see them.
    Graphs graphs{panel, archive, PathArh, Kurs1, kalendar, notices, TekVremya};

    QDate choice;
    struct {
        int day = 0, month = 0, year = 0;
    } preset;
};

TEST_F(GraphsTest, StartsAsTheCurrentThreeHourGraphOfTheFirstValue) {
    startAt("2031-03-14 10:17:00");
    EXPECT_THAT(panel.LIST1.items(), SizeIs(16));
    EXPECT_EQ(panel.LIST1.index(), 0);
    EXPECT_EQ(panel.LIST1.items()[0].text, "Скорость ветра  МК 085");
    EXPECT_EQ(graphs.DataGraf, TekVremya);
    EXPECT_THAT(textsOf(panel.PicGraf), ElementsAre("14.03-08час", "09час", "10час"));
    for (const Button* button : {&panel.Comm3_Mn3H, &panel.Comm3_Pl3H, &panel.CommKalendar})
        EXPECT_FALSE(button->isEnabled());

    // Entry 14 does not exist in the day graph's list of eight, so changing the kind of graph has
    // to return the choice to entry 0. The graph time also drops its minutes, from 10:17 to 10:00.
    panel.LIST1.pick(14);
    EXPECT_EQ(graphs.NomerParamGraf, 14);
    panel.OptVidGrapf.pick(1);
    EXPECT_THAT(panel.LIST1.items(), SizeIs(8));
    EXPECT_EQ(panel.LIST1.index(), 0);
    EXPECT_EQ(graphs.NomerParamGraf, 0);
    EXPECT_EQ(graphs.DataGraf, at("2031-03-14 10:00:00"));
    EXPECT_THAT(textsOf(panel.PicGraf), Contains("14.03"));
}

// The graph time is the window's end, the file name carries its start. At 13:10 the last whole
// window ends at 12:00, so 14_09 is read.
TEST_F(GraphsTest, ArchivedWindowIsReadFromTheFileOfItsStart) {
    startAt("2031-03-14 13:10:00");
    writeWindow("2031_03/14_03/14_09.3AM", 100);
    panel.LIST1.pick(14);
    panel.OptSrGrapf.pick(1);

    EXPECT_EQ(graphs.DataGraf, at("2031-03-14 12:00:00"));
    for (const Button* button : {&panel.Comm3_Mn3H, &panel.Comm3_Pl3H, &panel.CommKalendar})
        EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(graphs.seriya3Chasa()[1], 101) << "09:01";
    EXPECT_EQ(graphs.seriya3Chasa()[179], 279) << "11:59";
    EXPECT_EQ(graphs.seriya3Chasa()[180], NoDataGraf) << "12:00 belongs to the next window";
    EXPECT_THAT(textsOf(panel.PicGraf), testing::IsSupersetOf({"14.03-10час", "11час", "12час"}));
    // Points 1 to 179 are 09:01 to 11:59 and make 178 segments. Minute 0 of the file, 09:00, has
    // no point of its own.
    EXPECT_THAT(curveOf(panel.PicGraf, 2), SizeIs(178));

    // The window's minutes stay while the window does; another window reads its own file.
    writeWindow("2031_03/14_03/14_09.3AM", 500);
    panel.LIST1.pick(14);
    EXPECT_EQ(graphs.seriya3Chasa()[1], 101);
    panel.Comm3_Mn3H.click();
    EXPECT_EQ(graphs.DataGraf, at("2031-03-14 09:00:00"));
    EXPECT_THAT(curveOf(panel.PicGraf, 2), IsEmpty()) << "the 06:00 window has no file";
    EXPECT_THAT(textsOf(panel.PicGraf), ElementsAre("14.03-07час", "08час", "09час"));
    // Returning to the window reads its file again, now with the second set of values, because the
    // 06:00 window had taken its place in between.
    panel.Comm3_Pl3H.click();
    EXPECT_EQ(graphs.seriya3Chasa()[1], 501);

    panel.OptSrGrapf.pick(0);
    EXPECT_EQ(graphs.DataGraf, TekVremya);
    EXPECT_FALSE(panel.Comm3_Mn3H.isEnabled());
    EXPECT_EQ(graphs.File3AMGrafPath(), "");
}

// At 04:10 the last whole window ends at 03:00, so its hours are 01, 02 and 03. Both the first and
// the last of them carry the date.
TEST_F(GraphsTest, WindowEndingAtThreeCarriesTheDateInItsLastText) {
    startAt("2031-03-14 04:10:00");
    panel.OptSrGrapf.pick(1);
    EXPECT_EQ(graphs.DataGraf, at("2031-03-14 03:00:00"));
    EXPECT_THAT(textsOf(panel.PicGraf), ElementsAre("14.03-01час", "02час", "14.03-03час"));
}

TEST_F(GraphsTest, StepsStopAtThePresentAndAtThePreviousMonth) {
    startAt("2031-03-14 10:20:00");
    panel.OptVidGrapf.pick(1);
    panel.OptSrGrapf.pick(1);
    EXPECT_EQ(graphs.DataGraf, at("2031-03-14 00:00:00")) << "the last whole day";

    panel.Comm3_Pl3H.click();
    EXPECT_THAT(person.read, ElementsAre(NotYetByStep));
    EXPECT_EQ(graphs.DataGraf, at("2031-03-14 00:00:00"));

    panel.Comm3_Mn3H.click();
    EXPECT_EQ(graphs.DataGraf, at("2031-03-13 00:00:00"));
    // Set directly to reach the earliest day without a click for each day between. One more step
    // back would be 31 January, before the previous month.
    graphs.DataGraf = at("2031-02-01 00:00:00");
    panel.Comm3_Mn3H.click();
    EXPECT_THAT(person.read, ElementsAre(NotYetByStep, OutsideArchive));
    EXPECT_EQ(graphs.DataGraf, at("2031-02-01 00:00:00"));

    // Changing the kind keeps the archived time. The refused step leaves it at 00:00 as well, so
    // the step forward lands on 03:00.
    panel.OptVidGrapf.pick(0);
    panel.Comm3_Mn3H.click();
    EXPECT_THAT(person.read, SizeIs(3)) << "three hours back from the first of last month";
    panel.Comm3_Pl3H.click();
    EXPECT_EQ(graphs.DataGraf, at("2031-02-01 03:00:00"));
}

TEST_F(GraphsTest, CalendarJumpsToTheChosenDayWithinTheArchive) {
    startAt("2031-03-14 10:20:00");
    panel.OptSrGrapf.pick(1);

    choose({});
    EXPECT_EQ(preset.day, 14);
    EXPECT_EQ(preset.month, 3);
    EXPECT_EQ(preset.year, 2031);
    EXPECT_EQ(graphs.DataGraf, at("2031-03-14 09:00:00")) << "cancelled";

    // With the present at 14 March, 31 January lies before the previous month and 15 March is
    // tomorrow. Each is refused with its own text, and the graph time stays.
    choose({2031, 1, 31});
    choose({2031, 3, 15});
    EXPECT_THAT(person.read, ElementsAre(OutsideArchive, NotYetByCalendar));
    EXPECT_EQ(graphs.DataGraf, at("2031-03-14 09:00:00"));

    // A 3-hour graph opens the chosen day with the window that ends at noon, while the day graph
    // below takes its midnight.
    choose({2031, 2, 1});
    EXPECT_EQ(graphs.DataGraf, at("2031-02-01 12:00:00"));
    choose({2031, 3, 14});
    EXPECT_EQ(graphs.DataGraf, at("2031-03-14 06:00:00")) << "noon today is not yet archived";

    panel.OptVidGrapf.pick(1);
    choose({2031, 3, 10});
    EXPECT_EQ(graphs.DataGraf, at("2031-03-10 00:00:00"));
    EXPECT_THAT(person.read, SizeIs(2));
}

// The files as the archive lays them out: a minute record of 120 bytes with the temperature at 76 and the QFE of
// runway end 1 at 82, an hourly record of 45 bytes with the temperature at 0 and the written mark at 43.
void putF32(QByteArray& bytes, int at, float value) {
    // Copying the bits and shifting them out gives the lowest byte first whatever the machine's
    // own byte order. Going byte by byte also allows an odd place such as 82, which is not a
    // multiple of 4.
    quint32 bits = 0;
    std::memcpy(&bits, &value, 4);
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((bits >> (8 * i)) & 0xFF);
}

// Written without MinZapisSinopt, so that a reader and a writer sharing the same wrong layout
// could not agree with each other here.
QByteArray minuteBytes(float T, float qfe) {
    QByteArray b(120, '\0');
    putF32(b, 76, T);
    putF32(b, 82, qfe);
    return b;
}

QByteArray hourBytes(float T, bool written) {
    QByteArray b(45, '\0');
    putF32(b, 0, T);
    b.replace(28, 15, QByteArray(15, ' '));
    // Two bytes of 0xFF are −1 as a 16-bit number, the same mark that hour() puts into Est; zeros
    // mean a blank record.
    b[43] = b[44] = written ? char(0xFF) : '\0';
    return b;
}

TEST_F(GraphsTest, DrawTheArchivesFilesAtTheirPlaces) {
    // The 09:00 window so far: minute r at r °C. The 06:00 window whole, at 100 + r °C, with 07:01 without data.
    QByteArray window09, window06;
    for (int r = 0; r < 180; ++r) {
        window09 += minuteBytes(float(r), 1000);
        window06 += minuteBytes(100 + float(r), r == 61 ? 0 : 1000);
    }
    platform.files.write("2031_03/14_03/14_09.3AM", window09);
    platform.files.write("2031_03/14_03/14_06.3AM", window06);
    // The hours from 09:00 yesterday to 09:00 today at 2 × b °C for point b, but 12:00 yesterday (b = 4) blank.
    QByteArray month;
    for (int index = 1; index <= 770; ++index) {
        // Records count from 1, so 12 × 24 + 9 + 1 = 298 is 09:00 on the 13th and becomes b = 1.
        // Index 322, 09:00 on the 14th, is b = 25.
        const int b = index - (12 * 24 + 9 + 1) + 1;
        month += b >= 1 && b <= 25 ? hourBytes(2.0F * float(b), b != 4) : hourBytes(0, false);
    }
    platform.files.write("2031_03/ALLmonth.TCH", month);
    // Opened only after the files are written, since it is what brings them into the archive, and
    // before startAt draws from it.
    archive.OpenArhiv(at("2031-03-14 10:17:00"));
    startAt("2031-03-14 10:17:00");

    // Now: point j is slot (j + 77) mod 180, so 09:00 to 10:17 are points 103 to 180; the later slots are empty.
    // 0 to 77 °C: low 0, step Int(77 × 0.2 / 4 + 1) × 5 = 20, 1.25 pixels a degree.
    panel.LIST1.pick(14);
    auto curve = curveOf(panel.PicGraf, 2);
    // 78 points make 77 segments. The file holds minutes up to 11:59, but none after 10:17 may
    // reach the curve.
    ASSERT_THAT(curve, SizeIs(77));
    EXPECT_EQ(curve.front(), (Drawing::Line{{256, 120}, {258, 119}, Black, 2}));
    EXPECT_EQ(curve[1].to, QPoint(260, 118)) << "2 °C at 09:02";
    EXPECT_EQ(curve.back().to, QPoint(410, 24)) << "77 °C, 96.25 pixels up";
    EXPECT_EQ(curve.back().color, DarkMagenta);

    // Archived: the 06:00 window, points 1 to 179 its minutes after the first; 100 to 279 °C gives low 100 and
    // step Int(179 × 0.1 / 4 + 1) × 10 = 50, half a pixel a degree. 07:01 is a gap bridged in grey.
    panel.OptSrGrapf.pick(1);
    curve = curveOf(panel.PicGraf, 2);
    // 179 points less the gap at 07:01 leave 178, hence 177 segments: the gap costs one, as a
    // single grey segment replaces two.
    ASSERT_THAT(curve, SizeIs(177));
    EXPECT_EQ(curve[1].from, QPoint(54, 119)) << "102 °C at 06:02";
    const auto grey = std::ranges::find(curve, LightGrey, &Drawing::Line::color);
    ASSERT_NE(grey, curve.end());
    EXPECT_EQ(grey->from, QPoint(170, 90)) << "07:00";
    EXPECT_EQ(grey->to, QPoint(174, 89)) << "07:02";
    EXPECT_EQ(curve.back().to.x(), 408) << "08:59; 09:00 is the next window's";

    // The day: G = 10:00, point b the hour 09:00 yesterday + (b − 1) h at x = 15 × b + 35. 2 to 50 °C: low 0,
    // step Int(50 × 0.2 / 4 + 1) × 5 = 15, y rounded halves to even.
    panel.OptSrGrapf.pick(0);
    panel.OptVidGrapf.pick(1);
    panel.LIST1.pick(6);
    curve = curveOf(panel.PicGraf, 1);
    // 25 points less the blank one make 23 segments. A degree is 25 / 15 pixels, so 2 °C is 3.33
    // up, at y 117, and 50 °C is 83.33 up, at y 37.
    ASSERT_THAT(curve, SizeIs(23));
    EXPECT_EQ(curve[0], (Drawing::Line{{50, 117}, {65, 113}, Black, 1})); // 2 and 4 °C
    EXPECT_EQ(curve[2], (Drawing::Line{{80, 110}, {110, 103}, LightGrey, 1})) << "over the blank 12:00";
    EXPECT_EQ(curve.back().to, QPoint(410, 37)) << "09:00 today, 50 °C";
    EXPECT_THAT(textsOf(panel.PicGraf), testing::IsSupersetOf({"14.03", "09", "0", "60"}));
}

TEST(ForecasterGraphs, WhatWasNotMeasuredLeavesGapsInBothGraphs) {
    ForecasterRig rig{"2031-03-14 10:58:00"};
    ASSERT_TRUE(rig.start());
    // Clear weather: no cloud, visibility or humidity, RVR 0.
    FrameContent clear;
    for (const int field : {16, 17, 21, 22, 23, 30})
        clear.fields[field] = "";
    for (const int field : {24, 25, 26})
        clear.fields[field] = "0";
    // The run has to pass noon: that completes the record of 11 h and gives the minute 12:00 its
    // point.
    while (rig.clock.now() <= at("2031-03-14 12:00:20")) {
        rig.send(clear);
        rig.clock.advance(15s);
    }
    Panel& panel = rig.panel();

    // The current 3 hours: 10:59 to 12:00 were shown.
    const struct {
        int param;
        int segments;
    } minutes[] = {{4, 61}, {14, 61}, {6, 0}, {7, 0}, {9, 0}, {10, 0}, {12, 0}, {13, 0}, {15, 0}};
    // Entries 4 and 14, QFE and temperature, have 62 minutes each and so 61 segments. The others
    // must give no line at all, not one running flat along zero.
    for (const auto& [param, segments] : minutes) {
        panel.LIST1.pick(param);
        EXPECT_THAT(curveOf(panel.PicGraf, 2), SizeIs(segments)) << "entry " << param;
    }
    // The day: the records of 10 h and 11 h.
    panel.OptVidGrapf.pick(1);
    const struct {
        int param;
        int segments;
    } hours[] = {{2, 1}, {6, 1}, {3, 0}, {4, 0}, {5, 0}, {7, 0}};
    for (const auto& [param, segments] : hours) {
        panel.LIST1.pick(param);
        const auto curve = curveOf(panel.PicGraf, 1);
        EXPECT_THAT(curve, SizeIs(segments)) << "entry " << param;
        if (!curve.empty()) {
            // The graph time is 12:00, so 10 h is point 24 at 15 × 24 + 35 = 395 and 11 h is point
            // 25 at 410. Entries without a curve have no first segment to look at.
            EXPECT_EQ(curve[0].from.x(), 395) << "entry " << param;
        }
    }
}

} // namespace
} // namespace nuvra::forecaster
