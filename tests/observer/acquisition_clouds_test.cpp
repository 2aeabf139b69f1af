/*
 * Checks cloud heights on their way from a meter's raw answer to the station's tables, window,
 * journal and database. The small builders compose frames with a correct check value, so a case
 * fails only for the fault it names, and the decoder tests run these frames through tables of
 * expected results. The CloudRound tests then queue such frames as scripted answers by device
 * number and drive whole polling passes, while the CloudSections tests read the meters' settings
 * without polling. The last test runs a complete sample station from a weather story and looks
 * only at what comes out.
 */
#include "common/colors.h"
#include "common/no_value.h"
#include "observer/acquisition/dvo.h"
#include "observer/acquisition/lvvh.h"
#include "observer/acquisition/poll_round.h"
#include "observer/acquisition/promin.h"
#include "observer/acquisition/sensor_sections.h"
#include "tests/observer/acquisition_station.h"
#include "tests/support/observer_rig.h"

#include <random>

namespace nuvra::observer {
namespace {

using Scripted = ScriptedExchange::Run;

/// Positions 1 to 32 of a ЛВВХ line and their exclusive-or at 33.
QByteArray lvvh(QByteArray first32) {
    // Padding does not cut, so a caller must pass at most 32 characters; a longer text would push
    // the check byte beyond position 33.
    first32 = first32.leftJustified(32, ' ');
    char check = 0;
    for (const char c : first32)
        check = char(check ^ c);
    return first32 + check;
}

/// "LVVH1234", the fault flag, the status, three heights and the state bytes.
QByteArray lvvhLine(char flag, char status, const QByteArray& heights, const QByteArray& state = "123456") {
    // With full heights the parts add up to exactly 32: 8 + 1 + 1 + 15 + 6 + 1. Short heights are
    // filled with zeros, so "00450" becomes 450 followed by two layers of 0; a test that needs an
    // unreadable later layer has to write its spaces out.
    return lvvh("LVVH1234" + QByteArray{1, flag} + QByteArray{1, status} + heights.leftJustified(15, '0') + state +
                "\x03");
}

/// "<", 18 characters, the fields, "_", the check value over everything before that "_", ">".
QByteArray promin(const QByteArray& fields, const QByteArray& before = {}, char separator = '_') {
    const QByteArray frame = "PRM01 000000000001" + fields;
    unsigned sum = 0;
    for (const char c : frame)
        sum += quint8(c);
    // Neither the text before "<" nor the separator enters the sum. The check value is its low
    // byte in two upper-case hexadecimal digits; a sum of 0x60A, for example, is written "0A", and
    // the leading zero keeps the frame's length fixed.
    return before + '<' + frame + separator + QByteArray::number(sum & 0xFF, 16).rightJustified(2, '0').toUpper() + '>';
}

// A reading x becomes A·x² + B·x + C, so with these coefficients "$0.450" becomes 0.450 · 1000 =
// 450.
const Calibration Kilometres{0, 1000, 0};

TEST(CloudDecoders, DvoDecidesByThePresenceReadingAndCalibratesTheHeight) {
    struct Case {
        QByteArray presence;
        QByteArray height;
        std::optional<float> result;
        QString present, shownHeight, line;
    };
    // The presence reading has its limit between -0.045, still clear, and -0.046, a cloud. The
    // result and the face part ways above 1000: "$ 1.2" is handed on as NGOAbove1000 yet shown as
    // 1200.0, while exactly 1000 stays a height. The line shown is the presence reading without a
    // cloud and the height reading with one.
    const Case cases[] = {
        {"$-0.045", "$0.450", NGOAbove1000, "Нет", "", "$-0.045"},
        {"$-0.046", "$0.450", 450, "Есть", "450.0", "$0.450"},
        {"$ - 0.5 ", "$ 1.2", NGOAbove1000, "Есть", "1200.0", "$ 1.2"},
        {"$-1", "$1.000", 1000, "Есть", "1000.0", "$1.000"},
        {"$+0.012", "", NGOAbove1000, "Нет", "", "$+0.012"},
        // A field that has to count and holds no number is refused.
        {"$", "$0.450", std::nullopt, "", "", ""},
        {"$-0.5", "$km", std::nullopt, "", "", ""},
        {"", "", std::nullopt, "", "", ""},
        // So is a reading beyond any height.
        {"$-0.5", "$1e39", std::nullopt, "", "", ""},
    };
    for (const Case& c : cases) {
        // The decoder fetches the height through the callback, so this count tells whether it
        // wanted that frame. It starts again for each case.
        int heightAsked = 0;
        const CloudReading r = ReadKadrDVO(
            c.presence,
            [&] {
                ++heightAsked;
                return c.height;
            },
            Kilometres);
        EXPECT_EQ(r.height, c.result) << c.presence.constData();
        EXPECT_TRUE(r.journalText.isEmpty() && r.statusText.isEmpty());
        // This has to stop the test on a mismatch, since the continue below would otherwise pass
        // over a face that is missing.
        ASSERT_EQ(r.shown.has_value(), c.result.has_value()) << c.presence.constData();
        if (!r.shown) continue;
        EXPECT_EQ(std::tuple(r.shown->present, r.shown->layers[0], r.shown->line),
                  std::tuple(c.present, c.shownHeight, c.line));
        EXPECT_EQ(heightAsked, c.present == "Есть" ? 1 : 0) << "frame 4 is read for a cloud only";
    }
    // 0.5 + 20·0.3 + 0.25·0.3², in double, then single.
    EXPECT_FLOAT_EQ(*ReadKadrDVO(
                         "$-1", [] { return QByteArray{"$0.3"}; }, Calibration{0.25F, 20, 0.5F})
                         .height,
                    6.5225F);
}

TEST(CloudDecoders, LvvhTakesTheLayersByStatusAndRefusesABadCheckByte) {
    struct Case {
        QByteArray line;
        std::optional<float> result;
        QString present;
        std::array<QString, 3> layers;
        bool faulty = false;
    };
    // The heights are three fields of five characters: "004500120002000" is 450, 1200 and 2000.
    // Status 1, 2 or 3 says how many of them count, 4 takes the first as "VV", and 0 takes none,
    // which is why the "xxxxx" in the first row does no harm. The first layer is the one handed
    // on; 7500 is still a height and 7600 becomes NGOAbove7500.
    const Case cases[] = {
        {lvvhLine('0', '0', "xxxxx0000000000"), NGOAbove7500, "Нет", {"", "Нет", "Нет"}},
        {lvvhLine('0', '1', "004500120002000"), 450, "Есть", {"450", "Нет", "Нет"}},
        {lvvhLine('0', '4', "00030          "), 30, "VV", {"30", "", ""}},
        {lvvhLine('0', '2', "004500120002000"), 450, "Есть", {"450", "1200", "Нет"}},
        {lvvhLine('0', '3', "004500120002000"), 450, "Есть", {"450", "1200", "2000"}},
        {lvvhLine('0', '1', "07600"), NGOAbove7500, "Есть", {"-1001", "Нет", "Нет"}},
        {lvvhLine('0', '1', "07500"), 7500, "Есть", {"7500", "Нет", "Нет"}},
        // The fault flag is shown and the height still handed on.
        {lvvhLine('a', '1', "00300"), 300, "Есть", {"300", "Нет", "Нет"}, true},
        {lvvhLine('A', '2', "0030001000"), 300, "Есть", {"300", "1000", "Нет"}, true},
        // Heights that the status uses must be numbers; those it does not are not looked at.
        {lvvhLine('0', '1', "     "), std::nullopt, "", {}},
        {lvvhLine('0', '2', "00300     "), std::nullopt, "", {}},
        {lvvhLine('0', '3', "0030001000     "), std::nullopt, "", {}},
        {lvvhLine('0', '1', "-9e99"), std::nullopt, "", {}},
    };
    for (const Case& c : cases) {
        const CloudReading r = ReadKadrLVVH(c.line, "ВНГО Основной.");
        EXPECT_EQ(r.height, c.result) << c.line.constData();
        // Holds for the refused rows too: a height that is no number is dropped without a word,
        // and only a wrong check byte produces a text.
        EXPECT_TRUE(r.journalText.isEmpty()) << c.line.constData();
        ASSERT_EQ(r.shown.has_value(), c.result.has_value()) << c.line.constData();
        if (!r.shown) continue;
        EXPECT_EQ(r.shown->present, c.present) << c.line.constData();
        EXPECT_EQ(r.shown->layers, c.layers) << c.line.constData();
        EXPECT_EQ(r.shown->faulty, c.faulty);
        // The state bytes are kept as they came, from position 26 through the closing byte at 32.
        EXPECT_EQ(r.shown->lvvhState, "123456\x03");
    }

    const QByteArray good = lvvhLine('0', '1', "00450");
    // An exclusive-or changes whenever a single byte does, so spoiling any one of the 32 positions
    // must be noticed, even in bytes whose content is not otherwise read. The check byte itself
    // stays as it was.
    for (int at = 0; at < 32; ++at) {
        QByteArray spoiled = good;
        spoiled[at] = char(spoiled[at] ^ 0x10);
        const CloudReading r = ReadKadrLVVH(spoiled, "ВНГО Основной.");
        EXPECT_FALSE(r.height) << at;
        EXPECT_FALSE(r.shown);
        EXPECT_EQ(r.journalText, "Ошибка контрольной суммы принятого кадра в измерителе ВНГО Основной.");
        EXPECT_EQ(r.statusText, " Ошибка контрольной суммы принятого кадра в измерителе ВНГО Основной.");
    }
}

TEST(CloudDecoders, ProminCutsItsFrameChecksItsSumAndReadsTheErrorCodeHeightAndHeater) {
    // The name passed in already ends with a full stop, and the texts are built around it.
    const QString checkSum = "Ошибка контрольной суммы принятого кадра в измерителе ВНГО 2 Основной.";
    const QString fault = "Ошибка принятого кадра ПРОМИНЬ!!! ВНГО 2 Основной.";
    struct Case {
        QByteArray answer;
        std::optional<float> result;
        QString present, shownHeight, journal, status;
        std::optional<int> heater;
    };
    // The fields between the underscores are the error code, the height, one that is not looked at
    // and the heater's state. Code 0 lets the height through, 1000 and 1005 have texts of their
    // own, and 7 is refused silently. A height of 2000 still counts, while 2500 becomes
    // NGOAbove2000 and is shown as no cloud. An answer without a complete "<" to ">" is dropped
    // without a text, but a cut frame that cannot be read is reported.
    const Case cases[] = {
        {promin("0_450_x_3"), 450, "Есть", "450", "", "", 3},
        {promin("0_ 2000 _87_1"), 2000, "Есть", "2000", "", "", 1},
        {promin("0_2500_x_2"), NGOAbove2000, "Нет", "", "", "", 2},
        {promin("0_450_x_") + "  ", 450, "Есть", "450", "", "", 0},
        {promin("1005_450_x_3"), std::nullopt, "", "",
         "Ошибка измерителя ВНГО 2 Основной.. Не обнаружен фронт сигнала.", "", std::nullopt},
        {promin("1000_0_x_3"), std::nullopt, "", "", "Ошибка измерителя ВНГО 2 Основной.. Таймаут заполнения FIFO АЦП.",
         "", std::nullopt},
        {promin("7_450_x_3"), std::nullopt, "", "", "", "", std::nullopt},
        {promin("0450x3", {}, ' '),
         std::nullopt,
         "",
         "",
         fault,
         " Ошибка принятого кадра ПРОМИНЬ!!!ВНГО 2 Основной.",
         {}},
        {promin("0_450m_x_3"), std::nullopt, "", "", fault, " Ошибка принятого кадра ПРОМИНЬ!!!ВНГО 2 Основной.", {}},
        {promin("0_1e300_x_3"), std::nullopt, "", "", fault, " Ошибка принятого кадра ПРОМИНЬ!!!ВНГО 2 Основной.", {}},
        // Without the heater's field the height still counts; only the service window's rows go without.
        {promin("0_450"), 450, "Есть", "450", "", "", std::nullopt},
        {"<12>", std::nullopt, "", "", fault, " Ошибка принятого кадра ПРОМИНЬ!!!ВНГО 2 Основной.", {}},
        {"no frame at all", std::nullopt, "", "", "", "", {}},
        {"<PRM01 000000000001 0_450_x_3_00", std::nullopt, "", "", "", "", {}},
        // Text before "<" lengthens the cut, which then takes its check value from the wrong place.
        {promin("0_450_x_3", "ab"), std::nullopt, "", "", checkSum, " " + checkSum, {}},
    };
    for (const Case& c : cases) {
        const CloudReading r = ReadKadrPromin(c.answer, "ВНГО 2 Основной.");
        EXPECT_EQ(r.height, c.result) << c.answer.constData();
        EXPECT_EQ(r.journalText, c.journal) << c.answer.constData();
        // Compared apart from the journal because the wording differs: for an unreadable frame the
        // status text begins with a space and has none before the meter's name.
        EXPECT_EQ(r.statusText, c.status) << c.answer.constData();
        EXPECT_EQ(r.heater, c.heater) << c.answer.constData();
        ASSERT_EQ(r.shown.has_value(), c.result.has_value());
        if (r.shown) {
            EXPECT_EQ(std::tuple(r.shown->present, r.shown->layers[0]), std::tuple(c.present, c.shownHeight));
        }
    }

    // A wrong check value is told even where the error code would refuse the frame too.
    QByteArray wrong = promin("1005_450_x_3");
    // The last digit of the check value stands just before the closing ">". Swapping it for "0",
    // or for "1" if it was "0", makes it differ whatever the sum came to.
    wrong[wrong.size() - 2] = wrong[wrong.size() - 2] == '0' ? '1' : '0';
    EXPECT_EQ(ReadKadrPromin(wrong, "ВНГО 2 Основной.").journalText, checkSum);

    // State 3 means heating on and its circuit sound, 2 heating off, and 1 a faulty circuit. A
    // state outside the known ones, such as 4, gives no rows at all, so a caller must test the
    // result before using it.
    const auto rows = prominHeaterRows(3);
    ASSERT_TRUE(rows);
    EXPECT_EQ(std::tuple((*rows)[0].text, (*rows)[1].text, (*rows)[0].color),
              std::tuple(QString{"Подогрев включен"}, QString{"Схема подогрева исправна"}, QColor{0, 192, 0}));
    EXPECT_EQ(std::tuple((*prominHeaterRows(2))[0].text, (*prominHeaterRows(2))[0].color),
              std::tuple(QString{"Подогрев выключен"}, color::Maroon));
    EXPECT_EQ((*prominHeaterRows(1))[1].text, "Схема подогрева неисправна");
    EXPECT_FALSE(prominHeaterRows(4));
}

TEST(CloudDecoders, TruncatedOverlongAndRandomAnswersAreDecodedWithinTheirBuffers) {
    // The fixed seed gives the same 3000 inputs on each run, so a failure can be repeated. The
    // results are thrown away: what counts is that no decoder crashes or reads outside its bytes.
    std::mt19937 random{6};
    const QByteArray samples[] = {lvvhLine('0', '3', "004500120002000"), promin("0_450_x_3"), "$-0.5"};
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes;
        switch (round % 3) {
        // Cuts to between 0 and 39 bytes, which covers the empty answer, every broken length and
        // the whole frame.
        case 0: bytes = samples[round % 2].left(int(random() % 40)); break;
        case 1: bytes = samples[round % 2].repeated(1 + int(random() % 10)); break;
        default:
            for (int n = int(random() % 300); n > 0; --n)
                bytes += char(random() % 256);
            // Random bytes seldom hold a frame's marks in a useful order, so half of these inputs
            // get them inserted to bring the decoder past its first search. The added 1 allows the
            // end as a place and keeps the divisor above zero for empty bytes.
            if (random() % 2) bytes.insert(int(random() % (bytes.size() + 1)), "<>__");
        }
        (void)ReadKadrLVVH(bytes, "x");
        (void)ReadKadrPromin(bytes, "x");
        (void)ReadKadrDVO(
            bytes, [&bytes] { return bytes; }, Kilometres);
    }
}

// A station with a poll round on top of it. The base is built first, so the round and the table
// reference can bind to its members, and the signal is connected in the constructor's body, when
// the round already exists.
struct CloudRound : AcquisitionStation, testing::Test {
    CloudRound() {
        // Notes each face update in the order it arrives, as the place's number and the kit's
        // letter: "0R" is the reserve kit in the middle.
        QObject::connect(&round, &PollRound::cloudShown, [this](Place place, Kit kit) {
            shows += QString::number(numberOf(place)) + (kit == Kit::Main ? 'M' : 'R');
        });
    }
    // Sets up a kit as if its settings had been read and its link were up. The device number is
    // also the key under which a test queues the kit's answers. Each call makes Main the active
    // kit of its place, so a test that wants Reserve has to select it after its last call for that
    // place.
    IzmeritSlot& kit(Place place, Kit which, IzmTip tip, int device, const QString& name) {
        IzmeritSlot& slot = t.DatchikNGO[place][which];
        slot.Tip = tip;
        slot.hDevice = device;
        slot.Svyaz = true;
        slot.Period_Oprosa = 10;
        slot.NameIzm = name;
        slot.K_T1 = Kilometres;
        t.ActiveNGO[place] = Kit::Main;
        return slot;
    }
    void passes(int count) {
        for (int n = 0; n < count; ++n)
            round.POS_All_Datch();
    }
    QString status() const { return station.panel.LabelMSG.caption(); }

    SensorTables& t = station.sensors;
    PollRound round{station, exchange};
    QStringList shows;
};

TEST_F(CloudRound, EachTypeReachesProcessingAndItsFaceAndTheLogs) {
    station.settings.Write_DAT_Files = true;
    kit(Place::Middle, Kit::Main, IzmTip::LVVH, 1, "ВНГО 0 Основной.");
    kit(Place::Middle, Kit::Reserve, IzmTip::Promin, 2, "ВНГО 0 Резервный.");
    kit(Place::FirstEnd, Kit::Main, IzmTip::DVO, 3, "ВНГО 1 Основной.");
    exchange.runs[1].push_back(Scripted{.answers = {lvvhLine('A', '2', "0030001000")}});
    exchange.runs[2].push_back(Scripted{.answers = {promin("0_800_x_3")}});
    // A ДВО is read in five frames. The fourth holds the presence reading and the fifth the
    // height, here 0.45 · 1000 = 450.
    exchange.runs[3].push_back(Scripted{.answers = {"$1", "$12", "$0", "$-0.5", "$0.45"}});
    passes(1);

    EXPECT_EQ(station.TekZnach.NGOZnach[Place::Middle][Kit::Main], 300);
    EXPECT_EQ(station.TekZnach.NGOZnach[Place::Middle][Kit::Reserve], 800);
    EXPECT_EQ(station.TekZnach.NGOZnach[Place::FirstEnd][Kit::Main], 450);
    // Place by place, and Main before Reserve within a place.
    EXPECT_EQ(shows, (QStringList{"0M", "0R", "1M"}));

    // The letter "A" in the fault flag turns the verdict, but the height of 300 has still reached
    // processing above.
    const CloudFace& lvvhFace = round.cloudFace(Place::Middle, Kit::Main);
    EXPECT_EQ(std::tuple(lvvhFace.shown.present, lvvhFace.shown.layers[1], lvvhFace.verdict, lvvhFace.verdictColor),
              std::tuple(QString{"Есть"}, QString{"1000"}, QString{"Измеритель неисправен"}, color::Maroon));
    const CloudFace& dvoFace = round.cloudFace(Place::FirstEnd, Kit::Main);
    EXPECT_EQ(std::tuple(dvoFace.shown.line, dvoFace.shown.layers[0], dvoFace.verdict, dvoFace.verdictColor),
              std::tuple(QString{"$0.45"}, QString{"450.0"}, QString{"Измеритель исправен"}, color::Green));
    EXPECT_EQ(round.prominHeater(Place::Middle)[0].text, "Подогрев включен");

    // The path follows the station's own clock, which stands at 10:15:00 on 14 March 2031. Each
    // log line is the time, the place and kit, and then the raw answer.
    const auto log = [this](const QString& name) { return outside.files.read("BASE/2031_03/14_03/" + name); };
    EXPECT_TRUE(log("LVVH.DAT").startsWith("10:15:00 0M LVVH1234A2"));
    EXPECT_TRUE(log("PROMIN.DAT").startsWith("10:15:00 0R <PRM01"));
    EXPECT_EQ(log("DVO.DAT"), "10:15:00 1M $-0.5\r\n") << "the presence reading as it came";
}

TEST_F(CloudRound, RefusalsAreToldAndCountedUntilTheLinkIsLostAndAnAnswerBringsItBack) {
    IzmeritSlot& slot = kit(Place::SecondEnd, Kit::Main, IzmTip::LVVH, 1, "ВНГО 2 Основной.");
    // A caption is put there first, so that its removal on losing the link can be seen.
    station.panel.L_NGO[Place::SecondEnd].setCaption("450");
    QByteArray spoiled = lvvhLine('0', '1', "00450");
    // Turns the height "00450" into "00950", a perfectly readable number, so only the check byte
    // can give the frame away.
    spoiled[12] = '9';
    for (int n = 0; n < 4; ++n)
        exchange.runs[1].push_back(Scripted{.answers = {spoiled}});
    // The fourth refusal in a row costs the link. With it go the height in the window and the
    // value in the table, so no old reading passes for a current one.
    passes(4);
    EXPECT_FALSE(slot.Svyaz);
    EXPECT_EQ(station.panel.L_NGO[Place::SecondEnd].caption(), "");
    EXPECT_EQ(status(), "10:15:00  Потеряна связь с измерителем ВНГО 2 Основной.");
    EXPECT_EQ(round.cloudFace(Place::SecondEnd, Kit::Main).verdict, "Измеритель неисправен");
    EXPECT_EQ(station.TekZnach.NGOZnach[Place::SecondEnd][Kit::Main], NoData);
    // The list is exact: one entry for each refusal, then a single one for the loss.
    EXPECT_THAT(journal(), ElementsAre(Holds("Ошибка контрольной суммы принятого кадра в измерителе ВНГО 2 Основной."),
                                       Holds("Ошибка контрольной суммы"), Holds("Ошибка контрольной суммы"),
                                       Holds("Ошибка контрольной суммы"),
                                       Holds(" Потеряна связь с измерителем: ВНГО 2 Основной.")));

    exchange.runs[1].push_back(Scripted{.answers = {lvvhLine('0', '1', "00450")}});
    // A single accepted answer is enough to restore the link, the verdict and the value.
    passes(1);
    EXPECT_TRUE(slot.Svyaz);
    EXPECT_EQ(status(), "10:15:00  Восстановлена связь с измерителем ВНГО 2 Основной.");
    EXPECT_EQ(round.cloudFace(Place::SecondEnd, Kit::Main).verdict, "Измеритель исправен");
    EXPECT_EQ(station.TekZnach.NGOZnach[Place::SecondEnd][Kit::Main], 450);
}

TEST_F(CloudRound, OfTwoDvoKitsOnlyTheSelectedIsAskedButADvoWithAnotherTypeIsAskedWhole) {
    kit(Place::FirstEnd, Kit::Main, IzmTip::DVO, 1, "a");
    kit(Place::FirstEnd, Kit::Reserve, IzmTip::DVO, 2, "b");
    // Has to follow the kit calls, which select Main.
    t.ActiveNGO[Place::FirstEnd] = Kit::Reserve;
    kit(Place::SecondEnd, Kit::Main, IzmTip::DVO, 3, "c");
    kit(Place::SecondEnd, Kit::Reserve, IzmTip::LVVH, 4, "d");
    // Ten passes are one polling period of these kits, so each kit that is asked shows exactly one
    // request.
    passes(10);
    // The kit left out does not even count its seconds.
    EXPECT_EQ(t.DatchikNGO[Place::FirstEnd][Kit::Main].SchetSek, 0);
    EXPECT_THAT(exchange.callsOf("kdAddRequest"),
                ElementsAre("kdAddRequest(2,0,0)", "kdAddRequest(3,0,0)", "kdAddRequest(4,0,0)"));
}

// The tables and the panel without a poll round: these tests call the settings reader directly and
// look at what it filled in.
struct CloudSections : AcquisitionStation, testing::Test {
    SensorTables& t = station.sensors;
    Panel& panel = station.panel;
};

TEST_F(CloudSections, KitsAreConfiguredByTypeWithTheirPeriodsNamesAndTheDvoCalibration) {
    descriptionFiles({"NGO0M.KOM", "NGO0R.KOM", "NGO1M.KOM", "NGO2M.KOM"});
    // The values sit on both sides of the limits: periods 10 and 60 are accepted, 9 and 61 are
    // not. Type names are written in mixed and lower case because case must not matter, and "Imit"
    // is a type that the reader does not know.
    settings("[DATCHIK_NGO0]\nKolizmerit=2\nPeriod_Oprosa1=10\nPeriod_Oprosa2=60\nName_Param=ВНГО 0\n"
             "Istochnik_dannih1=двО\nIstochnik_dannih2=ПРОМИНЬ\nK_T_A1M=0.5\nK_T_B1M=900\nK_T_C1M=12\nK_T_A2M=7\n"
             "[DATCHIK_NGO1]\nKolizmerit=1\nPeriod_Oprosa1=9\nIstochnik_dannih1=лввх\n"
             "[DATCHIK_NGO2]\nKolizmerit=1\nPeriod_Oprosa1=61\nPeriod_Oprosa2=20\nIstochnik_dannih1=Imit\n");
    // An old value, put there to show that reading the settings empties the ten-minute list.
    station.processing.NGOList10Min[Place::Middle].Values = {5};
    ReadDatchikNGO(station, exchange, registry);

    const auto& middle = t.DatchikNGO[Place::Middle];
    EXPECT_EQ(std::tuple(middle[Kit::Main].Tip, middle[Kit::Main].hDevice, middle[Kit::Main].Svyaz),
              std::tuple(IzmTip::DVO, 1, true));
    // Only the first calibration is taken from the settings: K_T_A2M is 7 there, yet K_T2.A stays
    // 0.
    EXPECT_EQ(std::tuple(middle[Kit::Main].K_T1.A, middle[Kit::Main].K_T1.B, middle[Kit::Main].K_T1.C,
                         middle[Kit::Main].K_T2.A),
              std::tuple(0.5F, 900.0F, 12.0F, 0.0F));
    // The number behind the type is checked as well, so that a reordering of IzmTip is noticed.
    EXPECT_EQ(
        std::tuple(middle[Kit::Reserve].Tip, middle[Kit::Reserve].hDevice, static_cast<int>(middle[Kit::Reserve].Tip)),
        std::tuple(IzmTip::Promin, 2, 12));
    EXPECT_EQ(std::tuple(middle[Kit::Main].Period_Oprosa, middle[Kit::Reserve].Period_Oprosa), std::tuple(10, 60));
    EXPECT_EQ(std::tuple(middle[Kit::Main].NameIzm, middle[Kit::Reserve].NameIzm),
              std::tuple(QString{"ВНГО 0 Основной."}, QString{"ВНГО 0 Резервный."}));
    EXPECT_EQ(t.ActiveNGO[Place::Middle], Kit::Main);
    EXPECT_EQ(panel.L_NGO[Place::Middle].toolTip(), "ВНГО 0");

    const auto& end1 = t.DatchikNGO[Place::FirstEnd];
    // Both periods end up at 60, the main kit's because 9 is too short and the reserve's because
    // its key is absent.
    EXPECT_EQ(std::tuple(end1[Kit::Main].Tip, end1[Kit::Main].Period_Oprosa, end1[Kit::Reserve].Period_Oprosa),
              std::tuple(IzmTip::LVVH, 60, 60));
    EXPECT_EQ(end1[Kit::Main].Name_Param, "ВНГО измеритель N  1.Основной");
    EXPECT_EQ(end1[Kit::Reserve].Name_Param, "ВНГО измеритель N  1.Резервный");
    // An unknown type excludes the kit but leaves the period beside it as configured.
    EXPECT_EQ(t.DatchikNGO[Place::SecondEnd][Kit::Main].Tip, IzmTip::None);
    EXPECT_EQ(t.DatchikNGO[Place::SecondEnd][Kit::Reserve].Period_Oprosa, 20);

    // The text comes once for each refused period, with the section's name put in. For place 2 it
    // precedes the complaint about the type, so the order of the messages is checked too.
    const QString period =
        " В файле kova2_n.INI  неправильно определён период опроса в %1\r Будет установлено 60 секунд";
    const QString unknown = "Неизвестный тип датчика, описанный в секции DATCHIK_NGO2 файла  kova2_n.INI"
                            "\rДо исправления ошибки датчик исключается";
    // Place 1's reserve has no period key of its own although it is not read.
    EXPECT_THAT(person.read, ElementsAre(period.arg("DATCHIK_NGO1"), period.arg("DATCHIK_NGO1"),
                                         period.arg("DATCHIK_NGO2"), unknown));
    EXPECT_TRUE(station.processing.NGOList10Min[Place::Middle].Values.isEmpty());
    EXPECT_TRUE(station.processing.LogScaleNGO);
}

TEST_F(CloudSections, APlaceWithoutKitsHidesItsLabelUnlessItIsTheWorkingEndsAndAskNoPeriod) {
    // Three ways to have no kits: a count of 0, a count of 3, which is over the limit and refused
    // with a message, and a section without a count.
    settings("[DATCHIK_NGO0]\nKolizmerit=0\n[DATCHIK_NGO1]\nKolizmerit=3\n[DATCHIK_NGO2]\n");
    // Must be set before the reading, which decides there and then which labels to hide.
    station.RabKurs = End::Second;
    ReadDatchikNGO(station, exchange, registry);
    EXPECT_FALSE(panel.L_NGO[Place::Middle].isVisible());
    EXPECT_FALSE(panel.L_NGO[Place::FirstEnd].isVisible());
    EXPECT_TRUE(panel.L_NGO[Place::SecondEnd].isVisible());
    // The only message, so no period is asked about for a place without kits.
    EXPECT_THAT(person.read, ElementsAre(Holds("Количество измерителей не может быть больше 2-х")));
    EXPECT_FALSE(t.ActiveNGO[Place::SecondEnd]);
}

TEST(CloudStation, TheSampleStationsMetersReachTheMainWindowAndTheRows) {
    ObserverRig rig;
    // No cloud over the middle, 450 m over end 1 (ДВО), 800 m over end 2 (ПРОМИНЬ), each within 4 %.
    rig.setStory(QString{ObserverRig::SteadyWind} + "cloud 0 0 0\ncloud 0 1 450\ncloud 0 2 800\n");
    ASSERT_TRUE(rig.start());
    rig.runUntil("2031-03-14 10:18:30");

    // Text that is no number, such as ">7500", never counts as near. The band is 4 % either way
    // and 10 m more below: 422 to 468 for 450, and 758 to 832 for 800.
    const auto near = [](const QString& text, int height) {
        bool number = false;
        const int value = text.toInt(&number);
        return number && value >= height * 0.96 - 10 && value <= height * 1.04;
    };
    Panel& panel = rig.panel();
    EXPECT_EQ(panel.L_NGO[Place::Middle].caption(), ">7500");
    EXPECT_PRED2(near, panel.L_NGO[Place::FirstEnd].caption(), 450);
    EXPECT_PRED2(near, panel.L_NGO[Place::SecondEnd].caption(), 800);
    const QString day = "2031_03/14_03";
    for (const auto& [place, height] : {std::pair{1, 450}, std::pair{2, 800}}) {
        // Takes the newest row of the main kit for this end, so the database is compared with the
        // same moment as the window.
        const QStringList rows = rig.rows(day, QString{"SELECT NGO FROM NGO_MDV_RVR WHERE Kurs=%1 AND MainRes=1 "
                                                       "ORDER BY rowid DESC LIMIT 1"}
                                                   .arg(place));
        // Has to stop here on an empty answer, because the next line reads the first row.
        ASSERT_EQ(rows.size(), 1) << place;
        EXPECT_PRED2(near, rows[0], height);
    }
    // The right heights alone would not show that a link was lost and came back in between.
    EXPECT_THAT(rig.journal(day), testing::Not(testing::Contains(Holds("Потеряна связь с измерителем"))));
}

} // namespace
} // namespace nuvra::observer
