#pragma once

#include "common/controls.h"
#include "common/ui/fitted_label.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>

#include <functional>

// A widget for each kind of control. It follows its control and hands the operator's changes back to it.
// `name` becomes the widget's objectName. The control must outlive the widget, which goes to the layout that takes it.
namespace nuvra {

/// The name of an array element: L_MDV_1.
QString elementName(const QString& array, int index);

/// Calls `refresh` now and at every change, after showing what all controls have: visible, enabled and tooltip.
void follow(const Control& control, QWidget* widget, const QString& name, std::function<void()> refresh = {});

/// A widget that keeps its room when it hides, so that its neighbours do not move.
template <typename Widget>
Widget* steady(Widget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
    return widget;
}

/// Paints a widget's ground and text; an invalid colour leaves the inherited one.
void setColors(QWidget* widget, QColor text, QColor ground);

FittedLabel* labelFor(const Label& label, const QString& name, const QFont& font);
/// The mouse's presses and clicks on the widget go to the label.
void makeClickable(Label& label, QWidget* widget);
QGroupBox* groupFor(const Frame& frame, const QString& name);
QPushButton* buttonFor(Button& button, const QString& name);
/// A button that shows one of the style's pictures in place of a caption, as the archives' step arrows do; its
/// tooltip says what it does.
QPushButton* pictureButtonFor(Button& button, const QString& name, QStyle::StandardPixmap picture);
QCheckBox* checkBoxFor(Check& check, const QString& name);
/// A one-line box: Enter in it presses the window's default button.
QLineEdit* lineFor(TextBox& box, const QString& name);
/// The box's font size is taken in points, or as `pixelsPerPoint` times as many pixels when that is not 0; a size of 0
/// leaves the widget its own font.
QPlainTextEdit* editorFor(TextBox& box, const QString& name, double pixelsPerPoint = 0);
QComboBox* comboFor(Choice& choice, const QString& name);
QListWidget* listFor(Choice& choice, const QString& name);
/// Each item with its tick box.
QListWidget* checkListFor(CheckList& list, const QString& name);
QDateEdit* dateEditFor(DateBox& box, const QString& name);
/// One option button for each item that the choice has now, in a row or a column.
QWidget* optionsFor(Choice& choice, const QString& name, Qt::Orientation orientation = Qt::Horizontal);
/// One empty page for each item that the choice has now.
QTabWidget* pagesFor(Choice& choice, const QString& name);
/// Fixed rows and columns become the headers (their first) and grey cells (the others). A title's lines may be joined
/// by CR. Widths are the grid's units times `pixelsPerUnit`, or more where a column's texts need it; a width of 0 hides
/// the column.
QTableWidget* gridFor(const Grid& grid, const QString& name, double pixelsPerUnit);

} // namespace nuvra
