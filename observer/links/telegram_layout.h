#pragma once

#include "common/notices.h"

#include <QByteArray>
#include <QString>

namespace nuvra::observer {

/// Breaks lines of a telegram for the telegraph network.
inline const QString TelegramLineBreak = "\r\r\n";

/// An aviation telegram (METAR, SPECI, their corrections and late reports, the further kinds) in lines of up to 56
/// characters, a run of present-weather groups never split. Empty when a group is too long for a line: the notice
/// tells of it, naming the telegram's `kind`.
QString FormatTelegrLines(const QString& text, const QString& kind, Notices& notices);

/// A SYNOP in lines of up to 69 characters; empty, with the notice, when a group is too long.
QString FormatSynopLines(const QString& text, const QString& kind, Notices& notices);

/// The telegram as the message-exchange program reads it: code page 866, which has no Ukrainian І and і (they become
/// Latin letters), without blanks at either end.
QByteArray ConvTelegrOem(const QString& text);

} // namespace nuvra::observer
