/*
 * Derives courses and painted numbers of runway ends.
 */
#include "common/runway.h"

#include "common/bearing.h"
#include "common/number_text.h"

namespace nuvra {

int courseOf(End end, int firstCourse) {
    return end == End::First ? firstCourse : intoCircle(firstCourse + 180);
}

QString designator(int course) {
    const QString tens = masked(intoCircle(course) / 10.0, "00");
    // Courses of 0 to 4 degrees round to "00"; 355 already gives "36".
    return tens == "00" ? "36" : tens;
}

} // namespace nuvra
