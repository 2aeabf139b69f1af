#pragma once

#include "common/frame_fields.h"
#include "forecaster/panel.h"
#include "forecaster/settings.h"

// How the value fields of a data frame reach the forecaster's screen: as texts, as the observer's screen shows them,
// with only the units of T, U, Td, QNH and QFE added.
namespace nuvra::forecaster {

/// The pointer of a rose: the multiple of 10 nearest to the direction less the deviation, a half going upwards; not
/// brought into one turn.
float PoinDir(float direction, int M_Deviac);

class FrameDisplay {
public:
    FrameDisplay(Panel& panel, const Settings& settings);

    /// Before the first frame: both roses hidden, cloud base, visibility and RVR empty, the courses of both ends in
    /// Dire1 and Dire2 and on the roses' strips.
    void prepare();

    /// Field 2. The working end's frame, rose and course label are derived from the course alone, a course of 0 and of
    /// 360 being the same, so no frame can leave the highlight on the wrong end.
    void showWorkingCourse(const QString& field);
    /// Fields 3 to 16, then both roses. A rose without a direction is hidden; without a sector its arcs stand one
    /// degree either side of the direction.
    void showWinds(Fields& fields);
    /// Fields 17 to 32: cloud base and layers, visibility, RVR, weather, runway state, T, U and Td.
    void showCloudsVisibilityWeather(Fields& fields);
    /// Fields 33 and 34. True when the whole hectopascals differ from those that the label showed, which starts the
    /// blink; an empty label starts none.
    bool showQNH(Fields& fields);
    /// Fields 35 to 38.
    void showQFE(Fields& fields);

    /// The working course as last received; Kurs1 until a frame brings one.
    int RabKursPriem() const { return m_RabKursPriem; }

private:
    /// What a rose shows of the end that it stands for.
    struct Look {
        QColor back, wedge, arcs;
    };
    static Look lookOf(const Winder& rose);
    static void give(Winder& rose, const Look& look);
    void showPressure(Fields& fields, Label& label);

    Panel& m_panel;
    const Settings& m_settings;
    Look m_working; // the look that the design gives the working end, and that of the other
    Look m_other;
    int m_RabKursPriem = 0;
};

} // namespace nuvra::forecaster
