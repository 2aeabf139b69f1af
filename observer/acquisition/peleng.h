#pragma once

#include "observer/acquisition/visibility_face.h"
#include "observer/base/workstation.h"
#include "platform/serika.h"

#include <functional>
#include <memory>

// The ПЕЛЕНГ visibility meters send their packets unasked, up to four meters on one line, each on its channel, and
// at most two such lines. A packet: a blank, a character of the meter's own, the state and mode digits, the far-base
// and near-base visibilities (five digits each), two check characters, CR and the channel digit.
namespace nuvra::observer {

/// A ПЕЛЕНГ kit's line and channel, as its description file gives them.
struct PelengSetup {
    int port = 0;
    int channel = 0;
    int baud = 0;
    int parity = 0;
    int bits = 0;
};

/// Reads a ПЕЛЕНГ description file's text.
PelengSetup readPelengSetup(const QByteArray& text);

/// The check value of a packet: the code sum of its characters 2 to 14, folded with end-around carry.
int pelengCheck(QByteArrayView packet);

struct PelengMeter {
    int Sost = 0;       ///< the state digit of the last packet; 0 normal work
    int Rezhim = 0;     ///< the mode digit; 0 and 2 the near base, 1 and 3 the far one
    int SchetMolch = 0; ///< passes without a packet; the link is lost at 60
    int PredSost = 0;   ///< the fault last reported; 0 while the data are valid
    int SchetForm7 = 0; ///< passes without a packet, up to 16, after which the face says so
    int BlizhBaza = 0;
    int DalnBaza = 0;
    bool heard = false; ///< a packet has come since the last count of silence
};

/// The ПЕЛЕНГ lines and meters.
class PelengLines {
public:
    static constexpr int MostLines = 2;
    static constexpr int PacketLength = 18;
    static constexpr int SilentPasses = 60;
    static constexpr int SilentFacePasses = 16;
    /// Characters kept of a line that brings no packet; beyond this the oldest go.
    static constexpr qsizetype BufferLimit = 2048;

    struct Links {
        std::function<void(Place, Kit)> restored; ///< the kit's link is back
        std::function<void(Place, Kit)> lost;     ///< the kit's link is lost, or its data are not valid
        std::function<void(Place, Kit)> shown;    ///< the kit's face has changed
    };

    PelengLines(Workstation& station, ByPlace<ByKit<VisibilityFace>>& faces, Links links);
    ~PelengLines();

    /// Sets up the kit from its description file; false, with a notice, leaves it out.
    bool OpenPeleng(const QString& file, Place place, Kit kit);
    /// The poll of one kit: takes in what the lines brought, then counts the kit's silence.
    void OprosPeleng(Place place, Kit kit);
    /// Only takes in what the lines brought.
    void OprosPeleng();
    /// Hands a visibility, or NoData, on as the mean of the last minute.
    void ObrPeleng(Place place, Kit kit, float value);
    /// True when some kit has the line's entry (1 or 2) and the channel.
    bool ProvPelengChannel(int entry, int channel) const;
    /// Appends what the line of the entry delivered to its day's log.
    void ZapisPelengDat(const QByteArray& text, int entry);

    /// The link of the kit is back: its silence starts anew.
    void resetSilence(Place place, Kit kit) { m_meters[place][kit].SchetMolch = 0; }
    const PelengMeter& meter(Place place, Kit kit) const { return m_meters[place][kit]; }
    int lineCount() const { return static_cast<int>(m_lines.size()); }

private:
    struct Line;
    struct Mapping {
        int entry = 0; ///< 1-based; 0 for no ПЕЛЕНГ kit
        int channel = 0;
    };

    void takeIn();
    /// What line `entry` has received, logged where the settings ask, joins its buffer, which keeps its newest bytes.
    void receive(Line& line, int entry);
    /// False for a packet of a meter that no kit knows.
    bool take(int entry, const QByteArray& packet);
    void process(Place place, Kit kit, float value);
    void countSilence(Place place, Kit kit);
    QString timeOfPass() const { return m_station.TekVremya.toString("hh:mm:ss") + ' '; }

    Workstation& m_station;
    ByPlace<ByKit<VisibilityFace>>& m_faces;
    Links m_links;
    std::vector<std::unique_ptr<Line>> m_lines;
    ByPlace<ByKit<Mapping>> m_map{};
    ByPlace<ByKit<PelengMeter>> m_meters{};
};

} // namespace nuvra::observer
