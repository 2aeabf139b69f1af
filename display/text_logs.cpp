#include "display/text_logs.h"

#include "common/day_folders.h"
#include "platform/code_page.h"
#include "platform/files.h"

namespace nuvra::display {

TextLogs::TextLogs(const Folder& PathArh, const DateTime& TekVremya, const Clock& clock)
    : m_PathArh{PathArh}, m_TekVremya{TekVremya}, m_clock{clock} {}

void TextLogs::Zapis_Log(const QString& text) {
    append("Log.DAT", text);
}

void TextLogs::Zapis_Tele(const QString& text) {
    append("Tele.DAT", text);
}

// A line that cannot be written is lost: these logs never hold up the display. A day folder that something removed
// is made again.
void TextLogs::append(const QString& file, const QString& text) {
    if (m_PathArh.path().isEmpty()) return;
    const Folder day = dayFolder(m_PathArh, m_TekVremya.date());
    (void)day.make();
    const QString line = m_clock.now().toString("hh:mm:ss") + " " + text + "\r\n";
    (void)appendToFile(day.file(file), encode(line));
}

} // namespace nuvra::display
