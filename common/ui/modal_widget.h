#pragma once

#include "common/modal_window.h"

#include <QDialog>

#include <functional>

class QBoxLayout;

namespace nuvra {

/// The ground of the stations' dialog windows and keypads.
inline constexpr auto FormGround = "#FFE0C0";

/// The screen of a modal window: modal over the program's windows, centred on the screen unless it is moved,
/// titled by the window's caption, and on the screen exactly while the window is shown.
class ModalWidget : public QDialog {
public:
    enum class Frame {
        Fixed,    ///< no close box: the window's own buttons end it
        CloseBox, ///< the close box is the way out
    };

    /// `onClose` is what Esc and the close box do; the window decides whether it goes.
    ModalWidget(ModalWindow& window, Frame frame, std::function<void()> onClose, QWidget* owner = nullptr,
                const QColor& ground = QColor{FormGround});

    void reject() override;

    /// Where the window stands when it appears: the screen's centre unless this says otherwise.
    void placeAt(std::function<QPoint()> place) { m_place = std::move(place); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showWindow(bool shown);

    std::function<void()> m_onClose;
    std::function<QPoint()> m_place;
};

/// A dialog's two buttons at its foot, on the right: the default one that enters, and the one that cancels.
QBoxLayout* enterAndCancel(Button& enter, const QString& enterName, Button& cancel, const QString& cancelName);

} // namespace nuvra
