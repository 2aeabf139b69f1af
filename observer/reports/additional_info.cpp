/*
 * Runs the Messa box through a cycle of opening, editing and publishing. The lock of the box is
 * the state: edit releases it, and publish sets it and does nothing when it is already set. The
 * published text goes to DopInfo, and the caption, the status line and the journal report it.
 */
#include "observer/reports/additional_info.h"

namespace nuvra::observer {

AdditionalInfo::AdditionalInfo(Workstation& station) : m_station{station} {
    TextBox& box = station.panel.Messa;
    m_lastText = box.text();
    connect(&box, &TextBox::doubleClicked, this, &AdditionalInfo::edit);
    connect(&box, &Control::changed, this, &AdditionalInfo::textChanged);
    // A language picked from the list while the box is edited holds the publication back until a key is released.
    connect(&station.panel.Command4, &Button::clicked, this, [this] {
        if (!m_station.YazykVibran) publish();
    });
}

QColor AdditionalInfo::editingColor() const {
    return m_station.panel.Messa.text().size() > WarnLength ? color::Red : color::Yellow;
}

void AdditionalInfo::edit() {
    TextBox& box = m_station.panel.Messa;
    box.setBackColor(editingColor());
    box.setLocked(false);
}

void AdditionalInfo::textChanged() {
    TextBox& box = m_station.panel.Messa;
    // Setting the colour below raises the same signal again. This test ends that recursion, and it
    // also keeps the grey set by publish from turning yellow.
    if (box.text() == m_lastText) return; // its look changed, not its text
    m_lastText = box.text();
    box.setBackColor(editingColor());
}

void AdditionalInfo::publish() {
    Panel& panel = m_station.panel;
    TextBox& box = panel.Messa;
    // Over 500 characters the box is locked and DopInfo keeps its former text; edit must unlock
    // the box before another attempt.
    if (box.text().size() > MaxLength) box.setLocked(true); // it stays red until the observer shortens it
    if (box.isLocked()) return;
    box.setBackColor(color::LightGrey);
    box.setLocked(true);

    QString& info = m_station.reports.DopInfo;
    // A text of blanks only becomes empty here, which takes the branch that reports a deletion.
    info = box.text().trimmed();
    const QString time = m_station.TekVremya.toString("hh:mm");
    if (!info.isEmpty()) {
        panel.Label_Soob_Nabl.setCaption("Дополнительная  информация в " + time);
        m_station.status.SetLabelMSG(MSGColors::Done, Beep::No,
                                     "Дополнительная  информация наблюдателя передана в " + time);
        m_station.journal.ZapisGurnal("Наблюдателем передана доп. инф.: " + info);
    } else {
        panel.Label_Soob_Nabl.setCaption("Дополнительная  информация");
        m_station.status.SetLabelMSG(MSGColors::Done, Beep::No, "Дополнительная  информация удалена в " + time);
        m_station.journal.ZapisGurnal("Оператором удалена доп.информ. метеонаблюдателя");
    }
}

} // namespace nuvra::observer
