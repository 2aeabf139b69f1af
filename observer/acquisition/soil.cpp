/*
 * Sets up the soil thermometers from their own settings file, then reads, decodes, shows and logs
 * their answers. A poll goes through readChosen to the shared read, which asks the exchange for
 * the state of the device and hands a finished answer to decodeSoilAnswer. The result comes back
 * as an exchange state plus a value, and show() puts it on the page and into the station's soil
 * values. Sensors 1 and 2 are asked once in a number of passes and also keep extremes and a log,
 * while the others are asked whenever they are idle. A sensor's Podkl flag decides whether it
 * takes part at all, and decoding can clear it.
 */
#include "observer/acquisition/soil.h"

#include "common/day_folders.h"
#include "common/leading_number.h"
#include "common/number_text.h"
#include "common/settings_file.h"
#include "observer/acquisition/itv_frames.h"
#include "observer/acquisition/platinum.h"
#include "observer/acquisition/section_notices.h"
#include "platform/files.h"

#include <QFileInfo>

#include <array>
#include <cmath>

namespace nuvra::observer {
namespace {

constexpr int BufferSize = 32;
constexpr int RequestEvery = 60; ///< passes between two requests of sensors 1 and 2, after the one that asks
// Both limits are still accepted; a temperature outside them is refused like a faulty answer.
constexpr float Coldest = -50;
constexpr float Warmest = 100;
constexpr int Sensors = SoilPage::Sensors;

void hideSoilPage(Workstation& station) {
    station.panel.pochva.SSTab3.setVisible(false);
}

QString wrongCoefficients(int n) {
    return "Для датчика почвы №" + QString::number(n) + " записанны неверные коэффициенты. " +
           "Датчик исключается из конфигурации.";
}

} // namespace

// Sensors are set up one by one, and a fault in one does not stop the next. The page is hidden
// only when soil sensors are not asked for or their settings file is missing.
void ReadDatchikPochva(Workstation& station, DeviceExchange& exchange, KOMPortList& registry) {
    if (station.settingsFile().integerAsWritten("KOVA_ALL", "PochvaDatch").value_or(-1) != 1) {
        hideSoilPage(station);
        return;
    }
    // Like every settings file named without a folder, it is looked for beside the program.
    const QString iniPath = station.platform.paths.programFolder().file(SoilSettingsFileName);
    if (!QFileInfo{iniPath}.isFile()) {
        station.notices.ShowMSG("Не найден файл \"Tesk_Pochva.ini\"." + NewLineCR + "Датчики почвы будут исключены.");
        hideSoilPage(station);
        return;
    }
    const SettingsFile file{iniPath};
    const Folder folder = station.settings.PathWork.subfolder("IZMERIT").subfolder("PochvaDatch");
    for (int n = 1; n <= Sensors; ++n) {
        SoilSensor& sensor = station.sensors.DatchikPochva[n - 1];
        const QString section = "Pochva_" + QString::number(n);
        const auto keys = std::to_array<std::pair<const char*, float*>>(
            {{"A", &sensor.A}, {"B", &sensor.B}, {"C", &sensor.C}, {"R0", &sensor.R0}});
        // All four keys are read in any case, but only the first missing one is reported, so a
        // sensor gives at most one such notice.
        bool complete = true;
        for (const auto& [key, field] : keys) {
            const QString value = file.text(section, key).value_or("").trimmed();
            *field = float(leadingNumber(value));
            if (value.isEmpty() && complete) {
                station.notices.ShowMSG(QString{"Не найден параметр "} + key + ", описанный в секции " + section +
                                        "файла Tesk_Pochva.ini");
                complete = false;
            }
        }
        if (!complete) continue;
        const QString path = folder.file("Datch" + QString::number(n) + ".KOM");
        if (!QFileInfo{path}.isFile()) {
            station.notices.ShowMSG(section_notice::noDescriptionFile(path, folder.path() + "/"));
            continue;
        }
        // A device number of 0 means that registration failed, and the sensor then takes no part
        // in polling.
        sensor.hDevice = ReadKOMFile(path, exchange, registry, station.notices);
        sensor.Podkl = sensor.hDevice != 0;
    }
}

// Works on its arguments alone and leaves all consequences to read(). FrameRefused is kept apart
// from Refused because only the former lowers ITVKadrOK.
SoilAnswer decodeSoilAnswer(QByteArrayView text, ItvProtocol protocol, const SoilSensor& sensor) {
    using Kind = SoilAnswer::Kind;
    // sliced() demands a range inside the text, so a field of a short answer is cut to what is
    // there, or comes out empty.
    const auto field = [&](qsizetype from, qsizetype length) {
        return from < text.size() ? text.sliced(from, std::min(length, text.size() - from)) : QByteArrayView{};
    };
    std::optional<float> resistance;
    if (protocol == ItvProtocol::Old) {
        if (!ProvKadrITV(text) || field(5, 4) != QByteArrayView{"6611"} || field(9, 2) == QByteArrayView{"??"})
            return {Kind::FrameRefused};
        resistance = ITVToSingle(field(9, 8));
    } else {
        if (!ProvSumHex(text)) return {Kind::FrameRefused};
        // The first two digits of the value serve as a mark too: "FF", which is 255, refuses the
        // answer, as does a mark cut short to one digit.
        const std::optional<int> mark = hexNumber(field(5, 2));
        if (!mark || field(5, 2).size() != 2 || *mark == 255) return {Kind::Refused};
        resistance = HexToSingle(field(5, 8));
    }
    // Infinities and NaN are the instrument's fault too.
    if (!resistance || !std::isfinite(*resistance)) return {Kind::Refused};

    const PlatinumReading reading = CalcTempPt(*resistance, sensor.A, sensor.B, sensor.C, sensor.R0);
    if (reading.status == PlatinumReading::Status::WrongCoefficients) return {Kind::WrongCoefficients};
    // Written as a negated "inside the range" so that NaN, for which both comparisons are false,
    // is refused as well.
    if (!reading.ok() || !(reading.celsius >= Coldest && reading.celsius <= Warmest)) return {Kind::Refused};
    return {Kind::Value, reading.celsius};
}

void SoilLog::write(const Folder& dayFolder, const QByteArray& line) {
    m_pending += line;
    // What waits is bounded: beyond it the oldest lines give way, whole.
    constexpr qsizetype Limit = 64 * 1024;
    if (m_pending.size() > Limit) {
        // With 65600 bytes waiting and a limit of 65536, the search starts at byte 64 and the cut
        // falls behind the next line end, so at most the limit remains and it begins with a whole
        // line.
        const qsizetype cut = m_pending.indexOf("\r\n", m_pending.size() - Limit);
        m_pending.remove(0, cut < 0 ? m_pending.size() - Limit : cut + 2);
    }
    const qsizetype written = appendToFile(dayFolder.file(m_fileName), m_pending);
    // Only what was written leaves the buffer. A negative result counts as 0, and the lines wait
    // for the next call.
    m_pending.remove(0, std::max<qsizetype>(written, 0));
}

int SoilSensors::ReadKadrPochva(int n, int device, float& value) {
    return read(n, device, value, ItvProtocol::Old);
}

int SoilSensors::ReadKadrPochvaNew(int n, int device, float& value) {
    return read(n, device, value, ItvProtocol::New);
}

// Returns an exchange state and sets `value` only together with Finished. A caller must therefore
// look at the state before it uses the value.
int SoilSensors::read(int n, int device, float& value, ItvProtocol protocol) {
    m_station.sensors.air.ITVKadrOK = true;
    const DeviceExchange::Performed run = m_exchange.kdGetPerformedCommand(device);
    // States beyond Finished are failures: the frame is dropped and the caller sees plain Failed.
    if (run.state > DeviceExchange::Finished) {
        m_exchange.kdKillCurrentKadr(device);
        return DeviceExchange::Failed;
    }
    // Nothing to read yet, so the state goes back as it is and the frame is left alone.
    if (run.state != DeviceExchange::Finished) return run.state;

    SoilSensor& sensor = m_station.sensors.DatchikPochva[n - 1];
    // The answer has to be fetched before the frame is killed below.
    const QByteArray text = m_exchange.kdGetResultKadr(device, 0, BufferSize);
    const SoilAnswer answer = decodeSoilAnswer(text, protocol, sensor);
    m_exchange.kdKillCurrentKadr(device);
    switch (answer.kind) {
    case SoilAnswer::Kind::Value: value = answer.celsius; return DeviceExchange::Finished;
    case SoilAnswer::Kind::FrameRefused: m_station.sensors.air.ITVKadrOK = false; return DeviceExchange::Failed;
    case SoilAnswer::Kind::WrongCoefficients:
        // From here on readChosen gives Idle for this sensor without reading it, so the notice is
        // not repeated at each pass.
        sensor.Podkl = false;
        // Asked without holding the cycle: the answer is not used.
        if (m_station.windows.isActive(WindowStack::MainWindow)) m_station.notices.ShowMSG(wrongCoefficients(n));
        return DeviceExchange::Failed;
    case SoilAnswer::Kind::Refused: break;
    }
    return DeviceExchange::Failed;
}

// Idle for a sensor that takes no part lets the callers leave its box and its stored value
// untouched.
int SoilSensors::readChosen(int n, float& value) {
    const SoilSensor& sensor = m_station.sensors.DatchikPochva[n - 1];
    if (!sensor.Podkl) return DeviceExchange::Idle;
    return m_station.settings.Type_ITV != ItvProtocol::Old ? ReadKadrPochvaNew(n, sensor.hDevice, value)
                                                           : ReadKadrPochva(n, sensor.hDevice, value);
}

void SoilSensors::show(int n, std::optional<float> value) {
    TextBox& box = m_station.panel.pochva.PochDatch[n - 1];
    float& known = m_station.soil.PochvaZnach[n - 1];
    if (!value) {
        box.setText("---");
        known = NoData;
        return;
    }
    box.setText(masked(*value, "#0.00"));
    // The stored value is read back from the box, so it agrees with the two decimals on the page:
    // 12.3456 is kept as 12.35.
    known = box.text().toFloat();
}

Folder SoilSensors::dayFolder() const {
    return nuvra::dayFolder(m_station.settings.PathArh, m_station.TekVremya.date());
}

// Each pass collects what has arrived, and only some passes ask for new measurements. Both sensors
// are read before anything is shown, and their states are kept for the request step at the end.
// Idle and Running change nothing on the page.
void SoilSensors::OprosPochvaFirstDatch() {
    SoilValues& soil = m_station.soil;
    SoilPage& page = m_station.panel.pochva;
    const QByteArray time = m_station.now().toString("hh:mm:ss").toLatin1();
    float first = 0, second = 0;
    const int state1 = readChosen(1, first);
    const int state2 = readChosen(2, second);

    if (state1 == DeviceExchange::Finished) {
        // The first value starts both extremes; otherwise NoData would be compared as if it were a
        // temperature.
        if (soil.PochvaMax1 == NoData) soil.PochvaMax1 = soil.PochvaMin1 = first;
        soil.PochvaMax1 = std::max(soil.PochvaMax1, first);
        soil.PochvaMin1 = std::min(soil.PochvaMin1, first);
        show(1, first);
        page.PochDatchMax.setText(masked(soil.PochvaMax1, "#0.00"));
        page.PochDatchMin.setText(masked(soil.PochvaMin1, "#0.00"));
        // The line is made from the texts on the page, so the boxes must be filled first. It holds
        // the time, the value, the minimum and the maximum.
        m_tg0.write(dayFolder(), time + ' ' + page.PochDatch[0].text().toLatin1() + ' ' +
                                     page.PochDatchMin.text().toLatin1() + ' ' + page.PochDatchMax.text().toLatin1() +
                                     "\r\n");
    } else if (state1 == DeviceExchange::Failed) {
        show(1, std::nullopt);
    }

    if (state2 == DeviceExchange::Finished) {
        // Sensor 2 keeps a minimum only, and its log line is shorter by the maximum.
        if (soil.PochvaMin2 == NoData) soil.PochvaMin2 = second;
        soil.PochvaMin2 = std::min(soil.PochvaMin2, second);
        show(2, second);
        page.PochDatchMin2cm.setText(masked(soil.PochvaMin2, "#0.00"));
        m_ta2.write(dayFolder(), time + ' ' + page.PochDatch[1].text().toLatin1() + ' ' +
                                     page.PochDatchMin2cm.text().toLatin1() + "\r\n");
    } else if (state2 == DeviceExchange::Failed) {
        show(2, std::nullopt);
    }

    // With RequestEvery at 60, sixty passes only raise the counter from 0, and the sixty-first
    // resets it and asks.
    if (m_calls < RequestEvery) {
        ++m_calls;
        return;
    }
    m_calls = 0;
    for (const auto& [n, state] : {std::pair{1, state1}, std::pair{2, state2}}) {
        const SoilSensor& sensor = m_station.sensors.DatchikPochva[n - 1];
        // Looked up again here because the reading above may have excluded the sensor in this very
        // pass.
        if (!sensor.Podkl) continue; // no device, or none that can be read
        // A measurement still running when the next is due is given up, so that the new request
        // takes its place.
        if (state == DeviceExchange::Running) m_exchange.kdKillCurrentKadr(sensor.hDevice);
        m_exchange.kdAddRequest(sensor.hDevice, 0, 0);
    }
}

// Has no pass counter: a sensor is asked only when a call finds it idle. A call that shows a value
// or a failure makes no request for that sensor, and a running measurement is left to finish.
void SoilSensors::OprosPochvaDatchAll() {
    for (int n = 3; n <= Sensors; ++n) {
        const SoilSensor& sensor = m_station.sensors.DatchikPochva[n - 1];
        if (!sensor.Podkl) continue;
        float value = 0;
        const int state = readChosen(n, value);
        if (state == DeviceExchange::Finished)
            show(n, value);
        else if (state == DeviceExchange::Failed)
            show(n, std::nullopt);
        else if (state == DeviceExchange::Idle)
            m_exchange.kdAddRequest(sensor.hDevice, 0, 0);
    }
}

} // namespace nuvra::observer
