/*
 * Shows one day's journal on the archive page and stores the same text as the copy for printing. A
 * chosen option or a direct call runs OtobrGurnal, which settles the date and path, reads the
 * journal, has it split at '=' and joins the records that pass the filter. That one string goes to
 * both the copy file and the text box. Date and path are kept in the workstation's shared archive
 * state, so falling back to today changes them there too. Failures are told last, once the busy
 * pointer's scope has ended.
 */
#include "observer/archive/journal_view.h"

#include "common/busy_pointer.h"
#include "common/scrambled_journal.h"
#include "observer/archive/journal_copy.h"
#include "platform/code_page.h"
#include "platform/files.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <ranges>

namespace nuvra::observer {
namespace {

const QStringList TelegramWords{"METAR", "SPECI", "AAXX", "MET REPORT"};
const QStringList FaultWords{"Потеряна", "Восстановлена", "Неисправность"};

QString titleOf(JournalFilter filter) {
    switch (filter) {
    case JournalFilter::All: return "Журнал работы за ";
    case JournalFilter::Telegrams: return "Метеосообщения за ";
    case JournalFilter::Faults: break;
    }
    return "Неисправности за ";
}

bool containsAny(const QString& record, const QStringList& words) {
    return std::ranges::any_of(words,
                               [&record](const QString& word) { return record.contains(word, Qt::CaseInsensitive); });
}

// A journal is written while it is read; a file that another program holds a moment is waited for a little, with
// the cycle going on meanwhile. A journal that is not there at all is an empty one: today's before its first record.
std::optional<QString> readJournal(const QString& path) {
    for (int attempt = 1; attempt <= JournalView::OpenTries; ++attempt) {
        // Asked again on each try, so a journal that disappears between two tries also counts as
        // empty and not as unreadable.
        if (!QFileInfo::exists(path)) return QString{};
        if (std::optional<QString> text = readScrambledJournal(path)) return text;
        QCoreApplication::processEvents();
    }
    // No value means that the file was there but could not be read in any try; OtobrGurnal tells
    // this apart from an empty text to choose its notice.
    return std::nullopt;
}

bool writeCopy(const QString& path, const QString& text) {
    const QByteArray bytes = encode(text);
    for (int attempt = 1; attempt <= JournalView::OpenTries; ++attempt) {
        if (replaceFile(path, bytes, Durability::Cached)) return true;
        QCoreApplication::processEvents();
    }
    return false;
}

} // namespace

bool passes(const QString& record, JournalFilter filter) {
    switch (filter) {
    case JournalFilter::All: return true;
    case JournalFilter::Telegrams: return containsAny(record, TelegramWords);
    case JournalFilter::Faults: return containsAny(record, FaultWords);
    }
    return false;
}

JournalView::JournalView(Workstation& station) : m_station{station} {
    connect(&station.panel.archive.journal.Optgurn, &Choice::chosen, this, [this] { OtobrGurnal(); });
}

JournalFilter JournalView::filter() const {
    // Index 0 is the whole journal and 1 the telegrams; whatever else the buttons return, a
    // negative index included, counts as faults.
    const int option = m_station.panel.archive.journal.Optgurn.index();
    return option == 0 ? JournalFilter::All : option == 1 ? JournalFilter::Telegrams : JournalFilter::Faults;
}

void JournalView::OtobrGurnal() {
    JournalPage& page = m_station.panel.archive.journal;
    ArchiveDates& dates = m_station.archive;
    const Folder& PathArh = m_station.settings.PathArh;

    dates.GurnalArhPath = journalFile(PathArh, dates.DataGurnal);
    // Today's journal is not tested in its turn: if it is missing too, readJournal gives an empty
    // text and the page stays blank.
    if (!QFileInfo{dates.GurnalArhPath}.isFile()) {
        m_station.notices.ShowMSG(NoJournal);
        dates.DataGurnal = m_station.TekVremya.date();
        dates.GurnalArhPath = journalFile(PathArh, dates.DataGurnal);
    }
    const JournalFilter kept = filter();
    page.LabZ_56.setCaption(titleOf(kept) + dates.DataGurnal.toString("dd.MM.yyyy") + "г.");
    // Emptied before the reading, which may serve events, so that the former day's records do not
    // stand under the new title meanwhile.
    page.TextArx.setText({});

    std::optional<QString> journal;
    QString shown;
    bool copied = false;
    {
        const BusyPointer busy;
        journal = readJournal(dates.GurnalArhPath);
        for (const QString& record : completeRecords(journal.value_or(QString{}), '='))
            if (passes(record, kept)) shown += record + "\r\n";
        // An unreadable journal leaves an empty copy, so that no other day's records are printed under this title.
        copied = writeCopy(journalCopyPath(m_station.settings), shown);
        // A copy from an earlier showing may still be there; it is removed so that it cannot be
        // printed in place of this one.
        if (!copied) QFile::remove(journalCopyPath(m_station.settings));
    }
    page.TextArx.setText(shown);
    page.TextArx.setSelection(0);

    if (!journal)
        m_station.notices.ShowMSG(JournalUnreadable);
    else if (!copied)
        m_station.notices.ShowMSG(CopyUnwritable);
}

} // namespace nuvra::observer
