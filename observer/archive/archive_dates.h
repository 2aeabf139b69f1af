#pragma once

#include "common/calendar.h"
#include "observer/archive/journal_view.h"
#include "observer/base/workstation.h"

// The dates of the hourly table, the journal and the three-hour table, moved by their step buttons and date pickers
// within the archive's reach: from the first day of the previous month up to the present moment.
namespace nuvra::observer {

class DateSteps : public QObject {
    Q_OBJECT

public:
    static inline const QString OutsideArchive = "Архив хранит данные только текущего и прошедшего месяца";
    static inline const QString NotYet = "Вы хотите вывести данные за срок, который еще не наступил";

    /// Connects ComChasMin, ComChasPlus and KalendarTab of every view. `journal` shows the journal after its date
    /// has moved.
    DateSteps(Workstation& station, Kalendar& kalendar, JournalView& journal);

    void stepBack(archive_view::Index view);
    void stepForward(archive_view::Index view);
    /// A day from the date picker, preset with today.
    void chooseDay(archive_view::Index view);

private:
    DateTime viewDate(archive_view::Index view) const;
    /// Stores the date and shows the view again; the three-hour table is only redrawn by its printout.
    void show(archive_view::Index view, DateTime date);
    bool notBeforeArchive(DateTime date);
    bool notAfterNow(DateTime date);

    Workstation& m_station;
    Kalendar& m_kalendar;
    JournalView& m_journal;
};

} // namespace nuvra::observer
