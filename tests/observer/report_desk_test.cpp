/*
 * Runs a started observer station without its window. Each test picks a hand-over mode and a time,
 * types into the panel's boxes and clicks its buttons. It then compares what the click left
 * behind: the queue of telegrams, the report state, the journal, the status label and the messages
 * shown to the observer. The mode decides how a text becomes a telegram: TelegraphPC lays the text
 * out itself, while the other modes fill a template and refuse the send when none fits. The queue
 * is not emptied between clicks, so tests clear it where they count from zero.
 */
#include "tests/support/observer_rig.h"

namespace nuvra::observer {
namespace {

// Year and month, then day and month: it has to agree with the date given to the rig and to at(),
// which is 14 March 2031 throughout.
constexpr auto Today = "2031_03/14_03";
// Up to Q1013 this is 52 characters, and NOSIG would bring it to 58, past the 55 of a first line.
// A shorter text would leave the line break in mode TelegraphPC untested.
constexpr auto Metar = "METAR UUWW 141230Z 25004MPS 9999 SCT020 05/M02 Q1013 NOSIG";
// The word SPECIAL at the start matters: it gives the status "SPECIAL отправлено" and a marked
// journal entry, where a MET REPORT gives "METREP передано".
constexpr auto Special = "SPECIAL UUWW 141241Z WIND RWY 25 TDZ 250/4MPS VIS RWY 25 TDZ 1500M";

/// A started observer and its desk. The templates name their section, so a telegram shows which was used.
struct ReportDeskTest : testing::Test {
    ReportDeskTest() {
        EXPECT_TRUE(started);
        // SYNOP gets no section here, which is what makes its sending fail in the template modes.
        for (const QString section :
             {"Metar_M", "Metar_D", "Speci", "Metar_M_COR", "Metar_D_COR", "Metar_M_OPOZ", "Metar_D_OPOZ", "Speci_COR"})
            station.links.TelShablony[section] = section + " {DATE}\r\r\n{TEXT}=";
        // The entries of VidTelegr stand in the same order as TelegrDop, so index 1 means WAREP in
        // both. WAREP has no {DATE}, so its telegrams carry no time of their own.
        station.links.TelegrDop = {{"AVIA", "AVIA {DATE}\r\r\n{TEXT}"}, {"WAREP", "WAREP\r\r\n{TEXT}"}};
        panel.VidTelegr.setItems({"AVIA", "WAREP"});
        // Drops whatever was shown during the start, so that tests can compare the whole list of
        // messages.
        rig.person->read.clear();
    }

    void mode(HandOver handOver) { station.settings.VidPosilkiSvodki = handOver; }
    // Sets the station's time directly and advances no clock. The qualified name is needed: inside
    // this struct a plain at would find this method instead of the helper that parses the time.
    void at(const QString& time) { station.TekVremya = nuvra::at(time); }
    // A telegram whose kind is empty shows up as ": " followed by its text.
    QStringList waiting() const {
        QStringList texts;
        for (const Telegram& telegram : station.links.TelegrOchered)
            texts += telegram.kind + ": " + telegram.text;
        return texts;
    }
    QStringList journal() const { return rig.journal(Today); }

    // Members are initialised in the order they are declared, so the program is started before the
    // references below are taken from it. Moving rig or started further down would break that.
    ObserverRig rig{"2031-03-14 12:20:00"};
    bool started = rig.start();
    Workstation& station = rig.station();
    Panel& panel = station.panel;
    GalenHandOver& galen = rig.program->cycle().galen();
    TelegraphLink& telegraph = rig.program->cycle().telegraph();
};

// The term comes from the clock here, not from the text: the first case sends a METAR of 141230Z
// under the date 141200.
TEST_F(ReportDeskTest, AMetarTakesTheTemplateAndDateOfItsHalfHourTerm) {
    mode(HandOver::TemplatesOnly);
    panel.txtMetar.setText(Metar);
    // The change to the next term comes at 26:50 and 56:50. One second decides between 12:00 with
    // the template for the full hour (Metar_M) and 12:30 with the one for the half hour (Metar_D).
    // At 23:56:50 the term is midnight, so the day moves on to 15 as well.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"2031-03-14 12:26:49", "METAR: Metar_M 141200\r\r\n"},
        {"2031-03-14 12:26:50", "METAR: Metar_D 141230\r\r\n"},
        {"2031-03-14 23:56:50", "METAR: Metar_M 150000\r\r\n"},
    };
    for (const auto& [time, head] : cases) {
        station.links.TelegrOchered.clear();
        at(time);
        panel.cmSendMETAR.click();
        ASSERT_THAT(waiting(), SizeIs(1)) << time;
        EXPECT_TRUE(waiting()[0].startsWith(head)) << waiting()[0];
    }
    EXPECT_THAT(journal().filter("Отправлен METAR"), IsEmpty()) << "the hand-over journals in these modes";

    // A SPECI is not rounded to a half hour: its date is 141241, not 141230. The queue is left
    // uncleared, so the METAR of the last case still stands before it.
    panel.txtMetar.setText("SPECI UUWW 141241Z 25012G18MPS 1500 BR");
    at("2031-03-14 12:41:30");
    panel.cmSendMETAR.click();
    EXPECT_TRUE(waiting().last().startsWith("SPECI: Speci 141241\r\r\n")) << waiting().last();
    EXPECT_THAT(waiting(), SizeIs(2)) << "a second send queues behind the first";
}

// One click sends the METAR and records the MET REPORT beside it, so both halves have to be
// checked: what was sent is remembered, the boxes are locked, and the correction and late boxes
// are filled for a possible next step.
TEST_F(ReportDeskTest, SendingAMetarRecordsItsMetReportAndPreparesTheCorrections) {
    mode(HandOver::TelegraphPC);
    at("2031-03-14 12:30:10");
    panel.txtMetar.setText(Metar);
    panel.txtMetRep.setText(Special);
    // The reason moves into the report state and both labels are emptied, so it cannot stay on
    // show for the next report.
    panel.lbSPLmotiv.setCaption("Ухудшение видимости");
    panel.LabelPrS.setCaption("По требованию наблюдателя");
    // The direction is read from the caption, so the degree sign has to be dropped: "250°" becomes
    // 250.
    panel.L_Fsr10m.setCaption("250°");
    station.reports.ZnachMetar.MDV = 9999;
    // The text sent holds no SPECI, so the box for SPECI corrections must keep what it had.
    panel.TxtCorSpeci.setText("untouched");
    panel.cmSendMETAR.click();

    const ReportState& reports = station.reports;
    EXPECT_EQ(reports.PoslMetar, Metar);
    EXPECT_EQ(reports.PoslMetRep, Special);
    EXPECT_EQ(reports.PrichinaSpecial, "Ухудшение видимости");
    EXPECT_TRUE(reports.MetRepOtpravlen);
    EXPECT_EQ(reports.NaprMetarOtpr, 250);
    EXPECT_EQ(reports.ZnachMetarOtpr.MDV, 9999);
    EXPECT_EQ(panel.LabelPrS.caption(), "");
    EXPECT_EQ(panel.lbSPLmotiv.caption(), "");
    EXPECT_EQ(panel.txtCorMetar.text(), "METAR COR UUWW 141230Z 25004MPS 9999 SCT020 05/M02 Q1013 NOSIG");
    EXPECT_EQ(panel.TxtOpoz.text(), Metar);
    EXPECT_EQ(panel.TxtCorSpeci.text(), "untouched");
    EXPECT_TRUE(panel.txtMetar.isLocked());
    EXPECT_EQ(panel.txtMetar.backColor(), color::LightGrey);
    EXPECT_TRUE(panel.txtMetRep.isLocked());
    EXPECT_FALSE(panel.cmSendMETREP.isEnabled());
    // 59 characters: the line breaks before the group that would pass the 55 of a first line.
    EXPECT_THAT(waiting(), ElementsAre("METAR: METAR UUWW 141230Z 25004MPS 9999 SCT020 05/M02 Q1013\r\r\nNOSIG"));
    // Both halves write to the same label and the MET REPORT comes last, so its status hides that
    // of the METAR.
    EXPECT_EQ(panel.LabelMSG.caption(), "Сообщение SPECIAL отправлено в 12:30") << "the last status that applies";
    EXPECT_THAT(journal(), testing::Contains(Holds(QString{"Отправлен "} + Metar)));
    EXPECT_THAT(journal(), testing::Contains(Holds(QString{"* !!! * Отправлено "} + Special)));
}

// The telegram has to be made before anything is recorded or locked. If it fails, the MET REPORT
// half must not go through either.
TEST_F(ReportDeskTest, ATelegramThatCannotBeMadeChangesNothing) {
    const auto expectUnchanged = [&](const char* what) {
        EXPECT_EQ(station.reports.PoslMetar, "before") << what;
        EXPECT_EQ(station.reports.PoslMetRep, "before") << what;
        EXPECT_FALSE(panel.txtMetar.isLocked()) << what;
        EXPECT_TRUE(panel.cmSendMETREP.isEnabled()) << what;
        EXPECT_THAT(waiting(), IsEmpty()) << what;
        EXPECT_THAT(panel.LabelMSG.caption(), testing::Not(Holds("отправлено"))) << what;
        EXPECT_THAT(panel.LabelMSG.caption(), testing::Not(Holds("передано"))) << what;
    };
    // Marker values: a send that records its text before it fails would overwrite them.
    station.reports.PoslMetar = station.reports.PoslMetRep = "before";
    panel.txtMetar.setLocked(false);
    panel.txtMetRep.setText(Special);

    mode(HandOver::TelegraphPC);
    // Sixty characters without a blank give the layout no place to break the line.
    panel.txtMetar.setText(QString{"METAR UUWW 141230Z "} + QString(60, 'X'));
    panel.cmSendMETAR.click();
    expectUnchanged("a group too long");
    EXPECT_THAT(rig.person->read, ElementsAre(Holds("Телеграмма не отправлена")));

    // These modes choose the template by the word METAR or SPECI, so a text without either is
    // refused. Mode TelegraphPC would send the same text as it stands.
    for (const HandOver handOver :
         {HandOver::GalenFolders, HandOver::TemplatesOnly, HandOver::TelegraphPCWithTemplates}) {
        mode(handOver);
        rig.person->read.clear();
        panel.txtMetar.setText("UUWW 141230Z 25004MPS 9999");
        panel.cmSendMETAR.click();
        expectUnchanged("no keyword");
        EXPECT_THAT(rig.person->read, ElementsAre(Holds("не отправлена")));
        EXPECT_EQ(panel.LabelMSG.backColor(), MSGColors::Error);

        // At 12:40 the term is 12:30, so Metar_D is the template picked, and without {TEXT} the
        // report would be lost from the telegram.
        station.links.TelShablony["Metar_D"] = "no place for the text";
        panel.txtMetar.setText(Metar);
        at("2031-03-14 12:40:00");
        panel.cmSendMETAR.click();
        expectUnchanged("a template without its text");
        EXPECT_THAT(rig.person->read.last(), Holds("не отправлена"));
        // In mode GalenFolders a successful send disables this button until the hand-over is done.
        // A failed one must not leave it disabled, as no hand-over follows.
        EXPECT_TRUE(panel.SendSvodka.isEnabled());
    }
}

// A correction or a late METAR is sent after its term, so the clock would give the wrong one. A
// SPECI COR differs: it is dated by the clock, 141258, although its text says 141241Z.
TEST_F(ReportDeskTest, CorrectionsAndLateMetarsTakeTheTermOfTheirOwnTimeGroup) {
    mode(HandOver::GalenFolders);
    at("2031-03-14 12:58:00"); // the clock's term would be 13:00
    panel.txtCorMetar.setText("METAR COR UUWW 141230Z 25004MPS 9999 SCT020");
    panel.cmSendCorM.click();
    panel.TxtOpoz.setText("METAR UUWW 141200Z 25004MPS 9999 SCT020");
    panel.cmSendOpoz.click();
    panel.TxtCorSpeci.setText("SPECI COR UUWW 141241Z 25012MPS 1500 BR");
    panel.cmSendCorS.click();
    EXPECT_THAT(waiting(),
                ElementsAre("METAR COR: Metar_D_COR 141230\r\r\nMETAR COR UUWW 141230Z 25004MPS 9999 SCT020=",
                            "METAR: Metar_M_OPOZ 141200\r\r\nMETAR UUWW 141200Z 25004MPS 9999 SCT020=",
                            "SPECI COR: Speci_COR 141258\r\r\nSPECI COR UUWW 141241Z 25012MPS 1500 BR="));
    // Every send replaces the last report, whatever its kind, so the SPECI COR sent last is what
    // remains.
    EXPECT_EQ(station.reports.PoslMetar, "SPECI COR UUWW 141241Z 25012MPS 1500 BR");
    EXPECT_EQ(panel.txtCorMetar.text(), "METAR COR UUWW 141200Z 25004MPS 9999 SCT020") << "from the late METAR";
    EXPECT_EQ(panel.LabelMSG.caption(), "Сообщение SPECI COR отправлено в 12:58");
    EXPECT_FALSE(panel.SendSvodka.isEnabled()) << "mode 2 waits for the hand-over";

    station.links.TelegrOchered.clear();
    // The METAR correction box accepts no SPECI: there is no METAR term to take a template from.
    // The single message also shows that the three sends before raised none.
    panel.txtCorMetar.setText("SPECI COR UUWW 141241Z 25012MPS 1500 BR");
    panel.cmSendCorM.click();
    EXPECT_THAT(waiting(), IsEmpty());
    EXPECT_THAT(rig.person->read, ElementsAre(Holds("не отправлена")));
}

// No template is used in this mode, so the telegrams have no head and no closing "=". Both texts
// fit on one line.
TEST_F(ReportDeskTest, InModeOneCorrectionsAreLaidOutAndJournaled) {
    mode(HandOver::TelegraphPC);
    at("2031-03-14 12:45:00");
    panel.TxtOpoz.setText("METAR UUWW 141230Z 25004MPS 9999");
    panel.cmSendOpoz.click();
    panel.TxtCorSpeci.setText("SPECI COR UUWW 141241Z 25012MPS 1500 BR");
    panel.cmSendCorS.click();
    EXPECT_THAT(waiting(), ElementsAre("METAR: METAR UUWW 141230Z 25004MPS 9999",
                                       "SPECI COR: SPECI COR UUWW 141241Z 25012MPS 1500 BR"));
    EXPECT_THAT(journal(), testing::Contains(Holds("Отправлен METAR UUWW 141230Z 25004MPS 9999")));
    EXPECT_THAT(journal(), testing::Contains(Holds("* !!! * Отправлено SPECI COR UUWW")));
}

// The counterpart of the refusal in the template modes: here the word only names the telegram's
// kind, so without it the kind is empty and the journal gets no entry.
TEST_F(ReportDeskTest, InModeOneATextWithoutItsWordGoesAsItStands) {
    mode(HandOver::TelegraphPC);
    at("2031-03-14 12:45:00");
    panel.txtMetRep.setText("MET REPORT UUWW 141230Z WIND RWY 25 TDZ 250/4MPS");
    panel.txtCorMetar.setText("untouched");
    panel.txtMetar.setText("UUWW 141230Z 25004MPS 9999");
    panel.cmSendMETAR.click();
    EXPECT_EQ(station.reports.PoslMetar, "UUWW 141230Z 25004MPS 9999");
    EXPECT_EQ(panel.txtCorMetar.text(), "untouched") << "no word, no correction";
    EXPECT_EQ(panel.LabelMSG.caption(), "Сообщение METREP передано в 12:45") << "the METAR half has no status";

    panel.TxtOpoz.setText("UUWW 141200Z 25004MPS 9999");
    panel.cmSendOpoz.click();
    EXPECT_THAT(waiting(), ElementsAre(": UUWW 141230Z 25004MPS 9999", ": UUWW 141200Z 25004MPS 9999"));
    EXPECT_THAT(rig.person->read, IsEmpty());
    EXPECT_THAT(journal().filter("Отправлен UUWW"), IsEmpty());
    // Unlike a normal send, a late one copies its text to the correction box even without the
    // word. COR is missing because there is no METAR to put it behind.
    EXPECT_EQ(panel.txtCorMetar.text(), "UUWW 141200Z 25004MPS 9999");

    // A SPECI that speaks of a METAR: both corrections are prepared, the telegram is a SPECI.
    station.links.TelegrOchered.clear();
    // The words are looked for anywhere in the text, so this one counts as both. COR goes behind
    // the word wherever it stands, hence "RMK METAR COR MISSED", while SPECI decides the
    // telegram's kind.
    panel.txtMetar.setText("SPECI UUWW 141241Z 1500 BR RMK METAR MISSED");
    panel.cmSendMETAR.click();
    EXPECT_EQ(panel.TxtCorSpeci.text(), "SPECI COR UUWW 141241Z 1500 BR RMK METAR MISSED");
    EXPECT_EQ(panel.txtCorMetar.text(), "SPECI UUWW 141241Z 1500 BR RMK METAR COR MISSED");
    EXPECT_EQ(panel.TxtOpoz.text(), "SPECI UUWW 141241Z 1500 BR RMK METAR MISSED");
    EXPECT_THAT(waiting(), ElementsAre("SPECI: SPECI UUWW 141241Z 1500 BR RMK METAR MISSED"));
}

// This button queues no telegram: it only updates the report state, locks the box and sets the
// status.
TEST_F(ReportDeskTest, TheMetReportAloneIsRecordedForTheFrameOnly) {
    panel.txtMetRep.setText("MET REPORT UUWW 141230Z WIND RWY 25 TDZ 250/4MPS");
    panel.lbSPLmotiv.setCaption("reason");
    at("2031-03-14 12:31:00");
    panel.cmSendMETREP.click();
    EXPECT_EQ(station.reports.PoslMetRep, "MET REPORT UUWW 141230Z WIND RWY 25 TDZ 250/4MPS");
    EXPECT_EQ(station.reports.PrichinaSpecial, "reason");
    EXPECT_EQ(panel.lbSPLmotiv.caption(), "");
    EXPECT_TRUE(station.reports.MetRepOtpravlen);
    EXPECT_TRUE(panel.txtMetRep.isLocked());
    EXPECT_FALSE(panel.cmSendMETREP.isEnabled());
    EXPECT_THAT(waiting(), IsEmpty());
    EXPECT_EQ(panel.LabelMSG.caption(), "Сообщение METREP передано в 12:31");
}

TEST_F(ReportDeskTest, TheSynopIsLaidOutInModeOneAndHasNoTemplateInTheOthers) {
    mode(HandOver::TelegraphPC);
    at("2031-03-14 12:20:00");
    panel.TextSynop.setText("");
    panel.Comm2_Peredacha.click();
    EXPECT_THAT(waiting(), IsEmpty()) << "an empty box";
    EXPECT_EQ(panel.LabelMSG.caption(), "");

    panel.TextSynop.doubleClick();
    EXPECT_FALSE(panel.TextSynop.isLocked());
    EXPECT_EQ(panel.TextSynop.backColor(), color::Yellow);
    // Leaving the box stores a trimmed copy, but the telegram and the journal take the box's own
    // text. That is why the expected strings below keep the outer blanks.
    panel.TextSynop.setText(" AAXX 14121 33000 425 ");
    panel.TextSynop.leave();
    EXPECT_EQ(station.reports.TextSynopOtpr, "AAXX 14121 33000 425");
    EXPECT_TRUE(panel.TextSynop.isLocked());
    panel.Comm2_Peredacha.click();
    EXPECT_THAT(waiting(), ElementsAre("SYNOP:  AAXX 14121 33000 425 "));
    EXPECT_EQ(panel.LTimeSYNOP.caption(), "Это сообщение отправлено в 12:20");
    EXPECT_THAT(journal().last(), Holds("Отправлен SYNOP -  AAXX 14121 33000 425 "));

    station.links.TelegrOchered.clear();
    // The same text that was just accepted now fails, since the templates hold no section for a
    // SYNOP.
    mode(HandOver::GalenFolders);
    panel.Comm2_Peredacha.click();
    EXPECT_THAT(waiting(), IsEmpty());
    EXPECT_THAT(rig.person->read, ElementsAre(Holds("не отправлена")));
}

// Leaving the box stores its text under the selected kind, and selecting a kind brings it back.
// AVIA is the exception: it stores its text too, but each selection starts again from the day,
// hour and minute, here 14, 08 and 05.
TEST_F(ReportDeskTest, FurtherTelegramsKeepTheirTextsByKind) {
    at("2031-03-14 08:05:00");
    panel.VidTelegr.setIndex(1); // WAREP
    // Ten characters over the limit: only 300 come back when WAREP is selected again.
    panel.EditSvodka.setText(QString(310, 'W'));
    panel.EditSvodka.leave();
    panel.VidTelegr.setIndex(0); // AVIA starts from a fresh time group
    EXPECT_EQ(panel.EditSvodka.text(), "1408051 ");
    panel.EditSvodka.setText("typed for AVIA");
    panel.EditSvodka.leave();
    panel.VidTelegr.pick(0);
    EXPECT_EQ(panel.EditSvodka.text(), "1408051 ");
    panel.VidTelegr.setIndex(1);
    EXPECT_EQ(panel.EditSvodka.text(), QString(300, 'W'));

    panel.VidTelegr.setItems({});
    // Opening the page with no kinds configured adds one empty entry, so the list is never without
    // a row.
    panel.TabReport.setIndex(report_page::OtherTelegrams);
    ASSERT_THAT(panel.VidTelegr.items(), SizeIs(1));
    // The empty entry has the same index as AVIA had. Storing by index alone would overwrite
    // AVIA's text with "nowhere", which the last check rules out.
    panel.VidTelegr.setIndex(0); // the empty entry
    panel.EditSvodka.setText("nowhere");
    panel.EditSvodka.leave();
    panel.SendSvodka.click();
    EXPECT_THAT(station.links.TelegrOchered, IsEmpty());
    EXPECT_FALSE(station.links.galen.inFlight);
    EXPECT_THAT(station.links.galen.OcheredGalen, IsEmpty());
    EXPECT_EQ(station.reports.TekstTelegrDop.at(0), "typed for AVIA") << "the empty entry stores nothing";
}

// The METAR is still waiting, so the further telegram has to go behind it and not past it.
TEST_F(ReportDeskTest, FurtherTelegramsQueueBehindAWaitingReportInModeFour) {
    mode(HandOver::TelegraphPCWithTemplates);
    at("2031-03-14 12:41:00");
    panel.txtMetar.setText(Metar);
    panel.cmSendMETAR.click();
    panel.VidTelegr.setIndex(1);
    panel.EditSvodka.setText("FIRST LINE\nSECOND LINE");
    panel.SendSvodka.click();
    ASSERT_THAT(station.links.TelegrOchered, SizeIs(2));
    const Telegram& further = station.links.TelegrOchered.back();
    EXPECT_EQ(further.kind, "WAREP");
    // Line ends become CR CR LF in the telegram only; the report field keeps the text as it was
    // typed.
    EXPECT_EQ(further.text, "WAREP\r\r\nFIRST LINE\r\r\nSECOND LINE");
    EXPECT_EQ(further.report, "FIRST LINE\nSECOND LINE");

    // A template without {TEXT} is refused here as it is for reports, and the two telegrams
    // already waiting stay.
    station.links.TelegrDop[1].Shablon = "WAREP without its text";
    panel.SendSvodka.click();
    EXPECT_THAT(station.links.TelegrOchered, SizeIs(2));
    EXPECT_THAT(rig.person->read.last(), Holds("не отправлена"));
}

TEST_F(ReportDeskTest, BoxesAnswerTheObserversClicks) {
    panel.txtMetar.setLocked(true);
    panel.txtMetar.click();
    EXPECT_NE(panel.txtMetar.backColor(), color::PaleCyan);
    panel.txtMetar.setLocked(false);
    panel.txtMetar.click();
    EXPECT_EQ(panel.txtMetar.backColor(), color::PaleCyan);

    // The two TREND boxes take turns in one place: a click on one hides it and shows the other,
    // and the text must survive the round trip.
    panel.TextTrend.setText("NOSIG");
    panel.TextTrend.click();
    EXPECT_FALSE(panel.TextTrend.isVisible());
    EXPECT_TRUE(panel.TextTrendMetrep.isVisible());
    panel.TextTrendMetrep.click();
    EXPECT_TRUE(panel.TextTrend.isVisible());
    EXPECT_EQ(panel.TextTrend.text(), "NOSIG");

    panel.OptionCor.setIndex(1);
    EXPECT_FALSE(panel.txtCorMetar.isVisible());
    EXPECT_TRUE(panel.TxtCorSpeci.isVisible() && panel.cmSendCorS.isVisible());
    panel.OptionCor.setIndex(0);
    EXPECT_TRUE(panel.txtCorMetar.isVisible() && !panel.cmSendCorS.isVisible());

    // While the link to the forecaster is up, the TREND comes from there and typing it is refused.
    // With the link down the same click opens the keypad and adds no second message.
    station.links.SvyazSinoptOK = true;
    panel.cbTrendMetar.click();
    EXPECT_THAT(rig.person->read,
                ElementsAre("При наличии связи с НУВРА Синоптика ручной ввода TREND-а невозможен!!!"));
    station.links.SvyazSinoptOK = false;
    panel.cbTrendMetar.click();
    EXPECT_THAT(rig.person->read, SizeIs(1));
    EXPECT_TRUE(rig.program->entry().frmTrend.keypad().isActive()) << "the observer types the TREND";
}

// The two flags are set by hand, so the outcome does not depend on a tick having updated them.
// With SrokMetarOn off, the demand forms a SPECI and a SPECIAL with the observer's demand as
// reason; with it on, a routine METAR.
TEST_F(ReportDeskTest, FormingOnDemandFollowsTheWindowOfTheHalfHour) {
    station.reports.SrokMetarOn = false;
    station.reports.ProvSpeciOn = true;
    at("2031-03-14 12:20:00");
    panel.genMETAR.click();
    EXPECT_EQ(panel.LabelPrS.caption(), "По требованию наблюдателя");
    EXPECT_EQ(panel.lbSPLmotiv.caption(), "По требованию наблюдателя");
    EXPECT_THAT(panel.txtMetar.text(), Holds("SPECI"));
    EXPECT_THAT(panel.txtMetRep.text(), Holds("SPECIAL"));
    EXPECT_FALSE(panel.txtMetar.isLocked());
    EXPECT_FALSE(panel.txtMetRep.isLocked());

    station.reports.SrokMetarOn = true;
    station.reports.ProvSpeciOn = false;
    at("2031-03-14 12:29:00");
    // Counted as a difference, because the journal may already hold proposals from before this
    // click.
    const auto proposals = [&] { return journal().filter("Предложено METAR").size(); };
    const qsizetype before = proposals();
    panel.genMETAR.click();
    EXPECT_EQ(proposals() - before, 2) << "the routine reports are formed twice";
    EXPECT_THAT(panel.txtMetar.text(), Holds("METAR"));
}

} // namespace
} // namespace nuvra::observer
