#include "platform/instance_lock.h"

#include <QCryptographicHash>
#include <QDir>

namespace nuvra {

InstanceLock::InstanceLock(const Folder& programFolder, const QString& programName)
    : m_file{lockFile(programFolder.file(programName + ".lock"))} {
    const QByteArray where = programFolder.file(programName).toLower().toUtf8();
    const QString key = QCryptographicHash::hash(where, QCryptographicHash::Sha256).toHex().left(16);
    m_fallback = lockFile(QDir::temp().filePath(programName + '-' + key + ".lock"));
}

std::unique_ptr<QLockFile> InstanceLock::lockFile(const QString& path) {
    auto file = std::make_unique<QLockFile>(path);
    // A living owner also holds the kernel's lock on the file, and then no age makes it stale. So a short age only
    // clears what a crash or a power cut left, even when the file is empty or its process number has been reused.
    file->setStaleLockTime(std::chrono::milliseconds{100});
    return file;
}

bool InstanceLock::acquire() {
    if (m_file->tryLock()) return true;
    if (m_file->error() == QLockFile::LockFailedError) return false;
    // The program's folder takes no lock file, as on a full disk. Every copy of this folder's program then meets in
    // the temporary folder; should that fail too, running twice is still better than leaving the aerodrome without
    // weather.
    return m_fallback->tryLock() || m_fallback->error() != QLockFile::LockFailedError;
}

} // namespace nuvra
