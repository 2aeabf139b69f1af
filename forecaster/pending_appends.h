#pragma once

#include <QByteArray>
#include <QString>

#include <deque>

// The forecaster's plain text journals are written while a frame is handled, before its reply, so a write never
// waits for a file. What a file does not take now is kept here and tried again, in order, with the next write.
namespace nuvra::forecaster {

class PendingAppends {
public:
    /// Far more than a day's records of either journal. Beyond it new text is dropped, so that a dead disk cannot fill
    /// the memory.
    static constexpr qsizetype WaitingLimit = 4 << 20;

    PendingAppends() = default;
    ~PendingAppends() { (void)writeWaiting(); }
    Q_DISABLE_COPY_MOVE(PendingAppends)

    /// Adds the bytes to the end of the file, after whatever still waits for it. False when something still waits.
    [[nodiscard]] bool append(const QString& path, const QByteArray& bytes);

    /// Tries what waits once more. False when something still waits.
    bool writeWaiting();

    /// Bytes that no file has taken yet.
    qsizetype waiting() const { return m_size; }

private:
    struct Piece {
        QString path;
        QByteArray bytes;
    };
    std::deque<Piece> m_pieces; // in the order that they were written
    qsizetype m_size = 0;
};

} // namespace nuvra::forecaster
