#pragma once

#include "forecaster/archive_records.h"
#include "platform/date_time.h"
#include "platform/folder.h"

#include <optional>

// The forecaster's own archive of what its screen showed: the minute ring of the current three hours with its files
// DD_HH.3AM, and the hourly records of this and the previous month with their files ALLmonth.TCH.
namespace nuvra::forecaster {

/// PathArh\YYYY_MM\DD_MM\DD_HH.3AM of the window that starts at `windowStart`.
QString file3AMPath(const Folder& PathArh, DateTime windowStart);
/// PathArh\YYYY_MM\ALLmonth.TCH of the month of `day`.
QString fileTCHPath(const Folder& PathArh, QDate day);
/// The start of the 3-hour window that holds `t`: 00, 03 … 21 h.
DateTime windowStart(DateTime t);
/// The slot of `t`'s minute in the ring.
int MinutIndex(DateTime t);
/// The index of `t`'s hour in its month's table.
int ChasIndex(DateTime t);

/// The 180 minutes of a 3-hour file; none when it cannot be read whole.
std::optional<Buf3Chasa> readFile3AM(const QString& path);

class Archive {
public:
    explicit Archive(const Folder& PathArh);

    /// Prepares the tables, the files' paths and the ring for the moment `t`.
    void OpenArhiv(DateTime t);

    const Buf3Chasa& ring() const { return m_Buf3Chasa; }
    const ChasTablicaSinopt& ChasTablica() const { return m_ChasTablicaSinopt; }
    const ChasTablicaSinopt& ChasTablicaPred() const { return m_ChasTablicaSinoptPred; }
    /// The hourly record of the hour that starts at `hour`, from this month's table or the previous month's, where
    /// `now` says which months those are. None for any other month.
    const ChasZapisSinopt* hourRecord(DateTime hour, DateTime now) const;

    // What the main timer and the exit change are the implementation's; see archive.cpp.

private:
    Folder m_PathArh;
    Buf3Chasa m_Buf3Chasa{};
    ChasTablicaSinopt m_ChasTablicaSinopt{};
    ChasTablicaSinopt m_ChasTablicaSinoptPred{};
};

} // namespace nuvra::forecaster
