#include "common/end_requests.h"
#include "tests/support/testing.h"

#include <csignal>

namespace nuvra {
namespace {

constexpr int Term = 128 + SIGTERM;
constexpr int Interrupt = 128 + SIGINT;

TEST(EndRequests, TheFirstRequestAfterTheStartRunsTheExitAndEverythingElseEndsAtOnce) {
    // A step: a request with its code, or with 0 the end of the program's exit.
    struct Case {
        const char* what;
        bool started;
        std::vector<int> steps;
        int exits;                 // how often the program's exit ran
        std::vector<int> loopEnds; // the codes with which the event loop was ended
    };
    const Case cases[] = {
        {"a request during the start-up", false, {Term}, 0, {Term}},
        {"a request whose exit is still running", true, {Term}, 1, {}},
        {"a request, then the end of its exit", true, {Term, 0}, 1, {Term}},
        {"a second request while the exit runs", true, {Term, Interrupt}, 1, {Interrupt}},
        {"the exit button's end", true, {0}, 0, {EXIT_SUCCESS}},
        {"a request after the exit button's end", true, {0, Term}, 0, {EXIT_SUCCESS, Term}},
    };
    for (const Case& c : cases) {
        int exits = 0;
        std::vector<int> loopEnds;
        EndRequests requests{[&](int code) { loopEnds.push_back(code); }};
        if (c.started) requests.started([&] { ++exits; });
        for (const int step : c.steps)
            step == 0 ? requests.ended(EXIT_SUCCESS) : requests.request(step);
        EXPECT_EQ(exits, c.exits) << c.what;
        EXPECT_EQ(loopEnds, c.loopEnds) << c.what;
    }
}

} // namespace
} // namespace nuvra
