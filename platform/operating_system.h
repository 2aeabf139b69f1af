#pragma once

#include "platform/date_time.h"

#include <QString>

/// The few things that Qt does not make alike on every operating system.
namespace nuvra::os {

/// The device behind COM`number` when platform.ini names no other.
QString defaultSerialDevice(int number);

/// A pseudo-terminal carries whole bytes and refuses parity and short characters.
bool isPseudoTerminal(const QString& device);

/// Needs the right to set the time; false without it.
bool setComputerClock(DateTime time);

/// Makes the C library read and write numbers with "." whatever the user's language.
bool useDecimalPoint();

} // namespace nuvra::os
