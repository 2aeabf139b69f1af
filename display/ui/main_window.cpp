/*
 * Lays out the dispatcher's screen and turns its input into actions. The constructor binds the
 * panel's labels, frames and text boxes to widgets through small helpers; wind(), visibility() and
 * weather() arrange them, and box() puts a heading and a ground around each group. The values live
 * in the panel, and this code computes none of them. Input takes the other way: an event filter on
 * the whole application passes keys to the Actions and a press on the report box to the panel.
 */
#include "display/ui/main_window.h"

#include "common/colors.h"
#include "common/ui/bound_widgets.h"
#include "common/ui/look.h"
#include "common/ui/value_frame.h"
#include "common/window_stack.h"
#include "controls/winder/ui/winder_widget.h"
#include "platform/keyboard.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QGridLayout>
#include <QScreen>

#include <array>

namespace nuvra::display {
namespace {

/// Pixel sizes, chosen to be read from two metres at 1280x1024 and kept at larger screens.
enum Size { Legend = 20, Caption = 24, Ordinary = 30, Large = 36, Foremost = 60 };

/// The points that the rules give the report boxes (12, 14 and 18) become this many pixels each.
constexpr double PixelsPerPoint = 1.4;

FittedLabel* value(const Label& label, const QString& name, int size, const QString& longest = {}) {
    FittedLabel* widget = labelFor(label, name, sansFont(size, QFont::Bold));
    if (!longest.isEmpty()) widget->reserveRoomFor(longest);
    return widget;
}

template <std::size_t N>
FittedLabel* value(const std::array<Label, N>& labels, const char* name, int index, int size,
                   const QString& longest = {}) {
    return value(labels.at(index), elementName(name, index), size, longest);
}

QLabel* words(const QString& text, int size = Legend, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    QLabel* label = legend(text, alignment);
    label->setFont(sansFont(size));
    return label;
}

/// A box that shows its frame's ground and caption, outlined so that a frame on the window's own ground stands out.
/// `corner` stands at the right of the caption.
QFrame* box(const Frame& frame, const QString& name, QLayout* content, QWidget* corner = nullptr) {
    auto* widget = new QFrame;
    widget->setFrameStyle(QFrame::Box | QFrame::Plain);
    auto* heading = new FittedLabel{sansFont(Caption, QFont::Bold)};
    heading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto* top = new QHBoxLayout;
    top->addWidget(heading, 1);
    if (corner) top->addWidget(corner);
    auto* column = new QVBoxLayout{widget};
    column->setContentsMargins(8, 2, 8, 6);
    column->setSpacing(2);
    column->addLayout(top);
    column->addLayout(content, 1);

    // The callback keeps a reference to the frame, so the frame must still exist whenever it runs.
    // A `corner`, such as the course label, keeps the heading visible even with an empty caption;
    // without one an empty heading is hidden.
    follow(frame, widget, name, [&frame, widget, heading, keepRoom = corner != nullptr] {
        heading->showText(frame.caption());
        // The wind frames keep the room of the caption that comes and goes with the working end.
        heading->setVisible(keepRoom || !frame.caption().isEmpty());
        setColors(widget, color::White, frame.backColor());
    });
    return widget;
}

/// The controls of one wind frame, by the index in their arrays.
struct WindSide {
    const char* frameName;
    const char* courseName;
    const char* roseName;
    // Indices into Panel::Lisva, the values; the row below indexes Panel::LabZ, the captions.
    int direction, speed, gust, sectorFrom, sectorTo, crossWind, headWind, qfe;
    int sectorCaption, crossCaption, headCaption, qfeCaption;
};

// The numbers follow the order of the fields, so one left out would shift all after it. The same
// number can mean two things: in RightSide 17 is both the cross wind in Lisva and its caption in
// LabZ, while 7 is the head wind value there and the head wind caption in LeftSide.
constexpr WindSide LeftSide{"Frame1", "Dire1", "Winder1", 4, 5, 6, 1, 2, 8, 0, 33, 12, 16, 7, 5};
constexpr WindSide RightSide{"Frame2", "Dire2", "Winder2", 13, 14, 15, 10, 11, 17, 7, 40, 21, 17, 8, 6};

QWidget* wind(const Panel& panel, const WindSide& side, const Frame& frame, const Label& course, const Winder& rose) {
    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(10);
    rows->setVerticalSpacing(2);
    rows->setColumnStretch(1, 1);
    rows->setColumnStretch(2, 1);
    int row = 0;
    // Adds one row and moves `row` on. A single value spans columns 1 and 2; a pair, such as the
    // two ends of the sector, takes one each.
    const auto add = [&](QWidget* caption, QWidget* first, QWidget* second = nullptr) {
        if (caption) rows->addWidget(caption, row, 0);
        if (second) {
            rows->addWidget(first, row, 1);
            rows->addWidget(second, row, 2);
        } else {
            rows->addWidget(first, row, 1, 1, 2);
        }
        ++row;
    };
    const auto caption = [&](int index) {
        FittedLabel* label = labelFor(panel.LabZ.at(index), elementName("LabZ", index), sansFont(Legend));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return label;
    };
    // The wind as it is read out, "240°, 7 м/с", on one line.
    FittedLabel* direction = value(panel.Lisva, "Lisva", side.direction, Foremost, "360°");
    direction->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The direction stands in the caption column. `row` moves on only in the next call, so
    // direction and speed share row 0 and the gust starts at row 1.
    rows->addWidget(direction, row, 0);
    rows->addWidget(value(panel.Lisva, "Lisva", side.speed, Foremost, "88 м/с"), row++, 1, 1, 2);
    add(words("Порыв"), value(panel.Lisva, "Lisva", side.gust, Large, "88 м/с"));
    // The sector comes and goes with the width of the wind's swing, every 15 s: its row keeps its room.
    add(steady(caption(side.sectorCaption)), steady(value(panel.Lisva, "Lisva", side.sectorFrom, Ordinary, "360°")),
        steady(value(panel.Lisva, "Lisva", side.sectorTo, Ordinary, "360°")));
    add(caption(side.crossCaption), value(panel.Lisva, "Lisva", side.crossWind, Ordinary, "88 м/с Справа"));
    add(caption(side.headCaption), value(panel.Lisva, "Lisva", side.headWind, Ordinary, "-88 м/с"));
    add(caption(side.qfeCaption), value(panel.Lisva, "Lisva", side.qfe, Ordinary, "888мм (1088гПа)"));
    // After the six rows 0 to 5, `row` is 6: an empty row that takes the spare height and keeps
    // the values together at the top.
    rows->setRowStretch(row, 1);

    auto* content = new QHBoxLayout;
    content->setSpacing(12);
    content->addWidget(new WinderWidget{rose, side.roseName}, 1);
    // Column 0 holds both small captions and the large direction, so its least width is the wider
    // of the two samples plus 12 pixels.
    rows->setColumnMinimumWidth(0, std::max(QFontMetrics{sansFont(Legend)}.horizontalAdvance("Макс. прод."),
                                            QFontMetrics{sansFont(Foremost, QFont::Bold)}.horizontalAdvance("360°")) +
                                       12);
    auto* values = new QWidget;
    values->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred); // the rose takes the rest
    values->setLayout(rows);
    // Must follow setLayout(), as the hint comes from the layout. The cap of 24 pixels above the
    // minimum leaves further width to the rose.
    values->setMaximumWidth(values->minimumSizeHint().width() + 24);
    content->addWidget(values);
    // The course of the working end stands in the heading of its frame, where the eye looks for the runway.
    FittedLabel* courseLabel = value(course, side.courseName, Large, "мк360");
    courseLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    steady(courseLabel);
    return box(frame, side.frameName, content, courseLabel);
}

QLayout* topStrip(Panel& panel) {
    auto* clock = new QVBoxLayout;
    clock->setSpacing(0);
    clock->addWidget(words("Дата, время U T C ", Legend, Qt::AlignCenter));
    clock->addWidget(value(panel.DaTime, "DaTime", Large, " 88.88.8888 88:88:88"));

    auto* cloud = new QGridLayout;
    cloud->setVerticalSpacing(0);
    cloud->addWidget(words("ВНГО, м", Legend, Qt::AlignCenter), 0, 0, 1, 3);
    cloud->addWidget(value(panel.Lisva, "Lisva", 18, Large, ">7500"), 1, 0);
    cloud->addWidget(value(panel.L_KNGO, "L_KNGO", 0, Large, "OVC020CB"), 1, 1);
    cloud->addWidget(value(panel.Lisva, "Lisva", 21, Large, ">7500"), 1, 2);
    for (int column = 0; column < 3; ++column)
        cloud->setColumnStretch(column, 1);

    QPushButton* exit = buttonFor(panel.Command1, "Command1");
    exit->setFont(sansFont(Caption, QFont::Bold));
    exit->setFixedSize(56, 48);

    auto* strip = new QHBoxLayout;
    strip->addLayout(clock, 4);
    strip->addSpacing(24);
    strip->addLayout(cloud, 6);
    strip->addSpacing(24);
    strip->addWidget(exit, 0, Qt::AlignTop);
    return strip;
}

QWidget* visibility(const Panel& panel, const Frame& frame) {
    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(10);
    rows->setVerticalSpacing(2);
    for (int column = 1; column <= 3; ++column)
        rows->setColumnStretch(column, 1);
    int row = 0;
    // The two quantities alternate in Lisva: with `first` 24 the three places read 24, 26 and 28,
    // with 25 they read 25, 27 and 29.
    for (const auto& [legendText, first] : {std::pair{"МДВ", 24}, std::pair{"RVR", 25}}) {
        rows->addWidget(words(legendText), row, 0);
        for (int place = 0; place < 3; ++place)
            rows->addWidget(value(panel.Lisva, "Lisva", first + 2 * place, Large, "BLW 200"), row, 1 + place);
        ++row;
    }
    rows->addWidget(words("ВПП"), row, 0);
    rows->addWidget(value(panel.Lisva, "Lisva", 38, Ordinary, "R25/290195"), row, 1, 1, 3);
    return box(frame, "FrameVisibility", rows);
}

QWidget* weather(const Panel& panel) {
    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(8);
    rows->setVerticalSpacing(2);
    for (const int column : {1, 3, 5})
        rows->setColumnStretch(column, 1);
    rows->addWidget(value(panel.CABOK, "CABOK", Large, "+TSRAGS BR"), 0, 0, 1, 6);
    const std::array<std::pair<const char*, int>, 3> air{{{"Тв", 34}, {"Тр", 35}, {"Вл", 36}}};
    // Pair i fills columns 2i and 2i + 1: the second, i = 1, has its caption in column 2 and Lisva
    // 35 in column 3.
    for (int i = 0; i < 3; ++i) {
        rows->addWidget(words(air[i].first), 1, 2 * i);
        rows->addWidget(value(panel.Lisva, "Lisva", air[i].second, Large, "-88°C"), 1, 2 * i + 1);
    }
    FittedLabel* qnh = labelFor(panel.LabZ[24], "LabZ_24", sansFont(Legend));
    qnh->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    rows->addWidget(qnh, 2, 0);
    rows->addWidget(value(panel.Lisva, "Lisva", 30, Large, "1088 гПа (888 мм)"), 2, 1, 1, 5);
    rows->addWidget(words("Cлой 2"), 3, 0);
    rows->addWidget(value(panel.L_KNGO, "L_KNGO", 1, Ordinary, "OVC050TCU"), 3, 1, 1, 2);
    rows->addWidget(words("Cлой 3"), 3, 3);
    rows->addWidget(value(panel.L_KNGO, "L_KNGO", 2, Ordinary, "OVC100TCU"), 3, 4, 1, 2);
    return box(panel.Frame5, "Frame5", rows);
}

/// A report box. One without colours of its own is light on black, as the rest of the screen is light on dark.
QPlainTextEdit* reportBox(TextBox& text, const QString& name, int points, QColor ink = color::White) {
    QPlainTextEdit* editor = editorFor(text, name, PixelsPerPoint);
    // Points become whole pixels: 18 gives 25.2 and so 25, 14 gives 19.6 and so 20.
    editor->setFont(sansFont(qRound(points * PixelsPerPoint), QFont::Bold));
    editor->setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette palette = editor->palette();
    // Defaults fill in only the colours that the box lacks; one set in the panel stays as
    // editorFor() left it. The test runs once, when the window is built.
    if (!text.backColor().isValid()) palette.setColor(QPalette::Base, color::Black);
    if (!text.foreColor().isValid()) palette.setColor(QPalette::Text, ink);
    palette.setColor(QPalette::WindowText, color::White); // the outline
    editor->setPalette(palette);
    return editor;
}

} // namespace

Form1::Form1(Panel& panel, Actions actions) : m_panel{panel}, m_actions{std::move(actions)} {
    setObjectName(WindowStack::MainWindow);
    setWindowTitle("Velsor");
    setWindowFlag(Qt::FramelessWindowHint);
    setColors(this, color::White, shade::Window);
    m_visibility.setBackColor(shade::Window);

    auto* winds = new QHBoxLayout;
    winds->setSpacing(10);
    winds->addWidget(wind(panel, LeftSide, panel.Frame1, panel.Dire1, panel.Winder1), 1);
    winds->addWidget(wind(panel, RightSide, panel.Frame2, panel.Dire2, panel.Winder2), 1);

    auto* values = new QHBoxLayout;
    values->setSpacing(10);
    values->addWidget(visibility(panel, m_visibility), 1);
    values->addWidget(weather(panel), 1);

    m_mentar = reportBox(panel.Mentar, "Mentar", 18);
    // Heights are counted in lines of each box's own font: at least five here, exactly one for the
    // reason and three for the additional information. The font must be set before, as reportBox()
    // does.
    m_mentar->setMinimumHeight(5 * m_mentar->fontMetrics().lineSpacing() + 12);
    QPlainTextEdit* reason = reportBox(panel.Prichina, "Prichina", 14, color::Yellow);
    reason->setFixedHeight(reason->fontMetrics().lineSpacing() + 14);
    QPlainTextEdit* information = reportBox(panel.Messa, "Messa", 14);
    information->setFixedHeight(3 * information->fontMetrics().lineSpacing() + 14);

    auto* column = new QVBoxLayout{this};
    column->setContentsMargins(8, 6, 8, 8);
    column->setSpacing(6);
    column->addLayout(topStrip(panel));
    column->addLayout(winds, 3);
    column->addLayout(values);
    column->addWidget(m_mentar, 2);
    column->addWidget(reason);
    column->addWidget(information);

    // Set on the application, not on this widget, since a child with the focus gets its keys
    // first. The filter therefore sees the events of other windows too, and isMine() sorts out
    // their keys.
    qApp->installEventFilter(this);
}

void Form1::fillScreen() {
    setGeometry(screen()->geometry());
    showFullScreen();
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    // True swallows the key, so a handled one reaches no control and does not climb to a parent,
    // where the filter would meet it again.
    case QEvent::KeyPress: return isMine(watched) && handleKey(static_cast<const QKeyEvent&>(*event));
    case QEvent::MouseButtonPress:
        // In a scroll area the mouse press goes to the viewport, not to the editor itself. The
        // result stays false, so the editor still gets its press.
        if (watched == m_mentar->viewport() && static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_panel.FormMetarShown.setChecked(true);
        return false;
    default: return false;
    }
}

bool Form1::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) m_actions.activated();
    return QWidget::event(event);
}

// A request to close is refused and becomes a click on Command1, queued so that it runs after this
// event has been dealt with.
void Form1::closeEvent(QCloseEvent* event) {
    event->ignore();
    QMetaObject::invokeMethod(&m_panel.Command1, &Button::click, Qt::QueuedConnection); // as "X" is pressed
}

// A dialog opened over this window is a window of its own, even as a child, so window() differs
// and its keys are left alone. Objects that are no widgets give false.
bool Form1::isMine(QObject* watched) const {
    const auto* widget = qobject_cast<const QWidget*>(watched);
    return widget && widget->window() == this;
}

bool Form1::handleKey(const QKeyEvent& key) {
    // A held key counts once; otherwise F10 would toggle the frame again and again.
    if (key.isAutoRepeat()) return false;
    if (key.key() == Qt::Key_F10) {
        m_actions.toggleRightFrame();
        return true;
    }
    if (onlyShift(key) && digitRowKey(key) == 1) {
        m_actions.openArchive();
        return true;
    }
    return false;
}

} // namespace nuvra::display
