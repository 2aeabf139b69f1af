#include "platform/code_page.h"

#include <QStringDecoder>

#include <string_view>

namespace nuvra {
namespace {

// The characters of the bytes 0x80 to 0xFF; below them both pages are ASCII. The tables are our own because check bytes
// travel inside texts, and general converters lose the unassigned 0x98 or exchange control codes.
constexpr std::u16string_view UpperWindows1251 = u"ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏђ‘’“”•–—\u0098™љ›њќћџ"
                                                 u"\u00A0ЎўЈ¤Ґ¦§Ё©Є«¬\u00AD®Ї°±Ііґµ¶·ё№є»јЅѕї"
                                                 u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
                                                 u"абвгдежзийклмнопрстуфхцчшщъыьэюя";
constexpr std::u16string_view UpperDos866 = u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
                                            u"абвгдежзийклмноп░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
                                            u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
                                            u"рстуфхцчшщъыьэюяЁёЄєЇїЎў°∙·√№¤■\u00A0";
constexpr size_t Half = 128;
static_assert(UpperWindows1251.size() == Half && UpperDos866.size() == Half);

std::u16string_view upperHalf(CodePage page) {
    return page == CodePage::Windows1251 ? UpperWindows1251 : UpperDos866;
}

char byteOf(char16_t character, CodePage page) {
    if (character < Half) return static_cast<char>(character);
    const size_t position = upperHalf(page).rfind(character);
    return position == std::u16string_view::npos ? '?' : static_cast<char>(Half + position);
}

} // namespace

QByteArray encode(QStringView text, CodePage page) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar character : text)
        bytes += byteOf(character.unicode(), page);
    return bytes;
}

QString decode(QByteArrayView bytes, CodePage page) {
    QString text;
    text.reserve(bytes.size());
    for (const unsigned char byte : bytes)
        text += byte < Half ? QChar{byte} : QChar{upperHalf(page)[byte - Half]};
    return text;
}

QString decodeEditedFile(QByteArrayView bytes) {
    QStringDecoder utf8{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
    const QString text = utf8(bytes);
    return utf8.hasError() ? decode(bytes) : text;
}

} // namespace nuvra
