#include "platform/termination.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace nuvra {
namespace {

constexpr std::array Requests{SIGTERM, SIGINT, SIGHUP};

// The handler may only write to a descriptor; the event loop reads the other end.
std::array<int, 2> pair{-1, -1};

extern "C" void forward(int number) {
    const int interrupted = errno; // the code that the signal interrupted may be about to read it
    const auto byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = ::write(pair[0], &byte, 1);
    errno = interrupted;
}

} // namespace

Termination::Termination() {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, pair.data()) != 0) return; // then the requests end the program at once
    m_notifier = new QSocketNotifier{pair[1], QSocketNotifier::Read, this};
    connect(m_notifier, &QSocketNotifier::activated, this, &Termination::take);

    struct sigaction action {};
    action.sa_handler = forward;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int request : Requests)
        sigaction(request, &action, nullptr);
}

Termination::~Termination() {
    if (!m_notifier) return;
    for (const int request : Requests)
        std::signal(request, SIG_DFL);
    delete m_notifier;
    ::close(pair[0]);
    ::close(pair[1]);
    pair = {-1, -1};
}

void Termination::take() {
    unsigned char number = 0;
    if (::read(pair[1], &number, 1) == 1) emit requested(128 + number);
}

} // namespace nuvra
