/*
 * Checks that sqlTimeOf and sqlTime undo each other and that sqlTimeOf refuses malformed texts.
 */
#include "platform/sql.h"
#include "tests/support/testing.h"

namespace nuvra {
namespace {

TEST(SqlTime, ReadsBackWhatItWrites) {
    for (const char* text : {"2031-03-14 00:00:00", "2031-12-31 23:59:59", "2032-02-29 12:07:05"}) {
        const std::optional<DateTime> time = sqlTimeOf(QString{text});
        ASSERT_TRUE(time) << text;
        EXPECT_EQ(*time, at(text));
        EXPECT_EQ(sqlTime(*time), text);
    }
    // 2031 has no 29 February, while 2032 above has one; a trailing space or a leading sign is
    // enough for a refusal.
    for (const char* text :
         {"", "2031-03-14", "2031-03-14 12:00", "2031-03-14T12:00:00", "2031-02-29 12:00:00", "2031-03-14 24:00:00",
          "2031-03-14 12:60:00", "2031-03-1x 12:00:00", "2031-03-14 12:00:00 ", "+031-03-14 12:00:00"})
        EXPECT_FALSE(sqlTimeOf(QString{text})) << text;
}

} // namespace
} // namespace nuvra
