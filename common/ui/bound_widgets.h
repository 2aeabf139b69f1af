#pragma once

#include "common/controls.h"
#include "common/ui/fitted_label.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <functional>

// A widget for each kind of control. It follows its control and hands the operator's changes back to it.
// `name` becomes the widget's objectName. The control must outlive the widget, which goes to the layout that takes it.
namespace nuvra {

/// The name of an array element: L_MDV_1.
QString elementName(const QString& array, int index);

/// Calls `refresh` now and at every change, after showing what all controls have: visible, enabled and tooltip.
void follow(const Control& control, QWidget* widget, const QString& name, std::function<void()> refresh = {});

/// Paints a widget's ground and text; an invalid colour leaves the inherited one.
void setColors(QWidget* widget, QColor text, QColor ground);

FittedLabel* labelFor(const Label& label, const QString& name, const QFont& font);
QGroupBox* groupFor(const Frame& frame, const QString& name);
QPushButton* buttonFor(Button& button, const QString& name);
QCheckBox* checkBoxFor(Check& check, const QString& name);
QPlainTextEdit* editorFor(TextBox& box, const QString& name);
QComboBox* comboFor(Choice& choice, const QString& name);
QListWidget* listFor(Choice& choice, const QString& name);
/// One option button for each item that the choice has now, in a row.
QWidget* optionsFor(Choice& choice, const QString& name);
/// One empty page for each item that the choice has now.
QTabWidget* pagesFor(Choice& choice, const QString& name);

} // namespace nuvra
