#include "common/no_value.h"
#include "tests/support/observer_rig.h"

// A half hour of the sample station, from the instruments' bytes to the telegraph PC's: the routine reports formed
// at :29 and :30 and sent, a bank of fog that brings a SPECI at once, and its lifting, which brings one after the
// improvement has lasted nine minutes.
namespace nuvra::observer {
namespace {

using namespace std::chrono_literals;

const QString Today = "2031_03/14_03";

/// Fog over runway end 1, the working end, from 10:33 to 10:39; clear air at the other places throughout.
constexpr auto FogStory = "seed 7\n"
                          "wind 0 1 250 4.0 0.4\nwind 0 2 250 4.0 0.4\n"
                          "visibility 0 0 8000\nvisibility 0 2 8000\n"
                          "visibility 0 1 8000\nvisibility 12.5 1 8000\nvisibility 13 1 500\n"
                          "visibility 19 1 500\nvisibility 19.5 1 8000\n";

/// A telegram as the sample's templates make it from a report and its date: the channel's sequence, the addressee
/// and the origin, the report closed by "=", and the end of the message.
QString telegram(const QString& letter, const QString& date, const QString& report) {
    return "\x01РР" + letter + "\r\r\nГГ УКННЫМЫЬ\r\r\n" + date + " УКННЫЫЫЬ\r\r\n" + report + "=\r\r\nНННН\x03";
}

/// The reports end with the runway state that start-up shows; with it the first line would be longer than the
/// telegram's 56 characters, so the group starts the second.
QString runwayStateOnSecondLine(QString report) {
    return report.replace(" R25/CLRD// ", "\r\r\nR25/CLRD// ");
}

class ReportScenario : public testing::Test {
protected:
    ReportScenario() {
        rig.setStory(FogStory);
        EXPECT_TRUE(rig.start());
    }

    /// Runs to the first second of the next minute, whose pass has run the minute's jobs.
    void nextMinute() { rig.clock.advanceTo(rig.clock.now().startOf(1min) + 1min + 1s); }
    /// The operator sends what the METAR box holds, a few seconds into the minute.
    void send() {
        rig.clock.advance(4s);
        rig.panel().cmSendMETAR.click();
    }
    const QStringList& taken() const { return rig.world->telegraphs().at(0)->taken(); }
    /// The ten-minute visibility, "above the greatest" counted as just above it.
    int mdv10() {
        const int value = rig.station().Znach10Min.MDV10;
        return value == MDVAboveMax ? 6001 : value;
    }
    QString reason() { return rig.panel().LabelPrS.caption(); }

    ObserverRig rig{"2031-03-14 10:20:00"};
};

TEST_F(ReportScenario, FormsSendsAndProposesSpecisAcrossAHalfHour) {
    Panel& panel = rig.panel();
    rig.runUntil("2031-03-14 10:29:01");
    const QString proposed = panel.txtMetar.text();
    EXPECT_TRUE(proposed.startsWith("METAR UKNN 141030Z ")) << proposed.toStdString();
    EXPECT_THAT(proposed.toStdString(), testing::HasSubstr(" 9999 "));
    EXPECT_TRUE(panel.txtMetar.isLocked());
    EXPECT_FALSE(panel.cmSendMETAR.isEnabled());

    rig.runUntil("2031-03-14 10:30:01"); // formed again, and open for sending
    const QString metar = panel.txtMetar.text();
    EXPECT_TRUE(metar.startsWith("METAR UKNN 141030Z ")) << metar.toStdString();
    EXPECT_THAT(rig.journal(Today).filter(" Предложено METAR "), testing::SizeIs(2));
    send();
    rig.runUntil("2031-03-14 10:30:20"); // handed over at 10:30:09, its receipt judged at 10:30:19
    ASSERT_THAT(taken(), testing::SizeIs(1));
    EXPECT_EQ(taken()[0], telegram("А", "141030", runwayStateOnSecondLine(metar)));
    EXPECT_EQ(panel.LabelMSG.caption(), "10:30:19 - Сообщение передано станции связи. Квитанция получена.");
    EXPECT_EQ(rig.station().reports.PoslMetar, metar);
    EXPECT_EQ(rig.station().reports.TekPorogSPECI[speci_kind::Mdv].PorogUhudsh, 5000);

    // The fog: the first minute whose ten-minute visibility falls below 5000 m proposes a SPECI.
    while (mdv10() >= 5000 || mdv10() < 0) {
        ASSERT_EQ(reason(), "") << "before the visibility falls below 5000 m";
        ASSERT_LT(rig.clock.now(), at("2031-03-14 10:45:00")) << "the fog never reached the ten-minute value";
        nextMinute();
    }
    EXPECT_EQ(reason(), "Уменьшение МДВ");
    const QString speci = panel.txtMetar.text();
    const QString minute = rig.clock.now().toString("hhmm");
    EXPECT_TRUE(speci.startsWith("SPECI UKNN 14" + minute + "Z ")) << speci.toStdString();
    EXPECT_TRUE(panel.txtMetRep.text().startsWith("SPECIAL UKNN 14" + minute + "Z "));
    // The SPECIAL check finds the fall too: the one SPECIAL proposed is journalled once, with its own reason.
    EXPECT_EQ(panel.lbSPLmotiv.caption(), "Уменьшение МДВ");
    EXPECT_THAT(rig.journal(Today).filter(" Предложено SPECIAL "), testing::SizeIs(1));
    send();
    rig.clock.advance(20s);
    ASSERT_THAT(taken(), testing::SizeIs(2));
    // The letters began again in the term's minute.
    EXPECT_EQ(taken()[1], telegram("А", "14" + minute, runwayStateOnSecondLine(speci)));
    const float improvement = rig.station().reports.TekPorogSPECI[speci_kind::Mdv].PorogUluchsh;
    EXPECT_EQ(rig.station().reports.TekPorogSPECI[speci_kind::Mdv].Schetchik, 9);

    // The fog lifts: the improvement is proposed in the ninth minute in a row above the bracket, and not before.
    nextMinute();
    while (mdv10() <= improvement) {
        ASSERT_LT(rig.clock.now(), at("2031-03-14 10:58:00")) << "the visibility never rose above " << improvement;
        nextMinute();
    }
    for (int minutes = 1; minutes < 9; ++minutes) {
        EXPECT_EQ(reason(), "") << "minute " << minutes << " above " << improvement;
        nextMinute();
        ASSERT_GT(mdv10(), improvement);
    }
    EXPECT_EQ(reason(), "10-ти мин. увеличение МДВ");
    EXPECT_TRUE(panel.txtMetar.text().startsWith("SPECI UKNN "));
    EXPECT_LT(rig.clock.now(), at("2031-03-14 10:59:00"));
}

} // namespace
} // namespace nuvra::observer
