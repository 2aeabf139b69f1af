/*
 * Shows a check's findings on the panel: the reason goes into its label, each crossed threshold's
 * box is found by row and index and tinted, and the report box is tinted last.
 */
#include "observer/reports/check_outcome.h"

#include "common/colors.h"

namespace nuvra::observer {

TextBox& boxOf(Panel& panel, ThresholdBox box) {
    const auto index = static_cast<std::size_t>(box.index);
    switch (box.row) {
    case ThresholdBox::Limit: return panel.TextP1.at(index);
    case ThresholdBox::Worse: return panel.TextPB.at(index);
    case ThresholdBox::Better: break;
    }
    // Better leaves the switch for this return.
    return panel.TextPG.at(index);
}

void showProposal(Panel& panel, const CheckOutcome& outcome, Label& reasonLabel, TextBox& reportBox) {
    reasonLabel.setCaption(outcome.reason);
    for (const ThresholdBox box : outcome.boxes)
        boxOf(panel, box).setBackColor(color::LightCyan);
    reportBox.setBackColor(color::PaleCyan);
}

} // namespace nuvra::observer
