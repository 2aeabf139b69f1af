/*
 * Turns the tagged texts of a frame into box contents, log entries and sounds. handle() passes
 * each item to the method for its tag, and the boxes serve as memory: a text equal to what its box
 * holds is neither logged nor announced again. MP and MPR share m_special, so a reason is voiced
 * only after a new SPECIAL within the same call, which makes the order of the items matter.
 */
#include "display/report_items.h"

#include <array>
#include <utility>

namespace nuvra::display {
namespace {

/// The reasons of a SPECIAL, each announced by its own file, in the order in which they are heard.
constexpr std::array<std::pair<const char16_t*, const char*>, 14> Reasons{{
    {u"Уменьшение RVR", "prUmenshRVR.wav"},
    {u"Уменьшение ВНГО(ВВ)", "prUmenshNGO.wav"},
    {u"Увеличение количества облаков", "prUvelichOblakov.wav"},
    {u"Уменьшение МДВ", "prUmenshMDV.wav"},
    {u"Увеличение скорости ветра", "prUvelichVeter.wav"},
    {u"Увеличение скорости бокового ветра", "prUvelichBokVeter.wav"},
    {u"Увеличение RVR", "prUvelichRVR.wav"},
    {u"Увеличение ВНГО(ВВ)", "prUvelichNGO.wav"},
    {u"Уменьшение количества облаков", "prUmenshOblakov.wav"},
    {u"Увеличение МДВ", "prUvelichMDV.wav"},
    {u"Уменьшение скорости ветра", "prUmenshVeter.wav"},
    {u"Уменьшение скорости бокового ветра", "prUmenshBokVeter.wav"},
    {u"По требованию наблюдателя", "prPoTrebNabl.wav"},
    {u"Изменение направления ветра", "prIzmNaprVetra.wav"},
}};

} // namespace

ReportItems::ReportItems(Panel& panel, SoundQueue& sounds, TextLogs& logs)
    : m_panel{panel}, m_sounds{sounds}, m_logs{logs} {}

void ReportItems::handle(Fields& items) {
    m_special = false;
    // Whatever is not MR, MP or MPR lands in SN, so a further tag needs its own branch, or its
    // text would replace the additional information.
    forEachItem(items, [this](const QString& tag, const QString& value) {
        if (tag == "MR")
            MR(value);
        else if (tag == "MP")
            MP(value);
        else if (tag == "MPR")
            MPR(value);
        else
            SN(value);
    });
}

void ReportItems::MR(const QString& value) {
    TextBox& box = m_panel.FormMetarMentar;
    if (value == box.text()) return;
    box.setText(value);
    m_logs.Zapis_Tele(value);
}

void ReportItems::MP(const QString& value) {
    TextBox& box = m_panel.Mentar;
    // A text of 620 characters still gets size 18, one of 621 gets 12.
    box.setFontSize(value.size() > 620 ? 12 : 18);
    // Leaves m_special false, so the reason repeated with an unchanged SPECIAL is shown but not
    // voiced.
    if (value == box.text()) return;
    if (value.contains("SPECIAL")) {
        m_sounds.PlayWav("GetSpecial.wav");
        m_special = true;
    } else {
        m_sounds.PlayWav("GetMetRep.wav");
    }
    box.setText(value);
    m_logs.Zapis_Tele(value);
}

void ReportItems::MPR(const QString& value) {
    m_panel.Prichina.setText(value);
    if (m_special) {
        // One value can queue several files, in table order and not in text order: "Уменьшение
        // ВНГО(ВВ), Уменьшение RVR" plays prUmenshRVR.wav first, then prUmenshNGO.wav.
        for (const auto& [phrase, sound] : Reasons)
            if (value.contains(QString::fromUtf16(phrase))) m_sounds.PlayWav(sound);
    }
    m_special = false;
}

void ReportItems::SN(const QString& value) {
    TextBox& box = m_panel.Messa;
    // Done before the comparison, so that even an unchanged text gives the box back its normal
    // colour and makes it visible.
    box.setBackColor(shade::Information);
    box.setVisible(true);
    if (value != box.text()) {
        box.setFontSize(value.size() > 90 ? 12 : 14);
        if (!value.isEmpty()) {
            m_logs.Zapis_Tele("Доп. инф. - " + value);
            m_sounds.PlayWav("GetDopInfo.wav");
        } else if (m_lastSN && !m_lastSN->isEmpty()) {
            // The box may hold the notice of a lost link: only information that was received can be deleted.
            m_logs.Zapis_Tele("Дополнительная информация удалена");
            m_sounds.PlayWav("KillDopInfo.wav");
        }
        box.setText(value);
    }
    // Remembers what was received, which the box cannot tell: an empty item arriving first clears
    // the start notice without a log entry or sound.
    m_lastSN = value;
}

} // namespace nuvra::display
