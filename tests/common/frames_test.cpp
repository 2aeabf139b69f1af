/*
 * Checks how data frames and replies carry their check character, and how a reply is cut from a
 * byte stream and read. That character is the low byte of the sum of the codes; it stands behind a
 * frame's payload and behind a reply's closing bracket. The cutter returns decoded text with the
 * check character still at its end, and the reader verifies it before giving the flags and trends.
 * A cutter keeps unfinished bytes between calls, so the order of cuts matters.
 */
#include "common/data_frame.h"
#include "common/ks.h"
#include "common/reply_frame.h"
#include "platform/code_page.h"
#include "tests/support/reply_bytes.h"
#include "tests/support/testing.h"

namespace nuvra {
namespace {

using reply_frame::TrendFor;

/// A reply with a TREND for METAR whose blanks and last two letters make its check character `ks`.
QByteArray replyWithKS(int ks, QByteArray* trend) {
    // Two letters give sums from 130 to 180 and each further blank adds 32, so the ranges overlap:
    // together they reach 162 to 436, 275 sums in a row, enough for each of the 256 check values.
    for (int blanks = 1; blanks <= 8; ++blanks)
        for (char a = 'A'; a <= 'Z'; ++a)
            for (char b = 'A'; b <= 'Z'; ++b) {
                *trend = "BECMG" + QByteArray(blanks, ' ') + "FM1100 " + a + b;
                const QByteArray body = "[OK;TM:" + *trend + ";TMR:NOSIG;]";
                if (sumByte(body) == ks) return replyBytes(body);
            }
    ADD_FAILURE() << "no TREND gives " << ks;
    return {};
}

} // namespace

TEST(KS, IsTheLowByteOfTheSumOfTheCodes) {
    struct Case {
        QString text;
        int code;
    };
    const QString thousand(1000, u'я'); // 255 000 = 996 × 256 + 24
    // Ђ has code 128, so two of them make 256 and leave 0; abc makes 97 + 98 + 99 = 294 and leaves
    // 38.
    for (const auto& [text, code] :
         {Case{"", 0}, Case{"abc", 38}, Case{"ЂЂ", 0}, Case{"яя", 254}, Case{thousand, 24}}) {
        EXPECT_EQ(encode(QString{KS(text)}), QByteArray(1, char(code))) << text.left(10);
        QString checked = text;
        AddKS(checked);
        EXPECT_TRUE(ProvKSOtvet(checked)) << text.left(10);
    }
    EXPECT_EQ(KS(u"abc"), u'&');
    // The apostrophe is 39 where 38 is due. The empty text fails too: it has no check character,
    // although its sum would be 0.
    EXPECT_FALSE(ProvKSOtvet(u"abc'"));
    EXPECT_FALSE(ProvKSOtvet(u""));
}

TEST(DataFrame, ValuesCannotEndTheirFieldOrTheFrameEarly) {
    // A ; inside a value turns into a comma and a blank parts > from }, while an empty value still
    // gets its ; so that later fields keep their place.
    EXPECT_EQ(data_frame::valueFields({"RA;SN", "", "a>}b>>}}"}), "RA,SN;;a> }b>> }};");
    EXPECT_EQ(data_frame::tagMR("METAR UUWW;") + data_frame::tagMP("", "") + data_frame::tagSN("x>}"),
              "MR:METAR UUWW,;MP:;MPR:;SN:x> };");

    const QString payload = "abc;";
    const QString frame = data_frame::withLeadAndTrail(data_frame::framed(payload));
    const QByteArray bytes = data_frame::lineBytes(frame);
    // The sum covers the payload with its closing ; but not the braces: 294 + 59 = 353 leaves 97.
    // Around the 4 payload bytes stand 5 + 2 + 1 + 2 + 2 = 12 others.
    EXPECT_EQ(bytes, QByteArray(5, '\xFF') + "{<abc;" + char(sumByte("abc;")) + ">}" + QByteArray(2, '\xFF'));
    EXPECT_EQ(bytes.size(), payload.size() + data_frame::Overhead);
}

TEST(ReplyFrame, ReadsOkRfAndBothTrends) {
    struct Case {
        QByteArray body;
        bool rf;
        std::vector<reply_frame::Trend> trends;
    };
    const Case cases[] = {
        {"[OK;]", false, {}},
        {"[OK;RF;TM:BECMG FM1030 5000;TMR:NOSIG;]",
         true,
         {{TrendFor::Metar, "BECMG FM1030 5000"}, {TrendFor::MetReport, "NOSIG"}}},
        {"[OK;TM:;TMR:NOSIG;]", false, {{TrendFor::Metar, ""}, {TrendFor::MetReport, "NOSIG"}}},
        // without its ";" the last item is not taken, and what came before it holds
        {"[OK;TM:NOSIG;TMR:TEMPO 3000]", false, {{TrendFor::Metar, "NOSIG"}}},
        {"[OK;TM:NOSIG]", false, {}},
    };
    for (const Case& c : cases) {
        const QByteArray bytes = c.body + char(sumByte(c.body));
        const auto reply = reply_frame::read(decode(bytes));
        ASSERT_TRUE(reply) << c.body.constData();
        EXPECT_TRUE(reply->OK);
        EXPECT_EQ(reply->RF, c.rf) << c.body.constData();
        EXPECT_EQ(reply->trends, c.trends) << c.body.constData();
    }
    EXPECT_FALSE(reply_frame::read(decode(QByteArray{"[OK;]"} + char(sumByte("[OK;]") + 1))));
}

TEST(ReplyFrame, ACheckCharacterOfAnyValueCutsTheWholeReplyInOneReadOrSplitAnywhere) {
    // A check character that is itself a bracket must not pass for the start or end of a reply.
    for (const int ks : {0x00, 0x0D, 0x11, 0x98, int{']'}, int{'['}, 0xFF}) {
        QByteArray trend;
        const QByteArray bytes = replyWithKS(ks, &trend);
        ASSERT_EQ(static_cast<quint8>(bytes[bytes.size() - 4]), ks);
        // Five bytes precede the body and three follow the check character, so taking eight off
        // leaves the body with its check character.
        const QString expected = decode(bytes.mid(5, bytes.size() - 8));
        for (qsizetype split = 1; split < bytes.size(); ++split) {
            reply_frame::Cutter cutter;
            const auto first = cutter.cut(bytes.left(split));
            const auto second = cutter.cut(bytes.mid(split));
            const auto reply = first ? first : second;
            ASSERT_EQ(reply, expected) << "KS " << ks << " split at " << split;
            const auto read = reply_frame::read(*reply);
            ASSERT_TRUE(read);
            EXPECT_EQ(read->trends.front().text, trend);
        }
    }
}

TEST(ReplyFrame, WhatCannotBelongToAReplyDoesNotHideTheNext) {
    const QByteArray reply = replyBytes("[OK;TM:NOSIG;TMR:NOSIG;]");
    const QString expected = decode(reply.mid(5, reply.size() - 8));
    reply_frame::Cutter cutter;

    // the tail of a reply whose start was lost
    EXPECT_EQ(cutter.cut("SIG;]x" + reply), expected);
    // a start whose rest never came
    EXPECT_EQ(cutter.cut("\xFF\xFF[OK;TM:BEC"), std::nullopt);
    EXPECT_EQ(cutter.kept(), "[OK;TM:BEC");
    // The new [ starts afresh, so the abandoned BEC does not get into the text.
    EXPECT_EQ(cutter.cut(reply), expected);
    EXPECT_EQ(cutter.kept(), "");
    // noise alone keeps nothing; an endless start is not kept beyond a reply's size
    EXPECT_EQ(cutter.cut("\xFF]\xFF"), std::nullopt);
    // With the bracket this is KeptLimit + 1 bytes, one past the limit.
    EXPECT_EQ(cutter.cut("[" + QByteArray(reply_frame::Cutter::KeptLimit, 'A')), std::nullopt);
    EXPECT_EQ(cutter.kept(), "");
    // only the first of two replies counts, and nothing of the second stays
    EXPECT_EQ(cutter.cut(reply + replyBytes("[OK;TM:TEMPO;]")), expected);
    EXPECT_EQ(cutter.kept(), "");
}

} // namespace nuvra
