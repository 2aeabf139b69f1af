/*
 * Builds the archive window around a tab widget with the day chart on its first page, and has the
 * close box unload the window's object.
 */
#include "observer/archive/ui/archive_window_widget.h"

#include "common/ui/bound_widgets.h"
#include "observer/archive/ui/charts_page.h"

#include <QBoxLayout>

namespace nuvra::observer {

FormArxivWindow::FormArxivWindow(FormArxiv& window, QWidget* owner)
    : ModalWidget{window, Frame::CloseBox, [&window] { window.unload(); }, owner} {
    QTabWidget* tabs = pagesFor(window.SSTab1, "SSTab1");
    layOutDayChart(tabs->widget(0), window.controls, {"Frame1", "Frame3", "LabZ_0", "Frame2"}, false);
    auto* whole = new QVBoxLayout{this};
    whole->addWidget(tabs);
    // Holds the window at its layout's size hint, so the user cannot resize it.
    whole->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace nuvra::observer
