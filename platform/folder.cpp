/*
 * Resolves names below a folder one step at a time, so that each step is matched against what the
 * steps before it really found on the disk.
 */
#include "platform/folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace nuvra {
namespace {

QString entryOf(const QString& folder, const QString& name) {
    QString asWritten = QDir::cleanPath(folder + '/' + name);
    // The exact spelling wins and spares the listing; it also decides between names that differ
    // only in case.
    if (QFileInfo::exists(asWritten)) return asWritten;
    for (QDirIterator entries{folder, QDir::AllEntries | QDir::Hidden | QDir::System}; entries.hasNext();) {
        QString entry = entries.next();
        if (entries.fileName().compare(name, Qt::CaseInsensitive) == 0) return entry;
    }
    return asWritten;
}

} // namespace

QString Folder::file(const QString& name) const {
    QString path = m_path;
    for (const QString& step : QString{name}.replace('\\', '/').split('/', Qt::SkipEmptyParts))
        path = entryOf(path, step);
    return path;
}

bool Folder::exists() const {
    return QFileInfo{m_path}.isDir();
}

bool Folder::make() const {
    return exists() || QDir{}.mkpath(m_path);
}

} // namespace nuvra
