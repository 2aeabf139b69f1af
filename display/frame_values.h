#pragma once

#include "common/frame_fields.h"
#include "display/panel.h"
#include "display/settings.h"

#include <QString>

#include <optional>

// How a data frame's value fields reach the dispatcher's screen.
namespace nuvra::display {

/// A received direction: the first three characters read as a number, the deviation taken off.
struct Direction {
    float indicator; ///< for the rose: not rounded, not reduced to a turn
    int shown;       ///< for the label: 10 to 360 in steps of 10; north is 360
};
Direction shownDirection(QStringView field, int M_Deviac);

/// Writes the value fields of each frame onto the main window.
class FrameValues {
public:
    FrameValues(Panel& panel, const Settings& settings);

    /// Field 2. The working end's frame takes the dark red, its rose's colours and the "мк" label, as derived from
    /// the course and never toggled. Throws FrameError for a course that is not a number.
    void showWorkingCourse(const QString& field);

    /// Fields 3 to 16, both ends' wind, then both roses, the left first.
    void showWinds(Fields& fields);

    /// Fields 17 to 32: cloud base and layers, visibility, RVR, weather, runway state, T, U and Td.
    void showCloudsVisibilityWeather(Fields& fields);

    /// Fields 33 and 34. Returns whether the whole hectopascals differ from those shown before (or none were
    /// shown), which calls for the QNH alert; a frame without QNH empties the label and calls for none.
    bool showQNH(Fields& fields);

    /// Fields 35 to 38.
    void showQFE(Fields& fields);

    /// The working course as last received; the left end's course until a frame brings one.
    int RabKursPriem() const { return m_RabKursPriem.value_or(m_settings.KursSleva); }

private:
    /// What a wind block leaves for its side's rose.
    struct RoseWind {
        float direction = 0; ///< 0 when the direction field was blank
        bool sector = false;
        int sectorMin = 0;
        int sectorMax = 0;
    };

    Side sideOfEnd1() const { return m_settings.Position == 0 ? Side::Left : Side::Right; }
    void showWind(Fields& fields, Side side, RoseWind& wind);
    /// Shows or hides the caption "Сектор" and the two sector labels of a side; hidden labels are emptied.
    void ShowSektor(bool left, bool show);
    void showQFE(Fields& fields, Side side);

    Panel& m_panel;
    const Settings& m_settings;
    std::optional<int> m_RabKursPriem; // read at the first frame: the settings come after construction
};

} // namespace nuvra::display
