#include "platform/wav_file.h"

#include "platform/files.h"

#include <QtEndian>

#include <algorithm>

namespace nuvra {

std::optional<Duration> wavLength(const QString& path) {
    constexpr qsizetype FileHeader = 12; // "RIFF", size, "WAVE"
    constexpr qsizetype ChunkHeader = 8; // name, size
    constexpr qsizetype ByteRateAt = 8;  // within the format chunk

    const QByteArray file = readFile(path).value_or(QByteArray{});
    if (!file.startsWith("RIFF") || file.mid(8, 4) != "WAVE") return std::nullopt;

    qint64 bytesPerSecond = 0;
    for (qsizetype at = FileHeader; at + ChunkHeader <= file.size();) {
        const QByteArray name = file.mid(at, 4);
        const qsizetype body = at + ChunkHeader;
        // A writer that streams cannot go back to fill in the size, so the file's end is trusted more.
        const qint64 size = std::min<qint64>(qFromLittleEndian<quint32>(file.data() + at + 4), file.size() - body);
        if (name == "fmt " && size >= ByteRateAt + 4)
            bytesPerSecond = qFromLittleEndian<quint32>(file.data() + body + ByteRateAt);
        if (name == "data" && bytesPerSecond > 0) return Duration{size * 1000 / bytesPerSecond};
        at = body + size + size % 2;
    }
    return std::nullopt;
}

} // namespace nuvra
