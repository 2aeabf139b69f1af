#pragma once

#include "observer/dialogs/air_dialog.h"
#include "observer/dialogs/cloud_dialog.h"
#include "observer/dialogs/cloud_layers.h"
#include "observer/dialogs/cloud_service.h"
#include "observer/dialogs/rain_dialog.h"
#include "observer/dialogs/visibility_dialog.h"
#include "observer/dialogs/visibility_service.h"
#include "observer/dialogs/wind_dialog.h"
#include "observer/dialogs/wind_service.h"

// Every window in which the observer chooses a kit, enters a value by hand or services an instrument. Each lives as
// long as the program and is shown when a value label of the main window asks for it.
namespace nuvra::observer {

struct InstrumentDialogs {
    InstrumentDialogs(Workstation& station, PollRound& poll)
        : form2{station, poll}, form3{station, poll}, form4{station, poll}, form5{station, poll.air()},
          form6{station, poll.air()}, form7{station, poll}, form8{station, poll}, form9{station, poll}, frmOblN{
                                                                                                            station} {}

    Form2 form2;     ///< the wind kits of a runway end
    Form3 form3;     ///< the cloud-base kits of a place
    Form4 form4;     ///< the visibility kits of a place, and the visibility entered by hand
    Form5 form5;     ///< temperature, humidity or pressure
    Form6 form6;     ///< precipitation
    Form7 form7;     ///< the visibility kits' service
    Form8 form8;     ///< the wind kits' service
    Form9 form9;     ///< the cloud-base kits' service
    FrmOblN frmOblN; ///< the cloud layers
};

} // namespace nuvra::observer
