#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Whole-file operations. Each opens and closes its file, tries once and never waits.
namespace nuvra {

/// The file's first `limit` bytes; nothing when it cannot be read.
std::optional<QByteArray> readFile(const QString& path, qint64 limit = 16 << 20);

/// The text of a settings or description file, in UTF-8 or Windows-1251.
std::optional<QString> readEditedFile(const QString& path);

/// Creates the file when it is absent. Returns how many of the bytes reached it.
[[nodiscard]] qsizetype appendToFile(const QString& path, QByteArrayView bytes);

/// Creates an empty file unless there is one.
[[nodiscard]] bool ensureFile(const QString& path);

enum class Durability {
    Cached, ///< quick; a power cut may lose the new content
    OnDisk,
};

/// Writes aside and renames, so that a reader finds the old content or the new one and never a part.
[[nodiscard]] bool replaceFile(const QString& path, QByteArrayView bytes, Durability durability);

/// Copies a file of any size piece by piece, aside, and renames the copy when all of it is on the disk. An existing
/// `to` is replaced.
[[nodiscard]] bool copyFile(const QString& from, const QString& to);

} // namespace nuvra
