#pragma once

#include "common/notices.h"
#include "common/settings_file.h"
#include "platform/folder.h"
#include "platform/paths.h"

#include <optional>

// KOVA2_S.ini beside the program, section PARAMAIR: the aerodrome, the folders, the runway and the line.
namespace nuvra::forecaster {

inline constexpr auto SettingsFileName = "KOVA2_S.ini";

struct Settings {
    QString NameAp = "N999"; ///< ICAO location indicator of the aerodrome
    Folder PathWork;         ///< working folder; nothing else reads it
    Folder PathArh;          ///< archive root with the month and day folders
    int Kurs1 = 45;          ///< course of runway end 1 in degrees; end 2 is the reciprocal
    int ComPortSv = 2;       ///< the COM port on which the observer's frames arrive
    int M_Deviac = 0;        ///< magnetic deviation in degrees, minus to the west
};

/// Reads the settings in the order of their keys, telling the operator of each that is missing. None when the
/// program cannot work without one; the archive folder is made when it is missing.
std::optional<Settings> ReadParamAir(const SettingsFile& file, const Paths& paths, Notices& notices);

} // namespace nuvra::forecaster
