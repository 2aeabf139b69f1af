/*
 * Tests how comma-separated thresholds become lists and tables closed in by sentinels, first
 * through the two parsers alone and then through a whole ini file. ParsePorogSPECI gives a list of
 * whole numbers, and ParsePorogSPECIAL a fixed table with fractions whose element 0 holds the
 * index of the closing sentinel, or 0 when the table is off. ReadPorogSPECI and ReadPorogSPECIAL
 * apply them to the file named in the settings. They store the results in station.thresholds, tell
 * the observer about what is missing or wrong, and switch the panel's boxes and page accordingly.
 */
#include "observer/reports/threshold_file.h"
#include "tests/support/operator.h"
#include "tests/support/test_platform.h"

namespace nuvra::observer {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// Elements 0 to the closing sentinel of a SPECIAL table.
std::vector<float> used(const SpecialTable& table) {
    // Element 0 is an index, not a count of thresholds: in {5, 99999, 1500, 800, 400, -1} it
    // points at the -1, so six elements are copied.
    return {table.begin(), table.begin() + static_cast<int>(table[0]) + 1};
}

/// "v,v,...,v" with `count` values from `first` on, stepping by `step`.
QString series(int first, int step, int count) {
    // For example, series(4000, -100, 3) gives "4000,3900,3800".
    QStringList values;
    for (int n = 0; n < count; ++n)
        values += QString::number(first + n * step);
    return values.join(',');
}

TEST(SpeciList, IsReadBetweenItsSentinelsWithWholeValues) {
    struct Case {
        QString text;
        ThresholdOrder order;
        bool valid;
        QList<qint32> list;
    };
    // The longest list there can be: 39 values between two sentinels, 41 entries in all. A
    // fortieth value is dropped without making the list invalid.
    QList<qint32> first39{sentinel::Lowest};
    for (int n = 1; n <= 39; ++n)
        first39 += n;
    first39 += sentinel::Highest;
    // Falling lists run from 99999 down to -1 and rising ones the other way. Halves go to the even
    // neighbour, so 12.5 becomes 12 and 13.5 becomes 14. A zero is accepted in the rising list but
    // spoils the falling one, and an empty value after a last comma spoils a list that still has
    // room.
    const Case cases[] = {
        {"1500,800,400", ThresholdOrder::Falling, true, {99999, 1500, 800, 400, -1}},
        {"0,5,10", ThresholdOrder::Rising, true, {-1, 0, 5, 10, 99999}},
        {"10,5", ThresholdOrder::Rising, true, {-1, 10, 5, 99999}}, // not tested for order
        {"12.5,13.5", ThresholdOrder::Rising, true, {-1, 12, 14, 99999}},
        {" 7x,8", ThresholdOrder::Rising, true, {-1, 7, 8, 99999}},
        {"450,300,", ThresholdOrder::Falling, false, {99999, -1}},
        {"450,0", ThresholdOrder::Falling, false, {99999, -1}},
        {"none", ThresholdOrder::Falling, false, {99999, -1}},
        {series(1, 1, 40), ThresholdOrder::Rising, true, first39},
        {series(1, 1, 39) + ",", ThresholdOrder::Rising, true, first39}, // full before its last comma
    };
    for (const auto& [text, order, valid, list] : cases) {
        SCOPED_TRACE(text.toStdString());
        // Starts with old values to show that they are replaced even when the text is invalid,
        // where just the two sentinels remain.
        QList<qint32> read{1, 2, 3};
        EXPECT_EQ(ParsePorogSPECI(text, read, order), valid);
        EXPECT_EQ(read, list);
    }
}

TEST(SpecialTable, IsReadWithFractionsAndMustRunStrictly) {
    struct Case {
        QString text;
        QString section;
        std::vector<float> table; // empty when invalid
    };
    // Index 41 is that of the closing -1: the leading sentinel is at 1 and the 39 values, 4000
    // down to 200, are at 2 to 40.
    std::vector<float> falling39{41, 99999};
    for (int n = 0; n < 39; ++n)
        falling39.push_back(static_cast<float>(4000 - 100 * n));
    falling39.push_back(-1);
    // The section name chooses the direction, in either case of letters: the two winds rise from
    // -1 to 9999, while MDV, RVR and NGO fall from 99999 to -1. Unlike in the SPECI lists, equal
    // neighbours or a wrong order make the table invalid. The sentinels take part in that
    // comparison, so 10000 is too high for a wind.
    const Case cases[] = {
        {"1500,800,400", "MDV", {5, 99999, 1500, 800, 400, -1}},
        {"0,5,10", "WIND", {5, -1, 0, 5, 10, 9999}},
        {"12.5", "cross_wind", {3, -1, 12.5, 9999}},
        {series(4000, -100, 40), "RVR", falling39},
        {"5,3", "WIND", {}},
        {"10,10", "CROSS_WIND", {}},
        {"5,10,", "WIND", {}},
        {"10000", "WIND", {}}, // not below the closing sentinel
        {"99999", "NGO", {}},  // not below the leading one
        {"400,800", "RVR", {}},
    };
    for (const auto& [text, section, table] : cases) {
        SCOPED_TRACE(text.toStdString());
        SpecialTable read{};
        // Filled with a value other than 0, so that a 0 in the first element must come from the
        // parser.
        read.fill(7);
        EXPECT_EQ(ParsePorogSPECIAL(text, read, section), !table.empty());
        if (table.empty())
            EXPECT_EQ(read[0], 0);
        else
            EXPECT_THAT(used(read), ElementsAreArray(table));
    }
}

/// A workstation whose threshold file the test writes, with the notices read back.
class ThresholdFile : public testing::Test {
protected:
    ThresholdFile() {
        // Both settings must stand before a read, as the path of the threshold file is made from
        // them.
        station.settings.PathWork = outside.files.folder();
        station.settings.Special_P = "Porogi.ini";
    }

    // The file is written with other capitals than path() asks for, so these tests also need it to
    // be found whatever the case of its name.
    void write(const QString& content) { outside.files.write("IZMERIT/porogi.ini", content.toUtf8()); }
    QString path() const { return outside.files.folder().subfolder("izmerit").file("Porogi.ini"); }

    bool specialPageShown() const { return station.panel.TabReport.items().at(report_page::SpecialThresholds).visible; }

    TestPlatform outside;
    Workstation station{outside.platform()};
    Operator person{station.notices};
};

// Just CROSS_WIND has a night line, so the other kinds have to fall back on the day. The SPECI
// section names differ in case on purpose of the lookup, which ignores it.
constexpr auto Complete = R"([Wind_SPECI]
wind=10,15
[MDV_Speci]
mdv=1500,800,400
[rvr_speci]
rvr=550,300
[NGO_Speci]
ngo=450,300,150
[CROSS_WIND]
day=5,10,12.5
night=4,8
[WIND]
day=10,15
[MDV]
day=1500,800,400
[RVR]
day=550,300
[NGO]
day=300,150
)";

TEST_F(ThresholdFile, AWholeFileFillsEveryListAndTableSilently) {
    write(Complete);
    ReadPorogSPECI(station);
    ReadPorogSPECIAL(station);
    EXPECT_THAT(person.read, IsEmpty());
    const Thresholds& read = station.thresholds;
    EXPECT_THAT(read.PorogSPECIVeter, ElementsAre(-1, 10, 15, 99999));
    EXPECT_THAT(read.PorogSPECIMDV, ElementsAre(99999, 1500, 800, 400, -1));
    EXPECT_THAT(read.PorogSPECIRVR, ElementsAre(99999, 550, 300, -1));
    EXPECT_THAT(read.PorogSPECINGO, ElementsAre(99999, 450, 300, 150, -1));
    // Each SPECI bracket starts at the list's first threshold, with none towards improvement.
    const auto& speci = station.reports.TekPorogSPECI;
    // The wind list is -1, 10, 15, 99999, so the bracket lies between its first two entries, -1
    // and 10; for MDV it lies between 99999 and 1500.
    EXPECT_EQ(speci[speci_kind::Wind].PorogUhudsh, 10);
    EXPECT_EQ(speci[speci_kind::Wind].PorogUluchsh, -1);
    EXPECT_EQ(speci[speci_kind::Mdv].PorogUhudsh, 1500);
    EXPECT_EQ(speci[speci_kind::Mdv].PorogUluchsh, 99999);

    const auto& special = read.PorogSPECIAL;
    EXPECT_THAT(used(special[special_kind::CrossWind].day), ElementsAre(5, -1, 5, 10, 12.5, 9999));
    EXPECT_THAT(used(special[special_kind::CrossWind].night), ElementsAre(4, -1, 4, 8, 9999));
    EXPECT_EQ(special[special_kind::Mdv].night, special[special_kind::Mdv].day); // no night: the day's
    EXPECT_THAT(used(special[special_kind::Ngo].day), ElementsAre(4, 99999, 300, 150, -1));
    EXPECT_TRUE(specialPageShown());
}

TEST_F(ThresholdFile, EachMissingOrInvalidSpeciListIsToldAndStaysEmpty) {
    station.reports.TekPorogSPECI[speci_kind::Mdv].PorogUhudsh = 800;
    // Wind ends in a comma, MDV has no parameter and NGO has an empty one. All three get the same
    // wording; RVR with its single value is valid and is not mentioned.
    write("[Wind_SPECI]\nwind=5,10,\n[MDV_Speci]\n[RVR_Speci]\nrvr=550\n[NGO_Speci]\nngo=\n");
    ReadPorogSPECI(station);
    const QString file = " файла " + path() + "." + NewLineCR;
    EXPECT_THAT(person.read, ElementsAre("Отсутствуют значения в секции [Wind_SPECI], параметр \"wind\"" + file +
                                             "Формирование SPECI по \"Скорости ветра\" будет исключено из программы.",
                                         "Отсутствуют значения в секции [MDV_SPECI], параметр \"mdv\"" + file +
                                             "Формирование SPECI по \"МДВ\" будет исключено из программы.",
                                         "Отсутствуют значения в секции [NGO_SPECI], параметр \"ngo\"" + file +
                                             "Формирование SPECI по \"НГО\" будет исключено из программы."));
    EXPECT_THAT(station.thresholds.PorogSPECIVeter, ElementsAre(-1, 99999));
    EXPECT_THAT(station.thresholds.PorogSPECIMDV, ElementsAre(99999, -1));
    EXPECT_THAT(station.thresholds.PorogSPECIRVR, ElementsAre(99999, 550, -1));
    EXPECT_EQ(station.reports.TekPorogSPECI[speci_kind::Mdv].PorogUhudsh, 800); // kept until the next bracket
}

TEST_F(ThresholdFile, AFailedSpecialKindIsOffAndItsBoxesDisabled) {
    // The night of CROSS_WIND falls where it should rise, the day of WIND ends in a comma, and MDV
    // has a night but no day. A value that is present but wrong is told as an error, a missing one
    // as absent.
    write(R"([CROSS_WIND]
day=5,10
night=8,4
[WIND]
day=10,15,
[MDV]
night=1500
[RVR]
day=550,300
[NGO]
day=300,150
)");
    ReadPorogSPECIAL(station);
    const QString file = " файла " + path() + "." + NewLineCR;
    EXPECT_THAT(person.read, ElementsAre("Ошибка в секции [CROSS_WIND] параметр \"night\"" + file +
                                             "Формирование SPECI(M) по \"Боковому ветру\" будет исключено из программы",
                                         "Ошибка в секции [WIND] параметр \"day\"" + file +
                                             "Формирование SPECI(M) по \"Скорости ветра\" будет исключено из программы",
                                         "Отсутствуют значения в секции [MDV], параметр \"day\"" + file +
                                             "Формирование SPECI(M) по \"МДВ\" будет исключено из программы."));
    const auto& special = station.thresholds.PorogSPECIAL;
    // A bad night puts the kind off by day too.
    for (const int kind : {special_kind::CrossWind, special_kind::Wind, special_kind::Mdv}) {
        EXPECT_EQ(special[kind].day[0], 0) << kind;
        EXPECT_EQ(special[kind].night[0], 0) << kind;
    }
    EXPECT_EQ(special[special_kind::Rvr].day[0], 4);
    const Panel& panel = station.panel;
    // These boxes went off with the three failed kinds; 6 and 7 below stay on with RVR and NGO.
    for (const int box : {5, 9, 8}) {
        EXPECT_FALSE(panel.TextPB[box].isEnabled()) << box;
        EXPECT_FALSE(panel.TextPG[box].isEnabled()) << box;
    }
    for (const int box : {6, 7}) {
        EXPECT_TRUE(panel.TextPB[box].isEnabled()) << box;
        EXPECT_TRUE(panel.TextPG[box].isEnabled()) << box;
    }
    // The page stays as long as one kind still works.
    EXPECT_TRUE(specialPageShown());
}

TEST_F(ThresholdFile, WithoutAnySpecialKindThePageOfSpecialThresholdsHides) {
    write("[MDV_Speci]\nmdv=1500\n[WIND]\nday=0\n");
    ReadPorogSPECIAL(station);
    // One notice for each of the five kinds and a closing one for them all. A lone day=0 does not
    // count as a threshold, and [MDV_Speci] does not stand in for [MDV].
    ASSERT_EQ(person.read.size(), 6);
    EXPECT_EQ(person.read.back(), "Отсутствуют или с ошибками пороги для SPECI(M)." + NewLineCR +
                                      "Формирование SPECI(M) будет исключено из программы");
    EXPECT_FALSE(specialPageShown());
    EXPECT_TRUE(station.panel.SSTab1.items().at(3).visible); // not the minute table
}

TEST_F(ThresholdFile, WithoutTheFileEverySpeciListIsToldOfAndSpecialIsLeftOut) {
    ReadPorogSPECI(station);
    ReadPorogSPECIAL(station);
    // Four notices come from the SPECI lists, one each, but a single one covers all SPECIAL kinds.
    ASSERT_EQ(person.read.size(), 5);
    EXPECT_EQ(person.read.back(), "  Не найден файл порогов для SPECIAL - " + path() +
                                      "\nформирование сообщений SPECIAL будет исключено из программы");
    EXPECT_FALSE(specialPageShown());
    for (const SpecialTables& tables : station.thresholds.PorogSPECIAL)
        EXPECT_EQ(tables.day[0], 0);
}

TEST_F(ThresholdFile, NamingNoFileLeavesEverythingOffSilently) {
    station.settings.Special_P.clear();
    // An old list left in place would go on being used, so it has to shrink to its sentinels even
    // though no file is read.
    station.thresholds.PorogSPECIMDV = {99999, 800, -1};
    ReadPorogSPECI(station);
    ReadPorogSPECIAL(station);
    EXPECT_THAT(person.read, IsEmpty());
    EXPECT_THAT(station.thresholds.PorogSPECIMDV, ElementsAre(99999, -1));
    // Without a file name the page is left alone, unlike the case above where a named file is not
    // found.
    EXPECT_TRUE(specialPageShown());
}

TEST_F(ThresholdFile, OnlyTheFirst125CharactersOfAValueCount) {
    // 31 values of four characters, then a number cut after its first digit.
    write("[Wind_SPECI]\nwind=" + QString{"100,"}.repeated(31) + "2345\n");
    ReadPorogSPECI(station);
    const QList<qint32>& wind = station.thresholds.PorogSPECIVeter;
    ASSERT_EQ(wind.size(), 34);
    EXPECT_EQ(wind[32], 2);
    EXPECT_EQ(wind[33], 99999);
}

} // namespace
} // namespace nuvra::observer
