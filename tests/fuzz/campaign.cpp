/*
 * Feeds a target's reader one mutated input after another and, when one crashes or hangs, leaves
 * that input in a file. runOne() puts the input, its save path and its start time into inHand
 * before the reader runs. Signal handlers, the sanitizer's death callback and the watchdog's
 * thread all work from that one record. Whichever comes first writes the file, and the process
 * then ends.
 */
#include "tests/fuzz/campaign.h"

#include "tests/fuzz/mutator.h"

#include <QDir>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <thread>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace nuvra::fuzz {
namespace {

using Steady = std::chrono::steady_clock;

// The input in hand, for the crash handlers and the watchdog. Written before each input is read.
struct InHand {
    std::mutex guard;
    QByteArray input;
    QByteArray savePath;                    // where the input goes if it brings the process down
    std::atomic<std::int64_t> startedAt{0}; // steady-clock nanoseconds; 0 between inputs
} inHand;

volatile std::sig_atomic_t saved = 0;

// Async-signal-safe: only open, write and close. Once only: a sanitizer's report ends in an abort.
void saveInHand(const char* why) {
    const QByteArray& path = inHand.savePath;
    // An empty path means that there is nothing to save: replay() passes none, and runCampaign()
    // clears it at the end.
    if (path.isEmpty() || saved) return;
    saved = 1;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        const char* bytes = inHand.input.constData();
        // write() may take fewer bytes than it is given, so the rest is offered again until none
        // is left.
        for (qsizetype left = inHand.input.size(); left > 0;) {
            const ssize_t n = ::write(fd, bytes, size_t(left));
            if (n <= 0) break;
            bytes += n;
            left -= n;
        }
        ::close(fd);
    }
    const auto say = [](const char* text) { [[maybe_unused]] auto n = ::write(2, text, __builtin_strlen(text)); };
    say("\nfuzz: ");
    say(why);
    say(", input saved as ");
    say(path.constData());
    say("\n");
}

void onSignal(int signal) {
    saveInHand(signal == SIGABRT ? "abort" : "crash");
    // With the default action back, the raised signal ends the process as it would have without
    // this handler.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void onSanitizerDeath() {
    saveInHand("sanitizer report");
}

std::once_flag handlersInstalled;

void installHandlers() {
    std::call_once(handlersInstalled, [] {
    // Under the address sanitizer its own handlers report a fault, with the stack, before the death callback.
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback(onSanitizerDeath);
#else
        (void)onSanitizerDeath;
        for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL})
            std::signal(signal, onSignal);
#endif
        std::signal(SIGABRT, onSignal);
    });
}

// Watches the input in hand; one that runs past the limit is a hang.
class Watchdog {
public:
    explicit Watchdog(std::chrono::milliseconds limit) : m_thread{[this, limit] { watch(limit); }} {}
    ~Watchdog() {
        m_stop = true;
        m_thread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    void watch(std::chrono::milliseconds limit) {
        while (!m_stop) {
            std::this_thread::sleep_for(std::chrono::milliseconds{20});
            const std::int64_t started = inHand.startedAt.load();
            if (started == 0) continue;
            // With a limit of 1000 ms and a poll every 20 ms, a hang is noticed soon after 1000
            // ms, not exactly at it.
            const auto running = Steady::now().time_since_epoch() - std::chrono::nanoseconds{started};
            if (running > limit) {
                const std::lock_guard lock{inHand.guard};
                // The reader may have finished and a new input come into hand while this thread
                // waited for the lock; only the input that was timed may be called a hang.
                if (inHand.startedAt.load() != started) continue;
                saveInHand("hang");
                // _Exit runs no destructors, which matters because the reader's thread is still
                // busy in the input.
                std::_Exit(3);
            }
        }
    }

    // Declared before the thread, so that it is initialised before watch() first reads it.
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

void runOne(const Reader& read, const QByteArray& input, const QByteArray& savePath) {
    {
        const std::lock_guard lock{inHand.guard};
        inHand.input = input;
        inHand.savePath = savePath;
        inHand.startedAt = Steady::now().time_since_epoch().count();
    }
    // Read outside the lock, or the watchdog could not take it while an input hangs.
    read(input);
    inHand.startedAt = 0;
}

} // namespace

CampaignResult runCampaign(const Target& target, std::uint64_t count, std::uint64_t seed, const QString& crashFolder,
                           std::chrono::milliseconds hangLimit, std::chrono::seconds timeLimit, bool progress) {
    installHandlers();
    QDir{}.mkpath(crashFolder);
    const QString stem = QDir{crashFolder}.absoluteFilePath(QString{"%1-%2-"}.arg(target.name).arg(seed));
    Mutator mutator{target.corpus(), seed};
    const Reader read = target.make();
    // Declared after the reader: making the reader is not timed, and the watchdog's thread is
    // joined before the reader goes.
    const Watchdog watchdog{hangLimit};
    const auto start = Steady::now();
    auto reported = start;
    std::uint64_t n = 0;
    for (; n < count && (timeLimit.count() == 0 || Steady::now() - start < timeLimit); ++n) {
        // The path is made ready here because a signal handler may not build strings. Target
        // "reply", seed 1 and the 38th input give "reply-1-37.bin".
        runOne(read, mutator.next(), (stem + QString::number(n) + ".bin").toLocal8Bit());
        if (progress && Steady::now() - reported > std::chrono::minutes{1}) {
            reported = Steady::now();
            std::fprintf(stderr, "%s: %llu inputs\n", target.name, static_cast<unsigned long long>(n + 1));
        }
    }
    inHand.savePath.clear();
    return {n, std::chrono::duration<double>(Steady::now() - start).count()};
}

void replay(const Target& target, const QByteArray& input, std::chrono::milliseconds hangLimit) {
    installHandlers();
    const Reader read = target.make();
    const Watchdog watchdog{hangLimit};
    runOne(read, input, {});
}

} // namespace nuvra::fuzz
