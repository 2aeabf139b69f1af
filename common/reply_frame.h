#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// The forecaster's reply ("kadr otveta") to a data frame it accepted:
//
//   5 × 0xFF, "[", "OK;", ["RF;"], ["TM:" trend ";" "TMR:" trend ";"], "]", KS over "[" to "]", 3 × 0xFF
//
// RF asks for the TRENDs to be taken even when they equal those shown. This is the reader of the observer's side.
namespace nuvra::reply_frame {

/// Cuts replies out of what the line delivers. A reply that has not wholly arrived is kept for the next read.
class Cutter {
public:
    /// More than any reply holds; an unfinished rest beyond it is noise and goes.
    static constexpr qsizetype KeptLimit = 512;

    /// The first reply, from "[" through its check character, of what was kept and `bytes`, once it is whole.
    /// Bytes that cannot belong to it, such as the tail of a reply whose start was lost, are passed over.
    std::optional<QString> cut(const QByteArray& bytes);

    /// The unfinished reply that waits for its rest.
    const QByteArray& kept() const { return m_kept; }

private:
    QByteArray m_kept;
};

enum class TrendFor { Metar, MetReport };

struct Trend {
    TrendFor kind;
    QString text;

    bool operator==(const Trend&) const = default;
};

struct Reply {
    bool OK = false; ///< the forecaster's workstation says that it is there
    bool RF = false; ///< take the TRENDs even when nothing changed
    std::vector<Trend> trends;
};

/// Reads a reply that the cutter gave; nothing when its check character is wrong. An item "TM:" or "TMR:" without its
/// closing ";" ends the reading: what stood before it holds, the rest is not taken.
std::optional<Reply> read(const QString& PriemBuf);

} // namespace nuvra::reply_frame
