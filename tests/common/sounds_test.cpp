/*
 * Checks the order and timing of queued sounds, and the blinker that beeps through the same queue,
 * on a clock the test moves by hand. Each test writes WAV files of known length, queues names,
 * advances the clock and compares the list of what the speaker has been given so far.
 */
#include "common/blinker.h"
#include "common/colors.h"
#include "tests/support/test_platform.h"

namespace nuvra {
namespace {

class Sounds : public testing::Test, protected TestPlatform {
protected:
    SoundQueue sounds{platform()};
};

} // namespace

TEST_F(Sounds, PlayInOrderWithoutCuttingAndPassOverWhatCannotBePlayed) {
    files.write("WAV/long.wav", wavFile(3s));
    // Asked for below as short.wav: the name is matched without regard to case, and the speaker
    // reports the file's own spelling.
    files.write("WAV/short.WAV", wavFile(1s));
    files.write("WAV/damaged.wav", "RIFF");
    for (const char* name : {"missing.wav", "long.wav", "missing.wav", "damaged.wav", "short.wav", "long.wav"})
        sounds.PlayWav(name);

    clock.advance(3s);
    EXPECT_THAT(speaker.heard, ElementsAre("long.wav"));
    clock.advance(1s);
    EXPECT_THAT(speaker.heard, ElementsAre("long.wav", "short.WAV"));
    clock.advance(1min);
    sounds.PlayWav("short.wav");
    EXPECT_THAT(speaker.heard, ElementsAre("long.wav", "short.WAV", "long.wav", "short.WAV"));
}

TEST_F(Sounds, ALongSoundIsTimedByTheWholeOfItsFile) {
    files.write("Wav/speech.wav", wavFile(200s)); // 1.6 MB
    files.write("Wav/next.wav", wavFile(1s));
    sounds.PlayWav("speech.wav");
    sounds.PlayWav("next.wav");

    clock.advance(199s);
    EXPECT_THAT(speaker.heard, ElementsAre("speech.wav"));
    clock.advance(2s);
    EXPECT_THAT(speaker.heard, ElementsAre("speech.wav", "next.wav"));
}

TEST_F(Sounds, PlayBeepMakesOneSeparateBeepOfEach) {
    files.write("Wav/a.wav", wavFile(1s));
    sounds.setPlayBeep(true);
    sounds.PlayWav("a.wav");
    sounds.PlayWav("a.wav");
    // The first beep sounds at once; the equal request behind it is not merged with it but waits
    // its turn.
    EXPECT_THAT(speaker.heard, ElementsAre("beep"));
    clock.advance(1min);
    EXPECT_THAT(speaker.heard, ElementsAre("beep", "beep"));
}

TEST_F(Sounds, ABlinkerHidesItsCaptionFiveTimesAndIsNotProlongedByASecondStart) {
    Frame ground;
    ground.setBackColor(color::DarkGreen);
    Label caption;
    caption.setForeColor(color::White);
    Blinker blinker{caption, ground, sounds, clock};

    for (int round = 1; round <= 2; ++round) {
        blinker.start();
        QString seen;
        // Twelve half seconds: steps 0, 2, 4, 6 and 8 find the caption in the ground's colour, and
        // from step 9 it stays white. The start at step 2 adds no sixth blink.
        for (int step = 0; step < 12; ++step) {
            clock.advance(500ms);
            seen += caption.foreColor() == color::White ? 'Q' : caption.foreColor() == color::DarkGreen ? '.' : '?';
            if (step == 2) blinker.start();
        }
        EXPECT_EQ(seen, ".Q.Q.Q.Q.QQQ");
        EXPECT_EQ(speaker.heard.count("beep"), 5 * round);
    }
}

} // namespace nuvra
