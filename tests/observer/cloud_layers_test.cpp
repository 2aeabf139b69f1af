/*
 * Plays the observer at the cloud entry dialog: a test puts a state into the station, opens the
 * dialog, picks or types, then clicks Command1 to enter or Command2 to cancel. The results are
 * read back from the station's manual values, the panel captions, the journal and the notices
 * shown. Within a fixture test one station and one dialog serve all openings, so what one entry
 * stored is what the next opening starts from, and several tests build on that. The last test uses
 * a running rig instead and follows one entry on to the database rows, the data frame and both
 * reports.
 */
#include "common/colors.h"
#include "observer/dialogs/cloud_layers.h"
#include "observer/dialogs/ui/cloud_layers_window.h"
#include "observer/links/frame_fields.h"
#include "observer/reports/report_forming.h"
#include "tests/observer/acquisition_station.h"
#include "tests/support/observer_rig.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gmock/gmock.h>

namespace nuvra::observer {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// The lists' positions.
enum First { SKC, NSC, NSD, FEW1, SCT1, BKN1, OVC1, VV };
// Position 0 means no layer here, while position 0 of layer 1's list is a clear sky, so the two
// sets of constants cannot be exchanged: BKN is 3 for an upper layer and BKN1 is 5 for the first.
enum Upper { None, FEW, SCT, BKN, OVC };
enum Form { NoForm, CB, TCU };

// Stored codes are padded to six characters, so an absent layer is six blanks and not an empty
// string.
constexpr auto NoLayer = "      ";

/// The entry on a bare station whose working end is the first, with a person who confirms every notice.
class CloudLayers : public testing::Test {
protected:
    // The dialog is already built when this body runs; the working end is set after its
    // construction but before any opening.
    CloudLayers() { s.RabKurs = End::First; }

    // The index is put back to 0 before each opening, so that no opening depends on where an
    // earlier one left it.
    void open() {
        s.IndexIzm = 0;
        w.open();
    }
    /// Layers 2 and 3 as an earlier entry left them.
    void storeUpper(const QString& code2, float height2, const QString& code3 = {}, float height3 = 0) {
        // Layer 1 becomes BKN and the clear-sky flag is dropped, because upper layers are open for
        // entry only above a first layer that allows them. The forms and the panel captions are
        // not touched; a test that needs them sets them itself.
        s.manual.KodObl = "BKN   ";
        s.manual.FlagSKC = false;
        // Padding gives the stored width: "OVC" becomes "OVC   ", "OVCTCU" fits exactly, and the
        // default empty code of layer 3 becomes the six blanks of NoLayer.
        s.manual.Obl2 = code2.leftJustified(6);
        s.manual.NGO2 = height2;
        s.manual.Obl3 = code3.leftJustified(6);
        s.manual.NGO3 = height3;
    }
    /// The observer's entries in the journal, without their times.
    QStringList entries() const {
        // The journal grows through the whole test, so this returns the lines of all earlier
        // entries too. Cutting at the first space drops the time and keeps the rest as written,
        // double spaces included.
        QStringList lines;
        for (const QString& line : a.journal().filter("Оператор ввел"))
            lines += line.section(' ', 1);
        return lines;
    }

    // The order of these three matters: members are built in the order of declaration, the
    // reference needs the station holder, and the dialog needs the reference.
    AcquisitionStation a;
    Workstation& s = a.station;
    FrmOblN w{s};
};

TEST_F(CloudLayers, OpeningShowsTheStoredLayers) {
    // After start-up, and with no code at all: a clear sky, whose height cannot be typed.
    for (const QString stored : {"SKC   ", "      "}) {
        s.manual.KodObl = stored;
        open();
        EXPECT_TRUE(w.isShown());
        EXPECT_EQ(w.Caption.caption(), "Ввод данных о количестве и форме облаков");
        EXPECT_EQ(w.eKod1.text(), "SKC");
        EXPECT_EQ(w.cbObl[0].index(), SKC);
        EXPECT_FALSE(w.Check1.isEnabled());
        EXPECT_FALSE(w.Check1.isChecked());
        EXPECT_FALSE(w.eVis1.isVisible());
        EXPECT_FALSE(w.Frame1[1].isEnabled());
        EXPECT_FALSE(w.Frame1[2].isEnabled());
        EXPECT_EQ(w.cbObl[1].index(), None);
        EXPECT_FALSE(w.eVis2.isVisible());
        // Cancelling closes the dialog without storing, so the second stored code is tried from
        // the same starting point.
        w.Command2.click();
        EXPECT_FALSE(w.isShown());
    }

    // Two layers, the first with its form and its height typed by hand.
    storeUpper("OVC", 600);
    s.manual.KodObl = "BKNCB ";
    s.manual.FormaObl = {CB, NoForm, NoForm};
    s.manual.RuchNGOMode = true;
    // Only the panel caption and the mode flag are set, not the numeric manual height, so the 610
    // expected in the box below comes from the caption.
    s.panel.Ngo_Ruch[End::First].setCaption("610");
    open();
    EXPECT_EQ(w.cbObl[0].index(), BKN1);
    EXPECT_EQ(w.cbOblForm[0].index(), CB);
    EXPECT_EQ(w.eKod1.text(), "BKNCB");
    EXPECT_TRUE(w.Check1.isChecked());
    EXPECT_TRUE(w.eVis1.isVisible());
    EXPECT_EQ(w.eVis1.text(), "610");
    EXPECT_TRUE(w.Frame1[1].isEnabled());
    EXPECT_EQ(w.cbObl[1].index(), OVC);
    EXPECT_EQ(w.eKod2.text(), "OVC");
    EXPECT_EQ(w.eVis2.text(), "600");
    // Layer 3 can be entered as soon as layer 2 has an amount, although layer 3 itself is still
    // empty.
    EXPECT_TRUE(w.Frame1[2].isEnabled());
    EXPECT_EQ(w.cbObl[2].index(), None);
    EXPECT_EQ(w.eKod3.text(), "");
    EXPECT_FALSE(w.eVis3.isVisible());
    w.Command2.click();

    // A code that no amount begins stays as it was stored, the form kept from before notwithstanding; the next
    // opening starts afresh.
    s.manual.KodObl = "XYZ   ";
    s.manual.RuchNGOMode = false;
    open();
    EXPECT_EQ(w.cbObl[0].index(), Choice::None);
    EXPECT_EQ(w.eKod1.text(), "XYZ");
    EXPECT_FALSE(w.Check1.isChecked());
    // Layer 2 is still stored as OVC from the part above, yet its frame is closed while layer 1's
    // list has no amount chosen.
    EXPECT_FALSE(w.Frame1[1].isEnabled());
}

TEST_F(CloudLayers, TheHeightBoxStartsFromTheMeasuredBase) {
    // Besides plain heights the measured value can be a special code, which the box must turn into
    // a number: the "above" codes give their limit, while "below the minimum" and "no data" both
    // give 0. A 0 is refused when entered by hand, so the observer then has to type a height.
    const std::pair<int, QString> cases[] = {
        {NGOAbove1000, "1000"}, {NGOBelowMin, "0"},     {NoData, "0"},
        {NGOAbove2000, "2000"}, {NGOAbove7500, "7500"}, {430, "430"},
    };
    for (const auto& [measured, shown] : cases) {
        // The box is filled at opening, even though under the clear sky of this station it is not
        // visible; the dialog must be closed and opened again for each value.
        s.processing.NGOTekKurs = measured;
        open();
        EXPECT_EQ(w.eVis1.text(), shown) << measured;
        w.Command2.click();
    }
}

TEST_F(CloudLayers, LayerOneDecidesTheCeilingAndTheClearSky) {
    struct Case {
        int amount;
        int form;
        QString code;
        bool ceiling;
        bool clearSky;
        bool keepsLayer2;
    };
    // BKN and VV make a ceiling by themselves. FEW makes none alone but does with CB, and SCT with
    // TCU does too. NSC is neither a ceiling nor a clear sky, so the two flags are not opposites.
    // VV, NSC and SKC allow no layers above, so stored ones must go.
    const Case cases[] = {
        {FEW1, CB, "FEWCB ", true, false, true},     {FEW1, NoForm, "FEW   ", false, false, true},
        {SCT1, TCU, "SCTTCU", true, false, true},    {BKN1, NoForm, "BKN   ", true, false, true},
        {VV, NoForm, "VV    ", true, false, false},  {NSC, NoForm, "NSC   ", false, false, false},
        {SKC, NoForm, "SKC   ", false, true, false},
    };
    for (const Case& c : cases) {
        // Every case starts again with both upper layers stored and captioned, since the case
        // before may have removed them. Only then does a blank afterwards show that this case's
        // first layer cleared it.
        storeUpper("OVC", 600, "OVC", 1500);
        s.panel.L_HNDL[by_hand::Layer2].setCaption("  600  OVC");
        s.panel.L_HNDL[by_hand::Layer3].setCaption("  1500  OVC");
        // Made opaque beforehand, so that the clear-sky case has something to change and the
        // others must leave it as it is.
        s.panel.L_NGO[Place::FirstEnd].setOpaque(true);
        s.manual.FormaObl = {};
        open();
        w.cbObl[0].pick(c.amount);
        if (c.form != NoForm) w.cbOblForm[0].pick(c.form);
        w.Command1.click();
        // A dialog still open means the entry was refused and nothing stored, so the checks below
        // would only repeat that failure.
        ASSERT_FALSE(w.isShown()) << c.code.toStdString();
        EXPECT_EQ(s.manual.KodObl, c.code);
        EXPECT_EQ(s.panel.L_HNDL[by_hand::Layer1].caption(), c.code);
        EXPECT_EQ(s.manual.FlagPotolok, c.ceiling) << c.code.toStdString();
        EXPECT_EQ(s.manual.FlagSKC, c.clearSky) << c.code.toStdString();
        EXPECT_EQ(s.panel.L_NGO[Place::FirstEnd].isOpaque(), !c.clearSky) << c.code.toStdString();
        EXPECT_EQ(s.manual.Obl2, c.keepsLayer2 ? "OVC   " : NoLayer) << c.code.toStdString();
        EXPECT_EQ(s.manual.NGO2, c.keepsLayer2 ? 600 : 0);
        EXPECT_EQ(s.panel.L_HNDL[by_hand::Layer2].caption().isEmpty(), !c.keepsLayer2);
        EXPECT_EQ(s.manual.Obl3, c.keepsLayer2 ? "OVC   " : NoLayer);
        EXPECT_EQ(s.panel.L_HNDL[by_hand::Layer3].caption().isEmpty(), !c.keepsLayer2);
    }
}

TEST_F(CloudLayers, UpperHeightsAreFittedToTheirSteps) {
    // Heights are cut down to a step, not rounded to the nearest: 995 gives 990 and 615.7 gives
    // 610. The result is held between 50 and 30000, so 20 and even -200 give 50 and 40000 gives
    // 30000. An upper height left at 0, by contrast, counts as missing and is refused.
    const std::pair<QString, int> cases[] = {
        {"1234", 1200}, {"20", 50}, {"995", 990}, {"615.7", 610}, {"40000", 30000}, {"-200", 50},
    };
    for (const auto& [typed, height] : cases) {
        open();
        // On the first turn the stored sky is clear and layers 2 and 3 are closed, so layer 1 must
        // be picked before them.
        w.cbObl[0].pick(BKN1);
        w.cbObl[1].pick(BKN);
        w.eVis2.setText(typed);
        w.cbObl[2].pick(OVC);
        w.cbOblForm[2].pick(CB);
        // Both upper layers get the same height, which the dialog accepts: layer 3 need not be
        // higher than layer 2.
        w.eVis3.setText(typed);
        w.Command1.click();
        ASSERT_FALSE(w.isShown()) << typed.toStdString();
        EXPECT_EQ(s.manual.NGO2, height) << typed.toStdString();
        EXPECT_EQ(s.manual.NGO3, height) << typed.toStdString();
        EXPECT_EQ(s.manual.Obl3, "OVCCB ");
        const QString shown = QString::number(height);
        // The caption is two spaces, the fitted height, two spaces and the code without its
        // padding.
        EXPECT_EQ(s.panel.L_HNDL[by_hand::Layer2].caption(), "  " + shown + "  BKN");
        EXPECT_EQ(s.panel.L_HNDL[by_hand::Layer3].caption(), "  " + shown + "  OVCCB");
        // The journal writes two spaces before the height of an upper layer but one before that of
        // layer 1; the expected texts have to keep this difference.
        EXPECT_THAT(entries(), Contains("Оператор ввел высоту НГО 3-го слоя равной  " + shown));
    }
}

TEST_F(CloudLayers, TheHeightOfLayerOneTypedByHand) {
    s.manual.KodObl = "BKN   ";
    open();
    EXPECT_TRUE(w.Check1.isEnabled());
    w.Check1.setChecked(true);
    EXPECT_TRUE(w.eVis1.isVisible());
    // The spaces around the number are ignored. The stored height is cut to 610, but the journal
    // line below keeps the 615 that was typed.
    w.eVis1.setText(" 615 ");
    w.Command1.click();
    ASSERT_FALSE(w.isShown());
    EXPECT_TRUE(s.manual.RuchNGOMode);
    EXPECT_EQ(s.TekZnach.NGO_Ruch[End::First], 610);
    EXPECT_EQ(s.panel.Ngo_Ruch[End::First].caption(), "610");
    EXPECT_EQ(s.panel.Ngo_Ruch[End::First].backColor(), color::LightCyan);
    EXPECT_EQ(s.freshness.RedLabelTimer[2], 30);
    EXPECT_THAT(entries(), Contains("Оператор ввел высоту НГО 1-го слоя равной 615"));

    // Above the highest cloud, the box is rewritten before the height is taken.
    open();
    // The box reopens with the stored 610, not with the 615 typed before.
    EXPECT_EQ(w.eVis1.text(), "610");
    w.eVis1.setText("45000");
    w.Command1.click();
    EXPECT_EQ(s.TekZnach.NGO_Ruch[End::First], 30000);
    EXPECT_THAT(entries(), Contains("Оператор ввел высоту НГО 1-го слоя равной 30000"));

    // Unticked, the manual height is withdrawn.
    open();
    w.Check1.setChecked(false);
    EXPECT_FALSE(w.eVis1.isVisible());
    w.Command1.click();
    EXPECT_FALSE(s.manual.RuchNGOMode);
    // A withdrawn height becomes NoData, which differs from the 0 the value holds on a station
    // where none was ever entered.
    EXPECT_EQ(s.TekZnach.NGO_Ruch[End::First], NoData);
    EXPECT_EQ(s.panel.Ngo_Ruch[End::First].caption(), "");
    EXPECT_EQ(s.panel.Ngo_Ruch[End::First].backColor(), color::DarkGreen);
}

// Each case types one entry that must be refused, then cancels. The station must look untouched
// afterwards, which is also what lets the next case start from the same clear sky.
TEST_F(CloudLayers, ARefusedEntryStoresNothing) {
    const QString comma = "В системе разделителем целой и дробной частей числа принят символ точка (.)";
    struct Case {
        const char* what;
        std::function<void(FrmOblN&)> type;
        QString notice;
    };
    const Case cases[] = {
        {"layer 1 by hand at 0",
         [](FrmOblN& d) {
             d.cbObl[0].pick(BKN1);
             d.Check1.setChecked(true);
             d.eVis1.setText("0");
         },
         FrmOblN::HeightMissing},
        {"layer 1 below the least measurable",
         [](FrmOblN& d) {
             d.cbObl[0].pick(VV);
             d.Check1.setChecked(true);
             // A reading of this kind is not a number to store, so it gets the same notice as a
             // missing height.
             d.eVis1.setText("<10");
         },
         FrmOblN::HeightMissing},
        {"layer 2 left at 0",
         [](FrmOblN& d) {
             d.cbObl[0].pick(BKN1);
             d.cbObl[1].pick(OVC);
         },
         FrmOblN::HeightMissing},
        {"layer 3 without a height",
         [](FrmOblN& d) {
             d.cbObl[0].pick(FEW1);
             d.cbObl[1].pick(SCT);
             // Layers 1 and 2 are complete here and only layer 3 is wrong. Nothing at all may be
             // stored, so the whole entry has to be checked before the first value is written.
             d.eVis2.setText("600");
             d.cbObl[2].pick(OVC);
             d.eVis3.setText("");
         },
         FrmOblN::HeightMissing},
        {"a decimal comma",
         [](FrmOblN& d) {
             d.cbObl[0].pick(BKN1);
             d.cbObl[1].pick(OVC);
             d.eVis2.setText("1,5");
         },
         comma},
    };
    for (const Case& c : cases) {
        // The alarm is raised first, so that its survival shows that a refused entry does not
        // count as an answer to it.
        s.manual.FlagTrevogaNGO = true;
        // Emptied for each case, because exactly one notice is expected per refusal.
        a.person.read.clear();
        open();
        c.type(w);
        w.Command1.click();
        EXPECT_TRUE(w.isShown()) << c.what;
        ASSERT_EQ(a.person.read.size(), 1) << c.what;
        // Only the beginning is compared, so the notice may go on after the expected words.
        EXPECT_TRUE(a.person.read[0].startsWith(c.notice)) << c.what;
        w.Command2.click();
        EXPECT_FALSE(w.isShown());
        EXPECT_EQ(s.manual.KodObl, "SKC   ") << c.what;
        EXPECT_TRUE(s.manual.FlagSKC);
        EXPECT_TRUE(s.manual.FlagTrevogaNGO) << c.what;
        EXPECT_FALSE(s.manual.RuchNGOMode) << c.what;
        EXPECT_EQ(s.manual.Obl2, NoLayer);
        EXPECT_EQ(s.TekZnach.NGO_Ruch[End::First], 0);
        EXPECT_EQ(s.freshness.RedLabelTimer[6], 0);
        EXPECT_THAT(entries(), testing::IsEmpty()) << c.what;
    }
}

// Layers are stored from the bottom up without gaps: when one is missing, those above it are
// dropped with their heights, even if they were filled in correctly.
TEST_F(CloudLayers, NoLayerIsStoredWithoutTheOneBelow) {
    // Layer 2's code emptied by hand: layer 3 goes with it.
    storeUpper("BKN", 600, "OVC", 1500);
    open();
    // A code of blanks alone counts as no layer. The amount list still stands at BKN, so it is the
    // code box that decides.
    w.eKod2.setText(" ");
    w.Command1.click();
    EXPECT_EQ(s.manual.Obl2, NoLayer);
    EXPECT_EQ(s.manual.Obl3, NoLayer);
    EXPECT_EQ(s.manual.NGO3, 0);
    EXPECT_EQ(s.panel.L_HNDL[by_hand::Layer2].caption(), "");
    EXPECT_EQ(s.panel.L_HNDL[by_hand::Layer3].caption(), "");

    // A clear sky typed over the list's amount: no layer above it.
    storeUpper("BKN", 600, "OVC", 1500);
    open();
    // The list still says BKN, but the typed code wins: the clear-sky flag is set and both upper
    // layers go.
    w.eKod1.setText("SKC");
    w.Command1.click();
    EXPECT_TRUE(s.manual.FlagSKC);
    EXPECT_EQ(s.manual.Obl2, NoLayer);
    EXPECT_EQ(s.manual.Obl3, NoLayer);
    EXPECT_EQ(s.panel.L_HNDL[by_hand::Layer3].caption(), "");

    // Layer 3 taken away under a layer 2 that stays: its caption goes too.
    storeUpper("BKN", 600, "OVC", 1500);
    s.panel.L_HNDL[by_hand::Layer3].setCaption("  1500  OVC");
    open();
    // Picking the empty position empties layer 3 alone; layer 2 below it stays stored.
    w.cbObl[2].pick(None);
    w.Command1.click();
    EXPECT_EQ(s.manual.Obl2, "BKN   ");
    EXPECT_EQ(s.manual.Obl3, NoLayer);
    EXPECT_EQ(s.panel.L_HNDL[by_hand::Layer3].caption(), "");
    EXPECT_THAT(entries(), Contains("Оператор ввел отсутствие облаков третьего слоя"));
}

// A layer that is not stored keeps no form: the next opening would turn the form alone into a code of a layer with no
// amount and no height box, and "Ввод" could then be given only after finding and clearing that code.
TEST_F(CloudLayers, ALayerThatGoesTakesItsFormAlong) {
    storeUpper("BKNCB", 600, "OVCTCU", 1500);
    // The forms are kept apart from the codes, one per layer with layer 1 at index 0, so they are
    // set here to agree with BKNCB and OVCTCU.
    s.manual.FormaObl = {NoForm, CB, TCU};
    open();
    ASSERT_EQ(w.eKod2.text(), "BKNCB");
    ASSERT_EQ(w.eKod3.text(), "OVCTCU");
    w.eKod2.setText("");
    w.Command1.click();
    ASSERT_FALSE(w.isShown());
    // Layer 3's form is cleared too, although only layer 2's code was emptied, because layer 3
    // cannot stay without layer 2.
    EXPECT_EQ(s.manual.FormaObl, (std::array<int, 3>{NoForm, NoForm, NoForm}));

    open();
    EXPECT_EQ(w.cbObl[1].index(), None);
    EXPECT_EQ(w.eKod2.text(), "");
    EXPECT_EQ(w.eKod3.text(), "");
    // Entering again without touching anything must pass with no notice, which shows that no
    // leftover form has come back as a code.
    w.Command1.click();
    EXPECT_FALSE(w.isShown());
    EXPECT_THAT(a.person.read, testing::IsEmpty());
    EXPECT_EQ(s.manual.Obl2, NoLayer);
}

// Entering answers the alarm even when nothing was changed: the flag falls, the time is noted, the
// red caption turns light cyan and its timer starts at 30.
TEST_F(CloudLayers, EnterAnswersTheAlarmAndJournalsWhatStands) {
    storeUpper("OVC", 600);
    s.manual.FlagTrevogaNGO = true;
    s.panel.L_HNDL[by_hand::Layer1].setBackColor(color::Red);
    open();
    w.Command1.click();
    EXPECT_FALSE(s.manual.FlagTrevogaNGO);
    EXPECT_EQ(s.manual.VremyaTrevogaNGO, s.now());
    EXPECT_EQ(s.panel.L_HNDL[by_hand::Layer1].backColor(), color::LightCyan);
    EXPECT_EQ(s.freshness.RedLabelTimer[6], 30);
    // The whole list is compared, so the order counts: each code, and after layer 2's code its
    // height. There is no line for the empty layer 3, nor for layer 1's height, which was not
    // typed by hand.
    EXPECT_EQ(entries(), (QStringList{"Оператор ввел код облачности 1-го слоя равным BKN",
                                      "Оператор ввел код облачности 2-го слоя равным OVC",
                                      "Оператор ввел высоту НГО 2-го слоя равной  600"}));

    // The absence of a layer is told only when its list was changed.
    open();
    w.cbObl[1].pick(None);
    w.Command1.click();
    EXPECT_THAT(entries(), Contains("Оператор ввел отсутствие облаков второго слоя"));
    EXPECT_THAT(entries(), Not(Contains("Оператор ввел отсутствие облаков третьего слоя")));
    // Since the journal keeps growing, the last entry is measured by the increase. Layer 1's code
    // is journaled every time, while two absent layers left unchanged add nothing.
    const qsizetype count = entries().size();
    open();
    w.Command1.click();
    EXPECT_EQ(entries().size(), count + 1) << "layer 1's line alone";
}

TEST_F(CloudLayers, ACeilingShowsTheCloudBaseSpeciThresholds) {
    PorogPara& bracket = s.reports.TekPorogSPECI[speci_kind::Ngo];
    TextBox& worse = s.panel.TextPB[speci_kind::Ngo];
    TextBox& better = s.panel.TextPG[speci_kind::Ngo];
    // The thresholds run downwards between two sentinels. The bracket is set to two neighbours of
    // this list: 150 is the next one for worsening, 300 the one for improvement.
    s.thresholds.PorogSPECINGO = {sentinel::Highest, 450, 300, 150, 60, sentinel::Lowest};
    bracket = {.PorogUhudsh = 150, .PorogUluchsh = 300, .Schetchik = 0};

    // Not a ceiling: nothing shown.
    open();
    // SCT without a form makes no ceiling, so both the boxes and the counter must stay as they
    // were.
    w.cbObl[0].pick(SCT1);
    w.Command1.click();
    EXPECT_EQ(worse.text(), "");
    EXPECT_EQ(bracket.Schetchik, 0);

    open();
    w.cbObl[0].pick(OVC1);
    w.Command1.click();
    EXPECT_EQ(worse.text(), "150");
    EXPECT_EQ(better.text(), "300");
    EXPECT_EQ(bracket.Schetchik, 9);

    // A list of one threshold: its closing sentinel is no threshold.
    s.thresholds.PorogSPECINGO = {sentinel::Highest, 300, sentinel::Lowest};
    bracket = {.PorogUhudsh = sentinel::Lowest, .PorogUluchsh = 300, .Schetchik = 0};
    worse.setText({});
    open();
    // OVC is still stored from the entry before, so entering unchanged is again an entry with a
    // ceiling.
    w.Command1.click();
    EXPECT_EQ(worse.text(), "");
    EXPECT_EQ(better.text(), "300");
}

// The entry is complete, with a height for layer 2, so it is the cancelling alone that keeps it
// out of the station, the panel and the journal.
TEST_F(CloudLayers, CancelStoresNothing) {
    open();
    w.cbObl[0].pick(OVC1);
    w.cbObl[1].pick(BKN);
    w.eVis2.setText("900");
    w.Command2.click();
    EXPECT_FALSE(w.isShown());
    EXPECT_EQ(s.manual.KodObl, "SKC   ");
    EXPECT_TRUE(s.manual.FlagSKC);
    EXPECT_EQ(s.manual.Obl2, NoLayer);
    EXPECT_EQ(s.panel.L_HNDL[by_hand::Layer1].caption(), "");
    EXPECT_THAT(entries(), testing::IsEmpty());
}

TEST_F(CloudLayers, TheScreenFollowsTheWindowAndEscCancels) {
    FrmOblNWindow screen{w};
    open();
    ASSERT_TRUE(screen.isVisible());
    EXPECT_EQ(screen.objectName(), "FrmOblN");
    // The widgets' names count from 1 and the dialog's arrays from 0: cbObl_1 shows w.cbObl[0],
    // and cbOblForm_3 belongs to w.cbOblForm[2].
    auto* amount = screen.findChild<QComboBox*>("cbObl_1");
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->currentText(), "SKC");
    ASSERT_NE(screen.findChild<QComboBox*>("cbOblForm_3"), nullptr);
    auto* code = screen.findChild<QLineEdit*>("eKod1");
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->text(), "SKC");

    // The pick is made in the dialog object, not in the widget, so the new text shows that changes
    // travel from the dialog to the screen.
    w.cbObl[0].pick(BKN1);
    EXPECT_EQ(code->text(), "BKN");
    // Escape on the window must reach the dialog as a cancel: both close and the picked BKN is not
    // stored.
    QTest::keyClick(&screen, Qt::Key_Escape);
    EXPECT_FALSE(w.isShown());
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(s.manual.KodObl, "SKC   ");
}

// Three layers typed into the running observer reach the main window, the 15-second rows, the data frame and both
// reports.
TEST(CloudLayersRoad, ThreeLayersReachScreenRowsFrameAndReports) {
    ObserverRig rig;
    ASSERT_TRUE(rig.start());
    rig.runUntil("2031-03-14 10:16:00");
    Workstation& s = rig.station();
    // The manual height is stored for the working end, and the checks below read it at the first
    // end.
    ASSERT_EQ(s.RabKurs, End::First);
    FrmOblN w{s};
    s.IndexIzm = 0;
    w.open();
    w.cbObl[0].pick(BKN1);
    w.cbOblForm[0].pick(CB);
    w.Check1.setChecked(true);
    w.eVis1.setText("615");
    w.cbObl[1].pick(OVC);
    w.eVis2.setText("1234");
    w.cbObl[2].pick(SCT);
    w.cbOblForm[2].pick(TCU);
    w.eVis3.setText("2500");
    w.Command1.click();
    ASSERT_FALSE(w.isShown());

    const Panel& p = s.panel;
    EXPECT_EQ(p.L_HNDL[by_hand::Layer1].caption(), "BKNCB ");
    EXPECT_EQ(p.L_HNDL[by_hand::Layer2].caption(), "  1200  OVC");
    EXPECT_EQ(p.L_HNDL[by_hand::Layer3].caption(), "  2500  SCTTCU");
    EXPECT_EQ(p.Ngo_Ruch[End::First].caption(), "610");

    // Running on lets the cycle write rows after the entry; the last row by time is the one
    // examined.
    rig.runUntil("2031-03-14 10:16:30");
    // The cycle's own display leaves the height typed by hand alone.
    EXPECT_EQ(p.Ngo_Ruch[End::First].caption(), "610");
    // The codes are trimmed in the query because they are kept padded to six characters.
    const QStringList rows = rig.rows("2031_03/14_03", "SELECT trim(KodObl), trim(Obl2), trim(Obl3), NGO2, NGO3, "
                                                       "NGO_Ruch FROM OsnZnacheniya ORDER BY Vremya");
    ASSERT_FALSE(rows.isEmpty());
    const QStringList row = rows.back().split('|');
    ASSERT_EQ(row.size(), 6);
    EXPECT_EQ(row.mid(0, 3), (QStringList{"BKNCB", "OVC", "SCTTCU"}));
    EXPECT_EQ(row[3].toDouble(), 1200);
    EXPECT_EQ(row[4].toDouble(), 2500);
    EXPECT_EQ(row[5].toInt(), 610);

    // The frame carries the panel captions as they stand, with layer 1's trailing blank and the
    // leading spaces of the upper layers.
    EXPECT_THAT(GetTekDannie(s).toStdString(), HasSubstr("610;;BKNCB ;  1200  OVC;  2500  SCTTCU;"));

    // One call fills both report texts checked below.
    FormirTextMetar(s, ReportKind::Routine);
    // Hundreds of feet in steps of 30 m: 610 m is 020, 1200 m 040, 2500 m 083.
    EXPECT_THAT(p.txtMetar.text().toStdString(), HasSubstr(" BKN020CB OVC040 SCT083TCU "));
    // This report gives metres, also cut down to whole steps of 30: 610 holds 20 steps and becomes
    // 600, 2500 holds 83 and becomes 2490, while 1200 is exactly 40 and stays.
    EXPECT_THAT(p.txtMetRep.text().toStdString(), HasSubstr(" CLD BKNCB 600M OVC 1200M SCTTCU 2490M "));
}

} // namespace
} // namespace nuvra::observer
