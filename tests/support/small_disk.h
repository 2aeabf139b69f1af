#pragma once

#include <QString>

namespace nuvra {

/// A small file system of its own, mounted over a folder, that can fill up and turn read-only as a real disk does.
/// Mounting needs the right to mount (root on Linux); without it nothing is mounted and `refusal` says why. The
/// folder is unmounted at the end, even while a program still holds files in it.
class SmallDisk {
public:
    SmallDisk(const QString& folder, qint64 bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return refusal.isEmpty(); }

    /// Takes every free byte, so that the next write that needs room fails as on a full disk.
    void fill();
    /// Gives the room back.
    void freeRoom();
    /// Turns the whole file system read-only or writable again. Returns false where the system refuses, as it does
    /// while a file in it is open for writing.
    [[nodiscard]] bool setReadOnly(bool readOnly);

    QString refusal;

private:
    QString m_folder;
    QString m_filler;
};

} // namespace nuvra
