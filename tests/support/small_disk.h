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
    /// Turns the folder read-only, or writable again. The system refuses to turn a file system read-only while a
    /// file in it is open for writing; then a read-only view is laid over the folder instead, so that whatever is
    /// opened from now on is read-only, and files already open keep writing as they did. False when neither works.
    [[nodiscard]] bool setReadOnly(bool readOnly);

    QString refusal;

private:
    QString m_folder;
    QString m_filler;
    bool m_viewOver = false; ///< the read-only view lies over the folder
};

} // namespace nuvra
