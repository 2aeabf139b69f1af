#pragma once

#include "common/controls.h"

#include <QBoxLayout>

namespace nuvra {

/// The buttons of one dated view, elements `index` of the arrays ComChasMin, ComChasPlus and KalendarTab.
struct DateButtons {
    Button& back;
    Button& forward;
    Button& calendar;
    int index;
};

/// The row above a dated view: one step back, one step forward, the date picker, the title in `titlePixels` bold, and
/// the print button at the right.
QHBoxLayout* datedViewHead(DateButtons buttons, Label& title, const QString& titleName, Button& print,
                           const QString& printName, int titlePixels);

} // namespace nuvra
