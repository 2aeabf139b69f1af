#pragma once

#include "common/notices.h"
#include "platform/folder.h"
#include "platform/paths.h"

// Kova2_d.ini beside the program, section PARAMAIR: the dispatcher's seat, the runway and the line.
namespace nuvra::display {

struct Settings {
    int M_Deviac = 0;      ///< magnetic deviation in degrees, taken from every received direction
    int Kurs1 = 250;       ///< magnetic course of runway end 1
    int ComPortSv = 2;     ///< the COM port on which the observer's frames arrive
    int Position = 0;      ///< 0: the dispatcher sits along the observer, end 1 on the left; 1: opposite
    int VklBokVeter = -1;  ///< 1 or more shows the rows of the maximum cross wind; read at every activation
    int VklProdVeter = -1; ///< the same for the maximum head wind
    Folder PathWork;       ///< working folder; nothing else reads it
    int OdnaMinuta = 0;    ///< 1: only frames stamped at second 0 change the screen
    bool PlayBeep = false; ///< beeps instead of sound files
    Folder PathArh;        ///< archive root with the month and day folders

    /// The course of the runway end in the left frame: Kurs1, or the opposite end with Position 1; 0 is held as 360.
    int KursSleva = 250;
};

} // namespace nuvra::display
