#pragma once

#include "common/controls.h"
#include "common/notices.h"
#include "platform/date_time.h"
#include "platform/printer.h"

// The printouts of the archive's tables: their cells as text centred in columns of fixed width, the columns shared
// out over several pages, each page with its own head.
namespace nuvra::observer {

/// PrintTablChas: the hourly table of a day, columns 0 to 13 of its 24 hours on one page and the hour with columns
/// 14 and 15 on a second, under `title`, the table's title line. A failure is told through the notice window.
void PrintTablChas(const Grid& Grid1, const QString& title, Printers& printers, Notices& notices);

/// PrintTablMin: the minute table of the three hours from Data3Chas, upright, three pages for each hour. Its
/// designators are those of the runway with the magnetic course Kurs1. A failure is told in a message box.
void PrintTablMin(const Grid& Grid2, DateTime Data3Chas, int Kurs1, Printers& printers, Notices& notices);

} // namespace nuvra::observer
