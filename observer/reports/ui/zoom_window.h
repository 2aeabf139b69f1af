#pragma once

#include "observer/reports/zoom_met_report.h"

#include <QWidget>

namespace nuvra::observer {

/// The large editor's screen: a window of its own above all others, not modal, the text box filling it. Its close box
/// closes the editor, which gives the text back.
class FrmZoomMetRepWindow : public QWidget {
public:
    static constexpr QSize Size{764, 291};

    explicit FrmZoomMetRepWindow(FrmZoomMetRep& window, QWidget* owner = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showWindow(bool shown);

    FrmZoomMetRep& m_window;
    bool m_placed = false;
};

} // namespace nuvra::observer
