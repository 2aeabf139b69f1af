/*
 * Checks an archive that keeps one file per hour, with 240 records of 205 characters for marks 15
 * seconds apart, and the grid that shows such an hour. A record is filled in place through
 * TekZapisIAM, directly or by stampFrame, setCourses and MakeSnimok; store then puts it into the
 * table in memory and, scrambled, into the file. The tests that store call InitArhivIAM first,
 * which makes or reloads the hour's file. Expected bytes are built with a key byte read from a
 * freshly made file.
 */
#include "common/scrambled_journal.h"
#include "display/archive_grid.h"
#include "display/hour_archive.h"
#include "platform/code_page.h"
#include "tests/support/test_platform.h"

namespace nuvra::display {
namespace {

using M = ZapisIAM::Member;

constexpr int RecordSize = 205;
constexpr int FileSize = 240 * RecordSize;

// Every character that a record can hold.
const QString AllCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 °%/+-.<>"
                              "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя";

class HourArchiveTest : public testing::Test {
protected:
    QByteArray file(const QString& name) const { return files.read(name); }

    /// The byte that every character of the hour files is combined with, read from an empty record.
    static char scramblingByte() {
        // The static local is initialised once, on the first call, and the extra sandbox is gone
        // when the lambda returns. Unassigned characters are zero, and zero combined by XOR with
        // the key gives the key itself, so byte 0 of an untouched file is enough.
        static const char byte = [] {
            const Sandbox elsewhere;
            const Folder folder = elsewhere.folder();
            HourArchive{folder}.InitArhivIAM(at("2001-11-25 13:00:00"));
            return elsewhere.read("2001_11/25_11/25_13.IAM").at(0);
        }();
        return byte;
    }

    /// A record as its file would hold it, from the plain Windows-1251 bytes.
    static QByteArray scrambled(QByteArray plain) {
        // XOR undoes itself, so the same step would also turn file bytes back into plain ones.
        for (char& byte : plain)
            byte ^= scramblingByte();
        return plain;
    }

    // Members are built in this order: the folder needs the sandbox, and the archive needs the
    // folder.
    Sandbox files;
    Folder PathArh = files.folder();
    HourArchive archive{PathArh};
};

TEST(SlotRule, AFrameGoesToTheNearestMarkAndTheLastSecondsToTheNextHour) {
    // The change-over lies between 7 and 8 seconds past a mark: 12:34:07 gives 34 * 4 = 136,
    // 12:34:08 gives 137. 12:34:53 rounds up to 12:35:00, slot 35 * 4 = 140. From 12:59:53 the
    // nearest mark is the full hour, so the index returns to 0 and the hour, if need be the month,
    // moves on.
    const struct {
        const char* moment;
        const char* hour;
        int slot;
    } cases[] = {
        {"2001-11-25 12:34:07", "2001-11-25 12:00:00", 136}, {"2001-11-25 12:34:08", "2001-11-25 12:00:00", 137},
        {"2001-11-25 12:34:22", "2001-11-25 12:00:00", 137}, {"2001-11-25 12:34:53", "2001-11-25 12:00:00", 140},
        {"2001-11-25 12:00:00", "2001-11-25 12:00:00", 0},   {"2001-11-25 12:59:52", "2001-11-25 12:00:00", 239},
        {"2001-11-25 12:59:53", "2001-11-25 13:00:00", 0},   {"2001-11-30 23:59:59", "2001-12-01 00:00:00", 0},
    };
    for (const auto& c : cases) {
        const Slot slot = slotOf(at(c.moment));
        EXPECT_EQ(slot.hour, at(c.hour)) << c.moment;
        EXPECT_EQ(slot.index, c.slot) << c.moment;
    }
}

TEST(ZapisIAMTest, MembersAreFixedWidthLeftAlignedAndCut) {
    ZapisIAM record;
    EXPECT_TRUE(record.isEmpty());
    // An unassigned member reads as zero characters, which sets it apart from one that was filled
    // with blanks.
    EXPECT_EQ(record.get(M::ZnT), QString(5, QChar{0}));

    record.set(M::VSr1, u"5 ");
    record.set(M::Yavleniya, u"ливневый дождь с грозой");
    record.set(M::OblakaSloy3, u"BKN");
    EXPECT_FALSE(record.isEmpty());
    EXPECT_EQ(record.get(M::VSr1), "5    ");
    EXPECT_EQ(record.get(M::Yavleniya), "ливневый дождь с г");
    EXPECT_EQ(record.get(M::OblakaSloy3), "BKN   ");
    // The last member ends the record, and nothing else was touched.
    EXPECT_EQ(record.text().mid(112, 5), "5    ");
    EXPECT_EQ(record.text().mid(148, 18), "ливневый дождь с г");
    EXPECT_EQ(record.text().mid(199, 6), "BKN   ");
    EXPECT_EQ(record.text().count(QChar{0}), 205 - 5 - 18 - 6);

    // Scrambling is its own inverse. The second check rules out a function that changes nothing,
    // which would pass the first.
    EXPECT_EQ(ShifrZapisIAM(ShifrZapisIAM(record)), record);
    EXPECT_NE(ShifrZapisIAM(record), record);
}

TEST_F(HourArchiveTest, ANewHourGetsAFileOf240EmptyRecordsInItsDayFolder) {
    archive.InitArhivIAM(at("2001-11-25 13:05:10"));

    const QByteArray bytes = file("2001_11/25_11/25_13.IAM");
    ASSERT_EQ(bytes.size(), FileSize);
    EXPECT_EQ(bytes.count(bytes.at(0)), FileSize); // an empty record is 205 equal bytes
    // 13:05:10 is nearer to 13:05:15 than to 13:05:00, hence the added 1.
    EXPECT_EQ(archive.IndexIAM(), 4 * 5 + 1);
    EXPECT_EQ(archive.currentHour(), at("2001-11-25 13:00:00"));
    EXPECT_TRUE(std::ranges::all_of(archive.TablIAM(), &ZapisIAM::isEmpty));
}

TEST_F(HourArchiveTest, ScramblingKeepsEveryCharacterInTheCodePageAndDiffersFromTheJournals) {
    archive.InitArhivIAM(at("2001-11-25 13:00:00"));
    ScrambledJournal journal;
    journal.setPath(files.path("journal"));
    ASSERT_TRUE(journal.append("A"));
    EXPECT_NE(char(file("journal").at(0) ^ 'A'), scramblingByte());
    EXPECT_THAT(int{scramblingByte()}, testing::AnyOf(5, 6, 7, 11)); // those keep every such character in the code page

    // The 137 characters pass through an 18-character member in eight pieces. The last one starts
    // at 126 and holds 11, so it is padded with 7 blanks, which left() cuts off again at the end.
    for (qsizetype start = 0; start < AllCharacters.size(); start += 18) {
        archive.TekZapisIAM().set(M::Yavleniya, AllCharacters.mid(start, 18));
        const QString scrambled = ShifrZapisIAM(archive.TekZapisIAM()).get(M::Yavleniya);
        // A scrambled character outside Windows-1251 would be lost in encoding, and reading could
        // not restore it.
        EXPECT_EQ(decode(encode(scrambled)), scrambled) << AllCharacters.mid(start, 18);
        // Steps of 18 seconds are longer than a slot, so no piece overwrites another: 36 seconds
        // falls into slot 2 and 54 into slot 4.
        archive.store(at("2001-11-25 13:00:00") + start * 1s);
    }
    const auto stored = archive.readHour(at("2001-11-25 13:00:00"));
    QString readBack;
    for (qsizetype start = 0; start < AllCharacters.size(); start += 18)
        readBack += stored[slotOf(at("2001-11-25 13:00:00") + start * 1s).index].get(M::Yavleniya);
    EXPECT_EQ(readBack.left(AllCharacters.size()), AllCharacters);
}

TEST_F(HourArchiveTest, ARecordStandsInItsSlotByteForByte) {
    archive.InitArhivIAM(at("2001-11-25 13:00:00"));
    // The stamp 13:00:18 less the mark 13:00:15 gives the 3 seconds expected below; the handling
    // time 13:00:19 plays no part once there is a mark. Storing at 13:00:20 still finds 13:00:15
    // nearest, slot 1.
    archive.markSlot(QTime{13, 0, 15});
    archive.stampFrame(QTime{13, 0, 19}, QTime{13, 0, 18});
    archive.setCourses("070", 70);
    archive.TekZapisIAM().set(M::SostoyanieVPP, u"сухая");
    archive.TekZapisIAM().set(M::ZnT, u"-12°C");
    archive.TekZapisIAM().set(M::OblakaSloy3, u"OVC");
    EXPECT_TRUE(archive.store(at("2001-11-25 13:00:20")));

    const QByteArray bytes = file("2001_11/25_11/25_13.IAM");
    ASSERT_EQ(bytes.size(), FileSize);
    const QByteArray record = bytes.mid(RecordSize, RecordSize); // record 2, slot 1
    EXPECT_EQ(record.left(27), scrambled("13:00:153  070"
                                         "70 "
                                         "\xF1\xF3\xF5\xE0\xFF     "));
    // The literal is split because C is a hexadecimal digit and would otherwise be read as part of
    // the escape before it.
    EXPECT_EQ(record.mid(140, 5), scrambled("-12\xB0"
                                            "C"));
    EXPECT_EQ(record.mid(199, 6), scrambled("OVC   "));
    EXPECT_EQ(record.mid(27, 113), QByteArray(113, scramblingByte())); // never assigned
    EXPECT_EQ(record.mid(145, 54), QByteArray(54, scramblingByte()));
    // The other records are still empty.
    EXPECT_EQ(bytes.count(scramblingByte()), FileSize - RecordSize + 113 + 54);
}

TEST_F(HourArchiveTest, ARestartInTheSameHourReloadsItsRecords) {
    archive.InitArhivIAM(at("2001-11-25 13:10:00"));
    archive.TekZapisIAM().set(M::ZnQNH, u"1013");
    archive.store(at("2001-11-25 13:10:00"));
    archive.TekZapisIAM().set(M::ZnQNH, u"1012");
    archive.store(at("2001-11-25 13:10:07")); // the same slot, a later frame
    // store leaves the current record as it was, so this copy is what slot 40 must hold after the
    // restart, the later frame having replaced the earlier.
    const ZapisIAM last = archive.TekZapisIAM();

    HourArchive restarted{PathArh};
    restarted.InitArhivIAM(at("2001-11-25 13:20:05"));
    EXPECT_EQ(restarted.TablIAM()[40], last);
    EXPECT_EQ(restarted.TablIAM()[40].get(M::ZnQNH), "1012");
    EXPECT_EQ(restarted.IndexIAM(), 80);
    EXPECT_EQ(std::ranges::count_if(restarted.TablIAM(), &ZapisIAM::isEmpty), 239);
    EXPECT_TRUE(restarted.TekZapisIAM().isEmpty());
}

TEST_F(HourArchiveTest, TheLastSecondsOfAnHourAreTheFirstRecordOfTheNextHourFile) {
    archive.InitArhivIAM(at("2001-11-30 23:59:40"));
    archive.TekZapisIAM().set(M::ZnU, u"95");
    // The nearest mark is midnight, so the record goes to slot 0 of another day, month and file.
    // The table in memory still belongs to 23 o'clock and must not take it.
    archive.store(at("2001-11-30 23:59:56"));

    EXPECT_EQ(file("2001_11/30_11/30_23.IAM").count(file("2001_11/30_11/30_23.IAM").at(0)), FileSize);
    const QByteArray next = file("2001_12/01_12/01_00.IAM");
    ASSERT_EQ(next.size(), FileSize); // made whole before the record went in
    EXPECT_EQ(next.mid(145, 3), scrambled("95 "));
    EXPECT_TRUE(archive.TablIAM()[239].isEmpty());
    EXPECT_EQ(archive.IndexIAM(), 239);

    archive.MakePapkaMesyaca(QDate{2001, 12, 1});
    // The hour change has to load the file that already exists; starting from an empty one would
    // lose the record stored four seconds early.
    archive.SmenaChasaIAM(at("2001-12-01 00:00:00"));
    EXPECT_EQ(archive.TablIAM()[0].get(M::ZnU), "95 ");
    EXPECT_EQ(archive.IndexIAM(), 0);
    EXPECT_EQ(file("2001_12/01_12/01_00.IAM").size(), FileSize);
}

TEST_F(HourArchiveTest, AFileThatCannotBeOpenedStopsNothing) {
    // With its path taken, the archive goes on in memory: the record of 13:00:30 is in slot 2.
    // Reading the hour back gives empty records instead of an error.
    files.obstruct("2001_11/25_11/25_13.IAM");
    archive.InitArhivIAM(at("2001-11-25 13:00:00"));
    archive.TekZapisIAM().set(M::ZnU, u"80");
    archive.store(at("2001-11-25 13:00:30"));
    EXPECT_EQ(archive.TablIAM()[2].get(M::ZnU), "80 ");
    EXPECT_TRUE(files.has("2001_11/25_11/25_13.IAM")); // left as it was
    EXPECT_TRUE(std::ranges::all_of(archive.readHour(at("2001-11-25 13:00:00")), &ZapisIAM::isEmpty));

    // Here a plain file bears the folder's name. store still returns true, so its result does not
    // tell whether the record reached the disk.
    const Folder blocked{files.path("missing/file")};
    HourArchive nowhere{blocked};
    files.write("missing/file", "a file where the archive's folder should be");
    nowhere.InitArhivIAM(at("2001-11-25 13:00:00"));
    nowhere.TekZapisIAM().set(M::ZnU, u"80");
    EXPECT_TRUE(nowhere.store(at("2001-11-25 13:00:30")));
    EXPECT_FALSE(nowhere.TablIAM()[2].isEmpty());
}

TEST_F(HourArchiveTest, TheFrameSetsTheMarkItsSecondsAndTheCourses) {
    ZapisIAM& z = archive.TekZapisIAM();
    archive.stampFrame(QTime{10, 15, 7}, QTime{10, 15, 5}); // no mark since start: the time of handling
    EXPECT_EQ(z.get(M::VremyaMetki), "10:15:07");
    EXPECT_EQ(z.get(M::SekOtMetki), "-2 ");

    // The seconds are stamp minus mark, taken the short way round midnight: 00:00:01 against
    // 23:59:45 is 16, not -86384, and 23:59:58 against 00:00:00 is -2.
    const struct {
        QTime mark, stamp;
        const char* seconds;
    } cases[] = {
        {{10, 15, 15}, {10, 15, 13}, "-2 "}, {{10, 15, 15}, {10, 15, 30}, "15 "}, {{10, 15, 15}, {10, 15, 15}, "0  "},
        {{23, 59, 45}, {0, 0, 1}, "16 "},    {{0, 0, 0}, {23, 59, 58}, "-2 "},
    };
    for (const auto& c : cases) {
        archive.markSlot(c.mark);
        archive.stampFrame(c.mark.addSecs(3), c.stamp);
        EXPECT_EQ(z.get(M::VremyaMetki), c.mark.toString("hh:mm:ss"));
        EXPECT_EQ(z.get(M::SekOtMetki), c.seconds) << c.stamp.toString();
    }

    archive.setCourses("070", 70);
    EXPECT_EQ(z.get(M::KursPrinyat), "070");
    EXPECT_EQ(z.get(M::KursOtobr), "70 ");
    archive.setCourses("25", 360);
    EXPECT_EQ(z.get(M::KursPrinyat), "25 ");
    EXPECT_EQ(z.get(M::KursOtobr), "360");
}

TEST_F(HourArchiveTest, TheSnapshotTakesEachCaptionByItsRule) {
    Panel panel;
    // A value in м/с is the text before the blank, and a caption without a blank, such as 12,
    // gives blanks. ZnQFE2 does not accept a caption in гПа alone. 600 BKN is split over two
    // members, while OVERCAST leaves the first blank and is cut to 6 in the second. A label in two
    // rows needs the same caption in both, since the later setCaption replaces the earlier.
    const struct {
        Label& label;
        const char* caption;
        M member;
        const char* stored;
    } cases[] = {
        {panel.Lisva[5], "5 м/с", M::VSr1, "5    "},
        {panel.Lisva[14], "12", M::VSr2, "     "},
        {panel.Lisva[6], "11 м/с", M::VMax1, "11   "},
        {panel.Lisva[4], "250°", M::FSr1, "250"},
        {panel.Lisva[1], "240°", M::FMin1, "240"},
        {panel.Lisva[11], "280°", M::FMax2, "280"},
        {panel.Lisva[36], "100%", M::ZnU, "100"},
        {panel.Lisva[30], "1013 гПа (760 мм)", M::ZnQNH, "1013"},
        {panel.Lisva[33], "751мм (1001 гПа)", M::ZnQFE1, "751 "},
        {panel.Lisva[40], "1001 гПа", M::ZnQFE2, "    "},
        {panel.Lisva[34], "-12°C", M::ZnT, "-12°C"},
        {panel.Lisva[35], "-15°C", M::ZnTd, "-15°C"},
        {panel.Lisva[26], "10 км", M::ZnMDV0, "10 км "},
        {panel.Lisva[24], "1500 м", M::ZnMDV1, "1500 м"},
        {panel.Lisva[29], "<50", M::ZnRVR2, "<50    "},
        {panel.Lisva[18], "BLW 200", M::ZnNGO1, "BLW 2"},
        {panel.Lisva[38], "сухая", M::SostoyanieVPP, "сухая     "},
        {panel.Lisva[17], "7 м/с", M::BokMax2, "7    "},
        {panel.Lisva[7], "4 м/с", M::ProdMax2, "4    "},
        {panel.L_KNGO[0], "SCT020", M::Oblaka, "SCT020"},
        {panel.L_KNGO[1], "600 BKN", M::NGOSloy2, "600  "},
        {panel.L_KNGO[1], "600 BKN", M::OblakaSloy2, "BKN   "},
        {panel.L_KNGO[2], "OVERCAST", M::NGOSloy3, "     "},
        {panel.L_KNGO[2], "OVERCAST", M::OblakaSloy3, "OVERCA"},
        {panel.CABOK, "ливневый дождь с грозой", M::Yavleniya, "ливневый дождь с г"},
    };
    for (const auto& c : cases)
        c.label.setCaption(c.caption);
    // These two must be visible for their captions to be taken. The captions given to 8 and 0 must
    // leave blanks, checked with BokMax1 and ProdMax1.
    panel.Lisva[17].setVisible(true);
    panel.Lisva[7].setVisible(true);
    panel.Lisva[8].setCaption("7 м/с"); // hidden, as the settings leave it
    panel.Lisva[0].setCaption("3 м/с");
    archive.markSlot(QTime{10, 0, 0});
    archive.setCourses("250", 250);

    archive.MakeSnimok(panel);
    const ZapisIAM& z = archive.TekZapisIAM();
    for (const auto& c : cases)
        EXPECT_EQ(z.get(c.member), c.stored) << c.caption;
    EXPECT_EQ(z.get(M::BokMax1), "     ");
    EXPECT_EQ(z.get(M::ProdMax1), "     ");
    EXPECT_EQ(z.get(M::ZnRVR0), "       "); // a label that shows nothing
    EXPECT_EQ(z.get(M::VremyaMetki), "10:00:00");
    // No stampFrame came before, so this member stays unassigned: zeros, against the blanks that
    // the snapshot writes for a label without text.
    EXPECT_EQ(z.get(M::SekOtMetki), QString(3, QChar{0}));
    EXPECT_EQ(z.get(M::KursOtobr), "250");
}

class ArchiveGridTest : public HourArchiveTest {
protected:
    ZapisIAM withCourse(const char* course) {
        ZapisIAM record;
        record.set(M::KursPrinyat, QString{course});
        return record;
    }

    Grid grid;
    Label title;
};

TEST_F(ArchiveGridTest, TitlesCarryTheDesignatorsOfBothEnds) {
    // The designator is the course divided by ten and rounded, with 36 in place of 0, so 355 and 4
    // both give 36. The other end lies 180 degrees away: 250 - 180 = 70 gives 07.
    const struct {
        int KursSleva;
        const char *p, *q;
    } cases[] = {{250, " 25", " 07"}, {360, " 36", " 18"}, {180, " 18", " 36"}, {355, " 36", " 18"}, {4, " 36", " 18"}};
    for (const auto& c : cases) {
        SetGridZagolovok(grid, c.KursSleva);
        EXPECT_EQ(grid.cell(0, 2), QString{"ddd\r"} + c.p) << c.KursSleva;
        EXPECT_EQ(grid.cell(0, 15), QString{"vvm\r"} + c.q) << c.KursSleva;
        EXPECT_EQ(grid.cell(0, 40), QString{"Sec_кон\r"} + c.q) << c.KursSleva;
    }
    EXPECT_EQ(grid.rows(), 241);
    EXPECT_EQ(grid.columns(), 41);
    EXPECT_EQ(grid.fixedRows(), 1);
    EXPECT_EQ(grid.fixedColumns(), 1);
    EXPECT_EQ(grid.cell(0, 0), "");
    EXPECT_EQ(grid.cell(0, 1), "Курс");
    EXPECT_EQ(grid.cell(0, 17), "МДВ\rсер");
    EXPECT_EQ(grid.cell(0, 30), "ВНГО\rСлой 3");
    EXPECT_EQ(grid.cell(0, 32), "Td\r°C");
    EXPECT_EQ(grid.cell(0, 7), "");
    // Width 0 hides a column; here these are 5, 7, 12, 14 and 25.
    std::vector<int> widths;
    for (int c = 0; c < 41; ++c)
        widths.push_back(grid.columnWidth(c));
    EXPECT_EQ(widths, (std::vector<int>{700, 500, 500, 500, 500, 0,   500, 0,   550,  500, 500, 500, 0,   500,
                                        0,   550, 700, 800, 700, 800, 800, 800, 2000, 800, 700, 0,   700, 700,
                                        700, 700, 700, 700, 700, 700, 700, 700, 700,  700, 700, 700, 700}));
}

TEST_F(ArchiveGridTest, TheCurrentHourComesFromMemoryUpToItsLatestRecord) {
    archive.InitArhivIAM(at("2001-11-25 12:00:00"));
    archive.TekZapisIAM() = withCourse("250");
    archive.TekZapisIAM().set(M::FSr1, u"7");
    archive.store(at("2001-11-25 12:00:00"));
    archive.TekZapisIAM() = withCourse("070");
    archive.store(at("2001-11-25 12:25:00")); // slot 100, then the program restarts earlier
    HourArchive restarted{PathArh};
    restarted.InitArhivIAM(at("2001-11-25 12:10:00"));
    restarted.TekZapisIAM() = withCourse("250");
    restarted.store(at("2001-11-25 12:20:05")); // slot 80
    // Makes sure that row 101 is empty below because the record lies past the latest one, not
    // because it failed to load.
    ASSERT_FALSE(restarted.TablIAM()[100].isEmpty());

    SetGridZagolovok(grid, 250);
    // Row 0 holds the titles, so slot 80 is in row 81, the last to show values at 12:20:05. The
    // times run on to the end of the hour.
    OtobrChasIAM(grid, title, at("2001-11-25 12:00:00"), at("2001-11-25 12:20:05"), restarted);
    EXPECT_EQ(title.caption(), "Значение метеорологических велечин с 12час по 13час 25.11.2001");
    EXPECT_EQ(grid.cell(0, 2), "ddd\r 25");
    EXPECT_EQ(grid.cell(1, 0), "12:00:00");
    EXPECT_EQ(grid.cell(1, 1), "250");
    EXPECT_EQ(grid.cell(1, 2), "7  ");
    EXPECT_EQ(grid.cell(1, 3), ""); // never assigned
    EXPECT_EQ(grid.cell(81, 0), "12:20:00");
    EXPECT_EQ(grid.cell(81, 1), "250");
    EXPECT_EQ(grid.cell(101, 0), "12:25:00");
    EXPECT_EQ(grid.cell(101, 1), "");
    EXPECT_EQ(grid.cell(240, 0), "12:59:45");

    // From the file, the same hour seen later holds both.
    OtobrChasIAM(grid, title, at("2001-11-25 12:00:00"), at("2001-11-25 13:00:01"), restarted);
    EXPECT_EQ(grid.cell(101, 1), "070");
    EXPECT_EQ(grid.cell(0, 2), "ddd\r 25");
}

TEST_F(ArchiveGridTest, OtherHoursComeFromTheirFilesOrShowEmptyRows) {
    archive.InitArhivIAM(at("2001-11-25 23:00:00"));
    archive.TekZapisIAM() = withCourse("250");
    archive.TekZapisIAM().set(M::BokMax1, u"5 ");
    archive.store(at("2001-11-25 23:59:45"));
    archive.SmenaChasaIAM(at("2001-11-26 00:00:00"));

    SetGridZagolovok(grid, 70);
    // The hour after 23 is written as 00, while the date stays that of the hour's beginning. Slot
    // 239 is in the last row, 240.
    OtobrChasIAM(grid, title, at("2001-11-25 23:00:00"), at("2001-11-26 00:00:10"), archive);
    EXPECT_EQ(title.caption(), "Значение метеорологических велечин с 23час по 00час 25.11.2001");
    EXPECT_EQ(grid.cell(240, 0), "23:59:45");
    EXPECT_EQ(grid.cell(240, 1), "250");
    EXPECT_EQ(grid.cell(240, 6), "5    ");
    EXPECT_EQ(grid.cell(240, 5), ""); // hidden columns get no text
    EXPECT_EQ(grid.cell(239, 1), "");

    OtobrChasIAM(grid, title, at("2001-11-25 10:00:00"), at("2001-11-26 00:00:10"), archive);
    EXPECT_EQ(grid.cell(1, 0), "10:00:00");
    EXPECT_EQ(grid.cell(2, 0), "10:00:15");
    // There is no file for 10 o'clock, yet the text of the hour shown before has to go. ASSERT
    // stops at the first wrong cell out of 9600.
    for (int r = 1; r <= 240; ++r)
        for (int c = 1; c < 41; ++c)
            ASSERT_EQ(grid.cell(r, c), "") << r << " " << c;
}

} // namespace
} // namespace nuvra::display
