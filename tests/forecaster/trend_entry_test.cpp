/*
 * Follows a TREND or a remark from the panel's buttons through the keypads and large windows back
 * into the panel's boxes. Confirming a keypad tidies the text and looks its groups up in the word
 * list; an unknown group brings up the question window, and nothing is written until that is
 * accepted. TextTrendMetrep is shared: the TREND keypad replaces what stands before RMK, the
 * remarks keypad what stands from RMK on, and each must leave the other's part alone. The last
 * tests check the words on the keypads and the real Qt windows over the same objects.
 */
#include "forecaster/keypad_layouts.h"
#include "forecaster/trend_entry.h"
#include "forecaster/trend_words.h"
#include "forecaster/ui/trend_entry_windows.h"
#include "tests/support/testing.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace nuvra::forecaster {
namespace {

// The declaration order carries meaning: entry is built from panel, windows and words, so they
// come first, and the three references into entry come after it.
struct TrendEntryTest : testing::Test {
    // The main window is entered in the stack first, so that the tests can tell whether it or a
    // window opened over it is active.
    TrendEntryTest() { windows.opened(WindowStack::MainWindow); }

    /// Types into the keypad's box and presses its confirm button.
    void enter(Keypad& keypad, const QString& text) {
        // Replaces the text that the keypad took over when it opened, so a test that needs that
        // text must press Command1 itself.
        keypad.Text1.setText(text);
        keypad.Command1.click();
    }

    Panel panel;
    WindowStack windows;
    SlovarTrend words = InitSlovarTrend();
    TrendEntry entry{panel, windows, words};
    Keypad& trend = entry.frmTrend;
    Keypad& remarks = entry.frmRMK;
    FrmDaNet& question = entry.frmDaNet;
};

TEST_F(TrendEntryTest, TheTrendKeypadStartsFromTheTrendForMetar) {
    panel.TextTrend.setText("TEMPO TSRA");
    panel.cbTrend.click();
    ASSERT_TRUE(trend.isActive());
    EXPECT_EQ(trend.Text1.text(), "TEMPO TSRA");
    // Ten is the length of TEMPO TSRA and zero the length of the selection: the caret stands
    // behind the text with nothing marked.
    EXPECT_EQ(trend.Text1.selection(), (TextBox::Selection{10, 0}));
}

TEST_F(TrendEntryTest, ATrendThatConvertsIsTakenAtOnceAndKeepsTheRemarks) {
    panel.TextTrendMetrep.setText("TREND NOSIG RMK WS WRNG");
    panel.cbTrend.click();
    // Outer blanks and small letters are tidied before the lookup. The visibility 1500 becomes VIS
    // 1500M in the MET REPORT box only.
    enter(trend, "  becmg 1500 br ");
    EXPECT_FALSE(question.isShown());
    EXPECT_FALSE(trend.isShown());
    EXPECT_EQ(panel.TextTrend.text(), "BECMG 1500 BR");
    EXPECT_EQ(panel.TextTrendMetrep.text(), "TREND BECMG VIS 1500M BR RMK WS WRNG");
}

TEST_F(TrendEntryTest, AnEmptyTrendLeavesOnlyTheRemarks) {
    panel.TextTrend.setText("NOSIG");
    panel.TextTrendMetrep.setText("TREND NOSIG RMK WS WRNG");
    panel.cbTrend.click();
    // A lone blank counts as empty. TREND goes together with its text, and the remark moves to the
    // start of the box without a leading blank.
    enter(trend, " ");
    EXPECT_FALSE(trend.isShown());
    EXPECT_EQ(panel.TextTrend.text(), "");
    EXPECT_EQ(panel.TextTrendMetrep.text(), "RMK WS WRNG");
}

TEST_F(TrendEntryTest, ATrendWithUnknownGroupsIsWrittenOnlyOnceAccepted) {
    panel.TextTrend.setText("NOSIG");
    panel.TextTrendMetrep.setText("TREND NOSIG");
    panel.cbTrend.click();
    // GR is a key on the TREND keypad but not a word the conversion knows, so it leads to the
    // question. Once accepted it is passed on unchanged, while 0800 still becomes VIS 0800M.
    enter(trend, "TEMPO 0800 GR");
    ASSERT_TRUE(question.isActive());
    EXPECT_EQ(question.Caption.caption(), "Ошибка!!!");
    EXPECT_EQ(question.Label1.caption(), "Неизвестная группа: \"GR\" . Принять TREND?");

    question.btnCancel.click();
    EXPECT_TRUE(trend.isActive()) << "the keypad stays open";
    EXPECT_EQ(panel.TextTrend.text(), "NOSIG") << "a refused TREND must not stand ready to be handed back";
    EXPECT_EQ(panel.TextTrendMetrep.text(), "TREND NOSIG");

    // Pressed without typing again, which also shows that the refused text is still in the keypad.
    trend.Command1.click();
    question.btnOK.click();
    EXPECT_FALSE(trend.isShown());
    EXPECT_EQ(panel.TextTrend.text(), "TEMPO 0800 GR");
    EXPECT_EQ(panel.TextTrendMetrep.text(), "TREND TEMPO VIS 0800M GR");
}

// Without a remark in the box the keypad offers a bare RMK to continue from, even when the box is
// empty.
TEST_F(TrendEntryTest, TheRemarksKeypadStartsFromTheRemarkPart) {
    const std::pair<QString, QString> cases[] = {
        {"TREND NOSIG RMK WS WRNG ", "RMK WS WRNG "}, // the part as it stands, blanks and all
        {"TREND NOSIG", "RMK"},
        {"", "RMK"},
    };
    for (const auto& [box, expected] : cases) {
        panel.TextTrendMetrep.setText(box);
        panel.cmdRMK.click();
        EXPECT_TRUE(remarks.isActive());
        EXPECT_EQ(remarks.Text1.text(), expected) << box;
        // Closes the keypad without confirming, so the next row opens it afresh from its own text.
        remarks.dismiss();
    }
}

TEST_F(TrendEntryTest, RemarksReplaceTheRemarkPartOrFollowTheTrend) {
    struct Case {
        QString box;
        QString typed;
        QString expected;
    };
    const Case cases[] = {
        {"TREND NOSIG RMK AD WRNG", " rmk cnl ad wrng ", "TREND NOSIG RMK CNL AD WRNG"},
        {"TREND NOSIG  ", "RMK WS WRNG", "TREND NOSIG RMK WS WRNG"},
        {"", "RMK WS WRNG", "RMK WS WRNG"},
    };
    for (const Case& c : cases) {
        panel.TextTrendMetrep.setText(c.box);
        panel.cmdRMK.click();
        enter(remarks, c.typed);
        // Stops the test here, because the click that follows makes sense only while the question
        // is open.
        ASSERT_TRUE(question.isShown()) << "the forecaster's words know no remark";
        question.btnOK.click();
        EXPECT_FALSE(remarks.isShown());
        EXPECT_EQ(panel.TextTrendMetrep.text(), c.expected) << c.box;
    }
}

TEST_F(TrendEntryTest, RemarksAskAboutTheLastUnknownGroup) {
    panel.TextTrend.setText("NOSIG");
    panel.TextTrendMetrep.setText("TREND NOSIG");
    panel.cmdRMK.click();
    enter(remarks, "RMK WS WRNG");
    EXPECT_EQ(question.Caption.caption(), "Ошибка!!!");
    // Of the typed groups the question names the last one, WRNG, and not WS before it.
    EXPECT_EQ(question.Label1.caption(), "Неизвестная группа: \"WRNG\" . Принять RMK?");
    // Closing the question by its box counts as a refusal: the keypad comes back and the panel
    // keeps its text.
    question.closeBox();
    EXPECT_TRUE(remarks.isActive());
    EXPECT_EQ(panel.TextTrendMetrep.text(), "TREND NOSIG");
    EXPECT_EQ(panel.TextTrend.text(), "NOSIG") << "remarks never touch the TREND for METAR";
}

TEST_F(TrendEntryTest, EmptyRemarksRemoveTheRemarkPartWithoutAQuestion) {
    panel.TextTrendMetrep.setText("TREND BECMG VIS 1500M BR RMK WS WRNG");
    panel.cmdRMK.click();
    enter(remarks, "");
    EXPECT_FALSE(question.isShown());
    EXPECT_FALSE(remarks.isShown());
    // The blank in front of RMK is removed along with the remark.
    EXPECT_EQ(panel.TextTrendMetrep.text(), "TREND BECMG VIS 1500M BR");
}

// The editor holds a copy taken when it opens and writes it back on closing only if it was edited.
// An unconditional write would undo a TREND entered on the keypad in the meantime.
TEST_F(TrendEntryTest, TheLargeEditorGivesBackOnlyAnEditedText) {
    TextBox& box = panel.TextTrendMetrep;
    ZoomWindow& zoom = entry.frmZoomMet;
    box.setText("TREND NOSIG");
    panel.cmdZoomTrend.click();
    ASSERT_TRUE(zoom.isShown());
    EXPECT_TRUE(windows.isActive(WindowStack::MainWindow)) << "not modal";
    EXPECT_EQ(entry.txtZoomMet.text(), "TREND NOSIG");
    EXPECT_FALSE(entry.txtZoomMet.isLocked());

    // A TREND entered on the keypad meanwhile outlives the editor that was left as it was.
    panel.cbTrend.click();
    enter(trend, "BECMG 1500 BR");
    zoom.close();
    EXPECT_FALSE(zoom.isShown());
    EXPECT_EQ(box.text(), "TREND BECMG VIS 1500M BR");

    panel.cmdZoomTrend.click();
    entry.txtZoomMet.setText("TREND BECMG VIS 1500M BR RMK MOD WS");
    zoom.close();
    EXPECT_EQ(box.text(), "TREND BECMG VIS 1500M BR RMK MOD WS");

    // Opening it again while it is open takes the box anew.
    panel.cmdZoomTrend.click();
    // Opening again must discard this edit and the fact that there was one, or closing would put
    // the old text over TREND NOSIG.
    entry.txtZoomMet.setText("dropped");
    box.setText("TREND NOSIG");
    panel.cmdZoomTrend.click();
    EXPECT_EQ(entry.txtZoomMet.text(), "TREND NOSIG");
    zoom.close();
    EXPECT_EQ(box.text(), "TREND NOSIG");
}

TEST_F(TrendEntryTest, TheLargeViewShowsTheMetReportAndWritesNothing) {
    panel.Metrep.setText("MET REPORT UUWW 141030Z WIND 250/4MPS");
    panel.cmdZoomMetrep.click();
    ZoomWindow& view = entry.frmZoomMetrep;
    ASSERT_TRUE(view.isShown());
    EXPECT_TRUE(entry.txtZoomMetrep.isLocked());
    EXPECT_EQ(entry.txtZoomMetrep.text(), "MET REPORT UUWW 141030Z WIND 250/4MPS");
    // The lock is for the person at the window; the test changes the text from code to prove that
    // closing this view writes to neither box.
    entry.txtZoomMetrep.setText("changed");
    view.close();
    EXPECT_EQ(panel.Metrep.text(), "MET REPORT UUWW 141030Z WIND 250/4MPS");
    EXPECT_EQ(panel.TextTrendMetrep.text(), "");
}

/// The words that a keypad offers, in its order.
QStringList wordsOf(const KeypadLayout& layout) {
    QStringList found;
    for (const KeypadRow& row : layout.rows)
        for (const auto* block : {&row.left, &row.right})
            for (const KeypadKey& key : *block)
                if (key.role == KeyRole::Word) found << key.caption;
    return found;
}

TEST(ForecasterKeypads, OfferTheirWordsOnLightYellow) {
    const QStringList trendWords =
        QString("NOSIG BECMG TEMPO FM TL AT G P VRB MPS KT FT + 1 2 3 4 5 6 7 8 9 0 00 - / N S W E NW NE SW SE MOV D A "
                "H NSW CAVOK FZ SH TS BL DR DZ RA SN SG PL IC GR DS SS PO FC FG BR SA DU HZ FU VA SQ GS BCFG MIFG PRFG "
                "SKC NSC CB TCU 560001 FEW SCT BKN OVC VV")
            .split(' ');
    const KeypadLayout trend = frmTrendLayout();
    // Compared unsorted, so moving a key on the TREND keypad fails here as well as adding or
    // removing one.
    EXPECT_EQ(wordsOf(trend), trendWords);

    QStringList remarkWords = trendWords;
    // A remark does not start a change or give its period, so these five keys are missing from the
    // remarks keypad; the rest of the TREND words are shared.
    for (const char* change : {"NOSIG", "BECMG", "TEMPO", "FM", "TL"})
        remarkWords.removeOne(change);
    remarkWords << "RMK"
                << "AND"
                << "END"
                << "#"
                << "WS WRNG"
                << "AD WRNG"
                << "MOD WS"
                << "SEV WS"
                << "IN APCH"
                << "IN CLIMB-OUT"
                << "RWY"
                << "MBST"
                << "OBS"
                << "FCST"
                << "FNA"
                << "LOSS"
                << "GAIN"
                << "WIND"
                << "SFC"
                << "RIME"
                << "VALID"
                << "NC"
                << "REP AT"
                << "TOX CHEM"
                << "HVY"
                << "SFC WSPD"
                << "SFC WIND"
                << "MAX"
                << "MIN SFC T MS"
                << "MAX SFC T PS"
                << "INTSF"
                << "WKN"
                << "CELL"
                << "CNL WS WRNG"
                << "CNL AD WRNG";
    const KeypadLayout rmk = frmRMKLayout();
    QStringList offered = wordsOf(rmk);
    // Sorting both lists leaves the places of the keys free but still catches a missing, extra or
    // doubled word.
    offered.sort();
    remarkWords.sort();
    EXPECT_EQ(offered, remarkWords);

    WindowStack windows;
    for (const KeypadLayout& layout : {trend, rmk}) {
        const Keypad keypad{windows, layout}; // one key of each kind, or it refuses
        EXPECT_EQ(keypad.Caption.caption(), "Trend") << layout.name;
        EXPECT_EQ(keypad.Text1.backColor(), QColor(192, 255, 255)) << layout.name;
    }
    // Both windows have the caption Trend, so the confirm button is what tells the two keypads
    // apart.
    EXPECT_EQ(Keypad(windows, trend).Command1.caption(), "Ввести тренд");
    EXPECT_EQ(Keypad(windows, rmk).Command1.caption(), "Ввести RMK");
}

TEST_F(TrendEntryTest, TheScreensShowTheirWindows) {
    // Declared before screens and so destroyed after it, which keeps the parent alive as long as
    // the windows that were given it.
    QWidget owner;
    TrendEntryWindows screens{entry, &owner};

    // Taken over by the keypad and confirmed unchanged below. The window closes at once, which it
    // would not do if a group were unknown.
    panel.TextTrend.setText("BECMG FM1030 24008G13MPS 1500 BR BKN004");
    panel.cbTrend.click();
    EXPECT_TRUE(screens.frmTrend.isVisible());
    EXPECT_EQ(screens.frmTrend.windowTitle(), "Trend");
    EXPECT_EQ(screens.frmTrend.findChild<QPlainTextEdit*>("Text1")->toPlainText(), panel.TextTrend.text());
    // Clicks the real button, so the path from the widget through the keypad and back to the
    // window's visibility is covered.
    screens.frmTrend.findChild<QPushButton*>("Command1")->click();
    EXPECT_FALSE(screens.frmTrend.isVisible());

    panel.TextTrendMetrep.setText("TREND BECMG VIS 1500M BR");
    panel.cmdZoomTrend.click();
    ZoomWindowWidget& zoom = screens.frmZoomMet;
    ASSERT_TRUE(zoom.isVisible());
    // A notice raised while the large windows are open comes in front of them.
    for (const QWidget* large :
         {static_cast<QWidget*>(&screens.frmZoomMet), static_cast<QWidget*>(&screens.frmZoomMetrep)})
        EXPECT_FALSE(large->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << large->objectName().toStdString();
    EXPECT_EQ(zoom.objectName(), "frmZoomMet");
    EXPECT_EQ(zoom.windowTitle(), "Текст TREND  для  MET REPORT");
    QPlainTextEdit* editor = zoom.findChild<QPlainTextEdit*>("txtZoomMet");
    // Stops before the pointer is used: findChild gives null when no child has that type and
    // object name.
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->isReadOnly());
    EXPECT_TRUE(editor->font().bold());
    editor->setPlainText("TREND BECMG VIS 1500M BR RMK MOD WS");
    // Closing the widget has to end in the same write-back as closing the model, with the text
    // typed into the real editor.
    zoom.close(); // the close box
    EXPECT_FALSE(zoom.isVisible());
    EXPECT_EQ(panel.TextTrendMetrep.text(), "TREND BECMG VIS 1500M BR RMK MOD WS");

    panel.Metrep.setText("MET REPORT UUWW 141030Z");
    panel.cmdZoomMetrep.click();
    ASSERT_TRUE(screens.frmZoomMetrep.isVisible());
    EXPECT_EQ(screens.frmZoomMetrep.windowTitle(), "Текст сообщения MET REPORT");
    EXPECT_TRUE(screens.frmZoomMetrep.findChild<QPlainTextEdit*>("txtZoomMetrep")->isReadOnly());
    screens.frmZoomMetrep.close();
    // The model must learn that its window was closed, or it would go on counting as shown.
    EXPECT_FALSE(entry.frmZoomMetrep.isShown());
}

} // namespace
} // namespace nuvra::forecaster
