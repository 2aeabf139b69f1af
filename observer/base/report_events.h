#pragma once

#include <QObject>

namespace nuvra::observer {

/// What the floors below the report composition tell it. The composition stands above them, so these are signals,
/// which the observer's core connects.
class ReportEvents : public QObject {
    Q_OBJECT

signals:
    /// The day phase changed, or the observer chose another: the SPECIAL brackets are determined again under the
    /// tables that it selects.
    void specialBracketsDue();
    /// The runway lights were switched off: both RVR brackets go back to their start.
    void lightsSwitchedOff();
};

} // namespace nuvra::observer
