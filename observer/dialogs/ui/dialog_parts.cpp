/*
 * Dresses the widgets that labelFor and buttonFor bind to a dialog's controls, so that the
 * instrument windows share one look; room is reserved for the expected text, not for the current
 * one.
 */
#include "observer/dialogs/ui/dialog_parts.h"

#include "common/ui/bound_widgets.h"
#include "common/ui/look.h"

#include <QBoxLayout>

namespace nuvra::observer {

QWidget* valueField(const Label& label, const QString& name, const QString& sample, const QFont& font) {
    auto* box = new QFrame;
    box->setFrameShape(QFrame::Panel);
    box->setFrameShadow(QFrame::Sunken);
    // A child frame does not paint its own ground by default, and the white set below would not
    // show.
    box->setAutoFillBackground(true);
    QPalette ground = box->palette();
    ground.setColor(QPalette::Window, Qt::white);
    box->setPalette(ground);
    FittedLabel* widget = labelFor(label, name, font);
    widget->setAlignment(Qt::AlignCenter);
    widget->reserveRoomFor(sample);
    auto* layout = new QHBoxLayout{box};
    layout->setContentsMargins(3, 1, 3, 1);
    layout->addWidget(widget);
    return box;
}

QWidget* lamp(const Label& label, const QString& name) {
    FittedLabel* widget = labelFor(label, name, sansFont(10));
    widget->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The ground has to be filled for a lamp's colour to be seen.
    widget->setAutoFillBackground(true);
    widget->setFixedSize(22, 18);
    return widget;
}

QPushButton* requestButton(Button& button, const QString& name) {
    QPushButton* widget = buttonFor(button, name);
    // In a QDialog, an auto-default button takes Enter while it has the focus.
    widget->setAutoDefault(false);
    widget->setMinimumSize(110, 32);
    return widget;
}

FittedLabel* kitStateLabel(const Label& label, const QString& name) {
    QFont font = sansFont(16, QFont::Bold);
    font.setItalic(true);
    FittedLabel* widget = labelFor(label, name, font);
    widget->reserveRoomFor("Измеритель неисправен");
    return widget;
}

} // namespace nuvra::observer
