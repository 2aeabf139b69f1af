#pragma once

#include "common/controls.h"
#include "forecaster/templates/masked_box.h"

#include <array>

// The fields of one change group, which the TREND and the TAF editors share: the change indicator, the period, wind,
// visibility, weather and up to three cloud layers, with the handlers that switch the fields on and off while the
// forecaster fills them in.
namespace nuvra::forecaster {

/// Colours of the template editors.
namespace shade {
inline const QColor OpenField{255, 255, 192};   // a field that can be filled
inline const QColor ClosedField{240, 240, 240}; // the system's button face: a field that cannot
inline const QColor EditorGround{255, 224, 192};
inline const QColor ColumnCaption{192, 0, 0};
inline const QColor EditingText{0, 0, 128}; // the text of the boxes that the forecaster edits by hand
} // namespace shade

/// Enables the field on light yellow.
void switchOn(Control& field);
/// Disables the field on the button face.
void switchOff(Control& field);
/// Switches the field on or off.
void switchTo(Control& field, bool on);

/// Cloud amounts of layer 1 by their list index.
enum CloudAmount { SKC = 0, FEW = 1, SCT = 2, BKN = 3, OVC = 4, VV = 5, NSC = 6 };
/// The change indicators by their list index.
enum ChangeIndicator { NOSIG = 0, BECMG = 1, TEMPO = 2 };

class ChangeGroup : public QObject {
public:
    static constexpr auto PeriodMaskBecmg = "FM#### TL#### \\AT####";
    static constexpr auto PeriodMaskTempo = "FM#### TL####";

    /// `Command3` is the form's button that composes the text: the last box, once filled, gives it the focus.
    explicit ChangeGroup(Button& Command3);

    /// Every field as the form was designed: groups ticked but Check1(2) hidden, the P marks unticked, the boxes
    /// empty, the lists with nothing chosen, and every field enabled on light yellow. No handler runs.
    void design();
    /// The entries that both forms choose as they load, before the change indicator: SKC, SCT and BKN for the three
    /// layers, each of type CB, and NSW. Their handlers run.
    void chooseFirstEntries();

    Choice cbPoint;                     ///< NOSIG, BECMG or TEMPO
    std::array<Check, 9> Check1;        ///< by group: 0 period, 1 wind, 2 speed (hidden), 3 gust, 4 visibility,
                                        ///< 5 weather, 6 clouds, 7 layer 2, 8 layer 3
    std::array<MaskedBox, 9> MaskEdBox; ///< 0 period, 1 direction, 2 speed, 3 gust, 4 visibility, 5 weather code,
                                        ///< 6 to 8 the layers' heights
    std::array<Check, 3> Check2;        ///< 1 "P" before the speed, 2 "P" before the gust; 0 is not used
    Choice cbIntensiv;                  ///< NSW, FBL, MOD, HVY or five blanks
    Choice cbLay1;                      ///< layer 1's amount, CloudAmount
    Choice cbCB1;                       ///< layer 1's type: CB, TCU, or none (index 2)
    Choice cbLay2;                      ///< FEW, SCT, BKN, OVC
    Choice cbCB2;
    Choice cbLay3;
    Choice cbCB3;

    /// The group's check box is ticked and can be reached.
    bool takes(int group) const { return Check1[group].isChecked() && Check1[group].isEnabled(); }
    /// The amount's index takes a height and a type and allows layers 2 and 3.
    static bool isLayerAmount(int amount) { return amount >= FEW && amount <= OVC; }

private:
    void pointChosen();
    /// The change indicator's step for one ticked group; false when it ends the handler.
    bool openGroup(int group);
    void groupTicked(int group);
    void groupUnticked(int group);
    void intensityChosen();
    void layer1Chosen();
    void keyReleased(int box);
    void visibilityTyped();
    bool intensityIsNsw() const;
    /// Layers 2 and 3; false when layer 2 is not ticked and enabled, which ends the loop.
    bool layerLoop();
    void switchLayer(int layer, bool on);

    Button& m_Command3;
    bool m_designing = false; // the handlers wait while the design values are set
};

} // namespace nuvra::forecaster
