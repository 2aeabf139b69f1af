#pragma once

#include "common/colors.h"
#include "common/controls.h"

namespace nuvra {

/// Everything that a wind rose shows. Directions are bearings in degrees; any value serves.
struct Rose {
    enum class Border { None, SingleLine };

    float WindDir = 70;   ///< the mean wind: the middle of the wedge
    float StripDir = 250; ///< the runway's axis
    float WindMin = 40;   ///< the sector runs clockwise from here...
    float WindMax = 110;  ///< ...to here
    float PoinDir = 82;   ///< the instantaneous wind: the dot

    QColor WColor{128, 255, 128};    ///< wedge
    QColor WLColor = color::White;   ///< sector arcs
    QColor SColor = color::Purple;   ///< runway strip
    QColor PoinColor = color::Black; ///< dot
    QColor STColor = color::Maroon;  ///< letters on the strip, of which none is drawn

    Border BorderStyle = Border::None;
    bool hasDot = false;   ///< only the observer sees the instantaneous wind
    bool showsWind = true; ///< the sector, the wedge and the dot; a program that has no wind yet clears it

    bool operator==(const Rose&) const = default;
};

/// The wind rose of one runway end, as a control of a panel.
class Winder : public Control {
public:
    Winder() {
        setBackColor({64, 0, 0});
        m_courseLabel.setVisible(false); // until a program shows a course: only the dispatcher's display does
    }

    const Rose& rose() const { return m_rose; }
    void setRose(const Rose& rose) { update(m_rose, rose); }

    /// Changes one property: `set(&Rose::StripDir, 250)`.
    template <typename T>
    void set(T Rose::*property, const std::type_identity_t<T>& value) {
        update(m_rose.*property, value);
    }

    /// The mean direction, the two ends of the sector and the instantaneous direction, as one change; shows the wind.
    void SetWind(float vDir, float Vmin, float Vmax, float PoDir);

    /// Shows the runway course in the top right corner.
    void Label_KURS(const QString& course);
    /// Gives the course the rose's present back colour.
    void Label_BackColor() { m_courseLabel.setColors(color::Yellow, backColor()); }
    const Label& Label1() const { return m_courseLabel; }

private:
    Rose m_rose;
    Label m_courseLabel;
};

} // namespace nuvra
