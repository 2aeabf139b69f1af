/*
 * Turns the threshold file into the lists and tables that the SPECI and SPECIAL checks rely on.
 * Each value is a text of numbers parted by commas; piecesOf splits it, and the two parsers
 * enclose the numbers in sentinels, so that every threshold has a neighbour on both sides.
 * ReadPorogSPECI also sets the starting brackets, while ReadPorogSPECIAL fills a day and a night
 * table for each kind. A kind with missing or bad values is switched off with a notice and the
 * others go on: its SPECI list keeps only the sentinels, its SPECIAL tables get 0 in their first
 * place.
 */
#include "observer/reports/threshold_file.h"

#include "common/leading_number.h"
#include "common/rounding.h"
#include "platform/ini_file.h"

#include <QFileInfo>

#include <array>

namespace nuvra::observer {
namespace {

constexpr int SpecialFirstValue = 2; // after the closing sentinel's index and the leading sentinel

/// The pieces of a value: up to MaxThresholds of them, each before a comma, then the rest after the last comma
/// unless the pieces are already complete. Nothing when the last piece reads as 0.
std::optional<std::vector<double>> piecesOf(const QString& text) {
    std::vector<double> values;
    qsizetype from = 0;
    // After MaxThresholds pieces the loop ends, and whatever follows is dropped without the test
    // for 0 below.
    while (std::ssize(values) < MaxThresholds) {
        const qsizetype comma = text.indexOf(',', from);
        if (comma < 0) {
            const double last = leadingNumber(text.mid(from));
            // Gives up the whole value, pieces already read included. Only the piece after the
            // last comma is tested: "800,0" gives nothing, while "0,800" gives 0 and 800.
            if (last == 0) return std::nullopt;
            values.push_back(last);
            break;
        }
        values.push_back(leadingNumber(text.mid(from, comma - from)));
        from = comma + 1;
    }
    return values;
}

// Decides whether a SPECIAL table must rise or fall. The names must match the sections in
// SpecialRows, or a wind table would be checked as a falling one.
bool windKind(const QString& section) {
    return section.compare("WIND", Qt::CaseInsensitive) == 0 || section.compare("CROSS_WIND", Qt::CaseInsensitive) == 0;
}

QString valueOf(const IniFile& file, const QString& section, const QString& key) {
    // The cut comes before the parsing, so a text that is too long loses its last thresholds or
    // the end of a number.
    return file.text(section, key).left(ThresholdValueLength);
}

QString missingValues(const QString& section, const QString& key, const QString& path, const QString& subject) {
    return "Отсутствуют значения в секции [" + section + "], параметр \"" + key + "\" файла " + path + "." + NewLineCR +
           subject + " будет исключено из программы.";
}

struct SpeciRow {
    const char* section;      // as looked up
    const char* shownSection; // as the message names it
    const char* key;
    const char* subject; // what the message says is no longer formed
    // A pointer to member, which lets one loop fill the separate lists of Thresholds.
    QList<qint32> Thresholds::*list;
    ThresholdOrder order;
    speci_kind::Index kind;
};

// Wind rises because more of it is worse; the others fall because less is worse. In both cases the
// first threshold after the leading sentinel is the first one reached from good weather.
const auto SpeciRows = std::to_array<SpeciRow>({
    {"Wind_SPECI", "Wind_SPECI", "wind", "Скорости ветра", &Thresholds::PorogSPECIVeter, ThresholdOrder::Rising,
     speci_kind::Wind},
    {"MDV_Speci", "MDV_SPECI", "mdv", "МДВ", &Thresholds::PorogSPECIMDV, ThresholdOrder::Falling, speci_kind::Mdv},
    {"RVR_Speci", "RVR_SPECI", "rvr", "RVR", &Thresholds::PorogSPECIRVR, ThresholdOrder::Falling, speci_kind::Rvr},
    {"NGO_Speci", "NGO_SPECI", "ngo", "НГО", &Thresholds::PorogSPECINGO, ThresholdOrder::Falling, speci_kind::Ngo},
});

struct SpecialRow {
    const char* section;
    const char* name; // the kind as the messages name it
    special_kind::Index kind;
    int box; // of TextPB and TextPG
};

constexpr auto SpecialRows = std::to_array<SpecialRow>({
    {"CROSS_WIND", "Боковому ветру", special_kind::CrossWind, 5},
    {"WIND", "Скорости ветра", special_kind::Wind, 9},
    {"MDV", "МДВ", special_kind::Mdv, 8},
    {"RVR", "RVR", special_kind::Rvr, 7},
    {"NGO", "ВНГО", special_kind::Ngo, 6},
});

QString parseError(const SpecialRow& row, const QString& key, const QString& path) {
    return "Ошибка в секции [" + QString{row.section} + "] параметр \"" + key + "\" файла " + path + "." + NewLineCR +
           "Формирование SPECI(M) по \"" + row.name + "\" будет исключено из программы";
}

// A list of two entries therefore means that there are no thresholds, which is what the SPECI wind
// check tests by size.
QList<qint32> emptyList(ThresholdOrder order) {
    return order == ThresholdOrder::Rising ? QList<qint32>{sentinel::Lowest, sentinel::Highest}
                                           : QList<qint32>{sentinel::Highest, sentinel::Lowest};
}

} // namespace

bool ParsePorogSPECI(const QString& text, QList<qint32>& list, ThresholdOrder order) {
    // Set before the parsing, so that a failure leaves bare sentinels and not the earlier
    // thresholds.
    list = emptyList(order);
    const auto values = piecesOf(text);
    if (!values) return false;
    // The closing sentinel is taken off and put back behind the values: "800,600" in falling order
    // gives Highest, 800, 600, Lowest. The values keep the order of the text.
    const qint32 closing = list.takeLast();
    for (const double value : *values)
        list.append(roundHalfEven(value));
    list.append(closing);
    return true;
}

bool ParsePorogSPECIAL(const QString& text, SpecialTable& table, const QString& section) {
    const auto values = piecesOf(text);
    if (!values) {
        // A 0 here marks the table as off. The other places keep what they held, so a reader must
        // look at this one first.
        table[0] = 0;
        return false;
    }
    const bool wind = windKind(section);
    // For "800,600" the values go to places 2 and 3, and at ends as 4, the place of the closing
    // sentinel, which table[0] then records. The table needs room for MaxThresholds plus three
    // entries.
    int at = SpecialFirstValue;
    for (const double value : *values)
        table[at++] = static_cast<float>(value);
    table[1] = wind ? sentinel::Lowest : sentinel::Highest;
    table[at] = wind ? sentinel::HighestWind : sentinel::Lowest;
    table[0] = static_cast<float>(at);
    // The run includes the closing sentinel, so the first and last values are also held within the
    // sentinels. Equal neighbours fail too: "800,800" turns the table off.
    for (int i = SpecialFirstValue; i <= at; ++i) {
        const bool inOrder = wind ? table[i] > table[i - 1] : table[i] < table[i - 1];
        if (!inOrder) {
            table[0] = 0;
            return false;
        }
    }
    return true;
}

// An empty path means that no file is named; both readers test for it before they open anything.
QString thresholdFilePath(const Workstation& station) {
    const QString& name = station.settings.Special_P;
    return name.isEmpty() ? QString{} : station.settings.PathWork.subfolder("izmerit").file(name);
}

void ReadPorogSPECI(Workstation& station) {
    Thresholds& thresholds = station.thresholds;
    const QString path = thresholdFilePath(station);
    if (path.isEmpty()) {
        for (const SpeciRow& row : SpeciRows)
            thresholds.*row.list = emptyList(row.order);
        return;
    }
    // A file that is not there has no keys.
    const IniFile file = IniFile::load(path);
    for (const SpeciRow& row : SpeciRows) {
        QList<qint32>& list = thresholds.*row.list;
        const QString value = valueOf(file, row.section, row.key);
        if (value.isEmpty() || !ParsePorogSPECI(value, list, row.order)) {
            // Needed for both failures: an empty value never reaches the parser, so the list could
            // still hold earlier thresholds.
            list = emptyList(row.order);
            station.notices.ShowMSG(missingValues(row.shownSection, row.key, path,
                                                  QString{"Формирование SPECI по \""} + row.subject + "\""));
            continue;
        }
        // Starts as if the weather were at its best: from Highest, 800, 600, Lowest the worse
        // limit is 800 and the better one the sentinel. list[1] is a real threshold, as a
        // successful parse adds at least one.
        PorogPara& bracket = station.reports.TekPorogSPECI[row.kind];
        bracket.PorogUhudsh = static_cast<float>(list[1]);
        bracket.PorogUluchsh = static_cast<float>(list[0]);
    }
}

void ReadPorogSPECIAL(Workstation& station) {
    const QString path = thresholdFilePath(station);
    // Without a file name the tables, boxes and page stay as they are, and no notice appears.
    if (path.isEmpty()) return;
    Panel& panel = station.panel;
    if (!QFileInfo{path}.isFile()) {
        station.notices.ShowMSG("  Не найден файл порогов для SPECIAL - " + path + "\n" +
                                "формирование сообщений SPECIAL будет исключено из программы");
        panel.TabReport.setItemVisible(report_page::SpecialThresholds, false);
        return;
    }
    const IniFile file = IniFile::load(path);
    int failed = 0;
    for (const SpecialRow& row : SpecialRows) {
        SpecialTables& tables = station.thresholds.PorogSPECIAL[row.kind];
        bool valid = false;
        const QString day = valueOf(file, row.section, "day");
        if (day.isEmpty()) {
            station.notices.ShowMSG(
                missingValues(row.section, "day", path, QString{"Формирование SPECI(M) по \""} + row.name + "\""));
        } else if (!ParsePorogSPECIAL(day, tables.day, row.section)) {
            station.notices.ShowMSG(parseError(row, "day", path));
        } else {
            // The night value may be left out and then equals the day's. One that is present but
            // wrong switches off the whole kind, its good day table included.
            const QString night = valueOf(file, row.section, "night");
            if (night.isEmpty()) {
                tables.night = tables.day;
                valid = true;
            } else if (ParsePorogSPECIAL(night, tables.night, row.section)) {
                valid = true;
            } else {
                station.notices.ShowMSG(parseError(row, "night", path));
            }
        }
        if (valid) continue;
        // Both tables are cleared because the day's may have parsed well before the night's
        // failed. The SPECIAL check looks at day[0] alone to see whether a kind is in use.
        tables.day[0] = 0;
        tables.night[0] = 0;
        panel.TextPB[row.box].setEnabled(false);
        panel.TextPG[row.box].setEnabled(false);
        ++failed;
    }
    // The page is hidden only when every kind has failed; a single good one keeps it, with the
    // boxes of the others disabled.
    if (failed == std::ssize(SpecialRows)) {
        panel.TabReport.setItemVisible(report_page::SpecialThresholds, false);
        station.notices.ShowMSG("Отсутствуют или с ошибками пороги для SPECI(M)." + NewLineCR +
                                "Формирование SPECI(M) будет исключено из программы");
    }
}

} // namespace nuvra::observer
