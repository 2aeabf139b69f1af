/*
 * Shows wind, visibility, RVR and cloud base in a frameless pop-up that follows a FormOsnZnach.
 * The constructor binds the labels and links the model's signal to showWindow, which sizes,
 * centres and focuses the window. Key events of the pop-up itself and those passed on by the main
 * window's filter meet in keyPressed and keyReleased. A release waits in m_released until the
 * timer or a caller runs settle, which hands it to the model.
 */
#include "observer/core/ui/current_data_window.h"

#include "common/ui/bound_widgets.h"
#include "common/ui/look.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QKeyEvent>

#include <utility>

namespace nuvra::observer {
namespace {

constexpr auto Ground = "#808080";
constexpr int ValueSize = 40;

FittedLabel* value(const Label& label, const QString& name, const QString& longest) {
    FittedLabel* widget = labelFor(label, name, sansFont(ValueSize, QFont::Bold));
    widget->setAlignment(Qt::AlignCenter);
    widget->reserveRoomFor(longest);
    return widget;
}

QGroupBox* frame(const Frame& model, const QString& name, const std::vector<QWidget*>& values) {
    QGroupBox* box = groupFor(model, name);
    box->setFont(sansFont(18, QFont::Bold));
    auto* row = new QHBoxLayout{box};
    row->setSpacing(28);
    for (QWidget* widget : values)
        row->addWidget(widget);
    return box;
}

} // namespace

CurrentDataWindow::CurrentDataWindow(FormOsnZnach& form, QWidget* mainWindow)
    : QWidget{mainWindow, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint}, m_form{form},
      m_mainWindow{mainWindow} {
    setObjectName(FormOsnZnach::Name);
    setFocusPolicy(Qt::StrongFocus);
    setColors(this, {}, QColor{Ground});

    auto* values = new QHBoxLayout;
    values->setSpacing(10);
    // The shares 3, 1, 1 and 1 match the number of values in the frames, so the six values get
    // about equal widths.
    values->addWidget(frame(form.frameWind, "frameWind",
                            {value(form.Fsr1m, "Fsr1m", "360"), value(form.Vsr1m, "Vsr1m", "33.3 м/с"),
                             value(form.Vsr1m2, "Vsr1m2", "33.3 м/с")}),
                      3);
    values->addWidget(frame(form.frameVisibility, "frameVisibility", {value(form.MDV1m, "MDV1m", ">6000")}), 1);
    values->addWidget(frame(form.frameRVR, "frameRVR", {value(form.RVR1m, "RVR1m", "BLW 200")}), 1);
    values->addWidget(frame(form.frameCloudBase, "frameCloudBase", {value(form.NGO1m, "NGO1m", ">1500")}), 1);

    QGroupBox* whole = groupFor(form.Frame2, "Frame2");
    whole->setFont(sansFont(20, QFont::Bold));
    whole->setLayout(values);
    auto* column = new QVBoxLayout{this};
    column->setContentsMargins(8, 8, 8, 8);
    column->addWidget(whole);

    m_repeatWait.setSingleShot(true);
    m_repeatWait.setInterval(RepeatWait);
    connect(&m_repeatWait, &QTimer::timeout, this, &CurrentDataWindow::settle);
    connect(&form, &FormOsnZnach::shownChanged, this, &CurrentDataWindow::showWindow);
    // The signal reports changes only, so a model that is already shown is taken up here.
    showWindow(form.isShown());
}

void CurrentDataWindow::showWindow(bool shown) {
    if (!shown) {
        hide();
        return;
    }
    // The size must be final before the centre is taken. For a pop-up of 800 by 200,
    // rect().center() is (399, 99); with the main window's centre at (960, 540) the corner goes to
    // (561, 441).
    adjustSize();
    const QPoint centre = m_mainWindow->mapToGlobal(m_mainWindow->rect().center());
    move(centre - rect().center());
    show();
    raise();
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

void CurrentDataWindow::keyPressed(int key) {
    // A press of another key leaves the wait running; only the same key proves that the release
    // was a repeat.
    if (key != m_released) return;
    m_released = 0; // the key repeats: it is still held
    m_repeatWait.stop();
}

void CurrentDataWindow::keyReleased(int key) {
    if (key != Qt::Key_F10 && key != Qt::Key_F11) return;
    // One release waits at a time: a later one takes its place and starts the wait anew.
    m_released = key;
    m_repeatWait.start();
}

void CurrentDataWindow::settle() {
    m_repeatWait.stop();
    // The key is cleared before the model is called, so a second settle during or after that call
    // passes nothing on.
    if (const int key = std::exchange(m_released, 0)) m_form.keyReleased(key);
}

void CurrentDataWindow::keyPressEvent(QKeyEvent* event) {
    keyPressed(event->key());
    QWidget::keyPressEvent(event);
}

void CurrentDataWindow::keyReleaseEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat()) keyReleased(event->key());
    QWidget::keyReleaseEvent(event);
}

} // namespace nuvra::observer
