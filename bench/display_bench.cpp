/*
 * Measures the display from a received frame to a finished paint. The whole program is assembled
 * around a temporary folder, a manual clock and ports that do nothing, and the main window is
 * shown over the dispatcher's panel. Each iteration then passes a frame straight to the
 * dispatcher, delivers the posted events and repaints the window on the same thread.
 */
#include "bench/application.h"
#include "bench/sample_frame.h"
#include "display/dispatcher.h"
#include "display/ui/main_window.h"
#include "platform/kadrel.h"
#include "platform/manual_clock.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace nuvra::display {
namespace {

/// A line that opens and stays quiet: the frames are handed to the program directly.
class QuietPorts final : public SerialPorts {
    class Port final : public SerialPort {
    public:
        bool open() override { return true; }
        void close() override {}
        bool configure(const LineSettings&) override { return true; }
        void write(const QByteArray&) override {}
        // Nothing is ever waiting, so written bytes look as if they had left at once.
        qint64 bytesWaitingToLeave() const override { return 0; }
    };

public:
    std::unique_ptr<SerialPort> port(int) override { return std::make_unique<Port>(); }
};

// From the frame's last byte to the new values painted on the main window.
void frameOnTheScreen(benchmark::State& state) {
    bench::needApplication();

    const QTemporaryDir folder;
    QFile settings{folder.filePath("Kova2_d.ini")};
    settings.open(QIODevice::WriteOnly);
    settings.write("[PARAMAIR]\nM_Deviac=7\nPosition=0\nPathWork=.\\\nPathArh=.\\BASE\\\n");
    // Closed before the dispatcher is made, so that the text is in the file and not still in
    // QFile's buffer.
    settings.close();

    ManualClock clock{{QDate{2031, 3, 14}, QTime{10, 15}}};
    const Paths paths{Folder{folder.path()}, Folder{folder.path()}};
    QuietPorts ports;
    bench::Silence speaker;
    Kadrel devices{ports, clock};
    PdfPrinters printers{folder.filePath("printouts")};
    TypingLayer keyboard;
    Dispatcher dispatcher{{clock, paths, ports, speaker, devices, printers, keyboard}};
    // Declared after the dispatcher, whose panel it shows and which its callback refers to, so it
    // is destroyed first.
    Form1 window{dispatcher.panel,
                 {.toggleRightFrame = [] {}, .openArchive = [] {}, .activated = [&] { dispatcher.activated(); }}};
    if (!dispatcher.start()) state.SkipWithError("the display did not start");
    window.resize(1280, 1024);
    window.show();
    // Handles the events of the first showing here, to keep them out of the first iteration.
    QApplication::processEvents();

    // The two frames differ in the wind speed, so that successive frames bring a changed value to
    // show.
    const QByteArray frames[] = {bench::sampleFrame("14.03.2031 10:14:58", "6.5 м/с"),
                                 bench::sampleFrame("14.03.2031 10:14:58", "9 м/с")};
    int next = 0;
    for (auto _ : state) {
        // Flips between 1 and 0, so the second frame goes first and the two then alternate.
        dispatcher.onReceive(frames[next ^= 1]);
        QApplication::sendPostedEvents();
        window.repaint();
    }
}
BENCHMARK(frameOnTheScreen)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace nuvra::display
