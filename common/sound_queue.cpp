/*
 * Plays sounds and beeps one at a time, each kind with its own queue and one-shot timer. A request
 * starts at once when its timer is idle; otherwise the timer's expiry takes the next one. While
 * PlayBeep is set, a requested sound becomes a beep.
 */
#include "common/sound_queue.h"

#include "platform/wav_file.h"

#include <algorithm>

namespace nuvra {
namespace {

Folder soundFolder(const Paths& paths) {
    // Looked up anew for each sound, so a folder that appears or goes while the program runs takes
    // effect.
    const Folder inCurrentFolder = paths.currentFolder().subfolder("Wav");
    return inCurrentFolder.exists() ? inCurrentFolder : paths.folder("Wav");
}

} // namespace

SoundQueue::SoundQueue(const Platform& platform)
    : m_paths{platform.paths}, m_speaker{platform.speaker},
      m_soundEnd{platform.clock, [this] { playNext(); }}, m_beepEnd{platform.clock, [this] { beepNext(); }} {}

void SoundQueue::PlayWav(const QString& name) {
    if (PlayBeep) return beep();
    if (std::ssize(ZvukOchered) < Limit) ZvukOchered.push_back(name);
    if (!m_soundEnd.isRunning()) playNext();
}

void SoundQueue::beep(int times) {
    m_beepsWaiting = std::min(m_beepsWaiting + times, Limit);
    if (!m_beepEnd.isRunning()) beepNext();
}

// The end of a sound is taken from its length: without an audio device the player would never report one.
void SoundQueue::playNext() {
    while (!ZvukOchered.empty()) {
        const QString path = soundFolder(m_paths).file(ZvukOchered.front());
        ZvukOchered.pop_front();
        // A file without a readable length is skipped, and the loop goes on to the next, since no
        // timer would otherwise continue the queue.
        if (const auto length = wavLength(path)) {
            m_speaker.play(path);
            m_soundEnd.startOnce(*length + Pause);
            return;
        }
    }
}

void SoundQueue::beepNext() {
    if (m_beepsWaiting == 0) return;
    --m_beepsWaiting;
    m_speaker.beep();
    // Started after the last beep too, so that a request during it waits its turn.
    m_beepEnd.startOnce(Speaker::BeepLength + Pause);
}

} // namespace nuvra
