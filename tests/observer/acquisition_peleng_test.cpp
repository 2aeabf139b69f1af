/*
 * Checks how visibility packets on serial lines become readings, link states, panel texts and
 * journal entries. The first tests hand plain bytes to the setup reader and the check function;
 * the others use a fixture whose configure() writes description files and settings and lets
 * ReadDatchikMDV open the kits. After that, send() puts bytes on a wire and a call of
 * POS_All_Datch makes one pass over them, so nothing sent shows before the next pass. Within a
 * test the mean, the silence counts and the unread bytes carry over from pass to pass.
 */
#include "common/colors.h"
#include "common/day_folders.h"
#include "observer/acquisition/poll_round.h"
#include "observer/acquisition/sensor_sections.h"
#include "tests/observer/acquisition_station.h"

#include <random>

namespace nuvra::observer {
namespace {

/// A packet as a meter sends it; the check characters are worked out by hand unless given.
QByteArray packet(int channel, const QByteArray& state, const QByteArray& far, const QByteArray& near,
                  std::optional<QByteArray> check = std::nullopt) {
    // Positions: blank at 0, '0' at 1, state at 2, far base at 4, near base at 9, check at 14,
    // '\r' at 16, channel from 17. With a one-digit channel that makes 18 bytes, and the tests
    // that cut or patch a packet count on it.
    QByteArray body = " 0" + state + far + near;
    if (!check) {
        unsigned sum = 0;
        // The sum starts after the leading blank, so it covers 13 characters.
        for (qsizetype at = 1; at < body.size(); ++at)
            sum += quint8(body[at]);
        // Whatever exceeds eight bits is added back in. One fold can overflow again: 767 gives 255
        // + 2 = 257, which the next line turns into 1 + 1 = 2.
        sum = (sum & 0xFF) + (sum >> 8);
        if (sum > 0xFF) sum = (sum & 0xFF) + 1;
        // Each half of the value is sent as a character counted from '@', so 132 (0x84) becomes
        // "HD". The one-character array makes the + append; two plain chars would be added as
        // integers.
        check = QByteArray(1, char(64 + (sum >> 4))) + char(64 + (sum & 15));
    }
    return body + *check + '\r' + QByteArray::number(channel);
}

TEST(PelengSetup, TheDescriptionFileIsReadItemByItem) {
    struct Case {
        QByteArray text;
        int port, channel, baud, parity, bits;
    };
    // In the second case the quoted line is skipped as a whole, its Port included, blanks inside
    // "1 4" drop out to give 14, "3x" stops at the 3, and of "78" just the first digit counts. In
    // the last case neither a name broken by a comma nor an empty value sets anything.
    const Case cases[] = {
        {"Port=14,Channel=2,Baud=19200,Parity=0,Bits=8,Stops=0\n", 14, 2, 19200, 0, 8},
        {"\"   // a comment, Port=9\"\r\nPort= 1 4\r\nChannel=3x\r\nBaud=1200\r\nParity=2\r\nBits=78\r\nStops=1\r\n",
         14, 3, 1200, 2, 7},
        {"port=14,Channel=1,Stops=0,Baud=9600\n", 0, 1, 0, 0, 0}, // letter case counts; Stops ends the reading
        {"Port,=14\nChannel=\n", 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const PelengSetup setup = readPelengSetup(c.text);
        EXPECT_EQ(std::tuple(setup.port, setup.channel, setup.baud, setup.parity, setup.bits),
                  std::tuple(c.port, c.channel, c.baud, c.parity, c.bits));
    }
}

TEST(PelengSetup, TheCheckValueFoldsItsCarry) {
    // The digits 0 0 0 1 2 3 4 5 0 2 5 0 0 sum to 13·48 + 22 = 646: 134 + 2 = 136, "HH".
    EXPECT_EQ(pelengCheck(" 000123450250"
                          "0HH\r2"),
              136);
    // Ties the helper above to the same worked value, so that packets built by it carry the check
    // that pelengCheck is expected to find.
    EXPECT_EQ(packet(2, "00", "12345", "02500").mid(14, 2), "HH");
    // 13 × 255 = 3315: 243 + 12 = 255.
    EXPECT_EQ(pelengCheck(QByteArray(" ") + QByteArray(13, char(255))), 255);
}

// Fixture with two wires, 14 and 15, and a poll round over the station; configure() is a separate
// step, so a test can also open kits by itself.
struct Peleng : AcquisitionStation, testing::Test {
    Peleng() {
        for (const int port : {14, 15})
            outside.ports.wires[port];
        // Needed for the Peleng1.DAT and Peleng2.DAT records checked below, which go into the day
        // folder made on the next line.
        station.settings.Write_DAT_Files = true;
        MakeArhFolders(station.settings.PathArh, station.TekVremya.date());
    }
    void file(const QString& name, const QByteArray& text) { outside.files.write("IZMERIT/" + name, text); }
    // Yields three working kits: Middle Main on port 14 channel 2, Middle Reserve on port 15
    // channel 1, SecondEnd Main on port 15 channel 4. SecondEnd Reserve asks for port 14 channel 2
    // again and is refused, which leaves one notice in person.read. FirstEnd has no kits.
    void configure() {
        file("MDV0M.KOM", "Port=14,Channel=2,Baud=19200,Parity=0,Bits=8,Stops=0\n");
        file("MDV0R.KOM", "Port=15,Channel=1,Baud=1200,Parity=0,Bits=8,Stops=0\n");
        file("MDV2M.KOM", "Port=15,Channel=4,Baud=1200,Parity=0,Bits=8,Stops=0\n");
        file("MDV2R.KOM", "Port=14,Channel=2,Baud=1200,Parity=0,Bits=8,Stops=0\n");
        outside.files.write("Kova2_N.ini",
                            "[DATCHIK_MDV0]\nKolizmerit=2\nName_Param=Середина\nIstochnik_dannih1=ПЕЛЕНГ\n"
                            "Istochnik_dannih2=пеленг\n[DATCHIK_MDV1]\nKolizmerit=0\n"
                            "[DATCHIK_MDV2]\nKolizmerit=2\nName_Param=Конец\nIstochnik_dannih1=ПЕЛЕНГ\n"
                            "Istochnik_dannih2=ПЕЛЕНГ\n");
        // A failed ASSERT leaves configure() alone; the calling test is marked as failed but runs
        // on.
        ASSERT_EQ(ReadDatchikMDV(station, exchange, registry, round.peleng()), SectionsOutcome::GoOn);
    }
    void send(int port, const QByteArray& bytes) { outside.ports.wires[port].answer(bytes); }
    // The missing flag goes first: when it is set, the stored number is ignored and NoData is
    // returned.
    float last(Place place, Kit kit) const {
        return station.processing.MDVLastMissing[place][kit] ? float(NoData) : station.processing.MDVLast[place][kit];
    }
    const IzmeritSlot& slot(Place place, Kit kit) const { return station.sensors.DatchikMDV[place][kit]; }

    // Base classes are built before members, so station and exchange exist by the time the round
    // takes them.
    PollRound round{station, exchange};
};

// The refused kit names port 14 with 1200 baud, yet the line keeps the 19200 of the kit that
// opened it. These kits work without an exchange device, so hDevice stays 0 while Svyaz is true.
TEST_F(Peleng, KitsAreSetUpOnTwoLinesAndABusyChannelIsRefused) {
    configure();
    EXPECT_EQ(outside.ports.wires[14].settings->baud, 19200);
    EXPECT_EQ(outside.ports.wires[15].settings->baud, 1200);
    EXPECT_EQ(round.peleng().lineCount(), 2);
    EXPECT_EQ(std::tuple(slot(Place::Middle, Kit::Main).Tip, slot(Place::Middle, Kit::Main).hDevice,
                         slot(Place::Middle, Kit::Main).Svyaz),
              std::tuple(IzmTip::Peleng, 0, true));
    EXPECT_EQ(slot(Place::SecondEnd, Kit::Reserve).Tip, IzmTip::None);
    EXPECT_EQ(station.sensors.ActiveMDV[Place::SecondEnd], Kit::Main);
    EXPECT_EQ(person.read, QStringList{"Канал 2 порта Com14 для 'ПЕЛЕНГА' занят\rИзмеритель, описанный в файле " +
                                       outside.files.path("IZMERIT/MDV2R.KOM") + " из конфигурации будет исключен."});
    EXPECT_TRUE(round.peleng().ProvPelengChannel(1, 2));
    EXPECT_TRUE(round.peleng().ProvPelengChannel(2, 4));
    EXPECT_FALSE(round.peleng().ProvPelengChannel(2, 2));
}

// B and C fail between two successful kits, and D still gets the second line, so a failed opening
// must not use up one of the two places. E fails just because A and D hold both.
TEST_F(Peleng, AThirdLineOrALineThatCannotBeOpenedLeavesTheKitOut) {
    outside.ports.wires[16];
    outside.ports.wires[17].refusesSettings = true;
    file("A.KOM", "Port=14,Channel=1,Baud=1200,Parity=0,Bits=8\n");
    file("B.KOM", "Port=17,Channel=1,Baud=1200,Parity=0,Bits=8\n");
    file("C.KOM", "Port=15,Channel=1,Baud=1200,Parity=5,Bits=8\n");
    file("D.KOM", "Port=15,Channel=1,Baud=1200,Parity=0,Bits=8\n");
    file("E.KOM", "Port=16,Channel=1,Baud=1200,Parity=0,Bits=8\n");
    const auto path = [this](const QString& name) { return outside.files.path("IZMERIT/" + name); };
    PelengLines& lines = round.peleng();
    EXPECT_TRUE(lines.OpenPeleng(path("A.KOM"), Place::Middle, Kit::Main));
    EXPECT_FALSE(lines.OpenPeleng(path("B.KOM"), Place::Middle, Kit::Reserve));
    EXPECT_FALSE(lines.OpenPeleng(path("C.KOM"), Place::Middle, Kit::Reserve)) << "no parity of that code";
    EXPECT_TRUE(lines.OpenPeleng(path("D.KOM"), Place::Middle, Kit::Reserve));
    EXPECT_FALSE(lines.OpenPeleng(path("E.KOM"), Place::FirstEnd, Kit::Main));
    EXPECT_EQ(person.read,
              (QStringList{"Для измерителя, описанного в файле " + path("B.KOM") +
                               " не удается открыть порт Com17\r  Измеритель из конфигурации будет исключен",
                           "Для измерителя, описанного в файле " + path("C.KOM") +
                               " не удается открыть порт Com15\r  Измеритель из конфигурации будет исключен",
                           "Открыто два порта для Пеленга, больше открыть невозможно\rИзмеритель, описанный в файле " +
                               path("E.KOM") + " из конфигурации будет исключен."}));
    // A port whose settings were refused has to be let go again, and the port of a third line must
    // not stay occupied either.
    EXPECT_FALSE(outside.ports.wires[17].inUse);
    EXPECT_FALSE(outside.ports.wires[16].inUse);
}

TEST_F(Peleng, EveryPacketOfBothLinesIsTakenAndHandedOnAsTheMeanOfTheMinute) {
    configure();
    int shown = 0;
    QObject::connect(&round, &PollRound::visibilityShown, [&shown](Place, Kit) { ++shown; });
    // Noise before the first blank, and a packet that comes in two pieces.
    const QByteArray first = packet(2, "00", "12345", "02500");
    // The three noise bytes and the first 7 of the packet's 18 bytes arrive together. The pass
    // must drop the noise but keep the unfinished packet, so that the other 11 bytes complete it
    // in the next pass.
    send(14, "\x07xx" + first.left(7));
    round.POS_All_Datch();
    EXPECT_TRUE(station.processing.MDVLastMissing[Place::Middle][Kit::Main]) << "nothing yet";
    send(14, first.mid(7));
    round.POS_All_Datch();
    EXPECT_EQ(last(Place::Middle, Kit::Main), 2500.0F);
    const VisibilityFace& face = round.visibilityFace(Place::Middle, Kit::Main);
    EXPECT_EQ(std::tuple(face.state, face.mode, face.nearBase, face.farBase, face.visibility),
              std::tuple("Нормальная работа ", "Ближняя база,\rпериод 5 сек", "2500", "12345", "2500."));
    EXPECT_GT(shown, 0);

    // Two packets in one read are both taken: the far base in mode 3, the mean of the minute.
    send(14, packet(2, "03", "03500", "00000") + packet(2, "01", "04500", "00000"));
    round.POS_All_Datch();
    EXPECT_EQ(last(Place::Middle, Kit::Main), 3500.0F) << "(2500 + 3500 + 4500) / 3";
    EXPECT_EQ(round.visibilityFace(Place::Middle, Kit::Main).nearBase, "---");

    // The other line's meters, by their channels.
    send(15, packet(4, "00", "00000", "01000") + packet(1, "00", "00000", "00700"));
    round.POS_All_Datch();
    EXPECT_EQ(last(Place::SecondEnd, Kit::Main), 1000.0F);
    EXPECT_EQ(last(Place::Middle, Kit::Reserve), 700.0F);

    // A packet that carries 0 hands no visibility on at once.
    send(15, packet(4, "00", "00000", "00000"));
    round.POS_All_Datch();
    EXPECT_EQ(last(Place::SecondEnd, Kit::Main), float(NoData));

    // The record holds the raw bytes of each read, noise and half packets included, one timed line
    // per read. A pass that finds nothing on the wire adds no line, and two packets read together
    // share one.
    EXPECT_EQ(outside.files.read("BASE/2031_03/14_03/Peleng1.DAT"),
              "10:15:00 \x07xx" + first.left(7) + "\r\n10:15:00 " + first.mid(7) + "\r\n10:15:00 " +
                  packet(2, "03", "03500", "00000") + packet(2, "01", "04500", "00000") + "\r\n");
    EXPECT_TRUE(outside.files.has("BASE/2031_03/14_03/Peleng2.DAT"));
}

// Sends six packets in one read, of which one may count. The result is a mean, so exactly 6000
// also proves that none of the other values slipped in.
TEST_F(Peleng, MalformedAndUnidentifiedPacketsAreLost) {
    configure();
    QByteArray noCR = packet(2, "00", "12345", "02000");
    // Position 16 is the '\r' between check and channel; the check characters before it stay
    // right, so the packet fails on the separator alone.
    noCR[16] = '\n';
    // The check is worked out over the '?' as well, so it matches and the packet has to be turned
    // down for the character itself.
    QByteArray question = packet(2, "00", "12345", "0?000");
    // "HH" is wrong for the first packet: its digits sum to 13·48 + 18 = 642, folded 130 + 2 =
    // 132, which is "HD". Channels 3 and 9 are well formed but belong to no kit of this line.
    send(14, packet(2, "00", "12345", "03000", "HH") + noCR + question + packet(3, "00", "12345", "04000") +
                 packet(9, "00", "12345", "05000") + packet(2, "00", "12345", "06000"));
    round.POS_All_Datch();
    EXPECT_EQ(last(Place::Middle, Kit::Main), 6000.0F) << "only the last packet was sound and meant for a kit";
    // Two foreign packets on the line in one call are told once.
    EXPECT_THAT(journal(), ElementsAre(Holds("Зарегистрирована посылка с неидентифицированного измерителя "
                                             "\"ПЕЛЕНГ\"!!!")));
}

TEST_F(Peleng, APacketOfAModeWithoutABaseLeavesTheMeterSilent) {
    configure();
    for (int pass = 1; pass <= 60; ++pass) {
        // The packets are well formed and come every fifth pass, 12 in all, but mode 7 gives no
        // base to read. They must not restart the silence count, so the link is gone after 60
        // passes, just as with no packets at all.
        if (pass % 5 == 0) send(14, packet(2, "07", "12345", "03000"));
        round.POS_All_Datch();
    }
    EXPECT_FALSE(slot(Place::Middle, Kit::Main).Svyaz);
    EXPECT_EQ(last(Place::Middle, Kit::Main), float(NoData));
}

// The limit lies between pass 59 and pass 60. The link state, journal and panel must stay as they
// are up to the first and change at the second.
TEST_F(Peleng, SilenceLosesTheLinkOnceAPassAndAPacketBringsItBack) {
    configure();
    const QString name = "Середина Основной.";
    for (int pass = 1; pass < 60; ++pass) {
        round.POS_All_Datch();
        if (pass == 16) {
            EXPECT_NE(round.visibilityFace(Place::Middle, Kit::Main).verdict,
                      "Отсутствует или недействительная посылка")
                << "only the service window counts so";
        }
    }
    EXPECT_TRUE(slot(Place::Middle, Kit::Main).Svyaz) << "59 silent passes, with two lines open";
    EXPECT_THAT(journal(), IsEmpty());
    round.POS_All_Datch();
    EXPECT_FALSE(slot(Place::Middle, Kit::Main).Svyaz);
    // The label keeps the last message. Kits are gone through by place and then Main before
    // Reserve, so SecondEnd Main, the last of the three, is the one left showing; the refused
    // reserve kit is not reported.
    EXPECT_EQ(station.panel.LabelMSG.caption(), "10:15:00  Нарушение связи с измерителем Конец Основной.");
    EXPECT_EQ(round.visibilityFace(Place::Middle, Kit::Main).verdict, "Измеритель неисправен");
    EXPECT_THAT(journal(), ElementsAre(Holds(" Нарушение связи с измерителем: " + name),
                                       Holds(" Нарушение связи с измерителем: Середина Резервный."),
                                       Holds(" Нарушение связи с измерителем: Конец Основной.")));
    EXPECT_THAT(outside.speaker.heard, testing::Contains("beep"));
    round.POS_All_Datch();
    EXPECT_EQ(journal().size(), 3) << "reported once";

    send(14, packet(2, "00", "00000", "01800"));
    round.POS_All_Datch();
    EXPECT_TRUE(slot(Place::Middle, Kit::Main).Svyaz);
    EXPECT_EQ(round.peleng().meter(Place::Middle, Kit::Main).SchetMolch, 0);
    EXPECT_EQ(last(Place::Middle, Kit::Main), 1800.0F);
    EXPECT_THAT(journal().last(), Holds(" Восстановлена связь с измерителем: " + name));
}

// The first state character tells the fault: 4 is the lamp and 1 the cover. A fault takes the link
// away at once, without waiting for the silence limit.
TEST_F(Peleng, AFaultOfTheMeterMakesItsDataInvalidUntilNormalWorkReturns) {
    configure();
    const QString name = "Середина Основной.";
    send(14, packet(2, "00", "00000", "01800"));
    round.POS_All_Datch();
    send(14, packet(2, "40", "00000", "01900"));
    round.POS_All_Datch();
    EXPECT_EQ(last(Place::Middle, Kit::Main), float(NoData));
    EXPECT_FALSE(slot(Place::Middle, Kit::Main).Svyaz);
    EXPECT_EQ(station.panel.LabelMSG.caption(), "10:15:00  Нарушение достоверности данных измерителя " + name);
    EXPECT_EQ(round.visibilityFace(Place::Middle, Kit::Main).state, "Неисправна лампа измерителя ");
    // The lamp fault is repeated and then replaced by another. The journal gets one entry for each
    // kind, so a fault that merely continues is not written again.
    send(14, packet(2, "40", "00000", "01900") + packet(2, "10", "00000", "01900"));
    round.POS_All_Datch();
    EXPECT_THAT(journal(), ElementsAre(Holds("Неисправна лампа измерителя " + name + "  Данные не достоверны"),
                                       Holds("Вскрыта крышка измерителя " + name + "  Данные не достоверны")));
    send(14, packet(2, "00", "00000", "02100"));
    round.POS_All_Datch();
    EXPECT_TRUE(slot(Place::Middle, Kit::Main).Svyaz);
    EXPECT_EQ(station.panel.LabelMSG.caption(), "10:15:00  Восстановлена достоверность данных измерителя " + name);
    EXPECT_EQ(station.panel.LabelMSG.backColor(), color::LightGreen);
    // The 1900 of the faulty packets is left out of the mean, while the 1800 from before the fault
    // still counts.
    EXPECT_EQ(last(Place::Middle, Kit::Main), 1950.0F) << "(1800 + 2100) / 2";
}

TEST_F(Peleng, RandomBytesOnTheLinesAreHandled) {
    configure();
    // The fixed seed repeats the same bytes on each run with one standard library; the
    // distributions may give other numbers with another library.
    std::mt19937 random{11};
    for (int round_ = 0; round_ < 300; ++round_) {
        QByteArray bytes;
        // Up to 700 bytes is more than one pass reads, so some rounds leave a rest for the next
        // pass to join with.
        for (int at = std::uniform_int_distribution{0, 700}(random); at > 0; --at) {
            const int kind = std::uniform_int_distribution{0, 9}(random);
            // About one byte in ten is forced to a blank, the character that starts a packet, so
            // the reader begins many false packets.
            bytes += kind == 0 ? ' ' : static_cast<char>(std::uniform_int_distribution{0, 255}(random));
        }
        // Adds a packet cut to at most 16 of its 18 bytes. Every fourth round is an even one, so
        // the piece goes to port 14, where channel 2 belongs to a kit.
        if (round_ % 4 == 0) bytes += packet(2, "00", "00000", "03000").left(round_ % 18);
        send(14 + round_ % 2, bytes);
        round.POS_All_Datch();
    }
    // One pass takes 512 of the 5000 bytes and leaves 4488. With the 18 of the packet that makes
    // 4506, which needs 9 further passes; the 12 below leave some to spare.
    send(14, QByteArray(5000, 'x'));
    round.POS_All_Datch();
    send(14, packet(2, "00", "00000", "03000"));
    // A pass reads at most 512 characters of a line.
    for (int pass = 0; pass < 12; ++pass)
        round.POS_All_Datch();
    EXPECT_GT(station.processing.MDVLast[Place::Middle][Kit::Main], 0);
}

} // namespace
} // namespace nuvra::observer
