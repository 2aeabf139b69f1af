#pragma once

#include <QObject>

class QSocketNotifier;

namespace nuvra {

/// Turns the operating system's requests to end the program (a shutdown, Ctrl+C, a closed terminal) into a signal of
/// the event loop, so that the program can end by returning from main and its files are closed in order.
/// One object at a time.
class Termination : public QObject {
    Q_OBJECT

public:
    Termination();
    ~Termination() override;
    Q_DISABLE_COPY_MOVE(Termination)

signals:
    /// The exit code that the request asks for: 128 and the number of the system's signal.
    void requested(int exitCode);

private:
    void take();

    QSocketNotifier* m_notifier = nullptr;
};

} // namespace nuvra
