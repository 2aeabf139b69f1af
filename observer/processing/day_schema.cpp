#include "observer/processing/day_schema.h"

#include <array>

namespace nuvra::observer {
namespace {

constexpr auto Integer = "INTEGER";
constexpr auto Real = "REAL";
constexpr auto Text = "TEXT";
constexpr Table::Column Vremya{"Vremya", "TEXT NOT NULL"};

QString textOf(const SqlValue& value) {
    const auto* text = std::get_if<QString>(&value);
    return text ? *text : QString{};
}

} // namespace

// Speeds in m/s, directions in degrees, heights and distances in metres, pressures in hPa, temperatures in °C.
// Any measured column may hold a code of common/no_value.h.
namespace table {

const Table VeterZnacheniya{"VeterZnacheniya",
                            {
                                Vremya,
                                {"Kurs", Integer},     // runway end
                                {"MainRes", Integer},  // kit
                                {"Vsr1m", Real},       // 1-minute mean speed
                                {"Fsr1m", Real},       // 1-minute mean direction
                                {"Vsr2m", Real},       // 2-minute mean speed
                                {"Fsr2m", Integer},    // 2-minute mean direction; 360 north, 0 calm
                                {"Vmax2m", Real},      // gust
                                {"Vp2m", Real},        // mean cross wind
                                {"vpmax2m", Real},     // greatest cross wind
                                {"Vprod2m", Real},     // mean wind along the runway
                                {"vprodmax2m", Real},  // greatest wind along the runway
                                {"IsActive", Integer}, // 1 for the selected kit
                            }};

const Table NGO_MDV_RVR{"NGO_MDV_RVR",
                        {
                            Vremya,
                            {"Kurs", Integer},    // place
                            {"MainRes", Integer}, // kit
                            {"NGO", Integer},
                            {"MDV", Integer},
                            {"RVR", Integer},
                            {"IsActiveNGO", Integer}, // 1 for the selected cloud-base kit
                            {"IsActiveMDV", Integer}, // 1 for the selected visibility kit
                        }};

const Table OsnZnacheniya{"OsnZnacheniya",
                          {
                              Vremya,
                              {"NGO_Ruch", Integer}, // entered by hand: cloud base,
                              {"MDV_Ruch", Integer}, // visibility
                              {"RVR_Ruch", Integer}, // and its RVR
                              {"Tv", Real},          // air temperature
                              {"Vv", Integer},       // relative humidity, %
                              {"PAtm", Real},        // station pressure
                              {"QFE1", Real},
                              {"QFE2", Real},
                              {"QNH", Real},
                              {"DPC", Real},    // dew point
                              {"KodObl", Text}, // code of cloud layer 1, 6 characters
                              {"yavl", Text},   // present weather, 18 characters
                              {"Obl2", Text},   // codes of layers 2 and 3
                              {"Obl3", Text},
                              {"NGO2", Real}, // their heights; 0 for none
                              {"NGO3", Real},
                              {"Vsr_Ruch", Real},   // wind entered by hand: speed,
                              {"Fsr_Ruch", Real},   // direction,
                              {"Vmax_Ruch", Real},  // gust,
                              {"Vp_Ruch", Real},    // cross wind
                              {"Vprod_Ruch", Real}, // and head wind
                          }};

const Table SystemWork{"SystemWork", {Vremya, {"Rabota", Integer}}}; // 1 start, 0 exit

const Table Kurs{"Kurs", {Vremya, {"KursVPP", Integer}}};

} // namespace table

namespace {

constexpr std::array AllTables{&table::VeterZnacheniya, &table::NGO_MDV_RVR, &table::OsnZnacheniya, &table::SystemWork,
                               &table::Kurs};

} // namespace

Statement Table::insert(SqlRow row) const {
    const QString marks = QString{",?"}.repeated(std::ssize(columns)).mid(1);
    return {"INSERT INTO " + name + " VALUES (" + marks + ")", std::move(row)};
}

void createDayTables(Database& database) {
    std::vector<Statement> batch;
    for (const Table* table : AllTables) {
        QStringList columns;
        for (const auto& [name, type] : table->columns)
            columns += QString{name} + ' ' + type;
        batch.push_back({QString{"CREATE TABLE %1 (%2)"}.arg(table->name, columns.join(", "))});
        batch.push_back({QString{"CREATE INDEX %1_Vremya ON %1 (Vremya)"}.arg(table->name)});
    }
    database.execute(batch);
}

// A column of another type would convert what is written into it: a code of digits in an integer column loses its
// leading zeros. So names, order and declared types must all be ours.
void verifyDayTables(Database& database) {
    constexpr int Name = 1, Type = 2; // of a row of table_info
    for (const Table* table : AllTables) {
        QStringList expected;
        for (const auto& [name, type] : table->columns)
            expected += QString{name} + ' ' + QString{type}.section(' ', 0, 0); // the type's name, without constraints
        QStringList found;
        for (const SqlRow& column : database.query({"PRAGMA table_info(" + table->name + ")"}).rows)
            found += textOf(column[Name]) + ' ' + textOf(column[Type]);
        if (found.isEmpty()) throw DatabaseError{"no such table: " + table->name, database.path()};
        if (found.join(',').compare(expected.join(','), Qt::CaseInsensitive) != 0)
            throw DatabaseError{"unexpected columns in table " + table->name, database.path()};
    }
    if (database.query({"PRAGMA quick_check(1)"}).rows != std::vector<SqlRow>{SqlRow{"ok"}})
        throw DatabaseError{"database disk image is malformed", database.path()};
}

} // namespace nuvra::observer
