#include "observer/reports/radar_messages.h"

#include "observer/links/galen.h"
#include "platform/code_page.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace nuvra::observer {
namespace {

constexpr auto FoundSound = "MrlTelFound.wav";
constexpr auto FoundRecord = "Принята информация с МРЛ";

/// The folder's own files, oldest first, those of one moment by name. Subfolders, and the set-aside one with them,
/// are not listed.
QFileInfoList filesOf(const Folder& folder) {
    QFileInfoList files = QDir{folder.path()}.entryInfoList(QDir::Files, QDir::NoSort);
    std::ranges::sort(files, [](const QFileInfo& a, const QFileInfo& b) {
        const QDateTime first = a.lastModified(), second = b.lastModified();
        return first != second ? first < second : a.fileName() < b.fileName();
    });
    return files;
}

/// A name under `folder` that nothing holds yet: the name itself, or with ".1", ".2" ... after it.
QString freeName(const QDir& folder, const QString& name) {
    QString candidate = name;
    for (int suffix = 1; folder.exists(candidate); ++suffix)
        candidate = name + '.' + QString::number(suffix);
    return folder.filePath(candidate);
}

} // namespace

std::optional<QString> radarText(QByteArrayView bytes) {
    QByteArray joined;
    joined.reserve(bytes.size());
    for (const char byte : bytes)
        if (byte != '\r' && byte != '\n') joined += byte;
    if (joined.size() < 2) return std::nullopt;
    return decode(QByteArrayView{joined}.sliced(1, joined.size() - 2), CodePage::Dos866);
}

RadarReading observerPart(const QString& text) {
    const QString word = ObserverWord;
    const qsizetype found = text.indexOf(word, 0, Qt::CaseInsensitive);
    if (found < 0) return {};
    const qsizetype start = found + word.size();
    const qsizetype end = text.indexOf('=', start);
    if (end < 0) return {.kind = RadarReading::Kind::Unfinished};
    // Should a line break be left in the part, it becomes one blank: no control character may reach a telegram.
    return {.kind = RadarReading::Kind::Message, .text = text.sliced(start, end - start).replace("\n\r\n", " ")};
}

RadarReading readRadarFile(QByteArrayView bytes) {
    const std::optional<QString> text = radarText(bytes);
    return text ? observerPart(*text) : RadarReading{.kind = RadarReading::Kind::Unfinished};
}

RadarMessages::RadarMessages(Workstation& station)
    : m_station{station}, m_timer{station.platform.clock, [this] { tick(); }} {
    connect(&station.panel.cbMRLTel, &Button::clicked, this, &RadarMessages::accept);
}

void RadarMessages::start() {
    m_timer.start(1s);
}

void RadarMessages::tick() {
    if (const std::optional<Folder>& folder = m_station.settings.MRLTelDirectory) takeMessage(*folder);
    if (m_new) BlinkMRLTel(m_station.panel);
}

void RadarMessages::takeMessage(const Folder& folder) {
    const QFileInfoList files = filesOf(folder);
    // Tries and taken files are remembered only while the files are still there.
    const auto gone = [&files](const auto& entry) {
        return std::ranges::none_of(files, [&entry](const QFileInfo& file) { return file.fileName() == entry.first; });
    };
    std::erase_if(m_failures, gone);
    std::erase_if(m_kept, gone);

    for (const QFileInfo& file : files) {
        const QString path = file.filePath();
        const Stamp stamp{file.size(), file.lastModified()};
        if (const auto kept = m_kept.find(file.fileName()); kept != m_kept.end() && kept->second == stamp) {
            // Read already, but the folder would not let it go: it is not announced again, and goes once it may.
            if (removeFile(path)) m_kept.erase(kept);
            continue;
        }
        const std::optional<QByteArray> bytes = readFile(path, SizeLimit);
        const RadarReading reading = bytes ? readRadarFile(*bytes) : RadarReading{RadarReading::Kind::Unfinished};
        if (reading.kind == RadarReading::Kind::Unfinished) {
            // Later files are still taken: one that never becomes whole blocks nothing.
            failed(folder, path);
            continue;
        }
        m_failures.erase(file.fileName());
        if (removeFile(path))
            m_kept.erase(file.fileName());
        else
            m_kept[file.fileName()] = stamp;
        if (reading.kind == RadarReading::Kind::Foreign) continue;

        // One message a tick; the files after it wait for the next.
        m_text = reading.text;
        m_station.sounds.PlayWav(FoundSound);
        m_station.journal.ZapisGurnal(FoundRecord);
        m_new = true;
        return;
    }
}

bool RadarMessages::removeFile(const QString& path) {
    return QFile::remove(path);
}

void RadarMessages::failed(const Folder& folder, const QString& path) {
    const QString name = QFileInfo{path}.fileName();
    if (++m_failures[name] < Tries) return;
    setAside(folder, path);
}

void RadarMessages::setAside(const Folder& folder, const QString& path) {
    const Folder aside = folder.subfolder(SetAsideFolder);
    // The file is only ever renamed, never over another one; where that fails it stays and is tried again.
    if (!aside.make()) return;
    if (QFile::rename(path, freeName(QDir{aside.path()}, QFileInfo{path}.fileName())))
        m_failures.erase(QFileInfo{path}.fileName());
}

void RadarMessages::accept() {
    Panel& panel = m_station.panel;
    panel.txtRMK.setText(panel.txtRMK.text().trimmed() + ' ' + m_text.trimmed());
    m_new = false;
    panel.cbMRLTel.setBackColor(QColor{});
    panel.Messa.doubleClick();
}

} // namespace nuvra::observer
