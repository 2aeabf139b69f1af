#include "observer/acquisition/vv1.h"

#include "common/leading_number.h"

#include <array>
#include <cmath>

namespace nuvra::observer {
namespace {

constexpr int BufferSize = 32;

const QString SumFault = "Ошибка контрольной суммы принятого кадра в измерителе ";

constexpr std::array GlassTexts{
    " Первый датчик нуждается в чистке стекол, или в зоне измерения второго датчика посторонний объект. ",
    " Второй датчик нуждается в чистке стекол, или в зоне измерения первого датчика посторонний объект. ",
    " Оба датчика нуждается в чистке стекол, или в зоне измерения обоих датчика посторонний объект. ",
};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

/// A five-character field of P from its 1-based position; nothing when it holds no number.
std::optional<double> field(const QByteArray& p, int position) {
    const auto number = findLeadingNumber(QString::fromLatin1(p.mid(position - 1, 5)));
    if (!number || !std::isfinite(*number)) return std::nullopt;
    return number;
}

QString shown(const std::optional<double>& number) {
    return ' ' + QString::number(number.value_or(0), 'g', 7);
}

} // namespace

VV1Line ReadKadrVV1(const QByteArray& answer, const QString& kitName) {
    VV1Line line;
    line.buffer = answer.left(BufferSize).leftJustified(BufferSize, ' ');
    const QByteArray& b = line.buffer;

    const qsizetype star = b.indexOf('*');
    const qsizetype amp = b.indexOf('&');
    if (star < 0 || amp < 0) {
        line.unframed = true;
        return line;
    }
    // P is as many characters after the "*" as the "&" stands after the first position, less one.
    const qsizetype length = amp - 1;
    const QByteArray p = length > 0 ? b.mid(star + 1, length) : QByteArray{};
    const qsizetype n = p.size();

    const auto refuseSum = [&] {
        line.journalText = SumFault + kitName;
        line.statusTexts = {" " + SumFault + kitName};
        return line;
    };
    // Without room for the two digits of the sum there is nothing to check it by.
    if (n < 2) return refuseSum();
    unsigned sum = 0;
    for (qsizetype at = 0; at < n - 2; ++at)
        sum += static_cast<unsigned char>(p[at]);
    const int high = hexDigit(p[n - 2]);
    const int low = hexDigit(p[n - 1]);
    if (high < 0 || low < 0 || static_cast<unsigned>(high * 16 + low) != (sum & 0xFF)) return refuseSum();
    if (n == 5) return line;

    // The fields stand before the sum's digits: a line too short for one has none.
    const QByteArray fields = p.left(n - 2).leftJustified(21, ' ');
    // A glass state that is no digit counts as clean.
    const char glass = fields[3] >= '0' && fields[3] <= '9' ? fields[3] : '0';
    const char heating = fields[4];
    const char control = fields[5];
    const int stateByte = std::max(hexDigit(heating), 0) * 16 + std::max(hexDigit(control), 0);

    // A mean cut short by the sum's digits is none.
    const auto mean = n - 2 >= 11 ? field(fields, 7) : std::nullopt;
    line.panelShown = true;
    line.mean = shown(mean);
    line.first = shown(field(fields, 12));
    line.second = shown(field(fields, 17));
    using namespace vv1_colors;
    switch (glass) {
    case '0':
    case '1':
    case '2':
    case '3': {
        const int dirty = glass - '0';
        line.glasses = std::array{(dirty & 1) ? Bad : Good, (dirty & 2) ? Bad : Good};
        break;
    }
    default: // a digit beyond 3 leaves the lamps as they are
        break;
    }
    for (int bit = 0; bit < 8; ++bit)
        line.stateLamps[bit] = (stateByte >> bit) & 1 ? Bad : Good;

    if (control != '0') {
        line.journalText = kitName + " Измеритель неисправен! ";
        line.statusTexts = {kitName + " Измеритель неисправен! Детальная информация в окне сервиса измерителя. "};
        return line;
    }
    if (heating != '0')
        line.statusTexts << kitName +
                                " Подогрев измерителя неисправен! Детальная информация в окне сервиса измерителя. ";
    if (glass >= '1' && glass <= '3') line.statusTexts << kitName + GlassTexts[glass - '1'];
    // A mean without a number is no visibility of 0.
    if (mean) line.visibility = static_cast<float>(*mean);
    return line;
}

} // namespace nuvra::observer
