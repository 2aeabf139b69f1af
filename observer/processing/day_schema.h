#pragma once

#include "platform/database.h"

#include <vector>

namespace nuvra::observer {

/// A table of the day database. Rows are inserted by position, so the order of the columns is part of the format.
struct Table {
    struct Column {
        const char* name;
        const char* type;
    };

    QString name;
    std::vector<Column> columns; ///< the first is always Vremya, the time of the row

    /// `row` has a value for every column.
    Statement insert(SqlRow row) const;
};

namespace table {
extern const Table VeterZnacheniya; ///< wind, for each runway end and kit
extern const Table NGO_MDV_RVR;     ///< cloud base, visibility and RVR, for each place and kit
extern const Table OsnZnacheniya;   ///< the values of which the station has one
extern const Table SystemWork;      ///< starts and orderly exits
extern const Table Kurs;            ///< the runway's course, at each start and each new day
} // namespace table

/// Fills an empty database with the tables.
void createDayTables(Database& database);

/// Throws DatabaseError unless the file is sound and has every table with exactly its columns.
void verifyDayTables(Database& database);

} // namespace nuvra::observer
