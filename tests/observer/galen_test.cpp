/*
 * Runs the hand-over of telegrams through folders, with sandboxed files and a clock moved by hand.
 * SendGalen writes svodka.DAT to the outbox and starts a timer. At a tick, a file that has gone
 * counts as received, while one in the error box, or still in the outbox when the wait is over,
 * counts as lost; then the next queued telegram goes out. Most tests play the exchange program
 * themselves with take() and refuse(), before moving the clock. The last test covers a blinking
 * button instead.
 */
#include "observer/links/galen.h"
#include "simulator/world/telegrams.h"
#include "tests/observer/telegram_station.h"

namespace nuvra::observer {
namespace {

using testing::Contains;

constexpr auto Sent = "Телеграмма \"%1\" была отправлена. Квитанция получена.";
constexpr auto Lost = "Ошибка связи!!! Телеграмма \"%1\" не отправлена.";
constexpr auto WriteFailed = "Ошибка передачи телеграммы. Попробуйте ещё раз";

class Galen : public testing::Test {
protected:
    // The settings are written after the members are built, which is early enough because
    // InitGalenSvyaz runs later, in SetUp. An empty wait leaves the Zadergka key out, so the
    // default of 3 applies. The readme files bring the two folders into being.
    explicit Galen(const QString& wait = "") {
        QString ini = "[TESK_Svyaz]\nOutbox=C:\\Galen\\Out\nSendErrorBox=galen/errors\nInBox=galen/in\\\n";
        if (!wait.isEmpty()) ini += "Zadergka=" + wait + "\n";
        files().write("Kova2_N.ini", ini.toUtf8());
        files().write("drive_c/Galen/Out/readme.txt", "");
        files().write("galen/errors/readme.txt", "");
    }

    void SetUp() override { ASSERT_TRUE(galen.InitGalenSvyaz()); }

    const Sandbox& files() const { return desk.outside.files; }
    bool inOutbox() const { return files().has("drive_c/Galen/Out/svodka.DAT"); }
    /// The message-exchange program takes the telegram away, or moves it to its error box.
    QByteArray take() const {
        // Once the file is gone, the next tick takes that as the receipt, so whether take() comes
        // before seconds() decides a test's outcome.
        const QByteArray bytes = files().read("drive_c/Galen/Out/svodka.DAT");
        files().remove("drive_c/Galen/Out/svodka.DAT");
        return bytes;
    }
    void refuse() const { files().write("galen/errors/svodka.dat", take()); }
    void seconds(int count) { desk.outside.clock.advance(count * 1s); }

    TelegramStation desk{HandOver::GalenFolders};
    GalenState& state = desk.station.links.galen;
    GalenHandOver galen{desk.station};
};

class GalenWithoutWait : public Galen {
protected:
    GalenWithoutWait() : Galen{"0"} {}
};

TEST_F(Galen, TheFoldersAreReadWithTheirDrivesAndTheWaitIsThreeSecondsUnlessGiven) {
    EXPECT_EQ(state.Outbox.path(), files().path("drive_c/Galen/Out"));
    EXPECT_EQ(state.InBox.path(), files().path("galen/in/WAREP"));
    EXPECT_EQ(state.Zadergka, 3);
}

TEST_F(Galen, AMissingFolderEndsTheProgramWithItsHint) {
    for (const auto& [key, hint] :
         {std::pair{"Outbox", "OutBox"}, {"SendErrorBox", "SendErrorBox"}, {"InBox", "InBox"}}) {
        TelegramStation other{HandOver::GalenFolders};
        // Built anew in each pass because replace() changes it in place. Renaming one key leaves
        // the other two defined, so the hint must name the missing one.
        QString ini = "[TESK_Svyaz]\nOutbox=out\nSendErrorBox=errors\nInBox=in\n";
        other.outside.files.write("Kova2_N.ini", ini.replace(QString{key} + "=", "Nothing=").toUtf8());
        EXPECT_FALSE(GalenHandOver{other.station}.InitGalenSvyaz());
        EXPECT_THAT(other.person.messageBoxes,
                    ElementsAre(QString(39, ' ') + "Не определен  каталог связи\r\rУкажите параметр " + hint +
                                "=путь в секции TESK_Svyaz в файле kova2_n.ini\r" + QString(20, ' ') +
                                "Дальнейшие выполнение программы невозможно!!!"));
    }
}

TEST_F(Galen, ATelegramGoesAsSvodkaDatInCodePage866AndItsReceiptIsToldWithItsKind) {
    // Disabled beforehand so that the check after the tick shows that the end of the telegram
    // enabled it again.
    desk.station.panel.SendSvodka.setEnabled(false);
    galen.SendGalen({.kind = "", .text = "  METAR UKKK 141030Z Іі\r\r\nNOSIG ", .report = "METAR UKKK"});
    EXPECT_EQ(take(), QByteArray("METAR UKKK 141030Z Ii\r\r\nNOSIG"));
    EXPECT_THAT(desk.journal(), ElementsAre("Отправляется телеграмма \"METAR\": METAR UKKK"));
    EXPECT_TRUE(galen.Svodka_Timer().isRunning());

    seconds(1);
    EXPECT_EQ(desk.statusLine().caption(), QString{Sent}.arg("METAR"));
    EXPECT_EQ(desk.statusLine().backColor(), color::LightGreen);
    EXPECT_EQ(desk.journal().last(), QString{Sent}.arg("METAR"));
    EXPECT_TRUE(desk.station.panel.SendSvodka.isEnabled());
    EXPECT_FALSE(galen.Svodka_Timer().isRunning());
    EXPECT_FALSE(state.inFlight);
}

TEST_F(Galen, ATelegramInTheErrorBoxOrLeftBeyondTheWaitIsLostAndItsFileDeleted) {
    galen.SendGalen({.kind = "SPECI", .text = "SPECI UKKK", .report = ""});
    refuse();
    seconds(1);
    EXPECT_EQ(desk.statusLine().caption(), QString{Lost}.arg("SPECI"));
    EXPECT_EQ(desk.statusLine().backColor(), color::Red);
    EXPECT_FALSE(files().has("galen/errors/svodka.dat"));

    // Nobody takes this file: with the wait of 3 the telegram is still in flight after 2 seconds
    // and is given up at the third, when its file is removed too.
    galen.SendGalen({.kind = "AVIA", .text = "ZCZC", .report = ""});
    seconds(2);
    EXPECT_TRUE(state.inFlight);
    EXPECT_TRUE(inOutbox());
    seconds(1);
    EXPECT_EQ(desk.journal().last(), QString{Lost}.arg("AVIA"));
    EXPECT_FALSE(inOutbox());
}

TEST_F(GalenWithoutWait, ATelegramStillInTheOutboxAtTheFirstTickIsLost) {
    galen.SendGalen({.kind = "METAR", .text = "METAR", .report = ""});
    seconds(1);
    EXPECT_EQ(desk.statusLine().caption(), QString{Lost}.arg("METAR"));
}

TEST_F(Galen, TelegramsWaitTheirTurnAndEachReceiptNamesItsOwnKind) {
    galen.SendGalen({.kind = "", .text = "METAR UKKK 141030Z=", .report = "first"});
    galen.SendGalen({.kind = "", .text = "METAR COR UKKK 141030Z=", .report = "second"});
    galen.SendGalen({.kind = "", .text = "ZCZC", .report = "third"}); // names no kind: that of the one before
    EXPECT_EQ(state.OcheredGalen.size(), 2U);
    EXPECT_EQ(take(), "METAR UKKK 141030Z=");

    // One tick both closes the telegram in flight and writes the next, so the second file can be
    // taken straight away while the status line still shows the first one's receipt.
    seconds(1);
    EXPECT_EQ(desk.statusLine().caption(), QString{Sent}.arg("METAR"));
    EXPECT_EQ(take(), "METAR COR UKKK 141030Z=");
    seconds(1);
    EXPECT_EQ(desk.statusLine().caption(), QString{Sent}.arg("METAR COR"));
    refuse();
    seconds(1);
    EXPECT_EQ(desk.statusLine().caption(), QString{Lost}.arg("METAR COR"));
    EXPECT_THAT(desk.journal(), Contains("Отправляется телеграмма \"METAR COR\": third"));
}

TEST_F(Galen, AnUnreachableOutboxIsAFailureAndTheQueueGoesOn) {
    galen.SendGalen({.kind = "METAR", .text = "METAR", .report = "1"});
    galen.SendGalen({.kind = "SPECI", .text = "SPECI", .report = "2"});
    galen.SendGalen({.kind = "AVIA", .text = "AVIA", .report = "3"});
    // A file that has gone would normally mean a receipt; with the outbox folder missing as well,
    // the telegram counts as lost.
    take();
    QDir{files().path("drive_c/Galen/Out")}.removeRecursively();

    // A single tick empties the queue: METAR is closed as lost, then SPECI and AVIA are tried in
    // turn and fail at writing.
    seconds(1);
    EXPECT_THAT(desk.journal(), ElementsAre("Отправляется телеграмма \"METAR\": 1", QString{Lost}.arg("METAR"),
                                            "Отправляется телеграмма \"SPECI\": 2", QString{Lost}.arg("SPECI"),
                                            "Отправляется телеграмма \"AVIA\": 3", QString{Lost}.arg("AVIA")));
    EXPECT_THAT(desk.person.read, Contains(WriteFailed));
    EXPECT_FALSE(state.inFlight);
    EXPECT_THAT(state.OcheredGalen, IsEmpty());
    EXPECT_TRUE(desk.station.panel.SendSvodka.isEnabled());

    // With its folder back, the next telegram goes at once.
    files().write("drive_c/Galen/Out/readme.txt", "");
    galen.SendGalen({.kind = "METAR", .text = "METAR 2", .report = ""});
    EXPECT_EQ(take(), "METAR 2");
}

TEST_F(Galen, ATelegramThatCannotBeWrittenIsToldAndNothingIsInFlight) {
    QDir{files().path("drive_c/Galen/Out")}.removeRecursively();
    desk.station.panel.SendSvodka.setEnabled(false);
    galen.SendGalen({.kind = "STORM", .text = "STORM", .report = "x"});
    // The clock has not moved: a failed write is reported by SendGalen itself, and no timer is
    // left running for it.
    EXPECT_THAT(desk.person.read, ElementsAre(WriteFailed));
    EXPECT_EQ(desk.statusLine().caption(), QString{Lost}.arg("STORM"));
    EXPECT_FALSE(state.inFlight);
    EXPECT_FALSE(galen.Svodka_Timer().isRunning());
    EXPECT_TRUE(desk.station.panel.SendSvodka.isEnabled());
}

TEST_F(Galen, TheSimulatedProgramTakesRefusesOrIgnoresTheTelegramAsTheStorySays) {
    // The story's times are minutes. The first telegram goes at 0 s and meets silence, the second
    // at 60 s and is refused, the third at 121 s, after the refusals end at 120 s, and is taken.
    const simulator::Story story =
        std::get<simulator::Story>(simulator::Story::parse("wind 0 1 0 1 0\ngalen silent 0 1\ngalen refuse 1 2\n"));
    const simulator::Weather weather{story, desk.outside.clock.uptime()};
    QStringList printed;
    simulator::GalenProgram program{desk.outside.clock, weather, state.Outbox, state.SendErrorBox,
                                    [&printed](const QString& line) { printed += line; }};

    galen.SendGalen({.kind = "METAR", .text = "METAR UKKK Іі=", .report = ""});
    // The program looks before the clock moves, so that any answer is already in the folders when
    // the sender's tick checks them.
    program.look();
    seconds(2);
    EXPECT_EQ(desk.statusLine().caption(), ""); // still waiting
    seconds(58);                                // the program silent, the wait over: lost
    EXPECT_EQ(desk.statusLine().caption(), QString{Lost}.arg("METAR"));

    galen.SendGalen({.kind = "SPECI", .text = "SPECI UKKK=", .report = ""});
    program.look();
    seconds(1);
    EXPECT_EQ(desk.statusLine().caption(), QString{Lost}.arg("SPECI"));

    seconds(60);
    galen.SendGalen({.kind = "METAR", .text = "METAR UKKK МОЛНИЯ=", .report = ""});
    program.look();
    seconds(1);
    EXPECT_EQ(desk.statusLine().caption(), QString{Sent}.arg("METAR"));
    EXPECT_THAT(program.taken(), ElementsAre("METAR UKKK МОЛНИЯ="));
    EXPECT_THAT(printed, ElementsAre("telegram METAR: METAR UKKK МОЛНИЯ="));
}

TEST(WeatherRadarButton, BlinksBetweenRedAndItsOwnFace) {
    TelegramStation desk{HandOver::TelegraphPC};
    Panel& panel = desk.station.panel;
    QStringList seen;
    // An invalid colour stands for the button's own face. From the face or yellow the call gives
    // red, and from red it goes back to the invalid colour.
    for (const QColor before : {QColor{}, color::Yellow, QColor{255, 0, 0}}) {
        panel.cbMRLTel.setBackColor(before);
        BlinkMRLTel(panel);
        seen += panel.cbMRLTel.backColor().isValid() ? panel.cbMRLTel.backColor().name() : "face";
    }
    EXPECT_THAT(seen, ElementsAre("#ff0000", "#ff0000", "face"));
}

} // namespace
} // namespace nuvra::observer
