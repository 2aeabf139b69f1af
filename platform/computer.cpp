#include "platform/computer.h"

#include <QCoreApplication>
#include <QDir>

namespace nuvra {
namespace {

SystemClock::Reach clockReach(const IniFile& platformIni) {
    return platformIni.integer("Clock", "SetSystemClock") == 1 ? SystemClock::Reach::WholeComputer
                                                               : SystemClock::Reach::ThisProgram;
}

} // namespace

Computer::Computer()
    : m_paths{Folder{QCoreApplication::applicationDirPath()}, Folder{QDir::currentPath()}},
      m_clock{clockReach(m_paths.platformIni())} {
    QCoreApplication::instance()->installEventFilter(&m_keyboard);
}

} // namespace nuvra
