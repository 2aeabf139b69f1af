/*
 * Finds the neighbours of a value in a falling threshold list by a linear scan.
 */
#include "observer/base/thresholds.h"

namespace nuvra::observer {

Bracket GetSosedPorogMDV(const QList<qint32>& list, int value) {
    if (list.isEmpty()) return {sentinel::Lowest, sentinel::Highest};
    Bracket bracket{static_cast<float>(list.back()), static_cast<float>(list.front())};
    for (qsizetype i = 0; i + 1 < list.size(); ++i) {
        // A value equal to a threshold counts as above it: with 99999, 800, -1 a value of 800
        // gives 800 to 99999.
        if (list[i + 1] <= value && value < list[i]) {
            bracket = {static_cast<float>(list[i + 1]), static_cast<float>(list[i])};
            break;
        }
    }
    return bracket;
}

} // namespace nuvra::observer
