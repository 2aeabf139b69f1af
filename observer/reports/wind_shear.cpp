#include "observer/reports/wind_shear.h"

#include "common/colors.h"
#include "common/number_text.h"
#include "observer/reports/report_forming.h"

namespace nuvra::observer {
namespace {

struct GroupForm {
    QString head;
    int length; ///< what is replaced or removed: the group and the character after it
};
constexpr int OneEndLength = 9;
constexpr int AllLength = 10;

/// Where the supplement holds a wind-shear group, and how long it is; the one-end form is looked for first.
std::pair<qsizetype, int> findGroup(const QString& text) {
    for (const auto& [head, length] : {GroupForm{"WS RWY", OneEndLength}, GroupForm{"WS ALL RWY", AllLength}})
        if (const qsizetype at = text.indexOf(head); at >= 0) return {at, length};
    return {-1, 0};
}

} // namespace

QString withWindShear(const QString& text, const QString& group) {
    const auto [at, length] = findGroup(text);
    if (at < 0) return (group + " " + text).trimmed();
    return (text.left(at).trimmed() + " " + group + " " + text.mid(at + length).trimmed()).trimmed();
}

QString withoutWindShear(const QString& text) {
    const auto [at, length] = findGroup(text);
    if (at < 0) return text;
    return (text.left(at).trimmed() + " " + text.mid(at + length).trimmed()).trimmed();
}

FrmSdvV::FrmSdvV(Workstation& station) : ModalWindow{station.windows, WindowName}, m_station{station} {
    Caption.setCaption("Ввод группы <Сдвиг ветра> ");
    for (Check* box : {&chk_LKurs, &chk_RKurs})
        connect(box, &Check::toggled, this, &FrmSdvV::showGroup);
    connect(&Command3, &Button::clicked, this, &FrmSdvV::enter);
}

void FrmSdvV::open() {
    if (isShown()) return;
    m_labelBefore = m_station.panel.L_SDVIG_Vetra.caption();
    const Settings& settings = m_station.settings;
    chk_LKurs.setCaption(masked(settings.course(End::First), "000"));
    chk_RKurs.setCaption(masked(settings.course(End::Second), "000"));
    // The window is new at each opening: its boxes show the stored ends, and setting a box shows its group at once.
    const ByEnd<bool>& stored = m_station.manual.SdvigVetraKurs;
    chk_LKurs.setChecked(stored[End::First]);
    chk_RKurs.setChecked(stored[End::Second]);
    showGroup();
    show();
}

void FrmSdvV::closeBox() {
    if (!isShown()) return;
    m_station.panel.L_SDVIG_Vetra.setCaption(m_labelBefore);
    close();
}

QString FrmSdvV::group() const {
    const bool first = chk_LKurs.isChecked();
    const bool second = chk_RKurs.isChecked();
    if (first && second) return "WS ALL RWY";
    if (!first && !second) return {};
    return "WS RWY" + designator(m_station.settings.course(first ? End::First : End::Second));
}

void FrmSdvV::showGroup() {
    m_station.panel.L_SDVIG_Vetra.setCaption(group());
}

void FrmSdvV::enter() {
    Panel& panel = m_station.panel;
    ByEnd<bool>& stored = m_station.manual.SdvigVetraKurs;
    stored[End::First] = chk_LKurs.isChecked();
    stored[End::Second] = chk_RKurs.isChecked();

    const QString shear = group();
    if (!shear.isEmpty()) {
        panel.L_SDVIG_Vetra.setBackColor(Reported);
        m_station.journal.ZapisGurnal("Оператор ввел код сдвига ветра равный " + shear);
        panel.MessaSvodka.setText(withWindShear(panel.MessaSvodka.text(), shear));
        proposeSpecial("Ввод сдвига ветра");
        panel.txtMetRep.setLocked(false);
    } else {
        panel.L_SDVIG_Vetra.setCaption({});
        panel.MessaSvodka.setText(withoutWindShear(panel.MessaSvodka.text()));
        panel.L_SDVIG_Vetra.setBackColor(color::LightGrey);
        m_station.journal.ZapisGurnal("Оператор обнулил код сдвига ветра");
        proposeSpecial("Обнуление сдвига ветра");
    }
    close();
}

/// Between the routine report times only. The reason is in place first, as forming journals it.
void FrmSdvV::proposeSpecial(const QString& reason) {
    if (!m_station.reports.ProvSpeciOn) return;
    Panel& panel = m_station.panel;
    panel.cmSendMETREP.setEnabled(true);
    panel.lbSPLmotiv.setCaption(reason);
    FormirMetar(m_station, ReportKind::Special, false);
}

} // namespace nuvra::observer
