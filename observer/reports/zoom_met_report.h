#pragma once

#include "common/zoom_window.h"
#include "observer/base/panel.h"

// A large editor of the proposed MET REPORT or SPECIAL. It stands beside the main window, which stays usable, and
// gives its text back to the report box when it closes.
namespace nuvra::observer {

class FrmZoomMetRep : public ZoomWindow {
public:
    static constexpr auto WindowName = "frmZoomMetRep";

    explicit FrmZoomMetRep(Panel& panel);

    /// Shows the editor, or brings it forward, and takes the report box's text; what was typed in it is dropped.
    void open() { ZoomWindow::open(m_panel.txtMetRep.text()); }
    // close(): the editor goes, and its text goes into the report box, locked or not, unless the box was formed anew
    // while it was open: a report formed meanwhile is not overwritten with the older text.

    TextBox& txtZoomMR = box;

private:
    Panel& m_panel;
};

} // namespace nuvra::observer
