#pragma once

#include "common/runway.h"
#include "forecaster/archive_records.h"
#include "forecaster/panel.h"

// The snapshot: the value labels of the main window read back into numbers after each accepted frame, for the
// archive to store.
namespace nuvra::forecaster {

/// The first run of the characters "+-.0123456789" in `caption`; `byDefault` when there is none, and "0" when that
/// is empty too.
QString GetChislo(const QString& caption, const QString& byDefault);

/// TekSnimok from what the labels of `panel` show now.
MinZapisSinopt MakeSnimok(const Panel& panel);

/// The working runway end: the second one when the working course last received is not the first end's course.
/// Courses are compared modulo 360, so that 360 and 0 are one course.
End workingEnd(int RabKursPriem, int Kurs1);

} // namespace nuvra::forecaster
