#pragma once

#include "common/data_frame.h"
#include "platform/date_time.h"

namespace nuvra {

/// The values of a frame as the observer's workstation writes them, to be changed field by field.
struct FrameContent {
    QStringList fields{"14.03.2031 10:15:00", "250",
                       // runway end 1: direction, speed, gust, sector, cross and head wind
                       "245°", "6.5 м/с", "12 м/с", "230°", "260°", "3 м/с Слева", "5 м/с",
                       // runway end 2
                       "070°", "6 м/с", "", "", "", "2 м/с Справа", "4 м/с",
                       // cloud base at both ends, three layers
                       "BLW 200", "<10", "BKN 200", " SCT 1200 ", " OVC 3000 ",
                       // visibility and RVR at end 1, the middle and end 2
                       "1500", "1700", "2000", "900", ">2000", "1200",
                       // weather, runway state, T, U, Td
                       "BR", "CLRD//", "-2.5", "85", "-4.6",
                       // QNH, QFE at both ends
                       "1013.6", "760.2", "1001.4", "751.1", "1000.9", "750.8"};
    QString MR = "METAR UUWW 141015Z 25006MPS 1500 BR BKN002 M02/M05 Q1013 NOSIG=";
    QString MP = "MET REPORT UUWW 141015Z WIND RWY 25 250/6MPS VIS 1500M=";
    QString MPR;
    QString SN;

    QString payload() const {
        return data_frame::valueFields(fields) + data_frame::tagMR(MR) + data_frame::tagMP(MP, MPR) +
               data_frame::tagSN(SN);
    }
    /// As the line carries it.
    QByteArray bytes() const {
        return data_frame::lineBytes(data_frame::withLeadAndTrail(data_frame::framed(payload())));
    }
    /// Stamped with a moment.
    FrameContent& at(DateTime moment) {
        fields[0] = moment.toString("dd.MM.yyyy hh:mm:ss");
        return *this;
    }
};

} // namespace nuvra
