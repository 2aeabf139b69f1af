#include "observer/links/telegram_layout.h"

#include "platform/code_page.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace nuvra::observer {
namespace {

struct Limits {
    int line;  ///< counted positions of a line
    int group; ///< of a group with the blank before it
    bool weatherRuns;
};

constexpr Limits Aviation{.line = 56, .group = 51, .weatherRuns = true};
constexpr Limits Synop{.line = 69, .group = 41, .weatherRuns = false};

constexpr std::array<const char*, 30> WeatherCodes{"BC", "BL", "BR", "DR", "DS", "DU", "DZ", "FC", "FG", "FU",
                                                   "FZ", "GR", "GS", "HZ", "IC", "MI", "PL", "PO", "PR", "RA",
                                                   "RE", "SA", "SG", "SH", "SN", "SQ", "SS", "TS", "VA", "VC"};

/// Whether the group that starts at `at` is one of present weather.
bool weatherGroupAt(const QString& text, qsizetype at) {
    if (at >= text.size()) return false;
    if (text[at] == '-' || text[at] == '+') return true;
    const QString start = text.mid(at, 2);
    return std::ranges::any_of(WeatherCodes, [&start](const char* code) { return start == QLatin1String{code}; });
}

/// The layout walks the text once. The count of positions on the line decides where a line ends; a line ends only at
/// a blank, which the line break replaces.
class Layout {
public:
    Layout(QString text, const Limits& limits) : m_text{std::move(text)}, m_limits{limits} {
        m_weatherRun = limits.weatherRuns && weatherGroupAt(m_text, 0);
    }

    /// False when a group is too long.
    bool run() {
        while (m_at < m_text.size() - 1) {
            const QChar c = m_text[m_at];
            if (c == ' ') {
                blank();
            } else if (m_text.mid(m_at, 3) == TelegramLineBreak) {
                m_at += 2; // to the LF, which counts on the new line
                m_count = 1;
                m_groupMark = m_at;
                m_breakMark.reset();
                m_weatherRun = m_limits.weatherRuns && weatherGroupAt(m_text, m_at + 1);
            } else {
                ++m_count;
                ++m_at;
                if (c != '\r' && m_at - m_groupMark > m_limits.group) return false;
            }
        }
        if (m_count > m_limits.line && m_breakMark) breakAt(*m_breakMark);
        return true;
    }

    const QString& text() const { return m_text; }
    /// The group that was too long, with the blank before it.
    QString longGroup() const { return m_text.mid(m_groupMark, m_at - m_groupMark); }

private:
    void blank() {
        if (m_limits.weatherRuns) {
            const bool weather = weatherGroupAt(m_text, m_at + 1);
            if (weather && m_weatherRun) {
                ++m_count;
                ++m_at;
                return;
            }
            m_weatherRun = weather;
        }
        if (m_count <= m_limits.line || !m_breakMark) {
            m_groupMark = m_at;
            m_breakMark = m_at;
            ++m_count;
            ++m_at;
            return;
        }
        const qsizetype mark = *m_breakMark;
        m_count = static_cast<int>(m_at - mark);
        m_at += breakAt(mark);
        // The blank that ended the line may end the next one: a line never breaks inside a group.
        m_breakMark = m_at;
        ++m_at;
        m_groupMark = m_at;
    }

    /// Puts a line break in place of the blank at `mark` and the blanks before it; blanks that start the text go too.
    /// Returns how far the text after it moved.
    qsizetype breakAt(qsizetype mark) {
        QString head = m_text.left(mark);
        while (head.endsWith(' '))
            head.chop(1);
        while (head.startsWith(' '))
            head.remove(0, 1);
        const QString tail = m_text.mid(mark + 1);
        const qsizetype moved = head.size() + TelegramLineBreak.size() - (mark + 1);
        m_text = head + TelegramLineBreak + tail;
        return moved;
    }

    QString m_text;
    const Limits& m_limits;
    qsizetype m_at = 0;                   ///< the character looked at
    int m_count = 1;                      ///< its position on the line, as counted
    qsizetype m_groupMark = 0;            ///< where the present group began, at the blank or line break before it
    std::optional<qsizetype> m_breakMark; ///< the last blank where the line may end
    bool m_weatherRun = false;
};

QString laidOut(const QString& text, const QString& kind, Notices& notices, const Limits& limits) {
    Layout layout{text, limits};
    if (layout.run()) return layout.text();
    notices.ShowMSG("Очень длинная группа <" + layout.longGroup() + "> в телеграмме " + kind + NewLineCR +
                    "Телеграмма не отправлена");
    return {};
}

} // namespace

QString FormatTelegrLines(const QString& text, const QString& kind, Notices& notices) {
    return laidOut(text, kind, notices, Aviation);
}

QString FormatSynopLines(const QString& text, const QString& kind, Notices& notices) {
    return laidOut(text, kind, notices, Synop);
}

QByteArray ConvTelegrOem(const QString& text) {
    QString latin = text;
    latin.replace(QChar{0x0406}, 'I').replace(QChar{0x0456}, 'i');
    QByteArray bytes = encode(latin, CodePage::Dos866);
    qsizetype first = 0;
    while (first < bytes.size() && bytes[first] == ' ')
        ++first;
    qsizetype end = bytes.size();
    while (end > first && bytes[end - 1] == ' ')
        --end;
    return bytes.mid(first, end - first);
}

} // namespace nuvra::observer
