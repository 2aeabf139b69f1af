/*
 * Answers for Linux the questions of device names, system time and number format.
 */
#include "platform/operating_system.h"

#include <QDateTime>
#include <QFileInfo>

#include <clocale>
#include <ctime>

namespace nuvra::os {

QString defaultSerialDevice(int number) {
    return "/dev/ttyS" + QString::number(number - 1);
}

bool isPseudoTerminal(const QString& device) {
    // Links are followed, so one that leads to /dev/pts/3 counts; a missing device gives an empty
    // path and false.
    return QFileInfo{device}.canonicalFilePath().startsWith("/dev/pts/");
}

bool setComputerClock(DateTime time) {
    const qint64 sinceEpoch = QDateTime{time.date(), time.time()}.toMSecsSinceEpoch();
    // 1500 ms becomes 1 s and 500'000'000 ns.
    const timespec moment{.tv_sec = sinceEpoch / 1000, .tv_nsec = sinceEpoch % 1000 * 1'000'000};
    return clock_settime(CLOCK_REALTIME, &moment) == 0;
}

bool useDecimalPoint() {
    return std::setlocale(LC_NUMERIC, "C") != nullptr;
}

} // namespace nuvra::os
