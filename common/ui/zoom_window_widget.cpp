#include "common/ui/zoom_window_widget.h"

#include "common/ui/bound_widgets.h"
#include "common/ui/look.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QPlainTextEdit>

namespace nuvra {

ZoomWindowWidget::ZoomWindowWidget(ZoomWindow& window, const Look& look, QWidget* owner)
    : QWidget{owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint},
      m_window{window} {
    setWindowFlag(Qt::WindowStaysOnTopHint, look.aboveAll);
    setObjectName(window.name());
    setFixedSize(look.size);
    const auto showTitle = [this, &window] { setWindowTitle(window.Caption.caption()); };
    showTitle();
    connect(&window.Caption, &Control::changed, this, showTitle);

    auto* layout = new QVBoxLayout{this};
    layout->setContentsMargins({});
    m_editor = editorFor(window.box, window.boxName());
    m_editor->setFont(sansFont(look.fontPixels, QFont::Bold));
    if (look.scrollBarAlways) { // the lines wrap: the only way through the text is down
        m_editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        m_editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    layout->addWidget(m_editor);

    connect(&window, &ZoomWindow::shownChanged, this, &ZoomWindowWidget::showWindow);
    connect(&window, &ZoomWindow::raiseWanted, this, [this] {
        raise();
        activateWindow();
    });
}

void ZoomWindowWidget::closeEvent(QCloseEvent* event) {
    // The window goes when its owner has had the text.
    event->ignore();
    m_window.close();
}

void ZoomWindowWidget::showWindow(bool shown) {
    if (!shown) {
        hide();
        return;
    }
    if (!m_placed && parentWidget()) { // first over the middle of the main window; later where the operator put it
        move(parentWidget()->geometry().center() - rect().center());
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
}

} // namespace nuvra
