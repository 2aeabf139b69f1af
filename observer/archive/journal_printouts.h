#pragma once

#include "common/notices.h"
#include "platform/printer.h"

// The printouts of the day journal.
namespace nuvra::observer {

/// PrintGurnal: the journal copy that the journal page wrote, one record a line, under `caption`, the page's title.
/// The copy is read whole before anything is printed; one that cannot be read is told as a failed printout.
void PrintGurnal(const QString& copyPath, const QString& caption, Printers& printers, Notices& notices);

/// PrintGurnalTelegr: the records of the day journal GurnalArhPath, all of them or only the reports, under
/// `caption`, with the printer's own page breaks and no page numbers. Before the journal page has named a journal,
/// or when it cannot be read, nothing is printed and the failure is told.
void PrintGurnalTelegr(const QString& GurnalArhPath, bool allRecords, const QString& caption, Printers& printers,
                       Notices& notices);

} // namespace nuvra::observer
