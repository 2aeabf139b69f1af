#pragma once

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

namespace nuvra {

/// The hourglass, for as long as a job that makes the operator wait is put together. Without a screen it does nothing.
class BusyPointer {
public:
    BusyPointer() {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyPointer() {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) QGuiApplication::restoreOverrideCursor();
    }
    Q_DISABLE_COPY_MOVE(BusyPointer)
};

} // namespace nuvra
