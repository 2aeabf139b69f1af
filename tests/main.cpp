/*
 * Runs the tests inside one QApplication, whose offscreen platform has to be chosen before it is
 * constructed.
 */
#include "common/ui/look.h"

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char* argv[]) {
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application{argc, argv};
    QApplication::setQuitOnLastWindowClosed(false);
    nuvra::applyStationLook();
    return RUN_ALL_TESTS();
}
