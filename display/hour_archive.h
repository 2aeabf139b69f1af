#pragma once

#include "display/panel.h"
#include "platform/date_time.h"
#include "platform/folder.h"

#include <QByteArray>

#include <array>

// The 15-second archive of what the dispatcher's screen showed: one record for each slot of an hour, in the file
// DD_HH.IAM of the day folder, 240 records of 205 bytes, each character scrambled with one fixed byte.
namespace nuvra::display {

/// One snapshot of the screen: fixed-width texts without separators.
class ZapisIAM {
public:
    static constexpr int Length = 205;

    enum class Member {
        VremyaMetki,   ///< the latest 15-second mark of the dispatcher's clock
        SekOtMetki,    ///< seconds from that mark to the frame's time stamp
        KursPrinyat,   ///< the working course as received
        KursOtobr,     ///< KursSleva
        SostoyanieVPP, ///< runway state
        ZnMDV0,
        ZnMDV1,
        ZnMDV2, ///< visibility: middle, left, right
        ZnRVR0,
        ZnRVR1,
        ZnRVR2, ///< RVR likewise
        Oblaka, ///< cloud group of layer 1
        ZnNGO1,
        ZnNGO2, ///< cloud base left and right
        BokMax1,
        BokMax2, ///< maximum cross wind
        ProdMax1,
        ProdMax2, ///< maximum head wind
        VMax1,
        VMax2, ///< gust
        VSr1,
        VSr2, ///< 2-minute mean speed
        FSr1,
        FSr2, ///< 2-minute mean direction
        FMax1,
        FMax2, ///< the sector's clockwise end
        FMin1,
        FMin2, ///< the sector's anticlockwise end
        ZnT,
        ZnU,
        Yavleniya,
        ZnQNH,
        ZnQFE1,
        ZnQFE2,
        ZnTd,
        NGOSloy2,
        NGOSloy3, ///< heights of layers 2 and 3
        OblakaSloy2,
        OblakaSloy3, ///< cloud groups of layers 2 and 3
    };

    /// Empty: every character code 0.
    ZapisIAM();

    /// The member at its full width, trailing blanks included.
    QString get(Member member) const;
    /// Left-aligned, cut to the member's width or padded with blanks.
    void set(Member member, QStringView text);

    /// A record of which nothing was ever set.
    bool isEmpty() const;

    /// All 205 characters, as a file holds them.
    QString text() const;
    /// The record of 205 characters; a shorter text leaves the rest empty, a longer one is cut.
    static ZapisIAM fromText(QStringView text);

    bool operator==(const ZapisIAM&) const = default;

private:
    std::array<char16_t, Length> m_text;
};

/// The scrambled copy of a plain record, or the plain copy of a scrambled one.
ZapisIAM ShifrZapisIAM(const ZapisIAM& record);

/// The 240 slots of an hour. A moment belongs to the 15-second mark nearest to it; the last seven seconds of an
/// hour belong to the first slot of the next.
constexpr int SlotsPerHour = 240;
struct Slot {
    DateTime hour; ///< the start of the hour whose file holds the slot
    int index;     ///< 0 to 239
};
Slot slotOf(DateTime moment);

/// The file of an hour.
QString hourFile(const Folder& PathArh, DateTime hour);

class HourArchive {
public:
    /// `PathArh` is kept by reference: the settings fill it in after the archive is made.
    explicit HourArchive(const Folder& PathArh);

    /// At start: the table of the hour of `date`, from its file or blank, and a blank file where there is none.
    void InitArhivIAM(DateTime date);
    /// At a change of hour or day.
    void SmenaChasaIAM(DateTime moment);
    /// At a new month: its folder, where missing.
    void MakePapkaMesyaca(QDate date);

    /// The record being filled, from frame to frame.
    ZapisIAM& TekZapisIAM() { return m_TekZapisIAM; }
    /// The main timer's mark, which it makes at seconds 0, 15, 30 and 45 of its clock.
    void markSlot(QTime now);
    /// A frame's time stamp: the mark, if none was made yet, then the seconds from it.
    void stampFrame(QTime now, QTime stamp);
    /// Field 2 as received, and the course of the left frame.
    void setCourses(const QString& received, int KursSleva);
    /// Copies what the screen shows.
    void MakeSnimok(const Panel& panel);
    /// Files the record in the slot of `TekVremya`, in the table and in the file; the last seven seconds of an hour
    /// go to the first record of the next hour's file. False when the opened file did not take the record, which the
    /// frame handler logs as its error; a file that cannot be opened at all keeps the record in the table alone.
    bool store(DateTime TekVremya);

    DateTime currentHour() const { return m_hour; }
    const std::array<ZapisIAM, SlotsPerHour>& TablIAM() const { return m_TablIAM; }
    /// The slot of the latest stored record of the current hour.
    int IndexIAM() const { return m_IndexIAM; }

    /// An hour's records as its file holds them; empty records when it has no file or cannot be read.
    std::array<ZapisIAM, SlotsPerHour> readHour(DateTime hour) const;

private:
    void load(DateTime moment);
    /// The hour's file, made with its folders where it is missing: blank, or for the current hour with the table's
    /// records, when something removed it.
    void ensureHourFile(DateTime hour) const;
    bool MakeFileIAM(const QString& path) const;
    bool writeHour(const QString& path, const std::array<ZapisIAM, SlotsPerHour>& records) const;
    enum class Written { Yes, NotOpened, Failed };
    Written WriteZapisIAM(const QString& path, int slot, const ZapisIAM& record) const;

    const Folder& m_PathArh; // the settings' own, read after construction
    DateTime m_hour;
    ZapisIAM m_TekZapisIAM;
    std::array<ZapisIAM, SlotsPerHour> m_TablIAM;
    int m_IndexIAM = 0;
};

} // namespace nuvra::display
