/*
 * Names the kits of an instrument dialog and keeps its choice of kit consistent with them. An
 * empty caption from kitCaption is the sign of an absent kit, and nameKits turns it into a
 * disabled option.
 */
#include "observer/dialogs/kit_choice.h"

#include "common/colors.h"

namespace nuvra::observer {

QString kitCaption(Kit kit, IzmTip tip, std::span<const KitKind> kinds) {
    const QString role = kit == Kit::Main ? "Основной" : "Резервный";
    // Tested before the table, so a number such as 901 is a simulator in every family, while 900
    // is still looked up.
    if (static_cast<int>(tip) > 900) return role + " (имитатор)";
    for (const KitKind& kind : kinds)
        if (kind.tip == tip) return role + " (" + QString::fromUtf8(kind.name) + ")";
    return {};
}

void showKitState(Label& label, bool sound) {
    label.setCaption(sound ? "Измеритель исправен" : "Измеритель неисправен");
    label.setForeColor(sound ? color::Green : color::Maroon);
}

KitChoice::KitChoice() {
    reset();
}

void KitChoice::reset() {
    Option1.setItemText(Main, "Основной");
    Option1.setItemText(Reserve, "Резервный");
    for (int option : {AllOff, Main, Reserve}) {
        Option1.setItemEnabled(option, true);
        Option1.setItemVisible(option, true);
    }
    Option1.setIndex(AllOff);
    LabelW.setCaption({});
    LabelW.setVisible(true);
    CommandQ.setEnabled(true);
}

void KitChoice::showKitInUse(int option, bool linked) {
    LabelW.setVisible(option != AllOff);
    // With no kit in use the label is hidden, and its text is set to the unsound state even if the
    // link is reported up.
    showKitState(LabelW, linked && option != AllOff);
}

void KitChoice::nameKits(IzmTip main, IzmTip reserve, std::span<const KitKind> kinds) {
    for (auto [kit, tip] : {std::pair{Kit::Main, main}, {Kit::Reserve, reserve}}) {
        const int option = numberOf(kit);
        const QString caption = kitCaption(kit, tip, kinds);
        if (!caption.isEmpty()) {
            Option1.setItemText(option, caption);
            continue;
        }
        // A chosen kit that is absent leaves no option on, which differs from "Все отключены". An
        // option disabled here is enabled again by reset, not by a later nameKits.
        if (Option1.index() == option) Option1.setIndex(Choice::None);
        Option1.setItemEnabled(option, false);
    }
}

} // namespace nuvra::observer
