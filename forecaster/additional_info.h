#pragma once

#include "common/calendar.h"
#include "common/notices.h"
#include "forecaster/panel.h"
#include "forecaster/pending_appends.h"
#include "platform/date_time.h"
#include "platform/folder.h"

#include <functional>

// DopInf.Dat in the day folder: every change of the observer's additional information, "hh:mm:ss text" and CR LF,
// in plain Windows-1251 text; and the page "Доп. инф." that shows a day's file.
namespace nuvra::forecaster {

QString additionalInfoPath(const Folder& archive, QDate day);

class AdditionalInfo : public QObject {
    Q_OBJECT

public:
    /// `now` is the program's clock; `TekVremya` the moment of the main timer's latest tick, whose day the records
    /// go to and beyond which the calendar does not look.
    AdditionalInfo(Panel& panel, const Folder& PathArh, Kalendar& kalendar, Notices& notices,
                   std::function<DateTime()> now, std::function<DateTime()> TekVremya);

    /// Records the observer's new text; an empty one records its deletion. Never waits: a record that the file does
    /// not take now is tried again with the next one.
    void ZapisDopInf(const QString& text);
    /// Tries the records that wait once more, so that they reach their files once the disk takes them again.
    void writeWaiting() { (void)m_file.writeWaiting(); }

    /// Shows the file of `day` in DopInf_Viewer, or that nothing came that day.
    void OtobrDopInf(QDate day);

private:
    void Command4_Click();

    Panel& m_panel;
    const Folder& m_PathArh;
    Kalendar& m_kalendar;
    Notices& m_notices;
    std::function<DateTime()> m_now;
    std::function<DateTime()> m_TekVremya;
    PendingAppends m_file;
};

} // namespace nuvra::forecaster
