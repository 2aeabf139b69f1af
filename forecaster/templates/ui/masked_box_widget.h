#pragma once

#include "forecaster/templates/masked_box.h"

#include <QLineEdit>

namespace nuvra::forecaster {

/// A one-line box that shows a MaskedBox: its text with literals and prompts, typed through the box's mask. It tells
/// the box of every key release and of the focus that it receives.
QLineEdit* maskedBoxFor(MaskedBox& box, const QString& name);

} // namespace nuvra::forecaster
