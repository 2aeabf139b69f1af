/*
 * Changes the wind on a copy of the rose and hands it over in one setRose call; a course gets its
 * colours before it is shown.
 */
#include "controls/winder/winder.h"

namespace nuvra {

void Winder::SetWind(float vDir, float Vmin, float Vmax, float PoDir) {
    Rose rose = m_rose;
    rose.WindDir = vDir;
    rose.WindMin = Vmin;
    rose.WindMax = Vmax;
    rose.PoinDir = PoDir;
    rose.showsWind = true;
    setRose(rose);
}

void Winder::Label_KURS(const QString& course) {
    Label_BackColor();
    m_courseLabel.setCaption(course);
    m_courseLabel.setVisible(true);
}

} // namespace nuvra
