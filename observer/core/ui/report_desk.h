#pragma once

#include "observer/base/panel.h"

class QWidget;

namespace nuvra::observer {

/// Lays out the page "METAR": the report boxes on the left, the pages of TabReport on the right.
void fillReportDesk(QWidget* page, Panel& panel);

/// Lays out the page "SYNOP": the time of the last send, the term, the text with its buttons and the values taken.
void fillSynopPage(QWidget* page, Panel& panel);

} // namespace nuvra::observer
