#pragma once

#include "common/ui/modal_widget.h"
#include "forecaster/templates/trend_template.h"

namespace nuvra::forecaster {

/// The TREND editor's screen: the change group on the left with the button that composes it, the two texts to edit
/// by hand on the right with "Ввод" and "Отмена", which are the only ways out.
class TrendTemplateWindow : public ModalWidget {
public:
    TrendTemplateWindow(FormTrend& form, QWidget* owner);
};

} // namespace nuvra::forecaster
