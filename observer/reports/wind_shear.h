#pragma once

#include "common/modal_window.h"
#include "observer/base/workstation.h"

// The observer's report of wind shear on the runway ends. The group goes into the label that the METAR reads and into
// the supplement of the MET REPORT; outside the routine report times it proposes a SPECIAL.
namespace nuvra::observer {

/// The group in the supplement `text` becomes `group`, where the old one stood, or in front when there was none.
QString withWindShear(const QString& text, const QString& group);
/// The supplement `text` without its wind-shear group; the rest stays as it was.
QString withoutWindShear(const QString& text);

class FrmSdvV : public ModalWindow {
public:
    static constexpr auto WindowName = "FrmSdvV";
    /// The label's ground while a group is reported.
    static constexpr QColor Reported{255, 255, 128};

    explicit FrmSdvV(Workstation& station);

    /// Shows the stored ends, and their group in L_SDVIG_Vetra.
    void open();
    /// The window goes without OK: nothing is stored, and L_SDVIG_Vetra shows again what it showed before opening.
    void closeBox();

    Label Label1{"Курс"};
    Check chk_LKurs; ///< the end of Kurs1, captioned with its course
    Label Label2{"Курс"};
    Check chk_RKurs; ///< the reciprocal end
    Button Command3{"OK"};

private:
    QString group() const;
    void showGroup();
    void enter();
    void proposeSpecial(const QString& reason);

    Workstation& m_station;
    QString m_labelBefore; ///< L_SDVIG_Vetra's caption when the window opened
};

} // namespace nuvra::observer
