#include "platform/instance_lock.h"

namespace nuvra {

InstanceLock::InstanceLock(const Folder& programFolder, const QString& programName)
    : m_file{programFolder.file(programName + ".lock")} {
    // A living owner also holds the kernel's lock on the file, and then no age makes it stale. So a short age only
    // clears what a crash or a power cut left, even when the file is empty or its process number has been reused.
    m_file.setStaleLockTime(std::chrono::milliseconds{100});
}

bool InstanceLock::acquire() {
    // A folder that takes no lock file, as on a full disk, is no reason to leave the aerodrome without weather.
    return m_file.tryLock() || m_file.error() != QLockFile::LockFailedError;
}

} // namespace nuvra
