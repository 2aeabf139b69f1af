#pragma once

#include "common/data_frame.h"
#include "platform/speaker.h"

// What the benchmarks of both display programs share: a speaker that stays silent and a frame as the observer sends it.
namespace nuvra::bench {

class Silence final : public Speaker {
public:
    void play(const QString&) override {}
    void beep() override {}
};

/// A frame with both runway ends' values, as the line carries it, stamped and with a mean speed of one's choice.
inline QByteArray sampleFrame(const QString& stamp, const QString& speed) {
    const QStringList fields{
        stamp,      "250",  "245°",   speed,   "12 м/с",       "230°",  "320°",    "3 м/с Слева", "5 м/с",   "070°",
        "6 м/с",    "",     "",       "",      "2 м/с Справа", "4 м/с", "BLW 200", "<10",         "BKN 200", "SCT 1200",
        "OVC 3000", "1500", "1700",   "2000",  "900",          ">2000", "1200",    "BR",          "CLRD//",  "-2.5",
        "85",       "-4.6", "1013.6", "760.2", "1001.4",       "751.1", "1000.9",  "750.8"};
    const QString payload = data_frame::valueFields(fields) + data_frame::tagMR("METAR UUWW 141015Z 25006MPS=") +
                            data_frame::tagMP("MET REPORT UUWW 141015Z WIND RWY 25 250/6MPS=", "") +
                            data_frame::tagSN("");
    return data_frame::lineBytes(data_frame::withLeadAndTrail(data_frame::framed(payload)));
}

} // namespace nuvra::bench
