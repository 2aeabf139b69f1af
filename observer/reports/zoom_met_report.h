#pragma once

#include "observer/base/panel.h"

// A large editor of the proposed MET REPORT or SPECIAL. It stands beside the main window, which stays usable, and
// gives its text back to the report box when it closes.
namespace nuvra::observer {

class FrmZoomMetRep : public QObject {
    Q_OBJECT

public:
    static constexpr auto WindowName = "frmZoomMetRep";

    explicit FrmZoomMetRep(Panel& panel);

    bool isShown() const { return m_shown; }
    /// Shows the editor, or brings it forward, and takes the report box's text; what was typed in it is dropped.
    void open();
    /// The editor goes, and its text goes into the report box, locked or not, unless the box was formed anew while
    /// it was open: a report formed meanwhile is not overwritten with the older text.
    void close();

    Label Caption{"METREP/SPECIAL"}; ///< the window's title
    TextBox txtZoomMR;

signals:
    void shownChanged(bool shown);
    /// The editor is open and is wanted in front of the other windows.
    void raiseWanted();

private:
    Panel& m_panel;
    bool m_shown = false;
    QString m_taken; ///< the report box's text when the editor last took it
};

} // namespace nuvra::observer
