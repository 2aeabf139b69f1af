#include "platform/keyboard.h"

#include <QKeyEvent>

namespace nuvra {
namespace {

constexpr int Digits = 10;

/// The digit row in the order of its keys: 1 to 9, then 0.
int digitAt(int position) {
    return (position + 1) % Digits;
}

std::optional<int> fromScanCode(quint32 code, ScanCodes codes) {
    const quint32 first = codes == ScanCodes::Windows ? 2 : 10;
    if (code < first || code >= first + Digits) return std::nullopt;
    return digitAt(static_cast<int>(code - first));
}

/// The characters that Shift and a key of the digit row type, 1 to 9 then 0. Of the Russian layout only those that
/// are not typed by another key of the US layout: its '"', ';', ':' and '?' are.
constexpr char16_t UsShifted[Digits] = {u'!', u'@', u'#', u'$', u'%', u'^', u'&', u'*', u'(', u')'};
constexpr char16_t RussianNumero = u'№'; // Shift and 3

std::optional<int> fromCharacter(char32_t character) {
    if (character >= U'0' && character <= U'9') return static_cast<int>(character - U'0');
    for (int position = 0; position < Digits; ++position)
        if (character == UsShifted[position]) return digitAt(position);
    if (character == RussianNumero) return 3;
    return std::nullopt;
}

ScanCodes nativeCodes() {
#ifdef Q_OS_WIN
    return ScanCodes::Windows;
#else
    return ScanCodes::X11;
#endif
}

} // namespace

std::optional<int> digitRowKey(const QKeyEvent& event, ScanCodes codes) {
    if (event.modifiers().testFlag(Qt::KeypadModifier)) return std::nullopt;
    if (event.nativeScanCode() != 0)
        return fromScanCode(event.nativeScanCode(), codes == ScanCodes::Native ? nativeCodes() : codes);
    if (const std::optional<int> digit = fromCharacter(static_cast<char32_t>(event.key()))) return digit;
    const QList<uint> text = event.text().toUcs4();
    if (text.size() == 1) return fromCharacter(text.front());
    return std::nullopt;
}

bool onlyShift(const QKeyEvent& event) {
    const Qt::KeyboardModifiers held =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return held == Qt::ShiftModifier;
}

} // namespace nuvra
