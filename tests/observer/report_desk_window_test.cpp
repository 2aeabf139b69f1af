#include "observer/core/ui/main_window.h"
#include "tests/support/observer_rig.h"

#include <QAbstractButton>
#include <QTabWidget>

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
    for (const int box : {0, 1, 2, 3, 5, 6, 7, 8, 9})
        names << QString{"TextPB_%1"}.arg(box) << QString{"TextPG_%1"}.arg(box);
    for (int element = 0; element < 14; ++element)
        names << QString{"L_Synop_%1"}.arg(element);
    for (int button = 0; button < 4; ++button)
        names << QString{"ComDELporog_%1"}.arg(button);
    for (const QString& name : names)
        EXPECT_NE(window.findChild<QWidget*>(name), nullptr) << name;
    for (int button = 4; button < 8; ++button)
        EXPECT_EQ(window.findChild<QWidget*>(QString{"ComDELporog_%1"}.arg(button)), nullptr) << "never seen";
    EXPECT_EQ(window.findChild<QAbstractButton*>("ComDELporog_0")->text(), "X");

    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty() && !button->icon().isNull()) {
            EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName();
        }
    }

    const auto* pages = window.findChild<QTabWidget*>("SSTab1");
    EXPECT_FALSE(pages->isTabVisible(page::Synop));
    EXPECT_FALSE(window.findChild<QWidget*>("TextSynop")->isVisible());
}

} // namespace
} // namespace nuvra::observer
