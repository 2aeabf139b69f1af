/*
 * Keeps a dialog in step with a ModalWindow. The model's shownChanged leads to showWindow, which
 * sizes, places and raises the dialog or hides it. Esc and the close box go the other way: they
 * run the onClose callback and leave the dialog standing until the model signals that it is gone.
 */
#include "common/ui/modal_widget.h"

#include "common/ui/bound_widgets.h"
#include "common/ui/look.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QScreen>

namespace nuvra {

ModalWidget::ModalWidget(ModalWindow& window, Frame frame, std::function<void()> onClose, QWidget* owner,
                         const QColor& ground)
    : QDialog{owner, frame == Frame::Fixed
                         ? Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                         : Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint},
      m_onClose{std::move(onClose)} {
    setObjectName(window.name());
    setModal(true);
    setFont(sansFont(13, QFont::Bold));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ground);
    setPalette(palette);
    // Only the title follows the caption: the window itself is shown exactly while the model is.
    const auto showTitle = [this, &window] { setWindowTitle(window.Caption.caption()); };
    showTitle();
    connect(&window.Caption, &Control::changed, this, showTitle);
    connect(&window, &ModalWindow::shownChanged, this, &ModalWidget::showWindow);
}

// QDialog calls this for Esc. The base method is left out on purpose: it would hide the dialog
// while the model still counts as shown.
void ModalWidget::reject() {
    if (m_onClose) m_onClose();
}

void ModalWidget::closeEvent(QCloseEvent* event) {
    // The window goes when the model says so.
    event->ignore();
    if (m_onClose) m_onClose();
}

void ModalWidget::showWindow(bool shown) {
    if (!shown) {
        hide();
        return;
    }
    // The size is settled before the placing, since the centring below works from rect().
    adjustSize();
    // The callback is asked at each showing, so the place may depend on where other windows stand
    // at that moment.
    if (m_place)
        move(m_place());
    else if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    raise();
    activateWindow();
}

QBoxLayout* enterAndCancel(Button& enter, const QString& enterName, Button& cancel, const QString& cancelName) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton* enterButton = buttonFor(enter, enterName);
    for (QPushButton* button : {enterButton, buttonFor(cancel, cancelName)}) {
        // Buttons in a dialog are auto-default unless told otherwise, and such a button takes over
        // the default role when it gets the focus. With this off the role stays with the enter
        // button.
        button->setAutoDefault(false);
        button->setMinimumSize(120, 34);
        buttons->addWidget(button);
    }
    enterButton->setDefault(true);
    return buttons;
}

} // namespace nuvra
