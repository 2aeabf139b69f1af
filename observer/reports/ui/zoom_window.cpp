/*
 * Shows the large editor as a window of its own that follows the model's signals. The close box
 * does not hide it directly: the request goes to the model's close(), and the window hides when
 * shownChanged(false) arrives.
 */
#include "observer/reports/ui/zoom_window.h"

#include "common/ui/bound_widgets.h"
#include "common/ui/look.h"

#include <QBoxLayout>
#include <QCloseEvent>

namespace nuvra::observer {

// CustomizeWindowHint drops the default frame buttons, so only the title and the close box named
// here remain.
FrmZoomMetRepWindow::FrmZoomMetRepWindow(FrmZoomMetRep& window, QWidget* owner)
    : QWidget{owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint},
      m_window{window} {
    setObjectName(FrmZoomMetRep::WindowName);
    setFixedSize(Size);
    const auto showTitle = [this, &window] { setWindowTitle(window.Caption.caption()); };
    showTitle();
    connect(&window.Caption, &Control::changed, this, showTitle);

    auto* layout = new QVBoxLayout{this};
    layout->setContentsMargins({});
    QPlainTextEdit* text = editorFor(window.txtZoomMR, "txtZoomMR");
    text->setFont(sansFont(16, QFont::Bold));
    layout->addWidget(text);

    connect(&window, &FrmZoomMetRep::shownChanged, this, &FrmZoomMetRepWindow::showWindow);
    connect(&window, &FrmZoomMetRep::raiseWanted, this, [this] {
        raise();
        activateWindow();
    });
}

void FrmZoomMetRepWindow::closeEvent(QCloseEvent* event) {
    // The window goes when the editor has given its text back.
    event->ignore();
    m_window.close();
}

void FrmZoomMetRepWindow::showWindow(bool shown) {
    if (!shown) {
        hide();
        return;
    }
    if (!m_placed && parentWidget()) { // first over the middle of the main window; later where the observer put it
        // rect().center() is half the window's own size: at 764 by 291 and a main window centred
        // on (960, 540), the corner goes to (579, 395).
        move(parentWidget()->geometry().center() - rect().center());
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
}

} // namespace nuvra::observer
