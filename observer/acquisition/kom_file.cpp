/*
 * Turns an instrument's description file into a device of the exchange with its commands and
 * frames registered. The text is first split into items, which one reader then takes strictly
 * forward: the header, whose values open the port, then command after command. Each frame is
 * registered as soon as it is read, so a fault found later leaves the earlier frames registered. A
 * fault travels up as a value, and ReadKOMFile turns it into one notice and a result of 0.
 */
#include "observer/acquisition/kom_file.h"

#include "common/leading_number.h"
#include "common/rounding.h"
#include "platform/code_page.h"
#include "platform/files.h"

#include <array>

namespace nuvra::observer {
namespace {

constexpr QChar Pilcrow{0xB6}; // stands for a carriage return in what is sent and awaited

/// What went wrong, and whether it wants the plain message box rather than the notice window.
struct Fault {
    // The middle of the notice. It begins with a blank because noticeOf joins it directly to the
    // path.
    QString part;
    bool box = false;
};

QString noticeOf(const QString& path, const QString& part) {
    return "Для измерителя, описанного в файле " + path + part + NewLineCR +
           "  Измеритель из конфигурации будет исключен";
}

QString numbered(int n) {
    return " " + QString::number(n);
}

/// The file as items: an item ends at a comma or at the end of a line, blanks before it are skipped, and a quoted
/// item runs to the next quote. Blanks at the end of an unquoted item do not belong to it. Blank items at the end
/// of the file are dropped, so that an empty last line is no command.
/// The item of `line` that starts at `at`, which then stands after its comma, or past the line's end after its last.
QString takeItem(const QString& line, qsizetype& at) {
    while (at < line.size() && line[at] == ' ')
        ++at;
    const bool quoted = at < line.size() && line[at] == '"';
    QString item;
    if (quoted) {
        const qsizetype close = line.indexOf('"', at + 1);
        // An unclosed quote takes the rest of the line, commas included.
        item = line.mid(at + 1, close < 0 ? -1 : close - at - 1);
        at = close < 0 ? line.size() : close + 1;
    }
    // Searched from behind the closing quote, so a comma inside quotes does not split:
    // "Send=A,B",Pause1=5 gives the items Send=A,B and Pause1=5. Text between the closing quote
    // and the comma is dropped.
    const qsizetype comma = line.indexOf(',', at);
    if (!quoted) {
        item = line.mid(at, comma < 0 ? -1 : comma - at);
        while (item.endsWith(' '))
            item.chop(1);
    }
    // One past the line's size is the sign that no item is left. After a trailing comma the
    // position equals the size instead, so "A," gives "A" and then a blank item.
    at = comma < 0 ? line.size() + 1 : comma + 1;
    return item;
}

QStringList itemsOf(const QString& text) {
    QStringList items;
    // CR LF is replaced first, or each would count as two line ends.
    const QStringList lines = QString{text}.replace("\r\n", "\n").replace('\r', '\n').split('\n');
    for (const QString& line : lines) {
        qsizetype at = 0;
        while (at <= line.size())
            items += takeItem(line, at);
    }
    while (!items.isEmpty() && items.last().trimmed().isEmpty())
        items.removeLast();
    return items;
}

// Finds the keyword anywhere in the item, which lets one item carry several keys; begins() is for
// keywords that must open it.
bool has(const QString& item, const QString& keyword) {
    return item.contains(keyword, Qt::CaseInsensitive);
}

bool begins(const QString& item, const QString& keyword) {
    return item.startsWith(keyword, Qt::CaseInsensitive);
}

/// The text after the keyword's "=".
QString valueOf(const QString& item, const QString& keyword) {
    // Callers make sure first that the keyword is there. The value runs to the item's end,
    // whatever other keys follow in it.
    return item.mid(item.indexOf(keyword, 0, Qt::CaseInsensitive) + keyword.size());
}

int numberOf(const QString& value) {
    return roundHalfEven(leadingNumber(value));
}

/// Pairs of hexadecimal digits, a last single digit making one more byte.
std::optional<QByteArray> hexBytes(const QString& digits) {
    // "0D0A3" gives the bytes 0D, 0A and 03. Empty input gives no bytes and is no failure; a pair
    // that does not read as hexadecimal refuses the whole text.
    QByteArray bytes;
    for (qsizetype at = 0; at < digits.size(); at += 2) {
        bool ok = false;
        const int value = digits.mid(at, 2).toInt(&ok, 16);
        if (!ok) return std::nullopt;
        bytes += char(value);
    }
    return bytes;
}

QByteArray withFirstCR(QString literal) {
    // Only the first pilcrow becomes a carriage return; further ones are encoded as they stand. It
    // is replaced before encoding, while it is still one known character.
    if (const qsizetype at = literal.indexOf(Pilcrow); at >= 0) literal[at] = '\r';
    return encode(literal);
}

std::optional<QByteArray> sendBytes(const QString& value) {
    if (begins(value, "&H")) return hexBytes(value.mid(2));
    return withFirstCR(value);
}

/// "&H" start byte, literal characters, and optionally "&H" end byte; or all literal.
std::optional<QByteArray> answerPattern(const QString& value) {
    if (!begins(value, "&H")) return withFirstCR(value);
    // "&H02AB&H03" gives byte 02, the characters A and B, and byte 03. Exactly two characters are
    // taken after each mark, so literal text can follow the start byte directly.
    const auto start = hexBytes(value.mid(2, 2));
    if (!start) return std::nullopt;
    const QString rest = value.mid(4);
    const qsizetype endMark = rest.indexOf("&H", 0, Qt::CaseInsensitive);
    if (endMark < 0) return *start + withFirstCR(rest);
    const auto end = hexBytes(rest.mid(endMark + 2, 2));
    if (!end) return std::nullopt;
    return *start + withFirstCR(rest.left(endMark)) + *end;
}

class KOMReader {
public:
    KOMReader(QStringList items, DeviceExchange& exchange) : m_items{std::move(items)}, m_exchange{exchange} {}

    struct Line {
        int Port = 0, Baud = 0, Parity = 0, Bits = 0, Stops = 0, RTS = 0, DTR = 0;
        QString portName() const { return R"(\\.\COM)" + QString::number(Port); }
    };

    Line readHeader() {
        Line line;
        const auto keys = std::to_array<std::pair<const char*, int Line::*>>({{"Port", &Line::Port},
                                                                              {"Baud", &Line::Baud},
                                                                              {"Parity", &Line::Parity},
                                                                              {"Bits", &Line::Bits},
                                                                              {"Stops", &Line::Stops},
                                                                              {"RTS", &Line::RTS},
                                                                              {"DTR", &Line::DTR}});
        while (!atEnd()) {
            const QString item = next();
            if (item.startsWith("   //")) continue;
            const qsizetype equals = item.indexOf('=');
            if (equals < 0) continue;
            const QString key = item.left(equals);
            // The key must match as a whole, ignoring case: "Port =" with a blank before the sign
            // is passed over. Keys that never appear leave their field at 0.
            for (const auto& [name, field] : keys) {
                if (key.compare(name, Qt::CaseInsensitive) != 0) continue;
                line.*field = numberOf(item.mid(equals + 1));
                // DTR closes the header, so it has to be its last key: the items after it are left
                // for readCommands. Without it the search runs on to the end of the file.
                if (field == &Line::DTR) return line;
            }
        }
        return line;
    }

    /// Every command and frame after the header. Nothing on success.
    std::optional<Fault> readCommands(int device) {
        for (int command = 0;; ++command) {
            // The end of the file is a success only here, between commands. Once an item has been
            // taken, a heading with the expected number must be found.
            if (atEnd()) return std::nullopt;
            QString last;
            while (!atEnd()) {
                last = next();
                if (has(last, "NameResurs=")) {
                    m_resource = last.mid(11);
                    m_namesResource = true;
                }
                if (begins(last, "KOM=")) break;
            }
            // The resource is added to the device once, ahead of its first command, so the file
            // has to name it before KOM=0.
            if (m_namesResource && command == 0 && !m_exchange.kdAddMutex(device, m_resource))
                return Fault{" невозможно определить ресурс " + m_resource};
            // Commands must be numbered from 0 without gaps. A single character is compared, so 9
            // is the highest number that can match. If no KOM= was found, the last item of the
            // file is tested here and normally fails.
            if (last.mid(4, 1).compare(QString::number(command), Qt::CaseInsensitive) != 0)
                return Fault{" указан неправильный заголовок команды "};
            int frames = 0;
            if (auto fault = readFrames(device, command, frames)) return fault;
            if (frames == 0) return Fault{" в команде N" + numbered(command) + " нет ни одного кадра "};
        }
    }

private:
    struct Frame {
        QString send, answer;
        QByteArray sendBytes, pattern;
        int pause1 = 0, pause2 = 0, jump = 0, endValue = 0, condition = 0;
    };

    /// The flags that the lines of a command give between its frames; each holds from where it stands.
    struct Flags {
        int resource = 0;
        int priority = 0;
    };

    /// How many frames the command has.
    std::optional<Fault> readFrames(int device, int command, int& frames) {
        // Fresh for each command: resource and priority flags do not carry over to the next one.
        Flags flags;
        for (int frame = 0;; ++frame) {
            const std::optional<QString> opening = nextFrame(flags);
            // Set before the end is tested, so it holds the number of frames already registered:
            // after frames 0 and 1 the third pass leaves 2.
            frames = frame;
            if (!opening) return std::nullopt;
            if (opening->mid(5, 1) != QString::number(frame))
                return Fault{" указан неправильный номер или структура кадра в команде "};

            Frame f;
            if (auto fault = readFrame(f)) return fault;
            // Only the measurement, command 0, can have a long pause, and 200 itself is not one:
            // 201 is the first value that counts.
            const int longPause = f.pause2 > 200 && command == 0 ? 1 : 0;
            if (auto fault = registerFrame(device, command, frame, f, longPause)) return fault;
            if (!m_namesResource) continue;
            if (auto fault = setBehaviour(device, command, frame, longPause == 1, flags)) return fault;
        }
    }

    /// The item "KADR=" that opens the next frame, the flags read on the way; none at the command's end.
    std::optional<QString> nextFrame(Flags& flags) {
        // Unknown items are skipped, a new KOM= among them, so a command ends at ENDKOM or at the
        // end of the file. Flags are read only here, between frames; inside a frame they go
        // unnoticed.
        while (!atEnd()) {
            const QString item = next();
            if (begins(item, "KADR=")) return item;
            if (has(item, "Resurse=")) flags.resource = numberOf(valueOf(item, "Resurse="));
            if (has(item, "Priority=")) flags.priority = numberOf(valueOf(item, "Priority="));
            if (has(item, "ENDKOM")) break;
        }
        return std::nullopt;
    }

    std::optional<Fault> registerFrame(int device, int command, int frame, const Frame& f, int longPause) {
        const QByteArray& s = f.pattern;
        // A closing X, in either case, says that the answer has no fixed end character.
        const char last = s.isEmpty() ? 'X' : s.back();
        const bool noEnd = last == 'X' || last == 'x';
        const int endCheck = noEnd ? 0 : 1;
        // The pattern 02 A B 03 gives an end check and length 2; 02 A B X gives no end check and
        // length 3. A single ordinary character would give -1, hence the floor of 0.
        const int length = std::max<int>(0, int(s.size()) - (noEnd ? 1 : 2));
        // Taking the first character relies on readFrame, which refuses a frame with an empty
        // pattern.
        if (!m_exchange.kdStartNewKadr(device, command, f.sendBytes, int(f.sendBytes.size()), s.front(), 1,
                                       noEnd ? 'X' : last, endCheck, length, f.pause1, 120, f.pause2, longPause,
                                       f.endValue, 0))
            return Fault{" не устанавливается кадр N" + numbered(frame), true};
        // 0 stands for a key not given, here and for the condition below. Neither call passes a
        // frame number, so both stay directly behind the start of their frame.
        if (f.jump != 0 && !m_exchange.kdSetErrorKadr(device, command, f.jump))
            return Fault{" неверно указан переход по ошибке кадра N" + numbered(frame)};
        if (f.condition != 0 && !m_exchange.kdSetAdvanced(device, command, f.condition))
            return Fault{" неверно указано условие включения кадра N" + numbered(frame), true};
        return std::nullopt;
    }

    /// The shared resource's lock and the reset and priority flags, for a file that names a resource.
    std::optional<Fault> setBehaviour(int device, int command, int frame, bool longPause, Flags flags) {
        const QString n = numbered(command);
        const Fault resetFlags{" не устанавливаются флажки сброса команды N" + n, true};
        // The lock is set once per command, at frame 0. A later frame with a long pause gets the
        // other flag call; if frame 0 itself has the long pause, only this first branch applies to
        // it.
        if (flags.resource != 0 && frame == 0) {
            if (!m_exchange.kdSetMutexBehaviour(device, command, 1, 0))
                return Fault{" не устанавливается блокировка ресурсa команды N" + n, true};
            if (!m_exchange.kdSetFlagBehaviour(device, command, 1, 0, 0)) return resetFlags;
        } else if (flags.resource != 0 && longPause && !m_exchange.kdSetFlagBehaviour(device, command, 0, 0, 1)) {
            return resetFlags;
        }
        if (flags.priority != 0 && frame == 0 && !m_exchange.kdSetFlagBehaviour(device, command, 0, 1, 0))
            return Fault{" не устанавливаются флажки приоритета команды N" + n, true};
        return std::nullopt;
    }

    /// Every key that the item holds: an item may hold more than one.
    static void readKey(Frame& f, const QString& item) {
        if (has(item, "Send=")) f.send = valueOf(item, "Send=");
        if (has(item, "Answer=")) f.answer = valueOf(item, "Answer=");
        if (has(item, "Pause1=")) f.pause1 = numberOf(valueOf(item, "Pause1="));
        if (has(item, "Pause2=")) f.pause2 = numberOf(valueOf(item, "Pause2="));
        if (has(item, "GOTO=")) f.jump = numberOf(valueOf(item, "GOTO="));
        // "SEND=" contains "END=", so without the second test the text to send would be read as an
        // end value too.
        if (has(item, "END=") && !has(item, "SEND")) f.endValue = numberOf(valueOf(item, "END="));
        if (has(item, "DEL=")) f.condition = numberOf(valueOf(item, "DEL="));
    }

    std::optional<Fault> readFrame(Frame& f) {
        const Fault noEnd{" указанa неправильная структура кадра в команде (нет ENDKADR) ", true};
        while (true) {
            if (atEnd()) return noEnd;
            const QString item = next();
            if (has(item, "ENDKADR")) break;
            // The next frame's opening before this one's ENDKADR means that the end is absent;
            // reading on would mix the keys of two frames.
            if (begins(item, "KADR=")) return noEnd;
            readKey(f, item);
        }
        const Fault hex{" указана неправильная структура НЕХ формата кадра в команде "};
        if (!f.send.isEmpty()) {
            const auto bytes = sendBytes(f.send);
            if (!bytes) return hex;
            f.sendBytes = *bytes;
        }
        if (!f.answer.isEmpty()) {
            const auto pattern = answerPattern(f.answer);
            if (!pattern) return hex;
            f.pattern = *pattern;
        }
        // What is sent, the awaited answer and a Pause1 other than 0 are required. The other keys
        // may be left out and then stay 0.
        if (f.sendBytes.isEmpty() || f.pattern.isEmpty() || f.pause1 == 0)
            return Fault{" указанa неправильная структура кадра в команде "};
        return std::nullopt;
    }

    bool atEnd() const { return m_at >= m_items.size(); }
    // Callers test atEnd() first; the index is not checked here.
    QString next() { return m_items[m_at++]; }

    QStringList m_items;
    // Shared by the header and the commands, and never moved back: an item once taken is gone for
    // the methods that follow.
    qsizetype m_at = 0;
    DeviceExchange& m_exchange;
    QString m_resource;
    // Stays set for all later commands, since the resource belongs to the device and not to one
    // command.
    bool m_namesResource = false;
};

} // namespace

int ReadKOMFile(const QString& path, DeviceExchange& exchange, KOMPortList& registry, Notices& notices) {
    const auto text = readEditedFile(path);
    if (!text) {
        notices.ShowMSG(noticeOf(path, " не удается прочитать файл "));
        return 0;
    }
    KOMReader reader{itemsOf(*text), exchange};
    // Must come before readCommands, which starts at the item where the header stopped.
    const KOMReader::Line line = reader.readHeader();
    // The registry's room is the program's limit of instruments; one more is refused before its port is touched.
    if (registry.isFull()) {
        notices.ShowMSG(noticeOf(path, " превышено допустимое число измерителей (" +
                                           QString::number(KOMPortList::Capacity) + ") "));
        return 0;
    }
    const int device =
        exchange.kdCreateComplex(line.portName(), line.Baud, line.Parity, line.Bits, line.Stops, line.RTS, line.DTR);
    // Entered before the result is looked at, so a port that did not open is listed too, with
    // device 0, and takes up room in the registry.
    registry.add({path, line.portName(), device});
    if (device == 0) {
        notices.ShowMSG(noticeOf(path, " не удается открыть порт " + line.portName()));
        return 0;
    }
    // The device exists by now: after a fault the registry entry keeps its number, while the
    // caller gets 0.
    if (const auto fault = reader.readCommands(device)) {
        const QString notice = noticeOf(path, fault->part);
        if (fault->box)
            notices.messageBox(notice);
        else
            notices.ShowMSG(notice);
        return 0;
    }
    return device;
}

int Hex6ToLong(const QString& text) {
    int result = 0;
    // Three pairs, the most significant first: "0100FF" gives 1 × 65536 + 0 × 256 + 255 = 65791.
    // Pairs absent from a short text count as 0, so "12" gives 1179648.
    for (int pair = 0; pair < 3; ++pair) {
        const QString digits = text.mid(pair * 2, 2);
        int value = 0;
        for (const QChar c : digits) {
            const int digit = QString{c}.toInt(nullptr, 16);
            // A failed conversion also yields 0, so a 0 from anything but the character "0" marks
            // a character that is no digit. It ends its own pair only, keeping the digits before
            // it: "1G0002" gives the bytes 1, 0 and 2.
            if (digit == 0 && c != '0') break;
            value = value * 16 + digit;
        }
        result = result * 256 + value;
    }
    return result;
}

} // namespace nuvra::observer
