/*
 * Polls the wind, cloud and visibility kits once per pass, supervises their links and hands their
 * samples on. A Group holds what differs between the three kinds of kit; poll decides which kits
 * take part, and step carries one kit through decoding, link bookkeeping and the next request. A
 * request goes out at the end of a step, so its answer is decoded in a later pass. What lasts
 * between passes lies mainly in the station's IzmeritSlot entries: Svyaz for the link, SchetSboev
 * for failures, SchetSek for the passes since the last request. ПЕЛЕНГ kits skip this cycle,
 * because m_peleng counts their silence and calls back when a link changes.
 */
#include "observer/acquisition/poll_round.h"

#include "common/colors.h"
#include "common/number_text.h"
#include "observer/acquisition/dvo.h"
#include "observer/acquisition/fi1.h"
#include "observer/acquisition/lvvh.h"
#include "observer/acquisition/promin.h"
#include "observer/acquisition/vv1.h"
#include "observer/base/label_marks.h"
#include "observer/processing/cloud_base.h"
#include "observer/processing/visibility.h"

namespace nuvra::observer {

/// What sets the polls of one group of kits apart.
struct PollRound::Group {
    using Decoder = std::function<Outcome(int place, Kit kit, Sample& sample)>;

    std::vector<int> places;
    IzmTip sharedType; ///< two kits of this type at a place are one instrument with a switch
    bool needsDevice;  ///< kits without a device are not polled
    // Returns a reference into the station's tables, because step and countFailure write their
    // counters and link state through it.
    std::function<ByKit<IzmeritSlot>&(int place)> kits;
    // An empty Selection means that neither kit of the place is polled.
    std::function<Selection(int place)> selector;
    // A type found neither here nor in drivers leaves the outcome Idle, so it hands on no sample
    // and counts no failure.
    std::map<IzmTip, Decoder> decoders;
    /// Types whose kits are served by a driver of their own: they count as having a device, and the driver alone
    /// supervises them.
    std::map<IzmTip, std::function<void(int place, Kit kit)>> drivers;
    /// After the last place.
    std::function<void()> afterPlaces;
    // Called on the first reading after a loss, once step has already set Svyaz and cleared
    // SchetSboev.
    std::function<void(int place, Kit kit)> restored;
    // Must clear Svyaz: countFailure relies on it to announce a loss only once.
    std::function<void(int place, Kit kit)> lost;
    // Gets a default Sample after a failure and while the kit is in service mode, so the receiver
    // must cope with a sample that carries no measurement.
    std::function<void(int place, Kit kit, const Sample& sample)> handOn;

    /// Whether the kit was polled in the last pass; a kit that comes back has its stale outcome dropped.
    std::map<std::pair<int, Kit>, bool> polled;
};

namespace {

Place placeAt(int place) {
    return Place{place};
}

End endAt(int end) {
    return End{end};
}

} // namespace

// The groups keep lambdas that capture this object and the station's sensor tables by reference,
// so the station must outlive it. The lambdas of the visibility group use m_peleng, which is
// created last; that works because they touch it only when a poll runs.
PollRound::PollRound(Workstation& station, DeviceExchange& exchange)
    : m_station{station}, m_exchange{exchange}, m_logs{station.platform.clock, station.settings.PathArh},
      m_air{station, exchange}, m_soil{station, exchange} {
    SensorTables& tables = station.sensors;
    m_wind = std::make_unique<Group>(Group{
        .places = {1, 2},
        .sharedType = IzmTip::M63,
        .needsDevice = false,
        .kits = [&tables](int end) -> ByKit<IzmeritSlot>& { return tables.DatchikWIND[endAt(end)]; },
        .selector = [&tables](int end) { return tables.ActiveWIND[endAt(end)]; },
        .decoders = {{IzmTip::Mark60,
                      [this](int end, Kit kit, Sample& sample) { return decodeMark60(endAt(end), kit, sample); }},
                     {IzmTip::M63,
                      [this](int end, Kit kit, Sample& sample) { return decodeM63(endAt(end), kit, sample); }}},
        .drivers = {},
        .afterPlaces = {},
        .restored =
            [this, &tables](int end, Kit kit) {
                // SetSvyazVeter ends the manual wind mode, so only the selected kit may trigger
                // it. For the other kit, what step has set in the slot is enough.
                if (tables.ActiveWIND[endAt(end)] == kit) SetSvyazVeter(endAt(end), kit);
            },
        .lost = [this](int end, Kit kit) { ResetSvyazVeter(endAt(end), kit); },
        .handOn = [this](int end, Kit kit,
                         const Sample& sample) { emit windSample(endAt(end), kit, sample.first, sample.second); },
        .polled = {},
    });
    // One decoder serves all three cloud types, since decodeCloud tells them apart by the slot's
    // Tip.
    const Group::Decoder cloudDecoder = [this](int place, Kit kit, Sample& sample) {
        return decodeCloud(placeAt(place), kit, sample);
    };
    m_clouds = std::make_unique<Group>(Group{
        .places = {0, 1, 2},
        .sharedType = IzmTip::DVO,
        .needsDevice = true,
        .kits = [&tables](int place) -> ByKit<IzmeritSlot>& { return tables.DatchikNGO[placeAt(place)]; },
        .selector = [&tables](int place) { return tables.ActiveNGO[placeAt(place)]; },
        .decoders = {{IzmTip::LVVH, cloudDecoder}, {IzmTip::Promin, cloudDecoder}, {IzmTip::DVO, cloudDecoder}},
        .drivers = {},
        .afterPlaces = {},
        .restored = [this](int place, Kit kit) { SetSvyazNGO(placeAt(place), kit); },
        .lost = [this](int place, Kit kit) { ResetSvyazNGO(placeAt(place), kit); },
        .handOn = [this](int place, Kit kit,
                         const Sample& sample) { ObrNGO(m_station, placeAt(place), kit, sample.first); },
        .polled = {},
    });
    // ПЕЛЕНГ kits go to a driver instead of a decoder. The call after the last place takes in what
    // their lines brought even when no ПЕЛЕНГ kit was polled in this pass; the meters send
    // unasked, so input arrives regardless of the selection.
    m_visibility = std::make_unique<Group>(Group{
        .places = {0, 1, 2},
        .sharedType = IzmTip::FI1,
        .needsDevice = true,
        .kits = [&tables](int place) -> ByKit<IzmeritSlot>& { return tables.DatchikMDV[placeAt(place)]; },
        .selector = [&tables](int place) { return tables.ActiveMDV[placeAt(place)]; },
        .decoders = {{IzmTip::FI1,
                      [this](int place, Kit kit, Sample& sample) { return decodeFI1(placeAt(place), kit, sample); }},
                     {IzmTip::VV1,
                      [this](int place, Kit kit, Sample& sample) { return decodeVV1(placeAt(place), kit, sample); }}},
        .drivers = {{IzmTip::Peleng, [this](int place, Kit kit) { m_peleng->OprosPeleng(placeAt(place), kit); }}},
        .afterPlaces = [this] { m_peleng->OprosPeleng(); },
        .restored = [this](int place, Kit kit) { SetSvyazMDV(placeAt(place), kit); },
        .lost = [this](int place, Kit kit) { ResetSvyazMDV(placeAt(place), kit); },
        .handOn = [this](int place, Kit kit,
                         const Sample& sample) { ObrMDV(m_station, placeAt(place), kit, sample.first); },
        .polled = {},
    });
    // The ПЕЛЕНГ lines write into the same faces as decodeFI1 and decodeVV1 and report link
    // changes through the same two methods, so a view needs only visibilityShown for all
    // visibility types.
    m_peleng =
        std::make_unique<PelengLines>(station, m_visibilityFaces,
                                      PelengLines::Links{
                                          .restored = [this](Place place, Kit kit) { SetSvyazMDV(place, kit); },
                                          .lost = [this](Place place, Kit kit) { ResetSvyazMDV(place, kit); },
                                          .shown = [this](Place place, Kit kit) { emit visibilityShown(place, kit); },
                                      });
}

// Defined here, where Group is a complete type, as the unique_ptr members need in order to delete
// it.
PollRound::~PollRound() = default;

// Meant to run once per pass: the periods and silences are counted in calls, not in measured time.
void PollRound::POS_All_Datch() {
    // The logs get the time of the pass before any poll, because the decoders write to them while
    // polling.
    m_logs.setTekVremya(m_station.TekVremya);
    OprosVeter();
    OprosNGO();
    OprosMDV();
    m_air.OprosBAR();
    m_air.OprosITV();
    m_soil.OprosPochvaFirstDatch();
}

void PollRound::OprosVeter() {
    poll(*m_wind);
}

void PollRound::OprosNGO() {
    poll(*m_clouds);
}

// Before polling, MinMDV is set to the greatest MinVal among the selected kits, so it follows a
// change of selection at the next pass. With MinVal 50 and 20 at two places and no selection at
// the third it becomes 50; with nothing selected it is 0.
void PollRound::OprosMDV() {
    int least = 0;
    for (const Place place : Places)
        if (const Selection kit = m_station.sensors.ActiveMDV[place])
            least = std::max(least, m_station.sensors.DatchikMDV[place][*kit].MinVal);
    m_station.settings.MinMDV = static_cast<float>(least);
    poll(*m_visibility);
}

// Both kits of a place are polled, not just the selected one, so that the other's link is
// supervised too. The exception is a shared instrument: with DVO in both slots and Reserve
// selected, Main is skipped.
void PollRound::poll(Group& group) {
    for (const int place : group.places) {
        ByKit<IzmeritSlot>& kits = group.kits(place);
        const Selection selected = group.selector(place);
        const bool shared = kits[Kit::Main].Tip == group.sharedType && kits[Kit::Reserve].Tip == group.sharedType;
        for (const Kit kit : Kits) {
            const IzmeritSlot& slot = kits[kit];
            const bool driven = group.drivers.contains(slot.Tip);
            const bool polls =
                selected && (!shared || kit == *selected) && (!group.needsDevice || slot.hDevice != 0 || driven);
            // A new entry starts as true, so a kit polled in the very first pass does not count as
            // resumed. The entry is updated for skipped kits too; that is how a later return is
            // noticed.
            auto [was, fresh] = group.polled.try_emplace({place, kit}, true);
            const bool resumed = polls && !was->second;
            was->second = polls;
            if (polls) step(group, place, kit, resumed);
        }
    }
    if (group.afterPlaces) group.afterPlaces();
}

// At most one failure is counted per call, since Refused and Running exclude each other. The
// answer is dealt with before the period is checked, so one that arrives in the last pass of the
// period still counts as a reading.
void PollRound::step(Group& group, int place, Kit kit, bool resumed) {
    IzmeritSlot& slot = group.kits(place)[kit];
    // What was left unread while the kit was not asked is no answer to anything asked now.
    if (resumed && slot.hDevice != 0) m_exchange.discardAll(slot.hDevice);

    if (const auto driver = group.drivers.find(slot.Tip); driver != group.drivers.end()) {
        driver->second(place, kit);
        // The driver needs no requests, so the period counter is held at 0 and the code below is
        // never reached for its kits.
        slot.SchetSek = 0;
        return;
    }

    Outcome outcome = Outcome::Idle;
    Sample sample;
    if (const auto decoder = group.decoders.find(slot.Tip); decoder != group.decoders.end())
        outcome = decoder->second(place, kit, sample);

    if (outcome == Outcome::Reading) {
        // Only the first reading after a loss is announced; later ones find Svyaz already true.
        if (!slot.Svyaz) {
            m_station.status.SetLabelMSG(MSGColors::Done, Beep::No,
                                         timeOfPass() + " Восстановлена связь с измерителем " + slot.NameIzm);
            m_station.journal.ZapisGurnal(" Восстановлена связь с измерителем: " + slot.NameIzm);
            // Set here and not left to the callback, because the wind group's callback does
            // nothing for a kit that is not selected.
            slot.SchetSboev = 0;
            slot.Svyaz = true;
            group.restored(place, kit);
        }
        // In service mode the link is still supervised and the face still updated by the decoder,
        // but the measured value is withheld from processing.
        group.handOn(place, kit, slot.Servis ? Sample{} : sample);
    } else if (outcome == Outcome::Refused) {
        countFailure(group, place, kit);
    }

    // With a Period_Oprosa of 10, the counter goes from 0 to 9 over nine passes that end here, and
    // the tenth pass sends the next request. A negative SchetSek lengthens the wait.
    if (++slot.SchetSek < slot.Period_Oprosa) return;
    if (outcome == Outcome::Running) {
        // The unfinished exchange is ended before a new request is queued for the same device.
        if (slot.hDevice != 0) m_exchange.kdKillCurrentKadr(slot.hDevice);
        // An answer that has not come within the period is a failed exchange, unless the observer asked before the
        // period was over.
        if (!slot.requestedAtOnce) countFailure(group, place, kit);
    }
    // The exemption covers a single period; the next unanswered request counts as a failure again.
    slot.requestedAtOnce = false;
    if (slot.hDevice != 0) m_exchange.kdAddRequest(slot.hDevice, 0, 0);
    slot.SchetSek = 0;
}

// Reached for a refused answer as well as for one that did not come within the period.
void PollRound::countFailure(Group& group, int place, Kit kit) {
    IzmeritSlot& slot = group.kits(place)[kit];
    // The count stops at 4. The loss is announced when it stands at 4 while Svyaz is still true;
    // the group's lost callback then clears Svyaz, so further failures pass silently.
    slot.SchetSboev = std::min(slot.SchetSboev + 1, 4);
    if (slot.SchetSboev == 4 && slot.Svyaz) {
        m_station.status.SetLabelMSG(MSGColors::Warning, Beep::No,
                                     timeOfPass() + " Потеряна связь с измерителем " + slot.NameIzm);
        m_station.journal.ZapisGurnal(" Потеряна связь с измерителем: " + slot.NameIzm);
        group.lost(place, kit);
    }
    // Handed on at every failure, not only when the link is lost, so that processing learns of the
    // gap at once.
    group.handOn(place, kit, Sample{});
}

// The buffer is logged before the answer is judged, so refused lines reach the log as well. The
// state lamps and any fault text are also shown without a reading, and the answer then counts as a
// failure.
Outcome PollRound::decodeMark60(End end, Kit kit, Sample& sample) {
    const IzmeritSlot& slot = m_station.sensors.DatchikWIND[end][kit];
    return exchangeStep(m_exchange, slot.hDevice, exchange_rows::Mark60, [&](const AnswerParts& answer) {
        const Mark60Line line = ReadKadrMARK60(answer(0), m_station.settings.MinValWind, slot.NameIzm);
        if (m_station.settings.Write_DAT_Files) m_logs.ZapisKadrMark60(line.buffer, numberOf(end), numberOf(kit));
        // Kept per end, not per kit: when both kits of an end are polled, the later answer
        // replaces the earlier one's state.
        m_mark60State[end] = line.state;
        Mark60Face& face = m_mark60Faces[end][kit];
        showState(face, line.state);
        if (!line.journalText.isEmpty()) {
            m_station.journal.ZapisGurnal(line.journalText);
            m_station.status.SetLabelMSG(MSGColors::Warning, Beep::No, timeOfPass() + line.statusText);
        }
        // Without a reading the line, speed and direction texts keep their last values.
        if (line.reading) {
            face.line = line.lineText;
            face.speed = line.speedText;
            face.direction = line.directionText;
            face.news = FaceNews::Reading;
            sample = {line.reading->speed, line.reading->direction};
        }
        emit mark60Shown(end, kit);
        return line.reading ? Outcome::Reading : Outcome::Refused;
    });
}

// Builds one reading from three answer parts. An answer without numbers is refused before the face
// is touched, while one that shows a changed reed switch still updates the face but gives no
// sample.
Outcome PollRound::decodeM63(End end, Kit kit, Sample& sample) {
    IzmeritSlot& slot = m_station.sensors.DatchikWIND[end][kit];
    return exchangeStep(m_exchange, slot.hDevice, exchange_rows::askingAgain(32), [&](const AnswerParts& answer) {
        const M63Line line =
            ReadKadrM63(answer(0), answer(1), answer(2), end, kit, slot, m_station.settings.MinValWind);
        if (m_station.settings.Write_DAT_Files) m_logs.ZapisKadrM63(line.speedPart, numberOf(end), numberOf(kit));
        if (!line.hasNumbers) return Outcome::Refused;
        showLine(m_m63Faces[end][kit], line);
        emit m63Shown(end, kit);
        if (line.reedSwitchChanged) {
            // The vane has changed its range: this answer is dropped and the next request waits a while.
            slot.Flag180 = line.reedSwitch;
            // step adds 1 in this same pass, giving -14. With a period of 10 the next request
            // therefore goes out 24 passes later instead of 10. Returning Idle keeps the dropped
            // answer from counting as a failure.
            slot.SchetSek = -15;
            return Outcome::Idle;
        }
        // Relies on ReadKadrM63 filling in reading whenever it found numbers and the reed switch
        // is unchanged.
        sample = {line.reading->speed, line.reading->direction};
        return Outcome::Reading;
    });
}

// A taken answer also puts the verdict back to healthy, which undoes the text and colour that
// ResetSvyazMDV wrote when the link was lost.
Outcome PollRound::decodeFI1(Place place, Kit kit, Sample& sample) {
    const IzmeritSlot& slot = m_station.sensors.DatchikMDV[place][kit];
    return exchangeStep(m_exchange, slot.hDevice, exchange_rows::Transmissometer, [&](const AnswerParts& answer) {
        const FI1Reading reading = ReadKadrFI1(answer.padded(0), answer.padded(1), slot.K_T1, slot.K_T2);
        if (!reading.taken) return Outcome::Refused;
        VisibilityFace& face = m_visibilityFaces[place][kit];
        face.transparency = reading.transparencyText;
        face.visibility = reading.visibilityText;
        face.base = reading.baseText;
        face.verdict = "Измеритель исправен";
        face.verdictColor = color::Green;
        // The mask names the parts of the face that are new, so it has to be set before the signal
        // is emitted.
        face.written = VisibilityFace::Measured | VisibilityFace::Verdict;
        m_station.freshness.counter(FreshnessGroup::Visibility) = Freshness::Minutes;
        if (m_station.settings.Write_DAT_Files && !reading.logVisibility.isEmpty())
            m_logs.ZapisKadrFI(reading.logVisibility, reading.logAnswer, numberOf(place), numberOf(kit));
        sample.first = reading.visibility;
        emit visibilityShown(place, kit);
        return Outcome::Reading;
    });
}

// The panel and the visibility are shown separately: a framed line may update the panel, the
// journal and the status line and still be refused because it holds no visibility.
Outcome PollRound::decodeVV1(Place place, Kit kit, Sample& sample) {
    const IzmeritSlot& slot = m_station.sensors.DatchikMDV[place][kit];
    return exchangeStep(m_exchange, slot.hDevice, exchange_rows::Transmissometer, [&](const AnswerParts& answer) {
        const VV1Line line = ReadKadrVV1(answer(0), slot.NameIzm);
        if (m_station.settings.Write_DAT_Files) m_logs.ZapisKadrVV1(line.buffer, numberOf(place), numberOf(kit));
        // A line without its frame is taken for a garbled line: the port is opened again for the next run.
        if (line.unframed) {
            // Returns before the panel is touched, so nothing from a garbled line reaches the
            // face.
            m_exchange.kdClosePortSimple(slot.hDevice);
            return Outcome::Refused;
        }
        if (line.panelShown) {
            VisibilityFace& face = m_visibilityFaces[place][kit];
            face.mean = line.mean;
            face.first = line.first;
            face.second = line.second;
            // The glasses value is optional in a line; when absent, the last one stays on the
            // face.
            if (line.glasses) face.glasses = *line.glasses;
            face.stateLamps = line.stateLamps;
            face.written = VisibilityFace::PanelColumn;
            emit visibilityShown(place, kit);
        }
        if (!line.journalText.isEmpty()) m_station.journal.ZapisGurnal(line.journalText);
        for (const QString& text : line.statusTexts)
            m_station.status.SetLabelMSG(MSGColors::Warning, Beep::No, timeOfPass() + text);
        if (!line.visibility) return Outcome::Refused;
        m_visibilityFaces[place][kit].visibility = plain(*line.visibility);
        // Replaces the PanelColumn mask of the emission above. Each emission describes only its
        // own part, so a receiver has to read the mask when the signal comes.
        m_visibilityFaces[place][kit].written = VisibilityFace::Visibility;
        emit visibilityShown(place, kit);
        sample.first = *line.visibility;
        return Outcome::Reading;
    });
}

// Picks the answer parts by type: a DVO needs parts 3 and 4, the others part 0. Part 4 is passed
// as a function, which leaves it to ReadKadrDVO whether to fetch it. That function refers to
// answer and must not be kept beyond the call.
CloudReading PollRound::readCloud(const IzmeritSlot& slot, const AnswerParts& answer, int p, int k) {
    const bool logs = m_station.settings.Write_DAT_Files;
    if (slot.Tip == IzmTip::DVO) {
        const QByteArray presence = answer(3);
        if (logs) m_logs.ZapisKadrDVO(presence, p, k);
        return ReadKadrDVO(
            presence, [&answer] { return answer(4); }, slot.K_T1);
    }
    const QByteArray line = answer(0);
    if (slot.Tip == IzmTip::LVVH) {
        if (logs) m_logs.ZapisKadrLVVH(line, p, k);
        return ReadKadrLVVH(line, slot.NameIzm);
    }
    // Only Promin gets this far, since the cloud group registers decodeCloud for three types and
    // the other two have returned.
    if (logs) m_logs.ZapisKadrPromin(line, p, k);
    return ReadKadrPromin(line, slot.NameIzm);
}

// Journal, status line and face are updated before the height is checked, so a message without a
// height is still shown although it counts as a failure.
Outcome PollRound::decodeCloud(Place place, Kit kit, Sample& sample) {
    const IzmeritSlot& slot = m_station.sensors.DatchikNGO[place][kit];
    const int p = numberOf(place);
    const int k = numberOf(kit);
    const ExchangeRow& row = slot.Tip == IzmTip::DVO    ? exchange_rows::DVO
                             : slot.Tip == IzmTip::LVVH ? exchange_rows::LVVH
                                                        : exchange_rows::Promin;
    return exchangeStep(m_exchange, slot.hDevice, row, [&](const AnswerParts& answer) {
        const CloudReading reading = readCloud(slot, answer, p, k);
        if (!reading.journalText.isEmpty()) m_station.journal.ZapisGurnal(reading.journalText);
        if (!reading.statusText.isEmpty())
            m_station.status.SetLabelMSG(MSGColors::Warning, Beep::No, timeOfPass() + reading.statusText);
        // Collects the changes so that heater rows and face together cause one cloudShown, and an
        // answer that changes neither causes none.
        bool changed = false;
        bool heaterShown = false;
        if (reading.heater)
            if (const std::optional<ProminHeater> rows = prominHeaterRows(*reading.heater)) {
                // Stored per place, so both kits of a place share the heater rows.
                m_prominHeater[place] = *rows;
                changed = heaterShown = true;
            }
        if (reading.shown) {
            showCloud(m_cloudFaces[place][kit], *reading.shown);
            m_cloudFaces[place][kit].heaterShown = heaterShown;
            changed = true;
        }
        if (changed) emit cloudShown(place, kit);
        if (!reading.height) return Outcome::Refused;
        sample.first = *reading.height;
        return Outcome::Reading;
    });
}

// Once the selected wind kit is back, measured wind takes over: the manual mode ends, its values
// are cleared and their marks are removed from the panel. Outside the manual mode only the link
// state and the indicator change.
void PollRound::SetSvyazVeter(End end, Kit kit) {
    IzmeritSlot& slot = m_station.sensors.DatchikWIND[end][kit];
    slot.Svyaz = true;
    slot.SchetSboev = 0;
    m_station.panel.Winder1[end].setVisible(true);
    if (!m_station.manual.RuchVeterMode) return;
    m_station.manual.RuchVeterMode = false;
    m_station.manual.VeterRuch = {};
    UnmarkVeterRuch(m_station.panel, m_station.RabKurs);
}

// The panel shows the selected kit, so losing the other one leaves it alone. The kit's own face is
// marked as lost in either case.
void PollRound::ResetSvyazVeter(End end, Kit kit) {
    m_station.sensors.DatchikWIND[end][kit].Svyaz = false;
    if (m_station.sensors.ActiveWIND[end] == kit) {
        m_station.panel.Winder1[end].setVisible(false);
        ClearLabVeter(m_station.panel, end);
    }
    const IzmTip type = m_station.sensors.DatchikWIND[end][kit].Tip;
    if (type == IzmTip::M63) {
        showLost(m_m63Faces[end][kit]);
        emit m63Shown(end, kit);
    }
    if (type != IzmTip::Mark60) return;
    showLost(m_mark60Faces[end][kit]);
    emit mark60Shown(end, kit);
}

void PollRound::SetSvyazNGO(Place place, Kit kit) {
    IzmeritSlot& slot = m_station.sensors.DatchikNGO[place][kit];
    slot.Svyaz = true;
    slot.SchetSboev = 0;
}

// countFailure calls this before it hands on the empty sample, so the caption is already blank
// when ObrNGO runs.
void PollRound::ResetSvyazNGO(Place place, Kit kit) {
    m_station.sensors.DatchikNGO[place][kit].Svyaz = false;
    m_station.panel.L_NGO[place].setCaption({});
    showCloudLost(m_cloudFaces[place][kit]);
    emit cloudShown(place, kit);
}

// Reached from step for polled types and from m_peleng for ПЕЛЕНГ kits. The latter are judged by
// their count of silent passes, so that is cleared besides SchetSboev.
void PollRound::SetSvyazMDV(Place place, Kit kit) {
    IzmeritSlot& slot = m_station.sensors.DatchikMDV[place][kit];
    slot.Svyaz = true;
    slot.SchetSboev = 0;
    if (slot.Tip == IzmTip::Peleng) m_peleng->resetSilence(place, kit);
}

void PollRound::ResetSvyazMDV(Place place, Kit kit) {
    m_station.sensors.DatchikMDV[place][kit].Svyaz = false;
    VisibilityFace& face = m_visibilityFaces[place][kit];
    face.verdict = "Измеритель неисправен";
    face.verdictColor = color::Maroon;
    // Only the verdict is marked as new; the last measured texts in the face are left as they are.
    face.written = VisibilityFace::Verdict;
    emit visibilityShown(place, kit);
    // The captions are cleared only if they come from this kit: the panel belongs to the selected
    // kit, and in manual mode it must keep what the observer entered.
    if (m_station.sensors.ActiveMDV[place] != kit || m_station.manual.RuchMDVMode) return;
    m_station.panel.L_MDV[place].setCaption({});
    m_station.panel.L_RVR[place].setCaption({});
}

} // namespace nuvra::observer
