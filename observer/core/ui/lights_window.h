#pragma once

#include "observer/processing/lights_choice.h"

#include <QDialog>

namespace nuvra::observer {

/// The window of the lights' choice at a start at night: no frame, centred on the screen, left only by "ВВОД".
class ChooseOgniWindow : public QDialog {
public:
    explicit ChooseOgniWindow(LightsChoice& choice);

    /// Esc leaves nothing: the lights must be given.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void setFrameStyle();
    void showModel(bool shown);
};

} // namespace nuvra::observer
