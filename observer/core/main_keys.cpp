#include "observer/core/main_keys.h"

#include "common/leading_number.h"

namespace nuvra::observer {

MainKeys::MainKeys(Workstation& station) : languages{station}, currentData{station} {
    // The typed limit holds until the poll round sets that of the visibility instruments again.
    QObject::connect(&station.panel.Command9, &Button::clicked, &station.panel.Command9, [&station] {
        station.settings.MinMDV = static_cast<float>(leadingNumber(station.panel.Text1.text()));
    });
}

} // namespace nuvra::observer
