/*
 * Builds the three pages of the main window's tabs and binds their widgets to the Panel's
 * controls. fillPages gives each page a column headed by a status line through pageColumn, then
 * telegramsPage, journalPage and informationPage fill it. The telegrams page splits into the
 * reports, with a nested tab widget for the TREND under them, and the graph. Small helpers add a
 * font or a size to the bound widgets, and some callers replace that size afterwards. The
 * journal's editor is handed back so that the window can watch its keys.
 */
#include "common/ui/bound_widgets.h"
#include "common/ui/drawing_widget.h"
#include "common/ui/look.h"
#include "forecaster/ui/main_window.h"
#include "forecaster/ui/window_parts.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QStyle>

namespace nuvra::forecaster {
namespace {

using namespace text_size;

constexpr int ButtonSize = 44;

/// A button that shows a picture and says what it does when the pointer rests on it.
QPushButton* pictureButton(Button& button, const QString& name, QStyle::StandardPixmap picture) {
    QPushButton* widget = buttonFor(button, name);
    widget->setIcon(widget->style()->standardIcon(picture));
    widget->setIconSize({28, 28});
    // Callers that need another size set it after this call, since the later setFixedSize wins.
    widget->setFixedSize(ButtonSize, ButtonSize);
    return widget;
}

int pixels(double points) {
    // Points become whole pixels: 11.25 gives 16.875 and so 17, 9 gives 13.5 and so 14, 12 gives
    // 18.
    return qRound(points * PixelsPerPoint);
}

FittedLabel* heading(const Label& label, const QString& name, const QFont& font = sansFont(Heading, QFont::Bold)) {
    FittedLabel* widget = labelFor(label, name, font);
    widget->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return widget;
}

/// A box of several lines, `lines` high in its font.
QPlainTextEdit* textBox(TextBox& box, const QString& name, const QFont& font, int lines) {
    QPlainTextEdit* editor = editorFor(box, name, PixelsPerPoint);
    editor->setFont(font);
    // The font has to be set first, as the line height comes from it: two lines of 20 pixels give
    // a minimum of 52.
    editor->setMinimumHeight(lines * editor->fontMetrics().lineSpacing() + 12);
    return editor;
}

QPushButton* captionButton(Button& button, const QString& name) {
    QPushButton* widget = buttonFor(button, name);
    // The caption is measured once, at this moment; a longer one set later does not raise this
    // minimum.
    widget->setMinimumWidth(widget->fontMetrics().horizontalAdvance(button.caption()) + 28);
    return widget;
}

/// The status line across the top of each page.
QWidget* statusLine(const Label& label, int page) {
    // The name follows the page number while the label comes from the caller, so the page
    // constants and the indices of LabelMSG in fillPages have to agree.
    FittedLabel* widget = labelFor(label, elementName("LabelMSG", page), sansFont(Status, QFont::Bold));
    widget->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    widget->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return widget;
}

QVBoxLayout* pageColumn(QTabWidget* pages, int page, const Label& status) {
    // The tab page must exist already. The layout is installed on it here, and as a widget takes
    // only one layout, this runs once for a page.
    auto* column = new QVBoxLayout{pages->widget(page)};
    column->setContentsMargins(6, 4, 6, 6);
    column->setSpacing(4);
    column->addWidget(statusLine(status, page));
    return column;
}

QWidget* trendPage(Panel& panel) {
    const QFont trendFont = sansFont(pixels(11.25), QFont::Bold);
    QPushButton* keypad = pictureButton(panel.cbTrend, "cbTrend", QStyle::SP_FileDialogContentsView);
    QPushButton* remarks = buttonFor(panel.cmdRMK, "cmdRMK");
    remarks->setFixedSize(ButtonSize, ButtonSize);
    QPushButton* zoom = pictureButton(panel.cmdZoomTrend, "cmdZoomTrend", QStyle::SP_TitleBarMaxButton);
    QPushButton* send = pictureButton(panel.CommPeredTREND, "CommPeredTREND", QStyle::SP_ArrowForward);
    // Replaces the square that pictureButton set with 56 by 88 pixels; the button stands beside
    // rows 1 to 3 of the grid.
    send->setFixedSize(ButtonSize + 12, 2 * ButtonSize);
    send->setIconSize({36, 36});

    auto* grid = new QGridLayout;
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(0, 1);
    // The headings in rows 0 and 2 span all three columns; the boxes under them take column 0,
    // which alone has a stretch, and leave the buttons at the right.
    grid->addWidget(heading(panel.LabelTimeTrend, "LabelTimeTrend"), 0, 0, 1, 3);
    grid->addWidget(textBox(panel.TextTrend, "TextTrend", trendFont, 2), 1, 0);
    grid->addWidget(keypad, 1, 1, Qt::AlignTop);
    grid->addWidget(heading(panel.LabelTimeTrendMetrep, "LabelTimeTrendMetrep"), 2, 0, 1, 3);
    grid->addWidget(textBox(panel.TextTrendMetrep, "TextTrendMetrep", trendFont, 2), 3, 0);
    auto* metrepButtons = new QHBoxLayout;
    metrepButtons->setSpacing(2);
    metrepButtons->addWidget(remarks);
    metrepButtons->addWidget(zoom);
    grid->addLayout(metrepButtons, 3, 1, 1, 1, Qt::AlignTop);
    // The TREND goes to the observer as a whole, both boxes at once.
    grid->addWidget(send, 1, 2, 3, 1, Qt::AlignCenter);
    // The rows of the two boxes share the spare height equally, and the headings keep theirs.
    grid->setRowStretch(1, 1);
    grid->setRowStretch(3, 1);

    auto* page = new QWidget;
    page->setLayout(grid);
    return page;
}

QWidget* observersInformation(Panel& panel) {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout{page};
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(2);
    column->addWidget(heading(panel.LabelTimeSoob, "LabelTimeSoob"));
    column->addWidget(textBox(panel.Messa, "Messa", sansFont(pixels(11.25), QFont::Bold), 3), 1);
    return page;
}

/// The received reports on the left, with the TREND that goes back to the observer under them.
QLayout* reports(Panel& panel) {
    const QFont reportFont = sansFont(pixels(11.25), QFont::Bold);
    QPushButton* zoom = pictureButton(panel.cmdZoomMetrep, "cmdZoomMetrep", QStyle::SP_TitleBarMaxButton);
    zoom->setFixedSize(32, 28);
    zoom->setIconSize({20, 20});
    auto* metrepTitle = new QHBoxLayout;
    metrepTitle->addWidget(heading(panel.LabelTimeMetrep, "LabelTimeMetrep"), 1);
    metrepTitle->addWidget(zoom);

    QTabWidget* trend = pagesFor(panel.SSTab2, "SSTab2");
    (new QVBoxLayout{trend->widget(0)})->addWidget(trendPage(panel));
    (new QVBoxLayout{trend->widget(1)})->addWidget(observersInformation(panel));
    // The inner pages bring margins of 4 pixels of their own, so the layouts that only wrap them
    // have none.
    for (int page = 0; page < 2; ++page)
        trend->widget(page)->layout()->setContentsMargins({});

    QPlainTextEdit* metrep = textBox(panel.Metrep, "Metrep", reportFont, 3);
    // With the bar always present, the width for the text stays the same when the text outgrows
    // the box.
    metrep->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(heading(panel.LabelTimeMetar, "LabelTimeMetar"));
    // Height is shared 2 to 3 to 4 among this box, the MET REPORT and the TREND tabs: of 90 pixels
    // they get about 20, 30 and 40, if the minimum heights allow.
    column->addWidget(textBox(panel.Mentar, "Mentar", reportFont, 2), 2);
    column->addSpacing(4);
    column->addLayout(metrepTitle);
    column->addWidget(metrep, 3);
    column->addSpacing(4);
    column->addWidget(trend, 4);
    return column;
}

QGroupBox* optionFrame(Frame& frame, const QString& frameName, Choice& options, const QString& optionsName) {
    QGroupBox* group = groupFor(frame, frameName);
    (new QVBoxLayout{group})->addWidget(optionsFor(options, optionsName, Qt::Vertical));
    return group;
}

/// The graph on the right: what it draws above it, the picture as large as the page lets it be.
QLayout* graph(Panel& panel) {
    QPushButton* back = pictureButton(panel.Comm3_Mn3H, "Comm3_Mn3H", QStyle::SP_ArrowLeft);
    QPushButton* forward = pictureButton(panel.Comm3_Pl3H, "Comm3_Pl3H", QStyle::SP_ArrowRight);
    for (QPushButton* button : {back, forward})
        button->setFixedSize(40, 32);
    QComboBox* values = comboFor(panel.LIST1, "LIST1");
    values->setMinimumContentsLength(24);
    // The size hint comes from the 24 characters set above and not from the items, so a long entry
    // does not widen the group.
    values->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    QGroupBox* archive = groupFor(panel.Frame7, "Frame7");
    auto* archiveRows = new QGridLayout{archive};
    archiveRows->setHorizontalSpacing(4);
    archiveRows->addWidget(back, 0, 0);
    archiveRows->addWidget(forward, 0, 1);
    archiveRows->addWidget(captionButton(panel.CommKalendar, "CommKalendar"), 0, 2);
    archiveRows->addWidget(values, 1, 0, 1, 4);
    // Column 3 holds no button, only the end of the list that spans columns 0 to 3; it takes the
    // spare width and keeps the buttons together at the left.
    archiveRows->setColumnStretch(3, 1);

    auto* choices = new QHBoxLayout;
    choices->setSpacing(6);
    choices->addWidget(optionFrame(panel.Frame6, "Frame6", panel.OptVidGrapf, "OptVidGrapf"));
    choices->addWidget(optionFrame(panel.Frame10, "Frame10", panel.OptSrGrapf, "OptSrGrapf"));
    choices->addWidget(archive, 1);

    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    column->addLayout(choices);
    column->addWidget(new DrawingWidget{panel.PicGraf, "PicGraf", sansFont(Legend).family()}, 1);
    return column;
}

void telegramsPage(Panel& panel, QVBoxLayout* page) {
    auto* halves = new QHBoxLayout;
    halves->setSpacing(10);
    halves->addLayout(reports(panel), 1);
    halves->addLayout(graph(panel), 1);
    page->addLayout(halves, 1);
}

QPlainTextEdit* journalPage(Panel& panel, QVBoxLayout* page) {
    QWidget* filter = optionsFor(panel.Option1, "Option1");
    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    FittedLabel* title = heading(panel.Label_Arx, "Label_Arx", sansFont(pixels(12), QFont::Bold));
    // Reserves room for the present caption and ten more characters in the shape of a date, so the
    // title can grow by that much in its place.
    title->reserveRoomFor(panel.Label_Arx.caption() + "88.88.8888");
    top->addWidget(title, 1);
    top->addWidget(filter);
    top->addWidget(captionButton(panel.Command3, "Command3"));
    top->addWidget(captionButton(panel.Comm_Print, "Comm_Print"));

    // The frame of the telegrams' own filter stays hidden with all that it holds.
    QGroupBox* ownFilter = groupFor(panel.Frame4, "Frame4");
    auto* ownFilterRow = new QHBoxLayout{ownFilter};
    ownFilterRow->addWidget(optionsFor(panel.OptionVib, "OptionVib"));
    ownFilterRow->addWidget(lineFor(panel.TextFiltr, "TextFiltr"), 1);
    ownFilterRow->addWidget(pictureButton(panel.Comm2_PereschTlg, "Comm2_PereschTlg", QStyle::SP_BrowserReload));

    QPlainTextEdit* journal = editorFor(panel.TextArx, "TextArx", PixelsPerPoint);
    journal->setFont(sansFont(pixels(9), QFont::Bold));
    // Long lines stay whole and are reached by scrolling sideways, so each line of the text is one
    // line on the screen.
    journal->setLineWrapMode(QPlainTextEdit::NoWrap);
    journal->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    journal->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    page->addLayout(top);
    // A hidden widget takes no room in a Qt layout, so the journal begins right under the top row.
    page->addWidget(ownFilter);
    page->addWidget(journal, 1);
    return journal;
}

void informationPage(Panel& panel, QVBoxLayout* page) {
    auto* top = new QHBoxLayout;
    FittedLabel* title = heading(panel.Label_DopInf, "Label_DopInf", sansFont(pixels(12), QFont::Bold));
    title->reserveRoomFor(panel.Label_DopInf.caption() + "88.88.8888");
    top->addWidget(title, 1);
    top->addWidget(captionButton(panel.Command4, "Command4"));

    QPlainTextEdit* viewer = editorFor(panel.DopInf_Viewer, "DopInf_Viewer", PixelsPerPoint);
    viewer->setFont(sansFont(pixels(9), QFont::Bold));

    page->addLayout(top);
    page->addWidget(viewer, 1);
}

} // namespace

QPlainTextEdit* fillPages(Panel& panel, QTabWidget* pages) {
    // Widgets on the pages that set no font of their own inherit this one.
    pages->setFont(sansFont(Heading));
    telegramsPage(panel, pageColumn(pages, Panel::TelegramsPage, panel.LabelMSG[0]));
    QPlainTextEdit* journal = journalPage(panel, pageColumn(pages, Panel::JournalPage, panel.LabelMSG[1]));
    informationPage(panel, pageColumn(pages, Panel::AdditionalInfoPage, panel.LabelMSG[2]));
    return journal;
}

} // namespace nuvra::forecaster
