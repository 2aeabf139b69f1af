#include "bench/application.h"
#include "bench/sample_frame.h"
#include "forecaster/forecaster.h"
#include "platform/kadrel.h"
#include "platform/manual_clock.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>

namespace nuvra::forecaster {
namespace {

using Steady = std::chrono::steady_clock;

/// A line whose far end the benchmark speaks, and which notes when the reply is handed to it.
class TimedPorts final : public SerialPorts {
public:
    class Port final : public SerialPort {
    public:
        explicit Port(TimedPorts& ports) : m_ports{ports} { ports.m_port = this; }
        bool open() override { return true; }
        void close() override {}
        bool configure(const LineSettings&) override { return true; }
        void write(const QByteArray& bytes) override {
            m_ports.replied = Steady::now();
            m_ports.replyBytes += bytes.size();
        }
        qint64 bytesWaitingToLeave() const override { return 0; }

    private:
        TimedPorts& m_ports;
    };

    std::unique_ptr<SerialPort> port(int) override { return std::make_unique<Port>(*this); }
    void deliver(const QByteArray& bytes) { emit m_port->received(bytes); }

    Steady::time_point replied;
    qint64 replyBytes = 0;

private:
    Port* m_port = nullptr;
};

// From the frame's last byte to the reply handed to the port. The frame arrives as a 1200-baud line delivers it, a
// few characters in each receive event; only the last piece is timed.
void frameToReply(benchmark::State& state) {
    nuvra::bench::needApplication(); // one application object for all the benchmarks, whichever runs first

    const QTemporaryDir folder;
    QFile settings{folder.filePath("KOVA2_S.ini")};
    settings.open(QIODevice::WriteOnly);
    settings.write("[PARAMAIR]\nNameAp=UKNN\nPathWork=.\\\nPathArh=.\\BASE\\\nKurs1=250\nComPortSv=2\nM_Deviac=7\n");
    settings.close();

    ManualClock clock{{QDate{2031, 3, 14}, QTime{10, 15}}};
    const Paths paths{Folder{folder.path()}, Folder{folder.path()}};
    TimedPorts ports;
    bench::Silence speaker;
    Kadrel devices{ports, clock};
    PdfPrinters printers{folder.filePath("printouts")};
    TypingLayer keyboard;
    Forecaster forecaster{{clock, paths, ports, speaker, devices, printers, keyboard}};
    if (!forecaster.start()) state.SkipWithError("the forecaster did not start");

    constexpr qsizetype Piece = 12; // a tenth of a second of the line
    const QByteArray frames[] = {bench::sampleFrame("14.03.2031 10:15:00", "6.5 м/с"),
                                 bench::sampleFrame("14.03.2031 10:15:00", "9 м/с")};
    int next = 0;
    const auto measure = [&] {
        for (auto _ : state) {
            const QByteArray& bytes = frames[next ^= 1];
            const qsizetype end = bytes.lastIndexOf(">}") + 2; // the frame's last byte is the one before this
            for (qsizetype from = 0; from < end - 1; from += Piece)
                ports.deliver(bytes.mid(from, std::min(Piece, end - 1 - from)));
            const qint64 before = ports.replyBytes;
            const auto start = Steady::now();
            ports.deliver(bytes.mid(end - 1));
            if (ports.replyBytes == before) state.SkipWithError("no reply");
            state.SetIterationTime(std::chrono::duration<double>(ports.replied - start).count());
        }
    };
    if (state.range(0) == 0) {
        measure();
        return;
    }
    // A notice before the forecaster holds its caller in a loop of its own until it is confirmed; the frames arrive
    // and are answered within that loop.
    QTimer::singleShot(0, &forecaster, [&] {
        if (!forecaster.notices.current()) state.SkipWithError("no notice on the screen");
        measure();
        forecaster.notices.reply(true);
    });
    forecaster.notices.ShowMSG("Замечание");
}
BENCHMARK(frameToReply)->ArgName("notice")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace nuvra::forecaster
