/*
 * Reads the visibility, cloud-base and wind sections into the sensor tables and registers each
 * kit's line with the exchange. One reader walks the places of a group and then the kits of each
 * place. A SensorGroup tells it what differs: names, period limits, accepted types and callbacks
 * into the tables and the panel. The three public functions build such a group, run the reader
 * over it and finish with what only their group needs. A kit that cannot be set up is reported
 * through the notices and left out, and reading goes on with the next.
 */
#include "observer/acquisition/sensor_sections.h"

#include "common/colors.h"
#include "common/leading_number.h"
#include "common/rounding.h"
#include "common/settings_file.h"
#include "observer/acquisition/fi1_switch.h"
#include "observer/acquisition/section_notices.h"
#include "observer/base/wind_state.h"

#include <QFileInfo>

#include <array>
#include <functional>
#include <span>

namespace nuvra::observer {
namespace {

/// How a type of kit comes to work.
enum class Registration { DescriptionFile, Simulated, OwnLines };

// One accepted value of "Istochnik_dannih". The text is UTF-8 and is compared without regard to
// case; the remaining members tell readKit what else to do for such a kit.
struct KitType {
    const char* text;
    IzmTip tip;
    Registration registration;
    bool selects = true;         ///< a working kit of this type puts its place in use
    int calibrationSets = 0;     ///< how many sets of coefficients the section gives
    bool reedSwitchMask = false; ///< the section gives "GerKon"
};

/// What sets the sensor sections of one group apart from the others'. Places are numbered as in the sections.
struct SensorGroup {
    // Together with a place number the stem makes the section name: "DATCHIK_WIND" and 1 give
    // "DATCHIK_WIND1".
    QString stem;     ///< of the section names
    QString fileStem; ///< of the description files
    std::vector<int> places;
    // Stays in force when the shared period key is missing or outside the two limits below; no
    // notice is given for that.
    int defaultPeriod;
    int leastPeriod;
    int greatestPeriod;
    // Also picks how the count is read: as written, so that a negative number comes through and is
    // reported like one above 2.
    bool refusesNegativeCount;
    /// Where each kit has a period key of its own, read before the kits; otherwise one key serves both.
    std::function<void(const SettingsFile& file, const QString& section, ByKit<IzmeritSlot>& kits)> readPeriods;
    std::vector<KitType> types;
    /// Kit 1's default name and kit 2's, when it has one of its own.
    std::function<QString(int place)> mainName;
    // With nullopt the reserve kit keeps the main kit's default name.
    std::function<std::optional<QString>(int place)> reserveName;
    bool namesBothKits; ///< a name names both kits in messages, whichever kit's keys are read

    // Must return the live table entry, not a copy, since the reader fills the slots through this
    // reference.
    std::function<ByKit<IzmeritSlot>&(int place)> kits;
    std::function<Selection&(int place)> selector;
    std::function<void(int place)> hide;
    /// Before the kits are read and after each of them.
    std::function<void(int place, const ByKit<IzmeritSlot>& kits, bool beforeKits)> showNames;
    /// After the kit's period and name, before its type.
    std::function<void(const SettingsFile& file, const QString& section, int place, Kit kit, IzmeritSlot& slot)>
        readKitKeys;
    /// Registers a kit on a line of its own from its description file; false leaves it out.
    std::function<bool(const QString& path, int place, Kit kit)> openOwnLine;
};

// Ends both the description file's name and the per-kit keys, so the main kit of wind place 1 is
// described in "WIND1M.KOM".
QString suffixOf(Kit kit) {
    return kit == Kit::Main ? "M" : "R";
}

namespace notice {

QString periodWrong(const QString& section) {
    return " В файле kova2_n.INI  неправильно определён период опроса в " + section + NewLineCR +
           " Будет установлено 60 секунд";
}

} // namespace notice

/// The scheme that every group's sections follow.
class SectionReader {
public:
    // Keeps references only, the group included, so the group must outlive the reader. The
    // settings file is taken once here and serves all the places.
    SectionReader(const SensorGroup& group, Workstation& station, DeviceExchange& exchange, KOMPortList& registry)
        : m_group{group}, m_station{station}, m_exchange{exchange}, m_registry{registry}, m_file{
                                                                                              station.settingsFile()} {}

    /// `check` may stop the reading at a place, before its kits; it is told the place and its count of kits.
    bool read(const std::function<bool(int place, const QString& section, std::optional<int> count)>& check = {}) {
        for (const int place : m_group.places) {
            const QString section = m_group.stem + QString::number(place);
            // Where a negative count is refused, -1 is one too.
            const std::optional<int> given = m_group.refusesNegativeCount
                                                 ? m_file.integerAsWritten(section, "Kolizmerit")
                                                 : m_file.integer(section, "Kolizmerit");
            // A missing count is treated as zero kits.
            int count = given.value_or(0);
            // A count of 3 gives the notice and then goes on as 0, so the place is still reset
            // below but none of its kits is read.
            if (count > 2 || (m_group.refusesNegativeCount && count < 0)) {
                m_station.notices.ShowMSG(section_notice::tooManyKits(section));
                m_group.hide(place);
                count = 0;
            }
            // The check gets the count as it was read, not the corrected one: a count of 3 reaches
            // it as 3 and is not mistaken for a place without kits.
            if (check && !check(place, section, given)) return false;

            ByKit<IzmeritSlot>& kits = m_group.kits(place);
            // Both slots are overwritten even where the place has fewer kits, so nothing from an
            // earlier reading stays in the tables.
            IzmeritSlot fresh;
            fresh.Period_Oprosa = m_group.defaultPeriod;
            fresh.Name_Param = m_group.mainName(place);
            kits[Kit::Main] = fresh;
            kits[Kit::Reserve] = fresh;
            if (const auto name = m_group.reserveName(place)) kits[Kit::Reserve].Name_Param = *name;
            // No kit is in use until one is registered. This has to come before the kits are read,
            // because readKit sets the selector.
            m_group.selector(place) = std::nullopt;
            m_group.showNames(place, kits, true);

            // Also takes in a negative count in a group that does not refuse one.
            if (count <= 0) {
                m_group.hide(place);
                continue;
            }
            // Has to run after the slots were reset, which would undo its periods, and before
            // readKit, which then leaves the periods alone.
            if (m_group.readPeriods) m_group.readPeriods(m_file, section, kits);
            for (int k = 1; k <= count; ++k)
                readKit(place, section, Kit{k}, kits);
        }
        return true;
    }

    // Covers all places of the group together, so it is meaningful only after read() has finished.
    bool anyConfigured() const { return m_anyConfigured; }

private:
    /// Name_Param names the kit, or both kits in a group that names them together.
    void readName(const QString& section, Kit kit, ByKit<IzmeritSlot>& kits) {
        // A blank name keeps the default Name_Param and leaves NameIzm as it was. Otherwise a name
        // "X" gives "X Основной." to the main kit and "X Резервный." to the reserve. In a group
        // that names both kits the reserve gets its NameIzm even when the section has only a main
        // kit.
        const QString name = m_file.text(section, "Name_Param").value_or("").trimmed();
        if (name.isEmpty()) return;
        kits[kit].Name_Param = name;
        for (const Kit named : Kits)
            if (m_group.namesBothKits || named == kit)
                kits[named].NameIzm = name + (named == Kit::Main ? " Основной." : " Резервный.");
    }

    // Takes one kit from its keys to a working line. The slot gets its type, device and link only
    // after everything that can fail has succeeded, so each early return leaves a kit with its
    // name and period but no registration, and the other kit can still work.
    void readKit(int place, const QString& section, Kit kit, ByKit<IzmeritSlot>& kits) {
        IzmeritSlot& slot = kits[kit];
        slot.K_T1 = {};
        slot.K_T2 = {};
        slot.GerKon = 0;

        // One key serves both kits. In the wind group, with limits 2 to 19, a period of 20 is
        // ignored and the default 3 stays.
        if (!m_group.readPeriods) {
            const int period = m_file.integer(section, "Period_Oprosa").value_or(-1);
            if (period >= m_group.leastPeriod && period <= m_group.greatestPeriod) slot.Period_Oprosa = period;
        }

        readName(section, kit, kits);
        m_group.showNames(place, kits, false);
        // Must follow the period, because the wind group sizes its rings from it. Since it
        // precedes the type, it runs even for a kit that is then left out.
        m_group.readKitKeys(m_file, section, place, kit, slot);

        // Numbered by kit, so kit 2 looks for "Istochnik_dannih2". An empty value means that the
        // count promises more kits than the section lists.
        const QString typeText = m_file.text(section, "Istochnik_dannih" + QString::number(numberOf(kit))).value_or("");
        if (typeText.isEmpty()) {
            m_station.notices.ShowMSG(section_notice::kitsAndListDiffer(section));
            m_group.hide(place);
            return;
        }
        const auto type = std::find_if(m_group.types.begin(), m_group.types.end(), [&typeText](const KitType& t) {
            return typeText.compare(QString::fromUtf8(t.text), Qt::CaseInsensitive) == 0;
        });
        if (type == m_group.types.end()) {
            m_station.notices.ShowMSG(section_notice::unknownType(section));
            return;
        }
        // A simulated kit needs no description file and no device, so it returns before the file
        // is looked for, with its link up at once. Where its type does not select, as in the
        // visibility group, the place is left without a selected kit.
        if (type->registration == Registration::Simulated) {
            slot.Tip = type->tip;
            slot.Svyaz = true;
            m_anyConfigured = true;
            if (type->selects) m_group.selector(place) = Kit::Main;
            return;
        }

        const Folder folder = m_station.settings.PathWork.subfolder("IZMERIT");
        const QString path = folder.file(m_group.fileStem + QString::number(place) + suffixOf(kit) + ".KOM");
        if (!QFileInfo{path}.isFile()) {
            m_station.notices.ShowMSG(section_notice::noDescriptionFile(path, folder.path() + "/"));
            return;
        }
        // Stays 0 for a kit on lines of its own, which has no device number here. For the other
        // types 0 from ReadKOMFile means that the registration failed.
        int device = 0;
        if (type->registration == Registration::OwnLines) {
            if (!m_group.openOwnLine || !m_group.openOwnLine(path, place, kit)) return;
        } else {
            device = ReadKOMFile(path, m_exchange, m_registry, m_station.notices);
            if (device == 0) return;
        }

        slot.hDevice = device;
        slot.Tip = type->tip;
        slot.Svyaz = true;
        m_anyConfigured = true;
        m_group.selector(place) = Kit::Main;
        // Read only for a kit that is registered; the values go on top of the reset made at the
        // start of readKit.
        readCalibration(section, kit, type->calibrationSets, slot);
        if (type->reedSwitchMask) readReedSwitchMask(section, kit, slot);
    }

    // Each key is made of the term, the set and the kit: "K_T_A1M" is A of set 1 for the main kit.
    // With one set, as for the ДВО, only the three keys of set 1 are read. `sets` may not exceed
    // 2, the length of the list it is cut from. A blank key leaves its coefficient as readKit
    // reset it.
    void readCalibration(const QString& section, Kit kit, int sets, IzmeritSlot& slot) {
        const auto terms = std::to_array<std::pair<const char*, float Calibration::*>>(
            {{"A", &Calibration::A}, {"B", &Calibration::B}, {"C", &Calibration::C}});
        const auto all = std::to_array<std::pair<char, Calibration*>>({{'1', &slot.K_T1}, {'2', &slot.K_T2}});
        for (const auto& [set, calibration] : std::span{all}.first(sets)) {
            for (const auto& [term, field] : terms) {
                const QString key = QString{"K_T_"} + term + set + suffixOf(kit);
                const QString value = m_file.text(section, key).value_or("");
                if (!value.trimmed().isEmpty()) calibration->*field = static_cast<float>(leadingNumber(value));
            }
        }
    }

    /// Hexadecimal digits of one byte. A value beyond a byte is no mask of a bit, and leaves none.
    void readReedSwitchMask(const QString& section, Kit kit, IzmeritSlot& slot) {
        const QString value = m_file.text(section, "GerKon" + suffixOf(kit)).value_or("").trimmed();
        if (value.isEmpty()) return;
        // "1F" gives the mask 31, while "1FF" would be 511 and leaves the 0 set by readKit.
        const double mask = leadingNumber("&H" + value);
        if (mask >= 0 && mask <= 255) slot.GerKon = static_cast<quint8>(mask);
    }

    const SensorGroup& m_group;
    Workstation& m_station;
    DeviceExchange& m_exchange;
    KOMPortList& m_registry;
    SettingsFile m_file;
    bool m_anyConfigured = false;
};

// This and endAt turn a section's number straight into the enumerator without a range check, so a
// group's list of places may hold only numbers that its enumeration has.
Place placeAt(int place) {
    return Place{place};
}

End endAt(int end) {
    return End{end};
}

} // namespace

// The callbacks below hold references to this function's locals and arguments. That works because
// the group and the reader both end with the call; neither may be kept for later.
SectionsOutcome ReadDatchikMDV(Workstation& station, DeviceExchange& exchange, KOMPortList& registry,
                               PelengLines& peleng) {
    Panel& panel = station.panel;
    SensorTables& tables = station.sensors;
    for (const Place place : Places)
        for (const Kit kit : Kits)
            station.processing.PelengList1Min[place][kit] = {};
    // The members must stay in the order in which SensorGroup declares them, as designated
    // initializers require.
    const SensorGroup visibility{
        .stem = "DATCHIK_MDV",
        .fileStem = "MDV",
        .places = {0, 1, 2},
        .defaultPeriod = 30,
        .leastPeriod = 1,
        .greatestPeriod = 60,
        .refusesNegativeCount = false,
        .types = {{"ФИ-1", IzmTip::FI1, Registration::DescriptionFile, true, 2},
                  {"ВВ-1", IzmTip::VV1, Registration::DescriptionFile},
                  {"ПЕЛЕНГ", IzmTip::Peleng, Registration::OwnLines},
                  {"Imit", IzmTip::Imit, Registration::Simulated, false}},
        .mainName = [](int place) { return "МДВ измеритель N  " + QString::number(place); },
        .reserveName = [](int) { return std::nullopt; },
        .namesBothKits = false,
        .kits = [&tables](int place) -> ByKit<IzmeritSlot>& { return tables.DatchikMDV[placeAt(place)]; },
        .selector = [&tables](int place) -> Selection& { return tables.ActiveMDV[placeAt(place)]; },
        .hide =
            [&panel](int place) {
                panel.L_MDV[placeAt(place)].setVisible(false);
                panel.L_RVR[placeAt(place)].setVisible(false);
            },
        .showNames = [&panel](int place, const ByKit<IzmeritSlot>& kits,
                              bool) { panel.L_MDV[placeAt(place)].setToolTip(kits[Kit::Main].Name_Param); },
        .readKitKeys =
            [&station](const SettingsFile& file, const QString& section, int, Kit kit, IzmeritSlot& slot) {
                // "MinVal1" belongs to the main kit and "MinVal2" to the reserve. A missing value
                // or one below 1 gives way to the general minimum, rounded to a whole number.
                const int least = file.integer(section, "MinVal" + QString::number(numberOf(kit))).value_or(-1);
                slot.MinVal = least >= 1 ? least : roundHalfEven(station.settings.MinMDV);
            },
        .openOwnLine = [&peleng](const QString& path, int place,
                                 Kit kit) { return peleng.OpenPeleng(path, placeAt(place), kit); },
    };

    SectionReader reader{visibility, station, exchange, registry};
    // Only place 2 with a missing or zero count stops the reading. It is the last in the list, so
    // places 0 and 1 have been read and their lines registered by then.
    const bool goOn = reader.read([&station](int place, const QString& section, std::optional<int> count) {
        if (place != 2 || count.value_or(0) != 0) return true;
        station.notices.messageBox(section_notice::noKits(section));
        station.journal.ZapisGurnal("Закончили работу до исправления параметра Kolizmerit в секции" + section);
        return false;
    });
    if (!goOn) return SectionsOutcome::EndProgram;

    // The working end's labels are shown even if the reading has just hidden them, and they change
    // colour only when no place of the group has a kit.
    const Place working = placeOf(station.RabKurs);
    panel.L_MDV[working].setVisible(true);
    panel.L_RVR[working].setVisible(true);
    if (!reader.anyConfigured()) panel.L_MDV[working].setColors(color::Black, color::PaleCyan);

    // Tells the kit switch which places work on their reserve transmissometer.
    switchFI1Bases(tables, exchange, fi1BaseMask(tables));
    return SectionsOutcome::GoOn;
}

void ReadDatchikNGO(Workstation& station, DeviceExchange& exchange, KOMPortList& registry) {
    Panel& panel = station.panel;
    SensorTables& tables = station.sensors;
    // Captured by value in the two callbacks below, which therefore carry their own copies.
    const auto defaultName = [](int place, const char* kit) {
        return "ВНГО измеритель N  " + QString::number(place) + "." + QString::fromUtf8(kit);
    };
    const SensorGroup clouds{
        .stem = "DATCHIK_NGO",
        .fileStem = "NGO",
        .places = {0, 1, 2},
        .defaultPeriod = 60,
        .leastPeriod = 10,
        .greatestPeriod = 60,
        .refusesNegativeCount = false,
        // Both keys are read whenever the place has a kit, the reserve's too.
        .readPeriods =
            [&station](const SettingsFile& file, const QString& section, ByKit<IzmeritSlot>& kits) {
                for (const Kit kit : Kits) {
                    const QString key = "Period_Oprosa" + QString::number(numberOf(kit));
                    // A missing key becomes -1 and so falls outside the range like a wrong one:
                    // both 5 and no key at all give 60 seconds and a notice.
                    const int period = file.integer(section, key).value_or(-1);
                    if (period >= 10 && period <= 60) {
                        kits[kit].Period_Oprosa = period;
                    } else {
                        kits[kit].Period_Oprosa = 60;
                        station.notices.ShowMSG(notice::periodWrong(section));
                    }
                }
            },
        .types = {{"ДВО", IzmTip::DVO, Registration::DescriptionFile, true, 1},
                  {"ЛВВХ", IzmTip::LVVH, Registration::DescriptionFile},
                  {"ПРОМИНЬ", IzmTip::Promin, Registration::DescriptionFile}},
        .mainName = [defaultName](int place) { return defaultName(place, "Основной"); },
        .reserveName = [defaultName](int place) { return defaultName(place, "Резервный"); },
        .namesBothKits = false,
        .kits = [&tables](int place) -> ByKit<IzmeritSlot>& { return tables.DatchikNGO[placeAt(place)]; },
        .selector = [&tables](int place) -> Selection& { return tables.ActiveNGO[placeAt(place)]; },
        .hide = [&panel](int place) { panel.L_NGO[placeAt(place)].setVisible(false); },
        .showNames = [&panel](int place, const ByKit<IzmeritSlot>& kits,
                              bool) { panel.L_NGO[placeAt(place)].setToolTip(kits[Kit::Main].Name_Param); },
        .readKitKeys = [](const SettingsFile&, const QString&, int, Kit, IzmeritSlot&) {},
    };

    // The lists of processing start empty, and the cloud chart's height axis is logarithmic.
    ProcessingState& processing = station.processing;
    for (const Place place : Places) {
        processing.NGOList10Min[place] = {};
        processing.NGOStateList[place] = {};
    }
    for (const End end : Ends)
        for (const Kit kit : Kits)
            processing.NGOList2Min[end][kit] = {};
    processing.LogScaleNGO = true;

    SectionReader reader{clouds, station, exchange, registry};
    // The result can be ignored: without a check the reading has no way to stop early.
    reader.read();
    // Undoes the hiding of the working end's label when its place has no kits.
    panel.L_NGO[placeOf(station.RabKurs)].setVisible(true);
}

// Unlike the other two groups it refuses a negative count and has no place 0. Its two labels are
// recoloured only when neither end has a registered or simulated kit.
void ReadDatchikWIND(Workstation& station, DeviceExchange& exchange, KOMPortList& registry) {
    Panel& panel = station.panel;
    SensorTables& tables = station.sensors;
    const SensorGroup wind{
        .stem = "DATCHIK_WIND",
        .fileStem = "WIND",
        .places = {1, 2},
        .defaultPeriod = 3,
        .leastPeriod = 2,
        .greatestPeriod = 19,
        .refusesNegativeCount = true,
        .types = {{"МАРК-60", IzmTip::Mark60, Registration::DescriptionFile},
                  {"М63", IzmTip::M63, Registration::DescriptionFile, true, 2, true},
                  {"Imit", IzmTip::Imit, Registration::Simulated}},
        .mainName = [](int end) { return "Основной Ветер. Измерит.N  " + QString::number(end); },
        .reserveName = [](int end) { return "Резервный Ветер. Измерит.N  " + QString::number(end); },
        .namesBothKits = true,
        .kits = [&tables](int end) -> ByKit<IzmeritSlot>& { return tables.DatchikWIND[endAt(end)]; },
        .selector = [&tables](int end) -> Selection& { return tables.ActiveWIND[endAt(end)]; },
        .hide = [&panel](int end) { panel.Winder1[endAt(end)].setVisible(false); },
        .showNames =
            [&panel](int end, const ByKit<IzmeritSlot>& kits, bool beforeKits) {
                panel.L_Fsr2m[endAt(end)].setToolTip(kits[Kit::Main].Name_Param);
                // Shows the reserve kit's default name at first; once a kit has been read, both
                // labels carry the main kit's name.
                panel.L_Vsr2m[endAt(end)].setToolTip(kits[beforeKits ? Kit::Reserve : Kit::Main].Name_Param);
            },
        // The rings of samples hold two minutes of the kit's own period.
        .readKitKeys =
            [&station](const SettingsFile&, const QString&, int end, Kit kit, IzmeritSlot& slot) {
                // Uses the period just read into the slot, so readKit has to settle the period
                // before this callback runs.
                station.processing.VeterRingLen[endAt(end)][kit] = veterRingLength(slot.Period_Oprosa);
            },
        .openOwnLine = {},
    };

    SectionReader reader{wind, station, exchange, registry};
    reader.read();
    if (reader.anyConfigured()) return;
    const End working = station.RabKurs;
    for (Label* label : {&panel.L_Fsr2m[working], &panel.L_Vsr2m[working]}) {
        label->setOpaque(true);
        label->setColors(color::Black, color::LightCyan);
    }
}

} // namespace nuvra::observer
