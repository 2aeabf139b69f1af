/*
 * Lays out the upper part of the main window: a wind frame for each runway end and, between them,
 * the clock, the window's buttons and the other current values. currentValues calls windFrame
 * twice with different End tables and middle once; both take their values through value, which
 * binds a label of the Panel to a widget and reserves room for its longest text. The layout is
 * built once, and the frames' captions and colours are applied by the callbacks given to follow.
 * Those callbacks refer to the Panel's objects, so the Panel must live as long as they can run.
 */
#include "common/colors.h"
#include "common/ui/bound_widgets.h"
#include "common/ui/look.h"
#include "common/ui/value_frame.h"
#include "controls/winder/ui/winder_widget.h"
#include "forecaster/ui/main_window.h"
#include "forecaster/ui/window_parts.h"

#include <QBoxLayout>
#include <QGridLayout>

namespace nuvra::forecaster {
namespace {

using namespace text_size;

/// The words beside the values are paler than the values.
const QColor LegendInk{190, 220, 190};

/// The longest texts that the values take, so that a row keeps its place whatever the frame brings.
namespace longest {
const QString Direction = "360°";
const QString Speed = "88.8 м/с";
const QString CrossWind = "88 м/с Справа";
const QString Pressure = "1088.8 гПа (888.8 мм)";
const QString Cloud = "BLW 200";
const QString Layer = " OVC 3000 ";
const QString Visibility = ">2000";
const QString Temperature = "-88.8°";
const QString Clock = " 88.88.8888  88:88:88";
} // namespace longest

FittedLabel* value(const Label& label, const QString& name, const QString& longestText, int size = Value) {
    FittedLabel* widget = labelFor(label, name, sansFont(size, QFont::Bold));
    widget->reserveRoomFor(longestText);
    return widget;
}

// Binds one element of a label array; at throws for an index outside the array, so a wrong entry
// in an End table shows up when the window is built.
template <std::size_t N>
FittedLabel* value(const std::array<Label, N>& labels, const char* name, int index, const QString& longestText) {
    return value(labels.at(index), elementName(name, index), longestText);
}

QLabel* words(const QString& text) {
    QLabel* label = legend(text);
    label->setFont(sansFont(Legend));
    setColors(label, LegendInk, {});
    return label;
}

/// The labels of one runway end, by their index in Lisva.
struct End {
    const char* frameName;
    const char* courseName;
    const char* roseName;
    int sectorFrom, sectorTo, direction, speed, gust, crossWind, headWind, qfe;
};

// The values are positional and must keep the order of End's members. For end 2 the first six
// indices are those of end 1 plus 9 (the direction's 4 becomes 13), but headWind and qfe break
// that pattern, with 0 against 3 and 32 against 39, so one table cannot be had from the other by
// an offset.
constexpr End End1{"Frame1", "Dire1", "Winder1", 1, 2, 4, 5, 6, 8, 0, 32};
constexpr End End2{"Frame2", "Dire2", "Winder2", 10, 11, 13, 14, 15, 17, 3, 39};

/// A runway end's frame: its caption and course above, the rose, then the rows of its wind and QFE.
QWidget* windFrame(const Panel& panel, const End& end, const Frame& frame, const Label& course, const Winder& rose) {
    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(8);
    rows->setVerticalSpacing(0);
    rows->setColumnStretch(1, 1);
    rows->setColumnStretch(2, 1);
    int row = 0;
    // Fills the next grid row. A lone value spans columns 1 and 2, while a pair takes one column
    // each, so the gust lies under both the direction and the speed.
    const auto add = [&](const QString& legendText, QWidget* first, QWidget* second = nullptr) {
        rows->addWidget(words(legendText), row, 0);
        rows->addWidget(first, row, 1, 1, second ? 1 : 2);
        if (second) rows->addWidget(second, row, 2);
        ++row;
    };
    const auto lisva = [&](int index, const QString& longestText) {
        return value(panel.Lisva, "Lisva", index, longestText);
    };
    add("Сектор", lisva(end.sectorFrom, longest::Direction), lisva(end.sectorTo, longest::Direction));
    add("2мин", lisva(end.direction, longest::Direction), lisva(end.speed, longest::Speed));
    add("Максим.", lisva(end.gust, longest::Speed));
    add("Макс. бок.", lisva(end.crossWind, longest::CrossWind));
    add("Макс. прод.", lisva(end.headWind, longest::Speed));
    add("QFE", lisva(end.qfe, longest::Pressure));

    auto* widget = new QFrame;
    widget->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Bound to no label: its text comes from the frame's caption, in the callback below.
    auto* heading = new FittedLabel{sansFont(Legend, QFont::Bold)};
    heading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    FittedLabel* courseLabel = steady(value(course, end.courseName, "888"));
    // The course keeps its own size, and the caption, added with stretch 1, gets the rest of the
    // line.
    courseLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setColors(courseLabel, color::Yellow, {});

    auto* top = new QHBoxLayout;
    top->addWidget(heading, 1);
    top->addWidget(courseLabel);
    auto* column = new QVBoxLayout{widget};
    column->setContentsMargins(4, 2, 4, 4);
    column->setSpacing(2);
    column->addLayout(top);
    auto* roseWidget = new WinderWidget{rose, end.roseName};
    roseWidget->setMinimumHeight(150);
    // Only the rose has a stretch, so it takes the spare height while the rows of values keep
    // theirs.
    column->addWidget(roseWidget, 1);
    column->addLayout(rows);

    // The caption comes and goes with the working end; its line keeps its room, as the course beside it does.
    follow(frame, widget, end.frameName, [&frame, widget, heading] {
        heading->showText(frame.caption());
        setColors(widget, color::White, frame.backColor());
    });
    return widget;
}

/// Three values in a row: runway end 1, the middle of the runway, runway end 2.
void threePlaces(QGridLayout* grid, int row, const QString& legendText, std::array<QWidget*, 3> places) {
    grid->addWidget(words(legendText), row, 0);
    for (int place = 0; place < 3; ++place)
        grid->addWidget(places.at(place), row, 1 + place);
}

/// A value with its words before it, in one cell.
QLayout* withWords(const QString& legendText, QWidget* valueWidget) {
    auto* pair = new QHBoxLayout;
    pair->setSpacing(6);
    pair->addWidget(words(legendText));
    pair->addWidget(valueWidget, 1);
    return pair;
}

QLayout* clockAndButtons(Panel& panel) {
    FittedLabel* clock = value(panel.DaTime, "DaTime", longest::Clock);
    QPushButton* minimise = buttonFor(panel.Command2, "Command2");
    QPushButton* exit = buttonFor(panel.Command1, "Command1");
    for (QPushButton* button : {minimise, exit}) {
        button->setFont(sansFont(Legend, QFont::Bold));
        button->setFixedHeight(32);
        // Without focus, a click on either button leaves the keyboard with the widget that had it.
        button->setFocusPolicy(Qt::NoFocus);
    }
    minimise->setFixedWidth(40);
    // Measured after the loop has set the font, as the width depends on it; a caption 60 pixels
    // wide gives a button of 84.
    exit->setFixedWidth(exit->fontMetrics().horizontalAdvance(panel.Command1.caption()) + 24);

    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(clock, 1);
    row->addWidget(minimise);
    row->addWidget(exit);
    return row;
}

/// What lies between the wind frames: the clock, cloud, visibility, weather, runway state, air and QNH.
QLayout* middle(Panel& panel) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    for (int column = 1; column <= 3; ++column)
        grid->setColumnStretch(column, 1);
    const auto lisva = [&](int index, const QString& longestText) {
        return value(panel.Lisva, "Lisva", index, longestText);
    };
    int row = 0;
    threePlaces(grid, row++, "ВНГО", {lisva(18, longest::Cloud), lisva(19, longest::Cloud), lisva(21, longest::Cloud)});
    threePlaces(grid, row++, "Облачность",
                {value(panel.L_KNGO, "L_KNGO", 0, longest::Layer), value(panel.L_KNGO, "L_KNGO", 1, longest::Layer),
                 value(panel.L_KNGO, "L_KNGO", 2, longest::Layer)});
    // Visibility and RVR interleave in Lisva: 24, 26 and 28 here, 25, 27 and 29 in the next row, a
    // pair for each place.
    threePlaces(grid, row++, "МДВ",
                {lisva(24, longest::Visibility), lisva(26, longest::Visibility), lisva(28, longest::Visibility)});
    threePlaces(grid, row++, "RVR",
                {lisva(25, longest::Visibility), lisva(27, longest::Visibility), lisva(29, longest::Visibility)});

    grid->addWidget(words("Явления погоды"), row, 0);
    // row advances in the call that places the last item of a row, so the words placed before it
    // land on the same row.
    grid->addWidget(value(panel.CABOK, "CABOK", "+TSRAGS BR"), row++, 1, 1, 3);
    grid->addWidget(words("Состояние ВПП"), row, 0);
    grid->addWidget(lisva(38, "R25/290195"), row++, 1, 1, 3);

    grid->addWidget(words("Твозд"), row, 0);
    grid->addWidget(lisva(34, longest::Temperature), row, 1);
    grid->addLayout(withWords("Тросы", lisva(35, longest::Temperature)), row, 2);
    grid->addLayout(withWords("Влажн", lisva(36, "100%")), row++, 3);

    // "QNH" is set in the form's Arial 18 bold, and blinks when the pressure changes.
    FittedLabel* qnh = labelFor(panel.LabZ[24], "LabZ_24", sansFont(qRound(18 * PixelsPerPoint), QFont::Bold));
    qnh->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    qnh->reserveRoomFor("QNH");
    grid->addWidget(qnh, row, 0);
    grid->addWidget(lisva(30, longest::Pressure), row++, 1, 1, 3);
    // The rows share the height of the wind frames beside them.
    for (int spread = 0; spread < row; ++spread) {
        // row is 8 by now, the count of rows filled above, so the loop has to stay after the last
        // of them. The spacers have no size of their own and stand in column 4, beyond the values;
        // they let each row grow in height.
        grid->addItem(new QSpacerItem{0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding}, spread, 4);
        grid->setRowStretch(spread, 1);
    }

    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    column->addLayout(clockAndButtons(panel));
    column->addLayout(grid, 1);
    return column;
}

} // namespace

QWidget* currentValues(Panel& panel) {
    auto* picture = new QFrame;
    auto* row = new QHBoxLayout{picture};
    row->setContentsMargins(4, 4, 4, 4);
    row->setSpacing(6);
    // The stretches 3, 4 and 3 keep the two wind frames alike: of 1000 pixels, about 300 go to
    // each and 400 to the middle, if the minimum widths allow.
    row->addWidget(windFrame(panel, End1, panel.Frame1, panel.Dire1, panel.Winder1), 3);
    row->addLayout(middle(panel), 4);
    row->addWidget(windFrame(panel, End2, panel.Frame2, panel.Dire2, panel.Winder2), 3);
    follow(panel.Picture1, picture, "Picture1",
           [&frame = panel.Picture1, picture] { setColors(picture, color::White, frame.backColor()); });
    return picture;
}

} // namespace nuvra::forecaster
