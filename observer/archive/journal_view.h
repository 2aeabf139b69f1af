#pragma once

#include "observer/base/workstation.h"

// "Журнал": the day journal of the observer's workstation, whole or filtered, through a copy that its printout reads.
namespace nuvra::observer {

/// What the option buttons Optgurn keep of the journal, by their index.
enum class JournalFilter { All, Telegrams, Faults };

/// Whether the record is kept; the words are found anywhere in it, in any letter case.
bool passes(const QString& record, JournalFilter filter);

class JournalView : public QObject {
    Q_OBJECT

public:
    /// How often a file that cannot be opened is tried, with the program's events served in between.
    static constexpr int OpenTries = 5;

    static inline const QString NoJournal =
        "Нет журнала работы системы за указанную дату" + NewLineCR + "Будет выводиться журнал за текущие сутки";
    static inline const QString JournalUnreadable = "Не удается открыть журнал работы системы за указанную дату";
    static inline const QString CopyUnwritable =
        "Не удается записать журнал для печати" + NewLineCR + "Печать журнала невозможна";

    /// A click on any of the options shows the journal again.
    explicit JournalView(Workstation& station);

    /// OtobrGurnal: fills TextArx and its title with the records of DataGurnal's journal that the chosen option keeps,
    /// one to a line, and writes them to the copy. A day without journal gives a notice and today's journal instead.
    void OtobrGurnal();

private:
    JournalFilter filter() const;

    Workstation& m_station;
};

} // namespace nuvra::observer
