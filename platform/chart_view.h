#pragma once

class QString;
class QWidget;

namespace nuvra {

class Chart;

/// A widget that draws `chart` and follows its changes, its objectName `name`. Several changes made in one go are
/// drawn once, when the event loop next runs. A left click hands the chart the index of the first series' point under
/// the mouse, or -1. The widget has no parent; `chart` must outlive it.
QWidget* chartViewFor(Chart& chart, const QString& name);

} // namespace nuvra
