/*
 * Sets up the barometer's group and the three ИТВ channels' groups from their sections of the
 * settings file. Both readers work alike: the group is reset and given defaults, then AirSection
 * reads the count of kits, the period and the name, and sets up the kits one by one, registering
 * the device of a real one through its description file. The defaults have to be in place first,
 * because a missing or unfit entry leaves them standing. Reading the ИТВ also reads the soil
 * sensors at its end.
 */
#include "observer/acquisition/air_sections.h"

#include "common/colors.h"
#include "common/leading_number.h"
#include "common/settings_file.h"
#include "observer/acquisition/section_notices.h"
#include "observer/acquisition/soil.h"

#include <QFileInfo>

#include <array>
#include <span>

namespace nuvra::observer {
namespace {

QString letterOf(Kit kit) {
    // The letter ends both the name of the description file and the keys of the coefficients.
    return kit == Kit::Main ? "M" : "R";
}

/// A kit type that the sections name, and the stem of its description files.
struct AirType {
    const char* text;
    IzmTip tip;
    const char* fileStem; ///< none for a simulated kit
};

constexpr auto BarTypes = std::to_array<AirType>({{"Imit", IzmTip::Imit, nullptr}, {"БАР1", IzmTip::BAR1, "BAR_"}});
// The three ИТВ names give the same type and differ in the description file they lead to.
constexpr auto ItvTypes = std::to_array<AirType>({{"Imit", IzmTip::Imit, nullptr},
                                                  {"ИТВ_Тв", IzmTip::ITV, "TEMP_"},
                                                  {"ИТВ_Вл", IzmTip::ITV, "HUM_"},
                                                  {"ИТВ_Ос", IzmTip::ITV, "RAIN_"}});

/// What the two readers share: the count of kits, the period, the name, and each kit's type and line.
class AirSection {
public:
    AirSection(Workstation& station, DeviceExchange& exchange, KOMPortList& registry, QString section)
        : m_station{station}, m_exchange{exchange},
          m_registry{registry}, m_file{station.settingsFile()}, m_section{std::move(section)} {}

    /// 0 to 2; more gives notice and none.
    int count() {
        // A missing or negative count is 0, which means no kits. A count of 3 is not cut to 2: the
        // whole section is passed over, and tooMany() answers correctly only after this call.
        const int count = m_file.integer(m_section, "Kolizmerit").value_or(0);
        if (count <= 2) return std::max(count, 0);
        m_station.notices.ShowMSG(section_notice::tooManyKits(m_section));
        m_tooMany = true;
        return 0;
    }
    bool tooMany() const { return m_tooMany; }

    void readPeriodAndName(AirGroup& group, int least) const {
        // A missing period reads as -1 and fails the test below like any other unfit one. For the
        // barometer, with `least` at 10, both 5 and 61 keep the default of 30.
        const int period = m_file.integer(m_section, "Period_Oprosa").value_or(-1);
        if (period >= least && period <= 60) group.Period_Oprosa = period;
        const QString name = m_file.text(m_section, "Name_Param").value_or("").trimmed();
        if (!name.isEmpty()) group.Name_Param = name;
    }

    enum class KitRead {
        SetUp,
        NotSetUp,     ///< told of
        Unlisted,     ///< no type: told of
        Unregistered, ///< the description file told of its own fault
    };

    /// A kit that is not set up has been told of.
    KitRead readKit(AirGroup& group, Kit kit, std::span<const AirType> types) {
        const QString typeText =
            m_file.text(m_section, "Istochnik_dannih" + QString::number(numberOf(kit))).value_or("");
        // An empty type means that the section counts more kits than it lists, so it gets a notice
        // of its own and not the one for an unknown type.
        if (typeText.isEmpty()) {
            m_station.notices.ShowMSG(section_notice::kitsAndListDiffer(m_section));
            return KitRead::Unlisted;
        }
        const auto type = std::ranges::find_if(types, [&typeText](const AirType& t) {
            return typeText.compare(QString::fromUtf8(t.text), Qt::CaseInsensitive) == 0;
        });
        if (type == types.end()) {
            m_station.notices.ShowMSG(section_notice::unknownType(m_section));
            return KitRead::NotSetUp;
        }
        AirKit& slot = group.kits[kit];
        // A simulated kit has no device to register, so it is ready at once and needs no
        // description file.
        if (!type->fileStem) {
            slot.Tip = type->tip;
            group.Svyaz = true;
            group.Active = Kit::Main;
            return KitRead::SetUp;
        }
        const Folder folder = m_station.settings.PathWork.subfolder("IZMERIT");
        // For the main kit of type "ИТВ_Тв" this is TEMP_M.KOM in the IZMERIT folder.
        const QString path = folder.file(type->fileStem + letterOf(kit) + ".KOM");
        if (!QFileInfo{path}.isFile()) {
            m_station.notices.ShowMSG(section_notice::noDescriptionFile(path, folder.path() + "/"));
            return KitRead::NotSetUp;
        }
        const int device = ReadKOMFile(path, m_exchange, m_registry, m_station.notices);
        // The slot is written only once there is a device, so a kit whose file fails stays without
        // a handle or type from this reading.
        if (device == 0) return KitRead::Unregistered;
        slot.hDevice = device;
        slot.Tip = type->tip;
        group.Active = Kit::Main;
        group.Svyaz = true;
        return KitRead::SetUp;
    }

    /// A key that is missing or blank keeps the value.
    void readNumber(const QString& key, float& value) const {
        const QString text = m_file.text(m_section, key).value_or("");
        if (!text.trimmed().isEmpty()) value = static_cast<float>(leadingNumber(text));
    }

private:
    Workstation& m_station;
    DeviceExchange& m_exchange;
    KOMPortList& m_registry;
    SettingsFile m_file;
    QString m_section;
    bool m_tooMany = false;
};

void showFaultLook(Label& label) {
    // The same look that AirPolls gives a lost link, so a sensor that could not be set up appears
    // as one without connection.
    label.setVisible(true);
    label.setOpaque(true);
    label.setColors(color::Black, color::LightCyan);
}

} // namespace

void ReadDatchikBAR(Workstation& station, DeviceExchange& exchange, KOMPortList& registry) {
    AirGroup& group = station.sensors.DatchikBAR;
    Label& label = station.panel.L_BAR;
    AirSection section{station, exchange, registry, "DATCHIK_BAR"};
    const int count = section.count();
    // Saved over the reset below, so that reading the settings again does not grant the group new
    // repeats of failed control commands.
    const int failedCommands = group.SchetKomand;
    group = AirGroup{};
    group.SchetKomand = failedCommands;
    group.Period_Oprosa = 30;
    group.Name_Param = "Атм.давление на ОПН";
    label.setToolTip(group.Name_Param);

    bool hidden = section.tooMany() || count == 0;
    if (count > 0) {
        section.readPeriodAndName(group, 10);
        // Set a second time because the section may have replaced the default name.
        label.setToolTip(group.Name_Param);
        // Kits are numbered from 1, the main one, to 2, the reserve.
        for (int k = 1; k <= count; ++k)
            switch (section.readKit(group, Kit{k}, BarTypes)) {
            case AirSection::KitRead::SetUp:
            // A fault in the description file has been told of already and does not bring the
            // fault look. For the barometer one kit that is not set up or not listed is enough for
            // it.
            case AirSection::KitRead::Unregistered: break;
            case AirSection::KitRead::NotSetUp:
            case AirSection::KitRead::Unlisted: hidden = true; break;
            }
    }
    if (hidden) showFaultLook(label);
}

namespace {

/// A channel's group as a new reading starts it: R0 and the count of failed control commands are kept from before.
void startAfresh(AirGroup& group) {
    // R0 has to be carried over because readNumber keeps the old value when its key is missing or
    // blank. An R0 of 100 from an earlier reading thus stays in force, and with it the conversion
    // by resistance in decodeValue.
    const std::array<float, 2> r0{group.kits[Kit::Main].K_T_R0, group.kits[Kit::Reserve].K_T_R0};
    const int failedCommands = group.SchetKomand;
    group = AirGroup{};
    group.SchetKomand = failedCommands;
    for (const Kit kit : Kits)
        group.kits[kit].K_T_R0 = r0[numberOf(kit) - 1];
}

} // namespace

void ReadDatchikITV(Workstation& station, DeviceExchange& exchange, KOMPortList& registry) {
    static constexpr std::array names{"Температура воздуха", "Отн.влажность воздуха", "Количество осадков"};
    for (int channel = 0; channel < itv_channel::Count; ++channel) {
        AirGroup& group = station.sensors.DatchikITV[channel];
        // Precipitation has no label on the panel, hence the null checks below.
        Label* label = channel < itv::Count ? &station.panel.L_ITV[channel] : nullptr;
        AirSection section{station, exchange, registry, "DATCHIK_ITV" + QString::number(channel)};
        const int count = section.count();
        startAfresh(group);
        group.Period_Oprosa = 60;
        group.Name_Param = names[channel];
        if (label) label->setToolTip(group.Name_Param);

        bool anySetUp = false;
        if (count > 0) {
            section.readPeriodAndName(group, 11);
            if (label) label->setToolTip(group.Name_Param);
            for (int k = 1; k <= count; ++k) {
                const Kit kit{k};
                AirKit& slot = group.kits[kit];
                // Unlike R0, these coefficients do not outlast a new reading: a key that is
                // missing leaves the empty value set here.
                slot.K_T1 = {};
                slot.K_T2 = {};
                const AirSection::KitRead read = section.readKit(group, kit, ItvTypes);
                // An unlisted kit has its coefficients left unread. One that failed for another
                // reason still gets them, though it does not count as set up.
                if (read == AirSection::KitRead::Unlisted) continue;
                if (read == AirSection::KitRead::SetUp) anySetUp = true;
                const QString letter = letterOf(kit);
                // The main kit's key is "K_T_A1M", the reserve kit's "K_T_A1R".
                section.readNumber("K_T_A1" + letter, slot.K_T1.A);
                section.readNumber("K_T_B1" + letter, slot.K_T1.B);
                section.readNumber("K_T_C1" + letter, slot.K_T1.C);
                section.readNumber("K_T_R0" + letter, slot.K_T_R0);
            }
        }
        // One working kit is enough to keep the normal look here, unlike for the barometer.
        if (!anySetUp && label) showFaultLook(*label);
    }
    ReadDatchikPochva(station, exchange, registry);
}

} // namespace nuvra::observer
