#include "forecaster/snapshot.h"

#include "common/bearing.h"
#include "common/rounding.h"

#include <QLocale>

#include <cmath>
#include <limits>
#include <optional>

namespace nuvra::forecaster {
namespace {

bool isNumberCharacter(QChar c) {
    return c == '+' || c == '-' || c == '.' || (c >= '0' && c <= '9');
}

/// The whole text as a number with "." for the decimal point; none for a run such as "-" or "1-2".
std::optional<double> number(const QString& text) {
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

/// A 16-bit field: the label's number rounded halves to even, and 0 for a label without a number or with one that
/// the field cannot hold.
qint16 wholeField(const Label& label) {
    const std::optional<double> value = number(GetChislo(label.caption(), {}));
    if (!value) return 0;
    const int whole = roundHalfEven(*value);
    using Limits = std::numeric_limits<qint16>;
    if (whole < Limits::min() || whole > Limits::max()) return 0;
    return static_cast<qint16>(whole);
}

/// A wind speed or the temperature: the label's number, or NoDataGraf.
float windField(const Label& label) {
    const std::optional<double> value = number(GetChislo(label.caption(), QStringLiteral("-99.9")));
    if (!value || std::abs(*value) > std::numeric_limits<float>::max()) return NoDataGraf;
    return static_cast<float>(*value);
}

/// A QFE: the label's first number, in hPa, or 0.
float pressureField(const Label& label) {
    const std::optional<double> value = number(GetChislo(label.caption(), {}));
    if (!value || std::abs(*value) > std::numeric_limits<float>::max()) return 0;
    return static_cast<float>(*value);
}

QString textField(const Label& label, int length) {
    return label.caption().leftJustified(length, ' ', true);
}

} // namespace

QString GetChislo(const QString& caption, const QString& byDefault) {
    QString run;
    for (const QChar c : caption) {
        if (isNumberCharacter(c))
            run += c;
        else if (!run.isEmpty())
            break;
    }
    if (!run.isEmpty()) return run;
    return byDefault.isEmpty() ? QStringLiteral("0") : byDefault;
}

MinZapisSinopt MakeSnimok(const Panel& panel) {
    const auto& L = panel.Lisva;
    MinZapisSinopt s;
    s.MDV = {wholeField(L[26]), wholeField(L[24]), wholeField(L[28])};
    s.RVR = {wholeField(L[27]), wholeField(L[25]), wholeField(L[29])};
    s.NGO[1] = wholeField(L[18]);
    s.NGO[2] = wholeField(L[21]);
    s.VeterMax[1] = windField(L[6]);
    s.VeterMax[2] = windField(L[15]);
    s.VeterBok[1] = windField(L[8]);
    s.VeterBok[2] = windField(L[17]);
    s.VeterProd[1] = windField(L[0]);
    s.VeterProd[2] = windField(L[3]);
    s.VeterSr[1] = windField(L[5]);
    s.VeterSr[2] = windField(L[14]);
    s.Napr[1] = wholeField(L[4]);
    s.Napr[2] = wholeField(L[13]);
    s.SektorMax[1] = wholeField(L[2]);
    s.SektorMax[2] = wholeField(L[11]);
    s.SektorMin[1] = wholeField(L[1]);
    s.SektorMin[2] = wholeField(L[10]);
    s.T = windField(L[34]);
    s.Vlazhn = wholeField(L[36]);
    s.QFE[1] = pressureField(L[32]);
    s.QFE[2] = pressureField(L[39]);
    s.Yavl = textField(panel.CABOK, 18);
    s.Oblaka = textField(panel.L_KNGO[0], 6);
    return s;
}

End workingEnd(int RabKursPriem, int Kurs1) {
    return intoCircle(RabKursPriem) == intoCircle(Kurs1) ? End::First : End::Second;
}

} // namespace nuvra::forecaster
