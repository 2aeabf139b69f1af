#pragma once

#include "platform/folder.h"

#include <QLockFile>

#include <memory>

namespace nuvra {

/// Keeps a second copy of a program from running in the same folder. The lock ends with its process, however that ends.
class InstanceLock {
public:
    InstanceLock(const Folder& programFolder, const QString& programName);

    /// False when another copy runs.
    [[nodiscard]] bool acquire();

private:
    static std::unique_ptr<QLockFile> lockFile(const QString& path);

    std::unique_ptr<QLockFile> m_file;     // beside the program
    std::unique_ptr<QLockFile> m_fallback; // in the system's temporary folder, named after the program's path
};

} // namespace nuvra
