#pragma once

#include <QString>

#include <optional>

// What the observer types into a value box of an instrument dialog.
namespace nuvra::observer {

/// The notice for a typed value beyond its limits, and for one that is no number.
inline const QString OutOfRangeNotice = "Вводимый параметр вне границ допустимого диапазона значений";

struct TypedEntry {
    enum class Kind {
        Empty,     ///< nothing but blanks: no value is stored
        Number,    ///< the whole text is one number, "." its decimal point
        NotNumber, ///< anything else; it is refused, never read as 0
    };
    Kind kind = Kind::Empty;
    double value = 0;

    bool isNumber() const { return kind == Kind::Number; }
};

/// Reads a box; the check for a decimal comma comes first and is the caller's.
TypedEntry readTypedEntry(const QString& text);

} // namespace nuvra::observer
