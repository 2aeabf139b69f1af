#pragma once

#include "platform/platform.h"

#include <deque>

namespace nuvra {

/// A program's sounds, one after another so that none cuts another short.
class SoundQueue {
public:
    /// Many minutes of sound; what is asked for beyond it is dropped.
    static constexpr int Limit = 256;
    /// Between two sounds or beeps. It also covers the moment that a device needs to start.
    static constexpr Duration Pause = 200ms;

    explicit SoundQueue(const Platform& platform);

    /// With PlayBeep set, one beep stands for each sound.
    void setPlayBeep(bool on) { PlayBeep = on; }

    /// Plays a file of the folder Wav when its turn comes. One that is missing or damaged is passed over in silence.
    void PlayWav(const QString& name);

    /// Beeps do not wait for sound files, only for one another.
    void beep(int times = 1);

private:
    void playNext();
    void beepNext();

    const Paths& m_paths;
    Speaker& m_speaker;
    bool PlayBeep = false;
    std::deque<QString> ZvukOchered; // the names that wait
    int m_beepsWaiting = 0;
    Timer m_soundEnd;
    Timer m_beepEnd;
};

} // namespace nuvra
