#include "observer/reports/synop.h"

#include "common/no_value.h"

namespace nuvra::observer {
namespace {

/// The elements of L_Synop that the head fills; the others always show Unknown.
enum SynopLabel { Visibility = 9, CloudBase = 10 };

constexpr auto Unknown = "----";

/// A read that fails is tried again this often, and then the head goes without the row.
constexpr int ReadAttempts = 3;

/// Whole metres without leading zeros; nothing for 0.
QString wholeNumber(qint64 value) {
    return value == 0 ? QString{} : QString::number(value);
}

QString cloudBaseCaption(qint64 value) {
    switch (value) {
    case NoData: return Unknown;
    case NGOAbove7500: return ">7500";
    case NGOAbove2000: return ">2000";
    case NGOBelowMin: return "M50";
    case NGOAbove1000: return ">1000";
    default: return wholeNumber(value);
    }
}

QString visibilityCaption(qint64 value) {
    switch (value) {
    case NoData: return Unknown;
    case MDVAboveMax: return ">6000";
    case MDVBelowLimit:
    case MDVBelowRuchMin: return "0";
    default: return wholeNumber(value);
    }
}

std::optional<qint64> number(const SqlValue& value) {
    if (const auto* whole = std::get_if<qint64>(&value)) return *whole;
    if (const auto* real = std::get_if<double>(&value)) return qRound64(*real);
    return std::nullopt;
}

/// The cloud base of the selected cloud-base kit and the visibility of the selected visibility kit at the point,
/// as the row of the term gives them. Either is missing when no selected kit's row was written at that second.
struct TermValues {
    std::optional<qint64> cloudBase;
    std::optional<qint64> visibility;
};

TermValues readTerm(Workstation& station, DayDatabase& database, DateTime term) {
    const Statement query{"SELECT NGO, MDV, IsActiveNGO, IsActiveMDV FROM NGO_MDV_RVR WHERE Kurs = ? AND Vremya = :DT "
                          "ORDER BY MainRes",
                          {qint64{numberOf(placeOf(station.RabKurs))}}};
    std::optional<ResultSet> result;
    for (int attempt = 0; attempt < ReadAttempts && !result; ++attempt)
        result = database.OpenDTRecordset(query, term);
    TermValues values;
    if (!result) return values;
    for (const SqlRow& row : result->rows) {
        if (!values.cloudBase && number(row.at(2)) == 1) values.cloudBase = number(row.at(0));
        if (!values.visibility && number(row.at(3)) == 1) values.visibility = number(row.at(1));
    }
    return values;
}

} // namespace

QString GetKodNGOSynop(float cloudBase) {
    switch (static_cast<int>(cloudBase)) {
    case NoData: return "/";
    case NGOAbove7500: return "9";
    case NGOAbove2000: return "8";
    case NGOBelowMin: return "0";
    case NGOAbove1000: return "6";
    default: break;
    }
    // Each bound belongs to the higher code.
    constexpr std::array<float, 9> bounds{50, 100, 200, 300, 600, 1000, 1500, 2000, 2500};
    int code = 0;
    while (code < std::ssize(bounds) && cloudBase >= bounds[code])
        ++code;
    return QString::number(code);
}

QString GetKodMDVSynop(float) {
    return {};
}

void FormirSynop(Workstation& station, DayDatabase& database, DateTime time) {
    Panel& panel = station.panel;
    const DateTime term = time.startOf(3h);
    panel.LabelSROK[2].setCaption("Срок " + term.toString("hhч.mmмин dd.MM.yyг"));
    for (Label& label : panel.L_Synop)
        label.setCaption(Unknown);

    QString head = "AAXX " + term.toString("ddhh") + "1 " + station.settings.NameMeteo + " 42";
    const TermValues values = readTerm(station, database, term);
    if (values.cloudBase) {
        panel.L_Synop[CloudBase].setCaption(cloudBaseCaption(*values.cloudBase));
        head += GetKodNGOSynop(static_cast<float>(*values.cloudBase));
        head += GetKodMDVSynop(static_cast<float>(values.visibility.value_or(NoData)));
    } else {
        head += "///"; // the places of the cloud-base code and the visibility code
    }
    if (values.visibility) panel.L_Synop[Visibility].setCaption(visibilityCaption(*values.visibility));
    panel.TextSynop.setText(head);
}

} // namespace nuvra::observer
