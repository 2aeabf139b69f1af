/*
 * Runs queued commands frame by frame on shared serial lines, driven by arriving bytes and timers
 * instead of waiting. A run moves from its device's waiting queue to current and then to results,
 * where it stays until it is collected or pushed out by newer ones. schedule() hands lines and
 * shared resources to the devices whose turn it is; a frame then goes from question to answer or
 * time-out, through its pause, to the next frame. Code that releases a line must be followed by
 * schedule(), or the devices waiting for it would stay idle.
 */
#include "platform/kadrel.h"

#include "platform/serika.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <deque>
#include <optional>

namespace nuvra {
namespace {

constexpr Duration LeastQuiet = 20ms; // serial adapters hand bytes over in bursts some milliseconds apart
// The silence that ends an answer is the longer of the two. At 9600 baud with 8 data bits, no
// parity and one stop bit, four characters take 5 ms, so 20 ms applies; at 1200 baud they take 34
// ms, which applies instead.
constexpr int QuietCharacters = 4;

struct Command {
    std::vector<KadrFrame> frames;
    std::vector<bool> releases; ///< by frame: the long pause gives the resource up too
    bool holdsResource = false;
    bool priority = false;
};

/// Twice the bits that one character takes on the line, start and stop bits included.
int halfBitsPerCharacter(const LineSettings& settings) {
    // Counting in halves keeps one and a half stop bits whole: 7 data bits with parity and 1.5
    // stop bits give 2 * 9 + 3 = 21.
    const int stops = settings.stopBits == StopBits::One ? 2 : settings.stopBits == StopBits::OneAndAHalf ? 3 : 4;
    return 2 * (1 + settings.dataBits + (settings.parity == Parity::None ? 0 : 1)) + stops;
}

Duration characterTimes(const LineSettings& settings, qsizetype count) {
    const qint64 halfBits = count * halfBitsPerCharacter(settings);
    // Rounded up, so that a wait is never shorter than the transmission: 10 characters of 20 half
    // bits at 9600 baud take 10.4 ms and give 11.
    return Duration{(halfBits * 1000 + 2 * settings.baud - 1) / (2 * settings.baud)};
}

bool enabled(const KadrFrame& frame, int parameter) {
    if (frame.enabling == 0) return true;
    // With enabling 3 and parameter 4, bit 2 is set and the frame runs; with -3 it is skipped. The
    // unsigned cast lets a negative parameter be tested bit by bit, and kdSetAdvanced keeps the
    // shift within 0 to 31.
    const bool set = (quint32(parameter) >> (std::abs(frame.enabling) - 1)) & 1U;
    return frame.enabling > 0 ? set : !set;
}

/// "\\.\COMn" or "COMn", any letter case: n, else 0.
int comNumber(const QString& name) {
    static const QRegularExpression pattern{R"(^(?:\\\\\.\\)?COM([1-9][0-9]{0,2})$)",
                                            QRegularExpression::CaseInsensitiveOption};
    const QRegularExpressionMatch match = pattern.match(name);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

} // namespace

// One request on its way through the queues. Its answers are stored by frame number, so a frame
// repeated after an error jump replaces its earlier answer.
struct Kadrel::Run {
    int command = 0;
    int parameter = 0;
    // Counted over all devices, so that those competing for a line are served in the order of
    // their requests.
    quint64 order = 0;
    bool priority = false;
    // Set when the run is requested, so time spent in the queue counts too.
    Duration deadline{};
    // A run that still waits is reported as running as well.
    int state = Running;
    int frame = 0;
    // Error jumps taken so far; a limit on them ends runs whose frames keep failing and jumping
    // back.
    int jumps = 0;
    bool lastAnswered = true; // a run none of whose frames is enabled has nothing that failed
    std::array<QByteArray, FramesPerCommand> answers;
};

// A serial port together with the device whose turn it is. Devices with the same port number share
// one object.
class Kadrel::Line {
public:
    Line(SerialPorts& ports, Clock& clock, int com) : serika{ports, clock}, number{com} {}

    Serika serika;
    const int number;
    std::optional<LineSettings> applied; // what the port was last set to
    Device* owner = nullptr;             // whose frame has the line
};

// An instrument with its commands, its queues and the state of its current frame. The timers
// capture its address, so it must not be moved; the engine keeps it behind a unique_ptr.
class Kadrel::Device {
public:
    /// Idle: no run on the line. Answer: a frame awaits its answer. Pause: after a frame, more to come.
    /// AwaitingLine: the long pause is over and the port or resource is someone else's. Rest: after the last frame.
    enum class Phase { Idle, Answer, Pause, AwaitingLine, Rest };

    // answered() and timedOut() do not schedule themselves, because they are also reached from
    // inside schedule() and hear(). The timer callbacks therefore add the call; pauseOver() makes
    // it on its own.
    Device(Kadrel& engine, Line& port, const LineSettings& lineSettings)
        : line{port}, settings{lineSettings}, step{engine.m_clock, [&engine, this] { engine.pauseOver(*this); }},
          quiet{engine.m_clock,
                [&engine, this] {
                    engine.answered(*this);
                    engine.schedule();
                }},
          timeout{engine.m_clock, [&engine, this] {
                      engine.timedOut(*this);
                      engine.schedule();
                  }} {}

    /// The waiting run that goes next: the first of a prioritised command, else the first.
    std::deque<Run>::iterator next() {
        // With an empty queue this gives end(), so callers check the queue before they use the
        // result.
        const auto first = std::ranges::find_if(waiting, &Run::priority);
        return first != waiting.end() ? first : waiting.begin();
    }
    // The cast only reuses the search above; nothing is changed, and the caller gets a const
    // iterator.
    std::deque<Run>::const_iterator next() const { return const_cast<Device*>(this)->next(); }

    const Command& command() const { return commands[current->command]; }
    const KadrFrame& frame() const { return command().frames[current->frame]; }
    // Needs a current or a waiting run to judge by. Before a start it asks about the run that
    // would go next, so that the resource is claimed together with the line.
    bool holdsResource() const { return !resource.isEmpty() && commands[candidate().command].holdsResource; }
    const Run& candidate() const { return current ? *current : *next(); }

    Line& line;
    LineSettings settings;
    QString resource;
    std::vector<Command> commands;

    std::deque<Run> waiting;
    std::optional<Run> current;
    std::deque<Run> results; // finished or failed, oldest first
    Phase phase = Phase::Idle;
    bool hasLine = false;
    bool hasResource = false;

    QByteArray answer;
    bool started = false; // the answer's start byte has come

    Timer step;    // the pause after a frame
    Timer quiet;   // an end byte followed by silence ends the answer
    Timer timeout; // the answer's time-out
};

// One timer serves the deadlines of all runs; armRunLimit() sets it to the soonest.
Kadrel::Kadrel(SerialPorts& ports, Clock& clock)
    : m_ports{ports}, m_clock{clock}, m_runLimit{std::make_unique<Timer>(clock, [this] { enforceRunLimit(); })} {}

// Defined here because destroying the devices and lines needs their complete types.
Kadrel::~Kadrel() = default;

// Registration.

int Kadrel::kdCreateComplex(const QString& portName, int baud, int parity, int bits, int stops, int rts, int dtr) {
    const int number = comNumber(portName);
    // The ranges are checked before the casts below turn the numbers into enumerators.
    if (number == 0 || baud <= 0 || parity < 0 || parity > 2 || bits < 5 || bits > 8 || stops < 0 || stops > 2)
        return 0;
    const LineSettings settings{.baud = baud,
                                .parity = static_cast<Parity>(parity),
                                .dataBits = bits,
                                .stopBits = static_cast<StopBits>(stops),
                                .rts = rts != 0,
                                .dtr = dtr != 0};
    auto created = std::make_unique<Device>(*this, line(number), settings);
    // The port is opened and set at once, so a device with an unusable port gets no handle.
    if (!prepare(*created)) return 0;
    m_devices.push_back(std::move(created));
    return int(m_devices.size());
}

int Kadrel::kdAddMutex(int handle, const QString& resource) {
    Device* device = this->device(handle);
    if (!device || resource.isEmpty()) return 0;
    device->resource = resource;
    return 1;
}

int Kadrel::kdStartNewKadr(int handle, int command, const QByteArray& send, int sendCount, char start, int /*one*/,
                           char end, int endCheck, int answerLength, int pause1, int /*oneTwenty*/, int pause2,
                           int longPause, int endValue, int /*zero*/) {
    Device* device = this->device(handle);
    if (!device || command < 0 || command >= Commands) return 0;
    const int count = int(device->commands.size());
    // With commands 0 to 2 present, 2 adds a frame to the last command, 3 starts a new one and 1
    // is refused.
    if (command != count && command != count - 1) return 0;
    // Must come before the new command is created: a refusal afterwards would leave a command
    // without frames, and the setters below call frames.back().
    if (send.isEmpty() || sendCount != send.size() || answerLength < 0 || pause1 <= 0 || pause2 < 0) return 0;
    if (command == count) device->commands.emplace_back();
    Command& target = device->commands[command];
    if (int(target.frames.size()) >= FramesPerCommand) return 0;
    target.frames.push_back({.send = send,
                             .start = start,
                             .end = end,
                             .endCheck = endCheck != 0,
                             .answerLength = answerLength,
                             .pause1 = pause1,
                             .pause2 = pause2,
                             .longPause = longPause != 0,
                             .endValue = endValue});
    // Kept the same length as frames, since afterFrame() looks it up by frame number.
    target.releases.push_back(false);
    return 1;
}

int Kadrel::kdSetErrorKadr(int handle, int command, int jump) {
    Device* device = this->device(handle);
    // The jump may name a frame that is added later, so only the general limit is checked here;
    // timedOut() compares it with the real number of frames.
    if (!device || command < 0 || command >= int(device->commands.size()) || jump < 1 || jump >= FramesPerCommand)
        return 0;
    device->commands[command].frames.back().errorJump = jump;
    return 1;
}

int Kadrel::kdSetAdvanced(int handle, int command, int condition) {
    Device* device = this->device(handle);
    if (!device || command < 0 || command >= int(device->commands.size()) || condition == 0 || condition < -32 ||
        condition > 32)
        return 0;
    device->commands[command].frames.back().enabling = condition;
    return 1;
}

int Kadrel::kdSetMutexBehaviour(int handle, int command, int holds, int /*unused*/) {
    Device* device = this->device(handle);
    // The resource has to be named with kdAddMutex first.
    if (!device || device->resource.isEmpty() || command < 0 || command >= int(device->commands.size())) return 0;
    device->commands[command].holdsResource = holds != 0;
    return 1;
}

int Kadrel::kdSetFlagBehaviour(int handle, int command, int take, int priority, int release) {
    Device* device = this->device(handle);
    if (!device || device->resource.isEmpty() || command < 0 || command >= int(device->commands.size())) return 0;
    Command& target = device->commands[command];
    // These flags are only ever switched on here. Taking the resource and priority apply to the
    // whole command, giving the resource up only to its last frame so far.
    if (take != 0) target.holdsResource = true;
    if (priority != 0) target.priority = true;
    if (release != 0) target.releases.back() = true;
    return 1;
}

const std::vector<KadrFrame>* Kadrel::frames(int handle, int command) const {
    const Device* device = this->device(handle);
    if (!device || command < 0 || command >= int(device->commands.size())) return nullptr;
    // The pointer may dangle once another command is registered for this device, as the vector of
    // commands can then move.
    return &device->commands[command].frames;
}

// The exchange.

int Kadrel::kdAddRequest(int handle, int command, int parameter) {
    Device* device = this->device(handle);
    if (!device || command < 0 || command >= int(device->commands.size())) return 0;
    // The limit covers waiting runs; the one on the line is not counted.
    if (int(device->waiting.size()) >= QueueLimit) return 0;
    device->waiting.push_back({.command = command,
                               .parameter = parameter,
                               .order = ++m_requests,
                               .priority = device->commands[command].priority,
                               .deadline = m_clock.uptime() + RunLimit});
    // The run may start before this call returns. If its port cannot be prepared, the request
    // still counts as accepted and the run is found among the results as failed.
    schedule();
    return 1;
}

DeviceExchange::Performed Kadrel::kdGetPerformedCommand(int handle) const {
    const Device* device = this->device(handle);
    if (!device) return {};
    // kdKillCurrentKadr() goes through the same order, so it removes the run that was reported
    // here, provided nothing has changed in between.
    const Run* run = !device->results.empty()   ? &device->results.front()
                     : device->current          ? &*device->current
                     : !device->waiting.empty() ? &*device->next()
                                                : nullptr;
    if (!run) return {};
    return {.state = run->state, .command = run->command, .parameter = run->parameter};
}

QByteArray Kadrel::kdGetResultKadr(int handle, int frame, int bufferSize) const {
    const Device* device = this->device(handle);
    if (!device || frame < 0 || frame >= FramesPerCommand || bufferSize <= 0) return {};
    // A waiting run has sent nothing yet and so has no answers to show.
    const Run* run = !device->results.empty() ? &device->results.front()
                     : device->current        ? &*device->current
                                              : nullptr;
    return run ? run->answers[frame].left(bufferSize) : QByteArray{};
}

int Kadrel::kdKillCurrentKadr(int handle) {
    Device* device = this->device(handle);
    if (!device) return 0;
    // A result is collected without disturbing the run that is on the line. A current or waiting
    // run that is killed leaves no result behind.
    if (!device->results.empty())
        device->results.pop_front();
    else if (device->current)
        abort(*device);
    else if (!device->waiting.empty())
        device->waiting.erase(device->next());
    schedule();
    return 1;
}

int Kadrel::kdClosePortSimple(int handle) {
    Device* device = this->device(handle);
    if (!device) return 0;
    // The interrupted run stays collectable as failed. Waiting runs are kept, so the schedule()
    // below may open the port again at once for the next of them.
    if (device->current) finish(*device, Failed);
    if (device->phase == Device::Phase::Rest) restOver(*device);
    device->line.serika.close();
    device->line.applied.reset();
    schedule();
    return 1;
}

void Kadrel::discardAll(int handle) {
    Device* device = this->device(handle);
    if (!device) return;
    // The queue goes first, so that nothing is left for schedule() to start on this device.
    device->waiting.clear();
    device->results.clear();
    if (device->current) abort(*device);
    if (device->phase == Device::Phase::Rest) restOver(*device);
    schedule();
}

bool Kadrel::isBusy() const {
    return std::ranges::any_of(m_devices, [](const auto& device) {
        // A device resting after its last frame is busy, while uncollected results are not
        // counted.
        return !device->waiting.empty() || device->current || device->phase == Device::Phase::Rest;
    });
}

Kadrel::Device* Kadrel::device(int handle) const {
    return handle >= 1 && handle <= int(m_devices.size()) ? m_devices[handle - 1].get() : nullptr;
}

Kadrel::Line& Kadrel::line(int number) {
    std::unique_ptr<Line>& kept = m_lines[number];
    if (!kept) {
        kept = std::make_unique<Line>(m_ports, m_clock, number);
        // The callback keeps a plain pointer to the line, which stays valid while the map changes
        // because the line itself is on the heap.
        connect(&kept->serika, &Serika::bytesArrived, this, [this, found = kept.get()] {
            // Read before the check, so that bytes nobody awaits are dropped and do not turn up in
            // a later answer.
            const QByteArray bytes = found->serika.skReadComm(Serika::InputLimit);
            if (!found->owner || found->owner->phase != Device::Phase::Answer) return; // for nobody
            hear(*found->owner, bytes);
            schedule();
        });
    }
    return *kept;
}

// Taking turns.

void Kadrel::schedule() {
    // Starting a frame can end a run and free a line. A call from within the loop asks for one
    // more round instead of nesting, which keeps the list being walked in order.
    if (m_scheduling) {
        m_rescheduled = true;
        return;
    }
    m_scheduling = true;
    do {
        m_rescheduled = false;
        for (Device* device : readyInTurn()) {
            // Asked anew for each device, because one earlier in the list may just have taken the
            // line or the resource.
            if (!mayGo(*device)) continue;
            take(*device);
            // Without a current run a new one begins; otherwise the device comes back from a long
            // pause and goes on with its next frame.
            if (!device->current)
                begin(*device);
            else if (prepare(*device)) // another device may have set the port otherwise meanwhile
                runFrame(*device);
            else
                finish(*device, Failed);
        }
    } while (m_rescheduled);
    m_scheduling = false;
    armRunLimit();

    const bool busy = isBusy();
    // Sent only on the change from busy to idle. The flags are updated before, so a slot may queue
    // a new request right here.
    if (std::exchange(m_busy, busy) && !busy) emit settled();
}

std::vector<Kadrel::Device*> Kadrel::readyInTurn() const {
    std::vector<Device*> ready;
    for (const auto& device : m_devices) {
        // Devices in an answer, a pause or a rest are left out; their timers or their bytes bring
        // them on.
        const bool continues = device->current && device->phase == Device::Phase::AwaitingLine;
        const bool starts = !device->current && device->phase == Device::Phase::Idle && !device->waiting.empty();
        if (continues || starts) ready.push_back(device.get());
    }
    std::ranges::sort(ready, [](const Device* a, const Device* b) {
        const Run& first = a->candidate();
        const Run& second = b->candidate();
        // Priority beats age; among equals the older request goes first. Request numbers are
        // unique, so no two runs tie.
        if (first.priority != second.priority) return first.priority;
        return first.order < second.order;
    });
    return ready;
}

void Kadrel::armRunLimit() {
    // The maximum stands for no run at all, in which case the timer is stopped. A deadline already
    // past gives a wait of zero.
    Duration soonest = Duration::max();
    for (const auto& device : m_devices) {
        if (device->current) soonest = std::min(soonest, device->current->deadline);
        for (const Run& run : device->waiting)
            soonest = std::min(soonest, run.deadline);
    }
    if (soonest == Duration::max())
        m_runLimit->stop();
    else
        m_runLimit->startOnce(std::max(soonest - m_clock.uptime(), Duration{0}));
}

// Line and resource must both be free, and take() claims them together. No device therefore holds
// a line while it waits for the resource, so two of them cannot block each other.
bool Kadrel::mayGo(const Device& device) const {
    if (device.line.owner && device.line.owner != &device) return false;
    if (!device.holdsResource() || device.hasResource) return true;
    const auto holder = m_holders.find(device.resource);
    return holder == m_holders.end() || holder->second == &device;
}

void Kadrel::take(Device& device) {
    device.line.owner = &device;
    device.hasLine = true;
    if (device.holdsResource() && !device.hasResource) {
        m_holders[device.resource] = &device;
        device.hasResource = true;
    }
}

// Asks what the device has, not what its command wants, because the run may already be gone. After
// a long pause that keeps the resource, the line is free for others while the resource stays
// taken.
void Kadrel::release(Device& device, bool resourceToo) {
    if (device.hasLine && device.line.owner == &device) device.line.owner = nullptr;
    device.hasLine = false;
    if (resourceToo && device.hasResource) {
        m_holders.erase(device.resource);
        device.hasResource = false;
    }
    // Inside schedule() this brings another round; elsewhere the caller has to call schedule().
    m_rescheduled = true;
}

bool Kadrel::prepare(Device& device) {
    Line& line = device.line;
    if (!line.serika.isOpen()) {
        line.applied.reset();
        if (!line.serika.skOpenComm(line.number)) return false;
    }
    if (line.applied == device.settings) return true;
    // Forgotten before the attempt: if setting fails, the port's state is unknown and the next try
    // must set it again.
    line.applied.reset();
    if (!line.serika.skSetState(device.settings)) return false;
    line.applied = device.settings;
    return true;
}

// One run.

void Kadrel::begin(Device& device) {
    const auto next = device.next();
    // The run is moved out before its place in the queue is erased, as erasing ends the life of
    // what the iterator points to.
    device.current = std::move(*next);
    device.waiting.erase(next);
    if (!prepare(device)) { // tried again at the next run
        finish(device, Failed);
        return;
    }
    runFrame(device);
}

void Kadrel::runFrame(Device& device) {
    Run& run = *device.current;
    const Command& command = device.command();
    // Frames whose condition does not fit the parameter are passed over without sending or
    // pausing.
    while (run.frame < int(command.frames.size()) && !enabled(command.frames[run.frame], run.parameter))
        ++run.frame;
    if (run.frame >= int(command.frames.size())) {
        // Reached when none of the run's frames is enabled, since afterFrame() ends a run that has
        // no enabled frame left. lastAnswered is then still true and the run counts as finished.
        finish(device, run.lastAnswered ? Finished : Failed);
        return;
    }
    const KadrFrame& frame = device.frame();
    run.answers[run.frame].clear();
    device.answer.clear();
    device.started = false;
    device.line.serika.skReadComm(Serika::InputLimit); // what came before the question answers nothing
    // Set before the write, because timedOut() ignores a device that is not in this phase.
    device.phase = Device::Phase::Answer;
    if (!device.line.serika.skWriteComm(frame.send)) {
        // A failed write is treated like a missing answer, so the frame's error jump applies here
        // too.
        timedOut(device);
        return;
    }
    // The time-out starts to count when the question should have left the line: 8 bytes at 20 half
    // bits each and 9600 baud take 9 ms, so a pause1 of 500 gives 509 ms.
    device.timeout.startOnce(characterTimes(device.settings, frame.send.size()) + Duration{frame.pause1});
}

void Kadrel::hear(Device& device, const QByteArray& bytes) {
    const KadrFrame& frame = device.frame();
    // Start byte, content and end byte: an answerLength of 6 with an end byte makes 8.
    const qsizetype whole = 1 + frame.answerLength + (frame.endCheck ? 1 : 0);
    for (const char byte : bytes) {
        if (!device.started) {
            device.started = byte == frame.start; // noise before the start byte is skipped
            if (device.started) device.answer = QByteArray{1, byte};
            continue;
        }
        device.answer += byte;
        if (device.answer.size() == whole) {
            answered(device);
            // answered() may already have sent the next frame or ended the run, so the remaining
            // bytes must not be added to that state.
            return; // whatever follows is for nobody
        }
    }
    // An answer may be shorter than its full length. The end byte can also occur within the data,
    // so it counts only when silence follows; further bytes with another last byte call the wait
    // off.
    const bool mayBeOver =
        device.started && frame.endCheck && device.answer.size() >= 2 && device.answer.back() == frame.end;
    if (mayBeOver)
        device.quiet.startOnce(std::max(LeastQuiet, characterTimes(device.settings, QuietCharacters)));
    else
        device.quiet.stop();
}

void Kadrel::answered(Device& device) {
    // Nothing is done unless a frame is awaiting its answer, so a late call cannot complete a
    // frame twice.
    if (!device.current || device.phase != Device::Phase::Answer) return;
    device.timeout.stop();
    device.quiet.stop();
    Run& run = *device.current;
    run.answers[run.frame] = device.answer;
    run.lastAnswered = true;
    // FramesPerCommand is at least the number of frames in a command, so passing it as the next
    // frame ends the run.
    afterFrame(device, device.frame().endValue != 0 ? FramesPerCommand : run.frame + 1);
}

void Kadrel::timedOut(Device& device) {
    if (!device.current || device.phase != Device::Phase::Answer) return;
    const KadrFrame& frame = device.frame();
    // The time-out can fall within the silence that would have confirmed the end byte. Such an
    // answer is accepted instead of being lost.
    if (device.started && frame.endCheck && device.answer.size() >= 2 && device.answer.back() == frame.end) {
        answered(device); // the end byte came last, only the quiet after it was cut short
        return;
    }
    device.timeout.stop();
    device.quiet.stop();
    Run& run = *device.current;
    // A frame reached by the jump can set this back to true, so the run's outcome is that of the
    // last frame it ran.
    run.lastAnswered = false;
    const int jump = frame.errorJump;
    // The counter goes up only for frames that have a jump. Past the limit, or when the target
    // does not exist, the run ends.
    const bool jumps = jump != 0 && ++run.jumps <= JumpLimit && jump < int(device.command().frames.size());
    afterFrame(device, jumps ? jump : FramesPerCommand);
}

void Kadrel::afterFrame(Device& device, int next) {
    Run& run = *device.current;
    const Command& command = device.command();
    const KadrFrame& frame = device.frame();
    // Read before record() empties the current run, to which the reference above points.
    const bool releases = command.releases[run.frame];
    // Also over when the frames left are all disabled. With one more frame of enabling 1 and
    // parameter 2, bit 0 is clear, so the run ends now instead of pausing for nothing.
    const bool over = next >= int(command.frames.size()) ||
                      std::none_of(command.frames.begin() + next, command.frames.end(),
                                   [&](const KadrFrame& later) { return enabled(later, run.parameter); });
    const Duration pause{frame.pause2};
    const bool longPause = frame.longPause;
    if (over) {
        // Recorded before the rest begins, so the result can be collected during the pause.
        record(device, run.lastAnswered ? Finished : Failed);
        if (pause == 0ms) {
            device.phase = Device::Phase::Idle;
            release(device, true);
            return;
        }
        device.phase = Device::Phase::Rest; // the device keeps its line for the pause, unless it is a long one
        if (longPause) release(device, releases);
        device.step.startOnce(pause);
        return;
    }
    run.frame = next;
    // Without a pause the line is never given up between the two frames.
    if (pause == 0ms) {
        runFrame(device);
        return;
    }
    device.phase = Device::Phase::Pause;
    if (longPause) release(device, releases);
    device.step.startOnce(pause);
}

void Kadrel::pauseOver(Device& device) {
    if (device.phase == Device::Phase::Rest) {
        restOver(device);
        schedule();
        return;
    }
    if (device.phase != Device::Phase::Pause || !device.current) return;
    // A short pause kept the line, so the frame goes out directly. After a long one the device
    // queues for its turn, and schedule() prepares the port again.
    if (device.hasLine)
        runFrame(device);
    else
        device.phase = Device::Phase::AwaitingLine;
    schedule();
}

// Needs a current run. It stops the timers, so that none fires for a run that is gone, but leaves
// the phase and the line to the caller.
void Kadrel::record(Device& device, int state) {
    device.timeout.stop();
    device.quiet.stop();
    device.step.stop();
    Run run = std::move(*device.current);
    device.current.reset();
    run.state = state;
    device.results.push_back(std::move(run));
    // Results nobody collects are dropped from the oldest on, so they cannot pile up.
    while (int(device.results.size()) > ResultLimit)
        device.results.pop_front();
}

// Ends a run without the pause after its frame, giving line and resource back at once.
void Kadrel::finish(Device& device, int state) {
    record(device, state);
    device.phase = Device::Phase::Idle;
    release(device, true);
}

// Like finish(), but the run vanishes without a result.
void Kadrel::abort(Device& device) {
    device.timeout.stop();
    device.quiet.stop();
    device.step.stop();
    device.current.reset();
    device.phase = Device::Phase::Idle;
    release(device, true);
}

// Gives back whatever the device still holds; after a long pause the line may already belong to
// another, which release() leaves alone.
void Kadrel::restOver(Device& device) {
    device.step.stop();
    device.phase = Device::Phase::Idle;
    release(device, true);
}

void Kadrel::enforceRunLimit() {
    const Duration now = m_clock.uptime();
    for (const auto& device : m_devices) {
        // The current run is recorded first, ahead of waiting runs that expire in the same pass.
        if (device->current && device->current->deadline <= now) finish(*device, Failed);
        for (auto run = device->waiting.begin(); run != device->waiting.end();) {
            if (run->deadline > now) {
                ++run;
                continue;
            }
            // An expired waiting run fails without having sent anything, so its answers are empty.
            run->state = Failed;
            device->results.push_back(std::move(*run));
            // Erasing yields the next position, so the loop steps forward only when it keeps a
            // run.
            run = device->waiting.erase(run);
        }
        while (int(device->results.size()) > ResultLimit)
            device->results.pop_front();
    }
    // Passes the freed lines on and sets the timer to the next deadline.
    schedule();
}

} // namespace nuvra
