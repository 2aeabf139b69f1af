#include "common/leading_number.h"
#include "tests/support/beside_observer.h"
#include "tests/support/display_rig.h"

#include <cmath>

// The observer's frames over the simulated shared line to the dispatcher's screen.
namespace nuvra::display {
namespace {

/// The observer's direction as the display shows it: its own deviation of 7° taken off, to the nearest 10°.
QString shown(const QString& observerCaption) {
    const double magnetic = leadingNumber(observerCaption.left(3)) - 7;
    int rounded = static_cast<int>(std::floor((std::lround(magnetic) % 360 + 5) / 10.0)) * 10;
    if (rounded <= 0) rounded += 360;
    return QString::number(rounded).rightJustified(3, '0') + "°";
}

QString wholeSpeed(const QString& observerCaption) {
    return QString::number(std::lround(leadingNumber(observerCaption))) + " м/с";
}

TEST(DisplayRoad, TheDispatcherFollowsTheObserversWindOnBothSides) {
    for (const int Position : {0, 1}) {
        observer::ObserverRig rig{"2031-03-14 10:15:00"};
        ASSERT_TRUE(rig.start());
        const Beside<Dispatcher> display{
            rig, "display", rig.world->sharedLine()->display(), [Position](Sandbox& files) {
                QString ini = QString::fromUtf8(files.read("Kova2_d.ini"));
                files.write("Kova2_d.ini", ini.replace("Position=0", "Position=" + QString::number(Position)).toUtf8());
            }};
        rig.runUntil("2031-03-14 10:17:05"); // the frame of 10:17:00 has arrived

        const Panel& screen = display.program->panel;
        const observer::Panel& observer = rig.panel();
        // With Position 1 the dispatcher sits opposite: runway end 1 on the right.
        const int end1 = Position == 0 ? 4 : 13;
        const int end2 = Position == 0 ? 13 : 4;
        EXPECT_EQ(screen.Lisva[end1].caption(), shown(observer.L_Fsr2m[End::First].caption())) << Position;
        EXPECT_EQ(screen.Lisva[end1 + 1].caption(), wholeSpeed(observer.L_Vsr2m[End::First].caption()));
        EXPECT_EQ(screen.Lisva[end2].caption(), shown(observer.L_Fsr2m[End::Second].caption()));
        EXPECT_EQ(screen.Lisva[end2 + 1].caption(), wholeSpeed(observer.L_Vsr2m[End::Second].caption()));
        // The working end is the first: its side is dark red, with its course label.
        EXPECT_EQ((Position == 0 ? screen.Frame1 : screen.Frame2).backColor(), shade::WorkingEnd);
        EXPECT_EQ((Position == 0 ? screen.Dire1 : screen.Dire2).isVisible(), true);
        EXPECT_FALSE(screen.Messa.text().contains("Нет связи"));
    }
}

} // namespace
} // namespace nuvra::display
