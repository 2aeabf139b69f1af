#pragma once

#include "forecaster/panel.h"

class QPlainTextEdit;
class QTabWidget;

// The sections of the main window, each laid out in its own file.
namespace nuvra::forecaster {

/// Picture1: the wind frames of both runway ends and the values between them.
QWidget* currentValues(Panel& panel);

/// Fills the three pages of SSTab1; returns the journal's box, whose keys the window watches.
QPlainTextEdit* fillPages(Panel& panel, QTabWidget* pages);

} // namespace nuvra::forecaster
