/*
 * Decodes the state characters of a ЛВВХ into 25 rows of text and lamp colour, driven by one
 * table. Labels follow the table's order, while boxes and lamps go by the numbers in each row: the
 * entry at index 16 has its caption in Labels[16], its box in Text[24] and its lamp in
 * Indicator1[24]. A new or moved row must keep those numbers unique and within the arrays.
 */
#include "observer/dialogs/lvvh_panel.h"

namespace nuvra::observer {

namespace {
constexpr auto Flag = LvvhRow::Flag;
constexpr auto Level = LvvhRow::Level;
constexpr auto Red = LvvhRow::Red;
constexpr auto Blue = LvvhRow::Blue;
} // namespace

// clang-format off
const std::array<LvvhRow, 25> LvvhRows{{
    {1, "БАЦП", "Label_4", 26, 0, Flag, 1, 0, "Исправно", "Неисправно", Red},
    {1, "МАЦП", "Label1", 26, 1, Flag, 2, 1, "Исправно", "Неисправно", Red},
    {1, "Защитное окно", "Label3", 26, 2, Flag, 3, 2, "Чистое", "Загрязнено", Red},
    {1, "Питание ИЛД", "Label4", 26, 3, Level, 4, 3, "", "", Red},
    {1, "Питание +12В", "Label5", 26, 5, Level, 5, 4, "", "", Red},
    {1, "Питание +5В", "Label6", 27, 0, Level, 6, 5, "", "", Red},
    {1, "Питание -12В", "Label7", 27, 2, Level, 7, 6, "", "", Red},
    {1, "Питание ЛФД", "Label8", 27, 4, Level, 8, 7, "", "", Red},
    {2, "Напр. Видеоус. ФПУ", "Label9", 28, 0, Level, 9, 8, "", "", Red},
    {2, "Мощность ИЛД", "Label10", 28, 2, Level, 10, 9, "", "", Red},
    {2, "Напр. Смещ. ЛФД", "Label11", 28, 4, Level, 11, 10, "", "", Red},
    {2, "Температура ЛФД", "Label23", 32, 0, Level, 23, 11, "", "", Red},
    {2, "Темп. Вычислителя", "Label12", 29, 0, Level, 12, 12, "", "", Red},
    {2, "Температура ИЛД", "Label13", 29, 2, Level, 13, 13, "", "", Red},
    {2, "Темп. Объективов", "Label14", 29, 4, Level, 14, 14, "", "", Red},
    {2, "Темп. внешней среды", "Label15", 30, 0, Level, 15, 15, "", "", Red},
    {2, "Исправность Вент. ВК", "Label25", 31, 4, Flag, 25, 24, "Исправен", "Неисправен", Red},
    {3, "Уровень Фона", "Label16", 30, 2, Level, 16, 16, "", "", Red},
    {3, "Амплитуда шума", "Label17", 30, 4, Level, 17, 17, "", "", Red},
    {3, "Вентиляторы ВК", "Label18", 31, 0, Flag, 18, 18, "Включены", "Выключены", Blue},
    {3, "Нагреватель ВК", "Label19", 31, 1, Flag, 19, 19, "Включен", "Выключен", Blue},
    {3, "Вент. вычислителя", "Label20", 31, 2, Flag, 20, 20, "Исправно", "Неисправно", Blue},
    {3, "Вент. вычислителя", "Label21", 31, 3, Flag, 21, 21, "Включены", "Выключены", Blue},
    {3, "Контроль доступа", "Label22", 31, 5, Flag, 22, 22, "Есть", "Нет", Red},
    {3, "Контроль ФПУ", "Label24", 32, 2, Level, 24, 23, "", "", Red},
}};
// clang-format on

namespace {

/// The panel's ground, which a lamp that is out takes.
const QColor LampOut{0xFF, 0xE0, 0xC0};

// The text points at a literal or into the table, so nothing has to be freed.
struct Shown {
    const char* text;
    QColor lamp;
};

// A level takes two bits. For a row at bit 2, code 0x0C is normal, 0x08 above, 0x04 below, and
// 0x00 is reported as incorrect rather than as low.
Shown readRow(const LvvhRow& row, quint8 code) {
    const bool low = code & (1u << row.bit);
    if (row.kind == LvvhRow::Flag) {
        if (low) return {row.set, LvvhGood};
        // A clear bit need not be a fault: the heater's row turns blue with "Выключен", not red.
        return {row.clear, row.fault == LvvhRow::Blue ? LvvhNotice : LvvhBad};
    }
    const bool high = code & (1u << (row.bit + 1));
    if (low && high) return {"В норме", LvvhGood};
    if (high) return {"Выше нормы", LvvhBad};
    if (low) return {"Ниже нормы", LvvhBad};
    return {"Некорректно", LvvhBad};
}

} // namespace

LvvhPanel::LvvhPanel() : Frame{"Состояние ЛВВХ"} {
    for (std::size_t at = 0; at < LvvhRows.size(); ++at)
        Labels[at].setCaption(QString::fromUtf8(LvvhRows[at].caption));
    for (TextBox& box : Text)
        box.setLocked(true);
    for (Label& lamp : Indicator1)
        lamp.setBackColor(LampOut);
}

void OtobrSostLVVH(LvvhPanel& panel, const QByteArray& state) {
    for (const LvvhRow& row : LvvhRows) {
        // Positions count from the start of the answer, while state begins at character 26, so 26
        // to 32 become 0 to 6.
        const int at = row.position - 26;
        // A blank is 0x20, bit 5 alone, so a missing character still gives readings: at position
        // 26 the +12В level reads "Ниже нормы", and at position 31 access control reads "Есть".
        const quint8 code = at < state.size() ? quint8(state[at]) : quint8(' ');
        const Shown shown = readRow(row, code);
        panel.textOf(row).setText(QString::fromUtf8(shown.text));
        panel.lampOf(row).setBackColor(shown.lamp);
    }
}

// Empties the five fields of one kit but the whole panel, whichever kit filled it. The row
// captions stay.
void ClearSostLVVH(LvvhPanel& panel, std::span<Label, 5> kitFields) {
    for (Label& field : kitFields)
        field.setCaption({});
    for (TextBox& box : panel.Text)
        box.setText({});
    for (Label& lamp : panel.Indicator1)
        lamp.setBackColor(LampOut);
}

} // namespace nuvra::observer
