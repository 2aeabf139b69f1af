/*
 * Lists what can be fuzzed: for each target a name, a function that gives its corpus of
 * well-formed inputs, and one that makes its reader. Where a reading has several answers, joined()
 * packs them into one input and parts() takes them apart again, so the order of the pieces must
 * agree on both sides. Readers that need files or a running program keep a temporary folder or a
 * rig in a shared pointer and use it again for each input. Results are mostly dropped, since what
 * counts is that the code under test returns.
 */
#include "tests/fuzz/targets.h"

#include "common/frame_fields.h"
#include "common/frame_reception.h"
#include "common/reply_frame.h"
#include "common/scrambled_journal.h"
#include "common/settings_file.h"
#include "common/trend_conversion.h"
#include "display/hour_archive.h"
#include "forecaster/archive.h"
#include "forecaster/archive_records.h"
#include "forecaster/message_journal.h"
#include "forecaster/settings.h"
#include "forecaster/trend_words.h"
#include "observer/acquisition/air_answers.h"
#include "observer/acquisition/dvo.h"
#include "observer/acquisition/fi1.h"
#include "observer/acquisition/kom_file.h"
#include "observer/acquisition/lvvh.h"
#include "observer/acquisition/m63.h"
#include "observer/acquisition/mark60.h"
#include "observer/acquisition/peleng.h"
#include "observer/acquisition/promin.h"
#include "observer/acquisition/soil.h"
#include "observer/acquisition/vv1.h"
#include "observer/core/settings_reader.h"
#include "observer/links/telegram_templates.h"
#include "observer/links/telegraph_link.h"
#include "observer/reports/radar_messages.h"
#include "observer/reports/threshold_file.h"
#include "observer/reports/trend_words.h"
#include "platform/code_page.h"
#include "platform/daylum.h"
#include "simulator/world/air_instruments.h"
#include "simulator/world/cloud_meters.h"
#include "simulator/world/m63.h"
#include "simulator/world/mark60.h"
#include "simulator/world/soil_thermometer.h"
#include "simulator/world/visibility_meters.h"
#include "tests/support/display_rig.h"
#include "tests/support/forecaster_rig.h"
#include "tests/support/reply_bytes.h"
#include "tests/support/scripted_exchange.h"
#include "tests/support/test_platform.h"

#include <QDirIterator>

#include <cstdio>
#include <memory>

namespace nuvra::fuzz {
namespace {

using namespace std::chrono_literals;
namespace sim = nuvra::simulator;
namespace obs = nuvra::observer;

/// Separates the several answers of one reading inside an input.
constexpr char Separator = '\x1E';

// Pads with empty pieces up to the count, so that a decoder can index its answers even when a
// mutation has removed a separator: "a", separator, "b" with a count of 3 gives "a", "b" and "".
// Extra pieces stay in the list, and the decoders do not look at them.
QList<QByteArray> parts(const QByteArray& input, int count) {
    QList<QByteArray> pieces = input.split(Separator);
    while (pieces.size() < count)
        pieces.append(QByteArray{});
    return pieces;
}

// The inverse of parts(), used for the corpora, so that every entry starts in the shape its
// decoder expects.
QByteArray joined(std::initializer_list<QByteArray> pieces) {
    return QList<QByteArray>{pieces}.join(Separator);
}

/// Files of the sample station whose names match, with the given extension or name, in any case.
std::vector<QByteArray> sampleFiles(const QString& program, const QStringList& patterns) {
    std::vector<QByteArray> files;
    // SAMPLE_STATION is joined to "/" as a literal. An empty program name searches the whole
    // station, as allIniFiles() does.
    for (QDirIterator entries{SAMPLE_STATION "/" + program, patterns, QDir::Files, QDirIterator::Subdirectories};
         entries.hasNext();) {
        QFile file{entries.next()};
        // A file that does not open is left out. If none is found the corpus is empty, and the
        // mutator then starts from one empty input.
        if (file.open(QIODevice::ReadOnly)) files.push_back(file.readAll());
    }
    return files;
}

// Makes the folders on the way first, since opening a file does not. WriteOnly cuts an existing
// file to nothing, so a short input leaves no tail of the longer one before it.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file{path};
    QDir{}.mkpath(QFileInfo{file}.path());
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

/// Answers every notice at once, and keeps none.
class Answerer : public QObject {
public:
    // The signal also reports a change to no notice at all, hence the test before the reply. With
    // this object as the context, the connection ends when the Answerer does.
    explicit Answerer(Notices& notices) {
        connect(&notices, &Notices::currentChanged, this, [&notices] {
            if (notices.current()) notices.reply(false);
        });
    }
};

/// A temporary folder with a clock and notices, for the readers of files.
struct Desk {
    // The order matters: the notices are built on the clock and the windows, and the answerer on
    // the notices. They are destroyed in reverse.
    TestPlatform outside;
    WindowStack windows;
    Notices notices{outside.clock, windows};
    Answerer answerer{notices};
};

// Nearly every mutation breaks a check character, and the reader stops there. Each frame reader is therefore given
// its input twice: as it is, and with the check characters made right again, so that the fields behind them are read.

quint8 sumOf(QByteArrayView bytes) {
    // Each byte is taken as unsigned, because a plain char may be negative. Only the low eight
    // bits are kept: 0xFF and 0x02 add up to 0x101 and give 0x01.
    unsigned sum = 0;
    for (const char byte : bytes)
        sum += static_cast<quint8>(byte);
    return static_cast<quint8>(sum & 0xFF);
}

/// Each data frame "{<", payload, check character, ">}" gets its right check character.
QByteArray withFrameChecks(QByteArray input) {
    // In "{<AB?>}" the start is 0 and the end 5, so the sum covers "AB", 0x41 + 0x42 = 0x83, and
    // replaces the "?" at 4. The search goes on two bytes after each start, so a "{<" inside a
    // frame counts as a start too.
    for (qsizetype start = input.indexOf("{<"); start >= 0; start = input.indexOf("{<", start + 2)) {
        const qsizetype end = input.indexOf(">}", start + 2);
        // Covers both a missing end, where the index is -1, and a frame too short to hold a check
        // character. Without it the slice below could get a negative length.
        if (end < start + 3) break;
        input[end - 1] = char(sumOf(QByteArrayView{input}.sliced(start + 2, end - 1 - start - 2)));
    }
    return input;
}

/// The first reply "[" ... "]" gets its right check character after it.
QByteArray withReplyCheck(QByteArray input) {
    // Takes the first "]" and the nearest "[" before it. The sum includes both brackets: "[OK]"
    // adds up to 0x152, so the check character is 0x52, "R".
    const qsizetype end = input.indexOf(']');
    const qsizetype start = end < 0 ? -1 : input.lastIndexOf('[', end);
    if (start < 0) return input;
    const char check = char(sumOf(QByteArrayView{input}.sliced(start, end + 1 - start)));
    // A byte after the bracket is taken for the old check character and overwritten; a reply that
    // ends at the bracket gets one appended.
    if (end + 1 < input.size())
        input[end + 1] = check;
    else
        input += check;
    return input;
}

// The input as it came goes first. The repaired one follows only if it differs, so that an input
// whose checks were right is not read twice. A reader that keeps state sees both, one after the
// other.
void twice(const QByteArray& input, QByteArray (*checked)(QByteArray), const Reader& read) {
    read(input);
    if (const QByteArray repaired = checked(input); repaired != input) read(repaired);
}

// The instruments' answers, as the simulator gives them.

std::vector<QByteArray> windAnswers() {
    // Three pieces, as windDecoders() takes them: speed, direction and a "G" answer. The
    // directions lie on both sides of 180 and close to 0 and 360.
    std::vector<QByteArray> corpus;
    for (const double direction : {5.0, 175.0, 185.0, 359.9})
        corpus.push_back(joined({sim::M63::speedAnswer(6.5), sim::M63::directionAnswer(direction).first, "G0003\r"}));
    corpus.push_back(joined({sim::M63::speedAnswer(0), sim::M63::directionAnswer(0).first, "G000F\r"}));
    return corpus;
}

std::vector<QByteArray> mark60Answers() {
    return {sim::Mark60::measurement(6.5, 245, false, false), sim::Mark60::measurement(0, 0, true, true),
            sim::Mark60::measurement(59.9, 359, true, false)};
}

std::vector<QByteArray> fi1Answers() {
    return {joined({"T0.850\r", "B2\r"}), joined({"T0.012\r", "B4\r"}), joined({"T1.000\r", "B2\r"})};
}

std::vector<QByteArray> vv1Answers() {
    return {sim::VV1Meter::line(1, 1500, 1400, 1600), sim::VV1Meter::line(2, 50, 40, 60),
            sim::VV1Meter::line(3, 10000, 9999, 10000)};
}

std::vector<QByteArray> pelengAnswers() {
    // A packet and a setup text. The two setup texts differ in spacing and in the line end, so
    // that both spellings are mutated.
    return {joined({sim::PelengMeter::packet(1, 0, 2000, 1800), "Port=4, Channel=1, Baud=9600,Parity=0,Bits=8\n"}),
            joined({sim::PelengMeter::packet(2, 3, 50, 10), "Port=5,Channel=2,Baud=1200,Parity=2,Bits=7"})};
}

std::vector<QByteArray> cloudAnswers() {
    // The pieces go by position to the decoders in cloudDecoders(): LVVH, Promin, then two DVO
    // readings, which belong to one call.
    return {joined({sim::LvvhMeter::line(1, 200), sim::ProminMeter::frame(1, 5, 1200),
                    sim::DvoMeter::reading(1, 1, 300), sim::DvoMeter::reading(2, 1, 300)}),
            joined({sim::LvvhMeter::line(2, 7500), sim::ProminMeter::frame(2, 99999, 30),
                    sim::DvoMeter::reading(3, 2, 0), sim::DvoMeter::reading(1, 2, 1001)})};
}

std::vector<QByteArray> airAnswers() {
    using P = sim::Itv::Protocol;
    std::vector<QByteArray> corpus;
    // Six pieces for airDecoders(): the barometer, three ITV answers, then a soil answer in the
    // old form and one in the new.
    for (const P protocol : {P::Old, P::New})
        corpus.push_back(joined({sim::Bar1::measurement(1003.4), sim::Itv::valueAnswer(-12.5F, protocol),
                                 sim::Itv::valueAnswer(85, protocol), sim::Itv::countAnswer(125, 0, protocol),
                                 sim::SoilThermometer::oldAnswer(108.5), sim::SoilThermometer::newAnswer(1, 119.397)}));
    // Only four pieces, with the protocols mixed. parts() makes the two soil answers empty, so the
    // decoders meet an answer that did not come.
    corpus.push_back(joined({sim::Bar1::measurement(640), sim::Itv::valueAnswer(119.4F, P::New),
                             sim::Itv::countAnswer(0xFFFF, 1, P::New), sim::Itv::countAnswer(0, 0, P::Old)}));
    return corpus;
}

// The decoders, each a pure function from an answer's bytes.

Reader windDecoders() {
    obs::IzmeritSlot slot;
    slot.GerKon = 1;
    slot.K_T1 = {0, 1, 0};
    slot.K_T2 = {0, 1, 0};
    // The slot is copied into the reader, and mutable lets the decoder change that copy. It is not
    // reset, so what one input leaves in it is there for the next.
    return [slot](const QByteArray& input) mutable {
        const auto answer = parts(input, 3);
        obs::ReadKadrM63(answer[0], answer[1], answer[2], End::Second, Kit::Reserve, slot, 1.0F);
    };
}

Reader mark60Decoder() {
    // The decoded state goes on to a new face, so that whatever state a damaged answer yields is
    // also put through showState().
    return [](const QByteArray& input) {
        obs::Mark60Face face;
        const obs::Mark60Line line = obs::ReadKadrMARK60(input, 1.0F, "ВПП");
        obs::showState(face, line.state);
    };
}

Reader fi1Decoder() {
    return [](const QByteArray& input) {
        const auto answer = parts(input, 2);
        obs::ReadKadrFI1(answer[0], answer[1], {0, 1, 0}, {0, 1, 0});
    };
}

Reader vv1Decoder() {
    return [](const QByteArray& input) { obs::ReadKadrVV1(input, "ВВ-1"); };
}

Reader pelengDecoder() {
    // The two pieces are read independently: a packet that fails its check does not keep the setup
    // text from being read.
    return [](const QByteArray& input) {
        const auto answer = parts(input, 2);
        obs::pelengCheck(answer[0]);
        obs::readPelengSetup(answer[1]);
    };
}

/// The ПЕЛЕНГ meters speak unasked: their packets are picked out of whatever the line brings, one kit on each channel.
Reader pelengLine() {
    // Each member uses the ones above it: the station stands on the test platform, and the lines
    // refer to the station and the faces. The three callbacks do nothing, as no one listens to the
    // results here.
    struct Line {
        TestPlatform outside;
        obs::Workstation station{outside.platform()};
        Answerer answerer{station.notices};
        ByPlace<ByKit<obs::VisibilityFace>> faces{};
        obs::PelengLines lines{station, faces, {[](Place, Kit) {}, [](Place, Kit) {}, [](Place, Kit) {}}};
    };
    auto line = std::make_shared<Line>();
    line->outside.ports.wires[4];
    // Both channels name port 4, the wire on which the inputs arrive. One stream thus carries the
    // packets of two meters, and the channel tells them apart.
    for (const auto& [channel, place] : {std::pair{1, Place::Middle}, {2, Place::FirstEnd}}) {
        const QString file = line->outside.files.path(QString{"PELENG%1.KOM"}.arg(channel));
        writeFile(file, QString{"Port=4,Channel=%1,Baud=9600,Parity=0,Bits=8\n"}.arg(channel).toLatin1());
        // Without an open line no packet would be read and the campaign would pass without testing
        // anything, so it stops at once.
        if (!line->lines.OpenPeleng(file, place, Kit::Main)) {
            std::fprintf(stderr, "fuzz: the ПЕЛЕНГ line did not open\n");
            std::abort();
        }
    }
    return [line](const QByteArray& input) {
        // The bytes must be on the wire before the poll that picks them up. The lines are not made
        // again between inputs, so anything left over from one can meet the next.
        line->outside.ports.wires[4].answer(input);
        line->lines.OprosPeleng();
    };
}

std::vector<QByteArray> pelengPackets() {
    // Two packets back to back, one after noise, and one alone: the cases in which the start of a
    // packet has to be found in the stream.
    return {sim::PelengMeter::packet(1, 0, 2000, 1800) + sim::PelengMeter::packet(2, 1, 1500, 900),
            "noise " + sim::PelengMeter::packet(2, 3, 50, 10), sim::PelengMeter::packet(1, 2, 0, 0)};
}

Reader cloudDecoders() {
    return [](const QByteArray& input) {
        const auto answer = parts(input, 4);
        obs::ReadKadrLVVH(answer[0], "ЛВВХ");
        obs::ReadKadrPromin(answer[1], "ПРОМИНЬ");
        // The decoder asks for the second reading through the callback, and only if it wants one.
        // The reference to the local list holds because the callback is used within this call.
        obs::ReadKadrDVO(answer[2], [&answer] { return answer[3]; }, {0, 1000, 0});
    };
}

Reader airDecoders() {
    obs::AirKit platinum;
    platinum.K_T1 = {3.9083e-3F, -5.775e-7F, -4.183e-12F};
    platinum.K_T_R0 = 100;
    obs::SoilSensor soil{.Podkl = true, .hDevice = 1, .A = 3.9083e-3F, .B = -5.775e-7F, .C = -4.183e-12F, .R0 = 100};
    // The kit and the sensor are captured as constants, so every input is decoded with the same
    // coefficients.
    return [platinum, soil](const QByteArray& input) {
        const auto answer = parts(input, 6);
        obs::ReadKadrBAR1(answer[0]);
        // One counter for all the calls of this input and a new one for the next, so a count does
        // not depend on earlier inputs.
        obs::PrecipitationCounter counter;
        const DateTime now = at("2031-03-14 10:15:00");
        // Channel 0 reads piece 1, channel 1 piece 2 and channel 2 piece 3. Each goes to both the
        // old and the new decoder, whichever protocol it was written in, so each decoder also
        // meets the other's answers.
        for (int channel = 0; channel < 3; ++channel) {
            obs::ReadKadrITV(channel, answer[1 + channel], platinum, counter, now);
            obs::ReadKadrITVNew(channel, answer[1 + channel], platinum, counter, now);
        }
        for (const auto protocol : {obs::ItvProtocol::Old, obs::ItvProtocol::New}) {
            obs::readRainCount(answer[3], protocol);
            obs::decodeSoilAnswer(answer[4], protocol, soil);
            obs::decodeSoilAnswer(answer[5], protocol, soil);
        }
    };
}

// The frames and the telegraph's answers.

std::vector<QByteArray> dataFrames() {
    FrameContent full;
    FrameContent sparse;
    sparse.fields.fill("");
    sparse.fields[0] = "14.03.2031 10:15:15";
    sparse.MR.clear();
    sparse.MP.clear();
    FrameContent extra;
    extra.SN = "ДОП. ИНФ.: ГРОЗА";
    extra.MPR = "SPECIAL";
    // The last entry holds two frames in a row, so that mutations also fall on the border between
    // them.
    return {full.bytes(), sparse.bytes(), extra.bytes(), full.bytes() + extra.bytes()};
}

Reader frameReception() {
    auto frames = std::make_shared<int>(0);
    auto reception = std::make_shared<FrameReception>(FrameReception::DisplayLimit, [frames](const QByteArray& frame) {
        ++*frames;
        const QString payload = payloadOf(decode(frame));
        // The result is not used to stop here: the fields are read even from a payload that is not
        // whole, so that the field readers meet short and broken ones.
        isWholeFrame(payload);
        Fields fields{payload};
        // A FrameError is the proper answer to a bad field and ends the reading of this frame. Any
        // other exception is not caught here.
        try {
            readStamp(fields.next());
            readCourse(fields.next());
            // The stamp and the course are the first two fields; 36 more are passed over to reach
            // the list of items at the end.
            for (int n = 0; n < 36; ++n)
                fields.skip();
            forEachItem(fields, [](const QString&, const QString&) {});
        } catch (const FrameError&) {
        }
    });
    return [reception](const QByteArray& input) {
        twice(input, withFrameChecks, [&reception](const QByteArray& bytes) {
            // In two pieces, as a line may split a frame anywhere.
            const qsizetype cut = bytes.size() / 3;
            // Ten bytes are cut into three and seven. Under three bytes the first piece is empty,
            // which the reception has to take as well.
            reception->receive(QByteArrayView{bytes}.first(cut));
            reception->receive(QByteArrayView{bytes}.sliced(cut));
        });
    };
}

/// A whole program, started on the sample settings, takes each input from its line. It is made again now and then,
/// so that the archive it writes for the inputs' many dates stays small.
template <typename Rig>
Reader onTheLine(std::function<void(Rig&, const QByteArray&)> send) {
    struct Held {
        std::unique_ptr<Rig> rig;
        int inputs = 0;
    };
    auto held = std::make_shared<Held>();
    return [held, send](const QByteArray& input) {
        // The first input makes the rig without being counted. From then on the count goes up by
        // one for each input, so the rig is made again at the 2001st, the 4001st and so on.
        if (!held->rig || ++held->inputs % 2000 == 0) {
            // The old rig goes before the new one is built; a plain assignment would have both
            // alive for a moment.
            held->rig.reset();
            held->rig = std::make_unique<Rig>();
            // A program that does not start reads no frame: the run would prove nothing.
            if (!held->rig->start()) {
                std::fprintf(stderr, "fuzz: the program did not start on the sample settings\n");
                std::abort();
            }
        }
        // Both forms of the input go to the same running program, so a good frame can follow a
        // damaged one.
        twice(input, withFrameChecks, [&](const QByteArray& bytes) { send(*held->rig, bytes); });
    };
}

std::vector<QByteArray> replies() {
    // In the last entry the first reply carries "x", while its bytes add up to the check character
    // 0x8D. The cutter has to get past it to the good reply behind. withReplyCheck() mends that
    // first one.
    return {replyBytes("[OK;]"), replyBytes("[OK;RF;TM:BECMG 1500 BR;TMR:TEMPO FM1030 0800;]"),
            replyBytes("[OK;TM:NOSIG;]"), QByteArray{"[OK;]x"} + replyBytes("[OK;TMR:TREND NOSIG;]")};
}

Reader replyReader() {
    auto cutter = std::make_shared<reply_frame::Cutter>();
    // The cutter lives on from input to input, as it would on a line. Only what it cuts out as a
    // reply is read further.
    return [cutter](const QByteArray& input) {
        twice(input, withReplyCheck, [&cutter](const QByteArray& bytes) {
            if (const auto cut = cutter->cut(bytes)) reply_frame::read(*cut);
        });
    };
}

std::vector<QByteArray> telegraphAnswers() {
    // The second piece is not part of the answer: its first character chooses the mode in
    // telegraphAnswer(). The first entry is the report itself sent back; the others are texts of
    // acceptance or refusal.
    return {joined({"\x01METAR UUWW 141030Z 25006MPS 9999 SCT030 M02/M05 Q1013 NOSIG=\r\r\n\x03", "1"}),
            joined({encode(u"\x01ПРИНЯТО\x03"), "4"}), joined({encode(u"\x01ОШИБКА ОШИБКА ФОРМАТА\x03"), "4"}),
            joined({"OK\r\n", "4"}), joined({"ERR no line", "4"})};
}

Reader telegraphAnswer() {
    // These are the texts that the answers are compared with. They agree with entries of the
    // corpus, so that unmutated inputs reach the accepting and the refusing branches.
    obs::TelegraphAnswers answers;
    answers.okMetar = "\x01ПРИНЯТО\x03";
    answers.errorMetar = "\x01ОШИБКА";
    answers.okSpeci = "OK\r\n";
    answers.errorSpeci = "ERR";
    return [answers](const QByteArray& input) {
        const auto answer = parts(input, 2);
        // Only a leading "4" chooses templates. Anything else, an empty piece included, means the
        // plain mode, so a mutation of this one byte switches between them.
        const auto mode =
            answer[1].startsWith('4') ? obs::HandOver::TelegraphPCWithTemplates : obs::HandOver::TelegraphPC;
        QString reason;
        obs::judgeTelegraphAnswer(answer[0], mode, "METAR UUWW 141030Z 25006MPS 9999 SCT030 M02/M05 Q1013 NOSIG=\r\r\n",
                                  answers, reason);
    };
}

// The settings and description files.

std::vector<QByteArray> allIniFiles() {
    return sampleFiles({}, {"*.ini"});
}

Reader iniReader() {
    return [](const QByteArray& input) {
        const IniFile ini{decodeEditedFile(input)};
        // The same two keys are asked for in whatever sections the input turns out to have. This
        // way both the text and the number lookup run even when a section's name has been damaged.
        for (const QString& section : ini.sections()) {
            ini.text(section, "Port");
            ini.integer(section, "Kurs1");
        }
    };
}

Reader platformIni() {
    auto desk = std::make_shared<Desk>();
    return [desk](const QByteArray& input) {
        const Folder folder = desk->outside.files.folder();
        writeFile(folder.file("platform.ini"), input);
        // Made anew for each input, and only after the file has been written, so that it starts
        // from this input's platform.ini. The three names below are a drive path with backslashes,
        // one with a forward slash, and a relative path.
        const Paths paths{folder, folder};
        paths.file("C:\\Meteo\\Arhiv\\");
        paths.file("D:/x.ini");
        paths.file("relative\\name.ini");
        for (int port = 0; port <= 9; ++port)
            paths.serialDevice(port);
    };
}

/// The settings name folders that the programs make and write into. A rooted path or a step up out of the sandbox
/// would have a run make folders all over this computer, so each value's leading slash and every ".." are spoilt
/// before the program reads them; all else stays as mutated.
QByteArray confined(QByteArray input) {
    // Works on pairs: "..\x" becomes "._\x" and "...." becomes "._._", so no two dots are left
    // side by side. The length does not change.
    input.replace("..", "._");
    bool valueStart = false;
    for (char& c : input) {
        // Spaces, tabs and quotes before the value do not end the search for its first character:
        // A= "/tmp becomes A= "_tmp. A slash later in the value stays, so folders below the
        // sandbox can still be named.
        if (valueStart && (c == '/' || c == '\\')) c = '_';
        // A line's own start is treated like a value's, so a line that begins with a slash is
        // spoilt too.
        if (c == '=' || c == '\n')
            valueStart = true;
        else if (c != ' ' && c != '\t' && c != '"')
            valueStart = false;
    }
    return input;
}

Reader observerSettings() {
    auto desk = std::make_shared<Desk>();
    // The sample is copied once. Each input then overwrites only the settings file, and the other
    // files of the sample stay as they are.
    desk->outside.files.copySample("observer");
    return [desk](const QByteArray& input) {
        const QString path = desk->outside.files.path("Kova2_N.ini");
        writeFile(path, confined(input));
        obs::ReadNastroyki(SettingsFile{path}, desk->outside.paths, desk->notices);
    };
}

Reader forecasterSettings() {
    auto desk = std::make_shared<Desk>();
    desk->outside.files.copySample("forecaster");
    return [desk](const QByteArray& input) {
        const QString path = desk->outside.files.path("KOVA2_S.ini");
        // Must go through confined(), as the settings name folders that are made and written into.
        writeFile(path, confined(input));
        forecaster::ReadParamAir(SettingsFile{path}, desk->outside.paths, desk->notices);
    };
}

Reader displaySettings() {
    auto rig = std::make_shared<display::DisplayRig>();
    return [rig](const QByteArray& input) {
        writeFile(rig->files.path("Kova2_d.ini"), confined(input));
        // The old program is destroyed before the new one is made on the same platform. The file
        // is already in place by then, since start() is to find this input's settings.
        rig->program.reset();
        rig->program = std::make_unique<display::Dispatcher>(rig->platform());
        // Connected before the start, so that a notice raised while starting is answered at once.
        // Whether the program starts is not checked, as damaged settings may well be refused.
        const Answerer answerer{rig->program->notices};
        rig->program->start();
    };
}

Reader descriptionFile() {
    auto desk = std::make_shared<Desk>();
    return [desk](const QByteArray& input) {
        const QString path = desk->outside.files.path("IZMERIT/WIND1M.KOM");
        writeFile(path, input);
        // A new exchange and a new registry for each input, so that a port entered by one
        // description cannot change how the next is read.
        ScriptedExchange exchange;
        obs::KOMPortList registry;
        obs::ReadKOMFile(path, exchange, registry, desk->notices);
    };
}

/// An observer's workstation for the readers of its files. Making one costs more than reading a file, so one is
/// kept, and what a reader fills is emptied before each input.
struct Observing {
    TestPlatform outside;
    obs::Workstation station{outside.platform()};
    Answerer answerer{station.notices};
};

Reader thresholdReader() {
    auto desk = std::make_shared<Observing>();
    desk->station.settings.PathWork = desk->outside.files.folder();
    // The name has to agree with the file written below for each input, IZMERIT/porogi.ini.
    desk->station.settings.Special_P = "porogi.ini";
    return [desk](const QByteArray& input) {
        writeFile(desk->outside.files.path("IZMERIT/porogi.ini"), input);
        obs::Workstation& station = desk->station;
        // Emptied first, so that thresholds from an earlier input do not stand in for ones that
        // this file lacks. Both readers then go over the same file and fill the same station.
        station.thresholds = {};
        obs::ReadPorogSPECI(station);
        obs::ReadPorogSPECIAL(station);
    };
}

Reader templateReader() {
    auto desk = std::make_shared<Observing>();
    // Set to the mode that works with templates, the one whose file is under test.
    desk->station.settings.VidPosilkiSvodki = obs::HandOver::TelegraphPCWithTemplates;
    return [desk](const QByteArray& input) {
        writeFile(desk->outside.files.path(obs::TemplatesFileName), input);
        obs::Workstation& station = desk->station;
        // All three are emptied before reading. A template left from an earlier input would
        // otherwise be filled below, and a fault could not be repeated by replaying this input
        // alone.
        station.links.TelShablony.clear();
        station.links.OtvetyTelegraf = {};
        station.links.TelegrDop.clear();
        // Templates are filled only when the file was accepted. Each gets the same short report
        // and time, so only the template varies.
        if (obs::ReadTelShablony(station))
            for (const auto& [section, shablon] : station.links.TelShablony.asKeyValueRange())
                obs::FillShablon(station.links, "METAR UUWW=", shablon, "141030");
    };
}

Reader daylumReader() {
    auto desk = std::make_shared<Desk>();
    return [desk](const QByteArray& input) {
        const QString path = desk->outside.files.path("daylum.txt");
        writeFile(path, input);
        const Daylum::Result table = Daylum::CreateTimeOfDayCalc(path);
        // The result holds either a table or something else, and only a table is asked. The
        // moments are the first and last seconds of a year and the leap day of 2032, where an
        // index by day is most likely to go wrong.
        if (const auto* daylum = std::get_if<Daylum>(&table))
            for (const char* moment : {"2031-01-01 00:00:00", "2032-02-29 12:00:00", "2031-12-31 23:59:59"})
                daylum->CalcTimeOfDay(at(moment));
    };
}

// The archives and journals.

/// Inputs of a fixed-length file, from a blank one and one with values.
std::vector<QByteArray> records(qsizetype length, int count) {
    QByteArray blank(length * count, '\0');
    // One record's text is padded with spaces to the record's length and repeated for each slot,
    // so the same fields stand at the same offsets throughout.
    QByteArray filled = QByteArray{"10:15:00 0250 250 CLRD// 1500 1700 2000 900 >2000 1200 BKN002 "
                                   "-2.5 85 BR 1013.6 1001.4 1000.9 -4.6 "}
                            .leftJustified(length, ' ')
                            .repeated(count);
    // The third entry is the filled file cut in half: with a count of 180 it ends after 90
    // records, like a file that was not written to its end.
    return {blank, filled, filled.left(filled.size() / 2)};
}

Reader hourArchive() {
    auto desk = std::make_shared<Desk>();
    auto folder = std::make_shared<Folder>(desk->outside.files.path("BASE"));
    auto archive = std::make_shared<display::HourArchive>(*folder);
    // The desk is captured although the body does not use it: it owns the temporary folder in
    // which the archive's files lie, and must live as long as they do.
    return [desk, folder, archive](const QByteArray& input) {
        // The hour is fixed, so each input replaces the same file, and it is the file that
        // readHour() is then asked for.
        const DateTime hour = at("2031-03-14 10:00:00");
        writeFile(display::hourFile(*folder, hour), input);
        const auto table = archive->readHour(hour);
        for (int member = 0; member <= int(display::ZapisIAM::Member::OblakaSloy3); ++member)
            table.back().get(display::ZapisIAM::Member(member));
    };
}

Reader forecasterArchive() {
    auto desk = std::make_shared<Desk>();
    auto folder = std::make_shared<Folder>(desk->outside.files.path("BASE"));
    return [desk, folder](const QByteArray& input) {
        // The paths of both files are worked out from this one moment, and the archive is opened
        // for it too. Otherwise the archive would look for other files than those written here.
        const DateTime now = at("2031-03-14 10:15:00");
        const auto answer = parts(input, 2);
        writeFile(forecaster::file3AMPath(*folder, forecaster::windowStart(now)), answer[0]);
        writeFile(forecaster::fileTCHPath(*folder, now.date()), answer[1]);
        // Built after both files are in place and dropped at the end, so it holds no records from
        // earlier inputs.
        forecaster::Archive archive{*folder};
        archive.OpenArhiv(now);
        archive.hourRecord(at("2031-03-14 09:00:00"), now);
    };
}

std::vector<QByteArray> forecasterArchives() {
    std::vector<QByteArray> corpus;
    // records() gives the same three kinds for both files, so they pair by index: blank with
    // blank, filled with filled, half with half.
    const auto minutes = records(forecaster::MinZapisSinopt::Length, 180);
    const auto hours = records(forecaster::ChasZapisSinopt::Length, 744);
    for (std::size_t n = 0; n < minutes.size(); ++n)
        corpus.push_back(joined({minutes[n], hours[n]}));
    return corpus;
}

std::vector<QByteArray> journalTexts() {
    // The third record runs over two lines before its "=" and has quotes and commas in it, so
    // entries cannot simply be taken line by line.
    return {encode(u"10:15:00 METAR UUWW 141015Z 25006MPS 1500 BR BKN002 M02/M05 Q1013 NOSIG=\r\n"
                   "10:15:30 TREND для METAR: BECMG 1500 BR=\r\n"
                   "10:20:00 \"SPECI UUWW 141020Z 25006MPS\",\r\n 0800 FG=\r\n"),
            encode(u"00:00:15 Установлена cвязь c АРМ наблюдателя, отображаются текущие данные.=")};
}

Reader journalEntries() {
    return [](const QByteArray& input) {
        const QString text = decode(input);
        // The filter's verdict is not used; it is called so that its search runs over every entry
        // that the mutated text falls into.
        for (const QString& entry : forecaster::journalEntries(text))
            forecaster::passes(entry, forecaster::JournalFilter::ReceivedReports, Qt::CaseInsensitive);
        // Takes the whole text, not the entries: it looks for the "=" that closes each record, and
        // mutations may have removed or doubled it.
        completeRecords(text, '=');
    };
}

std::vector<QByteArray> scrambledJournals() {
    // A journal as the programs write it: each record scrambled on its way into the file.
    auto desk = std::make_shared<Desk>();
    ScrambledJournal journal;
    // The path has to be set before the first append. Both texts go into one journal, so the
    // corpus is a single file with several records.
    journal.setPath(desk->outside.files.path("GUR14_03.GUR"));
    for (const QByteArray& text : journalTexts())
        (void)journal.append(decode(text));
    QFile file{journal.path()};
    // Starts with one empty entry so that front() exists; the file's bytes replace it when the
    // file opens.
    std::vector<QByteArray> corpus{QByteArray{}};
    if (file.open(QIODevice::ReadOnly)) corpus.front() = file.readAll();
    return corpus;
}

Reader scrambledJournal() {
    auto desk = std::make_shared<Desk>();
    return [desk](const QByteArray& input) {
        const QString path = desk->outside.files.path("GUR14_03.GUR");
        writeFile(path, input);
        // The text goes on to the record splitter only if the file could be unscrambled into one.
        if (const auto text = readScrambledJournal(path)) completeRecords(*text, '=');
    };
}

std::vector<QByteArray> radarFiles() {
    // The second entry is an empty file, which the mutator fills only by inserting.
    return {encode(u"METEO 141030 UUWW\r\nRADAR: CB 30KM SW MOV NE\r\n=\r\n"), QByteArray{}};
}

Reader radarFile() {
    return [](const QByteArray& input) { obs::readRadarFile(input); };
}

std::vector<QByteArray> trends() {
    // Between them the trends use the forms with and without times, FM, TL and AT, and groups for
    // wind, visibility, weather and clouds, so that splices can join groups of any of these kinds.
    return {"BECMG 1500 BR",
            "TEMPO FM1030 TL1200 0800 +TSRA BKN005CB",
            "BECMG AT1100 27015G25MPS CAVOK",
            "NOSIG",
            "TEMPO 0300 FG VV002",
            "BECMG FM0930 NSW SKC",
            "TEMPO 9999 -SHRA SCT010CB OVC020"};
}

Reader trendConversion() {
    // Each program converts with its own words.
    auto words =
        std::make_shared<std::array<SlovarTrend, 2>>(std::array{forecaster::InitSlovarTrend(), obs::InitSlovarTrend()});
    return [words](const QByteArray& input) {
        // Through the conversion alone: it hands each group to the converter of the class that it finds.
        const QString trend = decode(input);
        // The same trend goes through both vocabularies, the forecaster's first, as a word may be
        // known to one and not to the other. The error text is new for each, so the second does
        // not start with the first one's message.
        for (const SlovarTrend& table : *words) {
            QString error;
            ConvertTrend(trend, error, table);
        }
    };
}

} // namespace

// Built on the first call, which may come before main() when the tests list their parameters. It
// does not change afterwards, so pointers to its entries stay valid.
const std::vector<Target>& targets() {
    // The name is used on the command line, in the names of saved inputs and as the folder name of
    // kept regressions, so renaming a target means renaming its folder. Corpora and readers are
    // functions, and listing the targets therefore makes neither.
    static const std::vector<Target> table{
        {"wind-m63", windAnswers, windDecoders},
        {"wind-mark60", mark60Answers, mark60Decoder},
        {"visibility-fi1", fi1Answers, fi1Decoder},
        {"visibility-vv1", vv1Answers, vv1Decoder},
        {"visibility-peleng", pelengAnswers, pelengDecoder},
        {"visibility-peleng-line", pelengPackets, pelengLine},
        {"cloud-meters", cloudAnswers, cloudDecoders},
        {"air-and-soil", airAnswers, airDecoders},
        {"frame-reception", dataFrames, frameReception},
        {"frame-display", dataFrames,
         [] { return onTheLine<display::DisplayRig>([](auto& rig, const QByteArray& b) { rig.sendRaw(b); }); }},
        {"frame-forecaster", dataFrames,
         [] {
             // Here the bytes are put on the forecaster's wire, while the display takes them
             // through its rig's sendRaw(). Both start from the same corpus of frames.
             return onTheLine<forecaster::ForecasterRig>([](auto& rig, const QByteArray& b) { rig.wire().answer(b); });
         }},
        {"reply", replies, replyReader},
        {"telegraph-answer", telegraphAnswers, telegraphAnswer},
        {"ini", allIniFiles, iniReader},
        {"platform-ini", [] { return sampleFiles({}, {"platform.ini"}); }, platformIni},
        {"observer-settings", [] { return sampleFiles("observer", {"Kova2_N.ini"}); }, observerSettings},
        {"display-settings", [] { return sampleFiles("display", {"Kova2_d.ini"}); }, displaySettings},
        {"forecaster-settings", [] { return sampleFiles("forecaster", {"KOVA2_S.ini"}); }, forecasterSettings},
        {"description", [] { return sampleFiles("observer", {"*.KOM"}); }, descriptionFile},
        {"thresholds", [] { return sampleFiles("observer", {"porogi.ini"}); }, thresholdReader},
        {"templates", [] { return sampleFiles("observer", {"TESK_Tel.ini"}); }, templateReader},
        {"daylum", [] { return sampleFiles("observer", {"daylum.txt"}); }, daylumReader},
        {"hour-archive", [] { return records(display::ZapisIAM::Length, display::SlotsPerHour); }, hourArchive},
        {"forecaster-archive", forecasterArchives, forecasterArchive},
        {"journal-entries", journalTexts, journalEntries},
        {"scrambled-journal", scrambledJournals, scrambledJournal},
        {"radar-file", radarFiles, radarFile},
        {"trend", trends, trendConversion},
    };
    return table;
}

// Compares the whole name, case included, and returns null when there is no such target. Callers
// must check for that, and they must not free the pointer, which belongs to the table.
const Target* findTarget(const QByteArray& name) {
    for (const Target& target : targets())
        if (name == target.name) return &target;
    return nullptr;
}

} // namespace nuvra::fuzz
