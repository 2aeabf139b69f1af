/*
 * Drives the two windows through which an observer picks an instrument kit or types air values by
 * hand, against a station whose instruments are simulated from a story. The fixture starts the
 * station, builds both windows on its live data and lets the clock run, so tests begin with
 * measured values present. A test then opens a window, picks and types, confirms with CommandV or
 * leaves with CommandQ, and moves the clock on to see what the polls do with the choice. Results
 * are read back from the station's values, the main window's labels, the operator's journal and,
 * in one test, the stored rows, the outgoing frame and the METAR text.
 */
#include "common/colors.h"
#include "common/leading_number.h"
#include "common/no_value.h"
#include "common/number_text.h"
#include "observer/dialogs/air_dialog.h"
#include "observer/dialogs/rain_dialog.h"
#include "observer/dialogs/ui/air_windows.h"
#include "observer/links/frame_fields.h"
#include "observer/reports/report_forming.h"
#include "tests/support/observer_rig.h"
#include "tests/support/testing.h"

#include <QLineEdit>
#include <QTest>

#include <cmath>

namespace nuvra::observer {
namespace {

using testing::Contains;
using testing::Not;

// Selects the day for both the journal and the stored rows; it has to match the date the rig's
// clock runs on, 2031-03-14.
constexpr auto Day = "2031_03/14_03";
// Compared word for word with the notice the person read, so a change to the window's wording has
// to be made here as well.
const QString RangeNotice = "Вводимый параметр вне границ допустимого диапазона значений";

/// The sample station with both windows, after its instruments have answered for a while.
class AirDialogs : public testing::Test {
protected:
    // The order matters: the story is set before the start, and the windows are built after it
    // because they need the poll object that exists only in the running program. extraStory must
    // already be filled when this runs. The final run to 10:16 gives the instruments time to
    // deliver their first values.
    void SetUp() override {
        rig.setStory(QString{ObserverRig::SteadyWind} + "pressure 0 1003.4\nair 0 12.5 80\nrain 0 6\n" + extraStory);
        ASSERT_TRUE(rig.start());
        air = &rig.program->cycle().poll().air();
        form5 = std::make_unique<Form5>(rig.station(), *air);
        form6 = std::make_unique<Form6>(rig.station(), *air);
        rig.runUntil("2031-03-14 10:16:00");
    }

    // The window serves three channels and takes the one in IndexIzm when it opens, so the index
    // has to be set first. The returned reference is the same object each time: a reference from
    // an earlier call shows the new channel after the next opening.
    Form5& openForm5(int channel) {
        rig.station().IndexIzm = channel;
        form5->open();
        return *form5;
    }
    Form6& openForm6() {
        form6->open();
        return *form6;
    }
    // Keeps only the journal lines that contain the word for the operator, so entries written by
    // the polls do not disturb the counts and exact lists in the tests.
    QStringList operatorLines() { return rig.journal(Day).filter("Оператор"); }
    SensorTables& sensors() { return rig.station().sensors; }

    // Filled by a derived fixture's constructor, which runs before SetUp.
    QString extraStory;
    // Declared before the two windows, so it is destroyed after them and the station they refer to
    // outlives them.
    ObserverRig rig;
    AirPolls* air = nullptr;
    std::unique_ptr<Form5> form5;
    std::unique_ptr<Form6> form6;
};

// Choice 0 switches all kits off, 1 is the main kit and 2 the reserve. Frame1 holds the manual
// entry and Frame2 the measured values; with a working kit selected only the second is offered.
TEST_F(AirDialogs, AWorkingKitIsShownWithItsValuesAndNoManualEntry) {
    const Form5& form = openForm5(Form5::Temperature);
    EXPECT_TRUE(form.isActive());
    EXPECT_EQ(form.Caption.caption(), "Управление измерителем - Температура воздуха");
    EXPECT_EQ(form.Option1.index(), 1);
    EXPECT_EQ(form.Option1.items()[1].text, "Основной (ИТВ)");
    EXPECT_EQ(form.Option1.items()[2].text, "Резервный (имитатор)");
    EXPECT_TRUE(form.Frame2.isVisible());
    EXPECT_FALSE(form.Frame1.isVisible());
    EXPECT_TRUE(form.LabelW.isVisible());
    EXPECT_EQ(form.LabelW.caption(), "Измеритель исправен");
    EXPECT_EQ(form.LabelW.foreColor(), QColor(0, 128, 0));
    EXPECT_EQ(form.Text1.text(), masked(rig.station().TekZnach.Tv, "##0.0"));
    // The tolerance leaves room for the spread of the simulated reading around the story's 12.5.
    EXPECT_NEAR(form.lbT.caption().toDouble(), 12.5, 0.15);

    // The pressure window has no measured values, and with its barometer linked, no manual entry either.
    form5->CommandQ.click();
    EXPECT_FALSE(form.isShown());
    const Form5& pressure = openForm5(Form5::Pressure);
    EXPECT_EQ(pressure.Caption.caption(), "Управление измерителем - Атм.давление на ОПН");
    EXPECT_EQ(pressure.Option1.items()[2].text, "Резервный (БАР1)");
    EXPECT_FALSE(pressure.Frame2.isVisible());
    EXPECT_FALSE(pressure.Frame1.isVisible());
    // Choosing the reserve must not bring up the measured values for pressure, and the status text
    // goes, since it describes the kit in use and not the one just picked.
    form5->Option1.pick(2);
    EXPECT_FALSE(pressure.Frame2.isVisible());
    EXPECT_FALSE(pressure.LabelW.isVisible());
}

// The instruments' answers come into the window while it shows their channel; the raw reading comes always.
TEST_F(AirDialogs, TheSimulatedItvFillsTheMeasuredValues) {
    Form5& form = openForm5(Form5::Temperature);
    EXPECT_FALSE(form.lbR.caption().isEmpty()) << "the last raw reading, taken while the window was not shown";
    form.Command1.click();
    EXPECT_EQ(form.lbT.caption(), "");
    // Raising the count of seconds to the full period makes the kit due at the next poll, which is
    // why five seconds are enough below.
    EXPECT_EQ(sensors().DatchikITV[0].SchetSek, sensors().DatchikITV[0].Period_Oprosa);
    rig.runUntil("2031-03-14 10:16:05"); // asked at once, not a period later
    EXPECT_NEAR(form.lbT.caption().toDouble(), 12.5, 0.15);
    EXPECT_EQ(form.lbT.caption(), air->itvFace().lbT);
    EXPECT_EQ(form.lbR.caption(), air->itvFace().lbR);

    EXPECT_FALSE(form.Frame3.isVisible());
    form.Label2.click();
    EXPECT_TRUE(form.Frame3.isVisible());
    form.CommandQ.click();
    EXPECT_FALSE(form.Frame3.isVisible()) << "each opening starts as the window loads";

    Form5& humidity = openForm5(Form5::Humidity);
    const QString temperatureShown = humidity.lbT.caption();
    // The same click that opened Frame3 for temperature has no effect for humidity.
    humidity.Label2.click();
    EXPECT_FALSE(humidity.Frame3.isVisible());
    humidity.Command1.click();
    rig.runUntil("2031-03-14 10:16:40");
    EXPECT_NEAR(humidity.lbH.caption().toDouble(), 80, 1.01);
    EXPECT_EQ(humidity.lbH.caption(), air->itvFace().lbH);
    EXPECT_EQ(humidity.lbT.caption(), temperatureShown) << "the temperature's answers are not this window's";
}

// Switching a kit off and typing the values: they reach the main window, the rows, the frame and the METAR, and
// the polls leave the channels alone.
TEST_F(AirDialogs, ManualValuesReachScreenRowsFrameAndMetar) {
    Panel& panel = rig.panel();
    const QString qnhBefore = panel.L_QNH.caption();
    // The entries differ in what survives: temperature keeps its tenths, while humidity is whole,
    // so 70.2 is journalled, shown and stored as 70.
    const struct {
        int channel;
        QString typed;
    } entries[] = {{Form5::Temperature, "12.3"}, {Form5::Humidity, "70.2"}, {Form5::Pressure, "1005.0"}};
    for (const auto& [channel, typed] : entries) {
        Form5& form = openForm5(channel);
        form.Option1.pick(0);
        EXPECT_TRUE(form.Frame1.isVisible());
        EXPECT_FALSE(form.Frame2.isVisible());
        form.Text1.setText(typed);
        form.CommandV.click();
        EXPECT_FALSE(form.isShown()) << typed;
    }
    EXPECT_THAT(operatorLines(), ElementsAre(Holds("Оператор отключил все измерители Температура воздуха"),
                                             Holds("Оператор вручную ввел значение температуры равное 12.3"),
                                             Holds("Оператор отключил все измерители Отн.влажность воздуха"),
                                             Holds("Оператор вручную ввел значение влажности равное 70%"),
                                             Holds("Оператор отключил все измерители Атм.давление на ОПН"),
                                             Holds("Оператор вручную ввел значение давления равное 1005 Гпа")));
    // Switching off clears the active kit and also marks the link as down, which makes the next
    // opening offer the manual entry.
    for (const AirGroup* group : {&sensors().DatchikITV[0], &sensors().DatchikITV[1], &sensors().DatchikBAR}) {
        EXPECT_EQ(group->Active, std::nullopt);
        EXPECT_FALSE(group->Svyaz);
        EXPECT_EQ(group->SchetSboev, 4);
    }
    const ManualEntries& manual = rig.station().manual;
    // The temperature is held here as the whole number 12, although the screen, the rows and the
    // frame checked below carry 12.3.
    EXPECT_EQ(std::tuple(manual.ImitTv, manual.ImitVv, manual.ImitPAtm), std::tuple(12.0f, 70.0f, 1005.0f));

    // The labels carry the manual mark.
    for (const Label* label : {&panel.L_ITV[itv::Temperature], &panel.L_ITV[itv::Humidity], &panel.L_BAR}) {
        EXPECT_TRUE(label->isOpaque());
        EXPECT_EQ(label->backColor(), color::LightCyan);
        EXPECT_EQ(label->foreColor(), color::Black);
    }

    // Two minutes later no kit has been asked: the story's 12.5 °C, 80 % and 1003.4 hPa have not come back.
    rig.runUntil("2031-03-14 10:18:00");
    EXPECT_EQ(panel.L_ITV[itv::Temperature].caption(), "12.3");
    EXPECT_EQ(panel.L_ITV[itv::Humidity].caption(), "70");
    EXPECT_EQ(panel.L_BAR.caption(), "1005.0");
    EXPECT_NE(panel.L_QNH.caption(), qnhBefore);
    EXPECT_GT(leadingNumber(panel.L_QNH.caption()), 1005) << "the QNH of a field above the sea";
    for (End end : {End::First, End::Second})
        EXPECT_FALSE(panel.L_QFE[end].caption().isEmpty());

    // The entries were made at 10:16, so rows from 10:17:30 on can hold only typed values unless a
    // poll has overwritten them.
    const QStringList rows =
        rig.rows(Day, "SELECT Tv, Vv, PAtm FROM OsnZnacheniya WHERE Vremya >= '2031-03-14 10:17:30'");
    ASSERT_FALSE(rows.isEmpty());
    for (const QString& row : rows) {
        const QStringList values = row.split('|');
        // The value passes through a float, so 12.3 comes back only approximately; 70 is whole and
        // is compared exactly.
        EXPECT_NEAR(values[0].toDouble(), 12.3, 1e-4);
        EXPECT_EQ(values[1].toDouble(), 70);
        EXPECT_NEAR(values[2].toDouble(), 1005, 1e-4);
    }

    // Splitting first makes contains compare whole fields, so "70" cannot match inside a longer
    // number.
    const QStringList frame = GetTekDannie(rig.station()).split(';');
    EXPECT_TRUE(frame.contains("12.3"));
    EXPECT_TRUE(frame.contains("70"));

    // A dew point of 6.99 °C by the Magnus form at 12.3 °C and 70 %.
    FormirTextMetar(rig.station(), ReportKind::Routine);
    const QString metar = panel.txtMetar.text();
    EXPECT_TRUE(metar.contains(" 12/07 ")) << metar;
    // The report carries the QNH rounded down to a whole number, so the expected group is formed
    // with floor from the number at the start of the label.
    const QString qnh = "Q" + QString::number(int(std::floor(leadingNumber(panel.L_QNH.caption()))));
    EXPECT_TRUE(metar.contains(qnh)) << metar;
}

// The choice decides what the poll asks: a channel switched off stays as typed, a kit switched on is asked at once.
TEST_F(AirDialogs, ThePollsFollowTheChoice) {
    // Goes through all three choices on one channel: off with a typed value, back to the main kit,
    // then to the reserve. Time moves on after each confirmation, because only a later poll shows
    // whether the choice was obeyed.
    Form5& form = openForm5(Form5::Humidity);
    form.Option1.pick(0);
    form.Text1.setText("55");
    form.CommandV.click();
    rig.runUntil("2031-03-14 10:17:00");
    EXPECT_EQ(rig.station().TekZnach.Vv, 55);

    // Switched off, the kit's link counts as down: the next opening offers the manual entry.
    openForm5(Form5::Humidity);
    EXPECT_EQ(form.Option1.index(), 0);
    EXPECT_TRUE(form.Frame1.isVisible());
    EXPECT_FALSE(form.LabelW.isVisible());
    // Picking a kit hides the entry at once, but the station changes only with the click on
    // CommandV.
    form.Option1.pick(1);
    EXPECT_FALSE(form.Frame1.isVisible());
    form.CommandV.click();
    EXPECT_THAT(operatorLines(), Contains(Holds("Оператор включил основной измеритель Отн.влажность воздуха")));
    const Label& label = rig.panel().L_ITV[itv::Humidity];
    EXPECT_FALSE(label.isOpaque());
    EXPECT_EQ(label.foreColor(), color::LightCyan);
    rig.runUntil("2031-03-14 10:17:05");
    EXPECT_NEAR(rig.station().TekZnach.Vv, 80, 1);

    // The simulated reserve kit reads about the last typed value: 55 to 70.
    openForm5(Form5::Humidity);
    form.Option1.pick(2);
    form.CommandV.click();
    EXPECT_THAT(operatorLines(), Contains(Holds("Оператор включил резервный измеритель Отн.влажность воздуха")));
    rig.runUntil("2031-03-14 10:17:10");
    EXPECT_GE(rig.station().TekZnach.Vv, 55);
    EXPECT_LE(rig.station().TekZnach.Vv, 70);
}

// The window is set up when it opens, not again each time a notice above it goes: a choice not yet confirmed stays.
TEST_F(AirDialogs, AChoiceOutlivesANoticeOverTheWindow) {
    Form5& form = openForm5(Form5::Humidity);
    form.Option1.pick(0);
    // With nobody there to answer, the notice stays open over the window until the explicit reply
    // below; otherwise it would be gone before the window's state could be checked.
    rig.person->present = false;
    {
        const Notices::Unattended unattended{rig.station().notices};
        rig.station().notices.ShowMSG("Проверка");
    }
    ASSERT_FALSE(form.isActive());
    rig.station().notices.reply(true);
    ASSERT_TRUE(form.isActive());
    EXPECT_EQ(form.Option1.index(), 0);
    EXPECT_TRUE(form.Frame1.isVisible());

    form.Text1.setText("55");
    form.CommandV.click();
    EXPECT_THAT(operatorLines(), Contains(Holds("Оператор отключил все измерители Отн.влажность воздуха")));
}

// The limits themselves are taken and a step of a tenth beyond is refused: 50 is stored, 50.1 is
// not. Letters get the range notice too, also the letter O in "7O", while a decimal comma gets a
// notice of its own.
TEST_F(AirDialogs, ARefusedEntryStoresNothingAndAcceptedLimitsAreStored) {
    const QString comma = "comma";
    const struct {
        int channel;
        QString typed;
        QString notice; ///< empty when the value is taken
    } cases[] = {
        {Form5::Temperature, "-40", ""},
        {Form5::Temperature, "50", ""},
        {Form5::Temperature, "50.1", "range"},
        {Form5::Temperature, "-40.5", "range"},
        {Form5::Temperature, "abc", "range"},
        {Form5::Temperature, "12,5", comma},
        {Form5::Humidity, "5", ""},
        {Form5::Humidity, "100", ""},
        {Form5::Humidity, "4.9", "range"},
        {Form5::Humidity, "7O", "range"},
        {Form5::Pressure, "650", ""},
        {Form5::Pressure, "1100", ""},
        {Form5::Pressure, "649.9", "range"},
        {Form5::Pressure, "1100.1", "range"},
    };
    for (const auto& [channel, typed, notice] : cases) {
        SCOPED_TRACE(typed.toStdString());
        AirGroup& group = channel == Form5::Pressure ? sensors().DatchikBAR : sensors().DatchikITV[channel];
        // An accepted row leaves the channel switched off, so each row starts again from a working
        // main kit; without this the checks for an unchanged kit would fail after the first
        // accepted entry.
        group.Active = Kit::Main;
        group.Svyaz = true;
        const CurrentValues before = rig.station().TekZnach;
        const qsizetype lines = operatorLines().size();
        rig.person->read.clear();

        Form5& form = openForm5(channel);
        form.Option1.pick(0);
        form.Text1.setText(typed);
        form.CommandV.click();
        if (notice.isEmpty()) {
            EXPECT_THAT(rig.person->read, IsEmpty());
            EXPECT_FALSE(form.isShown());
            EXPECT_EQ(group.Active, std::nullopt);
            const float stored = channel == Form5::Temperature ? rig.station().TekZnach.Tv
                                 : channel == Form5::Humidity  ? float(rig.station().TekZnach.Vv)
                                                               : rig.station().TekZnach.PAtm;
            // The accepted inputs are whole numbers that a float holds exactly, so equality is
            // enough.
            EXPECT_EQ(stored, typed.toFloat());
            // One line for switching the kits off and one for the typed value.
            EXPECT_EQ(operatorLines().size(), lines + 2);
            continue;
        }
        ASSERT_THAT(rig.person->read, SizeIs(1));
        if (notice == comma)
            EXPECT_NE(rig.person->read[0], RangeNotice);
        else
            EXPECT_EQ(rig.person->read[0], RangeNotice);
        // A refusal leaves the window open with the text as typed, so that it can be corrected.
        // Nothing has reached the station yet, and the cancel that follows must not apply the
        // pending choice either.
        EXPECT_TRUE(form.isShown());
        EXPECT_EQ(form.Text1.text(), typed);
        EXPECT_EQ(group.Active, Kit::Main) << "the kit choice waits for an entry that is taken";
        form.CommandQ.click();
        EXPECT_FALSE(form.isShown());
        EXPECT_EQ(group.Active, Kit::Main);
        EXPECT_TRUE(group.Svyaz);
        EXPECT_EQ(operatorLines().size(), lines);
        EXPECT_EQ(rig.station().TekZnach.Tv, before.Tv);
        EXPECT_EQ(rig.station().TekZnach.Vv, before.Vv);
        EXPECT_EQ(rig.station().TekZnach.PAtm, before.PAtm);
    }
}

// With no value the box is empty, and an empty box switches the kit off without storing any value.
TEST_F(AirDialogs, NoValueIsInventedForAnEmptyBox) {
    CurrentValues& values = rig.station().TekZnach;
    for (int channel : {Form5::Temperature, Form5::Humidity, Form5::Pressure}) {
        SCOPED_TRACE(channel);
        // Cleared before the opening, because the box is filled from the current value at that
        // moment.
        values.Tv = NoData;
        values.Vv = NoData;
        values.VvTochno = NoData;
        values.PAtm = NoData;
        Form5& form = openForm5(channel);
        EXPECT_EQ(form.Text1.text(), "");
        EXPECT_EQ(form.lbT.caption(), "");
        EXPECT_EQ(form.lbH.caption(), "");
        form.Option1.pick(0);
        form.CommandV.click();
        EXPECT_FALSE(form.isShown());
        // NoData has to survive the confirmation; a 0 here would be taken for a measurement.
        EXPECT_EQ(std::tuple(values.Tv, values.Vv, values.PAtm), std::tuple(float(NoData), NoData, float(NoData)));
    }
    EXPECT_EQ(operatorLines().filter("вручную"), QStringList{});
    EXPECT_EQ(operatorLines().filter("отключил").size(), 3);
    // The label takes the manual look even though no value was typed, because the look follows the
    // switched-off kit.
    EXPECT_TRUE(rig.panel().L_BAR.isOpaque());
}

// A rain gauge's hour: amounts typed by hand add to it, the gauge's own readings show while the window is open.
TEST_F(AirDialogs, PrecipitationTypedByHandAddsToTheHour) {
    // Takes the look of the three air labels now, to compare it at the end; unlike the other
    // window, this one must leave them as they are.
    const auto looks = [this] {
        std::vector<std::tuple<bool, QColor, QColor>> all;
        for (const Label* label : {&rig.panel().L_ITV[0], &rig.panel().L_ITV[1], &rig.panel().L_BAR})
            all.emplace_back(label->isOpaque(), label->foreColor(), label->backColor());
        return all;
    };
    const auto looksBefore = looks();
    Form6& form = openForm6();
    EXPECT_EQ(form.Caption.caption(), "Управление измерителем - Количество осадков");
    EXPECT_EQ(form.Option1.items()[1].text, "Основной (ИТВ)");
    EXPECT_EQ(form.Option1.items()[2].text, "Резервный (имитатор)");
    EXPECT_FALSE(form.Frame1.isVisible());
    EXPECT_EQ(form.lb3.caption(), masked(rig.station().processing.OsadkiHour, "0.0"));
    const float gaugeBefore = rig.station().processing.OsadkiHour;
    rig.runUntil("2031-03-14 10:17:30");
    // Without rain in that minute and a half the next check would pass even if the label had never
    // been refreshed.
    ASSERT_GT(rig.station().processing.OsadkiHour, gaugeBefore);
    EXPECT_EQ(form.lb3.caption(), masked(rig.station().processing.OsadkiHour, "0.0"));

    form.Option1.pick(0);
    EXPECT_TRUE(form.Frame1.isVisible());
    form.Text1.setText("2.5");
    form.CommandV.click();
    EXPECT_FALSE(form.isShown());
    const float once = rig.station().processing.OsadkiHour;
    openForm6();
    EXPECT_TRUE(form.Frame1.isVisible()) << "no kit delivers";
    form.Text1.setText("2.5");
    form.CommandV.click();
    // No time passes between the two confirmations, so the gauge adds nothing and the sum grows by
    // exactly the typed 2.5. OsadkiZnach holds the last typed amount, not a total.
    EXPECT_FLOAT_EQ(rig.station().processing.OsadkiHour, once + 2.5f);
    EXPECT_EQ(rig.station().manual.OsadkiZnach, 2.5f);
    EXPECT_EQ(sensors().DatchikITV[itv_channel::Precipitation].Active, std::nullopt);
    // Three lines for two confirmations: the second time the kits were already off, so only the
    // amount is journalled.
    EXPECT_THAT(operatorLines(),
                ElementsAre(Holds("Оператор отключил все измерители Количество осадков"),
                            Holds("Оператор вручную ввел значение количества осадков за час равное 2.5 мм"),
                            Holds("Оператор вручную ввел значение количества осадков за час равное 2.5 мм")));
    EXPECT_EQ(looks(), looksBefore) << "no label of the main window is touched";

    // The limit is below 500 mm; an empty box is an hour measured dry, taken as 0 mm and journalled.
    const float sum = rig.station().processing.OsadkiHour;
    const qsizetype lines = operatorLines().size();
    for (const QString typed : {"499.9", ""}) {
        openForm6();
        form.Text1.setText(typed);
        form.CommandV.click();
        EXPECT_FALSE(form.isShown());
    }
    EXPECT_FLOAT_EQ(rig.station().processing.OsadkiHour, sum + 499.9f);
    EXPECT_EQ(rig.station().manual.OsadkiZnach, 0.0f);
    EXPECT_THAT(operatorLines().mid(lines),
                ElementsAre(Holds("Оператор вручную ввел значение количества осадков за час равное 499.9 мм"),
                            Holds("Оператор вручную ввел значение количества осадков за час равное 0.0 мм")));
}

// The smallest refused amount above the limit is 500 itself, as 499.9 is still taken. No row is
// accepted, so the gauge stays on its main kit throughout and needs no reset between rows.
TEST_F(AirDialogs, ARefusedAmountStoresNothing) {
    AirGroup& gauge = sensors().DatchikITV[itv_channel::Precipitation];
    for (const QString typed : {"500", "-0.5", "много", "1,5"}) {
        SCOPED_TRACE(typed.toStdString());
        rig.person->read.clear();
        const float sum = rig.station().processing.OsadkiHour;
        Form6& form = openForm6();
        form.Option1.pick(0);
        form.Text1.setText(typed);
        form.CommandV.click();
        ASSERT_THAT(rig.person->read, SizeIs(1));
        // A decimal comma raises a different notice, so for that row only the fact that there was
        // exactly one is checked.
        if (typed != "1,5") {
            EXPECT_EQ(rig.person->read[0], RangeNotice);
        }
        EXPECT_TRUE(form.isShown());
        EXPECT_EQ(gauge.Active, Kit::Main);
        form.CommandQ.click();
        EXPECT_EQ(gauge.Active, Kit::Main);
        EXPECT_EQ(rig.station().processing.OsadkiHour, sum);
    }
    EXPECT_THAT(operatorLines(), IsEmpty());
}

TEST_F(AirDialogs, AnAbsentOrForeignKitIsNotOffered) {
    AirGroup& gauge = sensors().DatchikITV[itv_channel::Precipitation];
    for (IzmTip reserve : {IzmTip::None, IzmTip::BAR1}) {
        // Changed before the opening, since the choices are named and enabled at that point. The
        // rain window offers no barometer as a gauge, so BAR1 is treated like an absent kit and
        // its name is left out.
        gauge.kits[Kit::Reserve].Tip = reserve;
        Form6& form = openForm6();
        EXPECT_FALSE(form.Option1.items()[2].enabled);
        EXPECT_EQ(form.Option1.items()[2].text, "Резервный");
        form.CommandQ.click();
    }
    // A barometer kit is known to the other window, whatever its channel.
    sensors().DatchikITV[itv_channel::Humidity].kits[Kit::Reserve].Tip = IzmTip::BAR1;
    Form5& form = openForm5(Form5::Humidity);
    EXPECT_EQ(form.Option1.items()[2].text, "Резервный (БАР1)");
}

// The same station with a barometer that falls silent for a while: its link is down at 10:17:30,
// and its readings are back by 10:19:30.
class SilencedBarometer : public AirDialogs {
protected:
    SilencedBarometer() { extraStory = "silence BAR_M 1 3\n"; }
};

// A kit whose link is down is still asked; the observer types the pressure meanwhile, and the kit's next good answer
// takes over again.
TEST_F(SilencedBarometer, APressureTypedWhileTheLinkIsDownGivesWayToTheKit) {
    rig.runUntil("2031-03-14 10:17:30");
    ASSERT_FALSE(sensors().DatchikBAR.Svyaz);
    Form5& form = openForm5(Form5::Pressure);
    // The main kit is still the choice although its link is down, and the manual entry is offered
    // all the same. Confirming without touching the choice stores the value and leaves the kit
    // active, so the journal gets one line and not two.
    EXPECT_EQ(form.Option1.index(), 1);
    EXPECT_TRUE(form.Frame1.isVisible());
    EXPECT_TRUE(form.LabelW.isVisible());
    EXPECT_EQ(form.LabelW.caption(), "Измеритель неисправен");
    EXPECT_EQ(form.LabelW.foreColor(), QColor(128, 0, 0));
    form.Text1.setText("1001");
    form.CommandV.click();
    EXPECT_FALSE(form.isShown());
    EXPECT_EQ(rig.station().TekZnach.PAtm, 1001);
    EXPECT_EQ(rig.panel().L_BAR.caption(), "1001.0");
    EXPECT_EQ(sensors().DatchikBAR.Active, Kit::Main);
    EXPECT_THAT(operatorLines(), ElementsAre(Holds("Оператор вручную ввел значение давления равное 1001 Гпа")));
    rig.runUntil("2031-03-14 10:19:30");
    // The poll kept asking the active kit, so its answer replaces the typed 1001 without any
    // action by the operator.
    EXPECT_NEAR(rig.station().TekZnach.PAtm, 1003.4, 0.11);
}

// On the screen: Enter in the box confirms the entry, Esc leaves the window as "Отмена" does.
TEST_F(AirDialogs, TheWindowsKeysConfirmAndCancel) {
    Form5Window screen{*form5};
    Form5& form = openForm5(Form5::Temperature);
    ASSERT_TRUE(screen.isVisible());
    form.Option1.pick(0);
    auto* box = screen.findChild<QLineEdit*>("Text1");
    ASSERT_NE(box, nullptr);
    // The box already holds the current temperature; with everything selected, the typed keys
    // replace it instead of being added to it.
    box->selectAll();
    QTest::keyClicks(box, "-3.5");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(rig.station().TekZnach.Tv, -3.5f);

    Form6Window rainScreen{*form6};
    openForm6();
    ASSERT_TRUE(rainScreen.isVisible());
    // The key goes to the window, not to a field in it, and both the form's state and its visible
    // window have to close.
    QTest::keyClick(&rainScreen, Qt::Key_Escape);
    EXPECT_FALSE(form6->isShown());
    EXPECT_FALSE(rainScreen.isVisible());
}

} // namespace
} // namespace nuvra::observer
