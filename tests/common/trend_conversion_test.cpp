/*
 * Tests the conversion of a coded trend forecast into plain wording, and the two layers beneath
 * it: sorting a group into a class by a word table, and telling digits from letters. A table of
 * cases fixes the exact text and error for each kind of group, a small hand-made word table fixes
 * the lookup, and random texts check what must hold for any input. The error goes into a string of
 * the caller's, which is written only when a group fails.
 */
#include "common/trend_conversion.h"
#include "observer/reports/trend_words.h"
#include "tests/support/testing.h"

#include <random>

namespace nuvra {

namespace {

const QChar Quote{0x22};

// Rebuilds the message for a group of no known class. The space after the closing quote belongs to
// the text, as the comparison is exact.
QString unknown(const QString& group) {
    return QString("Неизвестная группа: ") + Quote + group + Quote + " ";
}

// The message for a group whose class is known but whose form is wrong; `kind` is the class in
// words. The quote follows the dash with no space between.
QString faulty(const QString& kind, const QString& group) {
    return QString("Ошибка в группе ") + Quote + kind + Quote + " -" + Quote + group + Quote;
}
QString period(const QString& group) {
    return faulty("Период изменений", group);
}
QString wind(const QString& group) {
    return faulty("Ветер", group);
}
QString weather(const QString& group) {
    return faulty("Погода", group);
}
QString cloud(const QString& group) {
    return faulty("Облачность", group);
}

// Put into the caller's string before each case, so that a conversion that clears the string on
// success is told apart from one that leaves it alone.
const QString Untouched = "error of the caller";

} // namespace

TEST(TrendConversion, ConvertsGroupByGroupAndNamesTheLastGroupThatFails) {
    const SlovarTrend words = observer::InitSlovarTrend();
    struct Case {
        QString code;
        QString plain;
        QString error; // empty: the caller's stays as it was
    };
    // Heights are hundreds of feet taken as 30 m each: BKN004 gives 4 * 30 = 120M. Visibility
    // stays in metres up to 4999 and is rounded to whole kilometres from 5000: 5499 gives 5KM,
    // 5500 gives 6KM. CLD is written once, before the first cloud group, even when that group then
    // fails or a TEMPO follows. A failing group is copied in capitals as it stands. Two spaces
    // enclose an empty group, which counts as unknown.
    const std::vector<Case> cases{
        {"", "", ""},
        {"NOSIG", "TREND NOSIG", ""},
        {"BECMG FM1030 24008G13MPS 1500 BR BKN004", "TREND BECMG FM1030 240/8MPS MAX 13 VIS 1500M BR CLD BKN 120M", ""},
        {"becmg fm1030 24008g13mps", "TREND BECMG FM1030 240/8MPS MAX 13", ""},
        {"BECMG BKN010 TEMPO OVC005", "TREND BECMG CLD BKN 300M TEMPO OVC 150M", ""},
        {"TEMPO 2000 NSC", "TREND TEMPO VIS 2000M CLD NSC", ""},
        {"SKC", "TREND CLD SKC", ""},
        {"VV///", "TREND CLD OBSC VER VIS 0M", ""},
        // periods: the four characters after the letters are not looked at
        {"FM1030 TL1200 AT0915 FM10XX", "TREND FM1030 TL1200 AT0915 FM10XX", ""},
        {"FM103", "TREND FM103", period("FM103")},
        {"FM10300", "TREND FM10300", period("FM10300")},
        // wind: the mean speed loses its leading zeros, a gust keeps them
        {"24008MPS", "TREND 240/8MPS", ""},
        {"24015GP49MPS", "TREND 240/15MPS MAX ABV 49", ""},
        {"240P49MPS", "TREND 240/ABV 49MPS", ""},
        {"240P49G55MPS 240P49GP60MPS", "TREND 240/ABV 49MPS MAX 55 240/ABV 49MPS MAX ABV 60", ""},
        {"VRB02MPS", "TREND VRB2MPS", ""},
        {"00000MPS", "TREND 000/0MPS", ""},
        {"24005G09MPS", "TREND 240/5MPS MAX 09", ""},
        {"24008MPS/1", "TREND 240/8MPS", ""},
        {"24008G13KT", "TREND 24008G13KT", wind("24008G13KT")},
        {"KT", "TREND KT", ""},
        {"VRB", "TREND VRB", wind("VRB")},
        {"G", "TREND G", wind("G")},
        {"24008G1", "TREND 24008G1", wind("24008G1")},
        {"240P4", "TREND 240P4", wind("240P4")},
        {"24015GP4MPS", "TREND 24015GP4MPS", wind("24015GP4MPS")},
        {"+24008MPS", "TREND +24008MPS", wind("+24008MPS")},
        // visibility: four digits, no more and no fewer
        {"0800 4999 5000 5499 5500 9999", "TREND VIS 0800M VIS 4999M VIS 5KM VIS 5KM VIS 6KM VIS 10KM", ""},
        {"150", "TREND 150", unknown("150")},
        {"15000", "TREND 15000", unknown("15000")},
        // weather
        {"+SHRA -DZ RA +TSRA TSRA BR", "TREND HVY SHRA FBL DZ MOD RA HVY TSRA MOD TSRA BR", ""},
        {"+BR", "TREND +BR", weather("+BR")},
        {"RWY24", "TREND RWY24", weather("RWY24")},
        {"RA+", "TREND RA+", weather("RA+")},
        {"RMK WS WRNG CAVOK", "TREND RMK WS WRNG CAVOK", ""},
        // cloud: the cloud type ends what is looked at
        {"SCT020CB BKN030TCU VV002", "TREND CLD SCT CB 600M BKN TCU 900M OBSC VER VIS 60M", ""},
        {"BKN020CBX", "TREND CLD BKN CB 600M", ""},
        {"BKN0X0", "TREND CLD BKN0X0", cloud("BKN0X0")},
        {"BKN02", "TREND CLD BKN02", cloud("BKN02")},
        {"BKN020C", "TREND CLD BKN020C", cloud("BKN020C")},
        {"TCU", "TREND CLD TCU", cloud("TCU")},
        {"VV00", "TREND CLD VV00", cloud("VV00")},
        {"VV0020", "TREND CLD VV0020", cloud("VV0020")},
        {"VV//1", "TREND CLD VV//1", cloud("VV//1")},
        // what the tables do not know
        {"TEMPORARY", "TREND TEMPORARY", unknown("TEMPORARY")},
        {"-150", "TREND -150", unknown("-150")},
        {"туман", "TREND ТУМАН", unknown("ТУМАН")},
        {"XYZ 2400MPS", "TREND XYZ 2400MPS", wind("2400MPS")},
        {"2400MPS XYZ", "TREND 2400MPS XYZ", unknown("XYZ")},
        {"BECMG  FM1030", "TREND BECMG  FM1030", unknown("")},
        {" NOSIG ", "TREND  NOSIG", unknown("")},
    };
    // With two failing groups the later one is reported: XYZ 2400MPS names 2400MPS, the reverse
    // order names XYZ.
    for (const auto& [code, plain, error] : cases) {
        QString caller = Untouched;
        EXPECT_EQ(ConvertTrend(code, caller, words), plain) << code;
        EXPECT_EQ(caller, error.isEmpty() ? Untouched : error) << code;
    }
}

TEST(TrendConversion, TheLastEntryOfAWordHoldsAndLongRunsAreUnknown) {
    // AB stands twice and the later entry, Cloud, must win. The seven letters of ABCDEFG are in
    // the table, yet the run is too long to be found.
    const SlovarTrend words{{"AB", GroupClass::Copied}, {"AB", GroupClass::Cloud}, {"ABCDEFG", GroupClass::Copied}};
    EXPECT_EQ(GetTipGruppy("AB12 ", words), GroupClass::Cloud);
    // Leading digits are passed over and the first run of letters decides, so CD behind the sign
    // plays no part.
    EXPECT_EQ(GetTipGruppy("12AB+CD ", words), GroupClass::Cloud);
    EXPECT_EQ(GetTipGruppy("ABCDEFG ", words), GroupClass::Unknown);
    EXPECT_EQ(GetTipGruppy("1234 ", words), GroupClass::Visibility);
    EXPECT_EQ(GetTipGruppy(" ", words), GroupClass::Unknown);
    EXPECT_EQ(GetTipGruppy("", words), GroupClass::Unknown);

    // The first character decides, as 9X shows, and only ASCII digits and capitals pass; a small
    // a, a Cyrillic letter and an Arabic-Indic digit give 0 for both.
    for (const auto& [character, digit, letter] : std::vector<std::tuple<QString, int, int>>{
             {"0", 1, 0}, {"9X", 1, 0}, {"A", 0, 1}, {"Z", 0, 1}, {"a", 0, 0}, {"Я", 0, 0}, {"٣", 0, 0}, {"", 0, 0}}) {
        EXPECT_EQ(IsCifry(character), digit) << character;
        EXPECT_EQ(IsBukvy(character), letter) << character;
    }
}

TEST(TrendConversion, NoTextUpsetsIt) {
    const SlovarTrend words = observer::InitSlovarTrend();
    std::vector<QString> pieces{"A",  "Z",   "G",  "P",   "VV", "BKN", "MPS", "0",  "9",   "+",    "-",  "/",
                                " ",  "  ",  "a",  "я",   "Ж",  "\t",  "\n",  "\r", "ß",   "é",    "\"", "ﬁ",
                                "12", "VRB", "CB", "TCU", "FM", "RA",  "//",  "😀",  "NSC", "NOSIG"};
    // Built from a QChar because a string literal would end at the zero character.
    pieces.push_back(QString(QChar(0)));
    pieces.push_back(QString(QChar(0xD800))); // half of a pair, alone
    // The fixed seed gives the same texts on every run, so a failure can be repeated.
    std::mt19937 random(20310314);
    std::vector<QString> texts{QString(200000, 'A'), QString(100000, ' '), QString(50000, '+'),
                               "VV" + QString(9999, '/')};
    for (int i = 0; i < 20000; ++i) {
        QString text;
        const int count = std::uniform_int_distribution(0, 12)(random);
        for (int k = 0; k < count; ++k)
            text += pieces.at(std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random));
        texts.push_back(text);
    }
    for (const QString& text : texts) {
        QString error;
        const QString plain = ConvertTrend(text, error, words);
        // A draw of zero pieces gives an empty text, which converts to nothing, without even the
        // word TREND.
        if (text.isEmpty()) {
            EXPECT_EQ(plain, "");
            continue;
        }
        EXPECT_TRUE(plain == "TREND" || plain.startsWith("TREND ")) << text;
        EXPECT_FALSE(plain.endsWith(' ')) << text;
        EXPECT_TRUE(error.isEmpty() || error.startsWith("Неизвестная группа: ") || error.startsWith("Ошибка в группе "))
            << text;
    }
}

} // namespace nuvra
