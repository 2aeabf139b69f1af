/*
 * Checks the main window's keys against a simulated station: the language list and its switching
 * by Shift with Ctrl or Alt, the pop-up of current data under F10 and F11, and the hold that a
 * language pick puts on publishing edited text. A test names the installed layouts and calls
 * start() before it touches keys() or list(); CurrentDataTest does so in its constructor and also
 * fills the panel that the pop-up reads. Some tests call MainKeys or the form directly, which
 * leaves focus out of play; others send Qt events to a Form1 joined to the keys by previewKeys().
 * The last test concerns a button and the station's poll instead.
 */
#include "common/no_value.h"
#include "observer/core/ui/current_data_window.h"
#include "observer/core/ui/main_window.h"
#include "tests/support/observer_rig.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace nuvra::observer {
namespace {

using Handle = KeyboardLayouts::Handle;
constexpr Handle English = 0x04090409;
constexpr Handle German = 0x04070407;
constexpr Handle French = 0x040C040C;
constexpr Handle Russian = 0x04190419;
constexpr Handle Ukrainian = 0x04220422;

// A layout's name repeats the lower half of its handle as eight hex digits: 0x04090409 goes with
// "00000409". Tests compare either form, so the two must agree.
const ListedLayouts::Layout En{English, "00000409"};
const ListedLayouts::Layout De{German, "00000407"};
const ListedLayouts::Layout Fr{French, "0000040c"};
const ListedLayouts::Layout Ru{Russian, "00000419"};
const ListedLayouts::Layout Ua{Ukrainian, "00000422"};

QStringList itemsOf(const Choice& choice) {
    QStringList texts;
    for (const Choice::Item& item : choice.items())
        texts += item.text;
    return texts;
}

// The rig is built with the fixture but not started, so that a test can choose its layouts first.
// keys() goes through rig.program and so belongs after start().
struct MainKeysTest : testing::Test {
    /// Starts the program on the installed layouts, the first of them active.
    void start(std::vector<ListedLayouts::Layout> layouts) {
        rig.keyboard.layouts = std::move(layouts);
        // Both fields are set before rig.start(), because start-up already walks the layouts and
        // restores the active one. front() needs at least one layout in the list.
        rig.keyboard.active = rig.keyboard.layouts.front().handle;
        ASSERT_TRUE(rig.start());
    }

    MainKeys& keys() { return rig.program->keys(); }
    Choice& list() { return rig.panel().CBlingvo; }
    void release(int key, Qt::KeyboardModifiers held) { keys().keyReleased(key, held); }

    ObserverRig rig;
};

TEST_F(MainKeysTest, ListsTheRecognisedLayoutsAmongTheFirstThreeAtStart) {
    start({En, De, Ru});
    EXPECT_EQ(itemsOf(list()), QStringList({"En", "Ru"}));
    EXPECT_EQ(list().index(), 0);
    // German is activated while being looked at but gets no item. The trace is three looks,
    // English restored, then English once more for item 0.
    EXPECT_THAT(rig.keyboard.activations, ElementsAre(English, German, Russian, English, English))
        << "each looked at, the one active before restored, then the first item's";
    ASSERT_EQ(keys().languages.layouts().size(), 2u);
    EXPECT_EQ(keys().languages.layouts()[1].hRaskladka, Russian);

    // The index counts items, not installed layouts: 1 is Russian here, although German stands
    // second among the installed ones.
    list().pick(1);
    EXPECT_EQ(rig.keyboard.active, Russian);
    EXPECT_EQ(rig.keyboard.activeName(), "00000419");
}

TEST_F(MainKeysTest, LooksAtNoMoreThanThreeLayouts) {
    // Ukrainian is a recognised language, as other tests show, so its absence here comes from its
    // fourth place and not from its name.
    start({En, De, Fr, Ua});
    EXPECT_EQ(itemsOf(list()), QStringList({"En"}));
}

TEST_F(MainKeysTest, WithoutARecognisedLayoutTheListStaysEmpty) {
    start({De, Fr});
    EXPECT_THAT(itemsOf(list()), IsEmpty());
    EXPECT_EQ(list().index(), Choice::None);
    EXPECT_EQ(rig.keyboard.active, German) << "the layout active before";
    // Counted after start-up, which itself activates layouts while looking at them. The release
    // below would step to the next language in a filled list; with no items it must activate
    // nothing.
    const std::size_t activations = rig.keyboard.activations.size();
    release(Qt::Key_Control, Qt::ShiftModifier);
    EXPECT_EQ(rig.keyboard.activations.size(), activations);
}

TEST_F(MainKeysTest, ShiftWithCtrlOrAltSwitchesToTheNextLanguageAndWraps) {
    start({En, Ru, Ua});
    EXPECT_EQ(itemsOf(list()), QStringList({"En", "Ru", "Ua"}));
    // One key release, with the item and the layout expected after it.
    struct Release {
        int key;
        Qt::KeyboardModifiers held;
        int item;
        Handle active;
    };
    for (const auto& [key, held, item, active] : {
             // The rows share one running program, so their order matters: each starts from the
             // item that the row before left. The first four step 0 to 1, 1 to 2, 2 round to 0,
             // and 0 to 1; the last four must leave item 1 alone.
             Release{Qt::Key_Control, Qt::ShiftModifier, 1, Russian},
             Release{Qt::Key_Alt, Qt::ShiftModifier, 2, Ukrainian},
             Release{Qt::Key_Control, Qt::ShiftModifier, 0, English},
             Release{Qt::Key_Control, Qt::ShiftModifier | Qt::ControlModifier, 1, Russian}, // still counted as held
             Release{Qt::Key_Shift, Qt::ControlModifier, 1, Russian}, // Ctrl first, then Shift, Shift released
             Release{Qt::Key_Control, Qt::NoModifier, 1, Russian},
             Release{Qt::Key_Control, Qt::ShiftModifier | Qt::AltModifier, 1, Russian},
             Release{Qt::Key_A, Qt::ShiftModifier, 1, Russian},
         }) {
        release(key, held);
        EXPECT_EQ(list().index(), item) << key << ' ' << held;
        EXPECT_EQ(rig.keyboard.active, active) << key << ' ' << held;
    }
}

TEST_F(MainKeysTest, OpeningTheListRebuildsItAndActivatesTheFirstItem) {
    start({En, Ru, Ua});
    // Moves off the first item, so that the return to item 0 after the list opens is a visible
    // change.
    list().pick(2);
    EXPECT_EQ(rig.keyboard.active, Ukrainian);
    rig.keyboard.layouts = {Ru, De, En};

    list().dropDown(); // and the observer closes it without a choice
    EXPECT_EQ(itemsOf(list()), QStringList({"Ru", "En"}));
    EXPECT_EQ(list().index(), 0);
    EXPECT_EQ(rig.keyboard.active, Russian);
    // Two, not five: the rebuilt list replaces the three earlier layouts instead of adding to
    // them.
    EXPECT_EQ(keys().languages.layouts().size(), 2u);
}

TEST_F(MainKeysTest, APickWhileTheInformationIsEditedHoldsItsPublicationBack) {
    start({En, Ru, Ua});
    Panel& panel = rig.panel();
    // A reference, so the checks below read the report as it stands at that moment.
    const QString& published = rig.station().reports.DopInfo;

    list().pick(1);
    EXPECT_FALSE(rig.station().YazykVibran) << "a pick while the box is locked";

    // The double click unlocks the box. The pick that follows makes the next click on Command4
    // publish nothing and leave the box open; releasing Return lifts the hold, and the same click
    // then publishes.
    panel.Messa.doubleClick();
    panel.Messa.setText("ГРОЗА");
    list().pick(2);
    panel.Command4.click();
    EXPECT_EQ(published, "");
    EXPECT_FALSE(panel.Messa.isLocked());
    release(Qt::Key_Return, Qt::NoModifier);
    panel.Command4.click();
    EXPECT_EQ(published, "ГРОЗА");

    panel.Messa.doubleClick();
    panel.Messa.setText("ШКВАЛ");
    // Choosing the same item again holds publication back just as a change does. This time leaving
    // the list lifts the hold, in place of Return.
    list().pick(2); // the language already chosen
    panel.Command4.click();
    EXPECT_EQ(published, "ГРОЗА");
    list().leave();
    panel.Command4.click();
    EXPECT_EQ(published, "ШКВАЛ");
}

// Gives the two ends different captions, so that a value taken from the wrong end shows up in a
// comparison.
struct CurrentDataTest : MainKeysTest {
    CurrentDataTest() {
        // start() holds the fatal assertion, which a constructor could not contain itself, as it
        // needs a function returning void.
        start({En});
        Panel& p = rig.panel();
        for (const End end : Ends) {
            // The end's number goes into each caption: end 1 gives "251", "1.0", "11", "1100" and
            // "150", end 2 gives "252", "2.0", "12", "1200" and "250".
            const QString n = QString::number(numberOf(end));
            p.L_Fsr2m[end].setCaption("25" + n);
            p.L_Vsr2m[end].setCaption(n + ".0 м/с");
            p.L_VMax2m[end].setCaption("1" + n + " м/c");
            p.L_RVR[placeOf(end)].setCaption("1" + n + "00");
            p.Ngo_Ruch[end].setCaption(n + "50");
        }
    }

    // The frame's title comes first, as it tells which end was asked for. The visibility caption
    // is left to its own test.
    QStringList shown() const {
        const FormOsnZnach& form = rig.program->keys().currentData;
        return {form.Frame2.caption(), form.Fsr1m.caption(), form.Vsr1m.caption(),
                form.Vsr1m2.caption(), form.RVR1m.caption(), form.NGO1m.caption()};
    }
};

TEST_F(CurrentDataTest, F10ShowsTheWorkingEndAndF11TheOpposite) {
    FormOsnZnach& form = keys().currentData;
    // With the second end working, "working" and "first" no longer coincide, so F10 must show end
    // 2 and F11 end 1.
    rig.panel().OptionKurs.setIndex(1);
    ASSERT_EQ(rig.station().RabKurs, End::Second);

    keys().keyPressed(Qt::Key_F11);
    EXPECT_TRUE(form.isShown());
    EXPECT_EQ(shown(),
              QStringList({"Текущие данные (противоположный курс)", "251", "1.0 м/с", "11 м/c", "1100", "150"}));
    form.keyReleased(Qt::Key_F11);
    EXPECT_FALSE(form.isShown());

    keys().keyPressed(Qt::Key_F10);
    EXPECT_EQ(shown(), QStringList({"Текущие данные (РАБОЧИЙ КУРС)", "252", "2.0 м/с", "12 м/c", "1200", "250"}));
    form.keyReleased(Qt::Key_A);
    EXPECT_TRUE(form.isShown()) << "another key's release";
    form.keyReleased(Qt::Key_F10);
    EXPECT_FALSE(form.isShown());

    keys().keyPressed(Qt::Key_F9);
    EXPECT_FALSE(form.isShown());
}

TEST_F(CurrentDataTest, ShowsTheLeastVisibilityZeroAsZeroAndAHandEnteredOneAsItStands) {
    Workstation& station = rig.station();
    FormOsnZnach& form = keys().currentData;
    for (const Place place : Places) {
        station.sensors.ActiveMDV[place] = Kit::Main;
        // The middle has the least reading against 800 at both ends, so the pop-up must take it
        // and write it as "0".
        station.TekZnach.MDVZnach[place][Kit::Main] = place == Place::Middle ? MDVZero : 800;
    }
    keys().keyPressed(Qt::Key_F10);
    EXPECT_EQ(form.MDV1m.caption(), "0");

    // By-hand mode takes the caption from the working end's label, past the sensor readings set
    // above. F10 has not been released, so this also shows that a second press refreshes an open
    // form.
    station.manual.RuchMDVMode = true;
    station.panel.L_MDV[Place::FirstEnd].setCaption("1500");
    keys().keyPressed(Qt::Key_F11);
    EXPECT_EQ(form.MDV1m.caption(), "1500") << "the working end's, for either key";
}

/// The widget that a key of the main window goes to first.
QWidget* keyTarget(QWidget* window) {
    // The focus may be nowhere or in another window, such as the pop-up; the key then goes to the
    // window itself.
    QWidget* focus = QApplication::focusWidget();
    return focus && focus->window() == window ? focus : window;
}

// Delivers the event before returning, so a check may follow at once. The event carries no
// modifiers; a test that needs Shift held builds its own.
void send(QWidget* to, QEvent::Type type, int key, bool repeat = false) {
    QKeyEvent event{type, key, Qt::NoModifier, QString{}, repeat};
    QApplication::sendEvent(to, &event);
}

TEST_F(CurrentDataTest, AHeldKeyKeepsThePopUpSteadyUntilItsRelease) {
    Form1 window{rig.station()};
    window.previewKeys(keys());
    window.show();
    auto* popUp = static_cast<CurrentDataWindow*>(window.findChild<QWidget*>(FormOsnZnach::Name));
    ASSERT_NE(popUp, nullptr);
    FormOsnZnach& form = keys().currentData;
    // Counts openings and closings: a flicker during the repeats would raise it above 1 even if
    // the pop-up were visible again by the time of the check.
    int changes = 0;
    QObject::connect(&form, &FormOsnZnach::shownChanged, [&changes] { ++changes; });

    send(keyTarget(&window), QEvent::KeyPress, Qt::Key_F10);
    EXPECT_TRUE(popUp->isVisible());
    // The repeats, to the pop-up with the focus or to the main window that kept it; now and then the system fails to
    // tell one from a real release and a new press.
    for (QWidget* to : {static_cast<QWidget*>(popUp), keyTarget(&window)})
        for (const bool told : {true, true, false, true, false}) {
            // A held key arrives as release and press in turn. When the pair is not marked as a
            // repeat, the press has to cancel the closing that the release began, so that settle()
            // finds nothing left to close.
            send(to, QEvent::KeyRelease, Qt::Key_F10, told);
            send(to, QEvent::KeyPress, Qt::Key_F10, told);
            popUp->settle();
        }
    EXPECT_TRUE(popUp->isVisible());
    EXPECT_EQ(changes, 1);

    send(popUp, QEvent::KeyRelease, Qt::Key_A);
    popUp->settle();
    EXPECT_TRUE(popUp->isVisible()) << "another key's release";
    send(popUp, QEvent::KeyRelease, Qt::Key_F10);
    EXPECT_TRUE(popUp->isVisible()) << "until no press has followed";
    popUp->settle();
    EXPECT_FALSE(popUp->isVisible());
    EXPECT_FALSE(form.isShown());
    EXPECT_EQ(changes, 2);

    // Released where the focus stayed.
    send(keyTarget(&window), QEvent::KeyPress, Qt::Key_F11);
    EXPECT_TRUE(popUp->isVisible());
    send(keyTarget(&window), QEvent::KeyRelease, Qt::Key_F11);
    popUp->settle();
    EXPECT_FALSE(popUp->isVisible());
}

TEST_F(MainKeysTest, TheMainWindowSeesAKeyOnceBeforeTheControlWithTheFocus) {
    start({En, Ru, Ua});
    // The button has to be on the page in view before it can take the focus.
    rig.panel().SSTab1.setIndex(page::MinuteTable);
    Form1 window{rig.station()};
    window.previewKeys(keys());
    window.show();
    // QApplication reports a focus widget just for the active window, so this precedes setFocus()
    // and its check.
    QApplication::setActiveWindow(&window);
    auto* button = window.findChild<QWidget*>("Command9"); // it leaves Ctrl to its parents
    button->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), button);

    // Handled twice on its way up from the button, this release would move the list from item 0 to
    // 2; item 1 proves a single step.
    QKeyEvent release{QEvent::KeyRelease, Qt::Key_Control, Qt::ShiftModifier};
    QApplication::sendEvent(button, &release);
    EXPECT_EQ(list().index(), 1) << "one step, however far the key travels up";

    send(button, QEvent::KeyPress, Qt::Key_F11);
    EXPECT_TRUE(keys().currentData.isShown());
}

TEST_F(MainKeysTest, TheButtonSetsTheLowerLimitOfVisibilityUntilThePoll) {
    start({En});
    Workstation& station = rig.station();
    rig.runUntil("2031-03-14 10:16:00");
    const float polled = station.settings.MinMDV;
    // Were the polled limit 400 already, the checks below could not tell the button's value from
    // the poll's.
    ASSERT_NE(polled, 400);
    // The unit is part of the box's text; the number before it becomes the limit. Two seconds
    // later the poll has put its own value back.
    station.panel.Text1.setText("400 м");
    station.panel.Command9.click();
    EXPECT_EQ(station.settings.MinMDV, 400);
    rig.runUntil("2031-03-14 10:16:02");
    EXPECT_EQ(station.settings.MinMDV, polled);
}

} // namespace
} // namespace nuvra::observer
