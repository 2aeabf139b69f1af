/*
 * Lays out a question above its two answer buttons and ties them to the controls of a FrmDaNet.
 * The message follows Label1, and the close box is handed to the model's closeBox.
 */
#include "common/ui/confirmation_window.h"

#include "common/colors.h"
#include "common/ui/bound_widgets.h"
#include "common/ui/look.h"

#include <QBoxLayout>
#include <QLabel>

namespace nuvra {

ConfirmationWindow::ConfirmationWindow(FrmDaNet& box, QWidget* owner)
    : ModalWidget{box, Frame::CloseBox, [&box] { box.closeBox(); }, owner, color::Maroon} {
    // A message of any length wraps rather than widening the box past its buttons' room.
    auto* message = new QLabel;
    // Plain text keeps a caption that looks like markup from being rendered as such.
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignCenter);
    message->setFont(monospaceFont(16, QFont::Bold));
    message->setFixedWidth(440);
    message->setMinimumHeight(message->fontMetrics().lineSpacing() * 3);
    follow(box.Label1, message, "Label1", [&box, message] {
        message->setText(box.Label1.caption());
        setColors(message, color::Yellow, {});
    });

    QPushButton* accept = buttonFor(box.btnOK, "btnOK");
    QPushButton* cancel = buttonFor(box.btnCancel, "btnCancel");
    for (QPushButton* button : {accept, cancel}) {
        // Cleared on both and then given back to accept alone, so that focus on cancel does not
        // make it the default button.
        button->setAutoDefault(false);
        button->setMinimumSize(120, 36);
    }
    accept->setAutoDefault(true);
    accept->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(accept);
    buttons->addSpacing(24);
    buttons->addWidget(cancel);
    buttons->addStretch();

    auto* whole = new QVBoxLayout{this};
    whole->setContentsMargins(18, 18, 18, 16);
    whole->setSpacing(16);
    whole->addWidget(message);
    whole->addLayout(buttons);
    // The width is fixed, so a longer message wraps and the window grows in height.
    whole->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace nuvra
