/*
 * Rewrites a coded landing forecast into plain abbreviations, one blank-separated group at a time.
 * ConvertTrend capitalises the text, cuts it at the blanks, asks GetTipGruppy for the class of
 * each group and hands the group to the converter of that class. A converter returns either the
 * new wording or, on refusal, the group as it came together with an error text. Nothing is kept
 * between calls: the word tables come in from the caller, and the last error text is what goes
 * out.
 */
#include "common/trend_conversion.h"

#include <algorithm>
#include <optional>

namespace nuvra {

namespace {

constexpr QChar Blank = u' ';
constexpr QChar Quote = u'"';

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}
bool isLetter(QChar c) {
    return c >= u'A' && c <= u'Z';
}

/// The character at a position counted from 1; a null character beyond the group's end, which is neither a digit
/// nor a letter nor any sign that a converter looks for, so that a short group fails the test that reaches past it.
QChar at(const QString& group, qsizetype position) {
    return position >= 1 && position <= group.size() ? group.at(position - 1) : QChar();
}

bool digitsAt(const QString& group, qsizetype from, qsizetype count) {
    for (qsizetype i = from; i < from + count; ++i)
        if (!isDigit(at(group, i))) return false;
    return true;
}

/// The characters from a position counted from 1, as far as the group goes.
QString piece(const QString& group, qsizetype from, qsizetype count) {
    return group.mid(from - 1, count);
}

// Callers test the same positions with digitsAt first: toInt gives 0 for text that is no number,
// which would pass for a real zero.
int value(const QString& group, qsizetype from, qsizetype count) {
    return piece(group, from, count).toInt();
}

/// Capitals one character for another, so that the groups keep their lengths and places.
QString capitals(const QString& text) {
    QString upper(text);
    for (QChar& c : upper)
        c = c.toUpper();
    return upper;
}

// The second loop stops at `first`, so a text of blanks alone gives an empty one. Only the space
// counts as a blank here; other white space stays.
QString trimmedOfBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == Blank)
        ++first;
    while (last > first && text.at(last - 1) == Blank)
        --last;
    return text.mid(first, last - first);
}

QString groupError(const QString& kind, const QString& group) {
    return QStringLiteral("Ошибка в группе ") + Quote + kind + Quote + QStringLiteral(" -") + Quote + group + Quote;
}

QString unknownGroup(const QString& group) {
    return QStringLiteral("Неизвестная группа: ") + Quote + group + Quote + Blank;
}

/// The gust that follows a "G" at `g`: " MAX " and its two digits, or " MAX ABV " after a "P"; empty when the gust
/// is malformed.
std::optional<QString> gust(const QString& group, qsizetype g) {
    // A "P" pushes the digits and the "MPS" one place on, hence the offsets 2 and 4 here against 1
    // and 3 below.
    if (at(group, g + 1) == u'P') {
        if (!digitsAt(group, g + 2, 2) || piece(group, g + 4, 3) != u"MPS") return std::nullopt;
        return QStringLiteral(" MAX ABV ") + piece(group, g + 2, 2);
    }
    // In 24008G13MPS the "G" stands at 6, so the digits are at 7 and 8 and "MPS" starts at 9; the
    // result is " MAX 13".
    if (!digitsAt(group, g + 1, 2) || piece(group, g + 3, 3) != u"MPS") return std::nullopt;
    return QStringLiteral(" MAX ") + piece(group, g + 1, 2);
}

/// The speed from position `s` on (two digits, then "MPS" or a gust), with `above` before the value; empty when
/// malformed.
std::optional<QString> speed(const QString& group, qsizetype s, const QString& above) {
    if (!digitsAt(group, s, 2)) return std::nullopt;
    // Going through a number drops a leading zero, so "08" becomes "8MPS". The gust is copied as
    // text and keeps both its digits.
    QString text = above + QString::number(value(group, s, 2)) + QStringLiteral("MPS");
    if (at(group, s + 2) == u'G') {
        const auto max = gust(group, s + 2);
        // A bad gust spoils the whole speed, so that the wind is refused as one group and never
        // half converted.
        if (!max) return std::nullopt;
        return text + *max;
    }
    if (piece(group, s + 2, 3) != u"MPS") return std::nullopt;
    return text;
}

} // namespace

// Words of n letters are filed at index n - 1. An empty word is passed over as well, since its
// index would be -1.
SlovarTrend::SlovarTrend(std::initializer_list<SlovoTrend> entries) {
    for (const SlovoTrend& entry : entries)
        if (entry.zn.size() >= 1 && entry.zn.size() <= LongestWord) m_tables.at(entry.zn.size() - 1).push_back(entry);
}

GroupClass SlovarTrend::classOf(const QString& run) const {
    // Without this test the index below would fall outside the tables, and at() would throw.
    if (run.isEmpty() || run.size() > LongestWord) return GroupClass::Unknown;
    GroupClass found = GroupClass::Unknown;
    // The loop does not stop at a match; that is what lets the last of several equal entries hold.
    for (const SlovoTrend& entry : m_tables.at(run.size() - 1))
        if (entry.zn == run) found = entry.gr;
    return found;
}

QString ConvertTrend(const QString& trend, QString& error, const SlovarTrend& words) {
    // The added blank closes the last group, so the loop below needs no special case for it. An
    // empty text is then exactly one character long.
    QString rest = capitals(trend) + Blank;
    if (rest.size() == 1) return {};

    QString result = QStringLiteral("TREND ");
    QString pending;
    bool cloudCame = false;
    qsizetype start = 0;
    // Once the last blank is used up, `start` equals the length of the text, the search finds
    // nothing and the loop ends.
    for (qsizetype end = rest.indexOf(Blank); end >= 0; start = end + 1, end = rest.indexOf(Blank, start)) {
        QString group = rest.mid(start, end - start);
        switch (GetTipGruppy(group + Blank, words)) {
        // Converters write to `pending` only when they refuse, so a good group after a bad one
        // does not wipe out the message.
        case GroupClass::Unknown: pending = unknownGroup(group); break;
        case GroupClass::Copied: break;
        case GroupClass::Period: group = ConvPeriod(group, pending); break;
        case GroupClass::Wind: group = ConvVeter(group, pending); break;
        case GroupClass::Visibility: group = ConvVis(group); break;
        case GroupClass::Weather: group = ConvPogoda(group, pending, GroupClass::Weather); break;
        case GroupClass::PlainWeather: group = ConvPogoda(group, pending, GroupClass::PlainWeather); break;
        case GroupClass::Cloud:
            // The heading goes before the first cloud group only: BKN004 OVC010 becomes CLD BKN
            // 120M OVC 300M.
            if (!cloudCame) result += QStringLiteral("CLD ");
            cloudCame = true;
            group = ConvOblaka(group, pending);
            break;
        }
        result += group + Blank;
    }
    if (!pending.isEmpty()) error = pending;
    return trimmedOfBlanks(result);
}

GroupClass GetTipGruppy(const QString& groupAndBlank, const SlovarTrend& words) {
    // The last character is the blank that ends the group. The walk stops after the first run of letters: only that
    // run tells the class, and whatever follows it is the converter's to judge.
    const qsizetype last = groupAndBlank.size() - 1;
    // Breaking off early cannot leave this wrongly true, because the letter that began the run has
    // already cleared it.
    bool onlyDigits = true;
    qsizetype runStart = -1;
    qsizetype runEnd = -1;
    for (qsizetype i = 0; i < groupAndBlank.size(); ++i) {
        const QChar c = groupAndBlank.at(i);
        if (i < last && !isDigit(c)) onlyDigits = false;
        if (isLetter(c)) {
            if (runStart < 0) runStart = i;
        } else if (runStart >= 0) {
            runEnd = i;
            break;
        }
    }
    // "1500" and its blank are five characters, so `last` is 4, the number of digits. Digits of
    // another count belong to no class.
    if (onlyDigits) return last == 4 ? GroupClass::Visibility : GroupClass::Unknown;
    if (runStart < 0) return GroupClass::Unknown;
    // Needed only when the text ends in a letter, that is, without its closing blank.
    if (runEnd < 0) runEnd = groupAndBlank.size();
    return words.classOf(groupAndBlank.mid(runStart, runEnd - runStart));
}

// The group comes back unchanged in either case; only `error` tells a refusal. FM1030 passes with
// its two letters and six characters.
QString ConvPeriod(const QString& group, QString& error) {
    const QString letters = group.left(2);
    if (group.size() != 6 || (letters != u"FM" && letters != u"TL" && letters != u"AT"))
        error = groupError(QStringLiteral("Период изменений"), group);
    return group;
}

QString ConvVis(const QString& group) {
    // Cannot fail for a group that GetTipGruppy has classed, since that is four digits; hence no
    // error parameter.
    const int v = group.toInt();
    if (v < 5000) return QStringLiteral("VIS ") + group + QStringLiteral("M");
    // Rounds to the nearest kilometre, halves upwards: 5000 gives 5KM, 5500 gives 6KM and 9999
    // gives 10KM. Below 5000 the digits are copied as typed, so 0800 keeps its zero.
    return QStringLiteral("VIS ") + QString::number((v + 500) / 1000) + QStringLiteral("KM");
}

QString ConvVeter(const QString& group, QString& error) {
    QString direction;
    // VRB takes no slash before the speed, three digits do: VRB02MPS becomes VRB2MPS, and 24008MPS
    // becomes 240/8MPS.
    if (group.startsWith(u"VRB"))
        direction = QStringLiteral("VRB");
    else if (digitsAt(group, 1, 3))
        direction = group.left(3) + u'/';

    std::optional<QString> speedPart;
    // A "P" in the fourth place moves the speed one place on: 240P49MPS becomes 240/ABV 49MPS.
    // With no direction the speed stays empty, so both failures meet in the test below.
    if (!direction.isEmpty())
        speedPart = at(group, 4) == u'P' ? speed(group, 5, QStringLiteral("ABV ")) : speed(group, 4, {});
    if (!speedPart) {
        error = groupError(QStringLiteral("Ветер"), group);
        return group;
    }
    return direction + *speedPart;
}

QString ConvPogoda(const QString& group, QString& error, GroupClass kind) {
    const QChar sign = at(group, 1);
    const bool signed_ = sign == u'+' || sign == u'-';
    const QString phenomenon = signed_ ? group.mid(1) : group;
    // Only one leading sign is taken off, so a second sign or a digit anywhere in the rest makes
    // the group refused.
    bool wellFormed = std::all_of(phenomenon.begin(), phenomenon.end(), isLetter);
    if (kind != GroupClass::Weather && signed_) wellFormed = false;
    if (!wellFormed) {
        error = groupError(QStringLiteral("Погода"), group);
        return group;
    }
    if (kind != GroupClass::Weather) return group;
    if (sign == u'+') return QStringLiteral("HVY ") + phenomenon;
    if (sign == u'-') return QStringLiteral("FBL ") + phenomenon;
    // No sign is a statement of its own: as Weather, SHRA becomes MOD SHRA, while -SHRA becomes
    // FBL SHRA.
    return QStringLiteral("MOD ") + group;
}

QString ConvOblaka(const QString& group, QString& error) {
    // These two have no height and would be refused by the tests below.
    if (group == u"NSC" || group == u"SKC") return group;

    // Stays empty for each form that is not recognised, so that all refusals share the one exit at
    // the end.
    QString plain;
    if (group.startsWith(u"VV")) {
        if (group.size() == 5 && digitsAt(group, 3, 3))
            plain = QStringLiteral("OBSC VER VIS ") + QString::number(value(group, 3, 3) * 30) + u'M';
        else if (group.size() == 5 && piece(group, 3, 3) == u"///")
            plain = QStringLiteral("OBSC VER VIS 0M");
    } else {
        const QString amount = group.left(3);
        const bool known = amount == u"FEW" || amount == u"SCT" || amount == u"BKN" || amount == u"OVC";
        if (known && digitsAt(group, 4, 3)) {
            // Each unit of the coded height counts as 30 metres: 004 gives 120M. A cloud type
            // moves in front of the height, so SCT020CB becomes SCT CB 600M.
            const QString height = QString::number(value(group, 4, 3) * 30) + u'M';
            if (group.size() == 6)
                plain = amount + Blank + height;
            else if (piece(group, 7, 2) == u"CB")
                plain = amount + QStringLiteral(" CB ") + height;
            else if (piece(group, 7, 3) == u"TCU")
                plain = amount + QStringLiteral(" TCU ") + height;
        }
    }
    if (plain.isEmpty()) {
        error = groupError(QStringLiteral("Облачность"), group);
        return group;
    }
    return plain;
}

int IsCifry(const QString& character) {
    return !character.isEmpty() && isDigit(character.at(0)) ? 1 : 0;
}

int IsBukvy(const QString& character) {
    return !character.isEmpty() && isLetter(character.at(0)) ? 1 : 0;
}

} // namespace nuvra
