/*
 * Loads the telegram templates from their settings file and builds finished telegrams from them.
 * ReadTelShablony runs first and stores what it reads in the station's links; FillShablon then
 * gets one template as text and needs the links only for the sequence counters, which it moves on.
 * Both rely on small helpers that replace character codes, placeholders and counter letters.
 */
#include "observer/links/telegram_templates.h"

#include "common/character_codes.h"
#include "platform/code_page.h"

namespace nuvra::observer {
namespace {

constexpr auto Template = "Shablon";
constexpr auto ExtraKinds = "Telegrams_dop";
constexpr int MostExtraKinds = 100;

class TemplateReader {
public:
    TemplateReader(const SettingsFile& file, Notices& notices) : m_file{file}, m_notices{notices} {}

    /// The value with its character codes replaced. A missing one is told in a message box.
    std::optional<QString> ReadShablon(const QString& section, const QString& key) {
        const std::optional<QString> value = m_file.text(section, key);
        // A value whose character codes cannot be replaced ends like a missing one, with the same
        // message.
        std::optional<QString> coded = value ? withCharacterCodes(*value) : std::nullopt;
        if (!coded) m_notices.messageBox("Не определен параметр " + key + " в секции " + section);
        return coded;
    }

    // Gives no message, because a missing name is the normal end of the list.
    std::optional<QString> name(int number) const { return m_file.text(ExtraKinds, "tel" + QString::number(number)); }

private:
    const SettingsFile& m_file;
    Notices& m_notices;
};

/// Replaces each `placeholder`, in any letter case, by what `by` gives for it, left to right; what it gives is not
/// searched again.
template <typename Replacement>
QString replaced(const QString& text, const QString& placeholder, Replacement by) {
    // `by` is called once for each placeholder found, so a counter moves on with each of them. The
    // placeholder must not be empty, or `from` would never advance.
    QString result;
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(placeholder, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(placeholder, from, Qt::CaseInsensitive)) {
        result += text.mid(from, at - from) + by();
        from = at + placeholder.size();
    }
    return result + text.mid(from);
}

/// The counter's letter; the counter moves on, back to "А" after "Ы".
QString nextLetter(SequenceLetter& counter) {
    // A counter outside its range, such as one never set, starts again at the first letter.
    if (counter.code < SequenceLetter::First || counter.code > SequenceLetter::Last)
        counter.code = SequenceLetter::First;
    QString letter = decode(QByteArray(1, static_cast<char>(counter.code)));
    counter.code = counter.code == SequenceLetter::Last ? SequenceLetter::First : counter.code + 1;
    return letter;
}

} // namespace

bool ReadTelShablony(Workstation& station) {
    const SettingsFile file{station.platform.paths.file(TemplatesFileName)};
    TemplateReader reader{file, station.notices};
    LinkState& links = station.links;

    for (const QString& section : ReportTemplates) {
        const auto shablon = reader.ReadShablon(section, Template);
        if (!shablon) return false;
        links.TelShablony[section] = *shablon;
    }

    if (station.settings.VidPosilkiSvodki == HandOver::TelegraphPCWithTemplates) {
        TelegraphAnswers& answers = links.OtvetyTelegraf;
        for (const auto& [section, key, answer] : {std::tuple{"Zorvan_Otvet_Metar", "OK", &answers.okMetar},
                                                   {"Zorvan_Otvet_Metar", "Error", &answers.errorMetar},
                                                   {"Zorvan_Otvet_Speci", "OK", &answers.okSpeci},
                                                   {"Zorvan_Otvet_Speci", "Error", &answers.errorSpeci}}) {
            const auto value = reader.ReadShablon(section, key);
            if (!value) return false;
            *answer = *value;
        }
    }

    // Emptied first, so that reading again does not double the kinds.
    links.TelegrDop.clear();
    QStringList names;
    for (int number = 1; number <= MostExtraKinds; ++number) {
        const std::optional<QString> name = reader.name(number);
        // The numbering must have no gaps: with tel1, tel2 and tel4 in the file, reading stops at
        // 3 and tel4 is not found.
        if (!name) break;
        const auto shablon = reader.ReadShablon(*name, Template);
        if (!shablon) return false;
        links.TelegrDop.push_back({.name = *name, .Shablon = *shablon});
        names += *name;
    }
    // Set only when each kind has its template; its rows then stand in the same order as
    // links.TelegrDop.
    station.panel.VidTelegr.setItems(names);
    return true;
}

QString FillShablon(LinkState& links, const QString& text, const QString& shablon, const QString& date) {
    constexpr auto Text = "{TEXT}";
    const qsizetype at = shablon.indexOf(Text, 0, Qt::CaseInsensitive);
    // Returns before any counter is touched, so a template without the text place uses up no
    // sequence letter.
    if (at < 0) return {};
    QString result = shablon.left(at) + text + shablon.mid(at + QString{Text}.size());
    result = replaced(result, "{DATE}", [&date] { return date; });
    result = replaced(result, "{РРР}", [&links] { return "РР" + nextLetter(links.SchetRRR); });
    // Looks at the whole telegram, report text included and in any letter case, and picks one
    // counter for all its "{ЦЦЦ}" places. The two sequences run independently of each other.
    SequenceLetter& counter = result.toUpper().contains("СПУР10") ? links.SchetCCCSpur10 : links.SchetCCC;
    return replaced(result, "{ЦЦЦ}", [&counter] { return "ЦЦ" + nextLetter(counter); });
}

} // namespace nuvra::observer
