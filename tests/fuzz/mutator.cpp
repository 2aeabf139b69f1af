#include "tests/fuzz/mutator.h"

#include <algorithm>
#include <array>

namespace nuvra::fuzz {
namespace {

// Bytes that the readers treat specially: separators, signs, line ends, brackets and the code page's edges.
constexpr std::array<char, 24> Special{'\0', '\x01', '\x03', '\x7F', '\x80', '\xFF', '0', '9', ' ', '\r', '\n', ',',
                                       '.',  '-',    '+',    '=',    ';',    ':',    '[', ']', '"', '\\', '/',  '\xC0'};

// Numbers at the edges of the types that the readers convert into, and texts that no number parser expects.
const std::array<QByteArray, 27> Numbers{"0",
                                         "-0",
                                         "1",
                                         "-1",
                                         "127",
                                         "128",
                                         "255",
                                         "256",
                                         "32767",
                                         "-32768",
                                         "65535",
                                         "65536",
                                         "2147483647",
                                         "-2147483648",
                                         "2147483648",
                                         "4294967295",
                                         "4294967296",
                                         "9223372036854775807",
                                         "99999999999999999999999",
                                         "1e39",
                                         "-1e39",
                                         "3.4028235e38",
                                         "1e-46",
                                         "nan",
                                         "inf",
                                         "0x7FFFFFFF",
                                         "FFFFFFFF"};

bool isNumberByte(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '+';
}

} // namespace

std::uint64_t Random::next() {
    // splitmix64: small, fast and the same everywhere
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

Mutator::Mutator(std::vector<QByteArray> corpus, std::uint64_t seed) : m_corpus{std::move(corpus)}, m_random{seed} {
    if (m_corpus.empty()) m_corpus.emplace_back();
}

QByteArray Mutator::next() {
    // Half the time the walk goes on from the last input, so changes pile up; otherwise it starts from the corpus.
    QByteArray input = !m_last.isNull() && m_random.oneIn(2) ? m_last : anyEntry();
    for (std::uint64_t n = 1 + m_random.below(4); n > 0; --n)
        mutate(input);
    if (input.size() > LongestInput) input.truncate(LongestInput);
    m_last = m_random.oneIn(16) ? QByteArray{} : input;
    return input;
}

void Mutator::mutate(QByteArray& input) {
    const auto at = [&](qsizetype extra = 0) { return qsizetype(m_random.below(input.size() + extra)); };
    switch (m_random.below(10)) {
    case 0: // flip a bit
        if (!input.isEmpty()) input[at()] = char(input[at()] ^ (1 << m_random.below(8)));
        break;
    case 1: // a random byte
        if (!input.isEmpty()) input[at()] = char(m_random.below(256));
        break;
    case 2: // a special byte, in place or inserted
        if (!input.isEmpty() && m_random.oneIn(2))
            input[at()] = Special[m_random.below(Special.size())];
        else
            input.insert(at(1), Special[m_random.below(Special.size())]);
        break;
    case 3: { // insert a run of random bytes, or of one byte repeated
        const qsizetype length = 1 + qsizetype(m_random.below(m_random.oneIn(8) ? 4096 : 16));
        QByteArray run(length, char(m_random.below(256)));
        if (m_random.oneIn(2))
            for (char& c : run)
                c = char(m_random.below(256));
        input.insert(at(1), run);
        break;
    }
    case 4: // delete a range
        if (!input.isEmpty()) {
            const qsizetype start = at();
            input.remove(start, 1 + qsizetype(m_random.below(std::min<qsizetype>(input.size() - start, 64))));
        }
        break;
    case 5: // repeat a range
        if (!input.isEmpty()) {
            const qsizetype start = at();
            const qsizetype length = 1 + qsizetype(m_random.below(std::min<qsizetype>(input.size() - start, 256)));
            const QByteArray piece = input.mid(start, length);
            for (std::uint64_t n = 1 + m_random.below(m_random.oneIn(8) ? 64 : 2); n > 0; --n)
                input.insert(start, piece);
        }
        break;
    case 6: { // splice: this input's head with another entry's tail
        const QByteArray& other = anyEntry();
        input = input.left(at(1)) + other.mid(qsizetype(m_random.below(other.size() + 1)));
        break;
    }
    case 7: { // a piece of another entry, inserted
        const QByteArray& other = anyEntry();
        const qsizetype start = qsizetype(m_random.below(other.size() + 1));
        input.insert(at(1), other.mid(start, 1 + qsizetype(m_random.below(64))));
        break;
    }
    case 8: replaceNumber(input); break;
    default: // cut short
        input.truncate(at(1));
        break;
    }
}

// A number of the input, or a place in it, becomes a number at an edge.
void Mutator::replaceNumber(QByteArray& input) {
    const QByteArray& number = Numbers[m_random.below(Numbers.size())];
    std::vector<qsizetype> starts;
    for (qsizetype i = 0; i < input.size(); ++i)
        if (isNumberByte(input[i]) && (i == 0 || !isNumberByte(input[i - 1]))) starts.push_back(i);
    if (starts.empty()) {
        input.insert(qsizetype(m_random.below(input.size() + 1)), number);
        return;
    }
    const qsizetype start = starts[m_random.below(starts.size())];
    qsizetype end = start;
    while (end < input.size() && isNumberByte(input[end]))
        ++end;
    input.replace(start, end - start, number);
}

} // namespace nuvra::fuzz
