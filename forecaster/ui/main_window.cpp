/*
 * Assembles the frameless main window, with the current values above and the tabbed pages below.
 * The constructor fills the pages before it installs the event filter, since filling them yields
 * the journal's editor, whose key presses then pass through eventFilter.
 */
#include "forecaster/ui/main_window.h"

#include "common/colors.h"
#include "common/ui/bound_widgets.h"
#include "common/window_stack.h"
#include "forecaster/ui/window_parts.h"
#include "platform/keyboard.h"

#include <QCloseEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace nuvra::forecaster {

Form1::Form1(Panel& panel, Actions actions) : m_panel{panel}, m_actions{std::move(actions)} {
    setObjectName(WindowStack::MainWindow);
    setWindowTitle("Torvick");
    setWindowFlag(Qt::FramelessWindowHint);

    QTabWidget* pages = pagesFor(panel.SSTab1, "SSTab1");
    m_journal = fillPages(panel, pages);
    m_journal->installEventFilter(this);

    auto* column = new QVBoxLayout{this};
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(currentValues(panel));
    column->addWidget(pages, 1);

    connect(&panel.Command2, &Button::clicked, this, &QWidget::showMinimized);
}

void Form1::fillScreen() {
    setGeometry(screen()->geometry());
    showFullScreen();
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_journal || event->type() != QEvent::KeyPress) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // Repeats of a held key are left to the editor; the first press is consumed below even when no
    // action is set.
    if (key.isAutoRepeat() || digitRowKey(key) != 7) return false;
    if (m_actions.connectionJournal) m_actions.connectionJournal();
    return true;
}

void Form1::closeEvent(QCloseEvent* event) {
    // The window has no close box; a request of the desktop ends the program as "ВыXод" does, so that the archive is
    // written.
    event->ignore();
    // Queued, so the click is handled from the event loop after closeEvent has returned, not in
    // the middle of it.
    QMetaObject::invokeMethod(&m_panel.Command1, &Button::click, Qt::QueuedConnection);
}

} // namespace nuvra::forecaster
