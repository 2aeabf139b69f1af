/*
 * Builds the real main window on a started rig and checks what it offers, where values appear and
 * whether texts fit the screen. Settings and the clock are given to the rig before start(), and
 * Form1 is made afterwards from its station. Tests then write through the Panel and read the
 * result from widgets found by object name, or act on a widget and read the Panel, which covers
 * the binding in both directions. The size tests first fill the panel with its longest captions or
 * show every tab, then let Qt finish its layout before they measure.
 */
#include "common/ui/fitted_label.h"
#include "observer/core/ui/main_window.h"
#include "tests/support/observer_rig.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace nuvra::observer {
namespace {

// A hidden tab keeps its index and still counts in count(), so visibility is asked tab by tab.
// Captions come back in tab order, with their spaces kept.
QStringList offeredTabs(const Form1& window, const char* name) {
    const auto* tabs = window.findChild<QTabWidget*>(name);
    QStringList captions;
    for (int index = 0; index < tabs->count(); ++index)
        if (tabs->isTabVisible(index)) captions += tabs->tabText(index);
    return captions;
}

/// The longest captions that the display rules write, in every value label of the current values.
void fillWithLongestCaptions(Panel& p) {
    for (const End end : Ends) {
        // The list holds pointers so that the loop writes to the panel's own labels; a list of
        // values would fill copies.
        for (auto* labels : {&p.L_Vsr2m, &p.L_Vmgn})
            (*labels)[end].setCaption("33.3 м/с");
        p.L_VMax2m[end].setCaption("33.3 м/c");
        p.L_VMaxProd[end].setCaption("-33.3 м/c");
        for (auto* labels : {&p.L_Fsr2m, &p.L_FMin2m, &p.L_FMax2m, &p.L_Fmgn})
            (*labels)[end].setCaption("270°");
        p.L_VPMax2m[end].setCaption("33.3 м/c Справа");
        p.L_QFE[end].setCaption("1000.0 гПа (750.1мм)");
        p.Ngo_Ruch[end].setCaption(">2000");
    }
    for (const Place place : Places) {
        p.L_NGO[place].setCaption(">7500");
        p.L_MDV[place].setCaption("////M");
        p.L_RVR[place].setCaption("BLW 200");
        for (Label& raw : p.L_MDV_Dop[place].items)
            raw.setCaption("10000");
    }
    p.L_ITV[itv::Temperature].setCaption("-35.5");
    p.L_ITV[itv::Humidity].setCaption("100");
    p.L_TROSY.setCaption("-37.1");
    p.L_BAR.setCaption("1013.2");
    p.L_QNH.setCaption("1013.2 гПа (760.0мм)");
    p.L_HNDL[by_hand::Layer1].setCaption("BKN020CB");
    p.L_HNDL[by_hand::Layer2].setCaption("OVC050TCU");
    p.L_HNDL[by_hand::Layer3].setCaption("OVC100TCU");
    p.L_HNDL[by_hand::Weather].setCaption("+SHRAGS BR");
    p.L_HNDL[by_hand::RunwayState].setCaption("R25/290195");
    p.l_RE.setCaption("RETSRA");
    p.L_SDVIG_Vetra.setCaption("WS ALL RWY");
    p.lTOD.setCaption("Время суток определено автоматически: ЯРКИЙ ДЕНЬ");
}

/// Starts with the settings under which start-up hides no page that it may show.
bool startWithEveryTab(ObserverRig& rig) {
    // Set before rig.start(), as the pages are shown or hidden by the settings found at start-up.
    // The result goes back to the caller, which can then stop its test on a failure.
    rig.set("Special_P", "porogi.ini");
    rig.set("VidPosilkiSvodki", "3", "TESK_Svyaz");
    rig.set("NameDaylum", "");
    return rig.start();
}

} // namespace

TEST(MainWindow, OffersWhatTheSettingsProvideFor) {
    ObserverRig rig;
    // Runs once per group of settings on the same rig. The window is local, so it is gone before
    // the rig starts again. A fatal assertion in here leaves the lambda and not the whole test.
    const auto check = [&](const QStringList& reportTabs, bool radar) {
        ASSERT_TRUE(rig.start());
        Form1 window{rig.station()};
        window.show();
        EXPECT_THAT(offeredTabs(window, "SSTab1"),
                    ElementsAre("METAR", "Таблица", "Графики", "Журнал", " 10мин. НГО граф."));
        EXPECT_EQ(offeredTabs(window, "TabReport"), reportTabs);
        EXPECT_EQ(window.findChild<QWidget*>("cbMRLTel")->isVisible(), radar);
        EXPECT_FALSE(window.findChild<QWidget*>("frTOD")->isVisible());

        // Ctrl+Tab turns the page in the widget, and the panel's index has to follow. This relies
        // on the window opening at the first page, so that one step reaches the second.
        QTest::keyClick(window.findChild<QWidget*>("SSTab1"), Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(rig.panel().SSTab1.index(), page::MinuteTable);
    };

    rig.set("Special_P", "");
    rig.set("VidPosilkiSvodki", "1", "TESK_Svyaz");
    rig.set("MRLTelDirectory", "", "TESK_Svyaz");
    check({"Параметры ", "Пороги SPECI", "COR", "Опоз."}, false);

    // The three settings change together: against the first run, two report tabs and the radar
    // button appear, while the main pages stay the same.
    rig.set("Special_P", "porogi.ini");
    rig.set("VidPosilkiSvodki", "3", "TESK_Svyaz");
    rig.set("MRLTelDirectory", "C:\\MRL\\", "TESK_Svyaz");
    check({"Параметры ", "Другие телеграммы", "Пороги SPECI", "Пороги SPECIAL", "COR", "Опоз."}, true);
}

TEST(MainWindow, ShowsTheAerodromesRunway) {
    ObserverRig rig;
    rig.set("Kurs1", "2");
    rig.set("Kurs_Synop", "");
    rig.set("M_Deviac", "-5");
    ASSERT_TRUE(rig.start());
    const Panel& panel = rig.panel();

    // The course "2" is padded to three digits, and the opposite end is 2 + 180 = 182.
    EXPECT_EQ(panel.OptionKurs.items()[0].text + ' ' + panel.OptionKurs.items()[1].text, "002 182");
    // The drawn strip adds the deviation of -5 to the course: 2 - 5 = -3 wraps to 357, and 182 - 5
    // gives 177.
    EXPECT_EQ(panel.Winder1[End::First].rose().StripDir, 357);
    EXPECT_EQ(panel.Winder1[End::Second].rose().StripDir, 177);
    for (const End end : Ends)
        EXPECT_FALSE(panel.Winder1[end].rose().showsWind) << "no wind is drawn before one is measured";
    // Joined into one string, so that the number, order and spelling of the quantities are
    // compared at once. The ends appear under their runway numbers in tens of degrees: 36, not 00,
    // for a course near north, and 18 for the other.
    QStringList quantities;
    for (const CheckList::Item& item : panel.archive.minutes.lData.items())
        quantities += item.text;
    EXPECT_EQ(quantities.join('|'),
              "ddd 36|ff 36|ffm 36|cvm 36|lvm 36|ddd 18|ff 18|ffm 18|cvm 18|lvm 18|МДВр|МДВ 36|МДВ сер|МДВ 18|RVR 36|"
              "RVR сер|RVR 18|Явления|Облака|ВНГОр|ВНГО 36|ВНГО 18|Облака Слой 2|ВНГО Слой 2|Облака Слой 3|"
              "ВНГО Слой 3|T°C|Td°C|f%|QNH|QFE 36|QFE 18");
}

TEST(MainWindow, TheRunwayStateStandsOutFromOctoberToMarch) {
    // The months lie on both sides of each change, March with April and September with October, so
    // a limit off by one month fails.
    for (const auto& [month, opaque] : {std::pair{"03", true}, {"04", false}, {"09", false}, {"10", true}}) {
        // A new rig for each month, as the date is given at construction and the look is checked
        // right after start-up.
        ObserverRig rig{QString{"2031-%1-14 10:15:00"}.arg(month)};
        ASSERT_TRUE(rig.start());
        EXPECT_EQ(rig.panel().L_HNDL[4].isOpaque(), opaque) << month;
    }
}

TEST(MainWindow, EachValueShowsInTheWidgetOfItsName) {
    ObserverRig rig;
    ASSERT_TRUE(rig.start());
    const Form1 window{rig.station()};
    Panel& p = rig.panel();
    // A widget is named after its label array and a number: 0 for the middle, 1 and 2 for the
    // ends. L_MDV_Dop, indexed by place and kit, has one running number, 5 for the second end's
    // reserve.
    const std::map<QString, Label*> labels{{"L_Vsr2m_1", &p.L_Vsr2m[End::First]},
                                           {"L_FMax2m_2", &p.L_FMax2m[End::Second]},
                                           {"L_QFE_2", &p.L_QFE[End::Second]},
                                           {"L_NGO_0", &p.L_NGO[Place::Middle]},
                                           {"Ngo_Ruch_2", &p.Ngo_Ruch[End::Second]},
                                           {"L_RVR_1", &p.L_RVR[Place::FirstEnd]},
                                           {"L_MDV_Dop_5", &p.L_MDV_Dop[Place::SecondEnd][Kit::Reserve]},
                                           {"L_ITV_1", &p.L_ITV[itv::Humidity]},
                                           {"L_HNDL_3", &p.L_HNDL[by_hand::Weather]},
                                           {"L_RVRS", &p.L_RVRS}};
    for (const auto& [name, label] : labels) {
        // The label's caption becomes the widget's own name, so a value wired to the wrong widget
        // reads as another name. The size check comes first because [0] needs a widget to exist,
        // and it also catches a name used twice.
        label->setCaption(name);
        const auto widgets = window.findChildren<QLabel*>(name);
        ASSERT_THAT(widgets, SizeIs(1)) << name;
        EXPECT_EQ(widgets[0]->text(), name);
    }
}

TEST(MainWindow, FitsTheSmallestScreenWithEveryTabShown) {
    ObserverRig rig;
    ASSERT_TRUE(startWithEveryTab(rig));
    // The hint is taken without showing the window, so the result does not depend on the screen
    // that runs the test.
    const QSize least = Form1{rig.station()}.minimumSizeHint();
    EXPECT_LE(least.width(), 1280);
    // 1024 - 64 = 960, the height to which the tests below resize the window for the smaller
    // screen.
    EXPECT_LE(least.height(), 1024 - 64); // a title bar and a task bar
}

TEST(MainWindow, ShowsTheLongestValuesInFullAndClipsNoCaptionOnEitherScreen) {
    ObserverRig rig;
    ASSERT_TRUE(startWithEveryTab(rig));
    Form1 window{rig.station()};
    window.show();
    // Keeps the font size of every fitted label in Picture1. It has to be read before the long
    // captions go in, since a caption that did not fit would show as a changed size.
    std::map<const FittedLabel*, int> fullSize; // while they are empty
    for (const FittedLabel* label : window.findChild<QWidget*>("Picture1")->findChildren<FittedLabel*>())
        fullSize[label] = label->font().pixelSize();
    fillWithLongestCaptions(rig.panel());

    // A title bar and a task bar take their share of the smaller screen.
    for (const QSize screen : {QSize{1280, 960}, QSize{1920, 1040}}) {
        window.resize(screen);
        // Resizing leaves layout work in the event queue; without this the sizes measured below
        // could be the old ones.
        QCoreApplication::processEvents();

        for (const auto& [label, size] : fullSize)
            EXPECT_EQ(label->font().pixelSize(), size) << label->objectName() << " at " << screen.width();
        const auto where = [&](const QString& what) { return what + " at " + QString::number(screen.width()); };
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            // Labels on pages out of view are passed over: their geometry need not match the new
            // window size.
            if (!label->isVisibleTo(&window)) continue;
            const QRect room = label->contentsRect();
            // A wrapped text fills the width it is given and overflows downwards, so its height is
            // measured; a single line overflows sideways.
            if (label->wordWrap())
                EXPECT_LE(label->heightForWidth(room.width()), room.height()) << where(label->text());
            else
                EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), room.width()) << where(label->text());
        }
        for (const QGroupBox* group : window.findChildren<QGroupBox*>()) {
            if (!group->isVisibleTo(&window)) continue;
            EXPECT_LE(group->fontMetrics().horizontalAdvance(group->title()), group->width()) << where(group->title());
        }
        for (const QTabBar* tabs : window.findChildren<QTabBar*>()) {
            for (int index = 0; index < tabs->count(); ++index) {
                // Qt gives a hidden tab a null rectangle, against which any caption would seem
                // clipped.
                if (!tabs->isTabVisible(index)) continue;
                // Strictly less, because the tab's rectangle also holds the padding around its
                // text.
                EXPECT_LT(tabs->fontMetrics().horizontalAdvance(tabs->tabText(index)), tabs->tabRect(index).width())
                    << where(tabs->tabText(index));
            }
        }
        for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(&window) || button->text().isEmpty()) continue;
            EXPECT_LT(button->fontMetrics().horizontalAdvance(button->text()), button->contentsRect().width())
                << where(button->text());
        }
    }
}

TEST(MainWindow, TheCloudChartHasItsPageWholeHeightWithItsControlsBesideIt) {
    ObserverRig rig;
    ASSERT_TRUE(rig.start());
    Form1 window{rig.station()};
    window.show();
    // The page is turned before the resize, so that the chart is in view and laid out when it is
    // measured.
    rig.panel().SSTab1.setIndex(page::CloudChart);
    window.resize(1280, 960); // the smaller screen, less a title bar and a task bar
    QCoreApplication::processEvents();

    const auto* chart = window.findChild<QWidget*>("TChart1");
    const QWidget* page = chart->parentWidget();
    ASSERT_TRUE(chart->isVisible());
    // With the page's margins taken off, an equal height means that nothing stands above or below
    // the chart.
    const QMargins margins = page->layout()->contentsMargins();
    EXPECT_EQ(chart->height(), page->height() - margins.top() - margins.bottom());
    // Twenty-one time labels, one every 30 s, beside the height axis's labels and title.
    constexpr int HeightAxis = 100;
    // Twenty-one labels bound twenty steps of 30 s, ten minutes in all. Their widths plus 100
    // pixels for the height axis are the least at which the labels do not run into one another.
    EXPECT_GE(chart->width(), HeightAxis + 21 * chart->fontMetrics().horizontalAdvance("00:00"));
    // The controls share the width with the chart, so their captions are measured too.
    for (const QAbstractButton* button : page->findChildren<QAbstractButton*>())
        EXPECT_LT(button->fontMetrics().horizontalAdvance(button->text()), button->contentsRect().width())
            << button->text().toStdString();
}

TEST(MainWindow, ItsButtonsClearTheStatusLineAndClosingAsksLikeExit) {
    ObserverRig rig;
    ASSERT_TRUE(rig.start());
    Form1 window{rig.station()};
    window.show();

    rig.station().status.SetLabelMSG(MSGColors::Done, Beep::No, "done");
    QTest::mouseClick(window.findChild<QPushButton*>("CommClsMsg"), Qt::LeftButton);
    EXPECT_EQ(window.findChild<QLabel*>("LabelMSG")->text(), "");
    // Clearing must take away the message's colour as well as its text, which the label alone
    // would not show.
    EXPECT_EQ(rig.panel().LabelMSG.backColor(), QColor(0, 64, 0));
    EXPECT_THAT(rig.speaker.heard, IsEmpty());

    window.close();
    // Lets anything that close() left in the queue run before the checks. The exit question must
    // have been put exactly once, and the window must still be there.
    QCoreApplication::processEvents();
    EXPECT_THAT(rig.person->read, ElementsAre(Holds("завершить работу")));
    EXPECT_TRUE(window.isVisible());
}

} // namespace nuvra::observer
