#pragma once

#include <functional>
#include <optional>

// How a program meets the system's requests to end it: a shutdown, a logout, Ctrl+C. Once the program has started,
// the first request runs the program's own exit, the steps of its exit button without a question, whatever window is
// open; the program then ends with the code that the request asks for. A request during the start-up, one more while
// the exit runs and one after it end the event loop at once.
namespace nuvra {

class EndRequests {
public:
    /// Ends the event loop, every loop nested in it included, with the exit code given.
    using Quit = std::function<void(int exitCode)>;

    explicit EndRequests(Quit quit) : m_quit{std::move(quit)} {}

    /// The start-up is done: a request now runs `exit`, which calls ended() once its steps are done.
    void started(std::function<void()> exit) { m_exit = std::move(exit); }

    /// A request of the system, with the exit code that it asks for.
    void request(int exitCode);

    /// The program's exit is done, whatever began it: the event loop ends, with the request's code if a request
    /// came, else with `exitCode`.
    void ended(int exitCode);

    /// The code of the latest request, once one came.
    std::optional<int> requested() const { return m_requested; }

private:
    Quit m_quit;
    std::function<void()> m_exit;
    std::optional<int> m_requested;
    bool m_ended = false;
};

} // namespace nuvra
