/*
 * Plays the two offices that receive telegrams, one at the end of a line and one behind a folder.
 * On the line, bytes gather until the quiet timer fires and the whole buffer is judged as one
 * telegram; in the folder, each look finds a file or nothing. Both then ask the story what to do
 * at the present minute. Only an accepted telegram is decoded, kept in the short list and told of;
 * a refused or ignored one leaves no trace there.
 */
#include "simulator/world/telegrams.h"

#include "platform/code_page.h"
#include "platform/files.h"

#include <QFile>
#include <QFileInfo>

namespace nuvra::simulator {
namespace {

constexpr char SOH = 0x01;
constexpr char ETX = 0x03;
const QByteArray Padding(5, '\xFF');

// The teller may be empty, and calling an empty std::function throws, hence the early return.
void tellOf(const Teller& tell, const QString& text) {
    if (!tell) return;
    const QString kind = kindNamed(text);
    tell("telegram " + (kind.isEmpty() ? QString{"of no kind"} : kind) + ": " + shownOnOneLine(text));
}

} // namespace

// The text is searched for each name in list order, not by position: were "METAR" tried first, a
// "METAR COR" would never be named.
QString kindNamed(const QString& text) {
    for (const char* kind : {"METAR COR", "SPECI COR", "METAR", "SPECI", "SYNOP"})
        if (text.contains(QLatin1String{kind})) return kind;
    return {};
}

QString shownOnOneLine(const QString& text) {
    QString shown;
    for (const QChar c : text)
        shown += c.unicode() < 0x20 ? QString{"<%1>"}.arg(c.unicode()) : QString{c};
    return shown;
}

void TakenTelegrams::add(const QString& text) {
    // Room is made before the new text goes in: with 100 held, 100 - 100 + 1 = 1 is dropped from
    // the front, and the list ends at 100 again.
    if (m_list.size() >= TakenLimit) m_list.remove(0, m_list.size() - TakenLimit + 1);
    m_list += text;
}

TelegraphPC::TelegraphPC(Clock& clock, const Weather& weather, int mode, Answers answers, Teller tell)
    : m_clock{clock}, m_weather{weather}, m_mode{mode}, m_answers{std::move(answers)}, m_tell{std::move(tell)},
      m_quiet{clock, [this] { take(); }} {}

void TelegraphPC::hear(const QByteArray& bytes) {
    m_heard += bytes;
    m_quiet.startOnce(Quiet);
}

void TelegraphPC::take() {
    // The buffer is emptied before any of the returns below, so noise or an ignored telegram
    // cannot end up in front of the next one.
    QByteArray bytes = std::exchange(m_heard, {});
    if (m_mode == 1) {
        // Anything but a whole frame is noise on the line.
        if (bytes.size() < 2 * Padding.size() || !bytes.startsWith(Padding) || !bytes.endsWith(Padding)) return;
        // The size test above keeps this length from going negative: seven bytes 0xFF both start
        // and end with the padding, yet 7 - 10 is -3. Exactly ten leave an empty telegram.
        bytes = bytes.sliced(Padding.size(), bytes.size() - 2 * Padding.size());
    }
    switch (m_weather.telegraph(m_clock.uptime())) {
    case Handling::Silent: return;
    case Handling::Refuse:
        if (m_mode == 1) {
            // This protocol has no refusal: a spoiled echo is no receipt.
            QByteArray spoiled = bytes;
            // Flipping one bit of the first byte is enough to make the echo differ: 'M' (0x4D)
            // goes back as 'm' (0x6D), within an intact frame.
            if (!spoiled.isEmpty()) spoiled[0] = static_cast<char>(spoiled[0] ^ 0x20);
            say(SOH + spoiled + ETX);
        } else {
            say(m_answers.error + encode(QString{Reason}));
        }
        return;
    case Handling::Accept: break;
    }
    const QString text = decode(bytes);
    m_taken.add(text);
    tellOf(m_tell, text);
    // The echo is made of the bytes as heard, not of the decoded text, so the sender can compare
    // it byte for byte.
    say(m_mode == 1 ? SOH + bytes + ETX : m_answers.ok);
}

GalenProgram::GalenProgram(const Clock& clock, const Weather& weather, Folder outbox, Folder errorBox, Teller tell)
    : m_clock{clock}, m_weather{weather}, m_outbox{std::move(outbox)},
      m_errorBox{std::move(errorBox)}, m_tell{std::move(tell)} {}

void GalenProgram::look() {
    const QString path = m_outbox.file("svodka.DAT");
    if (!QFileInfo{path}.isFile()) return;
    switch (m_weather.galen(m_clock.uptime())) {
    // The file stays in the out-box, so a later look takes it once the silent span is over.
    case Handling::Silent: return;
    case Handling::Refuse: {
        if (!m_errorBox.make()) return;
        const QString refused = m_errorBox.file("svodka.DAT");
        // QFile::rename does not overwrite, so an earlier refused telegram has to go first.
        QFile::remove(refused);
        QFile::rename(path, refused);
        return;
    }
    case Handling::Accept: break;
    }
    const std::optional<QByteArray> bytes = readFile(path);
    // The file must be gone before the telegram counts as taken; otherwise each later look would
    // add the same one again. When reading or removing fails, the next look tries anew.
    if (!bytes || !QFile::remove(path)) return;
    const QString text = decode(*bytes, CodePage::Dos866);
    m_taken.add(text);
    tellOf(m_tell, text);
}

} // namespace nuvra::simulator
