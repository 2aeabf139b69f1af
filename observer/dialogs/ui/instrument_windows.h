/*
 * Creates the nine instrument screens together and keeps them as plain members, so that they live
 * exactly as long as the object that holds them.
 */
#pragma once

#include "observer/dialogs/instrument_dialogs.h"
#include "observer/dialogs/ui/air_windows.h"
#include "observer/dialogs/ui/cloud_layers_window.h"
#include "observer/dialogs/ui/cloud_windows.h"
#include "observer/dialogs/ui/visibility_windows.h"
#include "observer/dialogs/ui/wind_windows.h"

namespace nuvra::observer {

/// The screens of all instrument windows, each modal over the main window.
class InstrumentWindows {
public:
    // Each screen takes the dialog of its own name. Screens such as form4 keep a reference to it
    // for Esc, so `dialogs` has to outlive this object.
    InstrumentWindows(InstrumentDialogs& dialogs, QWidget* owner)
        : form2{dialogs.form2, owner}, form3{dialogs.form3, owner}, form4{dialogs.form4, owner},
          form5{dialogs.form5, owner}, form6{dialogs.form6, owner}, form7{dialogs.form7, owner},
          form8{dialogs.form8, owner}, form9{dialogs.form9, owner}, frmOblN{dialogs.frmOblN, owner} {}

private:
    Form2Window form2;
    Form3Window form3;
    Form4Window form4;
    Form5Window form5;
    Form6Window form6;
    Form7Window form7;
    Form8Window form8;
    Form9Window form9;
    FrmOblNWindow frmOblN;
};

} // namespace nuvra::observer
