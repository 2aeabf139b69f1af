#pragma once

#include "common/calendar.h"

#include <QDialog>

class QLineEdit;
class QScrollBar;

namespace nuvra {

/// The window of a Kalendar. It comes and goes as its model asks; the model keeps every rule.
class KalendarWindow : public QDialog {
public:
    KalendarWindow(Kalendar& kalendar, QWidget* owner);

    /// Esc: as "Отменить".
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeGrid();
    QWidget* makeYearBox();
    void showModel(bool shown);

    Kalendar& m_kalendar;
    QWidget* DasHolder = nullptr;
    QLineEdit* YearText = nullptr;
    QScrollBar* YearSwit = nullptr;
    std::array<QWidget*, Kalendar::Cells> DasList{};
};

} // namespace nuvra
