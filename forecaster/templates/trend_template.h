#pragma once

#include "forecaster/templates/change_group.h"
#include "forecaster/templates/template_editor.h"

// FormTrend, the TREND template editor: one change group filled field by field and written as the TREND for METAR
// and the TREND for MET REPORT, which the forecaster may still edit by hand before "Ввод" puts them into the main
// window's TREND boxes. Nothing in the program opens it.
namespace nuvra::forecaster {

class FormTrend : public TemplateEditor {
public:
    static constexpr auto Name = "FormTrend";

    /// `TextTrend` and `TextTrendMetrep` are the main window's TREND boxes.
    FormTrend(WindowStack& windows, Notices& notices, KeyboardLayouts& keyboard, TextBox& TextTrend,
              TextBox& TextTrendMetrep);

    /// Loads the form when it is not loaded (every field as designed, the variables empty), and shows it.
    void Show() { showForm(); }

    QString ManMetarTrend;  ///< the TREND for METAR; follows ManualMetar
    QString ManMetrepTrend; ///< the TREND for MET REPORT; follows ManualMetrep
    bool TrendOk = false;   ///< the last composition passed every check; nothing reads it

    Button Command3{"Добавить TREND в окно ручного редактирования"}; ///< composes; the form's default button
    Button Command1{"Ввод"};                                         ///< into the main window, and hidden
    Button Command2{"Отмена"};                                       ///< unloads the form
    ChangeGroup group{Command3};

    // The period as the forecaster types it: each box, while its check box is ticked, fills its part of the period
    // box MaskEdBox(0), which the composition reads and which is never shown; an unticked one leaves its part empty.
    // The check boxes open and shut with the period box, the AT pair only while its mask has an AT part, and each box
    // is open only while its check box is ticked too.
    Check CheckFM;
    MaskedBox MaskFM{"FM####"};
    Check CheckTL;
    MaskedBox MaskTL{"TL####"};
    Check CheckAT;
    MaskedBox MaskAT{"\\AT####"};

    TextBox ManualMetar;  ///< the TREND for METAR, to edit by hand
    TextBox ManualMetrep; ///< the TREND for MET REPORT, to edit by hand

    /// The composition: sets TrendOk and, when every check passes, both texts; a failed check shows its notice.
    void FormirTrendShablon();

private:
    void load() override;
    /// "Ввод": the editing boxes into the main window's TREND boxes, and the form hidden but still loaded.
    void enter();
    /// The composition, and both editing boxes from its texts.
    void compose();
    /// An empty box that gets the focus starts again at its first position.
    void boxEntered(int box);
    /// The visible period boxes follow the period box's switching and fill its text.
    void followPeriod();

    bool m_followingPeriod = false; // the period box is being filled from the visible boxes
    TextBox& m_TextTrend;
    TextBox& m_TextTrendMetrep;
};

} // namespace nuvra::forecaster
