#pragma once

#include "common/modal_window.h"
#include "observer/base/workstation.h"

// The observer's entry of the runway state: a ready group or one typed in the METAR's code, shown after the working
// end's designator in the label that the METAR reads.
namespace nuvra::observer {

class FrmVVall : public ModalWindow {
public:
    static constexpr auto WindowName = "FrmVVall";
    /// The group's length in the code.
    static constexpr int GroupLength = 6;

    /// The ready groups, by the index of their option; the option "Детализация состояния ВПП" empties the box.
    enum Option { ClearAndDry = 0, ClosedUntilCleared = 1, Detailed = 2, ClosedBySnow = 3, Options };

    explicit FrmVVall(Workstation& station);

    /// Shows the group entered last.
    void open();

    Choice Option1; ///< shown in the order 0, 1, 3, 2; nothing chosen at opening
    Frame Frame1{"Формируемый метеокод"};
    TextBox Text3; ///< the group, as the options put it or the observer types it
    Button Command1{"Ввод"};
    Button Command2{"Отмена"};

    /// The group as last entered, blank-filled to its six characters; six blanks until the first entry.
    QString SostVPP = QString(GroupLength, ' ');

private:
    void optionChosen(int index);
    void enter();
    void cancel();

    Workstation& m_station;
};

} // namespace nuvra::observer
