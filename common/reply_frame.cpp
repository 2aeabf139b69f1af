#include "common/reply_frame.h"

#include "common/ks.h"
#include "platform/code_page.h"

#include <utility>

namespace nuvra::reply_frame {

std::optional<QString> Cutter::cut(const QByteArray& bytes) {
    QByteArray received = std::exchange(m_kept, {}) + bytes;
    for (;;) {
        // A reply runs from its "[" to the first "]" and the check character after it, which may be any byte.
        // Of several "[" before that "]" the last counts: an earlier one began a reply whose rest never came.
        const qsizetype end = received.indexOf(']');
        const qsizetype start = end < 0 ? received.lastIndexOf('[') : received.lastIndexOf('[', end);
        if (start < 0) {
            if (end < 0) return std::nullopt;
            received.remove(0, end + 1); // the end of a reply whose start was lost
            continue;
        }
        if (end < 0 || end + 1 == received.size()) {
            if (received.size() - start <= KeptLimit) m_kept = received.mid(start);
            return std::nullopt;
        }
        // Only the first whole reply counts; what follows it goes.
        return decode(received.sliced(start, end + 2 - start));
    }
}

std::optional<Reply> read(const QString& PriemBuf) {
    if (!ProvKSOtvet(PriemBuf)) return std::nullopt;

    Reply reply{.OK = PriemBuf.mid(1, 2) == "OK", .RF = PriemBuf.mid(4, 2) == "RF"};
    // Ends with "]": the items run to the last ";" before it.
    QStringView items = QStringView{PriemBuf}.chopped(1).mid(reply.RF ? 7 : 4);
    for (qsizetype colon; (colon = items.indexOf(':')) >= 0;) {
        const QStringView tag = items.left(colon);
        items = items.mid(colon + 1);
        if (tag != u"TM" && tag != u"TMR") continue;

        const qsizetype semicolon = items.indexOf(';');
        if (semicolon < 0) break;
        reply.trends.push_back(
            {tag == u"TM" ? TrendFor::Metar : TrendFor::MetReport, items.left(semicolon).toString()});
        items = items.mid(semicolon + 1);
    }
    return reply;
}

} // namespace nuvra::reply_frame
