/*
 * Checks a journal that stores its bytes XORed with 5A and keeps what it could not write. A failed
 * append leaves its text waiting, and a later append or the journal's destruction writes it in the
 * order it came. The record helpers then split stored text at an end character and prepare a text
 * so that it cannot end its record early.
 */
#include "common/scrambled_journal.h"
#include "tests/support/test_platform.h"

#include <csignal>
#include <sys/resource.h>

namespace nuvra {
namespace {

/// While it lives, no file of this process can grow beyond `size` bytes.
class FullDisk {
public:
    explicit FullDisk(rlim_t size) {
        // Without this, a write beyond the limit would end the process by a signal instead of
        // failing. The signal stays ignored afterwards.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        // Keeps the hard limit, so that the destructor can raise the soft one again without
        // privileges.
        const rlimit limit{size, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_before); }
    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    rlimit m_before{};
};

} // namespace

TEST(ScrambledJournal, StoredBytesNeverChangeTheirForm) {
    const Sandbox files;
    ScrambledJournal journal;
    journal.setPath(files.path("journal"));
    EXPECT_TRUE(journal.append("1 Я="));
    EXPECT_EQ(files.read("journal"), QByteArray::fromHex("6b 7a 85 67")); // 31 20 DF 3D, each XOR 5A
}

TEST(ScrambledJournal, AfterAPartialWriteOnlyTheRestFollows) {
    const Sandbox files;
    ScrambledJournal journal;
    journal.setPath(files.path("journal"));
    {
        // Letters take one byte each, so the first four get through. The rest of первая= waits,
        // and вторая= queues behind it.
        const FullDisk full{4};
        EXPECT_FALSE(journal.append("первая="));
        EXPECT_FALSE(journal.append("вторая="));
    }
    EXPECT_EQ(readScrambledJournal(files.path("journal")), "перв");
    EXPECT_TRUE(journal.append("третья="));
    EXPECT_EQ(readScrambledJournal(files.path("journal")), "первая=вторая=третья=");
}

TEST(ScrambledJournal, WaitingTextIsTriedOnceMoreAtTheEnd) {
    const Sandbox files;
    {
        ScrambledJournal journal;
        journal.setPath(files.path("journal"));
        files.obstruct("journal");
        EXPECT_FALSE(journal.append("last="));
        // The way is free again, but nothing more is appended: the closing brace destroys the
        // journal, and that writes the waiting text.
        files.remove("journal");
    }
    EXPECT_EQ(readScrambledJournal(files.path("journal")), "last=");
}

TEST(ScrambledJournal, RecordsEndAtEveryEndCharacterAndAnUnfinishedOneIsLeftOut) {
    const struct {
        QString text;
        QStringList records;
    } cases[] = {
        {"", {}},
        {"10:00:00 один=10:00:05 два=", {"10:00:00 один=", "10:00:05 два="}},
        {"10:00:00 a=b=", {"10:00:00 a=", "b="}},
        {"10:00:00 a==", {"10:00:00 a=", "="}},
        {"10:00:00 полная=10:00:01 недопис", {"10:00:00 полная="}},
        {"без конца", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(completeRecords(c.text, '='), c.records) << c.text.toStdString();
}

TEST(ScrambledJournal, ATextKeepsItsOwnClosingEndCharacterAndNoOtherCanEndItsRecord) {
    const struct {
        QString text;
        QStringList records; // of the text stored with its closing "="
    } cases[] = {
        {"METAR UKXX 140930Z 14007MPS 0900 BKN006 M06/M08 Q1008=",
         {"METAR UKXX 140930Z 14007MPS 0900 BKN006 M06/M08 Q1008=", "="}},
        {"A=B=", {"A·B=", "="}},
        {"a=\r\nb", {"a·\r\nb="}},
        {"Принят тренд METAR от синоптика: NOSIG=09:59:00 Окончили работу с системой=",
         {"Принят тренд METAR от синоптика: NOSIG·09:59:00 Окончили работу с системой=", "="}},
        {"=", {"=", "="}},
        {"", {"="}},
    };
    // An = that is not the last character becomes ·, while a closing one stays; the = added here
    // then forms a record of its own.
    for (const auto& c : cases)
        EXPECT_EQ(completeRecords(recordText(c.text, '=') + '=', '='), c.records) << c.text.toStdString();
}

} // namespace nuvra
