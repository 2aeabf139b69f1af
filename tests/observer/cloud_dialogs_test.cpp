/*
 * Tests the state panel of the ЛВВХ kit, the kit dialog (Form3) and the service window (Form9).
 * The panel tests feed raw state characters straight into the drawing function and need no
 * station. The others start a simulated station, choose a place through IndexIzm, open a window
 * and use its controls. Advancing the clock lets the poll round ask the kits and bring their
 * answers to the open windows, and the checks then read the windows, the kit slots, the main panel
 * and the journal. The last tests put the real Qt screens over the same forms.
 */
#include "common/colors.h"
#include "common/leading_number.h"
#include "common/no_value.h"
#include "observer/dialogs/cloud_dialog.h"
#include "observer/dialogs/cloud_service.h"
#include "observer/dialogs/ui/cloud_windows.h"
#include "tests/support/observer_rig.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <optional>

// The cloud-base kit dialog and service window on the sample station: a ЛВВХ main and a ПРОМИНЬ reserve in the middle
// of the runway, two ДВО kits (one meter with a switch) at the first end, a ПРОМИНЬ main and a ЛВВХ reserve at the
// second.
namespace nuvra::observer {
namespace {

const QString Today = "2031_03/14_03";
// Green and DarkRed colour the line that tells whether a kit works, and DarkRed also marks the
// heating when it is off. Lit, Off and Blue are lamp colours, and Ground is a lamp that has been
// cleared.
const QColor Green{0, 128, 0};
const QColor DarkRed{128, 0, 0};
const QColor Lit{0, 255, 0};
const QColor Off{255, 0, 0};
const QColor Blue{0, 0, 255};
const QColor Ground{0xFF, 0xE0, 0xC0};
const QColor HeaterGood{0, 0xC0, 0};

// ---- the ЛВВХ state panel ----

/// Seven state characters, positions 26 to 32 of an answer, all blank but those given.
QByteArray stateWith(std::initializer_list<std::pair<int, quint8>> codes) {
    // Position 26 is index 0, so only positions 26 to 32 fit the seven bytes. A blank is 0x20 and
    // therefore has bit 5 set: a position left out of the list is not the same as one given as 0.
    QByteArray state(7, ' ');
    for (const auto& [position, code] : codes)
        state[position - 26] = char(code);
    return state;
}

// One expected row of the panel. The box number counts from 1, while the panel's Text array counts
// from 0.
struct RowSeen {
    int text; ///< TextN
    QString shown;
    QColor lamp;
};

// A row reads either one bit or a pair. For a pair, both bits set means the norm, the lower alone
// below it, the higher alone above it, and neither is incorrect. So '?' (0x3F) in position 26
// leaves row 5, on bits 5 and 6, below the norm, and 12 (0b1100) in position 32 gives neither bit
// to row 23 and both to row 24. Characters missing from a short state are read as blanks.
TEST(LvvhStatePanel, EachRowReadsItsOwnBitsOfItsOwnCharacter) {
    struct Case {
        const char* what;
        QByteArray state;
        std::vector<RowSeen> rows;
    };
    const Case cases[] = {
        {"26 is ?: bits 0 to 5",
         stateWith({{26, '?'}}),
         {{1, "Исправно", Lit}, {2, "Исправно", Lit}, {3, "Чистое", Lit}, {4, "В норме", Lit}, {5, "Ниже нормы", Off}}},
        {"26 is a blank: bit 5 alone",
         stateWith({}),
         {{1, "Неисправно", Off},
          {2, "Неисправно", Off},
          {3, "Загрязнено", Off},
          {4, "Некорректно", Off},
          {5, "Ниже нормы", Off}}},
        {"31 is 0: the fans and heater in blue, the others in red",
         stateWith({{31, 0}}),
         {{18, "Выключены", Blue},
          {19, "Выключен", Blue},
          {20, "Неисправно", Blue},
          {21, "Выключены", Blue},
          {25, "Неисправен", Off},
          {22, "Нет", Off}}},
        {"31 has all its bits",
         stateWith({{31, 0x3F}}),
         {{18, "Включены", Lit},
          {19, "Включен", Lit},
          {20, "Исправно", Lit},
          {21, "Включены", Lit},
          {25, "Исправен", Lit},
          {22, "Есть", Lit}}},
        {"32 is 12: bits 2 and 3", stateWith({{32, 12}}), {{23, "Некорректно", Off}, {24, "В норме", Lit}}},
        {"the higher bit alone is above the norm",
         stateWith({{27, 0b101010}}),
         {{6, "Выше нормы", Off}, {7, "Выше нормы", Off}, {8, "Выше нормы", Off}}},
        {"each level of 28 to 30 apart",
         stateWith({{28, 0b000011}, {29, 0b001100}, {30, 0b110000}}),
         {{9, "В норме", Lit},
          {10, "Некорректно", Off},
          {11, "Некорректно", Off},
          {12, "Некорректно", Off},
          {13, "В норме", Lit},
          {14, "Некорректно", Off},
          {15, "Некорректно", Off},
          {16, "Некорректно", Off},
          {17, "В норме", Lit}}},
        {"a short line reads blanks", QByteArray{"?"}, {{1, "Исправно", Lit}, {23, "Некорректно", Off}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LvvhPanel panel;
        OtobrSostLVVH(panel, c.state);
        for (const RowSeen& row : c.rows) {
            SCOPED_TRACE(row.text);
            EXPECT_EQ(panel.Text[row.text - 1].text(), row.shown);
        }
        // Each box's lamp is the one beside it.
        for (const LvvhRow& row : LvvhRows)
            for (const RowSeen& seen : c.rows)
                if (seen.text == row.text) {
                    // The lamp's index is looked up in LvvhRows, because lamps have a numbering of
                    // their own beside the box numbers.
                    EXPECT_EQ(panel.Indicator1[row.lamp].backColor(), seen.lamp) << row.text;
                }
    }
}

// With 0xFF all bits are set, so a flag row shows its "set" text and a pair row shows the norm.
// Collecting the numbers in sets proves that no two of the 25 rows share a box or a lamp.
TEST(LvvhStatePanel, FillsAllRowsAndClearsThemWithOneKitsFields) {
    LvvhPanel panel;
    OtobrSostLVVH(panel, QByteArray(7, char(0xFF)));
    std::set<int> boxes, lamps;
    for (const LvvhRow& row : LvvhRows) {
        boxes.insert(row.text);
        lamps.insert(row.lamp);
        EXPECT_EQ(panel.textOf(row).text(), row.kind == LvvhRow::Flag ? row.set : "В норме") << row.text;
        EXPECT_EQ(panel.lampOf(row).backColor(), Lit);
    }
    EXPECT_EQ(boxes.size(), 25u);
    EXPECT_EQ(lamps.size(), 25u);
    EXPECT_EQ(panel.Labels[0].caption(), "БАЦП");
    EXPECT_EQ(panel.Labels[24].caption(), "Контроль ФПУ");

    std::array<Label, 10> fields;
    for (Label& field : fields)
        field.setCaption("x");
    // Each kit owns five of the ten fields. Passing the second five must clear those and leave the
    // first five at "x".
    ClearSostLVVH(panel, std::span<Label, 5>{fields.data() + 5, 5});
    for (int at = 0; at < 10; ++at)
        EXPECT_EQ(fields[at].caption(), at < 5 ? "x" : "") << at;
    for (const LvvhRow& row : LvvhRows) {
        EXPECT_EQ(panel.textOf(row).text(), "");
        EXPECT_EQ(panel.lampOf(row).backColor(), Ground);
    }
}

// ---- the windows on the sample station ----

/// A height as a window shows it, within the simulated meters' scatter of the story's height.
MATCHER_P(HeightNear, metres, "") {
    // An empty or non-numeric caption fails here, whatever the height. The tolerance is a tenth of
    // the expected height: for 450 a caption from 405 to 495 matches.
    bool number = false;
    const double shown = arg.toDouble(&number);
    return number && std::abs(shown - metres) <= metres * 0.1;
}

// The last number of each cloud line is the height the tests expect at that place: 450 in the
// middle, 300 at the first end and 600 at the second.
constexpr auto Story = "seed 1\nwind 0 1 250 4.0 0.4\nwind 0 2 250 4.0 0.4\n"
                       "cloud 0 0 450\ncloud 0 1 300\ncloud 0 2 600\n";

// Holds the running station and both forms. The forms refer to the station and the poll round that
// live in the rig, so they are declared after it and are destroyed before it.
class CloudWindows : public testing::Test {
protected:
    void SetUp() override {
        // The story has to be given before the start. If the start fails, the ASSERT ends SetUp
        // and the test body does not run, so the null poll is not used.
        rig.setStory(Story);
        ASSERT_TRUE(rig.start());
        rig.runUntil("2031-03-14 10:16:00");
        poll = &rig.program->cycle().poll();
        form3 = std::make_unique<Form3>(rig.station(), *poll);
        form9 = std::make_unique<Form9>(rig.station(), *poll);
    }

    Workstation& station() { return rig.station(); }
    IzmeritSlot& kit(Place place, Kit kit) { return station().sensors.DatchikNGO[place][kit]; }
    // Opens the dialog for place 0 (middle), 1 (first end) or 2 (second end). The index has to be
    // set first, as it tells the form which place it is for.
    void open3(int index) {
        station().IndexIzm = index;
        form3->open();
    }
    void open9(int index) {
        station().IndexIzm = index;
        form9->open();
    }
    // Moves the simulated clock without waiting. The polling due in these seconds happens inside
    // the call, so answers can be checked straight after it.
    void runFor(int seconds) { rig.clock.advance(std::chrono::seconds{seconds}); }
    QStringList journal() { return rig.journal(Today); }

    ObserverRig rig;
    PollRound* poll = nullptr;
    std::unique_ptr<Form3> form3;
    std::unique_ptr<Form9> form9;
};

// An expected text that starts with "~" is a height to be matched within the scatter, and any
// other text has to be equal. Members are named by pointer so that one loop can check three
// different frames.
TEST_F(CloudWindows, KitDialogShowsTheKitInUseInTheFrameOfItsTypeWhileItIsActive) {
    struct Case {
        int place;
        const char* main;
        const char* reserve;
        Frame Form3::*frame;
        std::vector<std::pair<Label Form3::*, QString>> fields;
    };
    const Case cases[] = {
        {0,
         "Основной (ЛВВХ)",
         "Резервный (ПРОМИНЬ)",
         &Form3::Frame1,
         {{&Form3::Label3, "Есть"}, {&Form3::Label5, "~450"}, {&Form3::lb_2s, "Нет"}, {&Form3::lb_3s, "Нет"}}},
        {1, "Основной (ДВО)", "Резервный (ДВО)", &Form3::Frame2, {{&Form3::Label2, "Есть"}, {&Form3::Label4, "~300"}}},
        {2,
         "Основной (ПРОМИНЬ)",
         "Резервный (ЛВВХ)",
         &Form3::FramePromin,
         {{&Form3::LPromIsObl, "Есть"}, {&Form3::LPromVNGO, "~600"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        const Place place = static_cast<Place>(c.place);
        open3(c.place);
        Form3& w = *form3;
        EXPECT_TRUE(w.isActive());
        EXPECT_EQ(w.Caption.caption(), "Управление измерителем - " + kit(place, Kit::Main).Name_Param);
        EXPECT_EQ(w.kits.Option1.index(), 1);
        EXPECT_EQ(w.kits.Option1.items()[1].text, c.main);
        EXPECT_EQ(w.kits.Option1.items()[2].text, c.reserve);
        EXPECT_EQ(w.kits.LabelW.caption(), "Измеритель исправен");
        EXPECT_EQ(w.kits.LabelW.foreColor(), Green);
        for (Frame* frame : {&w.Frame1, &w.Frame2, &w.FramePromin})
            EXPECT_EQ(frame->isVisible(), frame == &(w.*c.frame));

        // Another window over it: the answers pass it by.
        station().windows.opened("FormMSG");
        // The kits go on being polled for these 20 seconds, yet the covered dialog takes nothing:
        // its fields stay empty, except for the two that read "Нет" from the opening on.
        runFor(20);
        for (const auto& [field, text] : c.fields)
            EXPECT_EQ((w.*field).caption(), field == &Form3::lb_2s || field == &Form3::lb_3s ? "Нет" : "");
        station().windows.closed("FormMSG");
        runFor(20);
        for (const auto& [field, text] : c.fields) {
            if (text.startsWith('~')) {
                EXPECT_THAT((w.*field).caption(), HeightNear(text.mid(1).toDouble()));
            } else {
                EXPECT_EQ((w.*field).caption(), text);
            }
        }
        // Only the ДВО frame, shown for place 1, fills Label4, and with one decimal; for the other
        // places it has to stay empty.
        EXPECT_THAT(w.Label4.caption().toStdString(), testing::MatchesRegex(c.place == 1 ? "[0-9]+\\.[0-9]" : ""));
        if (c.place == 0) {
            EXPECT_THAT(w.Label6.caption().toStdString(), testing::HasSubstr("CL"));
        }
        if (c.place == 2) {
            EXPECT_TRUE(w.lPromKadr.caption().startsWith("<PRM"));
        }
        // Closing here lets the next case open the dialog afresh for another place.
        w.CommandQ.click();
        EXPECT_FALSE(w.isShown());
    }
}

TEST_F(CloudWindows, AnotherOptionHidesTheAnswerAndCancelChangesNothing) {
    // A caption set by hand shows whether the window cleared it. The clock does not move in this
    // test, so no answer can overwrite it.
    rig.panel().L_NGO[Place::Middle].setCaption("450");
    const QStringList before = journal();
    open3(0);
    // The options are 0 for switched off, 1 for the main kit and 2 for the reserve. The state line
    // and frame describe the kit in use, so they are hidden while another option is picked.
    form3->kits.Option1.pick(2);
    EXPECT_FALSE(form3->kits.LabelW.isVisible());
    EXPECT_FALSE(form3->Frame1.isVisible());
    form3->CommandQ.click();

    EXPECT_FALSE(form3->isShown());
    EXPECT_EQ(station().sensors.ActiveNGO[Place::Middle], Kit::Main);
    EXPECT_EQ(rig.panel().L_NGO[Place::Middle].caption(), "450");
    EXPECT_EQ(journal(), before);

    // The kit in use confirmed: the window only closes.
    open3(0);
    EXPECT_TRUE(form3->Frame1.isVisible()); // each opening starts afresh
    form3->CommandV.click();
    EXPECT_FALSE(form3->isShown());
    EXPECT_EQ(rig.panel().L_NGO[Place::Middle].caption(), "450");
    EXPECT_EQ(journal(), before);
}

TEST_F(CloudWindows, EnteringTheReserveJournalsItTimesItAndTheSwitchedMeterIsPolledAlone) {
    IzmeritSlot& main = kit(Place::FirstEnd, Kit::Main);
    IzmeritSlot& reserve = kit(Place::FirstEnd, Kit::Reserve);
    // Different failure counts tell the kits apart: the reserve is made to look lost and has to be
    // reset by the choice, while the main kit's 2 has to survive it.
    main.SchetSboev = 2;
    reserve.Svyaz = false;
    reserve.SchetSboev = 4;
    rig.panel().L_NGO[Place::FirstEnd].setCaption("300");
    open3(1);
    form3->kits.Option1.pick(2);
    form3->CommandV.click();

    EXPECT_FALSE(form3->isShown());
    EXPECT_EQ(station().sensors.ActiveNGO[Place::FirstEnd], Kit::Reserve);
    EXPECT_THAT(journal(), testing::Contains(Holds("Оператор включил резервный измеритель " + reserve.NameIzm)));
    // With an empty name the journal check above would match on the fixed words alone.
    EXPECT_FALSE(reserve.NameIzm.isEmpty());
    EXPECT_EQ(station().processing.VremyaVyboraNGO, rig.clock.now());
    EXPECT_EQ(rig.panel().L_NGO[Place::FirstEnd].caption(), "");
    EXPECT_TRUE(reserve.Svyaz);
    EXPECT_EQ(reserve.SchetSboev, 0);
    // A seconds counter equal to the polling period makes the request due at once instead of a
    // full period later.
    EXPECT_EQ(reserve.SchetSek, reserve.Period_Oprosa);
    EXPECT_TRUE(main.Svyaz);
    EXPECT_EQ(main.SchetSboev, 2);

    // Both kits sit behind one switch, so only the chosen one can be asked. In 40 seconds the main
    // kit's answer count must stand still while the reserve's grows.
    const quint64 mainAnswers = poll->cloudFace(Place::FirstEnd, Kit::Main).answers;
    const quint64 reserveAnswers = poll->cloudFace(Place::FirstEnd, Kit::Reserve).answers;
    runFor(40);
    EXPECT_EQ(poll->cloudFace(Place::FirstEnd, Kit::Main).answers, mainAnswers);
    EXPECT_GT(poll->cloudFace(Place::FirstEnd, Kit::Reserve).answers, reserveAnswers);
    // The caption was cleared by the choice, so this 300 comes from a new answer of the reserve
    // kit.
    EXPECT_EQ(leadingNumber(rig.panel().L_NGO[Place::FirstEnd].caption()), 300);
}

// Choosing a kit drops its two-minute list and its minimum if it was not being polled before,
// since those readings are out of date. A kit that was polled all along keeps them. The tests
// write the minima by hand so that a reset to NoData can be seen.
TEST_F(CloudWindows, AKitThatWasNotPolledComesBackWithoutItsOldReadings) {
    runFor(60);
    auto& lists = station().processing.NGOList2Min;
    auto& minima = station().TekZnach.NGOMin2m;
    ASSERT_FALSE(lists[End::First][Kit::Main].Values.isEmpty());
    ASSERT_FALSE(lists[End::Second][Kit::Reserve].Values.isEmpty());
    const auto choose = [&](int place, int option) {
        open3(place);
        form3->kits.Option1.pick(option);
        form3->CommandV.click();
    };

    // The first end's switched meter asks only the kit in use: the main kit falls silent, then returns.
    choose(1, 2);
    runFor(30);
    // After 30 silent seconds the old values are still in the list. That makes the emptiness
    // checked below the work of the choice and not of ageing.
    ASSERT_FALSE(lists[End::First][Kit::Main].Values.isEmpty());
    minima[End::First][Kit::Main] = 300;
    choose(1, 1);
    EXPECT_TRUE(lists[End::First][Kit::Main].Values.isEmpty());
    EXPECT_EQ(minima[End::First][Kit::Main], NoData);

    // Both kits of the second end are asked whichever is in use: the reserve's readings are current.
    const qsizetype kept = lists[End::Second][Kit::Reserve].Values.size();
    minima[End::Second][Kit::Reserve] = 600;
    choose(2, 2);
    // The clock has not moved since the size was taken, so an equal size means that nothing was
    // dropped.
    EXPECT_EQ(lists[End::Second][Kit::Reserve].Values.size(), kept);
    EXPECT_EQ(minima[End::Second][Kit::Reserve], 600);

    // Switched off, then on again: nothing of before counts.
    choose(2, 0);
    runFor(20);
    choose(2, 2);
    EXPECT_TRUE(lists[End::Second][Kit::Reserve].Values.isEmpty());
}

// Switching a place off clears the minima of its own runway end, for both kits; the middle belongs
// to no end and clears none. The hand-entered height goes as well, unless manual entry is on and
// the end is the working one: here the first end keeps its 270 and the second loses it.
TEST_F(CloudWindows, SwitchingOffMarksTheKitLostAndClearsTheRunwayEndsMinima) {
    station().RabKurs = End::First;
    station().manual.RuchNGOMode = true;
    struct Case {
        int place;
        std::optional<End> end;
        bool keepsHandEntry;
    };
    const Case cases[] = {{0, std::nullopt, false}, {1, End::First, true}, {2, End::Second, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        const Place place = static_cast<Place>(c.place);
        // Filled again for each case, because the case before may have cleared them.
        for (const End end : Ends) {
            rig.panel().Ngo_Ruch[end].setCaption("270");
            station().TekZnach.NGOMin2m[end][Kit::Main] = 300;
            station().TekZnach.NGOMin2m[end][Kit::Reserve] = 330;
        }
        rig.panel().L_NGO[place].setCaption("300");
        open3(c.place);
        form3->kits.Option1.pick(0);
        form3->CommandV.click();

        EXPECT_EQ(station().sensors.ActiveNGO[place], std::nullopt);
        EXPECT_FALSE(kit(place, Kit::Main).Svyaz);
        // Four failures is the count of a kit treated as lost, so the slot looks the same as after
        // a real loss of link.
        EXPECT_EQ(kit(place, Kit::Main).SchetSboev, 4);
        EXPECT_EQ(rig.panel().L_NGO[place].caption(), "");
        EXPECT_THAT(journal(),
                    testing::Contains(Holds("Оператор отключил все измерители " + kit(place, Kit::Main).Name_Param)));
        for (const End end : Ends) {
            // For the middle c.end is empty, and an empty optional equals no end, so both ends are
            // expected unchanged.
            const bool here = c.end == end;
            EXPECT_EQ(station().TekZnach.NGOMin2m[end][Kit::Main], here ? NoData : 300);
            EXPECT_EQ(station().TekZnach.NGOMin2m[end][Kit::Reserve], here ? NoData : 330);
            EXPECT_EQ(rig.panel().Ngo_Ruch[end].caption(), here && !c.keepsHandEntry ? "" : "270");
        }
    }
    // Off, the place's kits are asked no more; on again, the kit starts clean.
    const quint64 answers = poll->cloudFace(Place::Middle, Kit::Main).answers;
    runFor(40);
    EXPECT_EQ(poll->cloudFace(Place::Middle, Kit::Main).answers, answers);
    open3(0);
    // With no kit in use there is no state to report, so the line is hidden.
    EXPECT_FALSE(form3->kits.LabelW.isVisible());
    form3->kits.Option1.pick(1);
    form3->CommandV.click();
    EXPECT_TRUE(kit(Place::Middle, Kit::Main).Svyaz);
    EXPECT_EQ(kit(Place::Middle, Kit::Main).SchetSboev, 0);
}

TEST_F(CloudWindows, RequestsAskTheKitInUseAndOnlyIt) {
    open3(1);
    runFor(20);
    ASSERT_EQ(form3->Label2.caption(), "Есть");
    IzmeritSlot& main = kit(Place::FirstEnd, Kit::Main);
    // The counter is put to 0 so that the click visibly raises it to the period. The old answer is
    // cleared at once and comes back only with the next one, so a stale value cannot pass for a
    // new one.
    main.SchetSek = 0;
    form3->Command1[0].click();
    EXPECT_EQ(main.SchetSek, main.Period_Oprosa);
    EXPECT_EQ(form3->Label2.caption(), "");
    EXPECT_EQ(form3->Label4.caption(), "");
    runFor(10);
    EXPECT_EQ(form3->Label2.caption(), "Есть");
    form3->CommandQ.click();

    // The ПРОМИНЬ frame's "Запрос" asks its kit as the others do.
    open3(2);
    runFor(20);
    ASSERT_THAT(form3->LPromVNGO.caption(), HeightNear(600));
    IzmeritSlot& promin = kit(Place::SecondEnd, Kit::Main);
    promin.SchetSek = 0;
    form3->bPromZapros.click();
    EXPECT_EQ(promin.SchetSek, promin.Period_Oprosa);
    EXPECT_EQ(form3->LPromVNGO.caption(), "");
    runFor(10);
    EXPECT_THAT(form3->LPromVNGO.caption(), HeightNear(600));
    form3->CommandQ.click();

    // With no kit in use there is nothing to ask.
    station().sensors.ActiveNGO[Place::Middle] = std::nullopt;
    open3(0);
    // Zero in both slots lets the check below notice a request to either kit.
    for (const Kit k : Kits)
        kit(Place::Middle, k).SchetSek = 0;
    form3->Command1[1].click();
    form3->bPromZapros.click();
    for (const Kit k : Kits)
        EXPECT_EQ(kit(Place::Middle, k).SchetSek, 0);
}

// A simulated kit has a type name but no frame of its own. An absent one loses its type name, and
// its option is disabled. In the service window the absent kit's option and request button are
// hidden, although the journal still records service for its slot.
TEST_F(CloudWindows, AnAbsentKitIsDisabledAndASimulatedOneHasNoFrame) {
    kit(Place::FirstEnd, Kit::Main).Tip = IzmTip::Imit;
    kit(Place::FirstEnd, Kit::Reserve).Tip = IzmTip::None;
    open3(1);
    EXPECT_EQ(form3->kits.Option1.items()[1].text, "Основной (имитатор)");
    EXPECT_EQ(form3->kits.Option1.items()[2].text, "Резервный");
    EXPECT_FALSE(form3->kits.Option1.items()[2].enabled);
    for (Frame* frame : {&form3->Frame1, &form3->Frame2, &form3->FramePromin})
        EXPECT_FALSE(frame->isVisible());
    form3->CommandQ.click();

    open9(1);
    EXPECT_EQ(form9->FrameOsn.caption(), "Основной (имитатор)");
    EXPECT_EQ(form9->FrameRes.caption(), "Измеритель ОТСУТСТВУЕТ");
    EXPECT_FALSE(form9->Option2.isVisible());
    EXPECT_FALSE(form9->Command2.isVisible());
    EXPECT_THAT(journal(), testing::Contains(Holds("Измеритель " + kit(Place::FirstEnd, Kit::Reserve).NameIzm +
                                                   " на сервисном обслуживании")));
    // Hidden, and were it reached, it would ask nothing.
    IzmeritSlot& absent = kit(Place::FirstEnd, Kit::Reserve);
    absent.SchetSek = 0;
    form9->Command2.click();
    EXPECT_EQ(absent.SchetSek, 0);
    EXPECT_FALSE(absent.requestedAtOnce);
}

// Fields 0 to 4 belong to the main kit and 5 to 9 to the reserve, each starting with the raw
// answer, then whether there is cloud, then the height. Both kits stand at the same place, so both
// are expected near 450.
TEST_F(CloudWindows, ServiceWindowIsLiveWithTheStatePanelAndTheHeater) {
    open9(0);
    Form9& w = *form9;
    EXPECT_EQ(w.Caption.caption(), "ВНГО середина(сервис)");
    EXPECT_THAT(journal(), testing::Contains(Holds("Измеритель " + kit(Place::Middle, Kit::Main).NameIzm +
                                                   " на сервисном обслуживании")));
    EXPECT_THAT(journal(), testing::Contains(Holds("Измеритель " + kit(Place::Middle, Kit::Reserve).NameIzm +
                                                   " на сервисном обслуживании")));
    EXPECT_EQ(w.FrameOsn.caption(), "Основной (ЛВВХ)");
    EXPECT_EQ(w.FrameRes.caption(), "Резервный (ПРОМИНЬ)");
    EXPECT_TRUE(w.frLVVXStatus.isVisible());
    EXPECT_FALSE(w.frProminStatus.isVisible());
    // The two options are separate controls with one item each. An option that is off has the
    // index Choice::None and not 0.
    EXPECT_EQ(w.Option1.index(), 0);
    EXPECT_EQ(w.Option2.index(), Choice::None);
    // Both kits are asked at once.
    runFor(5);
    EXPECT_TRUE(w.lDiv[0].caption().contains("CL"));
    EXPECT_EQ(w.lDiv[1].caption(), "Есть");
    EXPECT_THAT(w.lDiv[2].caption(), HeightNear(450));
    EXPECT_EQ(w.lDiv[3].caption(), "Нет");
    EXPECT_EQ(w.lDiv[4].caption(), "Нет");
    EXPECT_EQ(w.lind.caption(), "Измеритель исправен");
    EXPECT_EQ(w.lind.foreColor(), Green);
    EXPECT_TRUE(w.lDiv[5].caption().startsWith("<PRM"));
    EXPECT_EQ(w.lDiv[6].caption(), "Есть");
    EXPECT_THAT(w.lDiv[7].caption(), HeightNear(450));
    EXPECT_EQ(w.lind2.caption(), "Измеритель исправен");
    // The simulated ceilometer reports itself sound: every row reads its first text, with a green lamp.
    for (const LvvhRow& row : LvvhRows)
        EXPECT_FALSE(w.frLVVXStatus.textOf(row).text().isEmpty()) << row.text;
    // These indexes count from 0, so Text[4] is box 5 of the panel.
    EXPECT_EQ(w.frLVVXStatus.Text[0].text(), "Исправно");
    EXPECT_EQ(w.frLVVXStatus.Text[2].text(), "Чистое");
    EXPECT_EQ(w.frLVVXStatus.Text[4].text(), "В норме");  // bits 5 and 6 of 26
    EXPECT_EQ(w.frLVVXStatus.Text[7].text(), "В норме");  // bits 4 and 5 of 27
    EXPECT_EQ(w.frLVVXStatus.Text[18].text(), "Включен"); // bit 1 of 31
    EXPECT_EQ(w.frLVVXStatus.Text[21].text(), "Есть");    // bit 5 of 31
    EXPECT_EQ(w.frLVVXStatus.Text[22].text(), "В норме"); // bits 0 and 1 of 32
    EXPECT_EQ(w.frLVVXStatus.Text[23].text(), "В норме"); // bits 2 and 3 of 32
    for (int lamp : {0, 7, 23})
        EXPECT_EQ(w.frLVVXStatus.Indicator1[lamp].backColor(), Lit) << lamp;
    // The heater state 3 of the ПРОМИНЬ.
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(w.Label27[row].backColor(), HeaterGood);
        EXPECT_EQ(w.label28[row].foreColor(), HeaterGood);
    }
    EXPECT_EQ(w.label28[0].caption(), "Подогрев включен");
    EXPECT_EQ(w.label28[1].caption(), "Схема подогрева исправна");
}

TEST_F(CloudWindows, TheTwoOptionsTakeTurnsAndDecideWhoseStateFillsThePanel) {
    open9(2); // a ПРОМИНЬ main, a ЛВВХ reserve
    Form9& w = *form9;
    // The chosen kit's type decides which state frame is visible: the main kit here is a ПРОМИНЬ,
    // so its frame is shown and the ЛВВХ panel is hidden and empty.
    EXPECT_FALSE(w.frLVVXStatus.isVisible());
    EXPECT_TRUE(w.frProminStatus.isVisible());
    runFor(3);
    EXPECT_EQ(w.frLVVXStatus.Text[0].text(), ""); // the main kit's option is on, and it is no ЛВВХ
    EXPECT_EQ(w.lDiv[6].caption(), "Есть");

    IzmeritSlot& reserve = kit(Place::SecondEnd, Kit::Reserve);
    // The reserve is made to look lost, so that picking its option has something to reset.
    reserve.Svyaz = false;
    reserve.SchetSboev = 4;
    w.Option2.pick(0);
    EXPECT_EQ(w.Option1.index(), Choice::None);
    EXPECT_TRUE(w.frLVVXStatus.isVisible());
    EXPECT_FALSE(w.frProminStatus.isVisible());
    // Picking an option clears the fields of the kit picked and leaves the other kit's alone; the
    // picked kit is asked at once and fills them again within the next three seconds.
    EXPECT_EQ(w.lDiv[6].caption(), "");
    EXPECT_NE(w.lDiv[2].caption(), "");
    EXPECT_EQ(reserve.SchetSek, reserve.Period_Oprosa);
    EXPECT_TRUE(reserve.Svyaz);
    EXPECT_EQ(reserve.SchetSboev, 0);
    runFor(3);
    EXPECT_EQ(w.lDiv[6].caption(), "Есть");
    EXPECT_EQ(w.frLVVXStatus.Text[0].text(), "Исправно");

    w.Option1.pick(0);
    EXPECT_EQ(w.Option2.index(), Choice::None);
    EXPECT_TRUE(w.frProminStatus.isVisible());
    EXPECT_EQ(w.lDiv[2].caption(), "");
    EXPECT_EQ(w.frLVVXStatus.Text[0].text(), "");
    // Emptied by hand, so that a height found here later must come from an answer received after
    // the switch back.
    w.lDiv[7].setCaption({});
    runFor(20);
    // The reserve's answers go on filling its fields, but no longer the panel.
    EXPECT_THAT(w.lDiv[7].caption(), HeightNear(600));
    EXPECT_EQ(w.frLVVXStatus.Text[0].text(), "");
    EXPECT_THAT(w.lDiv[2].caption(), HeightNear(600));
}

// A lost link is reported for a place and a kit, and the window must react only when the place is
// its own. Losses at the first end and in the middle change nothing here; one at the second end
// turns the reserve's line and leaves the main kit's as it was.
TEST_F(CloudWindows, ALossMarksTheServiceWindowOnlyForItsOwnPlace) {
    open9(2);
    runFor(3);
    ASSERT_EQ(form9->lind.caption(), "Измеритель исправен");
    poll->ResetSvyazNGO(Place::FirstEnd, Kit::Main);
    poll->ResetSvyazNGO(Place::Middle, Kit::Reserve);
    EXPECT_EQ(form9->lind.caption(), "Измеритель исправен");
    EXPECT_EQ(form9->lind2.caption(), "Измеритель исправен");
    // The raw answer is kept to prove, at the end, that the field held something before it was
    // cleared.
    const QString answer = form9->lDiv[5].caption();
    form9->ClearSostLVVH(Kit::Reserve);
    poll->ResetSvyazNGO(Place::SecondEnd, Kit::Reserve);
    EXPECT_EQ(form9->lind2.caption(), "Измеритель неисправен");
    EXPECT_EQ(form9->lind2.foreColor(), DarkRed);
    EXPECT_EQ(form9->lDiv[5].caption(), ""); // a loss brings back no old answer
    EXPECT_EQ(form9->lind.caption(), "Измеритель исправен");
    EXPECT_FALSE(answer.isEmpty());
}

TEST_F(CloudWindows, ClosingTheServiceWindowEndsTheServiceAndTheNextOpeningStartsAfresh) {
    // A disabled height field and a set service flag are put in by hand, so that closing the
    // window has to undo both.
    rig.panel().L_NGO[Place::Middle].setEnabled(false);
    kit(Place::Middle, Kit::Main).Servis = true;
    open9(0);
    form9->Option2.pick(0);
    runFor(3);
    form9->closeWindow();

    EXPECT_FALSE(form9->isShown());
    EXPECT_TRUE(rig.panel().L_NGO[Place::Middle].isEnabled());
    EXPECT_FALSE(kit(Place::Middle, Kit::Main).Servis);
    EXPECT_THAT(journal().last().toStdString(),
                testing::EndsWith("Сервисное обслуживание измерителя ВНГО середина закончено "));

    // The clock stands still after this opening, so what is checked below is the starting state:
    // main option on, heating shown as off and all ten fields empty, with nothing kept from the
    // reserve chosen before.
    open9(0);
    EXPECT_EQ(form9->Option1.index(), 0);
    EXPECT_EQ(form9->Option2.index(), Choice::None);
    EXPECT_TRUE(form9->frLVVXStatus.isVisible());
    EXPECT_FALSE(form9->frProminStatus.isVisible());
    EXPECT_EQ(form9->label28[0].caption(), "Подогрев выключен");
    EXPECT_EQ(form9->Label27[0].backColor(), DarkRed);
    for (const Label& field : form9->lDiv)
        EXPECT_EQ(field.caption(), "");
}

// A notice that stood over the window and was acknowledged starts no second service and keeps the observer's choice.
TEST_F(CloudWindows, ANoticeOverTheServiceWindowStartsNoSecondService) {
    open9(0);
    form9->Option2.pick(0);
    // With nobody present the notice stays open and covers the window until reply() answers it
    // below.
    rig.person->present = false;
    {
        const Notices::Unattended unattended{station().notices};
        station().notices.ShowMSG("Проверка");
    }
    EXPECT_FALSE(form9->isActive());
    station().notices.reply(true);

    EXPECT_TRUE(form9->isActive());
    // Opening writes one service record for each of the two kits. A second service started by the
    // return of focus would make four.
    EXPECT_EQ(journal().filter(" на сервисном обслуживании").size(), 2);
    EXPECT_EQ(form9->Option1.index(), Choice::None);
    EXPECT_EQ(form9->Option2.index(), 0);
}

// The screens are Qt widgets that mirror the forms and are looked up by object name, so renaming a
// widget breaks this test. A click or a close on the screen has to reach the form, and what the
// form shows has to appear on the screen.
TEST_F(CloudWindows, TheScreensFollowTheirWindows) {
    Form3Window screen3{*form3};
    open3(0);
    runFor(3);
    EXPECT_TRUE(screen3.isVisible());
    EXPECT_TRUE(screen3.findChild<QGroupBox*>("Frame1")->isVisible());
    EXPECT_FALSE(screen3.findChild<QGroupBox*>("Frame2")->isVisible());
    EXPECT_EQ(screen3.findChild<QLabel*>("Label5")->text(), form3->Label5.caption());
    EXPECT_THAT(form3->Label5.caption(), HeightNear(450));
    EXPECT_TRUE(screen3.findChild<QPushButton*>("CommandV")->isDefault());
    // Rejecting the screen has to close the form behind it too, or the form would remain open
    // without a screen.
    screen3.reject(); // Esc: "Отмена"
    EXPECT_FALSE(screen3.isVisible());
    EXPECT_FALSE(form3->isShown());

    Form9Window screen9{*form9};
    open9(0);
    runFor(3);
    EXPECT_EQ(screen9.windowTitle(), "ВНГО середина(сервис)");
    EXPECT_EQ(screen9.findChild<QPlainTextEdit*>("Text1")->toPlainText(), "Исправно");
    auto* reserveOption = screen9.findChild<QRadioButton*>("Option2");
    auto* mainOption = screen9.findChild<QRadioButton*>("Option1");
    EXPECT_TRUE(mainOption->isChecked());
    reserveOption->click();
    EXPECT_TRUE(reserveOption->isChecked());
    EXPECT_FALSE(mainOption->isChecked());
    reserveOption->click(); // an option on stays on
    EXPECT_TRUE(reserveOption->isChecked());
    EXPECT_EQ(form9->Option2.index(), 0);
    EXPECT_TRUE(screen9.findChild<QGroupBox*>("frProminStatus")->isVisible());
    // Each lamp stands beside its text, not over it, in both panels.
    QCoreApplication::processEvents();
    // Two widgets stand beside each other when their horizontal ranges do not overlap, whichever
    // comes first. geometry() is relative to the parent, so this holds for a lamp and a text with
    // a common parent.
    const auto beside = [&screen9](const QString& lampName, const QString& textName) {
        const QRect lamp = screen9.findChild<QWidget*>(lampName)->geometry();
        const QRect text = screen9.findChild<QWidget*>(textName)->geometry();
        return lamp.right() < text.left() || text.right() < lamp.left();
    };
    for (int row = 0; row < 2; ++row)
        EXPECT_TRUE(beside(QString{"Label27_%1"}.arg(row), QString{"label28_%1"}.arg(row))) << row;
    for (const LvvhRow& row : LvvhRows)
        EXPECT_TRUE(beside(QString{"Indicator1_%1"}.arg(row.lamp), QString{"Text%1"}.arg(row.text))) << row.text;
    screen9.close();
    EXPECT_FALSE(form9->isShown());
}

// With one kit absent, part of its frame is hidden and the layout could close up. The captions
// must then still be wide enough, keep off their fields and stand level with the other frame's.
TEST_F(CloudWindows, TheServiceWindowsCaptionsStandClearOfTheirFieldsWhicheverKitIsMissing) {
    // Caption and field of each row, the main kit's then the reserve kit's.
    const std::array<std::pair<int, int>, 10> rows{
        {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {7, 5}, {6, 6}, {5, 7}, {8, 8}, {9, 9}}};
    const struct {
        const char* what;
        std::optional<Kit> missing;
    } cases[] = {{"both kits", std::nullopt}, {"no reserve kit", Kit::Reserve}, {"no main kit", Kit::Main}};
    for (const auto& [what, missing] : cases) {
        // The type is saved here and put back at the end of the loop, because all three cases
        // share one station.
        std::optional<std::pair<Kit, IzmTip>> kept;
        if (missing) {
            kept = {*missing, kit(Place::Middle, *missing).Tip};
            kit(Place::Middle, *missing).Tip = IzmTip::None;
        }
        // The screen is built after the kit's type has been changed, and a new one is made for
        // each case, so no layout carries over.
        Form9Window screen{*form9};
        open9(0);
        // Layouts are settled by queued events; without this the widgets would not yet have their
        // final places and sizes.
        QCoreApplication::processEvents();
        ASSERT_EQ(form9->Command2.isVisible(), missing != Kit::Reserve) << what;
        // Caption and field can have different parents, so both rectangles are mapped to the
        // screen's own coordinates before they are compared.
        const auto placeOf = [&screen](const QWidget* widget) {
            return QRect{widget->mapTo(&screen, QPoint{}), widget->size()};
        };
        std::array<QRect, 10> captions;
        for (int row = 0; row < 10; ++row) {
            const auto* caption = screen.findChild<QWidget*>(QString{"Label2_%1"}.arg(rows[row].first));
            // The field's sunken box around its text.
            const QWidget* field = screen.findChild<QWidget*>(QString{"lDiv_%1"}.arg(rows[row].second))->parentWidget();
            captions[row] = placeOf(caption);
            // A caption narrower than its minimum would have been squeezed by the layout and its
            // text cut off.
            EXPECT_GE(caption->width(), caption->minimumWidth()) << what << ", row " << row;
            EXPECT_FALSE(captions[row].intersects(placeOf(field))) << what << ", row " << row;
        }
        // The two frames' rows stand level, as with both kits.
        for (int row = 0; row < 5; ++row)
            EXPECT_EQ(captions[row].top(), captions[row + 5].top()) << what << ", row " << row;
        screen.close();
        if (kept) kit(Place::Middle, kept->first).Tip = kept->second;
    }
}

} // namespace
} // namespace nuvra::observer
