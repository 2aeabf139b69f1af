/*
 * Runs service work on both wind kits of one runway end: shows their answers as the poll round
 * signals them, asks for measurements and switches a МАРК-60's heaters. Opening resets the
 * controls, journals the start and fits captions and buttons to each kit's type; closing clears
 * the service marks, journals the end and sets IndexIzm to 0. The heater buttons' captions double
 * as state: МАРК-60 answers write them, and a press reads them to decide which command goes out.
 */
#include "observer/dialogs/wind_service.h"

#include "common/colors.h"
#include "observer/base/label_marks.h"

namespace nuvra::observer {
namespace {

// The МАРК-60's commands for its heaters.
constexpr int HighHeaterOn = 2;
constexpr int HighHeaterOff = 3;
constexpr int LowHeaterOn = 4;
constexpr int LowHeaterOff = 5;

/// What the lamps say before the first answer, by LampBits.
constexpr std::array LoadTexts{"Датчик скорости в норме",      "Канал скорости в норме",
                               "Датчик направления в норме",   "Ток обогрева ВЧ: флюгер - ниже нормы",
                               "Ток обогрева НЧ - ниже нормы", "Ток обогрева ВЧ: чашки - ниже нормы"};

// The rows follow the order in which showMark60 and showM63 fill the values: a МАРК-60 has its
// speed in the second row, an М63 in the first.
constexpr std::array Mark60Captions{"Кадр", "Скорость", "Направление"};
constexpr std::array M63Captions{"Скорость", "Направление", "Геркон"};

int lampOf(Kit kit, int bit) {
    return bit + (kit == Kit::Reserve ? Form8::ReserveLamps : 0);
}

} // namespace

Form8::Form8(Workstation& station, PollRound& poll) : DialogWindow{station, WindowName}, m_poll{poll} {
    load();
    connect(&Command1, &Button::clicked, this, [this] { request(Kit::Main); });
    connect(&Command1_2, &Button::clicked, this, [this] { request(Kit::Reserve); });
    connect(&MarkPodogrev, &Button::clicked, this, [this] { switchHighHeater(Kit::Main); });
    connect(&MarkPodogrev2, &Button::clicked, this, [this] { switchHighHeater(Kit::Reserve); });
    connect(&MarkPodogrevNC, &Button::clicked, this, [this] { switchLowHeater(Kit::Main); });
    connect(&MarkPodogrevNC2, &Button::clicked, this, [this] { switchLowHeater(Kit::Reserve); });
    connect(&poll, &PollRound::mark60Shown, this, &Form8::showMark60);
    connect(&poll, &PollRound::m63Shown, this, &Form8::showM63);
}

void Form8::load() {
    for (const Kit kit : Kits) {
        Frame3[kit].setCaption("Измеритель ОТСУТСТВУЕТ");
        for (int row = 0; row < 3; ++row) {
            Label2[row + 3 * (numberOf(kit) - 1)].setCaption(Mark60Captions[row]);
            values(kit)[row].setCaption({});
        }
        for (std::size_t row = 0; row < LampBits.size(); ++row) {
            // LoadTexts runs by row while the lamps run by bit: row 5 holds the text of bit 6, as
            // bit 5 is not in LampBits.
            const int lamp = lampOf(kit, LampBits[row]);
            Label5[lamp].setBackColor(color::Red);
            Label6[lamp].setCaption(LoadTexts[row]);
            Label6[lamp].setForeColor(color::Blue);
        }
        Label7[kit].setCaption({});
        Label7[kit].setVisible(false);
    }
    // nameKit hides a frame for an М63, so both are brought back before the kit types are looked
    // at again.
    for (Frame* panel : {&Frame4, &Frame2})
        panel->setVisible(true);
    // switchLowHeater and switchHighHeater read these captions, so until a МАРК-60 answers, a
    // press sends the command to switch on, whatever the heater is doing.
    for (Button* button : {&MarkPodogrevNC, &MarkPodogrevNC2})
        button->setCaption("Вкл. НЧ подогрев");
    for (Button* button : {&MarkPodogrev, &MarkPodogrev2})
        button->setCaption("Вкл. ВЧ подогрев");
}

void Form8::open() {
    // slot() and end() use IndexIzm unchecked, so values other than 1 and 2 stop here. closeWindow
    // leaves 0, so the window opens again only after the index is set anew.
    if (isShown() || (m_station.IndexIzm != 1 && m_station.IndexIzm != 2)) return;
    load();
    Caption.setCaption("Сервисное обслужевание измерителей ветра № " + QString::number(m_station.IndexIzm));
    for (const Kit kit : Kits)
        m_station.journal.ZapisGurnal("Измеритель " + slot(kit).NameIzm + " на сервисном обслуживании");
    for (const Kit kit : Kits)
        nameKit(kit);
    show();
}

void Form8::nameKit(Kit kit) {
    const IzmeritSlot& kitSlot = slot(kit);
    const QString caption = kitCaption(kit, kitSlot.Tip, WindKinds);
    // An empty caption leaves the text that load put there, saying that the kit is absent.
    if (!caption.isEmpty()) Frame3[kit].setCaption(caption);
    Frame& state = kit == Kit::Main ? Frame4 : Frame2;
    if (kitSlot.Tip == IzmTip::Mark60 || kitSlot.Tip == IzmTip::M63) {
        const auto& captions = kitSlot.Tip == IzmTip::Mark60 ? Mark60Captions : M63Captions;
        for (int row = 0; row < 3; ++row)
            Label2[row + 3 * (numberOf(kit) - 1)].setCaption(captions[row]);
        state.setVisible(kitSlot.Tip == IzmTip::Mark60);
    }
    // Only a МАРК-60 on its line understands the heater commands.
    for (Button* button :
         kit == Kit::Main ? std::array{&MarkPodogrevNC, &MarkPodogrev} : std::array{&MarkPodogrevNC2, &MarkPodogrev2})
        button->setEnabled(isMark60Device(kit));
}

void Form8::request(Kit kit) {
    IzmeritSlot& kitSlot = slot(kit);
    if (!kitSlot.isConfigured()) return;
    kitSlot.requestNow();
    for (Label& value : values(kit))
        value.setCaption({});
    // SchetSboev and Svyaz are set before any answer has come, so the link is taken as up until
    // something else changes it.
    kitSlot.SchetSboev = 0;
    kitSlot.Svyaz = true;
}

void Form8::switchHighHeater(Kit kit) {
    if (!isMark60Device(kit)) return;
    const Button& button = kit == Kit::Main ? MarkPodogrev : MarkPodogrev2;
    // The caption names the action a press would take. It changes when an answer arrives, not
    // here, so two presses before the next answer send the same command twice. The comparison
    // needs the exact text: any other caption leads to the switch-off command.
    const bool on = button.caption() == "Вкл. ВЧ подогрев";
    m_station.platform.devices.kdAddRequest(slot(kit).hDevice, on ? HighHeaterOn : HighHeaterOff, 0);
    const QString text = kit == Kit::Main ? (on ? "Оператор включил подогрев на основном измерителе "
                                                : "Оператор выключил подогрев на основном измерителе ")
                                          : (on ? "Оператор включил подогрев на резервном измерителе "
                                                : "Оператор выключил подогрев на резервном измерителе ");
    // The journal notes the order given; nothing here waits for the device to confirm it.
    m_station.journal.ZapisGurnal(text + slot(kit).NameIzm);
}

void Form8::switchLowHeater(Kit kit) {
    if (!isMark60Device(kit)) return;
    const Button& button = kit == Kit::Main ? MarkPodogrevNC : MarkPodogrevNC2;
    const bool on = button.caption() == "Вкл. НЧ подогрев";
    DeviceExchange& devices = m_station.platform.devices;
    if (on) {
        devices.kdAddRequest(slot(kit).hDevice, LowHeaterOn, 0);
    } else {
        // Switching the low-frequency heater off switches the high-frequency one off as well.
        devices.kdAddRequest(slot(kit).hDevice, LowHeaterOff, 0);
        // Goes out even if the high-frequency heater is already off, as its state is not looked
        // at.
        devices.kdAddRequest(slot(kit).hDevice, HighHeaterOff, 0);
    }
    const QString text = kit == Kit::Main ? (on ? "Оператор включил НЧ подогрев на основном измерителе "
                                                : "Оператор выключил НЧ подогрев на основном измерителе ")
                                          : (on ? "Оператор включил НЧ подогрев на резервном измерителе "
                                                : "Оператор выключил НЧ подогрев на резервном измерителе ");
    m_station.journal.ZapisGurnal(text + slot(kit).NameIzm);
}

void Form8::closeWindow() {
    if (!isShown()) return;
    const End place = end();
    SensorTables& sensors = m_station.sensors;
    // Taken once, ahead of the changes below. The selection is dereferenced only when this is
    // true, so it has to imply that a kit is selected.
    const bool linked = sensors.ProvSvyazVeter(place);
    // A kit that follows a wind typed by hand starts its averages again with its next sample.
    if (isVeterRuchMarked(m_station.panel, place) && linked)
        m_station.TekZnach.VeterZnach[place][*sensors.ActiveWIND[place]].Fsr2m = NoData;
    // The rose comes back only for a kit that gives a wind.
    if (linked) m_station.panel.Winder1[place].setVisible(true);
    for (const Kit kit : Kits)
        slot(kit).Servis = false;
    for (const Kit kit : Kits)
        m_station.journal.ZapisGurnal("Сервисное обслуживание измерителя " + slot(kit).NameIzm + " закончено ");
    // Comes after the last use of slot(), which finds the kits through IndexIzm.
    m_station.IndexIzm = 0;
    close();
}

void Form8::showMark60(End answering, Kit kit) {
    if (!shows(numberOf(answering))) return;
    const Mark60Face& face = m_poll.mark60Face(answering, kit);
    Label& state = Label7[kit];
    state.setCaption(face.verdict);
    state.setForeColor(face.verdictColor);
    // An answer fills the window in stages. A lost link renews just the verdict and leaves the
    // lamps and figures of the last answer; other news renews lamps and heater captions; a reading
    // renews the three values as well.
    if (face.news == FaceNews::Lost) return;
    if (face.verdict != "Измеритель исправен") state.setVisible(true);
    for (const int bit : LampBits) {
        // The face is indexed by the bare bit, the labels by lampOf: bit 6 of the reserve kit goes
        // from face.lamps[6] to index 13.
        const Mark60Face::Lamp& row = face.lamps[bit];
        const int lamp = lampOf(kit, bit);
        Label5[lamp].setBackColor(row.lamp);
        Label6[lamp].setCaption(row.text);
        Label6[lamp].setForeColor(row.textColor);
    }
    (kit == Kit::Main ? MarkPodogrevNC : MarkPodogrevNC2).setCaption(face.lowHeater);
    (kit == Kit::Main ? MarkPodogrev : MarkPodogrev2).setCaption(face.highHeater);
    if (face.news != FaceNews::Reading) return;
    values(kit)[0].setCaption(face.line);
    values(kit)[1].setCaption(face.speed);
    values(kit)[2].setCaption(face.direction);
}

void Form8::showM63(End answering, Kit kit) {
    if (!shows(numberOf(answering))) return;
    const M63Face& face = m_poll.m63Face(answering, kit);
    Label7[kit].setCaption(face.verdict);
    Label7[kit].setForeColor(face.verdictColor);
    if (face.news == FaceNews::Lost) return;
    values(kit)[0].setCaption(face.speed);
    values(kit)[1].setCaption(face.direction);
    values(kit)[2].setCaption(face.range);
}

} // namespace nuvra::observer
