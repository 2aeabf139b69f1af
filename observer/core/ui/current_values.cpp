/*
 * Builds the upper part of the main window once, out of widgets bound to the panel's models. The
 * wind of the two runway ends stands on either side of a middle column with cloud base and
 * visibility; a strip of air values and a strip of values entered by hand run beneath. The value
 * overloads bind a label, valueFor also reserves its room, and Rows and Strip place the cells. The
 * widgets carry the names of their panel members, by which the main window later finds the ones to
 * make clickable.
 */
#include "observer/core/ui/current_values.h"

#include "common/ui/bound_widgets.h"
#include "common/ui/look.h"
#include "common/ui/value_frame.h"
#include "controls/winder/ui/winder_widget.h"

#include <QGridLayout>

namespace nuvra::observer {
namespace {

/// Pixel sizes of the values, by how much they matter.
enum Size { Raw = 15, Ordinary = 22, Large = 30, Foremost = 38 };

constexpr int LegendWidth = 88;

FittedLabel* value(const Label& label, const QString& name, Size size) {
    return labelFor(label, name, sansFont(size, QFont::Bold));
}

/// The element of an array by runway end or place.
template <typename Array>
FittedLabel* value(const Array& labels, const QString& name, typename Array::Key key, Size size) {
    // The key serves twice: as the index into the array and, through numberOf, as the number in
    // the widget's name.
    return value(labels[key], elementName(name, numberOf(key)), size);
}

/// A value with room for the longest caption that its rule writes.
template <typename... Where>
FittedLabel* valueFor(const QString& longest, Where&&... where) {
    // The arguments are passed on unchanged, so a single label and an array with its key both
    // reach the fitting overload of value.
    FittedLabel* label = value(std::forward<Where>(where)...);
    label->reserveRoomFor(longest);
    return label;
}

/// Rows of a legend followed by columns of equal width.
class Rows : public QGridLayout {
public:
    // Column 0 holds the legends and keeps its minimum width; columns 1 to the given count have
    // the same stretch, so they share the rest evenly.
    explicit Rows(int columns) : m_columns{columns} {
        setSpacing(4);
        setColumnMinimumWidth(0, LegendWidth);
        for (int column = 1; column <= columns; ++column)
            setColumnStretch(column, 1);
    }

    /// The cells share the columns evenly; a null one is left empty.
    void add(const QString& text, const std::vector<QWidget*>& cells) {
        // The number of cells divides here, so a row needs at least one cell and no more than
        // m_columns. In a grid of two columns a single cell spans both; two cells span one each
        // and start at columns 1 and 2.
        const int span = m_columns / static_cast<int>(cells.size());
        addWidget(legend(text), m_row, 0);
        // A null cell still counts for the span and the position, so the cells after it keep their
        // columns.
        for (int i = 0; i < std::ssize(cells); ++i)
            if (cells[i]) addWidget(cells[i], m_row, 1 + i * span, 1, span);
        ++m_row;
    }

private:
    int m_columns;
    int m_row = 0;
};

/// The cells of the three places, as they lie along the runway.
std::vector<QWidget*> alongRunway(const std::function<QWidget*(Place)>& cell) {
    // The order of this list is the order on the screen, from the first runway end to the second.
    return {cell(Place::FirstEnd), cell(Place::Middle), cell(Place::SecondEnd)};
}

std::vector<QWidget*> alongRunway(const ByPlace<Label>& labels, const QString& name, const QString& longest) {
    return alongRunway([&](Place place) { return valueFor(longest, labels, name, place, Large); });
}

// One runway end: the dial with the two-minute mean beside it, then rows of details, all in the
// frame of that end. The dial and the mean take the spare height, the rows only what they need.
QWidget* wind(const Panel& panel, End end) {
    auto* mean = new QVBoxLayout;
    // Together with the stretch after the values this keeps the block centred vertically beside
    // the dial.
    mean->addStretch();
    mean->addWidget(legend("2 мин", Qt::AlignCenter));
    mean->addWidget(valueFor("360°", panel.L_Fsr2m, "L_Fsr2m", end, Foremost));
    mean->addWidget(valueFor("88.8 м/с", panel.L_Vsr2m, "L_Vsr2m", end, Foremost));
    mean->addStretch();

    auto* top = new QHBoxLayout;
    top->addWidget(new WinderWidget{panel.Winder1[end], elementName("Winder1", numberOf(end))}, 3);
    top->addLayout(mean, 2);

    // The lambda holds the end, so a row names only the array, the widget and the longest caption.
    // Left alignment keeps the values next to their legends even where one cell spans both
    // columns.
    const auto cell = [end](const ByEnd<Label>& labels, const char* name, const QString& longest) {
        FittedLabel* label = valueFor(longest, labels, name, end, Ordinary);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return label;
    };
    auto* rows = new Rows{2};
    rows->setHorizontalSpacing(12);
    rows->add("Максим.", {cell(panel.L_VMax2m, "L_VMax2m", "88.8 м/c")});
    rows->add("Сектор", {cell(panel.L_FMin2m, "L_FMin2m", "360°"), cell(panel.L_FMax2m, "L_FMax2m", "360°")});
    rows->add("Макс. бок.", {cell(panel.L_VPMax2m, "L_VPMax2m", "88.8 м/c Справа")});
    rows->add("Макс. прод.", {cell(panel.L_VMaxProd, "L_VMaxProd", "-88.8 м/c")});
    rows->add("Мгнов.зн", {cell(panel.L_Fmgn, "L_Fmgn", "360°"), cell(panel.L_Vmgn, "L_Vmgn", "88.8 м/с")});
    rows->add("QFE", {cell(panel.L_QFE, "L_QFE", "1088.8 гПа (888.8мм)")});

    auto* column = new QVBoxLayout;
    column->addLayout(top, 1);
    column->addLayout(rows);
    // The number in the frame's name is one less than the number that the other widgets of the
    // same end carry.
    return valueFrameFor(panel.FrameV[end], elementName("FrameV", numberOf(end) - 1), column,
                         sansFont(20, QFont::Bold));
}

QWidget* cloudBase(const Panel& panel) {
    auto* rows = new Rows{3};
    // Heads the columns with the names of the places; the empty legend keeps the first column free
    // above the other legends.
    rows->add("", alongRunway([&](Place place) { return value(panel.placeName, "placeName", place, Raw); }));
    rows->add("ВНГО", alongRunway(panel.L_NGO, "L_NGO", ">7500"));
    // Ngo_Ruch is shown for the two ends only. The null cell keeps the middle column empty, so the
    // second value stands under the second end and not under the middle.
    rows->add("2 мин / руч.", {valueFor(">2000", panel.Ngo_Ruch, "Ngo_Ruch", End::First, Large), nullptr,
                               valueFor(">2000", panel.Ngo_Ruch, "Ngo_Ruch", End::Second, Large)});
    return valueFrameFor(panel.Frame1, "Frame1", rows, sansFont(16, QFont::Bold));
}

QWidget* visibility(const Panel& panel) {
    auto* rows = new Rows{3};
    rows->add("МДВ", alongRunway(panel.L_MDV, "L_MDV", "////M"));
    rows->add("RVR", alongRunway(panel.L_RVR, "L_RVR", "BLW 200"));
    for (const Kit kit : Kits)
        rows->add(kit == Kit::Main ? "Основной" : "Резервный", alongRunway([&](Place place) {
                      // The names run through both kits in one sequence, the second kit three
                      // further on: a place numbered 1 gives 1 for the main kit and 4 for the
                      // reserve. The model itself is addressed by place and kit, not by this
                      // index.
                      const int index = numberOf(place) + (kit == Kit::Main ? 0 : 3);
                      return value(panel.L_MDV_Dop[place][kit], elementName("L_MDV_Dop", index), Raw);
                  }));
    return valueFrameFor(panel.Frame3, "Frame3", rows, sansFont(16, QFont::Bold));
}

QLayout* middle(const Panel& panel) {
    auto* column = new QVBoxLayout;
    column->addWidget(value(panel.DaTime, "DaTime", Large));
    column->addWidget(cloudBase(panel), 1);
    column->addWidget(visibility(panel), 1);
    return column;
}

/// Values side by side, each under its heading and as wide as its share.
class Strip : public QGridLayout {
public:
    Strip() { setVerticalSpacing(0); }

    // Heading and cell must go into the same column, so m_column moves on only in the last
    // statement. Shares are relative: in a strip of 2, 2, 2, 3 and 5 the last column gets 5 of 14
    // parts of the stretch.
    void add(QWidget* heading, QWidget* cell, int share) {
        addWidget(heading, 0, m_column);
        addWidget(cell, 1, m_column);
        setColumnStretch(m_column++, share);
    }
    void add(const QString& heading, QWidget* cell, int share) { add(legend(heading, Qt::AlignCenter), cell, share); }

private:
    int m_column = 0;
};

QLayout* air(const Panel& panel) {
    const auto itvValue = [&](itv::Index index) {
        return value(panel.L_ITV[index], elementName("L_ITV", index), Large);
    };
    auto* strip = new Strip;
    strip->add("T°C возд", itvValue(itv::Temperature), 2);
    strip->add("F %", itvValue(itv::Humidity), 2);
    // This heading is itself a label of the panel, so its caption follows the model; the plain
    // text headings beside it stay as they are. LabZ_19 below is used in the same way.
    strip->add(labelFor(panel.LabZ_20, "LabZ_20", sansFont(15)), value(panel.L_TROSY, "L_TROSY", Large), 2);
    strip->add("P", value(panel.L_BAR, "L_BAR", Large), 3);
    strip->add(value(panel.LabZ_19, "LabZ_19", Raw), valueFor("1088.8 гПа (888.8мм)", panel.L_QNH, "L_QNH", Large), 5);
    return strip;
}

QLayout* enteredByHand(const Panel& panel) {
    // The index picks the model and numbers the widget, so both stay in step with by_hand::Index.
    const auto entry = [&](by_hand::Index index) {
        return value(panel.L_HNDL[index], elementName("L_HNDL", index), Ordinary);
    };
    FittedLabel* runwayState = entry(by_hand::RunwayState);
    runwayState->setFrameShape(QFrame::Box); // in summer it has no ground, and must still show where it is

    auto* strip = new Strip;
    strip->add("Слой 1", entry(by_hand::Layer1), 3);
    strip->add("Слой 2", entry(by_hand::Layer2), 4);
    strip->add("Слой 3", entry(by_hand::Layer3), 4);
    strip->add("Явления", entry(by_hand::Weather), 6);
    strip->add("RE", value(panel.l_RE, "l_RE", Ordinary), 3);
    strip->add("Состояние ВПП", runwayState, 4);
    strip->add("Сдвиг ветра", value(panel.L_SDVIG_Vetra, "L_SDVIG_Vetra", Ordinary), 4);
    return strip;
}

} // namespace

// Returns a widget without a parent; the caller takes it over by adding it to a layout. The inner
// layouts hang from the area's column, so their widgets become children of the area.
QWidget* currentValues(const Panel& panel) {
    auto* runway = new QHBoxLayout;
    // The wind columns have equal shares, which keeps the middle column in the centre of the
    // window.
    runway->addWidget(wind(panel, End::First), 8);
    runway->addLayout(middle(panel), 9);
    runway->addWidget(wind(panel, End::Second), 8);

    auto* area = new QWidget;
    auto* column = new QVBoxLayout{area};
    column->setContentsMargins(6, 6, 6, 8);
    column->addLayout(runway, 1);
    column->addLayout(air(panel));
    column->addLayout(enteredByHand(panel));
    // The ground of the whole area comes from Picture1 and is set again by this callback. It holds
    // a reference into the panel, so the panel must outlive the area.
    follow(panel.Picture1, area, "Picture1",
           [area, &frame = panel.Picture1] { setColors(area, color::White, frame.backColor()); });
    return area;
}

} // namespace nuvra::observer
