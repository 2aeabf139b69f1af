/*
 * Tests the four report keypads (remarks, weather, supplement and trend) one at a time, each built
 * on a small layout made here. A test fills a panel box or station value, opens the keypad, edits
 * its text by key presses or directly, and then confirms with Command1 or dismisses it. Confirming
 * writes to the panel, the station and, for some keypads, the journal, while dismissing must leave
 * them as they were. The trend keypad can also put a question between the confirmation and the
 * writing.
 */
#include "observer/reports/report_keypads.h"
#include "tests/support/observer_rig.h"

namespace nuvra::observer {
namespace {

// The journal of the day on which the fixture's time falls.
constexpr auto Today = "2031_03/14_03";

/// A keypad of a few words, with the text box across the top and the given confirm button.
KeypadLayout layoutOf(const QString& name, const QString& caption, const QString& confirm, QStringList words) {
    KeypadRow keys;
    for (const QString& word : words)
        keys.left.push_back({word});
    keys.right.push_back({confirm, {}, KeyRole::Confirm, true});
    // Three rows: the text box, then the words with the confirm key to their right, then backspace
    // and blank. The blank is not among the words, which is why press() goes through Probel for
    // it.
    return {name,
            caption,
            {{{{"", {}, KeyRole::Text}}, {}}, keys, {{{"", {}, KeyRole::Back}, {"", "Пробел", KeyRole::Space}}, {}}}};
}

struct ReportKeypadsTest : testing::Test {
    ReportKeypadsTest() {
        EXPECT_TRUE(started);
        // The 40 seconds show that the time stamped on a TREND is cut to the minute and not
        // rounded: 10:17:40 is shown as 10:17.
        station.TekVremya = at("2031-03-14 10:17:40");
    }

    /// The words pressed one after the other.
    static void press(Keypad& keypad, const QStringList& words) {
        // The result of word() is dereferenced unchecked, so a test may press only words that it
        // put into its layout.
        for (const QString& word : words)
            (word == " " ? keypad.Probel : *keypad.word(word)).click();
    }

    ObserverRig rig;
    bool started = rig.start();
    Workstation& station = rig.station();
    Panel& panel = station.panel;
};

TEST_F(ReportKeypadsTest, RemarksAreStoredTrimmedInCapitals) {
    RemarksKeypad remarks{station, layoutOf("frmRMK", "RMK", "Ввести RMK", {"RWY", "WS WRNG"})};
    Keypad& keypad = remarks.keypad();
    panel.txtRMK.setText("old");
    remarks.open();
    EXPECT_TRUE(keypad.isActive());
    EXPECT_EQ(keypad.Text1.text(), "old");

    // Edited before the dismissal, so an unwanted write would show up in the panel's box.
    keypad.Text1.setText("  ws wrng rwy 36 ");
    keypad.dismiss(); // the close box
    EXPECT_EQ(panel.txtRMK.text(), "old");

    remarks.open();
    keypad.Text1.setText("  ws wrng ");
    // The text is 10 characters long, so the caret stands at its end. RWY and a blank then give "
    // ws wrng RWY ", which is stored trimmed and in capitals.
    keypad.Text1.setSelection(10);
    press(keypad, {"RWY", " "});
    keypad.Command1.click();
    EXPECT_EQ(panel.txtRMK.text(), "WS WRNG RWY");
    EXPECT_FALSE(keypad.isShown());
}

struct WeatherKeypadTest : ReportKeypadsTest {
    WeatherKeypad weather{station, layoutOf("frmatmj", "WW", "Ввод явления", {"+", "-", "SH", "RA", "VC"})};
    Keypad& keypad = weather.keypad();
    Label& label = panel.L_HNDL[by_hand::Weather];

    // The index has to be set before open(), which chooses by it: 1 edits the present weather, 2
    // the recent weather.
    void openFor(int index) {
        station.IndexIzm = index;
        weather.open();
    }
};

TEST_F(WeatherKeypadTest, PresentWeatherIsFittedToEighteenCharacters) {
    struct Case {
        const char* what;
        QString typed;
        QString code;
    };
    // The text is trimmed first and then padded or cut. "+SHRA" has 5 characters and gets 13
    // blanks, while the last row has 20 and loses the final "FG".
    const Case cases[] = {
        {"a short code is padded", " +SHRA ", "+SHRA" + QString(13, ' ')},
        {"nothing is all blanks", "", QString(18, ' ')},
        {"eighteen characters stay whole", "+SHRA TSRA VCSH BR", "+SHRA TSRA VCSH BR"},
        {"twenty characters keep eighteen", "+SHRA TSRA VCSH BCFG", "+SHRA TSRA VCSH BC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Counter and colour are spoiled before each case, so the 30 and the light cyan must come
        // from this confirmation.
        station.freshness.counter(FreshnessGroup::Weather) = 0;
        label.setBackColor(color::Red);
        openFor(1);
        keypad.Text1.setText(c.typed);
        keypad.Command1.click();
        EXPECT_FALSE(keypad.isShown());
        EXPECT_EQ(station.TekZnach.yavl, c.code);
        EXPECT_EQ(label.caption(), c.code);
        EXPECT_EQ(label.backColor(), color::LightCyan);
        EXPECT_EQ(station.freshness.counter(FreshnessGroup::Weather), 30);
        EXPECT_TRUE(station.freshness.enteredByHand[static_cast<int>(FreshnessGroup::Weather)]);
        // The journal line carries the code with its padding, so it ends in blanks for a short
        // code.
        EXPECT_TRUE(rig.journal(Today).last().endsWith("Оператор вручную ввел код явлений погоды равным " + c.code));
    }
}

TEST_F(WeatherKeypadTest, PresentWeatherOpensWithTheOldCodeMarked) {
    // Stored at the full 18 characters; the keypad shows it without the padding.
    station.TekZnach.yavl = "RA" + QString(16, ' ');
    openFor(1);
    EXPECT_EQ(keypad.Caption.caption(), "WW");
    EXPECT_EQ(keypad.Text1.text(), "RA");
    // Start 0 and length 2: the whole old code is selected, so the first key overwrites it and
    // later keys add to it.
    EXPECT_EQ(keypad.Text1.selection(), (TextBox::Selection{0, 2}));
    press(keypad, {"+", "SH", "RA"});
    EXPECT_EQ(keypad.Text1.text(), "+SHRA") << "the first word replaces the old code";
    keypad.dismiss();
    EXPECT_EQ(station.TekZnach.yavl, "RA" + QString(16, ' '));
}

TEST_F(WeatherKeypadTest, RecentWeatherTakesNoSignAndNoJournal) {
    panel.l_RE.setCaption("RERA  ");
    openFor(2);
    EXPECT_EQ(keypad.Caption.caption(), "ReWW");
    // The sign keys are hidden rather than removed, so word() still finds them.
    EXPECT_FALSE(keypad.word("+")->isVisible());
    EXPECT_FALSE(keypad.word("-")->isVisible());
    EXPECT_TRUE(keypad.word("SH")->isVisible());
    EXPECT_EQ(keypad.Text1.text(), "RERA");
    // Unlike the present weather, the old text is not marked, and words pressed here would add to
    // it.
    EXPECT_EQ(keypad.Text1.selection().length, 0);

    // Taken before the confirmation, to prove that recent weather changes the label alone, not the
    // code or the journal.
    const QStringList journal = rig.journal(Today);
    const QString code = station.TekZnach.yavl;
    keypad.Text1.setText(" RESHRA ");
    keypad.Command1.click();
    EXPECT_EQ(panel.l_RE.caption(), "RESHRA");
    EXPECT_EQ(station.TekZnach.yavl, code);
    EXPECT_EQ(rig.journal(Today), journal);

    // The same keypad object is used again, so opening has to restore the caption and the sign
    // keys that index 2 changed.
    openFor(1);
    EXPECT_EQ(keypad.Caption.caption(), "WW") << "each opening starts afresh";
    EXPECT_TRUE(keypad.word("+")->isVisible());
    EXPECT_TRUE(keypad.word("-")->isVisible());
}

TEST_F(ReportKeypadsTest, TheSupplementIsStoredAsTyped) {
    SupplementKeypad supplement{station, layoutOf("frmDopInfoMetRep", "Доп. информация для MET REPORT / SPECIAL",
                                                  "Ввод доп. информации", {"MOD ICE", "FT"})};
    Keypad& keypad = supplement.keypad();
    // On opening, the blanks after the line break are dropped, but the break and the leading
    // blanks stay. That leaves 2 + 8 + 1 = 11 characters, with the caret behind them.
    panel.MessaSvodka.setText("  mod turb\n  ");
    supplement.open();
    EXPECT_EQ(keypad.Text1.text(), "  mod turb\n");
    EXPECT_EQ(keypad.Text1.selection(), (TextBox::Selection{11, 0}));

    press(keypad, {"MOD ICE", " "});
    keypad.Command1.click();
    // Neither trimmed nor put in capitals, in contrast to the remarks: the last blank pressed is
    // stored too.
    EXPECT_EQ(panel.MessaSvodka.text(), "  mod turb\nMOD ICE ");
    EXPECT_FALSE(keypad.isShown());
}

struct TrendKeypadTest : ReportKeypadsTest {
    TrendKeypadTest() {
        // Tells the keypad which box to read on opening and to write on acceptance, so it has to
        // come before open().
        trend.SetTrendTextBox(panel.TextTrend);
        panel.TextTrend.setText("NOSIG");
        panel.TextTrendMetrep.setText("TREND NOSIG");
        panel.LabelTREND.setCaption("TREND");
    }

    // Declared before the trend keypad, which receives both the words and the question when it is
    // built.
    SlovarTrend words{{"NOSIG", GroupClass::Copied}, {"BECMG", GroupClass::Copied}, {"BR", GroupClass::PlainWeather}};
    FrmDaNet question{station.windows};
    TrendKeypad trend{station, layoutOf("frmTrend", "Trend", "Ввести тренд", {"BECMG", "TEMPO", "1", "5", "0", "BR"}),
                      words, question};
    Keypad& keypad = trend.keypad();
};

TEST_F(TrendKeypadTest, AnAcceptedTrendFillsBothBoxes) {
    trend.open();
    EXPECT_EQ(keypad.Text1.text(), "NOSIG");
    EXPECT_EQ(keypad.Text1.selection(), (TextBox::Selection{5, 0})) << "the caret where the TREND ends";
    // Selects all of NOSIG, so that BECMG replaces it instead of following it.
    keypad.Text1.setSelection(0, 5);
    press(keypad, {"BECMG", " ", "1", "5", "0", "0", " ", "BR", " "});
    EXPECT_EQ(keypad.Text1.text(), "BECMG 1500 BR ");
    keypad.Command1.click();

    EXPECT_FALSE(question.isShown());
    EXPECT_FALSE(keypad.isShown());
    EXPECT_EQ(panel.TextTrend.text(), "BECMG 1500 BR");
    // The visibility 1500 is turned into local wording, and TREND is put in front.
    EXPECT_EQ(panel.TextTrendMetrep.text(), "TREND BECMG VIS 1500M BR");
    EXPECT_EQ(panel.LabelTREND.caption(), "TREND  уточнен в 10:17");
    EXPECT_EQ(panel.LabelMSG.caption(), "Текущий TREND  уточнен в 10:17");
    EXPECT_EQ(panel.LabelMSG.backColor(), MSGColors::Done);
    EXPECT_TRUE(rig.journal(Today).last().endsWith("Наблюдателем введен TREND  - BECMG 1500 BR"));
}

TEST_F(TrendKeypadTest, BackspaceAndARefusalLeaveBothBoxesAlone) {
    trend.open();
    keypad.Text1.setSelection(5);
    keypad.Back.click();
    EXPECT_EQ(keypad.Text1.text(), "NOSI");
    // Editing stays in the keypad's own box until it is accepted, so a half-corrected TREND cannot
    // reach the panel.
    EXPECT_EQ(panel.TextTrend.text(), "NOSIG") << "the box from which the TREND is sent";

    // The text is checked in capitals: BECMG is in the dictionary above, WRNG is not, so the
    // question appears and names it.
    keypad.Text1.setText(" becmg wrng");
    keypad.Command1.click();
    ASSERT_TRUE(question.isActive());
    EXPECT_EQ(question.Caption.caption(), "Ошибка!!!");
    EXPECT_EQ(question.Label1.caption(), "Неизвестная группа: \"WRNG\" . Принять TREND?");
    // Taken while the question is open, so that an entry written on Cancel would be noticed.
    const QStringList journal = rig.journal(Today);
    question.btnCancel.click();
    EXPECT_TRUE(keypad.isActive()) << "the keypad stays for correction";
    EXPECT_EQ(keypad.Text1.text(), " becmg wrng");
    EXPECT_EQ(panel.TextTrend.text(), "NOSIG");
    EXPECT_EQ(panel.TextTrendMetrep.text(), "TREND NOSIG");
    EXPECT_EQ(panel.LabelTREND.caption(), "TREND");
    EXPECT_EQ(rig.journal(Today), journal);

    // Nothing was corrected, so confirming raises the same question again, and this time OK
    // accepts the unknown group.
    keypad.Command1.click();
    question.btnOK.click();
    EXPECT_FALSE(keypad.isShown());
    EXPECT_EQ(panel.TextTrend.text(), "BECMG WRNG");
    EXPECT_EQ(panel.TextTrendMetrep.text(), "TREND BECMG WRNG") << "the group stays as typed";
    EXPECT_EQ(panel.LabelTREND.caption(), "TREND  уточнен в 10:17");
    EXPECT_TRUE(rig.journal(Today).last().endsWith("Наблюдателем введен TREND  - BECMG WRNG"));
}

TEST_F(TrendKeypadTest, AnEmptyTrendEmptiesBothBoxes) {
    trend.open();
    // Blanks alone count as empty: no question is asked and not even the word TREND is written,
    // yet the time is stamped and the journal gets its line.
    keypad.Text1.setText("   ");
    keypad.Command1.click();
    EXPECT_FALSE(question.isShown());
    EXPECT_EQ(panel.TextTrend.text(), "");
    EXPECT_EQ(panel.TextTrendMetrep.text(), "");
    EXPECT_EQ(panel.LabelTREND.caption(), "TREND  уточнен в 10:17");
    EXPECT_TRUE(rig.journal(Today).last().endsWith("Наблюдателем введен TREND  - "));

    panel.TextTrend.setText("TEMPO");
    trend.open();
    keypad.Text1.setText("TEMPO BR");
    keypad.dismiss();
    EXPECT_EQ(panel.TextTrend.text(), "TEMPO") << "the close box writes nothing";
}

} // namespace
} // namespace nuvra::observer
