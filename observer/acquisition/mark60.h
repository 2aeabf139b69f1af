#pragma once

#include <QColor>
#include <QString>

#include <array>
#include <optional>

// The МАРК-60 wind instrument's answer: "/A", speed in tenths and direction (three digits each), a state byte, a
// check byte and ".".
namespace nuvra::observer {

/// A wind sample: m/s and degrees, 0 and 0 for calm.
struct WindReading {
    float speed;
    float direction;
};

/// What the state byte says, bit 0 first. Bits 0 to 2 must all be set for the line to count.
using Mark60State = std::array<bool, 8>;

/// What the decoder has to say of one line.
struct Mark60Line {
    QByteArray buffer;    ///< the answer, cut or filled with blanks to 32 characters
    Mark60State state{};  ///< of position 9
    bool healthy = false; ///< bits 0, 1 and 2 are set
    QString journalText;  ///< of a refused line; empty when it is refused silently or taken
    QString statusText;   ///< the same for the status line, after the time
    QString lineText;     ///< the first 8 characters, then the state and check bytes in hexadecimal
    QString speedText;    ///< as decoded, before the limits
    QString directionText;
    std::optional<WindReading> reading; ///< after the limits
};

/// Decodes one answer. `kitName` ends the texts of a refusal.
Mark60Line ReadKadrMARK60(const QByteArray& answer, float MinValWind, const QString& kitName);

/// What the last change of a wind kit's face brought, so that a window copies only that.
enum class FaceNews {
    State,   ///< a line that was refused after its state was read: the lamps, the buttons and the verdict
    Reading, ///< a line that was taken: its texts as well
    Lost,    ///< the link was lost: the verdict alone
};

/// What a kit's last line shows in the windows of the wind instruments.
struct Mark60Face {
    struct Lamp {
        QString text;
        QColor textColor;
        QColor lamp;
    };
    /// The rows of bits 0 to 4 and 6; the others stay empty.
    std::array<Lamp, 8> lamps;
    QString lowHeater;  ///< the caption of the LF heater button
    QString highHeater; ///< of the HF heater button
    QString verdict;    ///< "Измеритель исправен" or "Измеритель неисправен"
    QColor verdictColor;
    QString line, speed, direction; ///< of the last line that passed its checks of state
    FaceNews news = FaceNews::State;
};

/// The lamps, buttons and verdict of a decoded line.
void showState(Mark60Face& face, const Mark60State& state);

/// What a lost link puts in place of the verdict.
void showLost(Mark60Face& face);

} // namespace nuvra::observer
