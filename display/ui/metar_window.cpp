/*
 * Shows a report box over the main window for as long as it stays the active window. The panel's
 * FormMetarShown check holds the state: setting it runs follow(), which places, shows and
 * activates the window, and losing activation clears it, which runs follow() again to hide the
 * window.
 */
#include "display/ui/metar_window.h"

#include "common/colors.h"
#include "common/ui/bound_widgets.h"
#include "common/ui/look.h"

#include <QScreen>
#include <QVBoxLayout>

namespace nuvra::display {
namespace {

/// The form was laid out in twips on a screen of 1024 x 768 pixels of 15 twips.
constexpr double DesignWidth = 1024 * 15;
constexpr double DesignHeight = 768 * 15;
constexpr QRect Place{6900, 7905, 5595, 3555};

/// The desktop has no colour of its own here; that of a bare desktop.
constexpr QColor Desktop = color::Black;

} // namespace

FormMetar::FormMetar(display::Panel& panel, QWidget* mainWindow)
    : QFrame{mainWindow, Qt::Tool | Qt::FramelessWindowHint}, m_panel{panel} {
    setObjectName(WindowName);
    setWindowTitle("METAR, SPECI");
    setFrameShape(QFrame::Box);
    setLineWidth(2);
    setColors(this, color::LightGreen, Desktop);

    QPlainTextEdit* text = editorFor(panel.FormMetarMentar, "Mentar", 1.5);
    text->setFont(monospaceFont(22, QFont::Bold));
    text->setFrameShape(QFrame::NoFrame);
    setColors(text->viewport(), color::LightGreen, Desktop);
    QPalette palette = text->palette();
    palette.setColor(QPalette::Base, Desktop);
    palette.setColor(QPalette::Text, color::LightGreen);
    text->setPalette(palette);
    setFocusProxy(text);

    auto* column = new QVBoxLayout{this};
    column->setContentsMargins(4, 4, 4, 4);
    column->addWidget(text);

    connect(&panel.FormMetarShown, &Check::toggled, this, &FormMetar::follow);
    // connect() reports only later changes, so a check that is already set is taken up here.
    follow(panel.FormMetarShown.isChecked());
}

QRect FormMetar::placeOn(const QRect& screen) {
    // On 1024 x 768 a pixel is 15 twips and the place comes to 460, 527 with a size of 373 x 237;
    // on 1280 x 1024 it is 575, 703 and 466 x 316.
    const double x = screen.width() / DesignWidth;
    const double y = screen.height() / DesignHeight;
    return QRect{screen.x() + qRound(Place.x() * x), screen.y() + qRound(Place.y() * y), qRound(Place.width() * x),
                 qRound(Place.height() * y)};
}

bool FormMetar::event(QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate) m_panel.FormMetarShown.setChecked(false);
    return QFrame::event(event);
}

void FormMetar::follow(bool shown) {
    if (!shown) {
        hide();
        return;
    }
    const QWidget* main = parentWidget();
    setGeometry(placeOn((main ? main->screen() : screen())->geometry()));
    show();
    raise();
    // Without activation no WindowDeactivate would follow to clear the check.
    activateWindow();
}

} // namespace nuvra::display
