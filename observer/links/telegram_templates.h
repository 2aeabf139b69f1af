#pragma once

#include "observer/base/workstation.h"

namespace nuvra::observer {

/// The file of telegram templates, the telegraph PC's answers and the further kinds of telegram, beside the program.
inline constexpr auto TemplatesFileName = "TESK_Tel.ini";

/// The sections of the report templates, in the order in which they are read.
inline const QStringList ReportTemplates{"Metar_M",     "Metar_D",      "Speci",        "Metar_M_COR",
                                         "Metar_D_COR", "Metar_M_OPOZ", "Metar_D_OPOZ", "Speci_COR"};

/// Reads the templates into links.TelShablony, the answers of hand-over mode 4 into links.OtvetyTelegraf and the
/// further kinds into links.TelegrDop and the list VidTelegr. False, after a message box, when a value is missing,
/// empty or holds a broken character code: the program cannot go on.
bool ReadTelShablony(Workstation& station);

/// The telegram of `shablon` around the report `text`: "{TEXT}" (its first one) becomes the text, each "{DATE}" the
/// `date`, each "{РРР}" and "{ЦЦЦ}" the next sequence letter; any letter case. Empty when the template has no
/// "{TEXT}".
QString FillShablon(LinkState& links, const QString& text, const QString& shablon, const QString& date);

} // namespace nuvra::observer
