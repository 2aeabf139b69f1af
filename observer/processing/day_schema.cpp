#include "observer/processing/day_schema.h"

#include <array>

namespace nuvra::observer {
namespace {

constexpr auto Integer = "INTEGER";
constexpr auto Real = "REAL";
constexpr auto Text = "TEXT";
constexpr Table::Column Vremya{"Vremya", "TEXT NOT NULL"};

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

void verifyDayTables(Database& database) {
    for (const Table* table : AllTables) {
        QStringList expected;
        for (const Table::Column& column : table->columns)
            expected += column.name;
        const QStringList found = database.query({"SELECT * FROM " + table->name + " LIMIT 0"}).columns;
        if (found.join(',').compare(expected.join(','), Qt::CaseInsensitive) != 0)
            throw DatabaseError{"unexpected columns in table " + table->name, database.path()};
    }
    if (database.query({"PRAGMA quick_check(1)"}).rows != std::vector<SqlRow>{SqlRow{"ok"}})
        throw DatabaseError{"database disk image is malformed", database.path()};
}

} // namespace nuvra::observer
