/*
 * Decodes one wind answer in stages and turns its state byte into lamp, button and verdict texts.
 * The state is read before the frame is checked, so a line refused at any stage still carries its
 * state. Clear health bits refuse the line silently; a bad frame or check sum refuses it with
 * texts for the journal and the status line. Only a line that passes all stages gets a reading.
 */
#include "observer/acquisition/mark60.h"

#include "common/colors.h"

#include <array>

namespace nuvra::observer {
namespace {

constexpr int BufferSize = 32;

struct BitTexts {
    int bit;
    const char* clear;
    const char* set;
};

// Each row names its own bit, which is also its lamp's index. Bits 5 and 7 have no row, so
// showState leaves their lamps untouched. A set bit is the good state throughout.
constexpr auto Bits = std::to_array<BitTexts>({
    {0, "Отказ датчика скорости", "Датчик скорости в норме"},
    {1, "Помеха в канале скорости", "Канал скорости в норме"},
    {2, "Отказ датчика направления", "Датчик направления в норме"},
    {3, "Ток обогрева ВЧ: флюгер - ниже нормы", "Ток обогрева ВЧ: флюгер - норма"},
    {4, "Ток обогрева НЧ - ниже нормы", "Ток обогрева НЧ - норма"},
    {6, "Ток обогрева ВЧ: чашки - ниже нормы", "Ток обогрева ВЧ: чашки - норма"},
});

const QString FrameFault = " Обнаружена ошибка принятого кадра в измерителе ";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int digits(const QByteArray& buffer, int from) {
    // toInt gives 0 for text that is no number, so the caller checks positions 3 to 8 for digits
    // first.
    return buffer.mid(from, 3).toInt();
}

QString hexOf(quint8 byte) {
    return QString::number(byte, 16).toUpper();
}

} // namespace

Mark60Line ReadKadrMARK60(const QByteArray& answer, float MinValWind, const QString& kitName) {
    Mark60Line line;
    line.buffer = answer.left(BufferSize).leftJustified(BufferSize, ' ');
    const QByteArray& b = line.buffer;

    const auto stateByte = quint8(b[8]);
    for (int bit = 0; bit < 8; ++bit)
        line.state[bit] = (stateByte >> bit) & 1;
    line.healthy = line.state[0] && line.state[1] && line.state[2];
    // An empty answer ends here as well: its state position holds a blank, 0x20, which has bits 0
    // to 2 clear.
    if (!line.healthy) return line;

    const auto refuse = [&](const QString& journal, const QString& status) {
        line.journalText = journal + kitName;
        line.statusText = status + kitName;
        return line;
    };
    if (b[0] != '/' || (b[1] != 'A' && b[1] != 'a') || b[10] != '.') return refuse(FrameFault, FrameFault);
    for (int at = 2; at < 8; ++at)
        if (!isDigit(b[at])) return refuse(FrameFault, " Обнаружена ошибка кадра принятого в измерителе ");
    // The sum covers the first nine characters, state byte included, and only its low byte counts:
    // a sum of 0x2A5 needs the check byte 0xA5.
    int sum = 0;
    for (int at = 0; at < 9; ++at)
        sum += quint8(b[at]);
    if (quint8(sum) != quint8(b[9]))
        return refuse("Ошибка контрольной суммы принятого кадра в измерителе ",
                      " Ошибка контрольной суммы принятого кадра в измерителе ");

    // "123" gives 12.3 m/s. A direction of "360" becomes 0 here and "365" becomes 5; the 0 turns
    // back into 360 below unless the wind is calm.
    auto speed = static_cast<float>(digits(b, 2)) / 10;
    auto direction = static_cast<float>(digits(b, 5) % 360);
    line.speedText = QString::number(speed);
    line.directionText = QString::number(direction);
    // The state and check bytes may be unprintable, so they are written in hexadecimal, without a
    // leading zero: 7 gives "7".
    line.lineText = QString::fromLatin1(b.left(8)) + hexOf(stateByte) + hexOf(quint8(b[9]));

    speed = std::min(speed, 60.0F);
    if (speed < MinValWind) {
        speed = 0;
        direction = 0;
    } else if (direction == 0) {
        direction = 360;
    }
    line.reading = WindReading{speed, direction};
    return line;
}

void showState(Mark60Face& face, const Mark60State& state) {
    for (const BitTexts& row : Bits) {
        Mark60Face::Lamp& lamp = face.lamps[row.bit];
        const bool set = state[row.bit];
        lamp.text = QString::fromUtf8(set ? row.set : row.clear);
        lamp.textColor = set ? color::Blue : color::Red;
        lamp.lamp = set ? color::LightGreen : color::Red;
    }
    face.lowHeater = state[4] ? "Выкл. НЧ подогрев" : "Вкл. НЧ подогрев";
    // Either HF current, vane or cups, is enough for the button to offer switching off; it offers
    // switching on only when both bits are clear.
    face.highHeater = state[3] || state[6] ? "Выкл. ВЧ подогрев" : "Вкл. ВЧ подогрев";
    const bool healthy = state[0] && state[1] && state[2];
    face.verdict = healthy ? "Измеритель исправен" : "Измеритель неисправен";
    face.verdictColor = healthy ? color::Green : color::Maroon;
    face.news = FaceNews::State;
}

void showLost(Mark60Face& face) {
    // Lamps, button captions and the last line's texts stay as they were.
    face.verdict = "Измеритель неисправен";
    face.verdictColor = color::Maroon;
    face.news = FaceNews::Lost;
}

} // namespace nuvra::observer
