/*
 * Puts the main window together and routes its keys. Form1 stacks the current values, the tabbed
 * pages and the foot, and then makes some value labels clickable, which needs the finished widget
 * tree. previewKeys is a separate step: it creates the pop-up of the current data and an
 * application-wide filter that feeds MainKeys and the pop-up. The filter only watches, so the
 * controls still get their keys. A request to close is turned into a click of the exit button.
 */
#include "observer/core/ui/main_window.h"

#include "common/ui/bound_widgets.h"
#include "common/ui/look.h"
#include "common/ui/notice_window.h"
#include "observer/archive/ui/archive_pages.h"
#include "observer/core/ui/current_data_window.h"
#include "observer/core/ui/current_values.h"
#include "observer/core/ui/report_desk.h"
#include "observer/dialogs/ui/dialog_parts.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>

namespace nuvra::observer {
namespace {

// The tab widget comes first, since the desk and the SYNOP page are built on the page widgets it
// already holds; the archive receives the whole tab widget.
QWidget* pages(Panel& panel) {
    QTabWidget* tabs = pagesFor(panel.SSTab1, "SSTab1");
    fillReportDesk(tabs->widget(page::Metar), panel);

    fillSynopPage(tabs->widget(page::Synop), panel);

    fillArchivePages(tabs, panel);
    return tabs;
}

/// Hands the main window's keys to its rules before the control with the focus gets them. A key reaches the control
/// with the focus first and then its parents: only that first delivery counts. Held keys repeat, and the repeats are
/// left out; the pop-up of the current data sees them all, should the desktop have left the focus here.
class KeyPreview final : public QObject {
public:
    KeyPreview(QWidget* window, MainKeys& keys, CurrentDataWindow* popUp)
        : QObject{window}, m_window{window}, m_keys{keys}, m_popUp{popUp} {
        // On the application the filter sees the events of every widget in the main thread. It is
        // a child of the window and goes with it; Qt drops the filter when the object is
        // destroyed.
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* receiver, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
        // Key events also pass through objects that are not widgets, such as the native window, so
        // the type is checked before the cast.
        if (!receiver->isWidgetType() || !reachesFirst(static_cast<QWidget*>(receiver))) return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // This must come before the repeats are dropped: a repeated press is what tells the pop-up
        // that F10 or F11 is still held.
        if (type == QEvent::KeyPress) m_popUp->keyPressed(key.key());
        if (key.isAutoRepeat()) return false;
        if (type == QEvent::KeyPress) {
            m_keys.keyPressed(key.key());
        } else {
            // The rules get the release at once, while the pop-up holds F10 and F11 back for its
            // wait.
            m_keys.keyReleased(key.key(), key.modifiers());
            m_popUp->keyReleased(key.key());
        }
        return false;
    }

private:
    // With the focus on a text box only the delivery to that box counts; if the box ignores the
    // key, its parents get it next and are passed over. Without a focus widget in this window the
    // window itself counts. Other windows, the pop-up among them, fail the first test.
    bool reachesFirst(const QWidget* widget) const {
        if (widget->window() != m_window) return false;
        const QWidget* focus = QApplication::focusWidget();
        return focus && focus->window() == m_window ? widget == focus : widget == m_window;
    }

    QWidget* m_window;
    MainKeys& m_keys;
    CurrentDataWindow* m_popUp;
};

QLayout* foot(Panel& panel) {
    constexpr int Height = 34;
    FittedLabel* status = labelFor(panel.LabelMSG, "LabelMSG", sansFont(20, QFont::Bold));
    status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    status->setFixedHeight(Height);
    QWidget* clear = buttonFor(panel.CommClsMsg, "CommClsMsg");
    QWidget* language = comboFor(panel.CBlingvo, "CBlingvo");
    QWidget* exit = buttonFor(panel.CommandExit, "CommandExit");
    clear->setFixedSize(44, Height);
    language->setFixedSize(64, Height);
    exit->setFixedSize(44, Height);

    auto* row = new QHBoxLayout;
    // The status takes the spare width, which holds the buttons and the language list at the right
    // edge.
    row->addWidget(status, 1);
    row->addWidget(clear);
    row->addSpacing(12);
    row->addWidget(language);
    row->addSpacing(12);
    row->addWidget(exit);
    return row;
}

/// The value labels that open a window, found by their widgets' names.
void makeValueLabelsClickable(QWidget* window, Panel& panel) {
    // The search goes through the children at any depth and skips a label whose widget does not
    // exist. The names must therefore match those given when the widgets were built.
    const auto clickable = [window](Label& label, const QString& name) {
        if (auto* widget = window->findChild<QWidget*>(name)) makeClickable(label, widget);
    };
    for (const End end : Ends) {
        clickable(panel.L_Fsr2m[end], elementName("L_Fsr2m", numberOf(end)));
        clickable(panel.L_Vsr2m[end], elementName("L_Vsr2m", numberOf(end)));
    }
    for (const Place place : Places) {
        clickable(panel.L_NGO[place], elementName("L_NGO", numberOf(place)));
        clickable(panel.L_MDV[place], elementName("L_MDV", numberOf(place)));
    }
    for (const int element : {itv::Temperature, itv::Humidity})
        clickable(panel.L_ITV[element], elementName("L_ITV", element));
    clickable(panel.L_BAR, "L_BAR");
    for (int element = 0; element < by_hand::Count; ++element)
        clickable(panel.L_HNDL[element], elementName("L_HNDL", element));
    clickable(panel.l_RE, "l_RE");
    clickable(panel.L_SDVIG_Vetra, "L_SDVIG_Vetra");
    for (const int element : {12, 13})
        clickable(panel.L_Synop[element], elementName("L_Synop", element));
}

} // namespace

// Keeps a reference to the station's panel, so the station must outlive the window.
Form1::Form1(Workstation& station) : m_panel{station.panel} {
    setObjectName(WindowStack::MainWindow);
    setWindowTitle("Nuvra");
    new FormMSG{station.notices, this};

    auto* column = new QVBoxLayout{this};
    column->setContentsMargins(6, 6, 6, 6);
    column->addWidget(currentValues(m_panel), 8);
    column->addWidget(pages(m_panel), 5);
    column->addLayout(foot(m_panel));
    // Comes last: only after the layouts are installed are the labels children of this window and
    // to be found by name.
    makeValueLabelsClickable(this, m_panel);
}

void Form1::fillScreen() {
    setGeometry(screen()->availableGeometry()); // a desktop without a window manager maximises nothing
    showMaximized();
}

// To be called once: another call would add a second filter and a second pop-up, and the rules
// would get their keys twice. Both objects belong to the window, while the keys are only referred
// to and must outlive it.
void Form1::previewKeys(MainKeys& keys) {
    new KeyPreview{this, keys, new CurrentDataWindow{keys.currentData, this}};
}

void Form1::closeEvent(QCloseEvent* event) {
    event->ignore();
    // The click is queued, so it runs from the event loop after this handler has returned and not
    // in the middle of the close.
    QMetaObject::invokeMethod(&m_panel.CommandExit, &Button::click, Qt::QueuedConnection);
}

} // namespace nuvra::observer
