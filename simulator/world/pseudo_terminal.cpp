/*
 * Makes a pseudo-terminal, puts a link to its device where a program will look for it and carries
 * bytes between that program and a far end. make() does the steps that can fail and hands two open
 * descriptors to the constructor, which connects them. What the program writes wakes the notifier,
 * and take() reads it into the queue to the far end; what the far end says passes the other queue
 * and put() writes it to the terminal.
 */
#include "simulator/world/pseudo_terminal.h"

#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace nuvra::simulator {

namespace {

constexpr int StaleBytes = 1024;

speed_t speedOf(int baud) {
    switch (baud) {
    case 300: return B300;
    case 600: return B600;
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    // Other rates set the device to 115200, while the pacing still follows the rate asked for.
    default: return B115200;
    }
}

// Reads errno, so it has to run before another system call can change it.
QString failure(const QString& what) {
    return what + ": " + QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

std::variant<std::unique_ptr<PseudoTerminal>, QString> PseudoTerminal::make(Clock& clock, const QString& link,
                                                                            const LineSettings& line, FarEnd& end) {
    const QFileInfo place{link};
    // Asked before exists(), which follows a link and is false for one whose target has gone.
    if (place.isSymLink()) {
        if (!QFile::remove(link)) return QString{"cannot replace the old link %1"}.arg(link);
    } else if (place.exists()) {
        return QString{"%1 is in the way of a link, and it is not one"}.arg(link);
    }
    if (!QDir{}.mkpath(place.absolutePath())) return QString{"cannot make the folder of %1"}.arg(link);

    // O_NOCTTY keeps the terminal from becoming the simulator's controlling one, and O_NONBLOCK
    // keeps take() and put() from stalling the event loop.
    const int controller = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (controller < 0) return failure("no pseudo-terminal");
    const char* name = grantpt(controller) == 0 && unlockpt(controller) == 0 ? ptsname(controller) : nullptr;
    // The device can be opened only after grantpt() and unlockpt() have succeeded.
    const int device = name ? ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK) : -1;
    if (device < 0) {
        // Composed before close(), which may set errno anew.
        const QString why = failure("no pseudo-terminal");
        ::close(controller);
        return why;
    }
    termios settings{};
    tcgetattr(device, &settings);
    // Raw mode switches off echo, which would send the far end its own words back, and the
    // translation of CR and control characters.
    cfmakeraw(&settings);
    cfsetspeed(&settings, speedOf(line.baud));
    tcsetattr(device, TCSANOW, &settings);

    // The link comes last, so that a program that finds it meets a terminal already in raw mode.
    if (::symlink(name, QFile::encodeName(link).constData()) != 0) {
        const QString why = failure("cannot make the link " + link);
        ::close(device);
        ::close(controller);
        return why;
    }
    // The constructor is private, so make_unique() cannot reach it.
    return std::unique_ptr<PseudoTerminal>{new PseudoTerminal{clock, controller, device, link, line, end}};
}

PseudoTerminal::PseudoTerminal(Clock& clock, int controller, int device, QString link, const LineSettings& line,
                               FarEnd& end)
    : m_controller{controller}, m_device{device}, m_link{std::move(link)}, m_toFarEnd{clock, line,
                                                                                      [&end](const QByteArray& bytes) {
                                                                                          end.hear(bytes);
                                                                                      }},
      m_toProgram{clock, line, [this](const QByteArray& bytes) { put(bytes); }},
      m_notifier{std::make_unique<QSocketNotifier>(controller, QSocketNotifier::Read)} {
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { take(); });
    end.attach([this](const QByteArray& bytes) { m_toProgram.send(bytes); });
}

PseudoTerminal::~PseudoTerminal() {
    // Goes before the descriptors are closed, since it would otherwise watch a number that is no
    // longer open.
    m_notifier.reset();
    // Only our own link goes: a link that another simulator has put there since stays.
    if (QFileInfo{m_link}.symLinkTarget() == QString::fromLocal8Bit(ptsname(m_controller))) QFile::remove(m_link);
    ::close(m_device);
    ::close(m_controller);
}

void PseudoTerminal::take() {
    std::array<char, 4096> buffer{};
    const ssize_t count = ::read(m_controller, buffer.data(), buffer.size());
    // Whatever exceeds the buffer stays readable and wakes the notifier again; an end of file or
    // an error adds nothing.
    if (count > 0) m_toFarEnd.send(QByteArray{buffer.data(), static_cast<qsizetype>(count)});
}

void PseudoTerminal::put(const QByteArray& bytes) {
    // What nobody has read for a while is dropped, as on a line with nobody at its end, so that a program that opens
    // the link later does not take old bytes for new ones.
    int unread = 0;
    // The device's input is what this side has written and the program has not read. The flush
    // comes before the write, so the new bytes survive it.
    if (::ioctl(m_device, FIONREAD, &unread) == 0 && unread > StaleBytes) tcflush(m_device, TCIFLUSH);
    const ssize_t written = ::write(m_controller, bytes.constData(), static_cast<size_t>(bytes.size()));
    Q_UNUSED(written)
}

} // namespace nuvra::simulator
