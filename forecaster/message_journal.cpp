#include "forecaster/message_journal.h"

#include "common/day_folders.h"
#include "common/scrambled_journal.h"
#include "platform/code_page.h"

namespace nuvra::forecaster {
namespace {

/// One field of the journal's text from `at` on, with `at` moved past the delimiter that ends it.
QString nextField(const QString& text, qsizetype& at) {
    while (at < text.size() && text[at] == ' ')
        ++at;
    QString field;
    if (at < text.size() && text[at] == '"') {
        const qsizetype close = text.indexOf('"', at + 1);
        field = text.mid(at + 1, close < 0 ? -1 : close - at - 1);
        at = close < 0 ? text.size() : close + 1;
        // What follows the closing quote up to the delimiter is not part of the field.
        while (at < text.size() && text[at] != ',' && text[at] != '\r' && text[at] != '\n')
            ++at;
    } else {
        const qsizetype start = at;
        while (at < text.size() && text[at] != ',' && text[at] != '\r' && text[at] != '\n')
            ++at;
        field = text.mid(start, at - start);
    }
    // CR LF is one line end.
    if (at < text.size() && text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
    ++at;
    return field;
}

} // namespace

QString messageJournalPath(const Folder& archive, QDate day) {
    return dayFolder(archive, day).file("GUR" + day.toString("dd_MM") + ".GUR");
}

// The received reports come from outside: an "=" inside one must not end the entry that holds it, while its own
// closing "=" stays, so that the entry ends "==" as the report was sent.
void MessageJournal::ZapisGurnalTelegr(const QString& text) {
    (void)m_file.append(GurnalTelegrPath, encode(m_now().toString("hh:mm:ss") + ' ' + recordText(text, '=') + "=\r\n"));
}

QStringList journalEntries(const QString& text) {
    QStringList entries;
    QString entry;
    for (qsizetype at = 0; at < text.size();) {
        const QString field = nextField(text, at);
        if (field.endsWith('=')) {
            entries += entry + field;
            entry.clear();
        } else {
            entry += field + ' ';
        }
    }
    return entries;
}

bool passes(const QString& entry, JournalFilter filter, Qt::CaseSensitivity sensitivity) {
    if (filter == JournalFilter::AllEntries) return true;
    if (entry.contains("для", sensitivity)) return false;
    return entry.contains("SPECI", sensitivity) || entry.contains("METAR", sensitivity) ||
           entry.contains("MET REPORT", sensitivity);
}

} // namespace nuvra::forecaster
