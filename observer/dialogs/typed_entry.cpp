/*
 * Sorts a box's text into empty, number or refused, ignoring blanks around it.
 */
#include "observer/dialogs/typed_entry.h"

#include <cmath>

namespace nuvra::observer {

TypedEntry readTypedEntry(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return {};
    bool isNumber = false;
    const double value = trimmed.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(value)) return {.kind = TypedEntry::Kind::NotNumber};
    return {.kind = TypedEntry::Kind::Number, .value = value};
}

} // namespace nuvra::observer
