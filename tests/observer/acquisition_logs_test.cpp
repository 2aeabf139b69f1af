/*
 * Checks that raw answer lines keep their own times while their day folder is missing and go out
 * ahead of the next line once it exists, and that the waiting text stays bounded. The time comes
 * from the test clock, or is passed in when RawFrameLog is used directly.
 */
#include "common/day_folders.h"
#include "observer/acquisition/frame_logs.h"
#include "tests/support/test_platform.h"

namespace nuvra::observer {
namespace {

struct Logs : testing::Test {
    // Lines stamped with this time instead of the clock's would not match the expected 08:05:09.
    Logs() { logs.setTekVremya(at("2031-03-14 23:59:59")); }
    QByteArray day(const QString& name) const { return outside.files.read("BASE/2031_03/14_03/" + name); }

    TestPlatform outside{"2031-03-14 08:05:09"};
    Folder archive = outside.files.folder().subfolder("BASE");
    FrameLogs logs{outside.clock, archive};
};

TEST_F(Logs, ALineThatFindsNoFolderGoesBeforeTheNextWithItsOwnTime) {
    logs.ZapisKadrLVVH("first\r", 0, 2);
    EXPECT_FALSE(outside.files.has("BASE/2031_03/14_03/LVVH.DAT"));

    MakeArhFolders(archive, QDate{2031, 3, 14});
    outside.clock.advanceTo(at("2031-03-14 08:05:11"));
    logs.ZapisKadrLVVH(QByteArray{"\x02second\x00", 8}, 1, 1);
    logs.ZapisKadrFI("1500", "Vz12345", 2, 1);
    // The text holds a zero byte, so its length must be given: 20 bytes for the first line and 22
    // for the second.
    EXPECT_EQ(day("LVVH.DAT"), (QByteArray{"08:05:09 0R first\r\r\n08:05:11 1M \x02second\x00\r\n", 42}));
    EXPECT_EQ(day("FI.DAT"), "08:05:11 2M 1500 Vz12345\r\n");
}

TEST(RawFrameLog, WhatWaitsIsBoundedByDroppingTheOldestLines) {
    Sandbox files;
    RawFrameLog log{"DVO.DAT"};
    const Folder missing = files.folder().subfolder("none");
    const QByteArray answer(100, 'x');
    for (int n = 0; n < 1000; ++n)
        log.write(missing, at("2031-03-14 08:05:09"), answer, 0, 1);
    // A line is 12 + 100 + 2 = 114 bytes, so 1000 of them make 114000. What is left must still
    // begin at the start of a line.
    EXPECT_LE(log.pending().size(), RawFrameLog::PendingLimit);
    EXPECT_GT(log.pending().size(), RawFrameLog::PendingLimit - 200);
    EXPECT_TRUE(log.pending().startsWith("08:05:09 0M x"));
    log.write(files.folder(), at("2031-03-14 08:05:10"), "last", 0, 1);
    EXPECT_TRUE(log.pending().isEmpty());
    EXPECT_TRUE(files.read("DVO.DAT").endsWith("08:05:10 0M last\r\n"));
}

} // namespace
} // namespace nuvra::observer
