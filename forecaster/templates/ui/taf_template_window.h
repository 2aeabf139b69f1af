#pragma once

#include "common/ui/modal_widget.h"
#include "forecaster/templates/taf_template.h"

namespace nuvra::forecaster {

/// The TAF editor's screen: the header and the base forecast on the left, the change group on the right, the TAF to
/// edit by hand across the bottom, and its three buttons below; "Отмена" is the only way out.
class TafTemplateWindow : public ModalWidget {
public:
    TafTemplateWindow(FormTAF& form, QWidget* owner);
};

} // namespace nuvra::forecaster
