/*
 * Shows the choice of the lights as a modal window that its LightsChoice opens and closes. The
 * constructor binds the texts, the two lists and the button, and then connects shownChanged to
 * showModel. Closing by the desktop is refused here just as Esc is in the header, so the window
 * goes away only when the model says so.
 */
#include "observer/core/ui/lights_window.h"

#include "common/ui/bound_widgets.h"
#include "common/ui/look.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QScreen>

namespace nuvra::observer {

ChooseOgniWindow::ChooseOgniWindow(LightsChoice& choice)
    : QDialog{nullptr, Qt::Dialog | Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint} {
    setObjectName(LightsChoice::WindowName);
    setWindowTitle(choice.Caption.caption());
    // With show() instead of exec() the window blocks input to the others without an event loop of
    // its own.
    setModal(true);
    setFrameStyle();

    FittedLabel* warning = labelFor(choice.Label1, "Label1", sansFont(18, QFont::Bold));
    warning->setWordWrap(true);
    warning->setMinimumWidth(460);
    FittedLabel* prompt = labelFor(choice.Label2, "Label2", sansFont(16));

    auto* lists = new QHBoxLayout;
    for (auto [list, name] : {std::pair{&choice.ComboOgni, "ComboOgni"}, {&choice.ComboOgniNew, "ComboOgniNew"}}) {
        QComboBox* combo = comboFor(*list, name);
        combo->setFont(sansFont(16));
        combo->setMinimumWidth(220);
        lists->addWidget(combo);
    }
    lists->addStretch();

    QPushButton* enter = buttonFor(choice.Command1, "Command1");
    enter->setFont(sansFont(16, QFont::Bold));
    enter->setMinimumSize(120, 36);
    // Enter presses this button, so the choice can be finished from the keyboard.
    enter->setDefault(true);

    auto* column = new QVBoxLayout{this};
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    column->addWidget(warning);
    column->addWidget(prompt);
    column->addLayout(lists);
    column->addWidget(enter, 0, Qt::AlignHCenter);
    // Ties the window to the size its contents ask for; the user cannot resize it.
    column->setSizeConstraint(QLayout::SetFixedSize);

    connect(&choice, &LightsChoice::shownChanged, this, &ChooseOgniWindow::showModel);
}

// The selector goes by object name: unless the name set in the constructor is frmChooseOgni, the
// border does not appear.
void ChooseOgniWindow::setFrameStyle() {
    // Without a frame of its own the window needs an edge to stand out from the desktop.
    setStyleSheet("QDialog#frmChooseOgni { border: 2px solid black; }");
}

void ChooseOgniWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
}

void ChooseOgniWindow::showModel(bool shown) {
    if (!shown) return hide();
    // The size must be settled first, since the centring uses rect().
    adjustSize();
    if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
    show();
    activateWindow();
}

} // namespace nuvra::observer
