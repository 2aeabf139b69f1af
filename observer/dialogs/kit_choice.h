#pragma once

#include "common/controls.h"
#include "observer/base/sensors.h"

#include <array>
#include <span>

// The choice of the kit in use, which every instrument dialog offers in the same way: none ("Все отключены"), the main
// kit or the reserve kit, each named by its type, with the state of the kit in use and the buttons "Ввод" and
// "Отмена".
namespace nuvra::observer {

/// What a type of kit is called in brackets after "Основной" or "Резервный".
struct KitKind {
    IzmTip tip;
    const char* name;
};

// The types that each family of dialogs knows; a simulated kit is one of every family.
inline constexpr auto WindKinds = std::to_array<KitKind>({{IzmTip::Mark60, "МАРК 60"}, {IzmTip::M63, "M - 63"}});
inline constexpr auto CloudKinds =
    std::to_array<KitKind>({{IzmTip::LVVH, "ЛВВХ"}, {IzmTip::Promin, "ПРОМИНЬ"}, {IzmTip::DVO, "ДВО"}});
inline constexpr auto VisibilityKinds =
    std::to_array<KitKind>({{IzmTip::FI1, "ФИ-1"}, {IzmTip::VV1, "ВВ-1"}, {IzmTip::Peleng, "ПЕЛЕНГ"}});
inline constexpr auto AirKinds = std::to_array<KitKind>({{IzmTip::ITV, "ИТВ"}, {IzmTip::BAR1, "БАР1"}});
inline constexpr auto RainKinds = std::to_array<KitKind>({{IzmTip::ITV, "ИТВ"}});

/// "Основной (МАРК 60)", "Резервный (имитатор)"; empty for a type that is none of the family's: the kit is absent.
QString kitCaption(Kit kit, IzmTip tip, std::span<const KitKind> kinds);

/// "Измеритель исправен" in dark green, or "Измеритель неисправен" in dark red.
void showKitState(Label& label, bool sound);

class KitChoice {
public:
    enum Option { AllOff = 0, Main = 1, Reserve = 2 };

    KitChoice();

    /// As the window loads: the plain captions, every option enabled and visible, "Все отключены" on, LabelW empty.
    void reset();
    /// Names the options by the kits' types. An absent kit's option is switched off and disabled.
    void nameKits(IzmTip main, IzmTip reserve, std::span<const KitKind> kinds);

    /// LabelW shows whether the kit in use is sound, and only while one is in use.
    void showKitInUse(int option, bool linked);

    /// The option that is on: 0 none, 1 main, 2 reserve; Choice::None when none is.
    int chosen() const { return Option1.index(); }
    /// The option that stands for the selection.
    static int optionOf(Selection selection) { return kitNumber(selection); }
    /// The selection that an option stands for.
    static Selection selectionOf(int option) {
        return option == Main ? Selection{Kit::Main} : option == Reserve ? Selection{Kit::Reserve} : Selection{};
    }

    Label Label1{"Тип подключенного измерителя"};
    Choice Option1{"Все отключены", "Основной", "Резервный"};
    Label LabelW; ///< the state of the kit in use
    Button CommandV{"Ввод"};
    Button CommandQ{"Отмена"};
};

} // namespace nuvra::observer
