#pragma once

#include "platform/clock.h"
#include "platform/folder.h"

#include <QStringList>

// What the instruments answered, line by line, in files of the day folder, for whoever looks into a line's faults.
namespace nuvra::observer {

/// One instrument type's log. A line that cannot be written waits, and goes before the next one.
class RawFrameLog {
public:
    /// What waits is bounded: beyond it the oldest lines give way.
    static constexpr qsizetype PendingLimit = 64 * 1024;

    explicit RawFrameLog(QString fileName) : m_fileName{std::move(fileName)} {}

    /// "hh:mm:ss 1M text" with CR LF, the time the clock's, the file in `dayFolder`.
    void write(const Folder& dayFolder, DateTime now, const QByteArray& text, int place, int kit);

    const QByteArray& pending() const { return m_pending; }

private:
    QString m_fileName;
    QByteArray m_pending;
};

/// The raw logs of all instrument types.
class FrameLogs {
public:
    FrameLogs(const Clock& clock, const Folder& archive) : m_clock{clock}, m_archive{archive} {}

    void ZapisKadrLVVH(const QByteArray& text, int place, int kit) { write(LVVH, text, place, kit); }
    void ZapisKadrDVO(const QByteArray& text, int place, int kit) { write(DVO, text, place, kit); }
    void ZapisKadrPromin(const QByteArray& text, int place, int kit) { write(Promin, text, place, kit); }
    void ZapisKadrMark60(const QByteArray& text, int end, int kit) { write(Mark60, text, end, kit); }
    void ZapisKadrM63(const QByteArray& text, int end, int kit) { write(M63, text, end, kit); }
    void ZapisKadrVV1(const QByteArray& text, int place, int kit) { write(VV1, text, place, kit); }
    /// The visibility worked out, a blank and the answer.
    void ZapisKadrFI(const QByteArray& visibility, const QByteArray& answer, int place, int kit) {
        write(FI, visibility + ' ' + answer, place, kit);
    }

    /// The day folder of the cycle's time, which the files follow.
    void setTekVremya(DateTime time) { m_tekVremya = time; }

private:
    enum Kind { LVVH, DVO, Promin, Mark60, M63, FI, VV1, Kinds };
    void write(Kind kind, const QByteArray& text, int place, int kit);
    Folder dayFolder() const;

    const Clock& m_clock;
    const Folder& m_archive;
    DateTime m_tekVremya;
    std::array<RawFrameLog, Kinds> m_logs{RawFrameLog{"LVVH.DAT"},   RawFrameLog{"DVO.DAT"}, RawFrameLog{"PROMIN.DAT"},
                                          RawFrameLog{"Mark60.DAT"}, RawFrameLog{"M63.DAT"}, RawFrameLog{"FI.DAT"},
                                          RawFrameLog{"VV1.DAT"}};
};

} // namespace nuvra::observer
