#pragma once

#include "observer/base/workstation.h"
#include "platform/clock.h"

// The page of the cloud base over the last ten minutes: one place's heights as a step line, a red bar under it where
// that place's instrument did not work, and the heights that the observer takes from the line by a click.
namespace nuvra::observer {

class CloudChart {
public:
    /// The ten-second check and the chart's refresh.
    static constexpr Duration Period = 10s;
    /// The height axis's own top, which also means no cap.
    static constexpr int FullHeight = 10000;
    /// The lowest cap that the observer may set, metres.
    static constexpr int LowestCap = 100;
    /// The value that the chart leaves out: it stands above any height that the axis can show.
    static constexpr qint32 Gap = 32000;

    /// Connects the page's controls.
    explicit CloudChart(Workstation& station);
    Q_DISABLE_COPY_MOVE(CloudChart)

    /// Starts Timer3, at the end of start-up.
    void start() { Timer3.start(Period); }

    /// The page has been opened: its places get their captions, and the chosen place is drawn.
    void SetOptViborIzm();
    /// Draws the chart of one place (0 the main observation point, 1 and 2 the runway ends).
    void OtobrGrafNGO(Place place);

    /// The instrument of the place has been found stopped and not yet working again ("FlagOtkazNGO").
    bool isStopped(Place place) const { return FlagOtkazNGO[place]; }
    /// The cap of the height axis in metres ("OgrVisota"); it applies above 10, and 0 is the axis's own top.
    int cap() const { return OgrVisota; }

private:
    /// The ten-second tick of Timer3: every place's stops and restarts are noted, then the chart is drawn again.
    void check();
    bool isWorking(Place place) const;
    void redraw();

    void fillHeights(Place place);
    void fillStopBar(Place place);
    void colourGaps(const std::vector<bool>& gaps);
    void applyLabels();

    void capTicked(bool ticked);
    void applyCap();
    void logScaleTicked(bool ticked);
    /// The operator clicked the chart at the height line's point `point`, or beside the line when it is negative.
    void clicked(int point);
    bool isVisible(int point) const;

    Workstation& m_station;
    QObject m_connections; // ends the controls' connections with this object
    Timer Timer3;
    ByPlace<bool> FlagOtkazNGO{};
    int OgrVisota = 0;
};

} // namespace nuvra::observer
