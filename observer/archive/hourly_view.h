#pragma once

#include "observer/base/workstation.h"

// "Таблицы сут.": the hourly records of one day, a row for each hour.
namespace nuvra::observer {

/// OtobrTablChas: fills Grid1 and its title with the hours of DataTablChas, from this month's table or the last
/// month's. Row r shows hour r − 1 and is labelled with the hour at its end; row 0 is left as it is. A day of another
/// month, a record without data and the hour in progress show dashes.
void OtobrTablChas(Workstation& station);

} // namespace nuvra::observer
