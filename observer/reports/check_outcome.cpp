#include "observer/reports/check_outcome.h"

namespace nuvra::observer {

TextBox& boxOf(Panel& panel, ThresholdBox box) {
    const auto index = static_cast<std::size_t>(box.index);
    switch (box.row) {
    case ThresholdBox::Limit: return panel.TextP1.at(index);
    case ThresholdBox::Worse: return panel.TextPB.at(index);
    case ThresholdBox::Better: break;
    }
    return panel.TextPG.at(index);
}

} // namespace nuvra::observer
