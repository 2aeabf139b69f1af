/*
 * Turns the fields of a change group into two wordings, one for the METAR and one for the MET
 * REPORT, or into the first fault found. run() walks the groups in a fixed order, skips those that
 * are not taken, and lets each step check its boxes and add to both texts. A step can let the walk
 * go on, end it early with the text complete, or end it with a fault. noticeOf() gives the words
 * to show for a fault. Pieces bring their own trailing blank, except SKC and NSC.
 */
#include "forecaster/templates/change_group_text.h"

#include "common/notices.h"

#include <algorithm>
#include <array>

namespace nuvra::forecaster {

namespace {

struct NoticeLines {
    GroupFault fault;
    const char* problem;
    const char* request;
    const char* format; ///< empty where the notice has two lines
};

constexpr auto CorrectNumber = "Исправьте, пожалуйста вводимое Вами числовое значение.";
constexpr auto CorrectHeight = "Исправьте, пожалуйста вводимое Вами числовое обозначение.";
constexpr auto Height = "(Формат ввода hhhh)";

// Notice 1 writes its "АТ" in Cyrillic letters, though the period box and its check use the Latin AT.
constexpr auto NoticeTexts = std::to_array<NoticeLines>({
    {GroupFault::AT, "Неправильно сформирована  группа АТ.", CorrectNumber, "(Формат ввода АТ0000)"},
    {GroupFault::FMorTL, "Неправильно сформирована  группа FM или TL.", CorrectNumber, "(Формат ввода FM0000 TL0000)"},
    {GroupFault::NoPeriod, "Не сформирована  группа изменения.", "Введите пожалуйста необходимые числовые значения.",
     ""},
    {GroupFault::FM, "Неправильно сформирована  группа FM.", CorrectNumber, "(Формат ввода FM0000)"},
    {GroupFault::TL, "Неправильно сформирована  группа TL.", CorrectNumber, "(Формат ввода TL0000)"},
    {GroupFault::Direction, "Неправильно сформирован раздел группы ветра DDD(направление).", CorrectNumber,
     "(Формат ввода 000)"},
    {GroupFault::Speed, "Неправильно сформирован раздел группы ветра FF(скорость).", CorrectNumber,
     "(Формат ввода 00)"},
    {GroupFault::Gust, "Неправильно сформирован раздел группы ветра FmFm(макс.скорость).", CorrectNumber,
     "(Формат ввода 00)"},
    {GroupFault::Visibility, "Неправильно сформирована  группа видимости.", CorrectNumber,
     "(Формат ввода 0000 или CAVOK)"},
    {GroupFault::Weather, "Неправильно сформирована  группа явлений.",
     "Исправьте, пожалуйста вводимое Вами символьное обозначение.", "(Формат ввода WW или WWWW)"},
    {GroupFault::Layer1, "Неправильно сформирована группа высоты облаков.", CorrectHeight, Height},
    {GroupFault::Layer2, "Неправильно сформирована группа высоты облаков 2-ой слой .", CorrectHeight, Height},
    {GroupFault::Layer3, "Неправильно сформирована группа высоты облаков 3-слой.", CorrectHeight, Height},
    {GroupFault::VV, "Неправильно сформирована группа высоты облаков 1-слой.", CorrectHeight, Height},
});

/// A part of the period that nothing was typed into.
const QString NoPart = "____";

// A box shows '_' for a position not yet typed. The visibility and weather boxes have a blank
// prompt, so their steps check them in other ways.
bool isIncomplete(const MaskedBox& box) {
    return box.text().contains('_');
}

/// The four characters after the first `letters` of the period box; a part that the mask lacks counts as not typed.
QString periodPart(const QString& period, QLatin1StringView letters) {
    // With "FM0600 TL____" the letters FM give 0600, TL gives NoPart, and AT, which the TEMPO mask
    // lacks, gives NoPart too.
    const auto at = period.indexOf(letters);
    return at < 0 ? NoPart : period.mid(at + letters.size(), NoPart.size());
}

// Good for one run(): the texts grow in the members and are not cleared.
class Composition {
public:
    explicit Composition(const ChangeGroup& group) : g{group} {}

    ChangeGroupText run() {
        using Step = Next (Composition::*)();
        struct Group {
            int check;
            Step step;
        };
        // The order here is the order of the words in both texts. The number is the check box that
        // admits the group. wind() sees to the gust and clouds() to layers 2 and 3, so 3, 7 and 8
        // have no row.
        static constexpr auto Groups = std::to_array<Group>({
            {0, &Composition::period},
            {1, &Composition::wind},
            {4, &Composition::visibility},
            {5, &Composition::weather},
            {6, &Composition::clouds},
        });
        for (const Group& group : Groups) {
            // Under NOSIG the check boxes are all disabled, so no group is taken and both texts
            // stay empty without a fault.
            if (!g.takes(group.check)) continue;
            const Next next = (this->*group.step)();
            // The texts gathered so far are dropped, so a fault never comes with half a group.
            if (next == Next::Failed) return {{}, {}, m_fault};
            if (next == Next::Complete) break;
        }
        return {m_metar, m_metReport, std::nullopt};
    }

private:
    /// What follows a group: the next one, nothing more, or the notice.
    enum class Next { Group, Complete, Failed };

    Next fail(GroupFault fault) {
        m_fault = fault;
        return Next::Failed;
    }

    void add(const QString& metar, const QString& metReport) {
        m_metar += metar;
        m_metReport += metReport;
    }

    // For BECMG an AT part that was begun wins, and FM and TL are ignored: AT0800 beside FM0600
    // gives "AT0800 ". Otherwise FM and TL are used together or singly. A part counts as begun
    // once it differs from NoPart, so FM06__ is a fault and not an omission.
    Next period() {
        const QString& text = g.MaskEdBox[0].text();
        const QString at = periodPart(text, QLatin1StringView{"AT"});
        const QString from = periodPart(text, QLatin1StringView{"FM"});
        const QString till = periodPart(text, QLatin1StringView{"TL"});
        QString group;
        if (g.cbPoint.index() == BECMG && at != NoPart) {
            if (at.contains('_')) return fail(GroupFault::AT);
            group = "AT" + at;
        } else if (from != NoPart && till != NoPart) {
            if (from.contains('_') || till.contains('_')) return fail(GroupFault::FMorTL);
            group = "FM" + from + " TL" + till;
        } else if (from == NoPart && till == NoPart) {
            return fail(GroupFault::NoPeriod);
        } else if (from != NoPart) {
            if (from.contains('_')) return fail(GroupFault::FM);
            group = "FM" + from;
        } else {
            if (till.contains('_')) return fail(GroupFault::TL);
            group = "TL" + till;
        }
        add(group + ' ', group + ' ');
        return Next::Group;
    }

    // Direction 240, speed 08 and a ticked gust of 15 give "24008G15MPS " and "240/08MPS MAX 15 ".
    // With the speed's P mark they start "240P08" and "240/ABV 08MPS". The gust box is checked
    // only when its tick is set.
    Next wind() {
        const MaskedBox& direction = g.MaskEdBox[1];
        const MaskedBox& speed = g.MaskEdBox[2];
        const MaskedBox& gust = g.MaskEdBox[3];
        const bool gusty = g.Check1[3].isChecked();
        if (isIncomplete(direction)) return fail(GroupFault::Direction);
        if (isIncomplete(speed)) return fail(GroupFault::Speed);
        if (gusty && isIncomplete(gust)) return fail(GroupFault::Gust);

        const bool above = g.Check2[1].isChecked();
        const bool gustAbove = g.Check2[2].isChecked();
        QString metar = direction.text() + (above ? "P" : "") + speed.text();
        QString metReport = direction.text() + '/' + (above ? "ABV " : "") + speed.text() + "MPS ";
        if (gusty) {
            metar += QString{"G"} + (gustAbove ? "P" : "") + gust.text();
            metReport += QString{"MAX "} + (gustAbove ? "ABV " : "") + gust.text() + ' ';
        }
        add(metar + "MPS ", metReport);
        return Next::Group;
    }

    Next visibility() {
        const QString& text = g.MaskEdBox[4].text();
        const QString bare = text.trimmed();
        // Five characters can only be the word, in capitals or not; anything else of that length
        // is a fault.
        if (bare.size() == 5) {
            if (bare.toUpper() != "CAVOK") return fail(GroupFault::Visibility);
            // The word brings a blank of its own, so that it stands two blanks after the wind.
            add(" CAVOK ", " CAVOK ");
            return Next::Complete;
        }
        // Taken from the untrimmed text, so digits must fill the first four positions: 6000 gives
        // "6000 " and "VIS 6000M ", while 600 after a blank is a fault.
        const QString metres = text.left(4);
        const bool digits =
            metres.size() == 4 && std::ranges::all_of(metres, [](QChar c) { return c >= '0' && c <= '9'; });
        if (!digits) return fail(GroupFault::Visibility);
        add(metres + ' ', "VIS " + bare + "M ");
        return Next::Group;
    }

    Next weather() {
        // Compared below with the entries that design() gives cbIntensiv, the five blanks
        // included, so the two must be changed together.
        const QString intensity = g.cbIntensiv.text();
        const QString& code = g.MaskEdBox[5].text();
        const QString bare = code.trimmed();
        if (intensity != "NSW" && bare.isEmpty()) return fail(GroupFault::Weather);
        // In the METAR's form the code keeps its unfilled positions as blanks.
        if (intensity == "NSW")
            add("NSW ", "NSW ");
        else if (intensity == "FBL")
            add('-' + code + ' ', "FBL " + bare + ' ');
        else if (intensity == "MOD")
            add(code + ' ', "MOD " + bare + ' ');
        else if (intensity == "HVY")
            add('+' + code + ' ', "HVY " + bare + ' ');
        else if (intensity == "     ")
            add(bare + ' ', bare + ' ');
        return Next::Group;
    }

    Next clouds() {
        const int amount = g.cbLay1.index();
        const QString& height = g.MaskEdBox[6].text();
        if (amount == SKC || amount == NSC) {
            add(g.cbLay1.text(), g.cbLay1.text()); // the last word, with no blank after it
            return Next::Complete;
        }
        if (amount == VV) {
            if (isIncomplete(g.MaskEdBox[6])) return fail(GroupFault::VV);
            // A height of 0300 gives "VV0300 " and "VER VIS 0300M ".
            add("VV" + height + ' ', "VER VIS " + height + "M ");
            return Next::Complete;
        }
        if (!ChangeGroup::isLayerAmount(amount)) return Next::Group;

        if (isIncomplete(g.MaskEdBox[6])) return fail(GroupFault::Layer1);
        addLayer(g.cbLay1, g.cbCB1, g.MaskEdBox[6]);
        if (g.takes(7)) {
            if (isIncomplete(g.MaskEdBox[7])) return fail(GroupFault::Layer2);
            addLayer(g.cbLay2, g.cbCB2, g.MaskEdBox[7]);
        }
        // Layer 3 stands on its own check box, taken even without layer 2.
        if (g.takes(8)) {
            if (isIncomplete(g.MaskEdBox[8])) return fail(GroupFault::Layer3);
            addLayer(g.cbLay3, g.cbCB3, g.MaskEdBox[8]);
        }
        return Next::Group;
    }

    // BKN with CB at 0450 gives "BKN0450CB " and "BKN CB 0450M ": the type follows the height in
    // the METAR and precedes it in the MET REPORT.
    void addLayer(const Choice& amountList, const Choice& typeList, const MaskedBox& heightBox) {
        constexpr int NoType = 2; // the blank entry of each type list
        const QString amount = amountList.text();
        // The blank entry is told by its index, since its text is a run of blanks that isEmpty()
        // would not catch.
        const QString type = typeList.index() == NoType ? QString{} : typeList.text();
        const QString& height = heightBox.text();
        if (type.isEmpty())
            add(amount + height + ' ', amount + ' ' + height + "M ");
        else
            add(amount + height + type + ' ', amount + ' ' + type + ' ' + height + "M ");
    }

    const ChangeGroup& g;
    QString m_metar;
    QString m_metReport;
    // Has a meaning only after fail() has set it, the one source of Next::Failed.
    GroupFault m_fault{};
};

} // namespace

// A fault without a row gives an empty string, so a new GroupFault needs its row in NoticeTexts.
QString noticeOf(GroupFault fault) {
    for (const NoticeLines& notice : NoticeTexts) {
        if (notice.fault != fault) continue;
        QStringList lines{notice.problem, notice.request};
        // Leaving out an empty format keeps a blank third line out of the notice.
        if (*notice.format != '\0') lines << notice.format;
        return lines.join(NewLineCR);
    }
    return {};
}

ChangeGroupText composeChangeGroup(const ChangeGroup& group) {
    return Composition{group}.run();
}

} // namespace nuvra::forecaster
