/*
 * Connects the print buttons of the three archive pages to their printing functions, which get the
 * grid, caption or date as it stands at the click.
 */
#include "observer/archive/archive_printouts.h"

#include "observer/archive/journal_copy.h"
#include "observer/archive/journal_printouts.h"
#include "observer/archive/table_printouts.h"

#include <QScopeGuard>

namespace nuvra::observer {

ArchivePrintouts::ArchivePrintouts(ArchivePanel& panel, const Settings& settings, const ArchiveDates& dates,
                                   Printers& printers, Notices& notices)
    : m_panel{panel}, m_settings{settings}, m_printers{printers}, m_notices{notices} {
    connect(&panel.hours.Command1, &Button::clicked, this,
            [this] { PrintTablChas(m_panel.hours.Grid1, m_panel.hours.LabZ_54.caption(), m_printers, m_notices); });
    // The dates are captured by reference and read at the click, so the ArchiveDates object has to
    // outlive this one.
    connect(&panel.threeHours.Command3, &Button::clicked, this, [this, &dates] {
        PrintTablMin(m_panel.threeHours.Grid2, dates.Data3Chas, m_settings.Kurs1, m_printers, m_notices);
    });
    connect(&panel.journal.Command2, &Button::clicked, this, &ArchivePrintouts::printJournal);
}

void ArchivePrintouts::printJournal() {
    if (m_printingJournal) return;
    m_printingJournal = true;
    // Clears the flag on every way out, exceptions included; left set, it would turn away all
    // later clicks.
    const auto done = qScopeGuard([this] { m_printingJournal = false; });
    PrintGurnal(journalCopyPath(m_settings), m_panel.journal.LabZ_56.caption(), m_printers, m_notices);
}

} // namespace nuvra::observer
