/*
 * Builds the wind-shear entry's screen over the controls of an FrmSdvV: a column for each runway
 * end, and a button below. It keeps no state of its own. The close box goes to closeBox(), which
 * restores the panel's label before the window closes.
 */
#include "observer/reports/ui/wind_shear_window.h"

#include "common/ui/bound_widgets.h"
#include "common/ui/look.h"

#include <QBoxLayout>
#include <QGridLayout>

namespace nuvra::observer {

FrmSdvVWindow::FrmSdvVWindow(FrmSdvV& window, QWidget* owner)
    : ModalWidget{window, Frame::CloseBox, [&window] { window.closeBox(); }, owner} {
    const QFont font = sansFont(16, QFont::Bold);
    auto* column = new QVBoxLayout{this};
    column->setContentsMargins(40, 18, 40, 18);
    column->setSpacing(16);

    auto* ends = new QGridLayout;
    ends->setHorizontalSpacing(80);
    ends->setVerticalSpacing(6);
    int at = 0;
    // Each pass fills one grid column, the heading in row 0 and the check box in row 1.
    for (auto [label, labelName, box, boxName] :
         {std::tuple{&window.Label1, "Label1", &window.chk_LKurs, "chk_LKurs"},
          std::tuple{&window.Label2, "Label2", &window.chk_RKurs, "chk_RKurs"}}) {
        FittedLabel* heading = labelFor(*label, labelName, font);
        heading->setAlignment(Qt::AlignCenter);
        heading->reserveRoomFor(label->caption());
        QCheckBox* check = checkBoxFor(*box, boxName);
        check->setFont(font);
        ends->addWidget(heading, 0, at, Qt::AlignCenter);
        ends->addWidget(check, 1, at, Qt::AlignCenter);
        ++at;
    }
    column->addLayout(ends);

    QPushButton* ok = buttonFor(window.Command3, "Command3");
    ok->setMinimumSize(120, 34);
    ok->setDefault(true);
    column->addWidget(ok, 0, Qt::AlignCenter);
    // The layout holds the window at its size hint, so the observer cannot resize it.
    column->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace nuvra::observer
