#include "forecaster/pending_appends.h"

#include "platform/files.h"

#include <QSet>

namespace nuvra::forecaster {

bool PendingAppends::append(const QString& path, const QByteArray& bytes) {
    if (!bytes.isEmpty() && m_size + bytes.size() <= WaitingLimit) {
        // Pieces for one file stay one piece, so that a long outage costs one try per file and write.
        if (!m_pieces.empty() && m_pieces.back().path == path)
            m_pieces.back().bytes += bytes;
        else
            m_pieces.push_back({path, bytes});
        m_size += bytes.size();
    }
    return writeWaiting();
}

// A file that refuses a piece takes nothing after it in this round, so its records keep their order; another file
// is not held up by it. What reached a file leaves the piece, so a write that stops halfway is never repeated.
bool PendingAppends::writeWaiting() {
    QSet<QString> refusing;
    for (auto piece = m_pieces.begin(); piece != m_pieces.end();) {
        if (refusing.contains(piece->path)) {
            ++piece;
            continue;
        }
        const qsizetype written = appendToFile(piece->path, piece->bytes);
        m_size -= written;
        piece->bytes.remove(0, written);
        if (piece->bytes.isEmpty()) {
            piece = m_pieces.erase(piece);
        } else {
            refusing.insert(piece->path);
            ++piece;
        }
    }
    return m_pieces.empty();
}

} // namespace nuvra::forecaster
