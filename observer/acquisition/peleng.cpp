/*
 * Reads packets from visibility meters that share serial lines and hands their values on for
 * processing. OpenPeleng ties a place and kit to a line and a channel on it. Each polling call
 * then drains every open line through takeIn, which cuts packets out of the line's buffer, and
 * take finds the kit by line and channel. process updates the face and reports changes of state;
 * countSilence reports a lost link. Both pass their value or NoData through ObrPeleng. They share
 * the kit's PelengMeter record, so packets must be taken in before silence is counted.
 */
#include "observer/acquisition/peleng.h"

#include "common/colors.h"
#include "common/day_folders.h"
#include "common/number_text.h"
#include "observer/base/wind_state.h"
#include "observer/processing/visibility.h"
#include "observer/processing/wind_statistics.h"
#include "platform/files.h"

#include <QFile>

#include <array>
#include <cmath>

namespace nuvra::observer {
namespace {

constexpr char CR = '\r';
constexpr qsizetype ReadLimit = 512;

// Indexed by the packet's state digit. Only 0 is normal work; process treats every other state as
// unreliable data.
constexpr std::array SostTexts{
    "Нормальная работа ",
    "Вскрыта крышка измерителя ",
    "Необходима юстировка измерителя ",
    "Вскрыта крышка, необходима юстировка измерителя ",
    "Неисправна лампа измерителя ",
    "Вскрыта крышка, неисправна лампа измерителя ",
    "Неисправен блок питания лампы измерителя ",
    "",
};

// Indexed by the mode digit: even modes use the near base and odd ones the far base, the same
// split by which take picks the value.
constexpr auto RezhimTexts = std::to_array<std::array<const char*, 2>>({
    {"Ближняя база,", "период 5 сек"},
    {"Дальняя база,", "период 5 сек"},
    {"Ближняя база,", "период 15 сек"},
    {"Дальняя база,", "период 15 сек"},
});

/// A digit that is not one, or has no text, shows nothing.
QString sostText(int sost) {
    return sost >= 0 && sost < 8 ? QString::fromUtf8(SostTexts[sost]) : QString{};
}

QString rezhimText(int rezhim) {
    if (rezhim < 0 || rezhim > 3) return {};
    return QString::fromUtf8(RezhimTexts[rezhim][0]) + NewLineCR + QString::fromUtf8(RezhimTexts[rezhim][1]);
}

/// The leading digits of a value, blanks ignored; 0 without any. Nothing beyond `most`.
int digitsOf(QByteArrayView value, int most = 99999999) {
    // The limit is tested after every digit, so a long run of digits cannot overflow. "00 450"
    // gives 450; 40000 with a limit of 32767 gives 0, not a cut number.
    qint64 number = 0;
    for (const char c : value) {
        if (c == ' ') continue;
        if (c < '0' || c > '9') break;
        number = number * 10 + (c - '0');
        if (number > most) return 0;
    }
    return static_cast<int>(number);
}

/// A digit's value, or -1 for any other character.
int digitAt(QByteArrayView packet, int position) {
    const char c = packet[position - 1];
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

// A code without a parity is no default: OpenPeleng refuses the port for it.
std::optional<Parity> parityOf(int code) {
    switch (code) {
    case 0: return Parity::None;
    case 1: return Parity::Odd;
    case 2: return Parity::Even;
    default: return std::nullopt;
    }
}

QString baseText(int value) {
    return value < 1 ? QString{"---"} : QString::number(value);
}

} // namespace

// Keys must match exactly, blanks and case included, and a repeated key overwrites the earlier
// value. Reading ends at the first "Stops", so a setting after it has no effect. A key that does
// not appear keeps the default of PelengSetup.
PelengSetup readPelengSetup(const QByteArray& text) {
    PelengSetup setup;
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r')) line.chop(1);
        for (const QByteArray& item : line.split(',')) {
            // "//" silences the one item that holds it, as far as the next comma or the end of the
            // line.
            if (item.contains("//")) continue;
            const qsizetype equals = item.indexOf('=');
            if (equals < 0) continue;
            const QByteArray key = item.left(equals);
            const QByteArray value = item.mid(equals + 1);
            if (key == "Port") {
                setup.port = digitsOf(value, 32767);
            } else if (key == "Channel") {
                setup.channel = digitsOf(value, 32767);
            } else if (key == "Baud") {
                // Every digit counts: 19200 is no 1920.
                setup.baud = digitsOf(value);
            } else if (key == "Parity") {
                // Only the first character after "=" counts here and for Bits, so a blank there
                // reads as 0.
                setup.parity = digitsOf(value.left(1));
            } else if (key == "Bits") {
                setup.bits = digitsOf(value.left(1));
            } else if (key == "Stops") {
                return setup;
            }
        }
    }
    return setup;
}

// Adds up characters 2 to 14, leaving out the leading blank, and folds what exceeds a byte back in
// from below.
int pelengCheck(QByteArrayView packet) {
    unsigned sum = 0;
    for (qsizetype at = 1; at < 14 && at < packet.size(); ++at)
        sum += static_cast<unsigned char>(packet[at]);
    // One fold may not be enough: 0x1FF gives 0xFF + 1 = 0x100, which needs a second fold to
    // become 1.
    while (sum > 0xFF)
        sum = (sum & 0xFF) + (sum >> 8);
    return static_cast<int>(sum);
}

namespace {

/// A whole packet passes when it ends in CR, holds no "?", and its characters 15 and 16, each "@" to "O", carry its
/// check.
bool passesChecks(const QByteArray& packet) {
    // Each check character carries four bits above 64: "A" and "E" give 1 * 16 + 5 = 21, so the
    // folded sum has to be 21.
    const auto sixteenth = [](char c) { return c >= 64 && c <= 79; };
    return packet[16] == CR && !packet.contains('?') && sixteenth(packet[14]) && sixteenth(packet[15]) &&
           (packet[14] - 64) * 16 + (packet[15] - 64) == pelengCheck(packet);
}

} // namespace

// One open serial port with its unused input. Several meters may share it, told apart by the
// channel digit in their packets.
struct PelengLines::Line {
    Line(SerialPorts& ports, Clock& clock, int number) : serika{ports, clock}, port{number} {}

    Serika serika;
    int port;
    QByteArray buffer; ///< what came and is not used yet
};

PelengLines::PelengLines(Workstation& station, ByPlace<ByKit<VisibilityFace>>& faces, Links links)
    : m_station{station}, m_faces{faces}, m_links{std::move(links)} {}

// Defined here, where Line is a complete type, because m_lines owns the lines through unique
// pointers.
PelengLines::~PelengLines() = default;

// Returns false after a notice when the meter cannot be taken in; its place and kit are then left
// as they were. A file that cannot be opened is treated like one without settings.
bool PelengLines::OpenPeleng(const QString& file, Place place, Kit kit) {
    QFile source{file};
    const PelengSetup setup = source.open(QIODevice::ReadOnly) ? readPelengSetup(source.readAll()) : PelengSetup{};
    const QString port = QString::number(setup.port);
    const QString excluded = "Измеритель, описанный в файле " + file + " из конфигурации будет исключен.";

    // Entries count from 1, so 0 can mean that no open line has this port. A port already open is
    // reused with the speed and framing it was opened with; those of the later file are not
    // applied.
    int entry = 0;
    for (std::size_t at = 0; at < m_lines.size(); ++at)
        if (m_lines[at]->port == setup.port) entry = static_cast<int>(at) + 1;
    if (entry == 0) {
        if (m_lines.size() >= MostLines) {
            m_station.notices.ShowMSG("Открыто два порта для Пеленга, больше открыть невозможно" + NewLineCR +
                                      excluded);
            return false;
        }
        auto line = std::make_unique<Line>(m_station.platform.ports, m_station.platform.clock, setup.port);
        const auto parity = parityOf(setup.parity);
        // Port 0, which is also what an unreadable number gives, never reaches skOpenComm. Speed,
        // parity and data bits are tested before the port is set up; on any failure it is closed
        // and the line is not added, so no entry number is used up.
        const bool open = setup.port > 0 && line->serika.skOpenComm(setup.port);
        if (!open || !parity || setup.baud <= 0 || setup.bits < 5 || setup.bits > 8 ||
            !line->serika.skSetState({.baud = setup.baud, .parity = *parity, .dataBits = setup.bits})) {
            line->serika.close();
            m_station.notices.ShowMSG("Для измерителя, описанного в файле " + file + " не удается открыть порт Com" +
                                      port + NewLineCR + "  Измеритель из конфигурации будет исключен");
            return false;
        }
        m_lines.push_back(std::move(line));
        entry = static_cast<int>(m_lines.size());
    }
    // This also refuses a kit that already holds the same line and channel, so one meter cannot be
    // registered twice.
    if (ProvPelengChannel(entry, setup.channel)) {
        m_station.notices.ShowMSG("Канал " + QString::number(setup.channel) + " порта Com" + port +
                                  " для 'ПЕЛЕНГА' занят" + NewLineCR + excluded);
        return false;
    }
    m_map[place][kit] = {entry, setup.channel};
    // Counters and the last state start afresh, so nothing remembered of an earlier meter can set
    // off a message for the new one.
    m_meters[place][kit] = {};
    return true;
}

bool PelengLines::ProvPelengChannel(int entry, int channel) const {
    for (const Place place : Places)
        for (const Kit kit : Kits)
            if (m_map[place][kit].entry == entry && m_map[place][kit].channel == channel) return true;
    return false;
}

// One polling pass for a kit. takeIn serves all lines, so it may also mark other kits as heard;
// their flags wait for their own pass. Counting silence first would miss a packet that is already
// waiting in the port.
void PelengLines::OprosPeleng(Place place, Kit kit) {
    takeIn();
    countSilence(place, kit);
}

// Takes packets without counting a pass, so extra calls do not bring a lost link nearer.
void PelengLines::OprosPeleng() {
    takeIn();
}

void PelengLines::receive(Line& line, int entry) {
    const QByteArray received = line.serika.skReadComm(ReadLimit);
    if (received.isEmpty()) return;
    // The raw bytes are stored before any check, so the file also holds noise and packets that are
    // refused later.
    if (m_station.settings.Write_DAT_Files) ZapisPelengDat(received, entry);
    line.buffer += received;
    // The oldest bytes go first; the newest may be the start of a packet that is still arriving.
    if (line.buffer.size() > BufferLimit) line.buffer.remove(0, line.buffer.size() - BufferLimit);
}

void PelengLines::takeIn() {
    for (std::size_t at = 0; at < m_lines.size(); ++at) {
        Line& line = *m_lines[at];
        const int entry = static_cast<int>(at) + 1;
        receive(line, entry);
        // Every packet that has come whole is taken; a packet that fails its checks gives way to the next blank. A
        // meter that no kit knows is told once for each line and call, however many packets it sent.
        bool unidentified = false;
        for (;;) {
            const qsizetype start = line.buffer.indexOf(' ');
            // A packet begins with a blank, so without one nothing in the buffer can become a
            // packet.
            if (start < 0) {
                line.buffer.clear();
                break;
            }
            line.buffer.remove(0, start);
            // The beginning of a packet stays in the buffer until a later call has read the rest.
            if (line.buffer.size() < PacketLength) break;
            const QByteArray packet = line.buffer.left(PacketLength);
            const bool sound = passesChecks(packet);
            // A blank may be noise or stand inside a packet. After a failed check only that blank
            // goes, so a real packet starting a few characters later is still found. Each turn
            // removes at least one character, which ends the loop.
            line.buffer.remove(0, sound ? PacketLength : 1);
            if (sound && !take(entry, packet)) unidentified = true;
        }
        if (unidentified)
            m_station.journal.ZapisGurnal("Зарегистрирована посылка с неидентифицированного измерителя \"ПЕЛЕНГ\"!!!");
    }
}

// Gives false only when no kit has this line and channel. A known meter gives true even if its
// packet brings no value.
bool PelengLines::take(int entry, const QByteArray& packet) {
    const int channel = digitAt(packet, 18);
    std::optional<std::pair<Place, Kit>> meter;
    // digitAt gives -1 for a character that is no digit; the range test keeps that and 0 out of
    // the search.
    if (channel >= 1 && channel <= 4)
        for (const Place place : Places)
            for (const Kit kit : Kits)
                if (!meter && m_map[place][kit].entry == entry && m_map[place][kit].channel == channel)
                    meter = {place, kit};
    if (!meter) return false;
    const auto [place, kit] = *meter;
    PelengMeter& m = m_meters[place][kit];
    m.Rezhim = digitAt(packet, 4);
    // The near base is at positions 10 to 14 and the far base at 5 to 9. Blanks are skipped, so "
    // 850" gives 850.
    m.BlizhBaza = digitsOf(QByteArrayView{packet}.sliced(9, 5));
    m.DalnBaza = digitsOf(QByteArrayView{packet}.sliced(4, 5));
    const int sost = digitAt(packet, 3);
    // A state that is not a digit is no normal work.
    m.Sost = sost < 0 ? 9 : sost;
    std::optional<int> value;
    if (m.Rezhim == 0 || m.Rezhim == 2) value = m.BlizhBaza;
    if (m.Rezhim == 1 || m.Rezhim == 3) value = m.DalnBaza;
    // A mode that names no base brings nothing to hand on: the meter stays silent, and its last value ages.
    if (!value) return true;
    // A packet that carries 0 says that the meter has no visibility to give.
    process(place, kit, *value > 0 ? static_cast<float>(*value) : static_cast<float>(NoData));
    return true;
}

void PelengLines::process(Place place, Kit kit, float value) {
    PelengMeter& m = m_meters[place][kit];
    const IzmeritSlot& slot = m_station.sensors.DatchikMDV[place][kit];
    // Any packet that gets here counts as a sign of life, even with a bad state, so the next pass
    // does not count as silent.
    m.heard = true;
    m.SchetForm7 = 0;
    VisibilityFace& face = m_faces[place][kit];
    face.state = sostText(m.Sost);
    face.mode = rezhimText(m.Rezhim);
    face.nearBase = baseText(m.BlizhBaza);
    face.farBase = baseText(m.DalnBaza);
    face.verdict.clear();
    // Set before shown is called, since ObrPeleng later replaces it with its own part of the face.
    face.written = VisibilityFace::PelengRows | VisibilityFace::Verdict;
    m_links.shown(place, kit);

    if (m.Sost != 0) {
        // The journal gets every change between bad states, such as 1 to 4. The warning, the lost
        // call and NoData come only on leaving state 0, so a lasting fault is not reported with
        // each packet.
        if (m.Sost != m.PredSost)
            m_station.journal.ZapisGurnal(sostText(m.Sost) + slot.NameIzm + NewLineCR + " Данные не достоверны");
        if (m.PredSost == 0) {
            m_station.status.SetLabelMSG(MSGColors::Warning, Beep::Twice,
                                         timeOfPass() + " Нарушение достоверности данных измерителя " + slot.NameIzm);
            m_links.lost(place, kit);
            ObrPeleng(place, kit, NoData);
        }
        // SchetMolch is not reset on this path; only a packet with state 0 does that.
        m.PredSost = m.Sost;
        return;
    }
    bool restored = false;
    // The state is tested before the silence. When a lost link comes back with a bad state first,
    // the later recovery is reported once, as restored data and not as a restored link.
    if (m.PredSost != 0) {
        m_station.status.SetLabelMSG(MSGColors::Done, Beep::No,
                                     timeOfPass() + " Восстановлена достоверность данных измерителя " + slot.NameIzm);
        m_station.journal.ZapisGurnal(" Восстановлена достоверность данных измерителя " + slot.NameIzm);
        m.PredSost = 0;
        restored = true;
    } else if (m.SchetMolch >= SilentPasses) {
        m_station.status.SetLabelMSG(MSGColors::Done, Beep::No,
                                     timeOfPass() + " Восстановлена связь с измерителем " + slot.NameIzm);
        m_station.journal.ZapisGurnal(" Восстановлена связь с измерителем: " + slot.NameIzm);
        restored = true;
    }
    if (restored) m_links.restored(place, kit);
    ObrPeleng(place, kit, value);
    // Cleared only after the test above has used it; earlier, a restored link would go unnoticed.
    m.SchetMolch = 0;
}

void PelengLines::countSilence(Place place, Kit kit) {
    PelengMeter& m = m_meters[place][kit];
    // The flag covers the time since this kit's previous pass and is used up here, so one packet
    // excuses one pass.
    if (m.heard) {
        m.heard = false;
        return;
    }
    // While the service window shows the place, its own count runs instead of the link's: a meter under service
    // is not reported lost.
    if (m_station.shows(VisibilityServiceWindow, numberOf(place))) {
        // The count stops at its limit, so the message is put on the face once and not with every
        // pass.
        if (m.SchetForm7 < SilentFacePasses && ++m.SchetForm7 == SilentFacePasses) {
            VisibilityFace& face = m_faces[place][kit];
            face.state.clear();
            face.mode.clear();
            face.nearBase.clear();
            face.farBase.clear();
            face.verdict = "Отсутствует или недействительная посылка";
            face.written = VisibilityFace::PelengRows | VisibilityFace::Verdict;
            m_links.shown(place, kit);
        }
        return;
    }
    // The service count is of passes in a row under service: a later opening counts afresh and says so again.
    m.SchetForm7 = 0;
    // The loss is reported in exactly one pass. Were the limit 3, passes 1 and 2 would return at
    // the second test, pass 3 would report, and later ones would return at the first. The count
    // stays at the limit, by which process recognises a restored link.
    if (m.SchetMolch >= SilentPasses || ++m.SchetMolch < SilentPasses) return;
    const QString& name = m_station.sensors.DatchikMDV[place][kit].NameIzm;
    m_station.status.SetLabelMSG(MSGColors::Warning, Beep::Twice,
                                 timeOfPass() + " Нарушение связи с измерителем " + name);
    m_station.journal.ZapisGurnal(" Нарушение связи с измерителем: " + name);
    m_links.lost(place, kit);
    ObrPeleng(place, kit, NoData);
}

// The face shows the packet's own value, while ObrMDV gets what CalcOsrMDV makes of the one-minute
// list. NoData skips both the face and the list, so earlier samples stay and ObrMDV learns of the
// gap directly.
void PelengLines::ObrPeleng(Place place, Kit kit, float value) {
    if (value != NoData) {
        m_faces[place][kit].visibility = masked(value, "###0.##");
        m_faces[place][kit].written = VisibilityFace::Visibility;
        m_links.shown(place, kit);
        StatList& list = m_station.processing.PelengList1Min[place][kit];
        // The sample must be in the list before CalcOsrMDV runs, or the result would lag one
        // packet behind. The cast loses nothing, since the value comes from at most five digits.
        AddStatSample(stat_window::PelengList1Min, static_cast<qint32>(value), list, m_station.TekVremya);
        value = CalcOsrMDV(list);
    }
    ObrMDV(m_station, place, kit, value);
}

void PelengLines::ZapisPelengDat(const QByteArray& text, int entry) {
    // The folder follows the date of TekVremya, while the time in the line comes from now(). Each
    // line has its own file: entry 1 writes to Peleng1.DAT.
    const Folder folder = dayFolder(m_station.settings.PathArh, m_station.TekVremya.date());
    const QByteArray line = m_station.now().toString("hh:mm:ss").toLatin1() + ' ' + text + "\r\n";
    // A line that cannot be written is dropped.
    (void)appendToFile(folder.file("Peleng" + QString::number(entry) + ".DAT"), line);
}

} // namespace nuvra::observer
