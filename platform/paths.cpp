/*
 * Turns drive letters and COM numbers into paths here: platform.ini is asked first, a built-in
 * default serves where it has no entry, and a result that is not rooted starts at the program's
 * folder.
 */
#include "platform/paths.h"

#include "platform/operating_system.h"

namespace nuvra {

// The ini file is loaded through m_programFolder, which therefore has to be declared before
// m_platformIni.
Paths::Paths(Folder programFolder, Folder currentFolder)
    : m_programFolder{std::move(programFolder)}, m_currentFolder{std::move(currentFolder)},
      m_platformIni{IniFile::load(m_programFolder.file("platform.ini"))} {}

QString Paths::file(const QString& path) const {
    const bool hasDrive = path.size() >= 2 && path[0].isLetter() && path[1] == ':';
    if (!hasDrive) return rootedOrBesideProgram(path);

    const QString letter = path.left(1).toLower();
    const QString drive = m_platformIni.text("Drives", letter);
    // Without an entry for c, "C:\data" is looked up as "\data" in drive_c.
    return Folder{rootedOrBesideProgram(drive.isEmpty() ? "drive_" + letter : drive)}.file(path.mid(2));
}

QString Paths::serialDevice(int number) const {
    const QString device = m_platformIni.text("Ports", "COM" + QString::number(number));
    return device.isEmpty() ? os::defaultSerialDevice(number) : rootedOrBesideProgram(device);
}

QString Paths::rootedOrBesideProgram(const QString& path) const {
    const bool rooted = path.startsWith('/') || path.startsWith('\\');
    return (rooted ? Folder{"/"} : m_programFolder).file(path);
}

} // namespace nuvra
