#include "display/hour_archive.h"

#include "common/day_folders.h"
#include "platform/code_page.h"
#include "platform/files.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace nuvra::display {
namespace {

using M = ZapisIAM::Member;

struct Place {
    int offset;
    int width;
};

// The layout of a record, member by member, without gaps.
constexpr std::array<Place, 39> Layout{{
    {0, 8},    {8, 3},   {11, 3},  {14, 3},  {17, 10}, {27, 6},  {33, 6},  {39, 6},  {45, 7},  {52, 7},
    {59, 7},   {66, 6},  {72, 5},  {77, 5},  {82, 5},  {87, 5},  {92, 5},  {97, 5},  {102, 5}, {107, 5},
    {112, 5},  {117, 5}, {122, 3}, {125, 3}, {128, 3}, {131, 3}, {134, 3}, {137, 3}, {140, 5}, {145, 3},
    {148, 18}, {166, 4}, {170, 4}, {174, 4}, {178, 5}, {183, 5}, {188, 5}, {193, 6}, {199, 6},
}};
static_assert(Layout.back().offset + Layout.back().width == ZapisIAM::Length);
static_assert(std::ranges::adjacent_find(Layout, [](Place a, Place b) { return a.offset + a.width != b.offset; }) ==
              Layout.end());

constexpr Place placeOf(M member) {
    return Layout[static_cast<size_t>(member)];
}

// Every stored hour depends on this byte. It keeps each character that a record can hold, Cyrillic letters, "°"
// and "%" included, inside Windows-1251, and it is not the byte of the day journals.
constexpr char16_t ScramblingByte = 0x07;

// Opening is tried this often without a pause: the main timer does not wait for a file.
constexpr int OpenAttempts = 3;

const ZapisIAM PustZapisIAM; // the empty record

// The characters from the start to the first blank, the blank included; none without a blank.
QString toFirstBlank(const QString& caption) {
    const qsizetype blank = caption.indexOf(' ');
    return blank < 0 ? QString{} : caption.left(blank + 1);
}

// The characters after the first blank; all of them without a blank.
QString afterFirstBlank(const QString& caption) {
    const qsizetype blank = caption.indexOf(' ');
    return blank < 0 ? caption : caption.mid(blank + 1);
}

// The characters before the first "м"; none without one.
QString beforeMillimetres(const QString& caption) {
    const qsizetype m = caption.indexOf(u'м');
    return m < 0 ? QString{} : caption.left(m);
}

// A maximum component that the settings hide is stored as blanks.
QString shownToFirstBlank(const Label& label) {
    return label.isVisible() ? toFirstBlank(label.caption()) : QString{};
}

// A record as its file holds it.
QByteArray stored(const ZapisIAM& record) {
    return encode(ShifrZapisIAM(record).text());
}

} // namespace

ZapisIAM::ZapisIAM() {
    m_text.fill(0);
}

QString ZapisIAM::get(Member member) const {
    const Place place = placeOf(member);
    return QString{reinterpret_cast<const QChar*>(m_text.data() + place.offset), place.width};
}

void ZapisIAM::set(Member member, QStringView text) {
    const Place place = placeOf(member);
    for (int i = 0; i < place.width; ++i)
        m_text[place.offset + i] = i < text.size() ? text[i].unicode() : u' ';
}

bool ZapisIAM::isEmpty() const {
    return std::ranges::all_of(m_text, [](char16_t c) { return c == 0; });
}

QString ZapisIAM::text() const {
    return QString{reinterpret_cast<const QChar*>(m_text.data()), Length};
}

ZapisIAM ZapisIAM::fromText(QStringView text) {
    ZapisIAM record;
    for (int i = 0; i < std::min<qsizetype>(text.size(), Length); ++i)
        record.m_text[i] = text[i].unicode();
    return record;
}

ZapisIAM ShifrZapisIAM(const ZapisIAM& record) {
    QString text = record.text();
    for (QChar& c : text)
        c = QChar{static_cast<char16_t>(c.unicode() ^ ScramblingByte)};
    return ZapisIAM::fromText(text);
}

Slot slotOf(DateTime moment) {
    const DateTime hour = moment.startOf(1h);
    const int index = 4 * moment.minute() + (moment.second() + 7) / 15;
    if (index < SlotsPerHour) return {hour, index};
    return {hour + 1h, 0};
}

QString hourFile(const Folder& PathArh, DateTime hour) {
    return dayFolder(PathArh, hour.date()).file(hour.toString("dd_hh") + ".IAM");
}

HourArchive::HourArchive(const Folder& PathArh) : m_PathArh{PathArh} {}

void HourArchive::InitArhivIAM(DateTime date) {
    if (!monthFolder(m_PathArh, date.date()).exists()) MakePapkaMesyaca(date.date());
    load(date);
}

void HourArchive::SmenaChasaIAM(DateTime moment) {
    load(moment);
}

void HourArchive::MakePapkaMesyaca(QDate date) {
    const Folder month = monthFolder(m_PathArh, date);
    if (!month.exists()) month.make();
}

void HourArchive::load(DateTime moment) {
    m_hour = moment.startOf(1h);
    const QString path = hourFile(m_PathArh, m_hour);
    if (QFileInfo::exists(path)) {
        m_TablIAM = readHour(m_hour); // a file that cannot be read is left as it is
    } else {
        MakeArhFolders(m_PathArh, m_hour.date());
        MakeFileIAM(path);
        m_TablIAM.fill(PustZapisIAM);
    }
    const Slot slot = slotOf(moment);
    m_IndexIAM = slot.hour == m_hour ? slot.index : SlotsPerHour - 1;
}

void HourArchive::markSlot(QTime now) {
    m_TekZapisIAM.set(M::VremyaMetki, now.toString("hh:mm:ss"));
}

void HourArchive::stampFrame(QTime now, QTime stamp) {
    if (m_TekZapisIAM.get(M::VremyaMetki).at(2) != ':') m_TekZapisIAM.set(M::VremyaMetki, now.toString("hh:mm:ss"));
    constexpr int Day = 24 * 3600;
    const QTime mark = QTime::fromString(m_TekZapisIAM.get(M::VremyaMetki), "hh:mm:ss");
    int seconds = stamp.msecsSinceStartOfDay() / 1000 - mark.msecsSinceStartOfDay() / 1000;
    // A mark just before midnight and a stamp just after it are seconds apart, not most of a day.
    if (seconds > Day / 2) seconds -= Day;
    if (seconds < -Day / 2) seconds += Day;
    m_TekZapisIAM.set(M::SekOtMetki, QString::number(seconds));
}

void HourArchive::setCourses(const QString& received, int KursSleva) {
    m_TekZapisIAM.set(M::KursPrinyat, received);
    m_TekZapisIAM.set(M::KursOtobr, QString::number(KursSleva));
}

void HourArchive::MakeSnimok(const Panel& panel) {
    ZapisIAM& z = m_TekZapisIAM;
    const auto& L = panel.Lisva;
    const auto whole = [&](M member, const Label& label) { z.set(member, label.caption()); };

    whole(M::SostoyanieVPP, L[38]);
    whole(M::ZnMDV0, L[26]);
    whole(M::ZnMDV1, L[24]);
    whole(M::ZnMDV2, L[28]);
    whole(M::ZnRVR0, L[27]);
    whole(M::ZnRVR1, L[25]);
    whole(M::ZnRVR2, L[29]);
    whole(M::Oblaka, panel.L_KNGO[0]);
    whole(M::ZnNGO1, L[18]);
    whole(M::ZnNGO2, L[21]);
    z.set(M::BokMax1, shownToFirstBlank(L[8]));
    z.set(M::BokMax2, shownToFirstBlank(L[17]));
    z.set(M::ProdMax1, shownToFirstBlank(L[0]));
    z.set(M::ProdMax2, shownToFirstBlank(L[7]));
    z.set(M::VMax1, toFirstBlank(L[6].caption()));
    z.set(M::VMax2, toFirstBlank(L[15].caption()));
    z.set(M::VSr1, toFirstBlank(L[5].caption()));
    z.set(M::VSr2, toFirstBlank(L[14].caption()));
    whole(M::FSr1, L[4]);
    whole(M::FSr2, L[13]);
    whole(M::FMax1, L[2]);
    whole(M::FMax2, L[11]);
    whole(M::FMin1, L[1]);
    whole(M::FMin2, L[10]);
    whole(M::ZnT, L[34]);
    whole(M::ZnU, L[36]);
    whole(M::Yavleniya, panel.CABOK);
    z.set(M::ZnQNH, toFirstBlank(L[30].caption()));
    z.set(M::ZnQFE1, beforeMillimetres(L[33].caption()));
    z.set(M::ZnQFE2, beforeMillimetres(L[40].caption()));
    whole(M::ZnTd, L[35]);
    z.set(M::NGOSloy2, toFirstBlank(panel.L_KNGO[1].caption()));
    z.set(M::NGOSloy3, toFirstBlank(panel.L_KNGO[2].caption()));
    z.set(M::OblakaSloy2, afterFirstBlank(panel.L_KNGO[1].caption()));
    z.set(M::OblakaSloy3, afterFirstBlank(panel.L_KNGO[2].caption()));
}

bool HourArchive::store(DateTime TekVremya) {
    const Slot slot = slotOf(TekVremya);
    if (slot.hour == m_hour) {
        m_IndexIAM = slot.index;
        m_TablIAM[slot.index] = m_TekZapisIAM;
    } else if (slot.hour > m_hour) {
        m_IndexIAM = SlotsPerHour - 1; // the whole hour is behind
    }
    ensureHourFile(slot.hour);
    return WriteZapisIAM(hourFile(m_PathArh, slot.hour), slot.index, m_TekZapisIAM) != Written::Failed;
}

std::array<ZapisIAM, SlotsPerHour> HourArchive::readHour(DateTime hour) const {
    std::array<ZapisIAM, SlotsPerHour> records;
    const auto bytes = readFile(hourFile(m_PathArh, hour.startOf(1h)), SlotsPerHour * ZapisIAM::Length);
    if (!bytes) return records;
    for (qsizetype n = 0; n < bytes->size() / ZapisIAM::Length; ++n)
        records[n] = ShifrZapisIAM(ZapisIAM::fromText(decode(bytes->sliced(n * ZapisIAM::Length, ZapisIAM::Length))));
    return records;
}

void HourArchive::ensureHourFile(DateTime hour) const {
    const QString path = hourFile(m_PathArh, hour);
    if (QFileInfo::exists(path)) return;
    MakeArhFolders(m_PathArh, hour.date());
    // The current hour's file that something removed gets back what the table holds of it.
    if (hour == m_hour)
        writeHour(path, m_TablIAM);
    else
        MakeFileIAM(path);
}

bool HourArchive::MakeFileIAM(const QString& path) const {
    return writeHour(path, {}); // every record empty
}

bool HourArchive::writeHour(const QString& path, const std::array<ZapisIAM, SlotsPerHour>& records) const {
    QByteArray bytes;
    bytes.reserve(qsizetype{SlotsPerHour} * ZapisIAM::Length);
    for (const ZapisIAM& record : records)
        bytes += stored(record);
    for (int attempt = 0; attempt < OpenAttempts; ++attempt) {
        QFile file{path};
        if (!file.open(QIODevice::WriteOnly)) continue;
        return file.write(bytes) == bytes.size() && file.flush();
    }
    return false;
}

HourArchive::Written HourArchive::WriteZapisIAM(const QString& path, int slot, const ZapisIAM& record) const {
    for (int attempt = 0; attempt < OpenAttempts; ++attempt) {
        QFile file{path};
        if (!file.open(QIODevice::ReadWrite)) continue;
        // A file cut short, as a full disk leaves it, is made whole with empty records, so that no slot reads back
        // as noise and the hour keeps its 240 records.
        const qint64 offset = qint64{slot} * ZapisIAM::Length;
        const qint64 whole = file.size() / ZapisIAM::Length * ZapisIAM::Length;
        if (whole < qint64{SlotsPerHour} * ZapisIAM::Length) {
            const QByteArray gap = stored(PustZapisIAM).repeated(SlotsPerHour - whole / ZapisIAM::Length);
            if (!file.seek(whole) || file.write(gap) != gap.size()) return Written::Failed;
        }
        const QByteArray bytes = stored(record);
        const bool written = file.seek(offset) && file.write(bytes) == bytes.size() && file.flush();
        return written ? Written::Yes : Written::Failed;
    }
    return Written::NotOpened;
}

} // namespace nuvra::display
