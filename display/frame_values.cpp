#include "display/frame_values.h"

#include "common/leading_number.h"
#include "common/no_value.h"
#include "common/number_text.h"
#include "common/rounding.h"

#include <cmath>

namespace nuvra::display {
namespace {

const QString Speed = " м/с";
const QString Degrees = "°";
const QString Celsius = "°C"; // with a Latin C, as the dispatchers know it

/// The labels of one side's wind block, in the order of the frame's fields.
struct WindLabels {
    int direction, speed, gust, sectorMin, sectorMax, crossWind, headWind;
};

constexpr WindLabels LeftWind{4, 5, 6, 1, 2, 8, 0};
constexpr WindLabels RightWind{13, 14, 15, 10, 11, 17, 7};

Side opposite(Side side) {
    return side == Side::Left ? Side::Right : Side::Left;
}

/// The same place on the other side of the runway picture, for the mirrored pairs.
int mirrored(Side side, int left, int right) {
    return side == Side::Left ? left : right;
}

QString directionText(int shown) {
    return masked(shown, "000") + Degrees;
}

/// A text without its last two characters: a field of "#000.0" loses its point and tenth, cut and not rounded.
QString withoutTenths(const QString& field) {
    return field.left(std::max<qsizetype>(field.size() - 2, 0));
}

/// A course as a bearing of the compass: "360" and 0 are both north.
int compass(int course) {
    return (course % 360 + 360) % 360;
}

/// T and Td: whole degrees. A negative value is nudged up first, so that its half goes towards zero.
QString temperature(const QString& field) {
    if (isBlank(field)) return Celsius;
    const double t = leadingNumber(field);
    return (t >= 0 ? masked(t, "0") : masked(t + 0.01, "#0")) + Celsius;
}

} // namespace

Direction shownDirection(QStringView field, int M_Deviac) {
    const auto x = static_cast<float>(leadingNumber(field.left(3).toString()) - M_Deviac);
    const int whole = roundHalfEven(x) % 360; // keeps the sign of x
    int shown = static_cast<int>(std::floor((whole + 5) / 10.0)) * 10;
    if (shown <= 0) shown += 360;
    return {x, shown};
}

FrameValues::FrameValues(Panel& panel, const Settings& settings) : m_panel{panel}, m_settings{settings} {}

void FrameValues::showWorkingCourse(const QString& field) {
    m_RabKursPriem = readCourse(field);

    // The highlight follows from this frame's course alone, so a course of neither end cannot leave it astray.
    const bool leftWorks = compass(*m_RabKursPriem) == compass(m_settings.KursSleva);
    Frame& working = leftWorks ? m_panel.Frame1 : m_panel.Frame2;
    Frame& other = leftWorks ? m_panel.Frame2 : m_panel.Frame1;
    working.setBackColor(shade::WorkingEnd);
    working.setCaption(WorkingEndCaption);
    other.setBackColor(shade::Window);
    other.setCaption({});

    m_panel.Winder1.setBackColor(leftWorks ? shade::WorkingEnd : shade::Window);
    m_panel.Winder2.setBackColor(leftWorks ? shade::Window : shade::WorkingEnd);
    m_panel.Winder1.Label_BackColor();
    m_panel.Winder2.Label_BackColor();

    m_panel.Dire1.setVisible(leftWorks);
    m_panel.Dire2.setVisible(!leftWorks);
}

void FrameValues::showWinds(Fields& fields) {
    RoseWind left;
    RoseWind right;
    const Side end1 = sideOfEnd1();
    showWind(fields, end1, end1 == Side::Left ? left : right);
    showWind(fields, opposite(end1), end1 == Side::Left ? right : left);

    // The roses follow the measured degrees; only the labels are rounded.
    for (const auto& [rose, wind] :
         {std::pair<Winder&, const RoseWind&>{m_panel.Winder1, left}, {m_panel.Winder2, right}}) {
        const float from = wind.sector ? static_cast<float>(wind.sectorMin - 1) : wind.direction - 1;
        const float to = wind.sector ? static_cast<float>(wind.sectorMax + 1) : wind.direction + 1;
        rose.SetWind(wind.direction, from, to, wind.direction);
    }
}

void FrameValues::showWind(Fields& fields, Side side, RoseWind& wind) {
    const WindLabels& at = side == Side::Left ? LeftWind : RightWind;
    Winder& rose = side == Side::Left ? m_panel.Winder1 : m_panel.Winder2;
    auto& Lisva = m_panel.Lisva;

    const QString direction = fields.next();
    if (isBlank(direction)) {
        Lisva[at.direction].setCaption({});
        rose.setVisible(false);
        Lisva[at.speed].setCaption("///// MPS");
        fields.skip();
    } else {
        const Direction shown = shownDirection(direction, m_settings.M_Deviac);
        wind.direction = shown.indicator;
        const double speed = leadingNumber(fields.next());
        if (speed != 0) {
            Lisva[at.direction].setCaption(directionText(shown.shown));
            rose.setVisible(true);
            Lisva[at.speed].setCaption(masked(speed, "#0") + Speed);
        } else {
            // A calm leaves the rose as it was.
            Lisva[at.direction].setCaption("000" + Degrees);
            Lisva[at.speed].setCaption("0" + Speed);
        }
    }

    const QString gust = fields.next();
    Lisva[at.gust].setCaption(isBlank(gust) ? gust : masked(leadingNumber(gust), "#0") + Speed);

    const QString sectorMin = fields.next();
    if (isBlank(sectorMin)) {
        fields.skip();
        ShowSektor(side == Side::Left, false);
    } else {
        const Direction from = shownDirection(sectorMin, m_settings.M_Deviac);
        const Direction to = shownDirection(fields.next(), m_settings.M_Deviac);
        Lisva[at.sectorMin].setCaption(directionText(from.shown));
        Lisva[at.sectorMax].setCaption(directionText(to.shown));
        ShowSektor(side == Side::Left, (to.shown - from.shown + 360) % 360 >= 60);
        wind.sector = true;
        wind.sectorMin = roundHalfEven(from.indicator);
        wind.sectorMax = roundHalfEven(to.indicator);
    }

    Lisva[at.crossWind].setCaption(fields.next());
    Lisva[at.headWind].setCaption(fields.next());
}

void FrameValues::ShowSektor(bool left, bool show) {
    Label& caption = m_panel.LabZ[left ? 12 : 21];
    const WindLabels& at = left ? LeftWind : RightWind;
    caption.setVisible(show);
    for (const int index : {at.sectorMin, at.sectorMax}) {
        Label& label = m_panel.Lisva[index];
        label.setVisible(show);
        if (!show) label.setCaption({});
    }
}

void FrameValues::showCloudsVisibilityWeather(Fields& fields) {
    const Side end1 = sideOfEnd1();
    const Side end2 = opposite(end1);
    auto& Lisva = m_panel.Lisva;

    // The observer sends these as its own screen shows them ("BLW 200", ">2000", "<10"): nothing to convert.
    Lisva[mirrored(end1, 18, 21)].setCaption(fields.next());
    Lisva[mirrored(end2, 18, 21)].setCaption(fields.next());
    m_panel.L_KNGO[0].setCaption(fields.next());
    m_panel.L_KNGO[1].setCaption(fields.next().trimmed());
    m_panel.L_KNGO[2].setCaption(fields.next().trimmed());

    Lisva[mirrored(end1, 24, 28)].setCaption(fields.next());
    Lisva[26].setCaption(fields.next());
    Lisva[mirrored(end2, 24, 28)].setCaption(fields.next());
    Lisva[mirrored(end1, 25, 29)].setCaption(fields.next());
    Lisva[27].setCaption(fields.next());
    Lisva[mirrored(end2, 25, 29)].setCaption(fields.next());

    m_panel.CABOK.setCaption(fields.next());
    Lisva[38].setCaption(fields.next());

    Lisva[34].setCaption(temperature(fields.next()));
    Lisva[36].setCaption(fields.next() + "%");
    Lisva[35].setCaption(temperature(fields.next()));
}

bool FrameValues::showQNH(Fields& fields) {
    Label& label = m_panel.Lisva[30];
    const QString hPa = fields.next();
    const double value = leadingNumber(hPa);
    if (value == NoData) {
        fields.skip();
        label.setCaption({});
        return false;
    }
    const QString mm = fields.next();

    const double whole = std::trunc(value); // cut, as the millimetres are
    const QString before = label.caption().section(' ', 0, 0);
    const bool changed = before.isEmpty() || leadingNumber(before) != whole;

    label.setCaption(QString::number(whole, 'f', 0) + " гПа (" + withoutTenths(mm) + " мм)");
    return changed;
}

void FrameValues::showQFE(Fields& fields) {
    const Side end1 = sideOfEnd1();
    showQFE(fields, end1);
    showQFE(fields, opposite(end1));
}

void FrameValues::showQFE(Fields& fields, Side side) {
    Label& label = m_panel.Lisva[mirrored(side, 33, 40)];
    const QString hPa = withoutTenths(fields.next());
    if (leadingNumber(hPa) == NoData) {
        fields.skip();
        label.setCaption({});
        return;
    }
    label.setCaption(withoutTenths(fields.next()) + "мм (" + hPa + "гПа)");
}

} // namespace nuvra::display
