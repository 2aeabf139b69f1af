/*
 * Checks how telegrams are cut into lines before sending, and how their text becomes code page 866
 * bytes. The fixture passes a text to the aviation or the SYNOP layout with a shared notice queue,
 * and a simulated operator collects the notices shown. A telegram that cannot be laid out comes
 * back empty with one notice, so tests look at both the result and what the operator read.
 */
#include "observer/links/telegram_layout.h"
#include "tests/support/operator.h"
#include "tests/support/test_platform.h"

namespace nuvra::observer {
namespace {

const QString Break = "\r\r\n";

/// `count` groups of five digits from 10001 on, joined by blanks.
QString groups(int count, int first = 1) {
    // n groups take 6n - 1 characters: nine take 53, eleven take 65.
    QStringList texts;
    for (int i = first; i < first + count; ++i)
        texts += QString::number(10000 + i);
    return texts.join(' ');
}

class TelegramLayout : public testing::Test {
protected:
    QString aviation(const QString& text, const QString& kind = "METAR") {
        return FormatTelegrLines(text, kind, notices);
    }
    QString synop(const QString& text) { return FormatSynopLines(text, "SYNOP", notices); }

    // Declaration order matters: the notices are built on the clock and the windows, and the
    // operator on the notices.
    ManualClock clock{at("2031-03-14 10:15:00")};
    WindowStack windows;
    Notices notices{clock, windows};
    Operator person{notices};
};

TEST_F(TelegramLayout, FiveFigureGroupsMakeLinesOfNineOrInASynopOfEleven) {
    EXPECT_EQ(aviation(groups(20) + "="), groups(9) + Break + groups(9, 10) + Break + QString{"10019 10020="});
    EXPECT_EQ(synop(groups(25) + "="), groups(11) + Break + groups(11, 12) + Break + groups(3, 23) + "=");
    EXPECT_EQ(groups(9).size(), 53);
    EXPECT_EQ(groups(11).size(), 65);
    EXPECT_THAT(person.read, IsEmpty());
}

TEST_F(TelegramLayout, AShortTextComesBackUnchanged) {
    const QString metar = "METAR UUWW 141030Z 24004MPS 9999 SCT030 10/05 Q1013=";
    ASSERT_LE(metar.size(), 56);
    EXPECT_EQ(aviation(metar), metar);
    // 53 + 3 = 56 characters, the longest text tried that stays on one line.
    EXPECT_EQ(aviation(groups(9) + " 1="), groups(9) + " 1=");
}

TEST_F(TelegramLayout, ARunOfPresentWeatherMovesToTheNextLineWhole) {
    // "BR" would end at character 56, but the blank after it is the 57th, so the cut falls before
    // "BR" and takes "-SHRA" along.
    EXPECT_EQ(aviation(groups(8) + " -SHRA BR 12345="), groups(8) + Break + "-SHRA BR 12345=");
    // Without weather the line ends at the last blank within the limit.
    EXPECT_EQ(aviation(groups(8) + " 12345 AB 12345="), groups(8) + " 12345" + Break + "AB 12345=");
}

TEST_F(TelegramLayout, ALineBreakInTheTextStaysAndTheCountStartsAgainAfterIt) {
    // Were the first 8 characters still counted, nine groups of 53 would not fit after the break.
    EXPECT_EQ(aviation("ZCZC 123" + Break + groups(11) + "="), "ZCZC 123" + Break + groups(9) + Break + "10010 10011=");
}

TEST_F(TelegramLayout, ALineEndsOnlyAtABlankAlsoWhenItFollowsALongWeatherRun) {
    const QString run = "-SHRA" + QString{" FZRA"}.repeated(9); // 50 characters, one group to the layout
    ASSERT_EQ(run.size(), 50);
    // A cut by length alone would split "1234567" after its fifth digit: 50 + 1 + 5 = 56.
    EXPECT_EQ(aviation(groups(7) + " " + run + " 1234567 89="), groups(7) + Break + run + Break + "1234567 89=");
}

TEST_F(TelegramLayout, AGroupTooLongForALineRefusesTheTelegram) {
    struct Case {
        QString text;
        QString shown; ///< the group in the notice; empty when the telegram passes
    };
    const QString a50(50, 'A');
    const QString a51(51, 'A');
    const QString a52(52, 'A');
    // A group counts with the blank before it: 1 + 50 passes and 1 + 51 is refused, while at the
    // start of the text 51 passes and 52 is refused.
    for (const auto& [text, shown] : {Case{"METAR " + a50 + " END=", ""}, Case{"METAR " + a51 + " END=", " " + a51},
                                      Case{a51 + " END=", ""}, Case{a52 + " END=", a52}}) {
        person.read.clear();
        const QString laidOut = aviation(text, "SPECI");
        if (shown.isEmpty()) {
            // Each break stands in place of one blank, so joining the lines with blanks must
            // restore the text.
            EXPECT_EQ(laidOut.split(Break).join(' '), text) << text;
            EXPECT_THAT(person.read, IsEmpty());
        } else {
            EXPECT_EQ(laidOut, "") << text;
            EXPECT_THAT(person.read, ElementsAre("Очень длинная группа <" + shown +
                                                 "> в телеграмме SPECI\rТелеграмма не отправлена"));
        }
    }
    // The SYNOP bound is lower, 1 + 40, and holds even though this whole text of 49 characters is
    // shorter than a line.
    EXPECT_EQ(synop("AAXX " + QString(41, '1') + " 2="), "");
    EXPECT_EQ(synop("AAXX " + QString(40, '1') + " 2="), "AAXX " + QString(40, '1') + " 2=");
}

TEST(TelegramOem, UkrainianLettersBecomeLatinInCodePage866WithoutOuterBlanks) {
    // М Е Т А Р in code page 866, then Latin I and i.
    EXPECT_EQ(ConvTelegrOem("  МЕТАР Іі\r\r\n  "), QByteArray("\x8C\x85\x92\x80\x90 Ii\r\r\n"));
}

} // namespace
} // namespace nuvra::observer
