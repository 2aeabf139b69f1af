#include "common/scrambled_journal.h"

#include "platform/code_page.h"
#include "platform/files.h"

#include <QDir>
#include <QFileInfo>

namespace nuvra {
namespace {

// Every stored journal depends on this byte. It discourages editing and keeps nothing secret.
constexpr char ScramblingByte = 0x5A;

/// Its own inverse.
QByteArray scrambled(QByteArray bytes) {
    for (char& byte : bytes)
        byte ^= ScramblingByte;
    return bytes;
}

/// True when the file's folder was missing and has been made.
bool makeFolderOf(const QString& path) {
    const QString folder = QFileInfo{path}.path();
    return !QFileInfo{folder}.isDir() && QDir{}.mkpath(folder);
}

} // namespace

bool ScrambledJournal::append(const QString& text) {
    if (GurnalOzhid.size() < WaitingLimit) GurnalOzhid += scrambled(encode(text));
    return writeWaiting();
}

// What reached the file leaves the waiting text, so a write that stops halfway is never repeated. A folder that
// something removed is made again, and the records go on in a new file there.
bool ScrambledJournal::writeWaiting() {
    if (GurnalOzhid.isEmpty() || GurnalPath.isEmpty()) return true;
    GurnalOzhid.remove(0, appendToFile(GurnalPath, GurnalOzhid));
    if (!GurnalOzhid.isEmpty() && makeFolderOf(GurnalPath))
        GurnalOzhid.remove(0, appendToFile(GurnalPath, GurnalOzhid));
    return GurnalOzhid.isEmpty();
}

std::optional<QString> readScrambledJournal(const QString& path) {
    const auto bytes = readFile(path, 2 * ScrambledJournal::WaitingLimit);
    if (!bytes) return std::nullopt;
    return decode(scrambled(*bytes));
}

QString recordText(QString text, QChar end) {
    const qsizetype inside = text.endsWith(end) ? text.size() - 1 : text.size();
    for (qsizetype at = 0; at < inside; ++at)
        if (text[at] == end) text[at] = QChar{0x00B7};
    return text;
}

QStringList completeRecords(const QString& text, QChar end) {
    QStringList records;
    qsizetype start = 0;
    for (qsizetype at = text.indexOf(end); at >= 0; at = text.indexOf(end, start)) {
        records += text.mid(start, at + 1 - start);
        start = at + 1;
    }
    return records;
}

} // namespace nuvra
