#include "platform/wav_file.h"

#include "platform/files.h"

#include <QFileInfo>
#include <QtEndian>

#include <algorithm>

namespace nuvra {

std::optional<Duration> wavLength(const QString& path) {
    constexpr qsizetype FileHeader = 12;      // "RIFF", size, "WAVE"
    constexpr qsizetype ChunkHeader = 8;      // name, size
    constexpr qsizetype ByteRateAt = 8;       // within the format chunk
    constexpr qint64 HeadersWithin = 1 << 20; // the chunks before the sound itself are short

    const QByteArray head = readFile(path, HeadersWithin).value_or(QByteArray{});
    if (!head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") return std::nullopt;
    const qint64 fileSize = QFileInfo{path}.size();

    qint64 bytesPerSecond = 0;
    for (qint64 at = FileHeader; at + ChunkHeader <= head.size();) {
        const QByteArray name = head.mid(at, 4);
        const qint64 body = at + ChunkHeader;
        // A writer that streams cannot go back to fill in the size, so the file's end is trusted more.
        const qint64 size = std::min<qint64>(qFromLittleEndian<quint32>(head.data() + at + 4), fileSize - body);
        if (name == "fmt " && size >= ByteRateAt + 4 && body + ByteRateAt + 4 <= head.size())
            bytesPerSecond = qFromLittleEndian<quint32>(head.data() + body + ByteRateAt);
        if (name == "data" && bytesPerSecond > 0) return Duration{size * 1000 / bytesPerSecond};
        at = body + size + size % 2;
    }
    return std::nullopt;
}

} // namespace nuvra
