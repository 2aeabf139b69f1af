/*
 * Pins down the four on-screen keypads: which words stand in which row, their tooltips, and the
 * place of the editing keys. Each test builds a layout, compares its rows with a table of
 * captions, then its tooltips, then the text box, confirm, backspace and blank keys that
 * editingKeys() picks out. The TREND and RMK keypads share one set of tables, and the RMK test
 * alters copies of them. Rows are counted from 0, and a row that holds only editing keys appears
 * in the tables as a pair of empty strings.
 */
#include "observer/reports/keypad_layouts.h"
#include "tests/support/testing.h"

#include <map>
#include <set>

namespace nuvra::observer {

namespace {

// One row of a keypad as text, so that a missing, extra or misplaced word shows up as a difference
// between two readable strings.
struct Expected {
    QString left;  // the row's words, ", " between them
    QString right; // those standing apart
};

// Keys of other roles are skipped, so the text box or the confirm key never appears in a row's
// expected words.
QString wordsOf(const std::vector<KeypadKey>& keys) {
    QStringList captions;
    for (const KeypadKey& key : keys)
        if (key.role == KeyRole::Word) captions << key.caption;
    return captions.join(", ");
}

/// Where a key of a role stands: its row, whether on the right, and the key.
struct Found {
    std::size_t row;
    bool right;
    KeypadKey key;
};

// Walks the rows from the top, left group before right, so the first element found is the topmost
// and leftmost key of that role. The keys are copied and stay valid after the layout is gone.
std::vector<Found> keysOf(const KeypadLayout& layout, KeyRole role) {
    std::vector<Found> found;
    for (std::size_t r = 0; r < layout.rows.size(); ++r) {
        for (const KeypadKey& key : layout.rows[r].left)
            if (key.role == role) found.push_back({r, false, key});
        for (const KeypadKey& key : layout.rows[r].right)
            if (key.role == role) found.push_back({r, true, key});
    }
    return found;
}

void expectRows(const KeypadLayout& layout, const std::vector<Expected>& rows) {
    // The loop below indexes the layout by the expected rows, so a different count has to stop it
    // first. The assertion leaves this helper only; the calling test goes on.
    ASSERT_EQ(layout.rows.size(), rows.size()) << layout.name;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        EXPECT_EQ(wordsOf(layout.rows[r].left), rows[r].left) << layout.name << " row " << r;
        EXPECT_EQ(wordsOf(layout.rows[r].right), rows[r].right) << layout.name << " row " << r;
    }
}

/// The tooltips that are given must be those, the words said to have none have none, every other word has its gloss.
void expectToolTips(const KeypadLayout& layout, const std::map<QString, QString>& given,
                    const std::set<QString>& none) {
    // Tooltips are looked up by caption alone, so a caption that stood twice on a keypad could not
    // be told apart.
    std::set<QString> seen;
    // The walk goes over the layout's words, not over the tables: an expected tooltip whose word
    // is absent from the keypad goes unnoticed here and is caught by expectRows() instead.
    for (const Found& found : keysOf(layout, KeyRole::Word)) {
        const KeypadKey& key = found.key;
        EXPECT_TRUE(seen.insert(key.caption).second) << layout.name << ": " << key.caption << " twice";
        // A word listed in both tables is held to its given text, because that one is looked up
        // first.
        if (const auto tip = given.find(key.caption); tip != given.end())
            EXPECT_EQ(key.toolTip, tip->second) << layout.name << ": " << key.caption;
        else if (none.contains(key.caption))
            EXPECT_EQ(key.toolTip, "") << layout.name << ": " << key.caption;
        else
            EXPECT_NE(key.toolTip.trimmed(), "") << layout.name << ": " << key.caption;
    }
}

/// One text box, one confirm, one backspace and one blank key; returns them in that order.
std::array<Found, 4> editingKeys(const KeypadLayout& layout) {
    std::array<Found, 4> keys;
    std::size_t i = 0;
    // This order fixes the positions in the result, which the tests unpack as text, confirm, back
    // and space; the indices 1, 2 and 3 below depend on it too.
    for (KeyRole role : {KeyRole::Text, KeyRole::Confirm, KeyRole::Back, KeyRole::Space}) {
        const auto found = keysOf(layout, role);
        // A non-fatal check, since GoogleTest's fatal assertions cannot be used in a function that
        // returns a value.
        EXPECT_EQ(found.size(), 1U) << layout.name << " role " << int(role);
        if (!found.empty()) keys[i] = found.front();
        ++i;
    }
    const Found& confirm = keys[1];
    EXPECT_TRUE(confirm.key.bold) << layout.name;
    const Found& space = keys[3];
    EXPECT_EQ(space.key.caption, "Пробел");
    EXPECT_EQ(space.key.toolTip, "Пробел");
    EXPECT_EQ(keys[2].key.caption, "Backspase");
    // The blank key shares the backspace's row, both in the left group, so the tests need to check
    // the row of the backspace only.
    EXPECT_EQ(space.row, keys[2].row) << layout.name;
    EXPECT_FALSE(space.right || keys[2].right) << layout.name;
    return keys;
}

// Thirteen rows, 0 to 12. Row 0 belongs to the text box, row 1 also holds the confirm key and row
// 12 the backspace, none of which are listed. The RMK test replaces rows 2 and 9 by index, so a
// row inserted here shifts what it changes.
const std::vector<Expected> TrendRows{
    {"", ""},
    {"N, S, W, E, NW, NE, SW, SE, MOV, D, A, H", ""},
    {"NOSIG, BECMG, TEMPO, FM, TL, AT, G, P, VRB, MPS, KT, FT", "RMK, WS WRNG, AD WRNG"},
    {"+, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 00, -, /", "MOD WS, SEV WS, IN APCH"},
    {"AND", "IN CLIMB-OUT, RWY, MBST"},
    {"#, NSW, CAVOK, FZ, SH, TS, BL, DR", "OBS, FCST, FNA"},
    {"DZ, RA, SN, SG, PL, IC, GR, DS, SS, PO, FC", "LOSS, GAIN, WIND"},
    {"FG, BR, SA, DU, HZ, FU, VA, SQ, GS", "SFC, RIME, VALID"},
    {"", "NC, REP AT, TOX CHEM"},
    {"BCFG, MIFG, PRFG", "HVY, SFC WSPD, SFC WIND"},
    {"SKC, NSC, CB, TCU", "MAX, MIN SFC T MS, MAX SFC T PS"},
    {"560001, FEW, SCT, BKN, OVC, VV", "INTSF, WKN, CELL"},
    {"", "CNL WS WRNG, CNL AD WRNG"},
};

// Only tooltips whose exact wording matters are listed; words in neither this table nor
// TrendUntipped merely need some text that is not blank. '#' is left out of both because the two
// keypads treat it differently. QChar(0x22) is the double quote, so the tooltip of AND is the
// Russian word in quotes.
const std::map<QString, QString> TrendTips{
    {"FM", "С...(время, когда начнется прогноз.явление)"},
    {"TL", "До..., (время окончания прогноз.явления)"},
    {"AT", "На.., В... (время прогнозир. изменения погоды)"},
    {"H", "высота"},
    {"A", "азимут"},
    {"D", "дальность до"},
    {"MOV", "направление смещения"},
    {"AND", QString(QChar(0x22)) + "И" + QChar(0x22)},
    {"REP AT", "Сообщил в...(время)"},
    {"CELL", "очаг"},
    {"MIN SFC T MS", "предупреждение о мин. Т воздуха"},
    {"MAX SFC T PS", "предупреждение о макс.Т воздуха"},
    {"VV", "Вертикальная видимость"},
};

// Keys that must have an empty tooltip on both keypads; adding a gloss to one of them in the
// layout fails both tests.
const std::set<QString> TrendUntipped{"G", "P", "KT", "FT", "+", "-", "1",  "2", "3",     "4",
                                      "5", "6", "7",  "8",  "9", "0", "00", "/", "560001"};

} // namespace

TEST(KeypadLayouts, TrendKeypadHoldsEveryWordInItsRowWithItsTooltip) {
    const KeypadLayout layout = frmTrendLayout();
    EXPECT_EQ(layout.name, "frmTrend");
    EXPECT_EQ(layout.caption, "Trend");
    EXPECT_EQ(layout.place, KeypadLayout::Place::Centred);
    expectRows(layout, TrendRows);
    auto tips = TrendTips;
    // The trailing space belongs to the expected text, as the comparison is exact.
    tips.emplace("#", "разделитель для ");
    expectToolTips(layout, tips, TrendUntipped);

    const auto [text, confirm, back, space] = editingKeys(layout);
    EXPECT_EQ(text.row, 0U);
    EXPECT_THAT(layout.rows[0].right, IsEmpty()); // the text runs across the window
    EXPECT_EQ(confirm.key.caption, "Ввести тренд");
    EXPECT_EQ(confirm.row, 1U);
    EXPECT_TRUE(confirm.right);
    // The last of the thirteen rows.
    EXPECT_EQ(back.row, 12U);
    EXPECT_GT(space.key.columnSpan, 1);
    EXPECT_EQ(back.key.toolTip, "");
}

// Takes the TREND tables and states only the differences: NOSIG, BECMG and TEMPO go from row 2,
// OBST joins row 9, and '#' loses its tooltip.
TEST(KeypadLayouts, RemarksKeypadDropsTheChangeIndicatorsAndAddsObst) {
    const KeypadLayout layout = frmRMKLayout();
    EXPECT_EQ(layout.name, "frmRMK");
    EXPECT_EQ(layout.caption, "RMK");
    EXPECT_EQ(layout.place, KeypadLayout::Place::TopLeft);
    // A copy, so that the shared table still describes the TREND keypad at the end of this test.
    auto rows = TrendRows;
    rows[2].left = "FM, TL, AT, G, P, VRB, MPS, KT, FT";
    rows[9].left = "BCFG, MIFG, PRFG, OBST";
    expectRows(layout, rows);
    auto tips = TrendTips;
    tips.emplace("OBST", "информация о закрытии облаками преград");
    auto untipped = TrendUntipped;
    untipped.insert("#");
    expectToolTips(layout, tips, untipped);

    const auto [text, confirm, back, space] = editingKeys(layout);
    EXPECT_EQ(text.row, 0U);
    EXPECT_EQ(confirm.key.caption, "Ввести RMK");
    EXPECT_EQ(confirm.row, 1U);
    EXPECT_TRUE(confirm.right);
    EXPECT_EQ(back.row, 12U);
    // the TREND keypad keeps its own words
    EXPECT_EQ(wordsOf(frmTrendLayout().rows[2].left), TrendRows[2].left);
}

// Ten rows, with the backspace in row 9. Besides words and tooltips this test checks spans, one
// background colour and the bold type, which the shared helpers do not look at for words.
TEST(KeypadLayouts, WeatherKeypadHasItsTallVicinityAndWidePatchesOfFog) {
    const KeypadLayout layout = frmatmjLayout();
    EXPECT_EQ(layout.name, "frmatmj");
    EXPECT_EQ(layout.caption, "WW");
    EXPECT_EQ(layout.place, KeypadLayout::Place::Centred);
    expectRows(layout, {
                           {"", ""},
                           {"CAVOK", ""},
                           {"+, -, TS, SH, FZ, BL, DR, PR, BC, MI", ""},
                           {"DZ, RA, SN, SG, PL, IC, GR, DS, SS, PO, FC", ""},
                           {"FG, BR, SA, DU, HZ, FU, VA, SQ, GS", ""},
                           {"TSRA, TSSN, TSPL, TSGR, TSGS", "FZFG, DRSN, VC"},
                           {"SHRA, SHSN, SHPL, SHGR, SHGS", "DRSA, DRDU"},
                           {"FZRA, FZDZ, BLSN, BLSA, BLDU", "MIFG, BCFG"},
                           {"", "PRFG"},
                           {"", ""},
                       });
    // Only these five wordings are fixed; apart from CAVOK, '+' and '-', the remaining words must
    // have a tooltip of some kind.
    expectToolTips(layout,
                   {{"VC", "Вблизи"},
                    {"PR", "Частичный(охватывающий часть аэродрома)"},
                    {"BC", "Обрывки, клочья"},
                    {"MI", "Тонкий"},
                    {"TSRA", "С умеренным ливневым дождем"}},
                   {"CAVOK", "+", "-"});

    const auto [text, confirm, back, space] = editingKeys(layout);
    EXPECT_EQ(text.row, 0U);
    EXPECT_EQ(confirm.key.caption, "Ввод явления");
    EXPECT_EQ(confirm.row, 1U);
    EXPECT_TRUE(confirm.right);
    EXPECT_EQ(back.row, 9U);
    EXPECT_EQ(back.key.toolTip, "Удалить предыдущий символ");

    // Index 8 counts from '+' at 0, which makes this the BC key.
    EXPECT_EQ(layout.rows[2].left[8].ground, QColor(255, 192, 192));
    // VC is the last word on the right of row 5, so back() finds it; a key added after it would
    // break this and the span check.
    const KeypadKey& vicinity = layout.rows[5].right.back();
    EXPECT_EQ(vicinity.rowSpan, 4); // rows 5 to 8, at the right edge
    // Rows 5 to 7 have two words beside the tall VC key, row 8 only PRFG, which takes both
    // columns.
    EXPECT_EQ(layout.rows[8].right.front().columnSpan, 2);
    // CAVOK is the one word in bold; the comparison fails as well when another word becomes bold.
    for (const Found& found : keysOf(layout, KeyRole::Word))
        EXPECT_EQ(found.key.bold, found.key.caption == "CAVOK") << found.key.caption;
}

// Here the words on the right run down rows 0 to 6 as a column of aircraft letters. The digits
// stand in row 8, below the backspace, so the editing row is not the last one as on the other
// keypads.
TEST(KeypadLayouts, AdditionalInformationKeypadHasTheAircraftColumn) {
    const KeypadLayout layout = frmDopInfoMetRepLayout();
    EXPECT_EQ(layout.name, "frmDopInfoMetRep");
    EXPECT_EQ(layout.caption, "Доп. информация для MET REPORT / SPECIAL");
    EXPECT_EQ(layout.place, KeypadLayout::Place::Centred);
    expectRows(layout, {
                           {"", "REP AT, Aircraft"},
                           {"N, S, W, E", "B, C"},
                           {"NW, NE, SW, SE, MOV, A, H, D", "L, G"},
                           {"CB, TS, GR, SS, DS, FC, FZRA, FZDZ, BLSN", "T, R"},
                           {"FBL ICE, MOD ICE, SEV ICE, SEV SQL, SEV MTW, MOD TURB, SEV TURB", "J, F"},
                           {"IN APCH, IN CLIMB-OUT, INC, IAO, MOD, SEV", "X, I"},
                           {"FT, M, WIND, MPS, KT, GND, /, TOP", "U"},
                           {"", ""},
                           {"1, 2, 3, 4, 5, 6, 7, 8, 9, 0", ""},
                       });
    expectToolTips(layout,
                   {{"REP AT", "Сообщил в...(время)"},
                    {"Aircraft", "борт"},
                    {"B", "Боинг"},
                    {"L", "Локхид"},
                    {"T", "Туполев"},
                    {"J", "Jet"},
                    {"F", "Фалькон"},
                    {"INC", "в облаках"},
                    {"IAO", "в облаках и вне облаков"},
                    {"SEV SQL", "Линия сильного шквала"},
                    {"SEV MTW", "Сильные горные волны"},
                    {"N", "северный"},
                    {"S", "южный"},
                    {"W", "западный"},
                    {"E", "восточный"},
                    {"NW", "северо-западный"},
                    {"NE", "северо-восточный"},
                    {"SW", "юго-западный"},
                    {"SE", "юго-восточный"}},
                   {"CB", "TS", "GR",  "H",  "1",   "2", "3",   "4", "5", "6", "7", "8", "9", "0",
                    "FT", "M",  "MPS", "KT", "GND", "/", "TOP", "C", "G", "R", "X", "I", "U"});

    const auto [text, confirm, back, space] = editingKeys(layout);
    EXPECT_EQ(text.row, 0U);
    // The text box shares row 0 with REP AT and Aircraft, which stand on the right.
    EXPECT_FALSE(text.right);
    EXPECT_EQ(confirm.key.caption, "Ввод доп. информации");
    EXPECT_EQ(confirm.row, 1U);
    // Unlike on the other three keypads, the confirm key belongs to the left group.
    EXPECT_FALSE(confirm.right);
    EXPECT_EQ(back.row, 7U);
}

} // namespace nuvra::observer
