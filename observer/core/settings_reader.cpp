/*
 * Turns the main settings file into a Settings value, or into nothing when the aerodrome's name,
 * its course, a matching synoptic course or a needed GALEN folder is lacking. ReadNastroyki makes
 * a new reader for each call, and read() runs the steps, which hand values on through m_settings.
 * Keys fetched through integer() and text() are reported when missing; those asked of m_file
 * directly are passed over in silence, unless the step itself shows a notice.
 */
#include "observer/core/settings_reader.h"

#include "common/bearing.h"
#include "common/leading_number.h"
#include "observer/base/lighting.h"
#include "observer/core/settings_notices.h"

namespace nuvra::observer {
namespace {

constexpr auto General = "KOVA_ALL";
constexpr auto Lights = "Ogni";
constexpr auto Telegrams = "TESK_Svyaz";

/// Gravity over the gas constant of dry air, in kelvins for each metre of height.
constexpr double BarometricFactor = 0.034164;

// Serves a single read(): m_settings begins with its defaults, and the steps replace what the file
// or a fallback supplies.
class SettingsReader {
public:
    SettingsReader(const SettingsFile& file, const Paths& paths, Notices& notices)
        : m_file{file}, m_paths{paths}, m_notices{notices} {}

    // The notices come in this order, and later steps build on earlier ones.
    std::optional<Settings> read() {
        // The short circuit keeps to one notice: without a name the courses are not tried.
        if (!readNames() || !readCourses()) return std::nullopt;
        readHeights();
        readLimits();
        readLights();
        // Comes before the folders, so a station that is turned away here has no archive folder
        // made for it.
        if (!readHandOver()) return std::nullopt;
        readFolders();
        // Needs two earlier results: NetOgni from readLights() and PathWork from readFolders().
        readTimeOfDayTable();
        readOptions();
        return m_settings;
    }

private:
    bool readNames() {
        const auto aerodrome = text(notice::NameAp);
        if (!aerodrome) return false;
        m_settings.NameAp = *aerodrome;
        const QString index = m_file.text(General, "NameMeteo").value_or("");
        // A blank index counts as missing and leaves the default; any other is stored untrimmed.
        if (!index.trimmed().isEmpty()) m_settings.NameMeteo = index;
        return true;
    }

    bool readCourses() {
        const auto course = integer(notice::Kurs1);
        if (!course) return false;
        m_settings.Kurs1 = *course;

        // A missing key means the course of Kurs1, without a notice.
        const int synopticCourse = m_file.integer(General, "Kurs_Synop").value_or(*course);
        for (const End end : Ends) {
            // Compared on the circle, so courses a full turn apart agree. With ends at 70 and 250,
            // a Kurs_Synop of 250 picks the second end, while 240 fits neither and the reading
            // fails.
            if (intoCircle(synopticCourse) != intoCircle(m_settings.course(end))) continue;
            m_settings.Kurs_Synop = end;
            return true;
        }
        m_notices.ShowMSG(notice::WrongSynopticCourse);
        return false;
    }

    // The order matters, since each height is the default of the next. With Heigh_Offic=150 and no
    // other height given, the barometer and both thresholds stand at 150 and both corrections are
    // 0.
    void readHeights() {
        m_settings.Heigh_Offic = integer(notice::Heigh_Offic).value_or(m_settings.Heigh_Offic);
        m_settings.Heigh_Bar = integer(notice::Heigh_Bar).value_or(m_settings.Heigh_Offic);
        for (const End end : Ends) {
            const int threshold =
                integer(end == End::First ? notice::Heigh1 : notice::Heigh2).value_or(m_settings.Heigh_Bar);
            // Metres times kelvins per metre leave kelvins, so the air temperature is not yet in
            // it. A barometer at 120 and a threshold at 110 give 10 * 0.034164 = 0.34164; a
            // threshold above the barometer gives a negative value.
            m_settings.PopravkaQFE[end] = static_cast<float>((m_settings.Heigh_Bar - threshold) * BarometricFactor);
        }
        readInto(m_settings.DH_IVO[Place::FirstEnd], notice::DH_IVO1);
        readInto(m_settings.DH_IVO[Place::SecondEnd], notice::DH_IVO2);
        readInto(m_settings.M_Deviac, notice::M_Deviac);
    }

    void readLimits() {
        if (const auto wind = text(notice::MinValWind))
            m_settings.MinValWind = static_cast<float>(leadingNumber(*wind));
        readInto(m_settings.MaxValMDV, notice::MaxValMDV);
        // Unlike its neighbours, this limit is optional: no notice when it is missing, and the
        // default stays.
        if (const auto least = m_file.integer(General, "MinValMDV_R")) m_settings.MinValMDV_R = *least;
        readInto(m_settings.MinValNGO, notice::MinValNGO);
    }

    void readLights() {
        for (const End end : Ends) {
            const bool first = end == End::First;
            const auto edge = m_file.integer(Lights, first ? "Kurs1Bok" : "Kurs2Bok");
            // Edge lights without intensity give no RVR by intensity at all, so the section counts as absent.
            if (!edge || *edge <= 0) {
                // One end without edge lights sets the flag for the whole station, though the
                // other end still gets its values.
                m_settings.NetOgni = true;
                continue;
            }
            m_settings.Ogni[end].Bok = static_cast<float>(*edge);
            m_settings.Ogni[end].OS = m_file.integer(Lights, first ? "Kurs1OS" : "Kurs2OS").value_or(0);
        }
    }

    bool readHandOver() {
        m_settings.MRLTelDirectory = folder(m_file.text(Telegrams, "MRLTelDirectory"));

        const int mode = m_file.integer(Telegrams, "VidPosilkiSvodki").value_or(0);
        // HandOver{mode} would accept any number, so the range is tested first; a mode outside it
        // leaves the default.
        if (mode >= numberOf(HandOver::TelegraphPC) && mode <= numberOf(HandOver::TelegraphPCWithTemplates))
            m_settings.VidPosilkiSvodki = HandOver{mode};
        if (m_settings.VidPosilkiSvodki != HandOver::GalenFolders) return true;

        m_settings.GALEN_Path = folder(m_file.text(Telegrams, "GALEN_Path"));
        if (!m_settings.GALEN_Path) m_notices.messageBox(notice::NoGalenPath);
        // Only the GALEN mode can fail, because it has nowhere to put its telegrams without the
        // folder.
        return m_settings.GALEN_Path.has_value();
    }

    void readFolders() {
        m_settings.PathWork = folder(text(notice::PathWork)).value_or(m_paths.currentFolder());
        m_settings.PathArh = folder(text(notice::PathArh)).value_or(m_paths.currentFolder().subfolder("BASE"));
        // Given or not, the archive must be there before the first month folder is made in it. A failure shows when
        // the journal is written.
        m_settings.PathArh.make();
    }

    void readTimeOfDayTable() {
        const auto name = m_file.text(General, "NameDaylum");
        if (!name) return tellOfManualDayPhase(notice::NoDaylumKey);
        // Set before the table is tried, so it stays true when the file is missing or faulty.
        m_settings.DaylumNamed = true;

        // A default step matters only without usable light settings; otherwise DefaultOgni is
        // neither read nor complained of.
        if (m_settings.NetOgni) {
            auto step = m_file.integer(General, "DefaultOgni");
            // A step that the stage list does not offer is no step.
            if (step && (*step <= lights::Off || *step > lights::StageSteps)) step.reset();
            // A step rejected above has become empty, so it gets the same notice as a missing one,
            // and then 1.
            if (!step) m_notices.ShowMSG(notice::NoDefaultOgni);
            m_settings.DefaultOgni = step.value_or(1);
        }

        const Daylum::Result table = Daylum::CreateTimeOfDayCalc(m_settings.PathWork.file(*name));
        // get_if gives null for an alternative that is not held, so the last branch is left with
        // neither a table nor an error in one. TimeOfDayCalc then stays empty, as it does after a
        // table error.
        if (const auto* calculator = std::get_if<Daylum>(&table))
            m_settings.TimeOfDayCalc = *calculator;
        else if (const auto* error = std::get_if<Daylum::TableError>(&table))
            tellOfManualDayPhase(QString{notice::DaylumTableError}.arg(error->month).arg(error->day));
        else
            tellOfManualDayPhase(notice::NoDaylumFile);
    }

    /// The keys that are missed without a word.
    void readOptions() {
        m_settings.Write_DAT_Files = m_file.integer(General, "Write_DAT_Files").value_or(0) != 0;
        m_settings.PlayBeep = m_file.integer(General, "PlayBeep").value_or(0) != 0;
        m_settings.Special_P = m_file.text(General, "Special_P").value_or("");
        m_settings.DBPassword = m_file.text(General, "DBPassword").value_or("");
        // Both ports stay optional, so that "no line configured" is kept apart from any port
        // number.
        m_settings.PortPDSinopt = m_file.integer(General, "PortPDSinopt");
        m_settings.PortTlgrf = m_file.integer(General, "PortTlgrf");
        // Anything but 1, a missing key included, means the old protocol.
        m_settings.Type_ITV = m_file.integer(General, "Type_ITV") == 1 ? ItvProtocol::New : ItvProtocol::Old;
    }

    std::optional<int> integer(const notice::MissingKey& expected) {
        return missedAloud(m_file.integer(General, expected.key), expected);
    }

    std::optional<QString> text(const notice::MissingKey& expected) {
        return missedAloud(m_file.text(General, expected.key), expected);
    }

    /// A missing key leaves the setting at its default.
    template <typename Number>
    void readInto(Number& setting, const notice::MissingKey& expected) {
        // The value is read as a whole number even where the setting is of another type.
        if (const auto value = integer(expected)) setting = static_cast<Number>(*value);
    }

    // Hands the value on unchanged, so a caller can report the lack and still chain value_or() for
    // its fallback.
    template <typename T>
    std::optional<T> missedAloud(std::optional<T> value, const notice::MissingKey& expected) {
        if (!value)
            m_notices.ShowMSG(QStringList{expected.fault, "", expected.hint, expected.consequence}.join(NewLineCR));
        return value;
    }

    std::optional<Folder> folder(const std::optional<QString>& path) const {
        return path ? std::optional{m_paths.folder(*path)} : std::nullopt;
    }

    void tellOfManualDayPhase(const QString& fault) { m_notices.ShowMSG(fault + NewLineCR + notice::ManualDayPhase); }

    // The references are not owned; file, paths and notices have to outlive the reader, which
    // ReadNastroyki ensures by using it up in one expression.
    const SettingsFile& m_file;
    const Paths& m_paths;
    Notices& m_notices;
    Settings m_settings;
};

} // namespace

std::optional<Settings> ReadNastroyki(const SettingsFile& file, const Paths& paths, Notices& notices) {
    return SettingsReader{file, paths, notices}.read();
}

} // namespace nuvra::observer
