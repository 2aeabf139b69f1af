#pragma once

#include "common/controls.h"
#include "common/ui/bound_widgets.h"
#include "common/ui/fitted_label.h"

#include <QLineEdit>
#include <QPushButton>

// The pieces that the instrument windows are built of.
namespace nuvra::observer {

/// A field that the instruments fill: a sunken white box with room for `sample`, so that an empty one still shows
/// where its value goes.
QWidget* valueField(const Label& label, const QString& name, const QString& sample, const QFont& font);

/// A small square lamp whose ground is its colour.
QWidget* lamp(const Label& label, const QString& name);

/// A button that asks a kit for a measurement at once; Enter stays with the window's "Ввод".
QPushButton* requestButton(Button& button, const QString& name);

/// The state of the kit in use, set apart from the rest in a larger italic face.
FittedLabel* kitStateLabel(const Label& label, const QString& name = "LabelW");

} // namespace nuvra::observer
