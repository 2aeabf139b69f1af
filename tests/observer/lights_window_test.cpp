/*
 * Checks the lists from which the operator chooses the runway lights, and the modal window that
 * holds them. A Choice is the model and the combo box its view: user actions on the box reach the
 * model, which signals either a change or a repeated choice. The window test runs its steps from
 * inside showModal(), through a handler given to the simulated operator, and afterwards checks
 * that the choice has reached the panel and the lighting state.
 */
#include "common/ui/bound_widgets.h"
#include "observer/core/ui/lights_window.h"
#include "observer/processing/runway_lights.h"
#include "tests/support/operator.h"
#include "tests/support/test_platform.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace nuvra::observer {
namespace {

// Qt's combo box signals activated even when the picked item is already current, and that is how a
// repeated choice can be heard. Setting the index from code stays silent when nothing changes,
// while pick() takes the operator's route.
TEST(LightsLists, TheOperatorMayChooseTheItemInUseAgain) {
    Choice choice{"off", "low"};
    const std::unique_ptr<QComboBox> combo{comboFor(choice, "combo")};
    std::vector<std::pair<QString, int>> heard;
    QObject::connect(&choice, &Choice::chosen, [&](int index) { heard.emplace_back("chosen", index); });
    QObject::connect(&choice, &Choice::chosenAgain, [&](int index) { heard.emplace_back("again", index); });

    QTest::keyClick(combo.get(), Qt::Key_Down); // a change is told once
    emit combo->activated(1);                   // the item in use, picked from the list
    choice.setIndex(1);                         // a rule that changes nothing tells nothing
    choice.pick(0);

    EXPECT_THAT(heard, ElementsAre(std::pair{QString{"chosen"}, 1}, std::pair{QString{"again"}, 1},
                                   std::pair{QString{"chosen"}, 0}));
}

TEST(LightsWindow, IsLeftOnlyByItsEnterButton) {
    TestPlatform outside;
    Workstation station{outside.platform()};
    // Set before the window's model is built; it decides that ComboOgni is visible and
    // ComboOgniNew hidden.
    station.settings.NetOgni = true;
    connectLightsLists(station);
    LightsChoice choice{station};
    ChooseOgniWindow window{choice};
    Operator person{station.notices};

    // Tells that the handler ran; without it a window that never opened would pass all the checks
    // inside unexecuted.
    bool checked = false;
    // Registered ahead of showModal(), which does not return until the window is left.
    person.answers(choice, [&](LightsChoice& model) {
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_TRUE(station.windows.isActive(LightsChoice::WindowName));
        EXPECT_TRUE(window.findChild<QComboBox*>("ComboOgni")->isVisible());
        EXPECT_FALSE(window.findChild<QComboBox*>("ComboOgniNew")->isVisible());
        EXPECT_EQ(window.findChild<QComboBox*>("ComboOgni")->count(), 7);
        EXPECT_TRUE(window.findChild<QPushButton*>("Command1")->isDefault());

        // Neither Escape nor closing the window may end the choice, so the model must still be
        // shown after both.
        QTest::keyClick(&window, Qt::Key_Escape);
        window.close();
        EXPECT_TRUE(model.isShown());
        model.ComboOgni.setIndex(3);
        // Return presses Command1, the default button, and this ends the modal call.
        QTest::keyClick(&window, Qt::Key_Return);
        checked = true;
    });
    choice.showModal();

    EXPECT_TRUE(checked);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(station.windows.isActive(LightsChoice::WindowName));
    // The window's seven items start one place later than the panel's list: index 3 here is index
    // 4 there, and step 4.
    EXPECT_EQ(station.panel.ComboOgni.index(), 4);
    EXPECT_EQ(station.lighting.StupenOgni, 4);
}

} // namespace
} // namespace nuvra::observer
