/*
 * Builds the kit choice column from a KitChoice's bound controls, with a stretch that keeps the
 * buttons at the bottom.
 */
#include "observer/dialogs/ui/dialog_widget.h"

#include "common/ui/bound_widgets.h"
#include "common/ui/look.h"
#include "observer/dialogs/kit_choice.h"

#include <QBoxLayout>

namespace nuvra::observer {

QWidget* kitChoiceColumn(KitChoice& choice, const QString& enterName, const QString& cancelName) {
    // It has no parent yet: the layout that the caller adds it to takes it over.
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
    // This has to follow the loop, which clears auto-default on both buttons; only "Ввод" gets it
    // back.
    enter->setAutoDefault(true);
    layout->addLayout(buttons);
    return column;
}

} // namespace nuvra::observer
