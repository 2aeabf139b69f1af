#include "platform/serika.h"
#include "platform/system_serial_ports.h"
#include "tests/support/test_platform.h"

#include <QFile>
#include <QTest>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace nuvra {
namespace {

/// The far end of a pseudo-terminal whose near end is reached through a link, as a USB adapter is.
class FarEnd {
public:
    explicit FarEnd(QString link) : m_link{std::move(link)}, m_fd{posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK)} {
        EXPECT_TRUE(grantpt(m_fd) == 0 && unlockpt(m_fd) == 0 && QFile::link(ptsname(m_fd), m_link));
    }
    ~FarEnd() {
        QFile::remove(m_link);
        close(m_fd);
    }
    Q_DISABLE_COPY_MOVE(FarEnd)

    void send(const QByteArray& bytes) const { EXPECT_EQ(write(m_fd, bytes.data(), bytes.size()), bytes.size()); }

    QByteArray receive(qsizetype count) const {
        QByteArray received;
        std::ignore = QTest::qWaitFor(
            [&] {
                std::array<char, 4096> chunk{};
                received.append(chunk.data(), std::max<ssize_t>(read(m_fd, chunk.data(), chunk.size()), 0));
                return received.size() >= count;
            },
            20'000);
        return received;
    }

    speed_t speed() const {
        termios state{};
        tcgetattr(m_fd, &state);
        return cfgetospeed(&state);
    }

private:
    QString m_link;
    int m_fd;
};

QByteArray everyByte(int times) {
    QByteArray bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes += static_cast<char>(byte);
    return bytes.repeated(times);
}

class SerikaOnPseudoTerminal : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(line.skOpenComm(3));
        ASSERT_TRUE(line.skSetState({.baud = 2400, .parity = Parity::Even, .dataBits = 7}));
    }

    /// Sends from the far end and waits until the line has it.
    void arrive(const QByteArray& bytes) {
        bool arrived = false;
        const QObject scope;
        QObject::connect(&line, &Serika::bytesArrived, &scope, [&] { arrived = true; });
        far->send(bytes);
        ASSERT_TRUE(QTest::qWaitFor([&] { return arrived; }));
        QTest::qWait(20);
    }

    Sandbox files;
    QString settings = files.write("platform.ini", "[Ports]\nCOM3=adapter\nCOM4=absent");
    Paths paths{files.folder(), files.folder()};
    std::optional<FarEnd> far{files.path("adapter")};
    SystemSerialPorts ports{paths};
    ManualClock clock{at("2031-03-14 10:00:00")};
    Serika line{ports, clock};
};

} // namespace

TEST_F(SerikaOnPseudoTerminal, EveryByteComesInAndWhatDoesNotFitStaysForTheNextRead) {
    EXPECT_EQ(line.skReadComm(), "");
    arrive(everyByte(3));
    EXPECT_EQ(line.skReadComm(), everyByte(2));
    EXPECT_EQ(line.skReadComm(), everyByte(1));
}

TEST_F(SerikaOnPseudoTerminal, UnreadInputKeepsOnlyTheNewest) {
    for (int i = 0; i < 5; ++i)
        arrive(QByteArray{2000, static_cast<char>('a' + i)});
    const QByteArray kept = line.skReadComm(100'000);
    EXPECT_EQ(kept.size(), Serika::InputLimit);
    EXPECT_EQ(kept.count('e'), 2000);
}

TEST_F(SerikaOnPseudoTerminal, AStalledPeerGetsWholeMessagesOrNone) {
    const QByteArray message = everyByte(11);
    int accepted = 0;
    while (line.skWriteComm(message)) {
        ASSERT_LT(++accepted, 1000);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(far->receive(accepted * message.size()), message.repeated(accepted));
    EXPECT_TRUE(line.skWriteComm(message));
}

TEST_F(SerikaOnPseudoTerminal, APortThatVanishesIsReopenedWithItsSettings) {
    far.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !line.skWriteComm("lost"); }));
    clock.advance(5s);
    EXPECT_TRUE(line.isOpen());

    far.emplace(files.path("adapter"));
    clock.advance(Serika::ReopenInterval);
    EXPECT_EQ(far->speed(), B2400);
    EXPECT_TRUE(line.skWriteComm("ping"));
    EXPECT_EQ(far->receive(4), "ping");
    arrive("pong");
    EXPECT_EQ(line.skReadComm(), "pong");
}

// The link is made anew to another terminal while the old one still stands, as a restarted simulator does: the port
// leaves the old terminal, and after the pause of a vanished port it has the new one.
TEST_F(SerikaOnPseudoTerminal, APortWhoseLinkComesToLeadElsewhereIsReopenedThroughIt) {
    ASSERT_TRUE(QFile::remove(files.path("adapter")));
    const FarEnd other{files.path("adapter")};
    ASSERT_TRUE(QTest::qWaitFor([&] { return !line.skWriteComm("lost"); }));
    clock.advance(Serika::ReopenInterval);
    EXPECT_TRUE(line.skWriteComm("ping"));
    // The new terminal's number may have been another's, and what still writes to that number is heard here too.
    QByteArray heard;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (heard += other.receive(1)).contains("ping"); }));
}

TEST_F(SerikaOnPseudoTerminal, AMissingOrBusyPortStaysClosed) {
    for (const int number : {3, 4}) {
        Serika other{ports, clock};
        EXPECT_FALSE(other.skOpenComm(number));
        EXPECT_FALSE(other.skWriteComm("x"));
        EXPECT_EQ(other.skReadComm(), "");
    }
}

} // namespace nuvra
