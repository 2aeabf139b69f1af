#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace nuvra::fuzz {

/// A seeded source of numbers: the same seed gives the same inputs on every computer.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state{seed} {}
    std::uint64_t next();
    /// From 0 to `bound` - 1; 0 when `bound` is 0.
    std::uint64_t below(std::uint64_t bound) { return bound == 0 ? 0 : next() % bound; }
    bool oneIn(std::uint64_t n) { return below(n) == 0; }

private:
    std::uint64_t m_state;
};

/// Makes inputs from a corpus of real ones: each is a corpus entry, or the last input made, changed one to four times
/// by byte flips, inserts, deletes, splices with another entry and numbers at the edges of their types.
class Mutator {
public:
    /// No input grows past this; the readers' own limits are far below it.
    static constexpr qsizetype LongestInput = 1 << 16;

    Mutator(std::vector<QByteArray> corpus, std::uint64_t seed);
    QByteArray next();

private:
    void mutate(QByteArray& input);
    void replaceNumber(QByteArray& input);
    const QByteArray& anyEntry() { return m_corpus[m_random.below(m_corpus.size())]; }

    std::vector<QByteArray> m_corpus;
    Random m_random;
    QByteArray m_last;
};

} // namespace nuvra::fuzz
