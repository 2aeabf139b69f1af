#pragma once

#include "observer/acquisition/mark60.h"
#include "observer/base/sensors.h"

#include <QColor>
#include <QString>

#include <optional>

// The М63 wind instrument's three answers: the speed reading, the direction reading (each a number after one
// character) and a hexadecimal digit at character 5 that holds the reed switch of each of the four kits.
namespace nuvra::observer {

/// The reed-switch bit of a kit in the instrument's digit: 8 and 4 for runway end 1, 2 and 1 for runway end 2.
quint8 reedSwitchBit(End end, Kit kit);

/// What the decoder has to say of one measurement.
struct M63Line {
    QByteArray speedPart;               ///< the first answer, cut or filled with blanks to 32 characters
    bool hasNumbers = false;            ///< the speed and the direction answers each hold a number
    quint8 reedSwitch = 0;              ///< the kit's bit of the digit
    bool reedSwitchChanged = false;     ///< the bit differs from the one of the kit's last answer
    bool halfCircle = false;            ///< the vane works in 0-180: the bit and the kit's mask share a bit
    QString rangeText;                  ///< "0 - 180" or "0 - 360"
    QString speedText;                  ///< as calibrated, before the calm rule
    QString directionText;              ///< as calibrated and turned, before rounding
    std::optional<WindReading> reading; ///< for the poll round: none when refused or when the reed switch changed
};

/// Decodes the answers of one measurement of a kit. `slot` gives the calibration, `GerKon` and `Flag180`.
M63Line ReadKadrM63(const QByteArray& speedAnswer, const QByteArray& directionAnswer, const QByteArray& reedAnswer,
                    End end, Kit kit, const IzmeritSlot& slot, float MinValWind);

/// What a kit's last measurement shows in the windows of the wind instruments.
struct M63Face {
    QString range;     ///< "0 - 180" or "0 - 360"
    QString speed;     ///< "#0.0#"
    QString direction; ///< "#0.0", before rounding
    QString verdict; ///< "Измеритель исправен" or, once the link is lost, "Измеритель неисправен"
    QColor verdictColor;
    FaceNews news = FaceNews::Reading; ///< a measurement's texts, or the lost link's verdict alone
};

void showLine(M63Face& face, const M63Line& line);
void showLost(M63Face& face);

} // namespace nuvra::observer
