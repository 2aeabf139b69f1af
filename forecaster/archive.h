#pragma once

#include "common/runway.h"
#include "forecaster/archive_records.h"
#include "forecaster/periods.h"
#include "platform/date_time.h"
#include "platform/folder.h"

#include <map>
#include <optional>
#include <vector>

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

/// Makes the month folder of `day` where it is missing and a month file of blank records in it.
bool MakeFileTCH(const Folder& PathArh, QDate day);

/// The values on the screen after an accepted frame, with the runway end that was working and the frame's time.
struct Snapshot {
    MinZapisSinopt TekSnimok;
    End working = End::First;
    DateTime taken; ///< when the frame was accepted, by the program's clock
};

// What the hourly record keeps of a snapshot.
/// The smallest МДВ above 0 of the three places; 1 when there is none or it lies outside 50 to 50000 m.
qint16 GetMDVChas(const MinZapisSinopt& s);
/// The RVR of the middle or of the working end, whichever is smaller, else the other end's; 1 when it is no step of
/// the scale (below 9990 m and not a multiple of 25).
qint16 GetRVRChas(const MinZapisSinopt& s, End working);
/// The working end's cloud base, else the other end's; -2 becomes 0.
qint16 GetNGOChas(const MinZapisSinopt& s, End working);
/// The hourly record of a snapshot, with blanks in its reserve.
ChasZapisSinopt hourlyRecord(const MinZapisSinopt& s, End working);

class Archive {
public:
    /// `PathArh` is read at each use, so it may be settled after construction.
    explicit Archive(const Folder& PathArh);

    /// Prepares the tables, the files' paths and the ring for the moment `t`.
    void OpenArhiv(DateTime t);

    /// The archive's step of a tick of the main timer at `TekVremya`, after one at `PredVremya`. At a new hour the
    /// ended hour's record, at another 3-hour window its file and the next one's, at a new day its folders, at a new
    /// month the month tables, and at each new minute its slot. `fresh` is the snapshot while the link is up, and none
    /// while it is down or before the first frame: such minutes are stored as minutes without data, and an hour
    /// without a frame leaves its record as it was.
    Periods turn(DateTime PredVremya, DateTime TekVremya, const Snapshot* fresh);

    /// The end of the program at `now`: the rest of the window is marked as minutes without data, the window's file
    /// and the current hour's record are written.
    void exit(DateTime now, const Snapshot* fresh);

    QString File3AMPath() const;
    QString FileTCHPath() const;
    QString FileTCHPredPath() const;
    /// The current minute's slot in the ring.
    int currentSlot() const { return m_MinutIndex; }
    /// The index of the record that the end of the current hour writes.
    int currentHourIndex() const { return m_ChasIndex; }

    const Buf3Chasa& ring() const { return m_Buf3Chasa; }
    const ChasTablicaSinopt& ChasTablica() const { return m_ChasTablicaSinopt; }
    const ChasTablicaSinopt& ChasTablicaPred() const { return m_ChasTablicaSinoptPred; }
    /// The hourly record of the hour that starts at `hour`, from this month's table or the previous month's, where
    /// `now` says which months those are. None for any other month.
    const ChasZapisSinopt* hourRecord(DateTime hour, DateTime now) const;

private:
    /// Records of a file that could not be written yet, with the image to put them into when the file cannot be read.
    struct Unwritten {
        QString path;
        int length = 0;
        std::map<int, QByteArray> records; ///< by position from 0
        QByteArray fallback;
    };

    void step(DateTime PredVremya, DateTime TekVremya, const Snapshot* fresh);
    /// The latest snapshot taken within the hour that starts at `hour`, this tick's or an earlier one's.
    const Snapshot* lastOfHour(DateTime hour, const Snapshot* fresh) const;
    void WriteFile3AM();
    void WriteChasZapis(int index, const MinZapisSinopt& s, End working);
    static bool writeRecords(const Unwritten& job);
    void store(Unwritten records);
    /// Tries the records that wait; those that the files take leave the queue.
    void writeUnwritten();

    void enterWindow(DateTime start);
    void emptySkippedMinutes(DateTime PredVremya, DateTime TekVremya);
    void enterMonth(QDate month, bool followsCurrent);

    const Folder& m_PathArh;
    Buf3Chasa m_Buf3Chasa{};
    /// The minute that each slot holds; none for a slot that holds nothing of this run or of a file.
    std::array<std::optional<DateTime>, std::tuple_size_v<Buf3Chasa>> m_minuteOf{};
    ChasTablicaSinopt m_ChasTablicaSinopt{};
    ChasTablicaSinopt m_ChasTablicaSinoptPred{};
    DateTime m_window; ///< the start of the current 3-hour window
    QDate m_month;     ///< the first day of the current month
    int m_MinutIndex = 0;
    int m_ChasIndex = 1;
    DateTime m_TekVremya;
    std::optional<Snapshot> m_latest; ///< the latest snapshot taken while the link was up
    std::vector<Unwritten> m_unwritten;
};

} // namespace nuvra::forecaster
