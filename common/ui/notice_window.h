#pragma once

#include "common/notices.h"

#include <QDialog>

class QLabel;

namespace nuvra {

/// The window in which a program's Notices appear. Only its buttons close it.
class FormMSG : public QDialog {
public:
    FormMSG(Notices& notices, QWidget* mainWindow);

    void reject() override {}

private:
    QPushButton* addButton(const QString& name, const QString& caption, bool reply);
    void showCurrent();
    void showMessageBox(const QString& text, Notices::Icon icon);

    Notices& m_notices;
    QLabel* Label1;
    QPushButton* Command1;
    QPushButton* cmOk;
    QPushButton* cmEsc;
};

} // namespace nuvra
