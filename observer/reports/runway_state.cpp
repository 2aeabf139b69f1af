/*
 * Lets the observer choose or type the runway state and puts it on the panel. An option only fills
 * Text3; enter() alone stores the group in SostVPP, builds the label's caption and journals it.
 * The stored group is offered again at the next opening, and cancel() leaves it unchanged.
 */
#include "observer/reports/runway_state.h"

namespace nuvra::observer {
namespace {

const QStringList OptionTexts{
    "ВПП чистая и сухая (CLRD//)",
    "ВПП закрыта до очистки ( //99// )",
    "Детализация состояния ВПП",
    "ВПП закрыта. Снежные осадки (SNOCLO)",
};

/// This group stands without a designator: the runway is closed whichever end works.
constexpr auto SnowGroup = "SNOCLO";

} // namespace

FrmVVall::FrmVVall(Workstation& station) : ModalWindow{station.windows, WindowName}, m_station{station} {
    Caption.setCaption("Ввод состояния ВПП");
    Option1.setItems(OptionTexts);
    connect(&Option1, &Choice::chosen, this, &FrmVVall::optionChosen);
    connect(&Command1, &Button::clicked, this, &FrmVVall::enter);
    connect(&Command2, &Button::clicked, this, &FrmVVall::cancel);
}

void FrmVVall::open() {
    // A second call while the window is up would overwrite what is being typed.
    if (isShown()) return;
    Option1.setItems(OptionTexts); // the window is new at each opening: no option is chosen
    Text3.setText(SostVPP);
    show();
}

void FrmVVall::optionChosen(int index) {
    switch (index) {
    case ClearAndDry: Text3.setText("CLRD//"); break;
    case ClosedUntilCleared: Text3.setText("//99//"); break;
    case ClosedBySnow: Text3.setText(SnowGroup); break;
    // Details have no ready group, so the box is emptied for the observer to type one.
    case Detailed: Text3.setText({}); break;
    default: break;
    }
}

void FrmVVall::enter() {
    if (!isShown()) return;
    // The last argument cuts a longer text, so SostVPP has exactly GroupLength characters; the
    // trimmed copy below serves the comparisons.
    SostVPP = Text3.text().trimmed().leftJustified(GroupLength, ' ', true);
    const QString group = SostVPP.trimmed();
    QString caption;
    if (group == SnowGroup)
        caption = QString{"R/"} + SnowGroup;
    else if (!group.isEmpty())
        caption = "R" + m_station.RabStart + "/" + SostVPP;
    m_station.panel.L_HNDL[by_hand::RunwayState].setCaption(caption);
    m_station.journal.ZapisGurnal("Оператор установил код состояния ВПП равный " + caption);
    close();
}

void FrmVVall::cancel() {
    close();
}

} // namespace nuvra::observer
