/*
 * Turns the value fields of a data frame into captions, colours and wind roses on the forecaster's
 * panel. The wind, cloud, QNH and QFE methods draw from a Fields reader whose next() hands out one
 * field at a time, so they have to run in the frame's order and take their full share even when
 * nothing is shown. The looks of the two roses are captured at construction and later handed to
 * whichever end works. The working course is kept between frames for callers to read.
 */
#include "forecaster/frame_display.h"

#include "common/bearing.h"
#include "common/leading_number.h"
#include "common/no_value.h"
#include "common/number_text.h"
#include "common/rounding.h"
#include "forecaster/snapshot.h"

#include <array>
#include <cmath>

namespace nuvra::forecaster {
namespace {

/// The labels of one end's wind, in the order of the frame's fields.
struct WindLabels {
    // The numbers are indexes into the panel's Lisva labels.
    int direction, speed, gust, sectorMin, sectorMax, crossWind, headWind;
};

constexpr WindLabels End1Wind{4, 5, 6, 1, 2, 8, 0};
constexpr WindLabels End2Wind{13, 14, 15, 10, 11, 17, 3};

float degrees(const QString& text) {
    return static_cast<float>(leadingNumber(text));
}

} // namespace

// The added 0.01 pushes an exact half upwards, which half-to-even rounding alone would not do:
// direction 255 with deviation 10 gives 24.5, then 24.51, so 250 and not 240. A result below zero
// is possible: direction 3 with deviation 20 gives -20.
float PoinDir(float direction, int M_Deviac) {
    // In floating point: a frame's direction may be any number, and ten times the largest int is none.
    return 10.0F * static_cast<float>(roundHalfEven((direction - static_cast<float>(M_Deviac)) / 10.0 + 0.01));
}

// The looks have to be read here, before give() first recolours a rose; Winder1 must still carry
// the working end's colours and Winder2 the other's.
FrameDisplay::FrameDisplay(Panel& panel, const Settings& settings)
    : m_panel{panel}, m_settings{settings}, m_working{lookOf(panel.Winder1)}, m_other{lookOf(panel.Winder2)} {}

FrameDisplay::Look FrameDisplay::lookOf(const Winder& rose) {
    return {rose.backColor(), rose.rose().WColor, rose.rose().WLColor};
}

void FrameDisplay::give(Winder& rose, const Look& look) {
    rose.setBackColor(look.back);
    rose.set(&Rose::WColor, look.wedge);
    rose.set(&Rose::WLColor, look.arcs);
}

// Needs the settings loaded, since Kurs1 and M_Deviac are read here and not at construction.
void FrameDisplay::prepare() {
    m_RabKursPriem = m_settings.Kurs1;
    m_panel.Winder1.setVisible(false);
    m_panel.Winder2.setVisible(false);
    for (int i = 18; i <= 29; ++i)
        m_panel.Lisva[i].setCaption({});

    const int end1 = intoCircle(m_settings.Kurs1);
    const int end2 = intoCircle(m_settings.Kurs1 + 180);
    m_panel.Dire1.setCaption(masked(end1, "000"));
    m_panel.Dire2.setCaption(masked(end2, "000"));
    // The strips are turned by the course plus the deviation, while Dire1 and Dire2 show the
    // course without it. With Kurs1 240 and M_Deviac 10 the first strip stands at 250 and its
    // caption reads 240.
    m_panel.Winder1.set(&Rose::StripDir, static_cast<float>(intoCircle(m_settings.M_Deviac + m_settings.Kurs1)));
    m_panel.Winder2.set(&Rose::StripDir, static_cast<float>(intoCircle(m_settings.M_Deviac + m_settings.Kurs1 + 180)));
}

void FrameDisplay::showWorkingCourse(const QString& field) {
    m_RabKursPriem = readCourse(field);
    const bool end1Works = workingEnd(m_RabKursPriem, m_settings.Kurs1) == End::First;

    Frame& working = end1Works ? m_panel.Frame1 : m_panel.Frame2;
    Frame& other = end1Works ? m_panel.Frame2 : m_panel.Frame1;
    working.setBackColor(shade::WorkingEnd);
    working.setCaption(WorkingEndCaption);
    other.setBackColor(shade::OtherEnd);
    other.setCaption({});
    // Both roses are recoloured on each call, so the result does not depend on which end worked
    // before.
    give(m_panel.Winder1, end1Works ? m_working : m_other);
    give(m_panel.Winder2, end1Works ? m_other : m_working);
    m_panel.Dire1.setVisible(end1Works);
    m_panel.Dire2.setVisible(!end1Works);
}

// Works in two passes: the first takes all 14 fields and fills the labels, the second draws the
// roses. A hidden rose therefore never leaves its fields unread for the methods that follow.
void FrameDisplay::showWinds(Fields& fields) {
    struct EndWind {
        const WindLabels& at;
        Winder& rose;
        QString direction, sectorMin, sectorMax;
    };
    std::array<EndWind, 2> ends{{{End1Wind, m_panel.Winder1, {}, {}, {}}, {End2Wind, m_panel.Winder2, {}, {}, {}}}};

    for (EndWind& end : ends) {
        auto& Lisva = m_panel.Lisva;
        // The order of the next() calls is the order of the fields: direction, speed, gust, sector
        // from, sector to, cross wind, head wind. Moving one shifts the values after it to wrong
        // labels.
        end.direction = fields.next();
        Lisva[end.at.direction].setCaption(end.direction);
        Lisva[end.at.speed].setCaption(fields.next());
        Lisva[end.at.gust].setCaption(fields.next());
        end.sectorMin = fields.next();
        Lisva[end.at.sectorMin].setCaption(end.sectorMin);
        end.sectorMax = fields.next();
        Lisva[end.at.sectorMax].setCaption(end.sectorMax);
        Lisva[end.at.crossWind].setCaption(fields.next());
        Lisva[end.at.headWind].setCaption(fields.next());
    }

    // Directions are drawn as they came, without the deviation; only the pointer takes it off.
    for (EndWind& end : ends) {
        const bool windKnown = !isBlank(end.direction);
        end.rose.setVisible(windKnown);
        if (!windKnown) continue;
        const float direction = degrees(end.direction);
        // Both limits are needed; if one is blank, the other is ignored and the arcs close around
        // the direction.
        const bool sector = !isBlank(end.sectorMin) && !isBlank(end.sectorMax);
        const float from = sector ? degrees(end.sectorMin) : direction;
        const float to = sector ? degrees(end.sectorMax) : direction;
        // The arcs are widened by a degree each way: a sector of 200 to 260 is drawn from 199 to
        // 261, and a lone direction of 230 from 229 to 231.
        end.rose.SetWind(direction, from - 1, to + 1, PoinDir(direction, m_settings.M_Deviac));
    }
}

void FrameDisplay::showCloudsVisibilityWeather(Fields& fields) {
    auto& Lisva = m_panel.Lisva;
    // The list follows the frame, not the label numbers: these 13 fields and the three below make
    // up fields 17 to 32.
    for (Label* label : {&Lisva[18], &Lisva[21], &m_panel.L_KNGO[0], &m_panel.L_KNGO[1], &m_panel.L_KNGO[2], &Lisva[24],
                         &Lisva[26], &Lisva[28], &Lisva[25], &Lisva[27], &Lisva[29], &m_panel.CABOK, &Lisva[38]})
        label->setCaption(fields.next());
    Lisva[34].setCaption(fields.next() + "°");
    Lisva[36].setCaption(fields.next() + "%");
    Lisva[35].setCaption(fields.next() + "°");
}

bool FrameDisplay::showQNH(Fields& fields) {
    Label& label = m_panel.Lisva[30];
    // The old caption must be saved before showPressure() overwrites it. Its text up to the first
    // space is the old hPa value, so 1013.2 to 1013.9 returns false and 1013.9 to 1014.0 returns
    // true.
    const QString before = label.caption();
    showPressure(fields, label);
    if (before.isEmpty() || label.caption().isEmpty()) return false;
    return std::trunc(leadingNumber(label.caption())) != std::trunc(leadingNumber(before.section(' ', 0, 0)));
}

void FrameDisplay::showQFE(Fields& fields) {
    showPressure(fields, m_panel.Lisva[32]);
    showPressure(fields, m_panel.Lisva[39]);
}

// Takes both fields before looking at the value, so a pressure without data empties the label but
// keeps the reader in step.
void FrameDisplay::showPressure(Fields& fields, Label& label) {
    const QString hPa = fields.next();
    const QString mm = fields.next();
    label.setCaption(leadingNumber(hPa) == NoData ? QString{} : hPa + " гПа (" + mm + " мм)");
}

} // namespace nuvra::forecaster
