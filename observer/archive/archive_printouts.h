#pragma once

#include "observer/base/workstation.h"

#include <QObject>

namespace nuvra::observer {

/// The print buttons of the archive pages: the hourly table, the minute table and the journal.
class ArchivePrintouts : public QObject {
public:
    ArchivePrintouts(ArchivePanel& panel, const Settings& settings, const ArchiveDates& dates, Printers& printers,
                     Notices& notices);
    explicit ArchivePrintouts(Workstation& station)
        : ArchivePrintouts{station.panel.archive, station.settings, station.archive, station.platform.printers,
                           station.notices} {}

private:
    /// The journal's printout serves the program's events while it waits and between pages; a second click on its
    /// button meanwhile is ignored.
    void printJournal();

    ArchivePanel& m_panel;
    const Settings& m_settings;
    Printers& m_printers;
    Notices& m_notices;
    bool m_printingJournal = false;
};

} // namespace nuvra::observer
