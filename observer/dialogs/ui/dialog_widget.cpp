#include "observer/dialogs/ui/dialog_widget.h"

#include "common/ui/bound_widgets.h"
#include "common/ui/look.h"
#include "observer/dialogs/kit_choice.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QScreen>

namespace nuvra::observer {

DialogWidget::DialogWidget(DialogWindow& window, Frame frame, std::function<void()> onClose, QWidget* owner)
    : QDialog{owner, frame == Frame::Fixed
                         ? Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                         : Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint},
      m_onClose{std::move(onClose)} {
    setObjectName(window.name());
    setModal(true);
    setFont(sansFont(13, QFont::Bold));
    setAutoFillBackground(true);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, QColor{DialogGround});
    setPalette(ground);
    // Only the title follows the caption: the window itself is shown exactly while the model is.
    const auto showTitle = [this, &window] { setWindowTitle(window.Caption.caption()); };
    showTitle();
    connect(&window.Caption, &Control::changed, this, showTitle);
    connect(&window, &DialogWindow::shownChanged, this, &DialogWidget::showWindow);
}

void DialogWidget::reject() {
    if (m_onClose) m_onClose();
}

void DialogWidget::closeEvent(QCloseEvent* event) {
    // The window goes when the model says so.
    event->ignore();
    if (m_onClose) m_onClose();
}

void DialogWidget::showWindow(bool shown) {
    if (!shown) {
        hide();
        return;
    }
    adjustSize();
    if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
    show();
    raise();
    activateWindow();
}

QWidget* kitChoiceColumn(KitChoice& choice, const QString& enterName, const QString& cancelName) {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout{column};
    layout->setContentsMargins({});
    FittedLabel* heading = labelFor(choice.Label1, "Label1", sansFont(13, QFont::Bold));
    heading->reserveRoomFor(choice.Label1.caption());
    layout->addWidget(heading);
    QWidget* options = optionsFor(choice.Option1, "Option1", Qt::Vertical);
    layout->addWidget(options);
    layout->addStretch();
    auto* buttons = new QHBoxLayout;
    QPushButton* enter = buttonFor(choice.CommandV, enterName);
    QPushButton* cancel = buttonFor(choice.CommandQ, cancelName);
    enter->setDefault(true);
    for (QPushButton* button : {enter, cancel}) {
        button->setAutoDefault(false);
        button->setMinimumSize(110, 34);
        buttons->addWidget(button);
    }
    enter->setAutoDefault(true);
    layout->addLayout(buttons);
    return column;
}

} // namespace nuvra::observer
