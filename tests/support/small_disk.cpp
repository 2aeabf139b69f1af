/*
 * Mounts a tmpfs of limited size over a folder, and fills it by growing one file inside it.
 * Turning read-only first tries to remount the file system itself and, if that is busy, puts a
 * bind mount on top. A flag remembers this second layer, so that turning back and the destructor
 * know what to take off.
 */
#include "tests/support/small_disk.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

namespace nuvra {

SmallDisk::SmallDisk(const QString& folder, qint64 bytes) : m_folder{folder}, m_filler{folder + "/.filler"} {
    QDir{}.mkpath(folder);
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) !=
        0)
        refusal = QString{"cannot mount a small file system (%1); run as root to try a full or read-only disk"}.arg(
            QString::fromLocal8Bit(std::strerror(errno)));
}

SmallDisk::~SmallDisk() {
    // The view lies on top, so it goes first and the tmpfs under it second.
    if (m_viewOver) ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    if (mounted()) ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

void SmallDisk::fill() {
    QFile filler{m_filler};
    if (!filler.open(QIODevice::Append | QIODevice::Unbuffered)) return;
    const QByteArray page(4096, '\0');
    // A short or failed write ends the loop, when less than a page is left.
    while (filler.write(page) == page.size()) {
    }
    // What is left of the last page.
    while (filler.write("\0", 1) == 1) {
    }
}

void SmallDisk::freeRoom() {
    QFile::remove(m_filler);
}

bool SmallDisk::setReadOnly(bool readOnly) {
    const QByteArray folder = QFile::encodeName(m_folder);
    if (!readOnly && m_viewOver) {
        m_viewOver = ::umount2(folder.constData(), MNT_DETACH) != 0;
        return !m_viewOver;
    }
    // A remount replaces the old flags, so those of the first mount are given again.
    const unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0);
    if (::mount(nullptr, folder.constData(), nullptr, flags, nullptr) == 0) return true;
    if (!readOnly || errno != EBUSY) return false;
    // The view is the folder bound over itself: its own count of writers is nought, so it may turn read-only.
    if (::mount(folder.constData(), folder.constData(), nullptr, MS_BIND, nullptr) != 0) return false;
    // Set before the remount, so that the view is taken off later even if it fails to turn
    // read-only.
    m_viewOver = true;
    return ::mount(nullptr, folder.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY | MS_NOSUID | MS_NODEV,
                   nullptr) == 0;
}

} // namespace nuvra
