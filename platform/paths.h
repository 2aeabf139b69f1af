#pragma once

#include "platform/folder.h"
#include "platform/ini_file.h"

namespace nuvra {

/// What the Windows names in a program's settings mean on this computer, as told by platform.ini beside the program.
class Paths {
public:
    Paths(Folder programFolder, Folder currentFolder);

    const Folder& programFolder() const { return m_programFolder; }
    const Folder& currentFolder() const { return m_currentFolder; }

    /// `path` may start with a drive letter or at the root; any other starts at the program's folder.
    QString file(const QString& path) const;
    Folder folder(const QString& path) const { return Folder{file(path)}; }

    /// The device behind the port COM`number`.
    QString serialDevice(int number) const;

    const IniFile& platformIni() const { return m_platformIni; }

private:
    QString rootedOrBesideProgram(const QString& path) const;

    Folder m_programFolder;
    Folder m_currentFolder;
    IniFile m_platformIni;
};

} // namespace nuvra
