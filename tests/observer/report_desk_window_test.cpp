/*
 * Builds the real main window over a started station and finds its widgets by object name, so
 * renaming a control in the window breaks these tests. One test checks which controls exist and
 * which stay hidden, the other measures whether the report boxes show whole lines at two window
 * sizes. The window is declared after the rig and so is destroyed before the station it refers to.
 */
#include "observer/core/ui/main_window.h"
#include "tests/support/observer_rig.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextLayout>

#include <cmath>

namespace nuvra::observer {
namespace {

TEST(ReportDeskWindow, LaysOutEveryControlOfTheDeskAndKeepsTheSynopPageHidden) {
    ObserverRig rig;
    rig.set("Special_P", "porogi.ini");
    rig.set("VidPosilkiSvodki", "3", "TESK_Svyaz");
    ASSERT_TRUE(rig.start());
    Form1 window{rig.station()};
    window.show();

    QStringList names{"txtMetar",        "txtMetRep",    "LabelSROK_0", "LabelSROK_1",     "LabelSROK_2",  "LabelPrS",
                      "lbSPLmotiv",      "genMETAR",     "genMETREP",   "cmSendMETAR",     "cmSendMETREP", "TextTrend",
                      "TextTrendMetrep", "cbTrendMetar", "txtRMK",      "MessaSvodka",     "Messa",        "Command4",
                      "Label_Soob_Nabl", "VidTelegr",    "EditSvodka",  "SendSvodka",      "TextP1_0",     "TextP1_1",
                      "OptionCor",       "txtCorMetar",  "TxtCorSpeci", "cmSendCorM",      "cmSendCorS",   "TxtOpoz",
                      "cmSendOpoz",      "TextSynop",    "GenSynop",    "Comm2_Peredacha", "LTimeSYNOP"};
    // Index 4 is left out of these boxes on purpose; the numbering has a gap there.
    for (const int box : {0, 1, 2, 3, 5, 6, 7, 8, 9})
        names << QString{"TextPB_%1"}.arg(box) << QString{"TextPG_%1"}.arg(box);
    for (int element = 0; element < 14; ++element)
        names << QString{"L_Synop_%1"}.arg(element);
    for (int button = 0; button < 4; ++button)
        names << QString{"ComDELporog_%1"}.arg(button);
    for (const QString& name : names)
        EXPECT_NE(window.findChild<QWidget*>(name), nullptr) << name;
    // Only buttons 0 to 3 are built, so a lookup of 4 to 7 has to come back empty.
    for (int button = 4; button < 8; ++button)
        EXPECT_EQ(window.findChild<QWidget*>(QString{"ComDELporog_%1"}.arg(button)), nullptr) << "never seen";
    EXPECT_EQ(window.findChild<QAbstractButton*>("ComDELporog_0")->text(), "X");

    // A button with only an icon tells the observer nothing in words, so it needs a tooltip.
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty() && !button->icon().isNull()) {
            EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName();
        }
    }

    const auto* pages = window.findChild<QTabWidget*>("SSTab1");
    EXPECT_FALSE(pages->isTabVisible(page::Synop));
    // The box exists, as the lookup above proved, but sits on the hidden page. The check means
    // something only because the window itself is shown.
    EXPECT_FALSE(window.findChild<QWidget*>("TextSynop")->isVisible());
}

TEST(ReportDeskWindow, ItsReportBoxesShowNoLineCutThroughOnEitherScreen) {
    ObserverRig rig;
    ASSERT_TRUE(rig.start());
    Form1 window{rig.station()};
    window.show();
    const QString longReport = "MET REPORT UKNN 140930Z WIND RWY 25 TDZ 160/1MPS END 170/2MPS VIS 4800M CLD ////M "
                               "T05 DP04 QNH 1019HPA QFE 1004HPA TREND NOSIG RMK QBB200 MT OBSC QFE753/1004";
    // Holds no line break, so each box has a single block and any further line comes from
    // wrapping.
    for (TextBox* box : {&rig.panel().txtMetar, &rig.panel().txtMetRep, &rig.panel().txtRMK, &rig.panel().Messa})
        box->setText(longReport);

    for (const QSize screen : {QSize{1280, 960}, QSize{1920, 1040}}) {
        window.resize(screen);
        // Lets the resize and the layout that follows from it take effect; measured earlier, the
        // boxes could still have their former height.
        QCoreApplication::processEvents();
        for (const char* name : {"txtMetar", "txtMetRep", "txtRMK", "Messa"}) {
            const auto* box = window.findChild<QPlainTextEdit*>(name);
            ASSERT_NE(box, nullptr) << name;
            const QTextBlock block = box->document()->firstBlock();
            ASSERT_GT(block.layout()->lineCount(), 1) << name << ": the report should wrap";
            const double line = block.layout()->lineAt(0).height();
            // Below the document's margin at the top, the box has room for whole lines only.
            const double room = box->viewport()->height() - box->document()->documentMargin();
            // The part of a line left over below the last whole one. With lines of 20 px, a room
            // of 70 leaves 10 and fails, while 60.5 leaves 0.5 and passes as rounding.
            const double rest = room - line * std::floor(room / line);
            // Needed beside the next check: a box less than one pixel high would leave a rest
            // under 1 and pass without showing any line.
            EXPECT_GE(room, line) << name;
            EXPECT_LT(rest, 1.0) << name << " at " << screen.width() << ": " << rest << " px of a line show";
        }
    }
}

} // namespace
} // namespace nuvra::observer
