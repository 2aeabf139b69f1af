/*
 * Fills a change group as a forecaster would and checks the two texts composed from it, or the
 * fault that stopped them. Filling performs the load and picks the indicator, a Fill function
 * makes the remaining entries, and composeChangeGroup() reads the fields. A case starts with every
 * group ticked, the intensity at NSW and layer 1 at SKC, so it must untick the groups it does not
 * want. Success means no fault, and a fault means that both texts are empty. The last test checks
 * the notices that go with the faults.
 */
#include "forecaster/templates/change_group_text.h"
#include "tests/support/testing.h"

#include <functional>

namespace nuvra::forecaster {
namespace {

/// A change group as the forecaster fills it: the form's load, then an indicator, ticks, choices and typing, each
/// running its handler.
struct Filling {
    Button Command3;
    ChangeGroup g{Command3};

    explicit Filling(int indicator = BECMG) {
        g.design();
        g.chooseFirstEntries();
        // NOSIG comes first, as in the form, and the pick after it opens the fields that the case
        // will fill.
        g.cbPoint.setIndex(NOSIG);
        g.cbPoint.pick(indicator);
    }

    // Groups go by their check box: 0 period, 1 wind, 3 gust, 4 visibility, 5 weather, 6 clouds, 7
    // and 8 layers 2 and 3. So {0, 1, 4, 5} leaves the clouds alone, and no 3 is needed once 1 is
    // off.
    void untick(std::initializer_list<int> groups) {
        for (int group : groups)
            g.Check1[group].setChecked(false);
    }
    // The keys go in from the caret on, and places not reached stay blank.
    void type(int box, const QString& keys) { g.MaskEdBox[box].typeKeys(keys); }
};

using Fill = std::function<void(Filling&)>;

struct Case {
    const char* what;
    int indicator;
    Fill fill;
    QString metar;
    QString metReport;
};

// A new form for every case, so no tick or text carries over to the next.
ChangeGroupText composed(const Case& c) {
    Filling f{c.indicator};
    c.fill(f);
    return composeChangeGroup(f.g);
}

TEST(ChangeGroupText, WritesEachTakenGroupInBothForms) {
    const std::vector<Case> cases{
        {"the full example", BECMG,
         [](Filling& f) {
             // Fills FM and TL; the four AT places stay empty, and AT is left out of both texts.
             f.type(0, "10301200");
             f.type(1, "240");
             f.type(2, "08");
             f.type(3, "13");
             f.type(4, "1500");
             // Entries 1 to 4 are written as -, nothing, + and nothing in the METAR, and as FBL,
             // MOD, HVY and nothing in the MET REPORT.
             f.g.cbIntensiv.pick(3);
             f.type(5, "TSRA");
             // The type list is left at its first entry, CB. The METAR puts it after the height,
             // BKN0040CB, and the MET REPORT before it, BKN CB 0040M.
             f.g.cbLay1.pick(BKN);
             f.type(6, "0040");
             // Without this the empty height of layer 2 would be a fault; layer 3 closes along
             // with it.
             f.untick({7});
         },
         "FM1030 TL1200 24008G13MPS 1500 +TSRA BKN0040CB ",
         "FM1030 TL1200 240/08MPS MAX 13 VIS 1500M HVY TSRA BKN CB 0040M "},
        {"the forecast's change group", BECMG,
         [](Filling& f) {
             f.type(0, "03000500");
             f.type(1, "300");
             f.type(2, "08");
             f.g.Check1[3].setChecked(false);
             f.type(4, "5000");
             f.g.cbIntensiv.pick(2);
             f.type(5, "SHRA");
             f.g.cbLay1.pick(BKN);
             f.type(6, "0300");
             f.untick({7});
         },
         "FM0300 TL0500 30008MPS 5000 SHRA BKN0300CB ", "FM0300 TL0500 300/08MPS VIS 5000M MOD SHRA BKN CB 0300M "},
        {"AT wins over FM and TL", BECMG,
         [](Filling& f) {
             f.type(0, "103012001100");
             f.untick({1, 4, 5, 6});
         },
         "AT1100 ", "AT1100 "},
        {"TEMPO has no AT", TEMPO,
         [](Filling& f) {
             f.type(0, "10301200");
             f.untick({1, 4, 5, 6});
         },
         "FM1030 TL1200 ", "FM1030 TL1200 "},
        {"FM alone", BECMG,
         [](Filling& f) {
             f.type(0, "1030");
             f.untick({1, 4, 5, 6});
         },
         "FM1030 ", "FM1030 "},
        {"TL alone", TEMPO,
         [](Filling& f) {
             // Position 7 is the T of TL, after FM, four places and a blank, so the digits land
             // behind TL and FM stays empty.
             f.g.MaskEdBox[0].setCaret(7);
             f.type(0, "1200");
             f.untick({1, 4, 5, 6});
         },
         "TL1200 ", "TL1200 "},
        {"no period group, wind without gust", BECMG,
         [](Filling& f) {
             f.untick({0, 3, 4, 5, 6});
             f.type(1, "240");
             f.type(2, "08");
             f.type(3, "1"); // an unticked gust is not read
         },
         "24008MPS ", "240/08MPS "},
        {"above the speed", BECMG,
         [](Filling& f) {
             f.untick({0, 3, 4, 5, 6});
             f.type(1, "240");
             // The first P mark belongs to the speed and the second to the gust. They add P in the
             // METAR and ABV in the MET REPORT.
             f.g.Check2[1].setChecked(true);
             f.type(2, "49");
         },
         "240P49MPS ", "240/ABV 49MPS "},
        {"above the gust", BECMG,
         [](Filling& f) {
             f.untick({0, 4, 5, 6});
             f.type(1, "240");
             f.type(2, "08");
             f.g.Check2[2].setChecked(true);
             f.type(3, "49");
         },
         "24008GP49MPS ", "240/08MPS MAX ABV 49 "},
        {"cavok ends the group, even with weather and clouds ticked", BECMG,
         [](Filling& f) {
             f.untick({0, 3});
             f.type(1, "240");
             f.type(2, "08");
             f.g.cbIntensiv.pick(2);            // a weather group that would fail
             // Entered in small letters but written in capitals, with a blank before it in
             // addition to the one that ends the wind.
             f.g.MaskEdBox[4].setText("cavok"); // with no key released, weather and clouds are still open
         },
         "24008MPS  CAVOK ", "240/08MPS  CAVOK "},
        {"NSW needs no code", TEMPO,
         [](Filling& f) {
             // Leaves the weather group at its loaded choice, NSW.
             f.untick({0, 1, 4, 6});
         },
         "NSW ", "NSW "},
        {"a two-letter code keeps its blanks in the METAR's form", TEMPO,
         [](Filling& f) {
             f.untick({0, 1, 4, 6});
             f.g.cbIntensiv.pick(1);
             // Two letters in four places: the METAR has RA, the two empty places and the closing
             // blank, while the MET REPORT drops the empty places.
             f.type(5, "RA");
         },
         "-RA   ", "FBL RA "},
        {"no intensity", TEMPO,
         [](Filling& f) {
             f.untick({0, 1, 4, 6});
             // With the blank intensity the empty places go from the METAR as well, leaving RA and
             // one blank.
             f.g.cbIntensiv.pick(4);
             f.type(5, "RA");
         },
         "RA ", "RA "},
        {"clear sky is the last word", TEMPO,
         [](Filling& f) {
             // Layer 1 is still at SKC from the load. The word has no blank after it, unlike the
             // other groups.
             f.untick({0, 1, 4, 5});
         },
         "SKC", "SKC"},
        {"no significant cloud likewise", TEMPO,
         [](Filling& f) {
             f.untick({0, 1, 4, 5});
             f.g.cbLay1.pick(NSC);
         },
         "NSC", "NSC"},
        {"vertical visibility", TEMPO,
         [](Filling& f) {
             f.untick({0, 1, 4, 5});
             f.g.cbLay1.pick(VV);
             // Layers 2 and 3 are still ticked but closed under VV, so their empty heights are no
             // fault.
             f.type(6, "0003");
         },
         "VV0003 ", "VER VIS 0003M "},
        {"three layers, the first without a type", TEMPO,
         [](Filling& f) {
             f.untick({0, 1, 4, 5});
             f.g.cbLay1.pick(FEW);
             // The third entry of the type list stands for no type; the first is CB and the second
             // TCU.
             f.g.cbCB1.pick(2);
             f.type(6, "0010");
             f.g.cbCB2.pick(1);
             f.type(7, "0020");
             // The amounts of layers 2 and 3 are not picked: SCT and BKN are their loaded entries,
             // and CB is layer 3's loaded type.
             f.type(8, "0030");
         },
         "FEW0010 SCT0020TCU BKN0030CB ", "FEW 0010M SCT TCU 0020M BKN CB 0030M "},
        {"layer 2 unticked closes layer 3 too", TEMPO,
         [](Filling& f) {
             f.untick({0, 1, 4, 5});
             f.g.cbLay1.pick(OVC);
             f.type(6, "0010");
             // Typed while layer 3 is still open. Its complete height is ignored all the same once
             // layer 2 is unticked.
             f.type(8, "0030");
             f.untick({7});
         },
         "OVC0010CB ", "OVC CB 0010M "},
        {"nothing ticked", BECMG,
         [](Filling& f) {
             // The gust keeps its tick, but it is not read when the wind is unticked.
             f.untick({0, 1, 4, 5, 6});
         },
         "", ""},
    };
    for (const Case& c : cases) {
        const ChangeGroupText text = composed(c);
        EXPECT_EQ(text.fault, std::nullopt) << c.what;
        EXPECT_EQ(text.metar, c.metar) << c.what;
        EXPECT_EQ(text.metReport, c.metReport) << c.what;
    }
}

// The period's faults depend on what was begun. Ten digits leave AT half filled, and six leave FM
// whole with TL half filled. Two digits in FM or in TL alone are that time's own fault, and an
// empty box is NoPeriod. Further on, each group unticked lets the check reach the next one.
TEST(ChangeGroupText, StopsAtTheFirstFaultyGroup) {
    // Every case but the last few leaves the later groups unfilled too, so that the order of the checks shows.
    const std::vector<std::pair<GroupFault, Fill>> cases{
        {GroupFault::AT, [](Filling& f) { f.type(0, "1030120011"); }},
        {GroupFault::FMorTL, [](Filling& f) { f.type(0, "103012"); }},
        {GroupFault::NoPeriod, [](Filling&) {}},
        {GroupFault::FM, [](Filling& f) { f.type(0, "10"); }},
        {GroupFault::TL,
         [](Filling& f) {
             // FM is left empty here, which makes the fault TL and not FMorTL.
             f.g.MaskEdBox[0].setCaret(7);
             f.type(0, "12");
         }},
        {GroupFault::Direction,
         [](Filling& f) {
             f.untick({0});
             // Two of the three digits.
             f.type(1, "24");
         }},
        {GroupFault::Speed,
         [](Filling& f) {
             f.untick({0});
             f.type(1, "240");
             f.type(2, "0");
         }},
        {GroupFault::Gust,
         [](Filling& f) {
             f.untick({0});
             f.type(1, "240");
             f.type(2, "08");
             f.type(3, "1");
         }},
        {GroupFault::Visibility,
         [](Filling& f) {
             f.untick({0, 1});
             // All five places are filled, but with neither the word CAVOK nor four digits.
             f.type(4, "CAVOX");
         }},
        {GroupFault::Visibility,
         [](Filling& f) {
             f.untick({0, 1});
             // Three digits are refused: 800 metres would have to be typed as 0800.
             f.type(4, "800");
         }},
        {GroupFault::Weather,
         [](Filling& f) {
             f.untick({0, 1, 4});
             // An intensity other than NSW requires a code, and none is typed.
             f.g.cbIntensiv.pick(2);
         }},
        {GroupFault::Layer1,
         [](Filling& f) {
             f.untick({0, 1, 4, 5});
             f.g.cbLay1.pick(BKN);
             f.type(6, "004");
         }},
        {GroupFault::VV,
         [](Filling& f) {
             f.untick({0, 1, 4, 5});
             // The same empty height box gives a fault of its own under VV, not Layer1.
             f.g.cbLay1.pick(VV);
         }},
        {GroupFault::Layer2,
         [](Filling& f) {
             f.untick({0, 1, 4, 5});
             f.g.cbLay1.pick(BKN);
             // Layer 1 is complete, so the check goes on to the half-typed height of layer 2.
             f.type(6, "0040");
             f.type(7, "01");
         }},
        {GroupFault::Layer3,
         [](Filling& f) {
             f.untick({0, 1, 4, 5});
             f.g.cbLay1.pick(BKN);
             f.type(6, "0040");
             // Layer 3 is ticked from the load and its height is empty, which is enough for the
             // fault.
             f.type(7, "0100");
         }},
    };
    for (const auto& [fault, fill] : cases) {
        Filling f;
        fill(f);
        const ChangeGroupText text = composeChangeGroup(f.g);
        EXPECT_EQ(text.fault, fault) << static_cast<int>(fault);
        // Nothing of the earlier groups is handed out: in the Layer3 case two complete layers
        // precede the fault, and the texts are still empty.
        EXPECT_EQ(text.metar, "");
        EXPECT_EQ(text.metReport, "");
    }
}

TEST(ChangeGroupText, NoticesHaveTheFaultTheRequestAndTheFormatOnLinesOfTheirOwn) {
    // The escapes are the Cyrillic letters that look like A and T. Latin ones would look the same
    // here but compare unequal.
    EXPECT_EQ(noticeOf(GroupFault::AT), "Неправильно сформирована  группа \u0410\u0422.\r"
                                        "Исправьте, пожалуйста вводимое Вами числовое значение.\r"
                                        "(Формат ввода \u0410\u04220000)");
    EXPECT_EQ(noticeOf(GroupFault::NoPeriod), "Не сформирована  группа изменения.\r"
                                              "Введите пожалуйста необходимые числовые значения.");
    EXPECT_EQ(noticeOf(GroupFault::Weather), "Неправильно сформирована  группа явлений.\r"
                                             "Исправьте, пожалуйста вводимое Вами символьное обозначение.\r"
                                             "(Формат ввода WW или WWWW)");
    EXPECT_EQ(noticeOf(GroupFault::Layer2), "Неправильно сформирована группа высоты облаков 2-ой слой .\r"
                                            "Исправьте, пожалуйста вводимое Вами числовое обозначение.\r"
                                            "(Формат ввода hhhh)");
    EXPECT_EQ(noticeOf(GroupFault::VV), "Неправильно сформирована группа высоты облаков 1-слой.\r"
                                        "Исправьте, пожалуйста вводимое Вами числовое обозначение.\r"
                                        "(Формат ввода hhhh)");

    QStringList seen;
    // Walks the enumeration by number, so it relies on the faults being numbered without gaps from
    // AT to VV; one added after VV would not be covered.
    for (int n = static_cast<int>(GroupFault::AT); n <= static_cast<int>(GroupFault::VV); ++n) {
        const auto fault = static_cast<GroupFault>(n);
        const QString notice = noticeOf(fault);
        // Two carriage returns make three lines; NoPeriod has no format to show and so has one
        // less.
        EXPECT_EQ(notice.count('\r'), fault == GroupFault::NoPeriod ? 1 : 2) << n;
        // No two faults share a notice, so the text alone tells the forecaster which group to
        // correct.
        EXPECT_FALSE(seen.contains(notice)) << n;
        seen << notice;
    }
    EXPECT_TRUE(noticeOf(GroupFault::Gust).contains("FmFm(макс.скорость)"));
    EXPECT_TRUE(noticeOf(GroupFault::Visibility).contains("(Формат ввода 0000 или CAVOK)"));
}

} // namespace
} // namespace nuvra::forecaster
