#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

#include <array>
#include <optional>

// The ВВ-1 visibility meter: "*", three characters of its own, the glass digit, the state byte in hexadecimal, the
// mean and the two sensors' visibilities (five digits each), anything further, two hexadecimal digits of the code
// sum, and "&".
namespace nuvra::observer {

namespace vv1_colors {
constexpr QColor Good{0, 192, 0};
constexpr QColor Bad{192, 0, 0};
} // namespace vv1_colors

struct VV1Line {
    QByteArray buffer;                            ///< the answer, cut or filled with blanks to 32 characters
    bool unframed = false;                        ///< no "*" or no "&": the port is closed
    bool panelShown = false;                      ///< the fields below were filled
    QString mean, first, second;                  ///< each after a blank
    std::optional<std::array<QColor, 2>> glasses; ///< a glass digit other than 0 to 3 leaves them
    std::array<QColor, 8> stateLamps{};
    QString journalText;             ///< of a refused line; empty when it is refused silently or taken
    QStringList statusTexts;         ///< in their order, each after the time
    std::optional<float> visibility; ///< m, of a line taken
};

/// Decodes one answer. `kitName` goes into the texts.
VV1Line ReadKadrVV1(const QByteArray& answer, const QString& kitName);

} // namespace nuvra::observer
