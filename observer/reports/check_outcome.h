#pragma once

#include "observer/base/panel.h"

#include <QString>

#include <vector>

// What a minute's check of the special reports found, apart from what it then does.
namespace nuvra::observer {

/// A threshold box of the report desk.
struct ThresholdBox {
    enum Row {
        Limit,  ///< TextP1, the fixed limits of the SPECI's wind
        Worse,  ///< TextPB, towards deterioration
        Better, ///< TextPG, towards improvement
    };
    Row row;
    int index;

    bool operator==(const ThresholdBox&) const = default;
};

TextBox& boxOf(Panel& panel, ThresholdBox box);

struct CheckOutcome {
    QString reason;                  ///< that of the last criterion met
    std::vector<ThresholdBox> boxes; ///< the thresholds crossed, to be marked

    bool met() const { return !reason.isEmpty(); }
    void meet(const QString& why) { reason = why; }
    void meet(const QString& why, ThresholdBox box) {
        reason = why;
        boxes.push_back(box);
    }
};

/// Shows what a check found: the reason in its label, the thresholds crossed and the report box in the colours of a
/// proposal.
void showProposal(Panel& panel, const CheckOutcome& outcome, Label& reasonLabel, TextBox& reportBox);

} // namespace nuvra::observer
