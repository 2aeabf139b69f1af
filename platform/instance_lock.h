#pragma once

#include "platform/folder.h"

#include <QLockFile>

namespace nuvra {

/// Keeps a second copy of a program from running in the same folder. The lock ends with its process, however that ends.
class InstanceLock {
public:
    InstanceLock(const Folder& programFolder, const QString& programName);

    /// False when another copy runs.
    [[nodiscard]] bool acquire();

private:
    QLockFile m_file;
};

} // namespace nuvra
