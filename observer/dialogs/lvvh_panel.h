#pragma once

#include "common/controls.h"

#include <QByteArray>

#include <array>
#include <span>

// The state panel of a ЛВВХ ceilometer: the power supplies, laser and receiver, temperatures, fans, heater and access
// control that every answer reports in its state characters, one row each with a caption, a box and a lamp.
namespace nuvra::observer {

/// What a row reads of the state characters.
struct LvvhRow {
    /// A flag is one bit; a level is two neighbouring bits, the lower one first.
    enum Kind { Flag, Level };
    /// The colour that a flag's clear bit turns its lamp.
    enum Fault { Red, Blue };

    int column;          ///< 1 to 3, as the panel stands
    const char* caption; ///< what the row is
    const char* name;    ///< the caption's control
    int position;        ///< of the state character in the answer, 26 to 32
    int bit;             ///< the flag's bit, or a level's lower bit; bit 0 is the lowest
    Kind kind;
    int text; ///< the row's box is TextN
    int lamp; ///< the row's lamp is Indicator1(lamp)
    const char* set;
    const char* clear;
    Fault fault;
};

/// The panel's rows, column by column, top to bottom.
extern const std::array<LvvhRow, 25> LvvhRows;

// Lamp colours; a cleared lamp takes the panel's ground and is not seen.
inline const QColor LvvhGood{0, 255, 0};
inline const QColor LvvhBad{255, 0, 0};
inline const QColor LvvhNotice{0, 0, 255};

/// The frame "Состояние ЛВВХ" and its rows. It keeps nothing but what it shows.
class LvvhPanel : public Frame {
public:
    LvvhPanel();

    std::array<Label, 25> Labels;     ///< the rows' captions, in the order of LvvhRows
    std::array<TextBox, 25> Text;     ///< Text[n - 1] is the box TextN
    std::array<Label, 25> Indicator1; ///< the lamps

    TextBox& textOf(const LvvhRow& row) { return Text[row.text - 1]; }
    Label& lampOf(const LvvhRow& row) { return Indicator1[row.lamp]; }
};

/// Fills every row from the answer's seven state characters (positions 26 to 32); a character that is missing reads
/// as a blank, as in the answer's padded buffer.
void OtobrSostLVVH(LvvhPanel& panel, const QByteArray& state);

/// Empties a kit's five answer fields, every box of the panel, and puts out every lamp.
void ClearSostLVVH(LvvhPanel& panel, std::span<Label, 5> kitFields);

} // namespace nuvra::observer
