#pragma once

#include "platform/clock.h"
#include "platform/folder.h"

// The dispatcher's plain logs in the day folder: a line of the time, a blank and the text, in Windows-1251.
namespace nuvra::display {

class TextLogs {
public:
    /// `TekVremya` is the main timer's now, which names the day folder; `clock` gives each line its time.
    TextLogs(const Folder& PathArh, const DateTime& TekVremya, const Clock& clock);

    /// Log.DAT: frames that could not be handled.
    void Zapis_Log(const QString& text);
    /// Tele.DAT: every new report and additional information.
    void Zapis_Tele(const QString& text);

private:
    void append(const QString& file, const QString& text);

    const Folder& m_PathArh;
    const DateTime& m_TekVremya;
    const Clock& m_clock;
};

} // namespace nuvra::display
