#pragma once

#include <QString>

namespace nuvra {

/// A folder of this computer, which need not exist yet. Names under it take "\" or "/" and are matched without regard
/// to case; a name that matches nothing is kept as written.
class Folder {
public:
    Folder() = default;
    explicit Folder(QString path) : m_path{std::move(path)} {}

    const QString& path() const { return m_path; }
    QString file(const QString& name) const;
    Folder subfolder(const QString& name) const { return Folder{file(name)}; }

    bool exists() const;
    /// Creates the folder and those above it, where they are missing.
    bool make() const;

private:
    QString m_path;
};

} // namespace nuvra
