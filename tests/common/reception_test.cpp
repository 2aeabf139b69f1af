#include "common/data_frame.h"
#include "common/frame_reception.h"
#include "common/observer_line.h"
#include "platform/code_page.h"
#include "tests/support/test_platform.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <numeric>

namespace nuvra {
namespace {

/// A frame as the observer sends it, lead and trailing bytes included.
QByteArray frameBytes(const QString& payload) {
    return data_frame::lineBytes(data_frame::withLeadAndTrail(data_frame::framed(payload)));
}

/// The frame without its lead and trailing bytes: what the reception hands on.
QByteArray frameOf(const QByteArray& line) {
    return line.mid(5, line.size() - 7);
}

struct Reception {
    FrameReception reception{FrameReception::DisplayLimit, [this](const QByteArray& frame) { accepted << frame; }};
    QList<QByteArray> accepted;

    void byteByByte(const QByteArray& bytes) {
        for (const char byte : bytes)
            reception.receive(QByteArrayView{&byte, 1});
    }
};

/// A payload whose sum leaves `ks`: two letters at its end chosen to make up the difference.
QString payloadWithKS(int ks) {
    const QString start = "29.12.2026 10:15:00;250;142°;";
    const QByteArray bytes = encode(start);
    const int sum = std::accumulate(bytes.begin(), bytes.end(), 0,
                                    [](int total, char byte) { return total + static_cast<quint8>(byte); });
    for (int a = 32; a < 256; ++a)
        for (int b = 32; b < 256; ++b)
            if ((sum + a + b + ';') % 256 == ks && a != ';' && b != ';')
                return start + decode(QByteArray{1, char(a)} + char(b)) + ";";
    return {};
}

TEST(FrameReception, TakesAFrameWholeOrByteByByteWhateverItsCheckCharacter) {
    for (int ks = 0; ks < 256; ++ks) {
        const QString payload = payloadWithKS(ks);
        const QByteArray line = frameBytes(payload);
        ASSERT_EQ(static_cast<quint8>(line[line.size() - 5]), ks);
        Reception whole;
        whole.reception.receive(line);
        Reception bytewise;
        bytewise.byteByByte(line);
        EXPECT_THAT(whole.accepted, ElementsAre(frameOf(line))) << ks;
        EXPECT_THAT(bytewise.accepted, ElementsAre(frameOf(line))) << ks;
    }
}

TEST(FrameReception, DropsWhatIsNoWholeFrameWithItsCheckCharacter) {
    const QByteArray good = frameBytes("29.12.2026 10:15:00;250;");
    QByteArray wrongKS = good;
    ++wrongKS[wrongKS.size() - 5];
    const QByteArray tail = good.mid(good.size() / 2);

    struct Case {
        const char* what;
        QByteArray bytes;
    };
    for (const auto& [what, bytes] :
         {Case{"a wrong check character", wrongKS}, Case{"a tail and then a whole frame at once", tail + good},
          Case{"start and end only", "{<>}"}, Case{"one character of payload", QByteArray{"{<", 2} + '\0' + ">}"},
          Case{"an end before the start", ">}{<"}}) {
        Reception reception;
        reception.reception.receive(bytes);
        EXPECT_THAT(reception.accepted, IsEmpty()) << what;
    }
}

TEST(FrameReception, ForgetsWhatPilesUpWithoutAFrameEnd) {
    Reception reception;
    const QByteArray good = frameBytes("29.12.2026 10:15:00;250;");
    // A frame start followed by 3000 bytes without an end: the buffer is emptied, and the frame end that follows
    // alone makes no frame of the start that was forgotten.
    reception.reception.receive("{<" + QByteArray(2999, 'x'));
    reception.reception.receive(good.right(4));
    EXPECT_THAT(reception.accepted, IsEmpty());
    reception.reception.receive(good);
    EXPECT_THAT(reception.accepted, ElementsAre(frameOf(good)));
}

TEST(FrameReception, KeepsAsManyBytesAsTheLimitAndNoMore) {
    // A frame longer than the limit, delivered as the limit's worth of bytes and then the rest: kept, it is taken;
    // one byte more at first, and the buffer is emptied before the frame can end.
    const QByteArray frame = frameBytes("29.12.2026 10:15:00;250;" + QString(3200, 'x') + ";");
    for (const qsizetype first : {FrameReception::DisplayLimit, FrameReception::DisplayLimit + 1}) {
        Reception reception;
        reception.reception.receive(frame.left(first));
        reception.reception.receive(frame.mid(first));
        EXPECT_EQ(reception.accepted.size(), first == FrameReception::DisplayLimit ? 1 : 0) << first;
    }
}

TEST(FrameReception, SurvivesNoiseAndTakesTheNextFrame) {
    QRandomGenerator random{4};
    Reception reception;
    for (int burst = 0; burst < 2000; ++burst) {
        QByteArray noise(random.bounded(1, 400), Qt::Uninitialized);
        for (char& byte : noise)
            byte = static_cast<char>(random.bounded(256));
        if (burst % 7 == 0) noise += "{<";
        if (burst % 11 == 0) noise += ">}";
        reception.reception.receive(noise);
    }
    reception.accepted.clear();
    const QByteArray good = frameBytes("29.12.2026 10:15:00;250;");
    reception.reception.receive(">}" + good); // whatever the noise left in the buffer goes with this frame end
    reception.reception.receive(good);
    EXPECT_THAT(reception.accepted, ElementsAre(frameOf(good)));
}

TEST(ObserverLine, TriesAPortThatWillNotOpenUntilItOpens) {
    TestPlatform outside;
    MemoryPorts::Wire& wire = outside.ports.wires[2];
    wire.absent = true;
    ObserverLine line{outside.ports, outside.clock};
    int failures = 0;
    QObject::connect(&line, &ObserverLine::openFailed, [&] { ++failures; });
    QByteArray heard;
    QObject::connect(&line, &ObserverLine::received, [&](const QByteArray& bytes) { heard += bytes; });

    line.open(2);
    outside.clock.advance(3 * ObserverLine::RetryInterval);
    EXPECT_FALSE(line.isOpen());
    EXPECT_EQ(failures, 1); // one notice for the outage, however often it is tried

    wire.absent = false;
    outside.clock.advance(ObserverLine::RetryInterval);
    ASSERT_TRUE(line.isOpen());
    ASSERT_TRUE(wire.settings);
    EXPECT_EQ(wire.settings->baud, 1200);
    EXPECT_EQ(wire.settings->dataBits, 8);
    EXPECT_EQ(wire.settings->parity, Parity::None);
    EXPECT_EQ(wire.settings->stopBits, StopBits::One);
    wire.answer("{<");
    EXPECT_EQ(heard, "{<");
}

TEST(ObserverLine, WaitsForAPulledAdapterToComeBack) {
    TestPlatform outside;
    MemoryPorts::Wire& wire = outside.ports.wires[2];
    ObserverLine line{outside.ports, outside.clock};
    line.open(2);
    ASSERT_TRUE(line.isOpen());

    wire.vanish();
    QCoreApplication::processEvents();
    EXPECT_FALSE(line.isOpen());
    wire.absent = false;
    outside.clock.advance(ObserverLine::RetryInterval);
    EXPECT_TRUE(line.isOpen());
}

} // namespace
} // namespace nuvra
