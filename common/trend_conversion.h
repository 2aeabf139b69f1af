#pragma once

#include <QString>

#include <array>
#include <vector>

// The landing forecast TREND from the METAR's code form into the plain abbreviations of the MET REPORT and SPECIAL,
// group by group: BECMG FM1030 24008G13MPS 1500 BR BKN004 becomes
// TREND BECMG FM1030 240/8MPS MAX 13 VIS 1500M BR CLD BKN 120M. Each program knows its own words.
namespace nuvra {

/// The kinds of group, told by the first run of Latin capitals in the group.
enum class GroupClass : qint16 {
    Unknown = 0,      ///< copied unchanged, with an error
    Copied = 1,       ///< change indicators and other words copied as they stand
    Period = 2,       ///< FM, TL or AT with a time
    Wind = 3,         ///< direction and speed
    Visibility = 4,   ///< exactly four digits; told by its digits, never by a word
    Weather = 5,      ///< a phenomenon that takes an intensity sign
    Cloud = 7,        ///< an amount with its height, a vertical visibility, NSC or SKC
    PlainWeather = 51 ///< other words, which must carry no sign
};

/// An entry of the word tables: a word and the class of a group that begins with it.
struct SlovoTrend {
    QString zn; ///< the word, in Latin capitals
    GroupClass gr;
};

/// The word tables, one for each length of word from 1 to 6 letters.
class SlovarTrend {
public:
    static constexpr int LongestWord = 6;

    SlovarTrend() = default;
    /// Files each entry under the length of its word; a word longer than six letters can never be looked up.
    explicit SlovarTrend(std::initializer_list<SlovoTrend> entries);

    /// The class of a run of letters; Unknown for a word the tables lack. Where a word stands twice, its last entry
    /// holds.
    GroupClass classOf(const QString& run) const;
    const std::vector<SlovoTrend>& words(int length) const { return m_tables.at(length - 1); }

private:
    std::array<std::vector<SlovoTrend>, LongestWord> m_tables;
};

/// The TREND in plain form, "TREND " and the groups; empty for an empty text. When a group cannot be converted it
/// stays as typed, in capitals, and `error` takes the text that names it (the last such group's); otherwise `error`
/// is left as it was, so the caller clears it first.
QString ConvertTrend(const QString& trend, QString& error, const SlovarTrend& words);

/// The class of one group followed by one blank.
GroupClass GetTipGruppy(const QString& groupAndBlank, const SlovarTrend& words);

// The converters of single groups, each given a group in capitals. One that refuses its group returns it unchanged
// and writes its error text into `error`; a group too short for a position that its converter tests is refused.
QString ConvPeriod(const QString& group, QString& error);
QString ConvVis(const QString& group);
QString ConvVeter(const QString& group, QString& error);
QString ConvPogoda(const QString& group, QString& error, GroupClass kind);
QString ConvOblaka(const QString& group, QString& error);

/// 1 when the text's first character is a digit 0 to 9 (IsCifry) or a Latin capital A to Z (IsBukvy), else 0; an
/// empty text is neither.
int IsCifry(const QString& character);
int IsBukvy(const QString& character);

} // namespace nuvra
