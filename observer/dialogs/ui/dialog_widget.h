#pragma once

#include "observer/dialogs/dialog_window.h"

#include <QDialog>

#include <functional>

class QBoxLayout;

namespace nuvra::observer {

/// The screen of an instrument window: modal over the main window, centred on the screen, titled by the window's
/// caption, and on the screen exactly while the window is shown.
class DialogWidget : public QDialog {
public:
    enum class Frame {
        Fixed,    ///< no close box: the window's own buttons end it
        CloseBox, ///< the close box is the way out
    };

    /// `onClose` is what Esc and the close box do; the window decides whether it goes.
    DialogWidget(DialogWindow& window, Frame frame, std::function<void()> onClose, QWidget* owner = nullptr);

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showWindow(bool shown);

    std::function<void()> m_onClose;
};

/// The instrument windows' ground.
inline constexpr auto DialogGround = "#FFE0C0";

class KitChoice;
/// The kit choice as the instrument dialogs show it: the heading, the three options one below the other, "Ввод" and
/// "Отмена" side by side, named as the window's form names them. LabelW is left to the window, which places it.
QWidget* kitChoiceColumn(KitChoice& choice, const QString& enterName = "CommandV",
                         const QString& cancelName = "CommandQ");

} // namespace nuvra::observer
