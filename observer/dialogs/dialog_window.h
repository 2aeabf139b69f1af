#pragma once

#include "common/modal_window.h"
#include "observer/base/workstation.h"

// What the observer's instrument windows have in common beside their modality: each shows one runway end, place or
// channel, the one that IndexIzm names.
namespace nuvra::observer {

class DialogWindow : public ModalWindow {
public:
    DialogWindow(Workstation& station, QString name)
        : ModalWindow{station.windows, std::move(name)}, m_station{station} {}

    /// Active, and showing that runway end, place or channel (IndexIzm).
    bool shows(int index) const { return isActive() && m_station.IndexIzm == index; }

protected:
    Workstation& m_station;
};

} // namespace nuvra::observer
