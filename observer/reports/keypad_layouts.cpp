/*
 * Builds each keypad as a plain value: a name, a caption, a place and rows of keys, each row split
 * into a left and a right list. Small helpers make the keys and set their roles, and words common
 * to several keypads come from shared glosses and rows. The remarks keypad is edited from a fresh
 * TREND layout, its keys found there by caption or role, so a change to the TREND keypad reaches
 * it too.
 */
#include "observer/reports/keypad_layouts.h"

#include <algorithm>

namespace nuvra::observer {

namespace {

using Keys = std::vector<KeypadKey>;

// The braces fill the caption and then the tooltip; role, spans and colours keep the defaults of
// KeypadKey. frmRMKLayout finds word keys by their captions, so a caption that it looks for must
// be renamed in both places.
KeypadKey word(const QString& caption, const QString& toolTip = {}) {
    return {caption, toolTip};
}

/// Words whose captions say all there is to say: signs, digits and units.
Keys bare(std::initializer_list<const char*> captions) {
    Keys keys;
    for (const char* caption : captions)
        keys.push_back(word(QString::fromUtf8(caption)));
    return keys;
}

// Takes the first list by value, so the keys are added to a copy and a caller's own list stays as
// it was. Order is kept, so longer rows are built by nesting: joined(joined(a, b), c) holds the
// keys of a, then b, then c.
Keys joined(Keys first, const Keys& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

KeypadKey textBox() {
    KeypadKey key;
    key.role = KeyRole::Text;
    return key;
}

// The key that enters the finished text. frmRMKLayout looks for it by this role and not by its
// caption, so the caption may be reworded freely, but the role must stay.
KeypadKey confirm(const QString& caption) {
    KeypadKey key{caption};
    key.role = KeyRole::Confirm;
    key.bold = true;
    return key;
}

KeypadKey back(const QString& toolTip = {}) {
    KeypadKey key{QStringLiteral("Backspase"), toolTip};
    key.role = KeyRole::Back;
    return key;
}

/// The blank key, wide enough to be found without looking.
KeypadKey space() {
    KeypadKey key{QStringLiteral("Пробел"), QStringLiteral("Пробел")};
    key.role = KeyRole::Space;
    key.columnSpan = 4;
    return key;
}

// Words that two keypads share, glossed once.
const QString Thunderstorm = QStringLiteral("Гроза");
// These four and Thunderstorm gloss the SH, FZ, BL, DR and TS keys of both frmTrendLayout and
// frmatmjLayout. A rewording shows on frmRMK as well, which copies the TREND keypad.
const QString Showery = QStringLiteral("Ливневый");
const QString Freezing = QStringLiteral("Переохлажденный (замерзающий)");
const QString Blowing = QStringLiteral("Низовой (поднятый ветром на высоту 2 м и более)");
const QString Drifting = QStringLiteral("Поземный (поднятый ветром ниже 2 м)");
const QString InApproach = QStringLiteral("На заходе на посадку");
const QString InClimbOut = QStringLiteral("В зоне набора высоты после взлета");
const QString Wind = QStringLiteral("Ветер");
const QString Movement = QStringLiteral("направление смещения");
const QString Range = QStringLiteral("дальность до");
const QString Bearing = QStringLiteral("азимут");
const QString Height = QStringLiteral("высота");
const QString PatchesOfFog = QStringLiteral("Туман клочьями");
const QString ShallowFog = QStringLiteral("Поземный туман");
const QString PartialFog = QStringLiteral("Туман, покрывающий часть аэродрома");

/// The precipitation and the rarer phenomena, in the order that the code tables give them.
Keys precipitation() {
    // frmTrendLayout and frmatmjLayout both take this row whole, and frmRMKLayout inherits it, so
    // a key added or moved here changes three keypads. frmDopInfoMetRepLayout writes out its SS,
    // DS and FC keys itself and does not follow.
    return {
        word("DZ", QStringLiteral("Морось")),
        word("RA", QStringLiteral("Дождь")),
        word("SN", QStringLiteral("Снег")),
        word("SG", QStringLiteral("Снежные зерна")),
        word("PL", QStringLiteral("Ледяной дождь (ледяная крупа)")),
        word("IC", QStringLiteral("Ледяные иглы")),
        word("GR", QStringLiteral("Град")),
        word("DS", QStringLiteral("Пыльная буря")),
        word("SS", QStringLiteral("Песчаная буря")),
        word("PO", QStringLiteral("Пыльные (песчаные) вихри")),
        word("FC", QStringLiteral("Воронкообразное облако (смерч)")),
    };
}

/// The obscurations, the squall and the small hail.
Keys obscurations() {
    return {
        word("FG", QStringLiteral("Туман")),
        word("BR", QStringLiteral("Дымка")),
        word("SA", QStringLiteral("Песок")),
        word("DU", QStringLiteral("Пыль")),
        word("HZ", QStringLiteral("Мгла")),
        word("FU", QStringLiteral("Дым")),
        word("VA", QStringLiteral("Вулканический пепел")),
        word("SQ", QStringLiteral("Шквал")),
        word("GS", QStringLiteral("Мелкий град и (или) снежная крупа")),
    };
}

/// A row that holds the text box alone, across the window.
KeypadRow textRow() {
    // The right list is empty, so no key shares the row. frmDopInfoMetRepLayout needs two keys
    // beside its text box and therefore builds its first row itself.
    return {{textBox()}, {}};
}

} // namespace

// The source of frmRMKLayout, which searches it for the captions NOSIG, BECMG, TEMPO, # and PRFG,
// all in left lists. If one of them is renamed here or moved to a right list, that search finds
// nothing and raises no error: the remarks keypad then keeps a change indicator, or lacks OBST.
KeypadLayout frmTrendLayout() {
    KeypadLayout layout;
    layout.name = QStringLiteral("frmTrend");
    layout.caption = QStringLiteral("Trend");
    layout.place = KeypadLayout::Place::Centred;
    // Each entry is one row from top to bottom. Either list may be empty: the row of NC, REP AT
    // and TOX CHEM has an empty left one, which keeps its three keys in the right-hand part. The
    // text box comes first, and the keys that edit it stand in the last row.
    layout.rows = {
        textRow(),
        {{
             word("N", QStringLiteral("Север")),
             word("S", QStringLiteral("Юг")),
             word("W", QStringLiteral("Запад")),
             word("E", QStringLiteral("Восток")),
             word("NW", QStringLiteral("Северо-запад")),
             word("NE", QStringLiteral("Северо-восток")),
             word("SW", QStringLiteral("Юго-запад")),
             word("SE", QStringLiteral("Юго-восток")),
             word("MOV", Movement),
             word("D", Range),
             word("A", Bearing),
             word("H", Height),
         },
         {confirm(QStringLiteral("Ввести тренд"))}},
        {joined(
             {
                 word("NOSIG", QStringLiteral("Без существенных изменений")),
                 word("BECMG", QStringLiteral("Устойчивое изменение (становится)")),
                 word("TEMPO", QStringLiteral("Временами")),
                 word("FM", QStringLiteral("С...(время, когда начнется прогноз.явление)")),
                 word("TL", QStringLiteral("До..., (время окончания прогноз.явления)")),
                 word("AT", QStringLiteral("На.., В... (время прогнозир. изменения погоды)")),
             },
             joined(joined(bare({"G", "P"}), {word("VRB", QStringLiteral("Переменного направления")),
                                              word("MPS", QStringLiteral("Метров в секунду"))}),
                    bare({"KT", "FT"}))),
         {
             word("RMK", QStringLiteral("Примечание")),
             word("WS WRNG", QStringLiteral("Предупреждение о сдвиге ветра")),
             word("AD WRNG", QStringLiteral("Предупреждение по аэродрому")),
         }},
        {bare({"+", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "00", "-", "/"}),
         {
             word("MOD WS", QStringLiteral("Умеренный сдвиг ветра")),
             word("SEV WS", QStringLiteral("Сильный сдвиг ветра")),
             word("IN APCH", InApproach),
         }},
        {{word("AND", QStringLiteral("\"И\""))},
         {
             word("IN CLIMB-OUT", InClimbOut),
             word("RWY", QStringLiteral("ВПП")),
             word("MBST", QStringLiteral("Микропорыв")),
         }},
        {{
             word("#", QStringLiteral("разделитель для ")),
             word("NSW", QStringLiteral("Окончание особых явлений погоды")),
             word("CAVOK", QStringLiteral("Видимость 10 км и более, облаков ниже 1500 м и особых явлений нет")),
             word("FZ", Freezing),
             word("SH", Showery),
             word("TS", Thunderstorm),
             word("BL", Blowing),
             word("DR", Drifting),
         },
         {
             word("OBS", QStringLiteral("Наблюдалось")),
             word("FCST", QStringLiteral("Прогнозируется")),
             word("FNA", QStringLiteral("Конечный этап захода на посадку")),
         }},
        {precipitation(),
         {
             word("LOSS", QStringLiteral("Потеря (скорости)")),
             word("GAIN", QStringLiteral("Увеличение (скорости)")),
             word("WIND", Wind),
         }},
        {obscurations(),
         {
             word("SFC", QStringLiteral("У поверхности земли")),
             word("RIME", QStringLiteral("Изморозь")),
             word("VALID", QStringLiteral("Действителен")),
         }},
        {{},
         {
             word("NC", QStringLiteral("Без изменений")),
             word("REP AT", QStringLiteral("Сообщил в...(время)")),
             word("TOX CHEM", QStringLiteral("Токсичные химические вещества")),
         }},
        {{word("BCFG", PatchesOfFog), word("MIFG", ShallowFog), word("PRFG", PartialFog)},
         {
             word("HVY", QStringLiteral("Сильный")),
             word("SFC WSPD", QStringLiteral("Скорость ветра у поверхности")),
             word("SFC WIND", QStringLiteral("Ветер у поверхности")),
         }},
        {{
             word("SKC", QStringLiteral("Ясно")),
             word("NSC", QStringLiteral("Нет существенной облачности")),
             word("CB", QStringLiteral("Кучево-дождевые облака")),
             word("TCU", QStringLiteral("Мощные кучевые облака")),
         },
         {
             word("MAX", QStringLiteral("Максимальный")),
             word("MIN SFC T MS", QStringLiteral("предупреждение о мин. Т воздуха")),
             word("MAX SFC T PS", QStringLiteral("предупреждение о макс.Т воздуха")),
         }},
        {{
             word("560001"),
             word("FEW", QStringLiteral("Незначительная облачность (1-2 октанта)")),
             word("SCT", QStringLiteral("Рассеянная облачность (3-4 октанта)")),
             word("BKN", QStringLiteral("Значительная облачность (5-7 октантов)")),
             word("OVC", QStringLiteral("Сплошная облачность (8 октантов)")),
             word("VV", QStringLiteral("Вертикальная видимость")),
         },
         {
             word("INTSF", QStringLiteral("Усиливается")),
             word("WKN", QStringLiteral("Ослабевает")),
             word("CELL", QStringLiteral("очаг")),
         }},
        {{back(), space()},
         {
             word("CNL WS WRNG", QStringLiteral("Отмена предупреждения о сдвиге ветра")),
             word("CNL AD WRNG", QStringLiteral("Отмена предупреждения по аэродрому")),
         }},
    };
    return layout;
}

// Edits a copy built for this call, so the TREND keypad is untouched. Words are looked for in each
// row, not at fixed positions, so rows may be added or reordered in frmTrendLayout without a
// change here.
KeypadLayout frmRMKLayout() {
    KeypadLayout layout = frmTrendLayout();
    layout.name = QStringLiteral("frmRMK");
    layout.caption = QStringLiteral("RMK");
    layout.place = KeypadLayout::Place::TopLeft;
    for (KeypadRow& row : layout.rows) {
        // Remarks tell of no change of the weather: the change indicators stay on the TREND keypad.
        std::erase_if(row.left, [](const KeypadKey& key) {
            // Only exact captions match, so FM, TL and AT stay: the row that began NOSIG, BECMG,
            // TEMPO now begins with FM.
            return key.caption == u"NOSIG" || key.caption == u"BECMG" || key.caption == u"TEMPO";
        });
        for (KeypadKey& key : row.left) {
            if (key.caption == u"#") key.toolTip.clear();
        }
        for (KeypadKey& key : row.right) {
            if (key.role == KeyRole::Confirm) key.caption = QStringLiteral("Ввести RMK");
        }
        // The search comes after the erasure above, which shifts the keys and could leave an
        // earlier iterator pointing at the wrong key or past the end.
        const auto prfg = std::ranges::find_if(row.left, [](const KeypadKey& key) { return key.caption == u"PRFG"; });
        // OBST goes straight after PRFG, so BCFG, MIFG, PRFG becomes BCFG, MIFG, PRFG, OBST. Rows
        // without PRFG are left alone. The insertion may move the list's storage and invalidate
        // iterators into it, so it has to stay the last use of prfg.
        if (prfg != row.left.end())
            row.left.insert(prfg + 1, word("OBST", QStringLiteral("информация о закрытии облаками преград")));
    }
    return layout;
}

// Offers the single parts of a weather code, and below them combinations such as TSRA or FZFG as
// one key each. Keys that need more than a caption and a tooltip are made before the rows, since
// word() sets only those two.
KeypadLayout frmatmjLayout() {
    KeypadLayout layout;
    layout.name = QStringLiteral("frmatmj");
    layout.caption = QStringLiteral("WW");
    layout.place = KeypadLayout::Place::Centred;

    // Bold, but with the role of an ordinary word: it shares a row with the confirming key and yet
    // does not confirm.
    KeypadKey cavok = word("CAVOK");
    cavok.bold = true;
    KeypadKey patches = word("BC", QStringLiteral("Обрывки, клочья"));
    patches.ground = QColor(255, 192, 192);
    KeypadKey vicinity = word("VC", QStringLiteral("Вблизи"));
    // VC begins in the row of TSRA and reaches down over the rows of SHRA, FZRA and PRFG, four in
    // all. Those three lower rows therefore list only what stands to its left; a row added or
    // removed among them needs a different span.
    vicinity.rowSpan = 4;
    KeypadKey partialFog = word("PRFG", PartialFog);
    // PRFG has its row's right side to itself and is as wide as the two keys in the row above,
    // MIFG and BCFG, so it fills the space beside VC.
    partialFog.columnSpan = 2;

    // The row that holds only PRFG has an empty left list and has to stay, as VC still reaches
    // over it.
    layout.rows = {
        textRow(),
        {{cavok}, {confirm(QStringLiteral("Ввод явления"))}},
        {joined(bare({"+", "-"}),
                {
                    word("TS", Thunderstorm),
                    word("SH", Showery),
                    word("FZ", Freezing),
                    word("BL", Blowing),
                    word("DR", Drifting),
                    word("PR", QStringLiteral("Частичный(охватывающий часть аэродрома)")),
                    patches,
                    word("MI", QStringLiteral("Тонкий")),
                }),
         {}},
        {precipitation(), {}},
        {obscurations(), {}},
        {{
             word("TSRA", QStringLiteral("С умеренным ливневым дождем")),
             word("TSSN", QStringLiteral("Гроза со снегом")),
             word("TSPL", QStringLiteral("Гроза с ледяным дождем (ледяной крупой)")),
             word("TSGR", QStringLiteral("Гроза с градом")),
             word("TSGS", QStringLiteral("Гроза с мелким градом (снежной крупой)")),
         },
         {word("FZFG", QStringLiteral("Переохлажденный туман")), word("DRSN", QStringLiteral("Снежный поземок")),
          vicinity}},
        {{
             word("SHRA", QStringLiteral("Ливневый дождь")),
             word("SHSN", QStringLiteral("Ливневый снег")),
             word("SHPL", QStringLiteral("Ливневый ледяной дождь (ледяная крупа)")),
             word("SHGR", QStringLiteral("Ливневый град")),
             word("SHGS", QStringLiteral("Ливневый мелкий град (снежная крупа)")),
         },
         {word("DRSA", QStringLiteral("Песчаный поземок")), word("DRDU", QStringLiteral("Пыльный поземок"))}},
        {{
             word("FZRA", QStringLiteral("Переохлажденный дождь")),
             word("FZDZ", QStringLiteral("Переохлажденная морось")),
             word("BLSN", QStringLiteral("Низовая метель")),
             word("BLSA", QStringLiteral("Песок, поднятый ветром (низовой)")),
             word("BLDU", QStringLiteral("Пыль, поднятая ветром (низовая)")),
         },
         {word("MIFG", ShallowFog), word("BCFG", PatchesOfFog)}},
        {{}, {partialFog}},
        {{back(QStringLiteral("Удалить предыдущий символ")), space()}, {}},
    };
    return layout;
}

// Differs from the other keypads in its frame: the first row holds two keys beside the text box,
// and the confirming key ends the left list of the second row. A search for it in the right lists,
// as in frmRMKLayout, would not find it here.
KeypadLayout frmDopInfoMetRepLayout() {
    KeypadLayout layout;
    layout.name = QStringLiteral("frmDopInfoMetRep");
    layout.caption = QStringLiteral("Доп. информация для MET REPORT / SPECIAL");
    layout.place = KeypadLayout::Place::Centred;
    // The tooltips of FZRA, FZDZ and BLSN repeat those of frmatmjLayout, and those of SS, DS and
    // FC repeat precipitation(), so a rewording has to be made in both places. The figures run
    // from 1 to 0 in the last row, below the keys that edit the text.
    layout.rows = {
        {{textBox()},
         {word("REP AT", QStringLiteral("Сообщил в...(время)")), word("Aircraft", QStringLiteral("борт"))}},
        {{
             word("N", QStringLiteral("северный")),
             word("S", QStringLiteral("южный")),
             word("W", QStringLiteral("западный")),
             word("E", QStringLiteral("восточный")),
             confirm(QStringLiteral("Ввод доп. информации")),
         },
         {word("B", QStringLiteral("Боинг")), word("C")}},
        {{
             word("NW", QStringLiteral("северо-западный")),
             word("NE", QStringLiteral("северо-восточный")),
             word("SW", QStringLiteral("юго-западный")),
             word("SE", QStringLiteral("юго-восточный")),
             word("MOV", Movement),
             word("A", Bearing),
             word("H"),
             word("D", Range),
         },
         {word("L", QStringLiteral("Локхид")), word("G")}},
        {joined(bare({"CB", "TS", "GR"}),
                {
                    word("SS", QStringLiteral("Песчаная буря")),
                    word("DS", QStringLiteral("Пыльная буря")),
                    word("FC", QStringLiteral("Воронкообразное облако (смерч)")),
                    word("FZRA", QStringLiteral("Переохлажденный дождь")),
                    word("FZDZ", QStringLiteral("Переохлажденная морось")),
                    word("BLSN", QStringLiteral("Низовая метель")),
                }),
         {word("T", QStringLiteral("Туполев")), word("R")}},
        {{
             word("FBL ICE", QStringLiteral("Слабое обледенение")),
             word("MOD ICE", QStringLiteral("Умеренное обледенение")),
             word("SEV ICE", QStringLiteral("Сильное обледенение")),
             word("SEV SQL", QStringLiteral("Линия сильного шквала")),
             word("SEV MTW", QStringLiteral("Сильные горные волны")),
             word("MOD TURB", QStringLiteral("Умеренная турбулентность")),
             word("SEV TURB", QStringLiteral("Сильная турбулентность")),
         },
         {word("J", QStringLiteral("Jet")), word("F", QStringLiteral("Фалькон"))}},
        {{
             word("IN APCH", InApproach),
             word("IN CLIMB-OUT", InClimbOut),
             word("INC", QStringLiteral("в облаках")),
             word("IAO", QStringLiteral("в облаках и вне облаков")),
             word("MOD", QStringLiteral("Умеренный")),
             word("SEV", QStringLiteral("Сильный")),
         },
         bare({"X", "I"})},
        {joined(joined(bare({"FT", "M"}), {word("WIND", Wind)}), bare({"MPS", "KT", "GND", "/", "TOP"})), bare({"U"})},
        {{back(), space()}, {}},
        {bare({"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"}), {}},
    };
    return layout;
}

} // namespace nuvra::observer
