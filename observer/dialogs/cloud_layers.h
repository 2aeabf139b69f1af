#pragma once

#include "observer/dialogs/dialog_window.h"

#include <array>

// The observer's entry of the cloud layers: amount, form and height of up to three layers, and the height of layer 1
// typed by hand for the working runway end. What it stores is what every report and data frame says of the clouds.
namespace nuvra::observer {

class FrmOblN : public DialogWindow {
public:
    static constexpr auto WindowName = "FrmOblN";
    static constexpr int Layers = 3;
    /// No cloud is reported above this height, in metres.
    static constexpr int HighestLayer = 30000;
    static inline const QString HeightMissing = "Необходимо ввести высоту облаков";

    explicit FrmOblN(Workstation& station);

    /// Fills the window from the stored layers and shows it.
    void open();

    // The arrays are indexed by layer from 0; the widgets are named by layer from 1 (cbObl_1 is layer 1's list).
    std::array<Frame, Layers> Frame1;
    std::array<Choice, Layers> cbObl;     ///< the amount; layer 1 has the clear-sky codes and VV as well
    std::array<Choice, Layers> cbOblForm; ///< the form: "нет", "CB" or "TCU"
    TextBox eVis1, eVis2, eVis3;          ///< the heights, metres
    TextBox eKod1, eKod2, eKod3;          ///< the codes, which the lists fill and the observer may overwrite
    /// "Форма", "Высота" and "Метеокод" of the layers: 0 and 1 of layer 1, 6, 2 and 3 of layer 2, 7, 5 and 4 of
    /// layer 3.
    std::array<Label, 8> Label1;
    Label text1{"Метеокод"}; ///< layer 1's
    Check Check1{"Ручной ввод высоты 1-го слоя разрешен"};
    Button Command1{"Ввод"};
    Button Command2{"Отмена"};

private:
    /// The controls of one layer that the lists show and hide.
    struct Layer {
        Label& formLabel;
        Label& heightLabel;
        TextBox& height;
        TextBox& code;
    };
    Layer layer(int n);

    void reset();
    void fillMeasuredBase();

    void amountChosen(int n);
    void firstAmountChosen();
    void upperAmountChosen(int n);
    void formChosen(int n);
    void showCode(int n);

    void enter();
    /// Each height that is to be stored is a number without a comma; the first that is not takes the focus.
    bool heightsAccepted(bool first, bool second, bool third);
    /// A ceiling marks the SPECI thresholds of the cloud base that its bracket stands on.
    void showCeilingBracket();
    /// Layers 2 and 3 as typed; an absent layer takes those above it along.
    void storeUpperLayers(bool second, bool third, const QString& noLayer);

    bool m_loading = false;
    std::array<QString, Layers> KolObl;     ///< the amount chosen per layer; empty for none
    std::array<QString, Layers> VidObl;     ///< the form chosen per layer; empty for none
    std::array<int, Layers> NachIndexObl{}; ///< the amount lists' positions right after opening
};

} // namespace nuvra::observer
