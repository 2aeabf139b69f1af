#pragma once

#include "platform/date_time.h"

namespace nuvra {

/// The computer's loudspeaker. No call waits for its sound, and none tells whether anything was heard.
class Speaker {
public:
    static constexpr Duration BeepLength = 200ms;

    virtual ~Speaker() = default;

    /// Starts a WAV file, in place of any that is playing.
    virtual void play(const QString& path) = 0;
    /// A tone of 440 Hz.
    virtual void beep() = 0;
};

} // namespace nuvra
