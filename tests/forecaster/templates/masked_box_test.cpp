/*
 * Types into single boxes and compares their text, caret and signals with what the mask allows.
 * The text holds literals and unfilled prompts as well as typed characters, so positions count
 * from the first literal. In these masks # takes a digit, and a backslash turns the next character
 * into a literal.
 */
#include "forecaster/templates/masked_box.h"
#include "tests/support/testing.h"

#include <QSignalSpy>

namespace nuvra::forecaster {
namespace {

TEST(MaskedBox, ShowsLiteralsAndPromptsAndTypesOnlyWhatTheMaskTakes) {
    struct Case {
        QString mask;
        QChar prompt;
        QString typed;
        QString text;
    };
    const std::vector<Case> cases{
        {"FM#### TL#### \\AT####", '_', "", "FM____ TL____ AT____"},
        {"FM#### TL#### \\AT####", '_', "10301200", "FM1030 TL1200 AT____"},
        {"FM#### TL#### \\AT####", '_', "103x", "FM103_ TL____ AT____"}, // a letter where a digit goes
        {"###", '_', "24", "24_"},
        {"AAAA?", ' ', "cavok", "cavok"},
        {"AAAA?", ' ', "80", "80   "},
        {"AAAA?", ' ', "12345", "1234 "}, // the last position takes letters only
        {"????", ' ', "RA1", "RA  "},
        {"######Z", ' ', "150000", "150000Z"},
        {"######Z", ' ', "", "      Z"},
        {"\\A#", '_', "A5", "A5"}, // a typed character that matches the literal steps over it
    };
    for (const Case& c : cases) {
        MaskedBox box{c.mask, c.prompt};
        box.typeKeys(c.typed);
        EXPECT_EQ(box.text(), c.text) << c.mask.toStdString() << " " << c.typed.toStdString();
        // The length counts literals but not the backslash: the first mask has 21 characters and
        // gives 20 places.
        EXPECT_EQ(box.maxLength(), c.text.size());
    }
}

TEST(MaskedBox, ReportsWhereARefusedCharacterWasTyped) {
    MaskedBox box{"###"};
    QSignalSpy refused{&box, &MaskedBox::rejected};
    box.typeKeys("1a");
    box.typeKeys("23");
    box.type('4'); // past the end of the full box
    ASSERT_EQ(refused.size(), 2);
    EXPECT_EQ(refused[0][0].toInt(), 1);
    // The full box reports 3, the place past its last digit.
    EXPECT_EQ(refused[1][0].toInt(), 3);
    EXPECT_EQ(box.text(), "123");
}

TEST(MaskedBox, ReleasesEveryKeyThatItTypes) {
    MaskedBox box{"##"};
    QSignalSpy released{&box, &MaskedBox::keyReleased};
    box.typeKeys("1x2");
    // The refused x counts too: a release follows whether or not the mask takes the character.
    EXPECT_EQ(released.size(), 3);
}

TEST(MaskedBox, BackspaceAndDeleteBringThePromptBack) {
    MaskedBox box{"FM#### TL####"};
    box.typeKeys("10301200");
    box.backspace();
    EXPECT_EQ(box.text(), "FM1030 TL120_");
    box.setCaret(7); // after the blank, before "TL": the last digit of FM is before the literals
    box.backspace();
    EXPECT_EQ(box.text(), "FM103_ TL120_");
    EXPECT_EQ(box.caret(), 5);
    box.clear(0, 13);
    EXPECT_TRUE(box.isEmpty());
}

TEST(MaskedBox, ANewMaskKeepsWhatStillFitsAndTheSameMaskChangesNothing) {
    MaskedBox box{"FM#### TL#### \\AT####"};
    box.typeKeys("103012000900");
    box.setMask("FM#### TL####");
    // The AT digits 0900 have no place in the shorter mask and are lost, so the longer mask brings
    // back prompts there.
    EXPECT_EQ(box.text(), "FM1030 TL1200");
    box.setMask("FM#### TL#### \\AT####");
    EXPECT_EQ(box.text(), "FM1030 TL1200 AT____");
    box.setCaret(3);
    box.setMask("FM#### TL#### \\AT####");
    EXPECT_EQ(box.caret(), 3);
}

TEST(MaskedBox, EmptiedThroughNoMaskItShowsItsPromptsAgain) {
    MaskedBox box{"####"};
    box.typeKeys("00");
    // Without a mask the text can be truly empty; under one it would hold prompts.
    box.setMask("");
    box.setText("");
    EXPECT_EQ(box.text(), "");
    box.setMask("####");
    EXPECT_EQ(box.text(), "____");
    EXPECT_EQ(box.caret(), 0);
}

TEST(MaskedBox, TakesAWholeTextLaidOverItsMask) {
    MaskedBox box{"FM#### TL#### \\AT####"};
    box.setText("FM1030 TL____ AT0900");
    EXPECT_EQ(box.text(), "FM1030 TL____ AT0900");
    // X fits neither a literal nor a digit place and is dropped twice; 1 and 2 take the first two
    // places, and the earlier digits are gone.
    box.setText("XX12");
    EXPECT_EQ(box.text(), "FM12__ TL____ AT____");
}

} // namespace
} // namespace nuvra::forecaster
