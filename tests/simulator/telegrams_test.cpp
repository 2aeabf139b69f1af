/*
 * Checks how the simulated telegraph computer and the message exchange take telegrams: they
 * accept, refuse or keep silent by the minutes of the story. The fixture puts a telegraph computer
 * on an in-memory line, sends it bytes and looks at three things: the answer, the printed lines
 * and the list of telegrams taken. The last test builds a whole world from a settings file and
 * sends one telegram over the line and one through a folder.
 */
#include "platform/code_page.h"
#include "simulator/world/telegrams.h"
#include "simulator/world/world.h"
#include "tests/simulator/simulator_rig.h"
#include "tests/support/test_platform.h"

namespace nuvra::simulator {
namespace {

const QByteArray Padding(5, '\xFF');

TEST(TelegramStory, TellsWhenTheTelegraphAndTheMessageExchangeAnswerRefuseOrKeepSilent) {
    const Story story = storyOf("wind 0 1 0 1 0\ntelegraph refuse 2 3\ntelegraph silent 5 6.5\ngalen silent 1 2\n"
                                "galen refuse 4 5\n");
    EXPECT_EQ(story.telegraph(1.9), Handling::Accept);
    // A span begins with its first minute and ends before its last, so 2 is refused while 6.5 is
    // accepted again. The telegraph and the message exchange have separate spans.
    EXPECT_EQ(story.telegraph(2), Handling::Refuse);
    EXPECT_EQ(story.telegraph(6.4), Handling::Silent);
    EXPECT_EQ(story.telegraph(6.5), Handling::Accept);
    EXPECT_EQ(story.galen(1.5), Handling::Silent);
    EXPECT_EQ(story.galen(4), Handling::Refuse);
    EXPECT_EQ(story.galen(3), Handling::Accept);

    for (const char* line : {"telegraph take 1 2", "galen answer 1 2", "telegraph refuse 2", "galen silent 3 1"})
        EXPECT_TRUE(std::holds_alternative<QString>(Story::parse(QString{"wind 0 1 0 1 0\n"} + line))) << line;
}

class TelegraphPCTest : public testing::Test {
protected:
    // Runs before the first ask, since `program` is empty until then. Each step uses what an
    // earlier one made: story, weather, device, line, port.
    void start(int mode, const QString& story) {
        m_story = storyOf("wind 0 1 0 1 0\n" + story);
        weather.emplace(m_story, clock.uptime());
        // The error literal is split because a hex escape takes in the hex digits that follow:
        // unsplit, the E of ERR would join it and give the byte 0x1E. The O of OK is no hex digit,
        // so that literal can stay whole.
        pc.emplace(clock, *weather, mode,
                   TelegraphPC::Answers{"\x01OK\x03", "\x01"
                                                      "ERR"},
                   [this](const QString& line) { printed += line; });
        lines.attach(2, *pc, baud(9600));
        program.emplace(lines, 2, clock);
    }
    QByteArray ask(const QByteArray& bytes) { return program->ask(bytes, clock, 2s); }

    ManualClock clock{at("2031-03-14 10:00:00")};
    MemoryLines lines{clock};
    Story m_story;
    std::optional<Weather> weather;
    std::optional<TelegraphPC> pc;
    std::optional<ProgramPort> program;
    QStringList printed;
};

TEST_F(TelegraphPCTest, ModeOneEchoesTheFramedTelegramOrSpoilsItWhenItRefuses) {
    start(1, "telegraph refuse 1 2\ntelegraph silent 2 3\n");
    const QByteArray telegram = encode(QString{"SPECI UKKK 141005Z Ж="});
    EXPECT_EQ(ask(Padding + telegram + Padding), "\x01" + telegram + "\x03");
    EXPECT_EQ(ask(telegram), "") << "no frame";
    EXPECT_THAT(printed, ElementsAre("telegram SPECI: SPECI UKKK 141005Z Ж="));

    // Each ask takes 2 s. After two of them this leads to 64 s, minute 1.07, where telegrams are
    // refused; one more ask and another 60 s lead to 126 s, minute 2.1, in the silent span.
    clock.advance(60s);
    // The spoilt echo differs in its first letter, now small. The text up to the Ж is 19 bytes
    // long; the rest is cut from the encoded telegram, as Ж has other bytes in this source.
    EXPECT_EQ(ask(Padding + telegram + Padding), "\x01sPECI UKKK 141005Z " + telegram.sliced(19) + "\x03");
    clock.advance(60s);
    EXPECT_EQ(ask(Padding + telegram + Padding), "");
    // Only the first telegram counts as taken; the unframed, the refused and the unanswered one do
    // not.
    EXPECT_THAT(pc->taken(), SizeIs(1));
}

TEST_F(TelegraphPCTest, ModeFourAnswersItsOkOrItsErrorWithAReason) {
    start(4, "telegraph refuse 1 2\n");
    EXPECT_EQ(ask("\x01ZCZC\r\r\nMETAR COR UKKK=\x03"), "\x01OK\x03");
    // Control bytes are printed as decimal codes in angle brackets, and the type is found although
    // ZCZC stands before it.
    EXPECT_THAT(printed, ElementsAre("telegram METAR COR: <1>ZCZC<13><13><10>METAR COR UKKK=<3>"));
    clock.advance(60s);
    EXPECT_EQ(ask("STORM 1"), "\x01"
                              "ERR" +
                                  encode(QString{TelegraphPC::Reason}));
    EXPECT_THAT(printed, SizeIs(1));
}

TEST_F(TelegraphPCTest, KeepsOnlyTheNewestTelegramsTaken) {
    start(4, "");
    const auto metar = [](int n) { return QString{"METAR UKKK %1="}.arg(n); };
    for (int n = 1; n <= TakenTelegrams::TakenLimit + 2; ++n)
        ASSERT_EQ(ask(encode(metar(n))), "\x01OK\x03") << n;
    ASSERT_THAT(pc->taken(), SizeIs(TakenTelegrams::TakenLimit));
    // Two telegrams over the limit push out numbers 1 and 2, so the oldest one left is 3.
    EXPECT_EQ(pc->taken().front(), metar(3));
    EXPECT_EQ(pc->taken().back(), metar(TakenTelegrams::TakenLimit + 2));
}

TEST(TelegraphWorld, TheSettingsPlaceATelegraphPCOnItsLineAndTheMessageExchangeInItsFolders) {
    Sandbox files;
    files.write("story.txt", "wind 0 1 0 1 0\n");
    files.write("simulator.ini", "[Simulator]\nStory=story.txt\n[COM2]\nLink=links/COM2\nBaud=9600\nTelegraph=4\n"
                                 "OK=<1>ПРИНЯТО<3>\nError=<1>ОШИБКА\n[Galen]\nOutbox=galen/out\nErrorBox=galen/err\n");
    ManualClock clock{at("2031-03-14 10:00:00")};
    MemoryLines lines{clock};
    auto made = World::inMemory(clock, files.path("simulator.ini"), lines, 1);
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<World>>(made)) << std::get<QString>(made).toStdString();
    const World& world = *std::get<std::unique_ptr<World>>(made);
    ASSERT_THAT(world.telegraphs(), SizeIs(1));
    ProgramPort program{lines, 2, clock};
    // The <1> and <3> of the settings go over the line as the bytes 1 and 3.
    EXPECT_EQ(program.ask("METAR UKKK=", clock, 2s), encode(QString{"\x01ПРИНЯТО\x03"}));

    ASSERT_NE(world.galen(), nullptr);
    files.write("galen/out/SVODKA.DAT", encode(QString{"METAR UKKK ПРИНЯТО="}, CodePage::Dos866));
    // The outbox is looked through on this call. A telegram that is taken leaves the folder, and
    // its DOS 866 bytes come back as readable text.
    world.galen()->look();
    EXPECT_FALSE(files.has("galen/out/SVODKA.DAT"));
    EXPECT_THAT(world.galen()->taken(), ElementsAre("METAR UKKK ПРИНЯТО="));

    files.write("simulator.ini", "[Simulator]\nStory=story.txt\n[COM2]\nLink=links/COM2\nBaud=9600\nTelegraph=4\n");
    EXPECT_EQ(std::get<QString>(World::inMemory(clock, files.path("simulator.ini"), lines, 1)),
              "[COM2] needs the answers OK and Error");
}

} // namespace
} // namespace nuvra::simulator
