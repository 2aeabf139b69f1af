/*
 * Keeps a text record of the observer's additional information by day and shows a chosen day's
 * record on the page. Writing and viewing meet only in the file, whose path both take from
 * additionalInfoPath(); a new record therefore does not change the page until a day is shown
 * again.
 */
#include "forecaster/additional_info.h"

#include "common/day_folders.h"
#include "platform/code_page.h"
#include "platform/files.h"

namespace nuvra::forecaster {
namespace {

const QString Deleted = "Дополнительная информация удалена";
const QString Caption = "Дополнительная информация от наблюдателя за  ";

} // namespace

QString additionalInfoPath(const Folder& archive, QDate day) {
    return dayFolder(archive, day).file("DopInf.Dat");
}

AdditionalInfo::AdditionalInfo(Panel& panel, const Folder& PathArh, Kalendar& kalendar, Notices& notices,
                               std::function<DateTime()> now, std::function<DateTime()> TekVremya)
    : m_panel{panel}, m_PathArh{PathArh}, m_kalendar{kalendar}, m_notices{notices}, m_now{std::move(now)},
      m_TekVremya{std::move(TekVremya)} {
    connect(&panel.Command4, &Button::clicked, this, [this] { Command4_Click(); });
}

void AdditionalInfo::ZapisDopInf(const QString& text) {
    // The stamp and the day come from different sources: with the last tick at 23:59:59, a text at
    // 00:00:00 goes to the old day's file.
    const QString record = m_now().toString("hh:mm:ss") + ' ' + (text.isEmpty() ? Deleted : text) + "\r\n";
    (void)m_file.append(additionalInfoPath(m_PathArh, m_TekVremya().date()), encode(record));
}

void AdditionalInfo::OtobrDopInf(QDate day) {
    const QString date = day.toString("dd.MM.yyyy");
    m_panel.Label_DopInf.setCaption(Caption + date);
    const std::optional<QByteArray> file = readFile(additionalInfoPath(m_PathArh, day));
    m_panel.DopInf_Viewer.setText(file ? decode(*file) : Caption + date + " не поступала");
}

void AdditionalInfo::Command4_Click() {
    const std::optional<QDate> chosen = m_kalendar.chooseDay(m_now().date());
    if (!chosen) return;
    // Midnight of the chosen day is compared, so the day of the latest tick passes at any hour and
    // the next one is refused.
    if (DateTime{*chosen, QTime{0, 0}} > m_TekVremya()) {
        m_notices.ShowMSG("Вы хотите вывести данные за срок, который еще не наступил");
        return;
    }
    OtobrDopInf(*chosen);
}

} // namespace nuvra::forecaster
