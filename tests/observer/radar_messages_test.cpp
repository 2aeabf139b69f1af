#include "observer/reports/additional_info.h"
#include "observer/reports/radar_messages.h"
#include "platform/code_page.h"
#include "tests/observer/telegram_station.h"

#include <QFile>

namespace nuvra::observer {
namespace {

constexpr auto Sound = "MrlTelFound.wav";
constexpr auto Record = "Принята информация с МРЛ";

QByteArray oem(QStringView text) {
    return encode(text, CodePage::Dos866);
}

/// A message as the radar station writes it: a start and an end mark around lines in code page 866.
QByteArray message(const QString& lines) {
    return '\x01' + oem(lines) + '\x03';
}

const QByteArray Storm = message("ZCZC 041\r\nМРЛ 141015\r\nнаблюдателю ГРОЗА 20КМ СЗ \r\nСМЕЩ НА В=\r\nNNNN");
const QByteArray Shower = message("МРЛ 141016\r\nНаблюдателю ЛИВЕНЬ 10КМ Ю=\r\n");
const QByteArray Status = message("МРЛ 141015\r\nРАБОТА В НОРМЕ=\r\n");

/// The watch over a folder that may be made one that can only be read: then no file in it can be deleted.
struct Watch : RadarMessages {
    using RadarMessages::RadarMessages;
    bool removeFile(const QString& path) override { return !readOnly && RadarMessages::removeFile(path); }
    bool readOnly = false;
};

class RadarFolder : public testing::Test {
protected:
    RadarFolder() {
        files().write("Wav/MrlTelFound.wav", wavFile(1s));
        // As the setting names it: no separator at its end.
        station.settings.MRLTelDirectory = station.platform.paths.folder("C:\\MRL");
        radar.start();
    }

    const Sandbox& files() const { return desk.outside.files; }
    /// Each file dropped is a second younger than the one before, unless it is given the same moment.
    void drop(const QString& name, const QByteArray& bytes, bool sameMoment = false) {
        if (!sameMoment) m_written = m_written.addSecs(1);
        QFile file{files().write("drive_c/MRL/" + name, bytes)};
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(m_written, QFileDevice::FileModificationTime));
    }
    bool inFolder(const QString& name) const { return files().has("drive_c/MRL/" + name); }
    void seconds(int count) { desk.outside.clock.advance(count * 1s); }
    QStringList heard() const { return desk.outside.speaker.heard; }
    qsizetype records() const { return desk.journal().filter(Record).size(); }

    TelegramStation desk{HandOver::TelegraphPC};
    Workstation& station = desk.station;
    Panel& panel = station.panel;
    AdditionalInfo info{station};
    Watch radar{station};

private:
    QDateTime m_written = QDateTime::currentDateTime().addDays(-1);
};

TEST_F(RadarFolder, AMessageIsAnnouncedOnceAndItsObserverPartReachesTheRemarks) {
    panel.txtRMK.setText(" RMK QBB200 ");
    drop("0415.txt", Storm);
    seconds(1);
    EXPECT_FALSE(inFolder("0415.txt"));
    EXPECT_TRUE(radar.MRLTelNovaya());
    EXPECT_EQ(radar.MRLTelText(), " ГРОЗА 20КМ СЗ СМЕЩ НА В");
    EXPECT_THAT(heard(), ElementsAre(Sound));
    EXPECT_EQ(records(), 1);

    QStringList blinks;
    for (int i = 0; i < 3; ++i) {
        blinks += panel.cbMRLTel.backColor().isValid() ? panel.cbMRLTel.backColor().name() : "face";
        seconds(1);
    }
    EXPECT_THAT(blinks, ElementsAre("#ff0000", "face", "#ff0000"));
    EXPECT_THAT(heard(), ElementsAre(Sound)) << "announced once";
    EXPECT_EQ(records(), 1);

    panel.cbMRLTel.click();
    EXPECT_EQ(panel.txtRMK.text(), "RMK QBB200 ГРОЗА 20КМ СЗ СМЕЩ НА В");
    EXPECT_FALSE(radar.MRLTelNovaya());
    EXPECT_FALSE(panel.cbMRLTel.backColor().isValid());
    EXPECT_FALSE(panel.Messa.isLocked()) << "the additional information is open for editing";
    EXPECT_EQ(panel.Messa.backColor(), color::Yellow);
    seconds(2);
    EXPECT_FALSE(panel.cbMRLTel.backColor().isValid()) << "no more blinking once accepted";

    panel.cbMRLTel.click();
    EXPECT_EQ(panel.txtRMK.text(), "RMK QBB200 ГРОЗА 20КМ СЗ СМЕЩ НА В ГРОЗА 20КМ СЗ СМЕЩ НА В");
    EXPECT_EQ(radar.MRLTelText(), " ГРОЗА 20КМ СЗ СМЕЩ НА В") << "the click keeps the text";
}

TEST_F(RadarFolder, TheButtonBeforeAnyMessageAppendsOneBlank) {
    panel.txtRMK.setText("RMK QBB200");
    panel.cbMRLTel.click();
    EXPECT_EQ(panel.txtRMK.text(), "RMK QBB200 ");
    EXPECT_FALSE(panel.Messa.isLocked());
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(RadarFolder, FilesAreTakenOldestFirstOneMessageATick) {
    // Names against their age: the order is the files' age, then, for one moment, their names.
    drop("c.txt", Status);
    drop("b.txt", Storm);
    drop("a.txt", Shower);
    drop("d.txt", Status, true);
    seconds(1);
    EXPECT_EQ(radar.MRLTelText(), " ГРОЗА 20КМ СЗ СМЕЩ НА В");
    EXPECT_FALSE(inFolder("c.txt")) << "no message: deleted silently";
    EXPECT_FALSE(inFolder("b.txt"));
    EXPECT_TRUE(inFolder("a.txt")) << "waits for the next tick";
    EXPECT_TRUE(inFolder("d.txt"));
    EXPECT_THAT(heard(), ElementsAre(Sound));
    EXPECT_EQ(records(), 1);

    seconds(1);
    EXPECT_EQ(radar.MRLTelText(), " ЛИВЕНЬ 10КМ Ю") << "the newer message replaces the older";
    EXPECT_TRUE(radar.MRLTelNovaya());
    EXPECT_TRUE(inFolder("d.txt"));
    EXPECT_EQ(records(), 2);
    seconds(1);
    EXPECT_FALSE(inFolder("d.txt"));
    EXPECT_EQ(records(), 2);
    seconds(1);
    EXPECT_THAT(heard(), ElementsAre(Sound, Sound));

    panel.txtRMK.setText("RMK");
    panel.cbMRLTel.click();
    EXPECT_EQ(panel.txtRMK.text(), "RMK ЛИВЕНЬ 10КМ Ю") << "the observer sees only the second";
}

TEST_F(RadarFolder, AFileThatNeverBecomesWholeIsSetAsideWithoutBlockingTheOthers) {
    const QByteArray endless = message("МРЛ 141015\r\nНАБЛЮДАТЕЛЮ ГРОЗА 20КМ");
    drop("0415.txt", endless);
    drop("0416.txt", "");
    drop("0417.txt", Shower);
    files().write("drive_c/MRL/bad/0415.txt", "an earlier one");
    seconds(1);
    EXPECT_EQ(radar.MRLTelText(), " ЛИВЕНЬ 10КМ Ю") << "taken past the unfinished files";
    EXPECT_FALSE(inFolder("0417.txt"));

    drop("0416.txt", Storm); // the radar station has finished writing it
    seconds(1);
    EXPECT_EQ(radar.MRLTelText(), " ГРОЗА 20КМ СЗ СМЕЩ НА В");
    EXPECT_FALSE(inFolder("0416.txt"));

    seconds(RadarMessages::Tries - 3);
    EXPECT_TRUE(inFolder("0415.txt")) << "tried again while it may still be written";
    seconds(1);
    EXPECT_FALSE(inFolder("0415.txt"));
    EXPECT_EQ(files().read("drive_c/MRL/bad/0415.txt"), "an earlier one");
    EXPECT_EQ(files().read("drive_c/MRL/bad/0415.txt.1"), endless);
    EXPECT_EQ(records(), 2);
}

TEST_F(RadarFolder, AMessageThatCannotBeDeletedIsAnnouncedOnceAndBlocksNothing) {
    radar.readOnly = true;
    drop("0415.txt", Storm);
    drop("0416.txt", Status);
    seconds(1);
    EXPECT_EQ(radar.MRLTelText(), " ГРОЗА 20КМ СЗ СМЕЩ НА В");
    EXPECT_TRUE(inFolder("0415.txt"));
    drop("0417.txt", Shower);
    seconds(4);
    EXPECT_EQ(radar.MRLTelText(), " ЛИВЕНЬ 10КМ Ю") << "the files behind it are taken";
    EXPECT_EQ(records(), 2);
    EXPECT_THAT(heard(), ElementsAre(Sound, Sound));

    // The radar station writes a new message under a name already read: that is news.
    drop("0415.txt", Storm);
    seconds(2);
    EXPECT_EQ(radar.MRLTelText(), " ГРОЗА 20КМ СЗ СМЕЩ НА В");
    EXPECT_EQ(records(), 3);

    // Once the folder may be written, what was read goes, and nothing is announced again.
    radar.readOnly = false;
    seconds(1);
    for (const auto* name : {"0415.txt", "0416.txt", "0417.txt"})
        EXPECT_FALSE(inFolder(name)) << name;
    EXPECT_EQ(records(), 3);
    EXPECT_TRUE(radar.MRLTelNovaya());
}

TEST_F(RadarFolder, NothingOutsideTheFolderIsReadOrDeleted) {
    // What a name pattern built from the setting would reach: the parent's files and names that start alike.
    files().write("drive_c/MRL.txt", Shower);
    files().write("drive_c/MRLold", Status);
    files().write("drive_c/MRL/archive/0414.txt", Shower);
    drop("0415.txt", Storm);
    seconds(3);
    EXPECT_EQ(radar.MRLTelText(), " ГРОЗА 20КМ СЗ СМЕЩ НА В");
    EXPECT_EQ(files().read("drive_c/MRL.txt"), Shower);
    EXPECT_EQ(files().read("drive_c/MRLold"), Status);
    EXPECT_EQ(files().read("drive_c/MRL/archive/0414.txt"), Shower);
    EXPECT_EQ(records(), 1);
}

TEST(RadarFile, ReadsTheObserversPart) {
    using enum RadarReading::Kind;
    struct Case {
        QByteArray bytes;
        RadarReading::Kind kind;
        QString text;
    };
    const Case cases[] = {
        {Storm, Message, " ГРОЗА 20КМ СЗ СМЕЩ НА В"},
        {Status, Foreign, ""},
        // Every kind of line end is dropped; a lone LF too, so no control character is left.
        {"#a\rb\r\nc\nd" + oem(u"НАБЛЮДАТЕЛЮ x\ny=z") + '#', Message, " xy"},
        // The first "=" after the word ends the part, not one before it; the word in any case.
        {"#ATIS=" + oem(u"НаБлЮдАтЕлЮ QBB=QNH=") + '#', Message, " QBB"},
        // The marks are dropped before the search: the word must lie wholly between them.
        {oem(u"НАБЛЮДАТЕЛЮ ГРОЗА=#"), Foreign, ""},
        {oem(u"#НАБЛЮДАТЕЛЮ ГРОЗА 20КМ#"), Unfinished, ""},
        {"", Unfinished, ""},
        {"\r\n#\r\n", Unfinished, ""},
        {"##", Foreign, ""},
    };
    for (const auto& [bytes, kind, text] : cases) {
        const RadarReading reading = readRadarFile(bytes);
        EXPECT_EQ(reading.kind, kind) << bytes.toHex(' ').toStdString();
        EXPECT_EQ(reading.text, text) << bytes.toHex(' ').toStdString();
    }
    EXPECT_EQ(observerPart(u"НАБЛЮДАТЕЛЮ ГРОЗА\n\r\nСЗ="_qs).text, " ГРОЗА СЗ") << "a line break left in the text";
}

} // namespace
} // namespace nuvra::observer
