// Runs the readers of outside input on mutated inputs. Usage:
//   fuzz [TARGET|all] [COUNT] [--seed N] [--crashes FOLDER] [--hang MS] [--for SECONDS]
//   fuzz TARGET --replay FILE
//   fuzz --list
#include "tests/fuzz/campaign.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>

using namespace nuvra::fuzz;

// A report of the undefined-behaviour sanitizer aborts, so that the input in hand is saved as for a crash.
extern "C" const char* __ubsan_default_options() {
    // The abort raises SIGABRT, which the campaign's handler catches to save the input.
    return "print_stacktrace=1:halt_on_error=1:abort_on_error=1";
}
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0:abort_on_error=1";
}

int main(int argc, char* argv[]) {
    // Qt reads this when the application is made, so it has to be set first; no screen is then
    // needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application{argc, argv};
    QStringList args = QGuiApplication::arguments().mid(1);
    // Takes a name and its value out of the arguments, so that only the positional ones remain:
    // "reply 500 --seed 7" leaves "reply 500". A name with no value after it stays where it is,
    // and the default is used.
    const auto option = [&args](const QString& name, const QString& otherwise) {
        const qsizetype at = args.indexOf(name);
        if (at < 0 || at + 1 >= args.size()) return otherwise;
        const QString value = args.at(at + 1);
        args.remove(at, 2);
        return value;
    };
    const std::uint64_t seed = option("--seed", "1").toULongLong();
    const QString crashes = option("--crashes", "fuzz-crashes");
    const std::chrono::milliseconds hang{option("--hang", "1000").toLongLong()};
    const QString replayed = option("--replay", {});
    const std::chrono::seconds budget{option("--for", "0").toLongLong()}; // for each target; 0 for no limit

    if (args.value(0) == "--list") {
        for (const Target& target : targets())
            std::printf("%s\n", target.name);
        return 0;
    }
    const QString name = args.value(0, "all");
    const std::uint64_t count = args.value(1, "1000000").toULongLong();

    if (!replayed.isEmpty()) {
        // A replay needs one target by name. The default "all" is not in the table, so it ends
        // here with status 2.
        const Target* target = findTarget(name.toUtf8());
        QFile file{replayed};
        if (!target || !file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "fuzz: no target %s or no file %s\n", qPrintable(name), qPrintable(replayed));
            return 2;
        }
        replay(*target, file.readAll(), hang);
        // Reached only if the reader returned, since a crash or a hang has ended the process
        // before this.
        std::printf("%s: the input was read without fault\n", qPrintable(name));
        return 0;
    }

    // Pointers into the table stay good because it is a static that lives as long as the program.
    std::vector<const Target*> chosen;
    for (const Target& target : targets())
        if (name == "all" || name == target.name) chosen.push_back(&target);
    if (chosen.empty()) {
        std::fprintf(stderr, "fuzz: no target %s; --list names them\n", qPrintable(name));
        return 2;
    }
    // Each target gets the full count and time budget and the same seed. The first fault ends the
    // process, so the targets after it are not run.
    for (const Target* target : chosen) {
        std::printf("%-20s ", target->name);
        // The name must be out before the run: a process that ends in a crash or in _Exit does not
        // flush it.
        std::fflush(stdout);
        const CampaignResult result = runCampaign(*target, count, seed, crashes, hang, budget, true);
        std::printf("%10llu inputs in %8.1f s, %9.0f inputs/s, no fault\n",
                    static_cast<unsigned long long>(result.inputs), result.seconds,
                    result.seconds > 0 ? double(result.inputs) / result.seconds : 0.0);
        std::fflush(stdout);
    }
    return 0;
}
