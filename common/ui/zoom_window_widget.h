#pragma once

#include "common/zoom_window.h"

#include <QWidget>

class QPlainTextEdit;

namespace nuvra {

/// The screen of a large text window: a window of its own, not modal, of a fixed size, the text box filling it. Its
/// close box closes the window, which lets the owner take the text.
class ZoomWindowWidget : public QWidget {
public:
    struct Look {
        QSize size;
        int fontPixels;
        bool scrollBarAlways = false; ///< the vertical scroll bar stands even while the text fits
        /// Above every other window, the program's own questions and notices included; otherwise above its owner
        /// only, so that what the program asks while the window is open comes in front of it.
        bool aboveAll = true;
    };

    ZoomWindowWidget(ZoomWindow& window, const Look& look, QWidget* owner = nullptr);

    QPlainTextEdit* editor() const { return m_editor; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showWindow(bool shown);

    ZoomWindow& m_window;
    QPlainTextEdit* m_editor;
    bool m_placed = false;
};

} // namespace nuvra
