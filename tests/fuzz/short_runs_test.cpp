#include "tests/fuzz/campaign.h"
#include "tests/fuzz/mutator.h"

#include <QDirIterator>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace nuvra::fuzz {
namespace {

using namespace std::chrono_literals;

/// Inputs of each reader in the tests' own run; `scripts/fuzz` runs a million.
constexpr std::uint64_t ShortRun = 2000;

std::vector<std::string> targetNames() {
    std::vector<std::string> names;
    for (const Target& target : targets())
        names.emplace_back(target.name);
    return names;
}

class MutatedInputs : public testing::TestWithParam<std::string> {};

// A crash or a sanitizer's report ends the test binary; an input that takes 10 s ends it too, as a hang.
TEST_P(MutatedInputs, AreReadWithoutFault) {
    const Target* target = findTarget(QByteArray::fromStdString(GetParam()));
    ASSERT_NE(target, nullptr);
    const QTemporaryDir crashes;
    const CampaignResult result = runCampaign(*target, ShortRun, 1, crashes.path(), 10s);
    EXPECT_EQ(result.inputs, ShortRun);
}

std::string testName(const testing::TestParamInfo<std::string>& reader) {
    std::string name = reader.param;
    std::ranges::replace(name, '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(EachReader, MutatedInputs, testing::ValuesIn(targetNames()), testName);

// Every input that once brought a reader down is kept beside the tests, in a folder named after its target.
TEST(MutatedInputs, ThatOnceFailedAreReadWithoutFault) {
    int replayed = 0;
    for (QDirIterator entries{FUZZ_REGRESSIONS, QDir::Files, QDirIterator::Subdirectories}; entries.hasNext();) {
        QFile file{entries.next()};
        const Target* target = findTarget(QFileInfo{file}.dir().dirName().toUtf8());
        ASSERT_NE(target, nullptr) << file.fileName().toStdString();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        replay(*target, file.readAll(), 10s);
        ++replayed;
    }
    EXPECT_GT(replayed, 0);
}

TEST(Mutator, GivesTheSameInputsForTheSameSeedAndOthersForAnother) {
    const std::vector<QByteArray> corpus{"METAR UUWW 141015Z 25006MPS", "1013.6"};
    Mutator first{corpus, 7};
    Mutator again{corpus, 7};
    Mutator other{corpus, 8};
    int differ = 0;
    for (int n = 0; n < 200; ++n) {
        const QByteArray input = first.next();
        ASSERT_EQ(input, again.next()) << n;
        differ += input != other.next() ? 1 : 0;
        ASSERT_LE(input.size(), Mutator::LongestInput);
    }
    EXPECT_GT(differ, 150);
}

} // namespace
} // namespace nuvra::fuzz
