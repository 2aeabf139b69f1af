/*
 * Checks the word tables that trend conversion relies on, then the two steps built on them:
 * GetTipGruppy, which gives one group its class, and ConvertTrend, which turns a whole trend into
 * its MET REPORT wording or names the group it does not know. The tests share one table, built
 * once and never changed.
 */
#include "forecaster/trend_words.h"
#include "tests/support/testing.h"

namespace nuvra::forecaster {
namespace {

const SlovarTrend words = InitSlovarTrend();

TEST(ForecasterTrendWords, HoldTheirTablesAndNoOtherWords) {
    const std::pair<int, QString> tables[] = {
        {1, "G P"},
        {2, "FM TL AT GP DZ RA SN SG PL DS SS IC FG BR SA DU HZ FU VA SQ PO FC TS VV CB"},
        {3, "MPS FEW SCT BKN OVC TCU SKC NSC NSW VRB"},
        {4, "FZDZ FZRA SHGR SHGS SHRA SHSN TSGR TSGS TSPL TSRA TSSN BCFG BLDU BLSA BLSN DRDU DRSA DRSN FZFG MIFG PRFG "
            "DZFG RASN SNRA SHPL"},
        {5, "NOSIG BECMG TEMPO CAVOK"},
        {6, "FZRASN SHRASN SHSNRA TSRASN TSRAGR TSSNRA TSRAGS TSGSRA SHRAGR SHGRRA SHRAGS SHGSRA"},
    };
    for (const auto& [length, expected] : tables) {
        // The words are joined in table order and compared as one string, so a missing, extra or
        // moved word fails. For length 1 the entries G and P give "G P".
        QStringList found;
        for (const SlovoTrend& entry : words.words(length))
            found << entry.zn;
        EXPECT_EQ(found.join(' '), expected) << "length " << length;
    }
}

TEST(ForecasterTrendWords, ClassifyTheGroupsOfATrend) {
    using enum GroupClass;
    // Several cases are near misses. Four digits are a visibility, but three or five are unknown;
    // TSRAGR is known as a whole although GR alone is not; SHRAGRSN is unknown although it begins
    // with a known word. Length does not settle the class either: BLSN and SHPL stand in the same
    // table and differ.
    const std::pair<QString, GroupClass> cases[] = {
        {"9999", Visibility},  {"0800", Visibility},   {"FM1030", Period},    {"24005MPS", Wind},
        {"24010G15MPS", Wind}, {"VRB02MPS", Wind},     {"-RA", Weather},      {"+SHRA", Weather},
        {"BKN020CB", Cloud},   {"VV003", Cloud},       {"NOSIG", Copied},     {"CAVOK", PlainWeather},
        {"RMK", Unknown},      {"GR", Unknown},        {"123", Unknown},      {"12345", Unknown},
        {"BLSN", Weather},     {"SHPL", PlainWeather}, {"CB", Cloud},         {"TSRAGR", Weather},
        {"WRNG", Unknown},     {"KT", Unknown},        {"SHRAGRSN", Unknown}, {"+", Unknown},
    };
    for (const auto& [group, expected] : cases)
        EXPECT_EQ(GetTipGruppy(group + ' ', words), expected) << group;
}

TEST(ForecasterTrendWords, LeaveTheKeypadsHailAndRemarksUnrecognised) {
    const std::pair<QString, QString> cases[] = {
        {"TEMPO GR", "Неизвестная группа: \"GR\" "},
        {"TEMPO GS", "Неизвестная группа: \"GS\" "},
        {"RMK WS WRNG", "Неизвестная группа: \"WRNG\" "},
    };
    for (const auto& [trend, expected] : cases) {
        // A fresh string for each case keeps one error from passing for the next. In the last case
        // RMK and WS draw no complaint, though RMK by itself is classed as Unknown above.
        QString error;
        ConvertTrend(trend, error, words);
        EXPECT_EQ(error, expected) << trend;
    }
    // A trend whose groups are all known leaves the error empty. Here 1500 becomes "VIS 1500M",
    // while BECMG and BR pass through unchanged.
    QString error;
    EXPECT_EQ(ConvertTrend("BECMG 1500 BR", error, words), "TREND BECMG VIS 1500M BR");
    EXPECT_EQ(error, "");
}

} // namespace
} // namespace nuvra::forecaster
