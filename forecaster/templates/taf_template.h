#pragma once

#include "forecaster/templates/change_group.h"
#include "forecaster/templates/template_editor.h"

// FormTAF, the TAF template editor: a header, the base forecast and one change group, composed into a TAF that the
// forecaster may edit by hand. Nothing in the program opens it, and the TAF goes nowhere: "Ввод" does nothing.
namespace nuvra::forecaster {

class FormTAF : public TemplateEditor {
public:
    static constexpr auto Name = "FormTAF";
    static constexpr auto DesignText = "MAMA МЫЛА РАМУ."; ///< the hand-editing box's text at every load

    FormTAF(WindowStack& windows, Notices& notices, KeyboardLayouts& keyboard);

    /// ShowTAF: loads the form when it is not loaded (every control as designed), and shows it. The variables stay
    /// from one load to the next.
    void Show() { showForm(); }

    QString ManMetarTrend;  ///< "NOSIG" after a composition without a change group; nothing reads it
    QString ManMetrepTrend; ///< "TREND NOSIG" likewise
    QString ManTAF;         ///< the composed TAF; follows ManualTAF
    bool TrendOk = false;   ///< the last composition passed every check

    Button Command3{"Сформировать TAF"};
    Button Command1{"Ввод"}; ///< does nothing
    Button Command2{"Отмена"};

    // Frame "TAF": the header and the base forecast. Every box has a blank prompt.
    Frame Frame1{"TAF"};
    Choice cbTAF; ///< "TAF" or "TAF AMD"
    /// 0 location, 1 issue time, 2 validity, 3 direction, 4 speed, 5 gust, 6 visibility, 7 weather code, 8 to 10 the
    /// layers' heights. Each box advances the focus to the next one when it is full and the forecaster types on.
    std::array<MaskedBox, 11> MaskTAF{{MaskedBox{"????", ' '}, MaskedBox{"######Z", ' '}, MaskedBox{"######", ' '},
                                       MaskedBox{"AAA", ' '}, MaskedBox{"###", ' '}, MaskedBox{"###", ' '},
                                       MaskedBox{"AAAA?", ' '}, MaskedBox{"????", ' '}, MaskedBox{"###", ' '},
                                       MaskedBox{"###", ' '}, MaskedBox{"###", ' '}}};
    Check ckP1;                 ///< "P" before the speed
    Check ckG;                  ///< a gust
    Check ckP2;                 ///< "P" before the gust
    Choice cbPOGODA;            ///< the weather's intensity: FBL, MOD, HVY
    std::array<Check, 3> ckTAF; ///< 0 weather, 1 layer 2, 2 layer 3
    Choice cbLay11;             ///< layer 1's amount, CloudAmount
    Choice cbCB11;              ///< layer 1's type: CB, TCU, or none (index 2)
    Choice cbLay22;             ///< FEW, SCT, BKN, OVC
    Choice cbCB22;
    Choice cbLay33;
    Choice cbCB33;

    // Frame "Прогноз": the change group.
    Frame Frame2{"Прогноз"};
    ChangeGroup group{Command3};

    Frame Frame3{"Окно ручного редактирования TAF"};
    TextBox ManualTAF;

    /// The composition: sets TrendOk and ManTAF; a failed check of the change group shows its notice and leaves
    /// ManTAF as it was.
    void FormirTAF();

private:
    void load() override;
    /// Every control of the header, the base forecast, the change group and the hand-editing box as designed; no
    /// handler runs meanwhile.
    void design();
    void compose();
    void manualEdited();
    void gustTicked();
    void groupTicked(int index);
    void layer1Chosen();
    void rejected(int box, int position, QChar character);
    /// Layer 2 or 3 of the base forecast (1 or 2): its amount, type and height.
    void switchLayer(int layer, bool on);

    bool m_designing = false;
    QString m_manualText; // what ManualTAF held at its last change, so that only a change of its text is followed
};

} // namespace nuvra::forecaster
