#pragma once

#include <QString>

#include <optional>

namespace nuvra {

/// A setting that writes characters by their Windows-1251 codes: "<1>METAR<13><13><10>" holds SOH and a line break.
/// Each "<" opens a code of one to three decimal digits, 0 to 255, that the next ">" closes; a produced "<" is not read
/// again. Nothing when a "<" opens no such code.
std::optional<QString> withCharacterCodes(const QString& value);

} // namespace nuvra
