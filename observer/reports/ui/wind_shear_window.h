#pragma once

#include "common/ui/modal_widget.h"
#include "observer/reports/wind_shear.h"

namespace nuvra::observer {

/// The wind-shear entry's screen: each end's course under "Курс", side by side, and "OK" below. The close box and Esc
/// leave without storing.
class FrmSdvVWindow : public ModalWidget {
public:
    explicit FrmSdvVWindow(FrmSdvV& window, QWidget* owner = nullptr);
};

} // namespace nuvra::observer
