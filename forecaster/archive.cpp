#include "forecaster/archive.h"

#include "common/day_folders.h"
#include "platform/files.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace nuvra::forecaster {
namespace {

constexpr int RingSlots = std::tuple_size_v<Buf3Chasa>;
constexpr int MonthRecords = std::tuple_size_v<ChasTablicaSinopt> - 1;
/// Files that could not be written are kept for the next write up to this many.
constexpr std::size_t UnwrittenLimit = 16;

DateTime minuteOf(DateTime t) {
    return t.startOf(1min);
}

DateTime hourOf(DateTime t) {
    return t.startOf(1h);
}

QDate monthOf(QDate day) {
    return {day.year(), day.month(), 1};
}

QByteArray repeated(const QByteArray& record, int count) {
    QByteArray bytes;
    bytes.reserve(record.size() * count);
    for (int i = 0; i < count; ++i)
        bytes += record;
    return bytes;
}

QByteArray bytesOf(const ChasTablicaSinopt& table) {
    QByteArray bytes;
    bytes.reserve(MonthRecords * ChasZapisSinopt::Length);
    for (int index = 1; index <= MonthRecords; ++index)
        bytes += table[index].bytes();
    return bytes;
}

/// The month file's records; blank ones where the file holds none.
ChasTablicaSinopt readMonth(const QString& path) {
    ChasTablicaSinopt table{};
    const std::optional<QByteArray> bytes = readFile(path, qint64{MonthRecords} * ChasZapisSinopt::Length);
    if (!bytes) return table;
    const int whole = std::min<int>(MonthRecords, int(bytes->size() / ChasZapisSinopt::Length));
    for (int index = 1; index <= whole; ++index)
        table[index] = ChasZapisSinopt::fromBytes(
            bytes->sliced(qsizetype{index - 1} * ChasZapisSinopt::Length, ChasZapisSinopt::Length));
    return table;
}

bool exists(const QString& path) {
    return QFileInfo{path}.isFile();
}

} // namespace

QString file3AMPath(const Folder& PathArh, DateTime windowStart) {
    return dayFolder(PathArh, windowStart.date()).file(windowStart.toString("dd_hh") + ".3AM");
}

QString fileTCHPath(const Folder& PathArh, QDate day) {
    return monthFolder(PathArh, day).file("ALLmonth.TCH");
}

DateTime windowStart(DateTime t) {
    return t.startOf(3h);
}

int MinutIndex(DateTime t) {
    return 60 * (t.hour() % 3) + t.minute();
}

int ChasIndex(DateTime t) {
    return (t.date().day() - 1) * 24 + t.hour() + 1;
}

std::optional<Buf3Chasa> readFile3AM(const QString& path) {
    constexpr qint64 length = std::tuple_size_v<Buf3Chasa> * MinZapisSinopt::Length;
    const std::optional<QByteArray> bytes = readFile(path, length);
    if (!bytes || bytes->size() < length) return std::nullopt;
    Buf3Chasa ring;
    for (qsizetype slot = 0; slot < std::ssize(ring); ++slot)
        ring[slot] = MinZapisSinopt::fromBytes(bytes->sliced(slot * MinZapisSinopt::Length, MinZapisSinopt::Length));
    return ring;
}

bool MakeFileTCH(const Folder& PathArh, QDate day) {
    return monthFolder(PathArh, day).make() &&
           replaceFile(fileTCHPath(PathArh, day), repeated(ChasZapisSinopt{}.bytes(), MonthRecords),
                       Durability::OnDisk);
}

qint16 GetMDVChas(const MinZapisSinopt& s) {
    int smallest = 100000;
    for (const qint16 mdv : s.MDV)
        if (mdv > 0) smallest = std::min<int>(smallest, mdv);
    return smallest < 50 || smallest > 50000 ? 1 : static_cast<qint16>(smallest);
}

qint16 GetRVRChas(const MinZapisSinopt& s, End working) {
    const int k = numberOf(working);
    const int o = 3 - k;
    qint16 x = s.RVR[0] > 0 ? s.RVR[0] : 0;
    if (s.RVR[k] > 0 && (x == 0 || s.RVR[k] < x)) x = s.RVR[k];
    if (x == 0) x = s.RVR[o];
    return x >= 9990 || x % 25 == 0 ? x : 1;
}

qint16 GetNGOChas(const MinZapisSinopt& s, End working) {
    const int k = numberOf(working);
    const qint16 ngo = s.NGO[k] >= 1 ? s.NGO[k] : s.NGO[3 - k];
    return ngo == -2 ? 0 : ngo;
}

ChasZapisSinopt hourlyRecord(const MinZapisSinopt& s, End working) {
    const int k = numberOf(working);
    ChasZapisSinopt r;
    r.T = s.T;
    r.Vlazhn = s.Vlazhn;
    r.MDV = GetMDVChas(s);
    r.RVR = GetRVRChas(s, working);
    r.NGO = GetNGOChas(s, working);
    r.QFE = s.QFE[1]; // always runway end 1
    r.VeterSr = s.VeterSr[k];
    r.VeterMax = s.VeterMax[k];
    r.Napr = s.Napr[k];
    r.Yavl = s.Yavl.leftJustified(18, ' ', true).left(9);
    r.Est = -1;
    return r;
}

Archive::Archive(const Folder& PathArh) : m_PathArh{PathArh} {}

QString Archive::File3AMPath() const {
    return file3AMPath(m_PathArh, m_window);
}

QString Archive::FileTCHPath() const {
    return fileTCHPath(m_PathArh, m_month);
}

QString Archive::FileTCHPredPath() const {
    return fileTCHPath(m_PathArh, m_month.addMonths(-1));
}

void Archive::OpenArhiv(DateTime t) {
    m_TekVremya = t;
    enterMonth(monthOf(t.date()), false);
    m_ChasIndex = ChasIndex(t);
    m_MinutIndex = MinutIndex(t);
    m_window = windowStart(t);
    if (exists(File3AMPath()))
        enterWindow(m_window);
    else
        MakeArhFolders(m_PathArh, t.date());
}

Periods Archive::turn(DateTime PredVremya, DateTime TekVremya, const Snapshot* fresh) {
    m_TekVremya = TekVremya;
    const Periods began = periodsBetween(PredVremya, TekVremya);
    if (began.minute) step(PredVremya, TekVremya, fresh);
    if (fresh) m_latest = *fresh;
    return began;
}

void Archive::step(DateTime PredVremya, DateTime TekVremya, const Snapshot* fresh) {
    if (!m_unwritten.empty()) writeUnwritten();
    if (hourOf(PredVremya) != hourOf(TekVremya)) {
        // The ended hour keeps the values of its last frame; an hour without a frame keeps its record as it was.
        if (const Snapshot* last = lastOfHour(hourOf(PredVremya), fresh))
            WriteChasZapis(ChasIndex(PredVremya), last->TekSnimok, last->working);
        m_ChasIndex = ChasIndex(TekVremya);
    }
    if (windowStart(TekVremya) != m_window) {
        WriteFile3AM();
        m_MinutIndex = MinutIndex(TekVremya);
        enterWindow(windowStart(TekVremya));
    }
    // Not only at a new day: a folder that a full or read-only disk refused at midnight is made once it can be.
    if (!dayFolder(m_PathArh, TekVremya.date()).exists()) MakeArhFolders(m_PathArh, TekVremya.date());
    if (const QDate month = monthOf(TekVremya.date()); month != m_month) {
        enterMonth(month, month == m_month.addMonths(1));
        m_ChasIndex = ChasIndex(TekVremya);
    }

    emptySkippedMinutes(PredVremya, TekVremya);
    m_MinutIndex = MinutIndex(TekVremya);
    m_Buf3Chasa[m_MinutIndex] = fresh ? fresh->TekSnimok : MinZapisSinopt::withoutData();
    m_minuteOf[m_MinutIndex] = minuteOf(TekVremya);
}

void Archive::exit(DateTime now, const Snapshot* fresh) {
    turn(m_TekVremya, now, fresh);
    // The rest of the window, the current minute with it, reads as the time that the program was not running.
    for (int slot = m_MinutIndex; slot < RingSlots; ++slot) {
        m_Buf3Chasa[slot].QFE[1] = 0;
        m_minuteOf[slot] = m_window + slot * 1min;
    }
    WriteFile3AM();
    if (const Snapshot* last = lastOfHour(hourOf(now), nullptr))
        WriteChasZapis(m_ChasIndex, last->TekSnimok, last->working);
}

const Snapshot* Archive::lastOfHour(DateTime hour, const Snapshot* fresh) const {
    if (fresh && hourOf(fresh->taken) == hour) return fresh;
    if (m_latest && hourOf(m_latest->taken) == hour) return &*m_latest;
    return nullptr;
}

void Archive::enterWindow(DateTime start) {
    m_window = start;
    // The slots up to the current minute stand for this window's minutes: they come from its file when it has one,
    // and are emptied where they hold another window's. The later slots keep the window before.
    const std::optional<Buf3Chasa> held = readFile3AM(File3AMPath());
    for (int slot = 0; slot <= m_MinutIndex; ++slot) {
        const DateTime minute = start + slot * 1min;
        if (held) {
            m_Buf3Chasa[slot] = (*held)[slot];
            m_minuteOf[slot] = minute;
        } else if (m_minuteOf[slot] != minute) {
            m_Buf3Chasa[slot] = MinZapisSinopt::withoutData();
            m_minuteOf[slot] = std::nullopt;
        }
    }
}

void Archive::emptySkippedMinutes(DateTime PredVremya, DateTime TekVremya) {
    // Minutes that the clock jumped over hold no data; minutes that it went back over keep theirs.
    const DateTime now = minuteOf(TekVremya);
    if (now <= minuteOf(PredVremya)) return;
    for (DateTime minute = std::max(minuteOf(PredVremya) + 1min, now - (RingSlots - 1) * 1min); minute < now;
         minute = minute + 1min) {
        const int slot = MinutIndex(minute);
        if (m_minuteOf[slot] == minute) continue; // read from the window's file
        m_Buf3Chasa[slot] = MinZapisSinopt::withoutData();
        m_minuteOf[slot] = minute;
    }
}

void Archive::enterMonth(QDate month, bool followsCurrent) {
    if (followsCurrent) {
        m_ChasTablicaSinoptPred = m_ChasTablicaSinopt;
    } else {
        const QString previous = fileTCHPath(m_PathArh, month.addMonths(-1));
        m_ChasTablicaSinoptPred = exists(previous) ? readMonth(previous) : ChasTablicaSinopt{};
    }
    m_month = month;
    if (!exists(FileTCHPath())) (void)MakeFileTCH(m_PathArh, month);
    m_ChasTablicaSinopt = readMonth(FileTCHPath());
}

void Archive::WriteFile3AM() {
    // Only the minutes of this window go into its file; the others keep what the file holds.
    Unwritten job{
        File3AMPath(), MinZapisSinopt::Length, {}, repeated(MinZapisSinopt::withoutData().bytes(), RingSlots)};
    for (int slot = 0; slot < RingSlots; ++slot)
        if (m_minuteOf[slot] == m_window + slot * 1min) job.records[slot] = m_Buf3Chasa[slot].bytes();
    store(std::move(job));
}

void Archive::WriteChasZapis(int index, const MinZapisSinopt& s, End working) {
    ChasZapisSinopt record = hourlyRecord(s, working);
    record.Rezerv = m_ChasTablicaSinopt[index].Rezerv; // as the file had it
    m_ChasTablicaSinopt[index] = record;
    store({FileTCHPath(), ChasZapisSinopt::Length, {{index - 1, record.bytes()}}, bytesOf(m_ChasTablicaSinopt)});
}

// Each write puts its records over what the file holds and replaces the file whole, so that a reader finds the old
// file or the new one.
bool Archive::writeRecords(const Unwritten& job) {
    QByteArray image = job.fallback;
    if (const std::optional<QByteArray> held = readFile(job.path, image.size())) image.replace(0, held->size(), *held);
    for (const auto& [position, bytes] : job.records)
        image.replace(qsizetype{position} * job.length, job.length, bytes);
    return QDir{}.mkpath(QFileInfo{job.path}.path()) && replaceFile(job.path, image, Durability::OnDisk);
}

void Archive::writeUnwritten() {
    std::erase_if(m_unwritten, &Archive::writeRecords);
}

// What fails waits, and is tried again first by the next write and at each new minute.
void Archive::store(Unwritten records) {
    writeUnwritten();

    const auto earlier = std::ranges::find(m_unwritten, records.path, &Unwritten::path);
    if (earlier != m_unwritten.end()) {
        records.records.merge(earlier->records); // the newer records stay
        m_unwritten.erase(earlier);
    }
    if (writeRecords(records)) return;
    m_unwritten.push_back(std::move(records));
    if (m_unwritten.size() > UnwrittenLimit) m_unwritten.erase(m_unwritten.begin());
}

const ChasZapisSinopt* Archive::hourRecord(DateTime hour, DateTime now) const {
    const QDate month{now.date().year(), now.date().month(), 1};
    const QDate monthOfHour{hour.date().year(), hour.date().month(), 1};
    if (monthOfHour == month) return &m_ChasTablicaSinopt.at(ChasIndex(hour));
    if (monthOfHour == month.addMonths(-1)) return &m_ChasTablicaSinoptPred.at(ChasIndex(hour));
    return nullptr;
}

} // namespace nuvra::forecaster
