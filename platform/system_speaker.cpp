/*
 * Plays sound files and a short sine tone through the default audio output. The constructor
 * renders the tone once into m_tone; beep() rewinds that buffer and hands it to a fresh sink,
 * while play() loads a file into a fresh effect. Rendering and sink both take toneFormat(), so the
 * samples and their playback agree.
 */
#include "platform/system_speaker.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <cmath>
#include <numbers>

namespace nuvra {
namespace {

QAudioFormat toneFormat() {
    QAudioFormat format;
    format.setSampleRate(22050);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

QByteArray toneSamples() {
    constexpr double Hertz = 440;
    constexpr double Amplitude = 16000;
    const QAudioFormat format = toneFormat();
    const int count = format.framesForDuration(std::chrono::microseconds{Speaker::BeepLength}.count());
    QByteArray samples;
    for (int i = 0; i < count; ++i) {
        const auto sample =
            static_cast<qint16>(Amplitude * std::sin(2 * std::numbers::pi * Hertz * i / format.sampleRate()));
        samples.append(reinterpret_cast<const char*>(&sample), sizeof sample);
    }
    return samples;
}

bool hasAudioDevice() {
    return !QMediaDevices::defaultAudioOutput().isNull();
}

} // namespace

SystemSpeaker::SystemSpeaker() {
    // An open QBuffer ignores setData(), so the samples go in first.
    m_tone.setData(toneSamples());
    m_tone.open(QIODevice::ReadOnly);
}

// Defined here, where QAudioSink and QSoundEffect are complete types, as their unique_ptr members
// need for deletion.
SystemSpeaker::~SystemSpeaker() = default;

// Each sound gets a new player, so it goes to the device that is the default at that moment.
void SystemSpeaker::play(const QString& path) {
    if (!hasAudioDevice()) return;
    m_sound = std::make_unique<QSoundEffect>();
    m_sound->setSource(QUrl::fromLocalFile(path));
    m_sound->play();
}

void SystemSpeaker::beep() {
    if (!hasAudioDevice()) return;
    m_toneSink = std::make_unique<QAudioSink>(toneFormat());
    // The previous beep left the buffer's position where its sink stopped reading.
    m_tone.seek(0);
    m_toneSink->start(&m_tone);
}

} // namespace nuvra
