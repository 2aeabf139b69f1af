/*
 * Writes a template ini into the test platform's folder, lets ReadTelShablony load it into the
 * station's LinkState, and looks at what arrived there and on the panel. The fixture's read()
 * covers the loading half, where a bad value ends in a message box that names its parameter and
 * section. Its fill() covers the other half: FillShablon puts text, date and sequence letters into
 * a template and moves the letter counters in the same LinkState on, so the order of fills within
 * a test matters.
 */
#include "observer/links/telegram_templates.h"
#include "tests/observer/telegram_station.h"

namespace nuvra::observer {
namespace {

/// A complete template file; a test spoils one line of it.
QString templatesFile() {
    QString ini;
    for (const QString& section : ReportTemplates)
        ini += "[" + section + "]\nShablon=<1>" + section + " {TEXT}<3>\n";
    ini += "[Zorvan_Otvet_Metar]\nOK=<1>ПРИНЯТО<3>\nError=<1>ОШИБКА\n";
    ini += "[Zorvan_Otvet_Speci]\nOK=OK<13><10>\nError=ERR\n";
    ini += "[Telegrams_dop]\ntel1=AVIA\ntel2=STORM\ntel4=WAREP\n";
    // In AVIA the code <60> itself produces a "<" right before "NNNN>", which would look like
    // another code to a reader that scanned its own output again.
    ini += "[AVIA]\nShablon=ZCZC {TEXT}<60>NNNN>\n[STORM]\nShablon={ЦЦЦ} {TEXT}\n[WAREP]\nShablon={TEXT}\n";
    return ini;
}

class TelegramTemplates : public testing::Test {
protected:
    bool read(const QString& ini, HandOver mode = HandOver::TelegraphPCWithTemplates) {
        // The mode has to stand before the file is read, because it decides whether missing
        // answers are an error.
        desk.station.settings.VidPosilkiSvodki = mode;
        desk.outside.files.write("TESK_Tel.ini", ini.toUtf8());
        return ReadTelShablony(desk.station);
    }
    QString fill(const QString& shablon, const QString& text = "METAR UUWW=") {
        return FillShablon(links, text, shablon, "141030");
    }

    TelegramStation desk{HandOver::TelegraphPCWithTemplates};
    // A reference into desk, so it has to be declared after it.
    LinkState& links = desk.station.links;
};

TEST_F(TelegramTemplates, TheFileGivesTemplatesAnswersAndFurtherKindsWithTheirCharacterCodes) {
    ASSERT_TRUE(read(templatesFile()));
    EXPECT_EQ(links.TelShablony.size(), 8);
    EXPECT_EQ(links.TelShablony["Metar_D_OPOZ"], "\x01Metar_D_OPOZ {TEXT}\x03");
    EXPECT_EQ(links.OtvetyTelegraf.okMetar, "\x01ПРИНЯТО\x03");
    EXPECT_EQ(links.OtvetyTelegraf.errorMetar, "\x01ОШИБКА");
    EXPECT_EQ(links.OtvetyTelegraf.okSpeci, "OK\r\n");
    EXPECT_EQ(links.OtvetyTelegraf.errorSpeci, "ERR");
    // tel3 is missing, so the list ends before tel4; a produced "<" is no code.
    ASSERT_EQ(links.TelegrDop.size(), 2U);
    EXPECT_EQ(links.TelegrDop[0].name, "AVIA");
    EXPECT_EQ(links.TelegrDop[0].Shablon, "ZCZC {TEXT}<NNNN>");
    EXPECT_EQ(links.TelegrDop[1].Shablon, "{ЦЦЦ} {TEXT}");
    ASSERT_THAT(desk.station.panel.VidTelegr.items(), SizeIs(2));
    EXPECT_EQ(desk.station.panel.VidTelegr.items()[1].text, "STORM");
    EXPECT_THAT(desk.person.messageBoxes, IsEmpty());
}

TEST_F(TelegramTemplates, OnlyModeFourNeedsTheAnswers) {
    QString ini = templatesFile();
    ini.replace("OK=<1>ПРИНЯТО<3>\n", "");
    EXPECT_TRUE(read(ini, HandOver::GalenFolders));
    // The Speci section still holds its OK line here, so the empty value shows that this mode does
    // not take the answers over at all.
    EXPECT_EQ(links.OtvetyTelegraf.okSpeci, "");
    EXPECT_FALSE(read(ini));
    EXPECT_THAT(desk.person.messageBoxes, ElementsAre("Не определен параметр OK в секции Zorvan_Otvet_Metar"));
}

TEST_F(TelegramTemplates, AMissingEmptyOrBrokenValueEndsTheProgramWithItsName) {
    struct Case {
        QString from, to, box;
    };
    // The five cases are a missing section, an empty value, a code without its closing bracket, a
    // code above 255 and a code that is no number. Each must give the same kind of message as a
    // missing parameter.
    for (const auto& [from, to, box] :
         {Case{"[Speci_COR]\nShablon=<1>Speci_COR {TEXT}<3>\n", "", "Не определен параметр Shablon в секции Speci_COR"},
          Case{"Shablon={ЦЦЦ} {TEXT}\n", "Shablon=\n", "Не определен параметр Shablon в секции STORM"},
          Case{"<1>Speci {TEXT}<3>", "<1>Speci {TEXT}<3", "Не определен параметр Shablon в секции Speci"},
          Case{"<1>Metar_M {TEXT}", "<256>Metar_M {TEXT}", "Не определен параметр Shablon в секции Metar_M"},
          Case{"Error=ERR", "Error=<E>", "Не определен параметр Error в секции Zorvan_Otvet_Speci"}}) {
        desk.person.messageBoxes.clear();
        QString ini = templatesFile();
        ASSERT_TRUE(ini.contains(from));
        EXPECT_FALSE(read(ini.replace(from, to))) << to;
        EXPECT_THAT(desk.person.messageBoxes, ElementsAre(box));
    }
}

TEST_F(TelegramTemplates, FillingPutsTheTextTheDateAndTheSequenceLettersIntoTheTemplate) {
    links.SchetRRR.code = 192;
    EXPECT_EQ(fill("\x01ZCZC {РРР}\r\r\n{TEXT}"), "\x01ZCZC РРА\r\r\nMETAR UUWW=");
    EXPECT_EQ(links.SchetRRR.code, 193);

    // Placeholders match in either case, both dates are filled, but just the first text
    // placeholder is; the second stays as written.
    EXPECT_EQ(fill("{date} {text} {TEXT} {Date}"), "141030 METAR UUWW= {TEXT} 141030");
    // A template without a place for the text gives an empty result rather than a telegram without
    // its report.
    EXPECT_EQ(fill("{DATE} NO TEXT"), "");

    // The word СПУР10 in a template switches {ЦЦЦ} to a counter of its own. Two letters from 195
    // give Г and Д and leave 197; one from 200 gives И and leaves 201.
    links.SchetCCC.code = 195;
    links.SchetCCCSpur10.code = 200;
    EXPECT_EQ(fill("{ЦЦЦ} {ЦЦЦ} {TEXT}"), "ЦЦГ ЦЦД METAR UUWW=");
    EXPECT_EQ(fill("СПУР10 {ццц} {TEXT}"), "СПУР10 ЦЦИ METAR UUWW=");
    EXPECT_EQ(std::pair(links.SchetCCC.code, links.SchetCCCSpur10.code), std::pair(197, 201));
}

TEST_F(TelegramTemplates, EachSequenceLetterComesBackToTheFirstAfterTheLast) {
    // Codes 218 and 219 give Ъ and Ы, then the counter goes back to 192 for А and 193 for Б, which
    // leaves 194.
    links.SchetRRR.code = 218; // "Ъ"
    EXPECT_EQ(fill("{РРР}{РРР}{РРР}{РРР} {TEXT}"), "РРЪРРЫРРАРРБ METAR UUWW=");
    EXPECT_EQ(links.SchetRRR.code, 194);
    links.SchetCCC.code = 220; // out of range: the first letter
    EXPECT_EQ(fill("{ЦЦЦ} {TEXT}"), "ЦЦА METAR UUWW=");
}

} // namespace
} // namespace nuvra::observer
