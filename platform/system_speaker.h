#pragma once

#include "platform/speaker.h"

#include <QBuffer>

#include <memory>

class QAudioSink;
class QSoundEffect;

namespace nuvra {

/// The default audio device; silent when there is none.
class SystemSpeaker final : public Speaker {
public:
    SystemSpeaker();
    ~SystemSpeaker() override;
    Q_DISABLE_COPY_MOVE(SystemSpeaker)

    void play(const QString& path) override;
    void beep() override;

private:
    std::unique_ptr<QSoundEffect> m_sound;
    QBuffer m_tone;
    std::unique_ptr<QAudioSink> m_toneSink;
};

} // namespace nuvra
