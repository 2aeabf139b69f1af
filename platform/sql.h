#pragma once

#include "platform/date_time.h"

#include <QStringList>

#include <map>
#include <optional>
#include <variant>
#include <vector>

namespace nuvra {

/// NULL, integer, real or text.
using SqlValue = std::variant<std::monostate, qint64, double, QString>;
using SqlRow = std::vector<SqlValue>;

/// Times are stored as text that sorts in time order and that SQL's date functions read.
inline QString sqlTime(DateTime time) {
    return time.toString("yyyy-MM-dd hh:mm:ss");
}
/// The moment of such a text; nothing when it is not one. Quick, for the many rows of a chart.
std::optional<DateTime> sqlTimeOf(QStringView text);

/// One SQL statement. Its text is the program's own; whatever comes from outside is a bound value.
struct Statement {
    QString sql;
    SqlRow values;                     ///< for the "?" marks, in order
    std::map<QString, SqlValue> named; ///< for marks such as ":DT", by the name with its colon
};

/// All the rows of a query, held in memory.
struct ResultSet {
    QStringList columns;
    std::vector<SqlRow> rows;
};

} // namespace nuvra
