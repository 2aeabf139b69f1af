#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/instance_lock.h"
#include "platform/wav_file.h"
#include "tests/support/test_platform.h"

#include <QFile>
#include <QThread>

namespace nuvra {

TEST(CodePage, EveryByteSurvivesARoundTrip) {
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    for (const CodePage page : {CodePage::Windows1251, CodePage::Dos866})
        EXPECT_EQ(encode(decode(all, page), page), all);
}

TEST(CodePage, LettersHaveTheirStandardCodes) {
    EXPECT_EQ(encode(u"АЯаяЁё°№Ї€中"), QByteArray::fromHex("c0 df e0 ff a8 b8 b0 b9 af 88 3f"));
    EXPECT_EQ(encode(u"АЯапряЁё°№«", CodePage::Dos866), QByteArray::fromHex("80 9f a0 af e0 ef f0 f1 f8 fc 3f"));
}

TEST(CodePage, EditedFilesMayBeUtf8OrWindows1251) {
    EXPECT_EQ(decodeEditedFile("МАРК-60"), "МАРК-60");
    EXPECT_EQ(decodeEditedFile("\xEF\xBB\xBF[A]"), "[A]");
    EXPECT_EQ(decodeEditedFile("\xCC\xC0\xD0\xCA-60"), "МАРК-60");
    EXPECT_EQ(decodeEditedFile("Type=\xD0"), "Type=Р"); // also the start of a UTF-8 letter
}

TEST(IniFile, IsReadAsWindowsReadsIt) {
    const IniFile ini{"stray=1\r\n[ Main ]\r\n;Off=1\r\n Path = C:\\a;b, c=d \r\nPATH=second\r\nQuoted=\" x \"\r\n"
                      "Number=-12 m\r\nWord=many\r\nHuge=99999999999\r\n[Other]\r\nPath=elsewhere"};
    EXPECT_EQ(ini.text("MAIN", "path"), "C:\\a;b, c=d");
    EXPECT_EQ(ini.text("Other", "Path"), "elsewhere");
    EXPECT_EQ(ini.text("Main", "Quoted"), " x ");
    EXPECT_EQ(ini.integer("Main", "Number"), -12);
    for (const char* key : {"Word", "Huge", "Off", ";Off", "stray"})
        EXPECT_EQ(ini.integer("Main", key), std::nullopt) << key;
}

TEST(Paths, WindowsNamesFindTheirFiles) {
    const Sandbox files;
    files.write("app/PLATFORM.INI", "[Drives]\nD=../disk\n[Ports]\nCOM3=lines/wind\nCOM4=/dev/ttyUSB0\n");
    files.write("app/Izmerit/Wind.kom", "");
    files.write("disk/База/x", "");
    const Paths paths{files.folder().subfolder("app"), files.folder()};

    EXPECT_EQ(paths.file("IZMERIT\\WIND.KOM"), files.path("app/Izmerit/Wind.kom"));
    EXPECT_EQ(paths.file("izmerit/New.KOM"), files.path("app/Izmerit/New.KOM"));
    EXPECT_EQ(paths.file("c:\\Nuvra.sys"), files.path("app/drive_c/Nuvra.sys"));
    EXPECT_EQ(paths.file("D:\\БАЗА\\"), files.path("disk/База"));
    EXPECT_EQ(paths.file(files.path("DISK")), files.path("disk"));
    EXPECT_EQ(paths.serialDevice(1), "/dev/ttyS0");
    EXPECT_EQ(paths.serialDevice(3), files.path("app/lines/wind"));
    EXPECT_EQ(paths.serialDevice(4), "/dev/ttyUSB0");
}

TEST(Files, AReaderOfAReplacedFileKeepsTheWholeOldContent) {
    for (const Durability durability : {Durability::Cached, Durability::OnDisk}) {
        const Sandbox files;
        QFile reader{files.write("a", "old")};
        ASSERT_TRUE(reader.open(QIODevice::ReadOnly));

        EXPECT_TRUE(replaceFile(files.path("a"), "new", durability));
        EXPECT_EQ(reader.readAll(), "old");
        EXPECT_EQ(files.read("a"), "new");
        EXPECT_FALSE(replaceFile(files.path("missing/a"), "new", durability));
    }
}

TEST(WavFile, LengthComesFromTheSamplesThatAreThere) {
    const Sandbox files;
    EXPECT_EQ(wavLength(files.write("whole", wavFile(1500ms))), 1500ms);
    EXPECT_EQ(wavLength(files.write("cut", wavFile(1500ms).chopped(4000))), 1000ms);
    for (int size = 0; size < 44; ++size)
        EXPECT_EQ(wavLength(files.write("header", wavFile(1s).left(size))), std::nullopt) << size;
}

TEST(InstanceLock, HoldsAtAnyAgeButADeadOwnersFileDoesNot) {
    const Sandbox files;
    files.write("Dead.lock", ""); // as a power cut leaves it
    InstanceLock first{files.folder(), "Alive"};
    ASSERT_TRUE(first.acquire());
    QThread::msleep(250);

    EXPECT_FALSE(InstanceLock(files.folder(), "Alive").acquire());
    EXPECT_TRUE(InstanceLock(files.folder(), "Dead").acquire());
}

TEST(InstanceLock, AFolderThatTakesNoLockFileStillRefusesASecondCopy) {
    const Sandbox files;
    const Folder gone{files.path("gone")}; // no file can be made in it, whoever asks

    InstanceLock first{gone, "Busy"};
    ASSERT_TRUE(first.acquire());
    EXPECT_FALSE(InstanceLock(gone, "Busy").acquire());
    EXPECT_TRUE(InstanceLock(gone, "Other").acquire());
}

} // namespace nuvra
