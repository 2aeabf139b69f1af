/*
 * Opens the two wind windows, works their options, buttons and texts as an operator would, and
 * compares the captions, the station's state and the journal. WindRig runs the whole observer
 * against the simulator, where answers come as time is moved on. WindKits has only a station and a
 * poll round on a scripted exchange, for kits and answers that the simulated station does not
 * give. IndexIzm tells a window which runway end it serves, so it has to be set before the window
 * opens.
 */
#include "common/colors.h"
#include "observer/base/label_marks.h"
#include "observer/dialogs/wind_dialog.h"
#include "observer/dialogs/wind_service.h"
#include "tests/support/observer_rig.h"
#include "tests/support/scripted_exchange.h"

// The wind kits' windows: the kit in use at a runway end, and the service window of both kits.
namespace nuvra::observer {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

constexpr auto Today = "2031_03/14_03";

/// A whole observer with the wind windows of its runway ends.
struct WindRig : testing::Test {
    // By 10:15:20 the kits have answered, so the tests begin with their links up. A failed start
    // ends the test here, before its body runs.
    void SetUp() override {
        ASSERT_TRUE(rig.start());
        run("10:15:20");
    }
    // The times are absolute, so within a test they have to go forward.
    void run(const QString& time) { rig.runUntil("2031-03-14 " + time); }
    Workstation& station() { return rig.station(); }
    PollRound& poll() { return rig.program->cycle().poll(); }
    IzmeritSlot& kit(End end, Kit kit) { return station().sensors.DatchikWIND[end][kit]; }
    /// The journal's texts, without their times.
    QStringList journal() {
        QStringList texts;
        // The first nine characters of a record are its time and the space after it.
        for (const QString& record : rig.journal(Today))
            texts += record.mid(9);
        return texts;
    }
    void open(Form2& window, int end) {
        // Set before each opening: 1 is the first runway end, 2 the second. The service window
        // leaves 0 behind when it closes.
        station().IndexIzm = end;
        window.open();
    }

    ObserverRig rig;
};

/// The speed that a МАРК-60 line gives, from its digits.
double speedOfLine(const QString& line) {
    // The three digits after "/A" are tenths: "/A050090" gives 050, or 5.0. The direction is the
    // next three digits, here 090.
    return line.mid(2, 3).toInt() / 10.0;
}

TEST_F(WindRig, TheDialogFollowsTheKitInUseAndShowsItsAnswersWhileActive) {
    Form2 form{station(), poll()};
    open(form, 1);
    EXPECT_TRUE(form.isActive());
    EXPECT_EQ(form.Caption.caption(), "Управление измерителем - " + kit(End::First, Kit::Main).NameIzm);
    // The options are 0 for no kit, 1 for the main and 2 for the reserve one.
    EXPECT_EQ(form.Option1.index(), 1);
    EXPECT_EQ(form.Option1.items()[1].text, "Основной (МАРК 60)");
    EXPECT_EQ(form.Option1.items()[2].text, "Резервный (МАРК 60)");
    EXPECT_EQ(form.LabelW.caption(), "Измеритель исправен");
    EXPECT_EQ(form.LabelW.foreColor(), color::Green);
    EXPECT_TRUE(form.Frame3.isVisible());
    EXPECT_FALSE(form.Frame2.isVisible());
    EXPECT_FALSE(form.Frame1.isVisible());

    run("10:15:30");
    // The checks that follow cut digits out of this line, so the test stops if none has come.
    ASSERT_TRUE(form.lbKadr.caption().startsWith("/A")) << form.lbKadr.caption().toStdString();
    // The simulated wind varies, so the exact comparison is with the line on show; the story's
    // wind only bounds it loosely.
    EXPECT_DOUBLE_EQ(form.lbSpeed.caption().toDouble(), speedOfLine(form.lbKadr.caption()));
    EXPECT_NEAR(form.lbSpeed.caption().toDouble(), 4.0, 1.5);
    // The remainder turns a line's 360 into the 0 that the dialog shows.
    EXPECT_EQ(form.lbDir.caption().toInt(), form.lbKadr.caption().mid(5, 3).toInt() % 360);

    // "Запрос" empties the values and has the kit asked in the next pass; its answer fills them again.
    IzmeritSlot& main = kit(End::First, Kit::Main);
    form.cmMARK.click();
    // The counter of seconds is set to the full period, which makes the kit due in the next pass
    // without waiting.
    EXPECT_EQ(main.SchetSek, main.Period_Oprosa);
    EXPECT_EQ(form.lbKadr.caption(), "");
    EXPECT_EQ(form.lbSpeed.caption(), "");
    EXPECT_EQ(form.lbDir.caption(), "");
    run("10:15:32");
    EXPECT_TRUE(form.lbKadr.caption().startsWith("/A"));

    // A window over the dialog keeps the instruments out of it.
    station().windows.opened("Notice");
    // The click still empties the values, but while another window is open the answers that arrive
    // are not written into the dialog.
    form.cmMARK.click();
    run("10:15:40");
    EXPECT_EQ(form.lbKadr.caption(), "");
    station().windows.closed("Notice");

    form.Command2.click();
    EXPECT_FALSE(form.isShown());
}

TEST_F(WindRig, TheReserveM63IsChosenWithItsJournalLineAndShowsItsMeasurements) {
    Form2 form{station(), poll()};
    open(form, 2);
    EXPECT_EQ(form.Option1.items()[2].text, "Резервный (M - 63)");
    // State and frame belong to the kit in use, so they vanish as soon as another option is
    // picked, even before it is confirmed.
    form.Option1.pick(2);
    EXPECT_FALSE(form.LabelW.isVisible());
    EXPECT_FALSE(form.Frame3.isVisible());
    form.Command1.click();
    EXPECT_FALSE(form.isShown());
    // The choice takes effect with "Ввод": only now does the station change its active kit and the
    // journal get its line.
    EXPECT_EQ(station().sensors.ActiveWIND[End::Second], Kit::Reserve);
    EXPECT_THAT(journal(), Contains("Оператор включил резервный измеритель ветра рабочего старта 070"));
    EXPECT_TRUE(kit(End::Second, Kit::Reserve).Svyaz);
    EXPECT_TRUE(station().panel.Winder1[End::Second].isVisible());

    run("10:15:40");
    open(form, 2);
    EXPECT_EQ(form.Option1.index(), 2);
    EXPECT_TRUE(form.Frame2.isVisible());
    EXPECT_FALSE(form.Frame3.isVisible());
    run("10:16:00");
    // Either range may be on when the time is reached, as the simulated wind decides it.
    EXPECT_THAT((QStringList{"0 - 180", "0 - 360"}), Contains(form.Label3.caption()));
    EXPECT_NEAR(form.Label2.caption().toDouble(), 4.0, 1.5);
    EXPECT_FALSE(form.Label4.caption().isEmpty());
    EXPECT_EQ(form.lbKadr.caption(), "") << "the main МАРК-60 is still asked, but its option is not on";
}

TEST_F(WindRig, SwitchingAnEndOffClearsItsWindAndNoKitOfItIsAskedAgain) {
    run("10:17:00");
    // The end must have a wind first, or the check that it is cleared would prove nothing.
    ASSERT_NE(station().TekZnach.VeterZnach[End::Second][Kit::Main].Vsr2m, NoData);
    int answers = 0;
    // This end has a МАРК-60 and an M-63, which report through different signals; both are counted
    // so that neither can go on unnoticed.
    QObject::connect(&poll(), &PollRound::mark60Shown, [&answers](End end, Kit) { answers += end == End::Second; });
    QObject::connect(&poll(), &PollRound::m63Shown, [&answers](End end, Kit) { answers += end == End::Second; });

    Form2 form{station(), poll()};
    open(form, 2);
    form.Option1.pick(0);
    form.Command1.click();
    EXPECT_EQ(station().sensors.ActiveWIND[End::Second], std::nullopt);
    EXPECT_THAT(journal(), Contains("Оператор отключил все измерители ветра рабочего старта 070"));
    EXPECT_FALSE(station().panel.Winder1[End::Second].isVisible());
    EXPECT_EQ(station().panel.L_Vsr2m[End::Second].caption(), "");
    EXPECT_EQ(station().panel.L_FMin2m[End::Second].caption(), "");
    // Both kits lose their wind, not only the one that was in use.
    for (const Kit each : Kits) {
        const WindValues& wind = station().TekZnach.VeterZnach[End::Second][each];
        EXPECT_EQ(wind.Fsr2m, NoData);
        for (float value : {wind.Vsr2m, wind.Vmax2m, wind.Vp2m, wind.vpmax2m, wind.Vprod2m, wind.vprodmax2m})
            EXPECT_EQ(value, NoData);
    }
    // Taken after the switching off, so answers that came before do not count. The minute that
    // follows must add none.
    const int before = answers;
    run("10:18:00");
    EXPECT_EQ(answers, before);
    EXPECT_EQ(station().TekZnach.VeterZnach[End::Second][Kit::Main].Vsr2m, NoData);
    EXPECT_NE(station().TekZnach.VeterZnach[End::First][Kit::Main].Vsr2m, NoData) << "the other end goes on";
}

TEST_F(WindRig, CancelAndConfirmingTheKitInUseChangeNothing) {
    Form2 form{station(), poll()};
    const int lines = journal().size();
    open(form, 1);
    // Picking an option changes only the dialog; cancelling leaves the main kit active and writes
    // nothing.
    form.Option1.pick(0);
    form.Command2.click();
    EXPECT_FALSE(form.isShown());
    EXPECT_EQ(station().sensors.ActiveWIND[End::First], Kit::Main);

    open(form, 1);
    EXPECT_EQ(form.Option1.index(), 1) << "a choice that was not confirmed is gone";
    EXPECT_TRUE(form.LabelW.isVisible());
    // Confirming the kit already in use must not restart its averages or add a journal line.
    form.Command1.click();
    EXPECT_FALSE(form.isShown());
    EXPECT_EQ(station().sensors.ActiveWIND[End::First], Kit::Main);
    EXPECT_EQ(journal().size(), lines);
    EXPECT_NE(station().TekZnach.VeterZnach[End::First][Kit::Main].Fsr2m, NoData);
}

TEST_F(WindRig, OnlyAWindMarkedAsTypedByHandRestartsTheAveragesWhenAWindowCloses) {
    Panel& panel = station().panel;
    Form2 dialog{station(), poll()};
    Form8 service{station(), poll()};
    // Both ways of closing go through the same steps below: cancelling the dialog and closing the
    // service window.
    const std::function<void()> closings[] = {
        [&] {
            open(dialog, 1);
            dialog.Command2.click();
        },
        [&] {
            station().IndexIzm = 1;
            service.open();
            service.closeWindow();
        },
    };
    for (const auto& openAndClose : closings) {
        // Stale wind is painted red, and the next sample takes the red back; the labels stay transparent.
        panel.L_Fsr2m[End::First].setBackColor(color::Red);
        // Three seconds bring the main kit's next sample. In the second pass it also restores the
        // wind that the first pass cleared, which the check after closing relies on.
        rig.clock.advance(std::chrono::seconds{3});
        ASSERT_EQ(panel.L_Fsr2m[End::First].backColor(), color::LightCyan);
        ASSERT_FALSE(panel.L_Fsr2m[End::First].isOpaque());
        // The label was red and is normal again, so this closing finds no mark and must leave the
        // averages alone.
        openAndClose();
        EXPECT_NE(station().TekZnach.VeterZnach[End::First][Kit::Main].Fsr2m, NoData) << "no wind typed by hand";

        MarkVeterRuch(panel, End::First);
        openAndClose();
        EXPECT_EQ(station().TekZnach.VeterZnach[End::First][Kit::Main].Fsr2m, NoData);
        EXPECT_NE(station().TekZnach.VeterZnach[End::First][Kit::Reserve].Fsr2m, NoData) << "only the kit in use";
        // The mark is taken back so that the next window starts without it.
        UnmarkVeterRuch(panel, End::First);
    }
}

TEST_F(WindRig, AKitThatWasNotAskedStartsWithoutItsOldWind) {
    run("10:17:00");
    Form2 form{station(), poll()};
    open(form, 1);
    // With no kit in use the reserve is not asked for the next minute. Switching off leaves its
    // one-minute speed in place, and that is the old wind which must not return.
    form.Option1.pick(0);
    form.Command1.click();
    run("10:18:00");
    ASSERT_NE(station().TekZnach.VeterZnach[End::First][Kit::Reserve].Vsr1m, NoData) << "what was left of it";

    open(form, 1);
    form.Option1.pick(2);
    form.Command1.click();
    EXPECT_EQ(station().TekZnach.VeterZnach[End::First][Kit::Reserve].Vsr1m, NoData);
    EXPECT_EQ(station().TekZnach.VeterZnach[End::First][Kit::Reserve].FMin2m, NoData);
    // A ring of length 0 is an empty one: the next sample fills it afresh and cannot mix with
    // slots from before the pause.
    EXPECT_EQ(station().processing.VeterRing[End::First][Kit::Reserve].twoMinutes.length, 0);
    run("10:18:10");
    EXPECT_NE(station().TekZnach.VeterZnach[End::First][Kit::Reserve].Vsr2m, NoData);

    // The main kit was asked all along while the reserve was in use: its wind stands when it is chosen.
    const float mainWind = station().TekZnach.VeterZnach[End::First][Kit::Main].Vsr1m;
    ASSERT_NE(mainWind, NoData);
    open(form, 1);
    form.Option1.pick(1);
    form.Command1.click();
    EXPECT_EQ(station().TekZnach.VeterZnach[End::First][Kit::Main].Vsr1m, mainWind);
    EXPECT_THAT(journal(), Contains("Оператор включил основной измеритель ветра рабочего старта 250"));
}

TEST_F(WindRig, AWindTypedByHandIsCheckedBeforeAnythingIsStored) {
    Settings& settings = station().settings;
    // Heading and deviation add up to 270 true, on which the expected cross and head winds rest.
    settings.Kurs1 = 270;
    settings.M_Deviac = 0;
    station().RabKurs = End::First;
    station().manual.RuchVeterMode = true;
    Form2 form{station(), poll()};

    struct Refusal {
        QString speed, direction, gust, notice;
    };
    const QString correct = "Исправьте пожалуйста вводимое Вами числовое значение";
    const QString speed = "Вы ввели недопустимую скорость ветра\r" + correct;
    const QString direction = "Направление ветра должно задаваться в пределах от 0 до 360\r" + correct;
    // Each row spoils one field. A negative gust is refused with the notice for speed, and an
    // empty or unreadable text with the same notice as a number out of range.
    const Refusal refusals[] = {
        {"70.5", "180", "8", speed}, {"5", "180", "-1", speed},    {"", "180", "8", speed},
        {"ab", "180", "8", speed},   {"5", "361", "8", direction}, {"5", "x", "8", direction},
    };
    const int lines = journal().size();
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.speed.toStdString() + " " + r.direction.toStdString() + " " + r.gust.toStdString());
        open(form, 1);
        form.Text1.setText(r.speed);
        form.Text2.setText(r.direction);
        form.Text3.setText(r.gust);
        // Emptied for each row, so that the comparison below finds exactly the one notice of this
        // refusal.
        rig.person->read.clear();
        form.Command1.click();
        EXPECT_TRUE(form.isShown());
        EXPECT_EQ(rig.person->read, QStringList{r.notice});
        // -1000 is the mark for no value: a refusal leaves nothing of the entry behind, not even
        // the fields that were correct.
        EXPECT_EQ(station().manual.VeterRuch.speed, "-1000");
        form.Command2.click();
    }
    open(form, 1);
    form.Text1.setText("5,5");
    form.Command1.click();
    EXPECT_TRUE(form.isShown()) << "a decimal comma is told of and refused";
    form.Command2.click();
    // None of the refusals may reach the journal.
    EXPECT_EQ(journal().size(), lines);

    // Accepted: a gust below the mean speed becomes the mean speed; from 180° on a heading of 270° the wind is all
    // across the runway, from the left.
    open(form, 1);
    form.Text1.setText("5.0");
    form.Text2.setText("180");
    form.Text3.setText("3");
    form.Command1.click();
    EXPECT_FALSE(form.isShown());
    // The line gives mean speed, gust and direction in this order, and the gust already raised
    // from 3 to 5.0.
    EXPECT_EQ(journal().last(), "Оператор вручную ввел значения ветра (V: Vmax: F) равными 5.0: 5.0: 180");
    const ManualEntries::Wind& typed = station().manual.VeterRuch;
    EXPECT_EQ((QStringList{typed.speed, typed.direction, typed.gust, typed.cross, typed.head}),
              (QStringList{"5.0", "180", "5.0", "5.0", "0.0"}));
    Panel& panel = station().panel;
    EXPECT_EQ(panel.L_Vsr2m[End::First].caption(), "5.0 м/c");
    EXPECT_EQ(panel.L_Fsr2m[End::First].caption(), "180°");
    EXPECT_EQ(panel.L_VMax2m[End::First].caption(), "5.0 м/c");
    EXPECT_EQ(panel.L_VPMax2m[End::First].caption(), "5.0 м/с Слева");
    EXPECT_EQ(panel.L_VMaxProd[End::First].caption(), "0.0 м/c");
    EXPECT_EQ(panel.L_Fsr2m[End::First].backColor(), color::LightCyan);
    EXPECT_EQ(panel.L_Vsr2m[End::First].foreColor(), color::Black);
    // A typed wind counts as fresh: its counter starts again from the full number of minutes.
    EXPECT_EQ(station().freshness.counter(FreshnessGroup::Wind), Freshness::Minutes);
}

/// Wind kits of the test's own making on a scripted exchange.
struct WindKits : testing::Test {
    WindKits() {
        // The main kit is a simulated one; the reserve is a default slot, which the windows treat
        // as absent.
        ByKit<IzmeritSlot>& kits = station.sensors.DatchikWIND[End::First];
        kits[Kit::Main] = IzmeritSlot{.NameIzm = "Ветер 1 осн.", .Tip = IzmTip::Imit, .Period_Oprosa = 3};
        kits[Kit::Reserve] = IzmeritSlot{};
        station.IndexIzm = 1;
    }

    // The order of the members matters: the exchange must exist before the platform is asked for,
    // and the round needs both the station and the exchange.
    TestPlatform outside;
    ScriptedExchange exchange;
    // The comma puts the scripted exchange in place before platform() is called, so the station is
    // built on it.
    Workstation station{(outside.devicesInUse = &exchange, outside.platform())};
    PollRound round{station, exchange};
};

TEST_F(WindKits, ASimulatedKitHasNoFrameAndAnAbsentOneCannotBeChosen) {
    Form2 form{station, round};
    station.sensors.ActiveWIND[End::First] = Kit::Main;
    station.sensors.DatchikWIND[End::First][Kit::Main].Svyaz = true;
    form.open();
    // A simulated kit is named and can be in use, but neither the МАРК-60 frame nor the M-63 frame
    // fits it.
    EXPECT_EQ(form.Option1.items()[1].text, "Основной (имитатор)");
    EXPECT_FALSE(form.Option1.items()[2].enabled);
    EXPECT_FALSE(form.Frame2.isVisible() || form.Frame3.isVisible());
    form.Command2.click();

    // The reserve was in use before it went from the settings: no option is on, and "Ввод" only closes.
    station.sensors.ActiveWIND[End::First] = Kit::Reserve;
    form.open();
    EXPECT_EQ(form.Option1.index(), Choice::None);
    EXPECT_EQ(form.LabelW.caption(), "Измеритель неисправен");
    form.Command1.click();
    EXPECT_FALSE(form.isShown());
    // Confirming with no option on does not change the kit in use, not even to none.
    EXPECT_EQ(station.sensors.ActiveWIND[End::First], Kit::Reserve);

    // With no kit in use "Запрос" asks nothing.
    station.sensors.ActiveWIND[End::First] = std::nullopt;
    form.open();
    form.cmMARK.click();
    form.Command3.click();
    // Both request buttons leave the main kit's counter and its request flag untouched, though
    // that kit exists.
    EXPECT_EQ(station.sensors.DatchikWIND[End::First][Kit::Main].SchetSek, 0);
    EXPECT_FALSE(station.sensors.DatchikWIND[End::First][Kit::Main].requestedAtOnce);
}

TEST_F(WindKits, HeaterSwitchesGoOnlyToAMark60OnItsLine) {
    Form8 service{station, round};
    service.open();
    EXPECT_EQ(service.Frame3[Kit::Main].caption(), "Основной (имитатор)");
    EXPECT_EQ(service.Frame3[Kit::Reserve].caption(), "Измеритель ОТСУТСТВУЕТ");
    EXPECT_TRUE(service.Frame4.isVisible() && service.Frame2.isVisible());
    // Neither a simulated nor an absent kit takes heater commands. These four clicks must leave no
    // call, and the list at the end of the test would show one.
    for (Button* button :
         {&service.MarkPodogrev, &service.MarkPodogrevNC, &service.MarkPodogrev2, &service.MarkPodogrevNC2})
        button->click();
    service.Command1_2.click();
    EXPECT_FALSE(station.sensors.DatchikWIND[End::First][Kit::Reserve].Svyaz) << "no kit, nothing to ask";
    service.closeWindow();

    IzmeritSlot& mark60 = station.sensors.DatchikWIND[End::First][Kit::Reserve];
    // The device number 4 is the first argument of the calls expected below.
    mark60 = IzmeritSlot{.NameIzm = "Ветер 1 рез.", .Tip = IzmTip::Mark60, .hDevice = 4, .Period_Oprosa = 3};
    // Closing has reset the index, so it is set again before the window is reopened.
    station.IndexIzm = 1;
    service.open();
    EXPECT_TRUE(service.Frame2.isVisible());
    service.MarkPodogrev2.click();
    service.MarkPodogrevNC2.click();
    // The caption decides which command a click sends, so changing it by hand stands for a heater
    // that is already on.
    service.MarkPodogrev2.setCaption("Выкл. ВЧ подогрев");
    service.MarkPodogrevNC2.setCaption("Выкл. НЧ подогрев");
    service.MarkPodogrev2.click();
    service.MarkPodogrevNC2.click();
    // The first two calls switch the heaters on and the third switches the high-frequency one off.
    // The last click sends two: 5 for its own heater, then 3 again, because the low-frequency
    // switch turns both off.
    EXPECT_EQ(exchange.callsOf("kdAddRequest"),
              (QStringList{"kdAddRequest(4,2,0)", "kdAddRequest(4,4,0)", "kdAddRequest(4,3,0)", "kdAddRequest(4,5,0)",
                           "kdAddRequest(4,3,0)"}));
}

/// A МАРК-60 answer: "/A", the digits, the state byte, its check byte and ".".
QByteArray mark60Answer(const QByteArray& firstNine) {
    // The check byte is the low eight bits of the sum of the nine bytes before it. For "/A050090"
    // and a state of 7 the sum is 421, and 421 - 256 = 165, or A5 in hex. Each byte is taken as
    // unsigned so that one above 127 would not be subtracted.
    int sum = 0;
    for (const char c : firstNine)
        sum += quint8(c);
    return firstNine + char(sum) + '.';
}

TEST_F(WindKits, AFaultyMark60IsShownAsSuchAndKeepsItsLastValues) {
    IzmeritSlot& mark60 = station.sensors.DatchikWIND[End::First][Kit::Reserve];
    mark60 = IzmeritSlot{
        .NameIzm = "Ветер 1 рез.", .Tip = IzmTip::Mark60, .hDevice = 4, .Svyaz = true, .Period_Oprosa = 100};
    station.sensors.ActiveWIND[End::First] = Kit::Reserve;
    Form8 service{station, round};
    service.open();
    using Run = ScriptedExchange::Run;
    const QByteArray sound = mark60Answer("/A050090\x07");
    // Keyed by the kit's device number, with one run for each OprosVeter below. The state bytes
    // differ by single bits: 07 has the three lowest set, 05 lacks bit 1, the speed channel, and
    // 17 adds bit 4, the low-frequency heater.
    exchange.runs[4] = {Run{.answers = {sound}}, Run{.answers = {mark60Answer("/A123270\x05")}},
                        Run{.answers = {mark60Answer("/A060100\x17")}}};

    round.OprosVeter();
    // The line is shown with its last two bytes in hex, here 7 and A5, which makes "/A0500907A5".
    EXPECT_EQ((QStringList{service.lDiv2[0].caption(), service.lDiv2[1].caption(), service.lDiv2[2].caption()}),
              (QStringList{"/A0500907" + QString::number(quint8(sound[9]), 16).toUpper(), "5", "90"}));
    EXPECT_FALSE(service.Label7[Kit::Reserve].isVisible());

    // The speed channel is jammed: its lamp goes red, the kit is told faulty, and its values stay as they were.
    round.OprosVeter();
    // The lamps and texts are indexed by state bit, the reserve kit's shifted by ReserveLamps; bit
    // 1 is the one that the second answer lacks.
    EXPECT_EQ(service.Label5[1 + Form8::ReserveLamps].backColor(), color::Red);
    EXPECT_EQ(service.Label6[1 + Form8::ReserveLamps].caption(), "Помеха в канале скорости");
    EXPECT_EQ(service.Label6[1 + Form8::ReserveLamps].foreColor(), color::Red);
    EXPECT_EQ(service.Label6[0 + Form8::ReserveLamps].caption(), "Датчик скорости в норме");
    EXPECT_TRUE(service.Label7[Kit::Reserve].isVisible());
    EXPECT_EQ(service.Label7[Kit::Reserve].caption(), "Измеритель неисправен");
    EXPECT_EQ(service.Label7[Kit::Reserve].foreColor(), color::Maroon);
    // The jammed answer carried 12.3, but the 5 of the last sound one stays.
    EXPECT_EQ(service.lDiv2[1].caption(), "5");

    // Sound again, with the low-frequency heater on: the verdict turns, and stays in sight.
    round.OprosVeter();
    EXPECT_EQ(service.Label7[Kit::Reserve].caption(), "Измеритель исправен");
    EXPECT_EQ(service.Label7[Kit::Reserve].foreColor(), color::Green);
    EXPECT_TRUE(service.Label7[Kit::Reserve].isVisible());
    EXPECT_EQ(service.lDiv2[1].caption(), "6");
    // The button offers the opposite of what the kit reports: bit 4 is set, so it now switches
    // off, while the other heater is still off.
    EXPECT_EQ(service.MarkPodogrevNC2.caption(), "Выкл. НЧ подогрев");
    EXPECT_EQ(service.MarkPodogrev2.caption(), "Вкл. ВЧ подогрев");
}

TEST_F(WindRig, TheServiceWindowShowsTheMark60sReportAndItsHeatersAnswerOnTheWire) {
    Form8 service{station(), poll()};
    const QString main = kit(End::First, Kit::Main).NameIzm;
    const QString reserve = kit(End::First, Kit::Reserve).NameIzm;
    station().IndexIzm = 1;
    service.open();
    EXPECT_EQ(service.Caption.caption(), "Сервисное обслужевание измерителей ветра № 1");
    // Opening writes one line for each kit, the main one first.
    EXPECT_EQ(journal().mid(journal().size() - 2),
              (QStringList{"Измеритель " + main + " на сервисном обслуживании",
                           "Измеритель " + reserve + " на сервисном обслуживании"}));
    EXPECT_EQ(service.Frame3[Kit::Main].caption(), "Основной (МАРК 60)");
    EXPECT_EQ(service.Frame3[Kit::Reserve].caption(), "Резервный (МАРК 60)");
    // Before the first answer the text already speaks of a sound sensor while the lamp is still
    // red, so neither tells the kit's state yet.
    EXPECT_EQ(service.Label6[0].caption(), "Датчик скорости в норме");
    EXPECT_EQ(service.Label5[0].backColor(), color::Red);

    run("10:15:30");
    // Both kits report sound sensors and both heaters off.
    for (const int offset : {0, Form8::ReserveLamps}) {
        SCOPED_TRACE(offset);
        // Bits 0 to 2 are the sensor states. Their lamps use a bright green of their own, not the
        // color::Green of the verdict.
        for (int bit : {0, 1, 2})
            EXPECT_EQ(service.Label5[bit + offset].backColor(), QColor(0, 255, 0));
        EXPECT_EQ(service.Label6[1 + offset].caption(), "Канал скорости в норме");
        EXPECT_EQ(service.Label6[2 + offset].foreColor(), color::Blue);
        // Bits 3, 4 and 6 report heater currents. With the heaters off they read below the norm
        // and in red, although the kit as a whole counts as sound.
        EXPECT_EQ(service.Label6[3 + offset].caption(), "Ток обогрева ВЧ: флюгер - ниже нормы");
        EXPECT_EQ(service.Label6[4 + offset].caption(), "Ток обогрева НЧ - ниже нормы");
        EXPECT_EQ(service.Label6[6 + offset].foreColor(), color::Red);
        EXPECT_EQ(service.Label5[6 + offset].backColor(), color::Red);
    }
    EXPECT_EQ(service.Label7[Kit::Main].caption(), "Измеритель исправен");
    EXPECT_EQ(service.Label7[Kit::Main].foreColor(), color::Green);
    EXPECT_FALSE(service.Label7[Kit::Main].isVisible()) << "a sound kit leaves it as it was";
    EXPECT_TRUE(service.lDiv[0].caption().startsWith("/A"));
    EXPECT_DOUBLE_EQ(service.lDiv[1].caption().toDouble(), speedOfLine(service.lDiv[0].caption()));
    EXPECT_TRUE(service.lDiv2[0].caption().startsWith("/A"));
    EXPECT_EQ(service.MarkPodogrevNC.caption(), "Вкл. НЧ подогрев");
    EXPECT_EQ(service.MarkPodogrev.caption(), "Вкл. ВЧ подогрев");

    service.MarkPodogrevNC.click();
    service.MarkPodogrev.click();
    EXPECT_EQ(journal().mid(journal().size() - 2),
              (QStringList{"Оператор включил НЧ подогрев на основном измерителе " + main,
                           "Оператор включил подогрев на основном измерителе " + main}));
    // The time is for the commands to reach the kit and for a later report to come back with the
    // heater currents now normal.
    run("10:15:45");
    EXPECT_EQ(service.MarkPodogrevNC.caption(), "Выкл. НЧ подогрев");
    EXPECT_EQ(service.MarkPodogrev.caption(), "Выкл. ВЧ подогрев");
    EXPECT_EQ(service.Label6[4].caption(), "Ток обогрева НЧ - норма");
    EXPECT_EQ(service.Label6[3].caption(), "Ток обогрева ВЧ: флюгер - норма");
    EXPECT_EQ(service.Label6[6].caption(), "Ток обогрева ВЧ: чашки - норма");
    EXPECT_EQ(service.MarkPodogrevNC2.caption(), "Вкл. НЧ подогрев") << "the reserve kit's heaters stay off";

    // The low-frequency heater's switch turns both heaters off.
    service.MarkPodogrevNC.click();
    EXPECT_EQ(journal().last(), "Оператор выключил НЧ подогрев на основном измерителе " + main);
    run("10:16:00");
    EXPECT_EQ(service.MarkPodogrevNC.caption(), "Вкл. НЧ подогрев");
    EXPECT_EQ(service.MarkPodogrev.caption(), "Вкл. ВЧ подогрев");

    // Set by hand to show that closing clears the service flag.
    kit(End::First, Kit::Main).Servis = true;
    service.closeWindow();
    EXPECT_FALSE(service.isShown());
    EXPECT_EQ(station().IndexIzm, 0);
    EXPECT_FALSE(kit(End::First, Kit::Main).Servis);
    // The texts end with a space, which the comparison of whole strings needs.
    EXPECT_EQ(journal().mid(journal().size() - 2),
              (QStringList{"Сервисное обслуживание измерителя " + main + " закончено ",
                           "Сервисное обслуживание измерителя " + reserve + " закончено "}));
}

TEST_F(WindRig, AnM63PanelAndALossThatMarksOnlyItsOwnEnd) {
    Form8 service{station(), poll()};
    station().IndexIzm = 2;
    service.open();
    // The second end has a МАРК-60 as main and an M-63 as reserve, so one window shows both kinds
    // side by side.
    EXPECT_EQ(service.Frame3[Kit::Reserve].caption(), "Резервный (M - 63)");
    EXPECT_EQ((QStringList{service.Label2[3].caption(), service.Label2[4].caption(), service.Label2[5].caption()}),
              (QStringList{"Скорость", "Направление", "Геркон"}));
    // This frame holds the reserve kit's heater switches, which an M-63 does not have; the main
    // kit's frame stays.
    EXPECT_FALSE(service.Frame2.isVisible());
    EXPECT_TRUE(service.Frame4.isVisible());
    run("10:15:50");
    EXPECT_NEAR(service.lDiv2[0].caption().toDouble(), 4.0, 1.5);
    EXPECT_THAT((QStringList{"0 - 180", "0 - 360"}), Contains(service.lDiv2[2].caption()));
    EXPECT_EQ(service.Label7[Kit::Reserve].caption(), "Измеритель исправен");

    // A kit of the other end that loses its link leaves this window alone.
    poll().ResetSvyazVeter(End::First, Kit::Main);
    EXPECT_EQ(service.Label7[Kit::Main].caption(), "Измеритель исправен");
    poll().ResetSvyazVeter(End::Second, Kit::Main);
    EXPECT_EQ(service.Label7[Kit::Main].caption(), "Измеритель неисправен");
    EXPECT_EQ(service.Label7[Kit::Main].foreColor(), color::Maroon);

    // "Запрос" marks the kit up again without a word; closing shows no rose of a lost kit.
    const int lines = journal().size();
    // The request gives the kit a fresh start: link marked up, failures back to 0 and the shown
    // line emptied. No restored link is entered in the journal, as no answer has come yet.
    service.Command1.click();
    EXPECT_TRUE(kit(End::Second, Kit::Main).Svyaz);
    EXPECT_EQ(kit(End::Second, Kit::Main).SchetSboev, 0);
    EXPECT_EQ(service.lDiv[0].caption(), "");
    EXPECT_EQ(journal().size(), lines);
    // The link is taken away again, because closing looks at it when it decides whether the rose
    // may be shown.
    kit(End::Second, Kit::Main).Svyaz = false;
    service.closeWindow();
    EXPECT_FALSE(station().panel.Winder1[End::Second].isVisible());
}

} // namespace
} // namespace nuvra::observer
