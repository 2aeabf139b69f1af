/*
 * Checks how ReadKOMFile turns an instrument's text file into calls on a scripted exchange, an
 * entry in the port registry and, on a fault, a Russian notice. The fixture's read() writes the
 * content to a file, remembers its path and passes on the shared exchange, registry and notices;
 * the tests then compare the recorded calls with what the operator saw. A result of 0 means
 * refusal. State gathers over several reads in one test, so a test clears what it wants to compare
 * afresh.
 */
#include "observer/acquisition/kom_file.h"
#include "platform/code_page.h"
#include "tests/support/operator.h"
#include "tests/support/scripted_exchange.h"
#include "tests/support/test_platform.h"

namespace nuvra::observer {
namespace {

constexpr auto Header = "Port=3, Baud=1200,Parity=2,Bits=8,Stops=0,RTS=1,DTR=0\n";

// Builds the whole text expected for a fault, so a row of the fault table gives just its middle
// part. The closing words say that the instrument is left out, which goes with the result 0.
QString notice(const QString& path, const QString& part) {
    return "Для измерителя, описанного в файле " + path + part + "\r  Измеритель из конфигурации будет исключен";
}

struct KomFixture : testing::Test {
    // Sets path before the call, because the fault test builds its expected notice from it after
    // read() returns.
    int read(const QByteArray& content) {
        path = outside.files.write("IZMERIT/WIND1M.KOM", content);
        return ReadKOMFile(path, exchange, registry, notices);
    }
    QStringList frames() const { return exchange.callsOf("kdStartNewKadr"); }

    // Notices is built from the clock and windows, and Operator from notices, so the order of
    // these members matters: C++ constructs them as declared.
    TestPlatform outside;
    WindowStack windows;
    Notices notices{outside.clock, windows};
    Operator person{notices};
    ScriptedExchange exchange;
    KOMPortList registry;
    QString path;
};

TEST_F(KomFixture, TheInstrumentsFileRegistersItsLineCommandsAndFrames) {
    // Newlines and commas separate fields alike, SEND is read like Send, and the Port=9 inside the
    // leading comment has no effect. Resurse and Priority belong to their command: KOM=1 names
    // neither and gets no kdSet calls.
    const int device = read(QByteArray{"   \"   // a comment, Port=9\"\n"} + Header +
                            "NameResurs=Line3\n"
                            "KOM=0\nResurse=1\nPriority=1\n"
                            "KADR=0\nSend=&H2F410D\nAnswer=&H2FA12345678&H2E\nPause1=500\nPause2=100\nENDKADR\n"
                            "KADR=1,Send=M\xB6,Answer=#12345\xB6,Pause1=300,Pause2=201,GOTO=1,END=3,DEL=-2,ENDKADR\n"
                            "ENDKOM\n"
                            "KOM=1\nKADR=0\nSEND=&H01,Answer=&H0AABCDX,Pause1=200.5,Pause2=201,ENDKADR\nENDKOM\n\n\n");
    EXPECT_EQ(device, 1);
    // In the first frame &H2F and &H2E become the bytes 47 and 46, both with flag 1, and A12345678
    // between them gives the count 9. The byte B6 is turned into a carriage return: M with it is
    // sent as 4d0d, and the answer after # ends in 13. A plain last letter gets flag 0 and is
    // counted, so ABCDX after &H0A gives 88,0,5.
    EXPECT_EQ(exchange.calls,
              (QStringList{"kdCreateComplex(\\\\.\\COM3,1200,2,8,0,1,0)", "kdAddMutex(1,Line3)",
                           "kdStartNewKadr(1,0,2f410d,3,47,1,46,1,9,500,120,100,0,0,0)", "kdSetMutexBehaviour(1,0,1,0)",
                           "kdSetFlagBehaviour(1,0,1,0,0)", "kdSetFlagBehaviour(1,0,0,1,0)",
                           "kdStartNewKadr(1,0,4d0d,2,35,1,13,1,5,300,120,201,1,3,0)", "kdSetErrorKadr(1,0,1)",
                           "kdSetAdvanced(1,0,-2)", "kdSetFlagBehaviour(1,0,0,0,1)",
                           // 200.5 rounds to the even 200; the long pause is command 0's alone.
                           "kdStartNewKadr(1,1,01,1,10,1,88,0,5,200,120,201,0,0,0)"}));
    EXPECT_THAT(person.read, IsEmpty());
    ASSERT_THAT(registry.ports(), SizeIs(1));
    EXPECT_EQ(registry.ports()[0].portName, "\\\\.\\COM3");
}

TEST_F(KomFixture, EdgesOfTheLayoutThatRegisterNoMoreThanTheyShould) {
    // Without "DTR" the header runs to the end: a line with no commands.
    EXPECT_EQ(read("Port=4\nBaud=9600\n"), 1);
    // Parity, bits, stops, RTS and DTR are absent from the file and reach the exchange as 0.
    EXPECT_EQ(exchange.calls, QStringList{"kdCreateComplex(\\\\.\\COM4,9600,0,0,0,0,0)"});

    // Flags without a named resource do nothing.
    exchange.calls.clear();
    EXPECT_NE(read(QByteArray{Header} + "KOM=0,Resurse=1,Priority=1,KADR=0,Send=A,Answer=BX,Pause1=1,ENDKADR,ENDKOM"),
              0);
    EXPECT_THAT(exchange.calls, ElementsAre(Holds("kdCreateComplex"), Holds("kdStartNewKadr")));
    EXPECT_THAT(person.read, IsEmpty());
}

TEST_F(KomFixture, EachFaultOfAFileGivesItsNoticeInItsWindow) {
    // A short but complete frame: Pause2, GOTO, END and DEL may be missing, while a row below
    // without Pause1 is refused.
    const QString frame = "KADR=0,Send=A,Answer=BX,Pause1=1,ENDKADR";
    // refusedCall names the exchange call made to fail, for faults the exchange reports rather
    // than the parser. box tells whether the notice must come in a message box or in the
    // operator's other list.
    struct Case {
        QString content;
        QString refusedCall;
        QString part;
        bool box;
    };
    // Frame numbers start at 0, so KADR=1 as the first frame is refused, and what follows ENDKOM
    // must open another command, which stray does not. A frame that meets the next KADR before its
    // ENDKADR gets a different notice from one that is closed but lacks Pause1.
    const Case cases[] = {
        {Header, "kdCreateComplex", " не удается открыть порт \\\\.\\COM3", false},
        {Header + QString{"NameResurs=R\nKOM=0,"} + frame, "kdAddMutex", " невозможно определить ресурс R", false},
        {Header + QString{"KOM=10,"} + frame, "", " указан неправильный заголовок команды ", false},
        {Header + QString{"KOM=0,"} + frame + ",ENDKOM,stray", "", " указан неправильный заголовок команды ", false},
        {Header + QString{"KOM=0,KADR=1,Send=A,Answer=BX,Pause1=1,ENDKADR"}, "",
         " указан неправильный номер или структура кадра в команде ", false},
        {Header + QString{"KOM=0,KADR=0,Send=&H0G,Answer=BX,Pause1=1,ENDKADR"}, "",
         " указана неправильная структура НЕХ формата кадра в команде ", false},
        {Header + QString{"KOM=0,KADR=0,Send=A,Answer=BX,Pause1=1,KADR=1"}, "",
         " указанa неправильная структура кадра в команде (нет ENDKADR) ", true},
        {Header + QString{"KOM=0,KADR=0,Send=A,Answer=BX,ENDKADR"}, "",
         " указанa неправильная структура кадра в команде ", false},
        {Header + QString{"KOM=0,"} + frame, "kdStartNewKadr", " не устанавливается кадр N 0", true},
        {Header + QString{"KOM=0,KADR=0,Send=A,Answer=BX,Pause1=1,GOTO=2,ENDKADR"}, "kdSetErrorKadr",
         " неверно указан переход по ошибке кадра N 0", false},
        {Header + QString{"KOM=0,KADR=0,Send=A,Answer=BX,Pause1=1,DEL=1,ENDKADR"}, "kdSetAdvanced",
         " неверно указано условие включения кадра N 0", true},
        {Header + QString{"NameResurs=R,KOM=0,Resurse=1,"} + frame, "kdSetMutexBehaviour",
         " не устанавливается блокировка ресурсa команды N 0", true},
        {Header + QString{"NameResurs=R,KOM=0,Resurse=1,"} + frame, "kdSetFlagBehaviour",
         " не устанавливаются флажки сброса команды N 0", true},
        {Header + QString{"NameResurs=R,KOM=0,Priority=1,"} + frame, "kdSetFlagBehaviour",
         " не устанавливаются флажки приоритета команды N 0", true},
        {Header + QString{"KOM=0\nENDKOM"}, "", " в команде N 0 нет ни одного кадра ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content.toStdString());
        exchange.refused = {c.refusedCall};
        person.read.clear();
        person.messageBoxes.clear();
        EXPECT_EQ(read(encode(c.content)), 0);
        const QStringList expected{notice(path, c.part)};
        // The list not chosen must stay empty, so a fault shown in both windows, or twice in one,
        // fails the row.
        EXPECT_EQ(c.box ? person.messageBoxes : person.read, expected);
        EXPECT_THAT(c.box ? person.read : person.messageBoxes, IsEmpty());
    }
}

TEST_F(KomFixture, AFileThatCannotBeReadOrADeviceBeyondTheRegistryIsRefusedAloud) {
    outside.files.obstruct("IZMERIT/WIND2M.KOM");
    EXPECT_EQ(ReadKOMFile(outside.files.path("IZMERIT/WIND2M.KOM"), exchange, registry, notices), 0);
    EXPECT_THAT(person.read, ElementsAre(Holds(" не удается прочитать файл ")));

    // The unreadable file took no place, since Capacity more reads still succeed. The read after
    // them is refused before a port is opened: kdCreateComplex is recorded Capacity times, not
    // once more.
    for (int n = 0; n < KOMPortList::Capacity; ++n)
        ASSERT_NE(read(Header), 0);
    EXPECT_EQ(read(Header), 0);
    EXPECT_EQ(registry.KOMPortCount(), KOMPortList::Capacity);
    EXPECT_THAT(exchange.callsOf("kdCreateComplex"), SizeIs(KOMPortList::Capacity));
    EXPECT_THAT(person.read, ElementsAre(Holds("прочитать"), Holds("(41)")));
}

TEST(Hex6ToLong, PairsCountAsFarAsTheirDigitsGo) {
    // Pairs weigh 65536, 256 and 1 from the left: 10*65536 + 27*256 + 44 = 662316. Missing pairs
    // count as 0, so FF is 255*65536, and 1G stops at the G and counts as 1.
    EXPECT_EQ(Hex6ToLong("0A1B2C"), 662316);
    EXPECT_EQ(Hex6ToLong("FF"), 16711680);
    EXPECT_EQ(Hex6ToLong("1G0001"), 0x010001);
    EXPECT_EQ(Hex6ToLong("zz"), 0);
}

} // namespace
} // namespace nuvra::observer
