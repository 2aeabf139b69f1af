#pragma once

#include "common/controls.h"

#include <QFrame>

class QLabel;

namespace nuvra {

/// A dark box for values that belong together, with the frame's caption as its heading. An empty heading keeps its
/// room.
QFrame* valueFrameFor(const Frame& frame, const QString& name, QLayout* content, const QFont& headingFont);

/// The fixed words beside a value.
QLabel* legend(const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

} // namespace nuvra
