/*
 * Builds the archive dialog from controls bound to a ViewPanel and keeps its visibility in step
 * with the program. Each of the two tabs gets a dated head above its content, a grid or a
 * plain-text journal. Control runs two ways: follow() carries the program's wish to the screen,
 * and done() reports a closing by the dispatcher through the callback. Hiding by follow() does not
 * pass through done(), so the program is not told of its own request.
 */
#include "display/ui/archive_window.h"

#include "common/ui/bound_widgets.h"
#include "common/ui/dated_view_head.h"
#include "common/ui/look.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QScreen>
#include <QStyle>

namespace nuvra::display {
namespace {

/// The grid's widths are twips, 15 to a pixel.
constexpr double PixelsPerTwip = 1.0 / 15;

/// The buttons of a tab, its title and what it shows.
void fillTab(QWidget* page, ViewPanel& panel, int tab, Label& title, const QString& titleName, QWidget* content,
             Button& print, const QString& printName) {
    QHBoxLayout* head = datedViewHead({panel.ComChasMin[tab], panel.ComChasPlus[tab], panel.KalendarTab[tab], tab},
                                      title, titleName, print, printName, 20);

    auto* column = new QVBoxLayout{page};
    column->addLayout(head);
    column->addWidget(content, 1);
}

} // namespace

ArchiveWindow::ArchiveWindow(ViewPanel& panel, QWidget* mainWindow, std::function<void()> closed)
    : QDialog{mainWindow, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint}, m_closed{std::move(closed)} {
    setObjectName(WindowName);
    setWindowTitle("База.");

    QTabWidget* tabs = pagesFor(panel.Tab, "Tab");
    tabs->setFont(sansFont(17, QFont::Bold));

    QTableWidget* grid = gridFor(panel.Grid, "Grid", PixelsPerTwip);
    grid->setFont(sansFont(13));
    grid->horizontalHeader()->setFont(sansFont(13, QFont::Bold));
    grid->verticalHeader()->setFont(sansFont(13, QFont::Bold));
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    fillTab(tabs->widget(ViewPanel::HourTab), panel, ViewPanel::HourTab, panel.Label1, "Label1", grid,
            panel.SecondTabPrint, "SecondTabPrint");

    QPlainTextEdit* journal = editorFor(panel.TextArx, "TextArx");
    journal->setFont(monospaceFont(16));
    journal->setLineWrapMode(QPlainTextEdit::NoWrap);
    fillTab(tabs->widget(ViewPanel::JournalTab), panel, ViewPanel::JournalTab, panel.Label2, "Label2", journal,
            panel.GurPrint, "GurPrint");

    auto* column = new QVBoxLayout{this};
    column->setContentsMargins(6, 6, 6, 6);
    column->addWidget(tabs);
}

void ArchiveWindow::follow(bool shown) {
    // A repeated wish changes nothing; without this a second call with true would set the geometry
    // again under a shown window.
    if (shown == isVisible()) return;
    if (!shown) {
        hide();
        return;
    }
    setGeometry(screen()->availableGeometry()); // a desktop without a window manager maximises nothing
    setWindowState(windowState() | Qt::WindowMaximized);
    // open() returns at once, unlike exec(), and blocks input only to the parent window.
    open();
}

void ArchiveWindow::done(int result) {
    // Read before QDialog::done(), which hides the window and would leave isVisible() false.
    const bool wasShown = isVisible();
    QDialog::done(result);
    if (wasShown && m_closed) m_closed();
}

} // namespace nuvra::display
