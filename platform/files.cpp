/*
 * Reads, appends, copies and replaces whole files, reporting failure through the return value.
 * Replacing and copying write to a second file first and rename it over the target at the end, so
 * a failure on the way leaves the old content in place.
 */
#include "platform/files.h"

#include "platform/code_page.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <filesystem>

namespace nuvra {
namespace {

// The flush belongs to the check: buffered bytes may fail only when they are handed to the system.
bool writeAll(QFileDevice& file, QByteArrayView bytes) {
    return file.open(QIODevice::WriteOnly) && file.write(bytes.data(), bytes.size()) == bytes.size() && file.flush();
}

} // namespace

std::optional<QByteArray> readFile(const QString& path, qint64 limit) {
    QFile file{path};
    // Only plain files: opening a pipe or a device could wait for ever.
    if (!QFileInfo{path}.isFile() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = file.read(std::min(limit, file.size()));
    if (file.error() != QFile::NoError) return std::nullopt;
    return bytes;
}

std::optional<QString> readEditedFile(const QString& path) {
    const auto bytes = readFile(path);
    if (!bytes) return std::nullopt;
    return decodeEditedFile(*bytes);
}

qsizetype appendToFile(const QString& path, QByteArrayView bytes) {
    QFile file{path};
    if (!file.open(QIODevice::Append | QIODevice::Unbuffered)) return 0;
    // A failed write returns -1, which counts as no bytes written.
    return std::max<qint64>(file.write(bytes.data(), bytes.size()), 0);
}

bool ensureFile(const QString& path) {
    // Append mode creates the file without emptying one that appeared since the check.
    return QFileInfo{path}.isFile() || QFile{path}.open(QIODevice::Append);
}

bool copyFile(const QString& from, const QString& to) {
    constexpr qint64 Piece = 1 << 20;
    QFile source{from};
    QSaveFile copy{to};
    if (!QFileInfo{from}.isFile() || !source.open(QIODevice::ReadOnly) || !copy.open(QIODevice::WriteOnly))
        return false;
    while (!source.atEnd()) {
        const QByteArray piece = source.read(Piece);
        // An empty piece before the end means a failed read, and going on would loop for ever.
        if (piece.isEmpty() || copy.write(piece) != piece.size()) return false; // the copy is discarded
    }
    return source.error() == QFile::NoError && copy.commit();
}

bool replaceFile(const QString& path, QByteArrayView bytes, Durability durability) {
    if (durability == Durability::OnDisk) {
        QSaveFile file{path};
        return writeAll(file, bytes) && file.commit();
    }
    QFile aside{path + ".new"};
    const bool written = writeAll(aside, bytes);
    // Closed before the rename, since Windows does not rename a file that is open this way.
    aside.close();
    std::error_code error;
    if (written) std::filesystem::rename(aside.filesystemFileName(), QFile{path}.filesystemFileName(), error);
    if (written && !error) return true;
    aside.remove();
    return false;
}

} // namespace nuvra
