/*
 * Tests the marking and clearing of labels, the check for a decimal comma in typed numbers and the
 * lookup of the visibility thresholds around a value. The label tests give a panel captions first,
 * apply a mark or a clearing function, then read back what is left in captions, colours and stored
 * values. The threshold tests need no panel and call the lookup directly with short lists.
 */
#include "observer/base/label_marks.h"
#include "observer/base/thresholds.h"
#include "observer/base/typed_number.h"
#include "tests/support/observer_rig.h"

namespace nuvra::observer {
namespace {

// The order here fixes the meaning of the strings compared below: the nine labels of an end become
// nine characters, L_Fmgn first and L_VMaxProd last.
std::vector<Label*> windLabels(Panel& p, End end) {
    return {&p.L_Fmgn[end],  &p.L_Vmgn[end],   &p.L_FMin2m[end],  &p.L_FMax2m[end],  &p.L_Fsr2m[end],
            &p.L_Vsr2m[end], &p.L_VMax2m[end], &p.L_VPMax2m[end], &p.L_VMaxProd[end]};
}

/// Fills the wind labels of both ends, applies `mark` to the second, and tells which captions are left.
QString captionsAfter(Panel& panel, void (*mark)(Panel&, End)) {
    // Refilling both ends on each call keeps what an earlier mark blanked on the same panel out of
    // the next result.
    for (const End end : Ends)
        for (Label* label : windLabels(panel, end))
            label->setCaption("x");
    mark(panel, End::Second);
    QString left;
    for (const End end : Ends)
        for (const Label* label : windLabels(panel, end))
            left += label->caption().leftJustified(1, '.');
    return left;
}

} // namespace

TEST(LabelMarks, EachWindMarkBlanksItsOwnLabelsOfOneEnd) {
    Panel panel;
    const Label& speed = panel.L_Vsr2m[End::Second];

    EXPECT_EQ(captionsAfter(panel, ClearLabVeter), "xxxxxxxxx.........");
    // The two dots are L_Fmgn and L_Vmgn of the second end. Unmarking blanks the last five
    // instead, from L_Fsr2m to L_VMaxProd.
    EXPECT_EQ(captionsAfter(panel, MarkVeterRuch), "xxxxxxxxx..xxxxxxx");
    EXPECT_EQ(std::tuple(speed.isOpaque(), speed.foreColor(), speed.backColor()),
              std::tuple(true, QColor(0, 0, 0), QColor(0, 255, 255)));
    EXPECT_EQ(captionsAfter(panel, UnmarkVeterRuch), "xxxxxxxxxxxxx.....");
    EXPECT_EQ(std::tuple(speed.isOpaque(), speed.foreColor()), std::tuple(false, QColor(0, 255, 255)));
}

TEST(LabelMarks, ClearingVisibilityUnmarksItAndLeavesItUndetermined) {
    Panel panel;
    CurrentValues values{.MDV_Ruch = 800, .RVR_Ruch = 1100};
    Label& visibility = panel.L_MDV[Place::Middle];
    visibility.setCaption("800");
    panel.L_RVR[Place::SecondEnd].setCaption("1100");

    MarkMDVRuch(panel, Place::Middle);
    EXPECT_EQ(visibility.backColor(), QColor(0, 255, 255));
    ClearLabMDV(panel, values);

    EXPECT_EQ(std::tuple(visibility.caption(), visibility.foreColor(), visibility.backColor()),
              std::tuple("", QColor(0, 255, 255), QColor(0, 64, 0)));
    EXPECT_EQ(panel.L_RVR[Place::SecondEnd].caption(), "");
    EXPECT_EQ(std::pair(values.MDV_Ruch, values.RVR_Ruch), std::pair(-1015, -1000));
}

TEST(TypedNumber, ADecimalCommaIsRefusedWithANotice) {
    ObserverRig rig;
    ASSERT_TRUE(rig.start());
    // True means that a comma was found and the number refused. The single message expected below
    // comes from the second call.
    EXPECT_FALSE(ProvDecimalComma("1013.2", rig.station().notices));
    EXPECT_TRUE(ProvDecimalComma("1013,2", rig.station().notices));
    EXPECT_THAT(rig.person->read,
                ElementsAre("В системе разделителем целой и дробной частей числа принят символ точка (.)\r"
                            "Исправьте, пожалуйста вводимое Вами числовое значение"));
}

} // namespace nuvra::observer

namespace nuvra::observer {

TEST(Thresholds, AVisibilityIsBracketedByTheHighestThresholdNotAboveItAndTheNextOneUp) {
    const QList<qint32> list{99999, 1500, 800, -1};
    struct Case {
        int value;
        float lower, upper;
    };
    // A value equal to a threshold takes it as its lower bound: 800 gives 800 and 1500, while 799
    // falls to -1 and 800.
    for (const auto& [value, lower, upper] : {Case{800, 800, 1500}, Case{799, -1, 800}, Case{5000, 1500, 99999},
                                              Case{1500, 1500, 99999}, Case{10, -1, 800}, Case{-1, -1, 800}}) {
        const Bracket bracket = GetSosedPorogMDV(list, value);
        EXPECT_EQ(bracket.lower, lower) << value;
        EXPECT_EQ(bracket.upper, upper) << value;
    }
    const Bracket sentinelsOnly = GetSosedPorogMDV(Thresholds{}.PorogSPECIMDV, 1200);
    EXPECT_EQ(std::pair(sentinelsOnly.lower, sentinelsOnly.upper), std::pair(-1.0F, 99999.0F));
}

} // namespace nuvra::observer
