#include "forecaster/keypad_layouts.h"

#include "forecaster/panel.h"

namespace nuvra::forecaster {

namespace {

using Keys = std::vector<KeypadKey>;

Keys words(std::initializer_list<const char*> captions) {
    Keys keys;
    for (const char* caption : captions)
        keys.push_back({QString::fromUtf8(caption)});
    return keys;
}

KeypadKey role(KeyRole kind, const QString& caption = {}) {
    KeypadKey key{caption};
    key.role = kind;
    return key;
}

KeypadKey confirm(const QString& caption) {
    KeypadKey key = role(KeyRole::Confirm, caption);
    key.bold = true;
    return key;
}

/// The blank key, wide enough to be found without looking.
KeypadKey space() {
    KeypadKey key = role(KeyRole::Space, QStringLiteral("Пробел"));
    key.columnSpan = 4;
    return key;
}

KeypadLayout keypad(const QString& name) {
    KeypadLayout layout;
    layout.name = name;
    layout.caption = QStringLiteral("Trend");
    layout.place = KeypadLayout::Place::Centred;
    layout.textGround = shade::KeypadText;
    return layout;
}

/// The rows below the change indicators, which both keypads share: direction and place, weather, cloud.
std::vector<Keys> sharedRows() {
    return {
        words({"+", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "00", "-", "/"}),
        words({"N", "S", "W", "E", "NW", "NE", "SW", "SE"}),
        words({"MOV", "D", "A", "H"}),
        words({"NSW", "CAVOK", "FZ", "SH", "TS", "BL", "DR"}),
        words({"DZ", "RA", "SN", "SG", "PL", "IC", "GR", "DS", "SS", "PO", "FC"}),
        words({"FG", "BR", "SA", "DU", "HZ", "FU", "VA", "SQ", "GS"}),
        words({"BCFG", "MIFG", "PRFG"}),
        words({"SKC", "NSC", "CB", "TCU"}),
        words({"560001", "FEW", "SCT", "BKN", "OVC", "VV"}),
    };
}

} // namespace

KeypadLayout frmTrendLayout() {
    KeypadLayout layout = keypad(QStringLiteral("frmTrend"));
    layout.rows.push_back({{role(KeyRole::Text)}, {}});
    layout.rows.push_back(
        {words({"NOSIG", "BECMG", "TEMPO", "FM", "TL", "AT", "G", "P", "VRB", "MPS", "KT", "FT"}), {}});
    for (Keys& row : sharedRows())
        layout.rows.push_back({std::move(row), {}});
    layout.rows.push_back(
        {{role(KeyRole::Back, QStringLiteral("Backspase")), space()}, {confirm(QStringLiteral("Ввести тренд"))}});
    return layout;
}

KeypadLayout frmRMKLayout() {
    KeypadLayout layout = keypad(QStringLiteral("frmRMK"));
    // The words of remarks stand apart on the right, three to a row, beside the rows of code words.
    const std::vector<Keys> remarks = {
        words({"RMK", "AND", "END"}),           words({"#", "WS WRNG", "AD WRNG"}),
        words({"MOD WS", "SEV WS", "IN APCH"}), words({"IN CLIMB-OUT", "RWY", "MBST"}),
        words({"OBS", "FCST", "FNA"}),          words({"LOSS", "GAIN", "WIND"}),
        words({"SFC", "RIME", "VALID"}),        words({"NC", "REP AT", "TOX CHEM"}),
        words({"HVY", "SFC WSPD", "SFC WIND"}), words({"MAX", "MIN SFC T MS", "MAX SFC T PS"}),
        words({"INTSF", "WKN", "CELL"}),        words({"CNL WS WRNG", "CNL AD WRNG"}),
    };
    std::vector<Keys> left = sharedRows();
    left.insert(left.begin(), words({"AT", "G", "P", "VRB", "MPS", "KT", "FT"}));

    layout.rows.push_back({{role(KeyRole::Text)}, {}});
    for (std::size_t row = 0; row < std::max(left.size(), remarks.size()); ++row)
        layout.rows.push_back({row < left.size() ? left[row] : Keys{}, row < remarks.size() ? remarks[row] : Keys{}});
    layout.rows.push_back(
        {{role(KeyRole::Back, QStringLiteral("Backspase")), space()}, {confirm(QStringLiteral("Ввести RMK"))}});
    return layout;
}

} // namespace nuvra::forecaster
