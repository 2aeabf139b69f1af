/*
 * Runs one pass of polling for the barometer and the three ИТВ channels, all through step(). A
 * pass looks at the outcome of the selected kit's exchange, hands a reading on to processing, and
 * asks the kit again when its period is over or a linked kit's answer was refused. The decoders
 * leave their findings in the shared flags ITVKadrOK, BARSboyPokaz and ITVSboyPokaz, from which
 * lostNow and restore choose their messages, so decoding has to come first within a pass. A lost
 * link is judged when a poll is due and comes back with the next reading.
 */
#include "observer/acquisition/air_polls.h"

#include "common/colors.h"
#include "observer/processing/air_values.h"
#include "observer/processing/pressures.h"

#include <algorithm>

namespace nuvra::observer {

/// The barometer, or an ИТВ channel.
struct AirPolls::Target {
    // References into the station's tables: what step() changes through them is the lasting state
    // of the group.
    AirGroup& group;
    bool& fault;  ///< "BARSboyPokaz", "ITVSboyPokaz"
    Label* label; ///< none for precipitation
    int channel;  ///< -1 for the barometer
    size_t slot;  ///< in m_polled

    bool isItv() const { return channel >= 0; }
};

namespace {
/// Codes from 901 on are simulated kits.
bool isSimulated(const AirKit& kit) {
    return static_cast<int>(kit.Tip) > 900;
}
} // namespace

AirPolls::AirPolls(Workstation& station, DeviceExchange& exchange) : m_station{station}, m_exchange{exchange} {}

void AirPolls::OprosBAR() {
    SensorTables& tables = m_station.sensors;
    step({tables.DatchikBAR, tables.air.BARSboyPokaz, &m_station.panel.L_BAR, -1, 0});
}

void AirPolls::OprosITV() {
    SensorTables& tables = m_station.sensors;
    for (int channel = 0; channel < itv_channel::Count; ++channel) {
        Label* label = channel < itv::Count ? &m_station.panel.L_ITV[channel] : nullptr;
        // Slot 0 of m_polled belongs to the barometer, so the channels take 1 to 3.
        step({tables.DatchikITV[channel], tables.air.ITVSboyPokaz[channel], label, channel, size_t(channel) + 1});
    }
}

void AirPolls::step(const Target& target) {
    AirGroup& group = target.group;
    std::optional<Selection>& polled = m_polled[target.slot];
    if (!group.Active) {
        // "No kit selected" is remembered as something other than "no pass yet". A kit chosen
        // later then differs from it and has its old outcomes dropped, while the very first pass
        // drops nothing.
        polled = Selection{};
        return;
    }
    // A copy, because decodeItv may clear group.Active while the kit is still in use here.
    const Kit kit = *group.Active;
    AirKit& slot = group.kits[kit];
    if (polled && *polled != kit) {
        // What was left unread while the kit was not asked is no answer to anything asked now; a counter of
        // another kit, or one not asked for a while, starts again from its next count.
        if (slot.hDevice != 0) m_exchange.discardAll(slot.hDevice);
        if (target.channel == itv_channel::Precipitation) m_station.sensors.air.OsadkiSchet.hasLast = false;
    }
    polled = kit;

    float value = NoData;
    // A kit whose type does not fit the target is neither decoded nor asked, but its due polls
    // still count as failures and end in a lost link.
    const bool asked = !isSimulated(slot) && slot.Tip == (target.isItv() ? IzmTip::ITV : IzmTip::BAR1);
    Outcome state = Outcome::Idle;
    if (asked) state = target.isItv() ? decodeItv(target.channel, value) : decodeBar(kit, value);
    if (!group.Active) return; // the kit was excluded for its coefficients

    if (state == Outcome::Reading) {
        // restore() must run before the fault flag is cleared: the flag tells it whether the
        // readings or the link came back.
        if (!group.Svyaz) restore(target);
        target.fault = false;
        handOn(target, value);
        // SchetSek counts passes. With a period of 30, the next poll is due 30 passes after this
        // reading.
        group.SchetSek = 0;
        group.SchetSboev = 0;
    }

    // A request that is still running is not doubled. A refused answer is asked for again at once
    // while the link holds; without a link the period has to pass first.
    const bool due = (group.SchetSek >= group.Period_Oprosa && state != Outcome::Running) ||
                     (state == Outcome::Refused && group.Svyaz);
    if (due) pollAgain(target, slot, asked);
    ++group.SchetSek;
}

void AirPolls::pollAgain(const Target& target, const AirKit& slot, bool asked) {
    AirGroup& group = target.group;
    // Without a link SchetSek starts again, so the kit is tried once a period. SchetSboev is held
    // at 4 and does not grow with further tries. While the link holds, SchetSek is not put back
    // here, and the next try follows as soon as the exchange is no longer running.
    if (!group.Svyaz) {
        group.SchetSek = 0;
        group.SchetSboev = 4;
    } else if (lostNow(target, asked)) {
        loseLink(target);
    }
    if (isSimulated(slot)) {
        handOn(target, simulated(target));
        // The zero here and the increment below leave SchetSboev at 1, so a simulated kit never
        // reaches the limit in lostNow.
        group.SchetSek = 0;
        group.SchetSboev = 0;
    } else if (slot.Tip == (target.isItv() ? IzmTip::ITV : IzmTip::BAR1)) {
        m_exchange.kdAddRequest(slot.hDevice, 0, 0);
    }
    ++group.SchetSboev;
}

void AirPolls::restore(const Target& target) {
    AirGroup& group = target.group;
    const QString& name = group.Name_Param;
    if (target.fault) {
        m_station.status.SetLabelMSG(MSGColors::Done, Beep::No,
                                     timeOfPass() + "Восстановлены показания измерителя " + name);
        m_station.journal.ZapisGurnal(" Восстановлены показания измерителя: " + name);
    } else {
        m_station.status.SetLabelMSG(MSGColors::Done, Beep::No,
                                     timeOfPass() + " Восстановлена связь с измерителем " + name);
        m_station.journal.ZapisGurnal(" Восстановлена связь с измерителем: " + name);
    }
    group.Svyaz = true;
    setLook(target, false);
}

bool AirPolls::lostNow(const Target& target, bool asked) {
    const AirGroup& group = target.group;
    const QString& name = group.Name_Param;
    // ITVKadrOK is shared by the three channels, but decodeItv sets it afresh in the same step;
    // `asked` makes sure that it ran. One bad frame is enough here, without waiting for the count
    // of failures.
    if (target.isItv() && asked && !m_station.sensors.air.ITVKadrOK) {
        m_station.status.SetLabelMSG(MSGColors::Warning, Beep::Twice,
                                     timeOfPass() + " Неправильная контрольная сумма измерителя " + name);
        m_station.journal.ZapisGurnal(" Неправильная контрольная сумма измерителя " + name);
        return true;
    }
    // After a reading SchetSboev is 0 and four due polls without success raise it to 4; the fifth
    // finds it above 3 and tells of the loss.
    if (group.SchetSboev <= 3) return false;
    // The fault flag separates an instrument that answers with unusable values from one that does
    // not answer.
    if (target.fault) {
        m_station.status.SetLabelMSG(MSGColors::Warning, Beep::No,
                                     timeOfPass() + " Сбой в показаниях измерителя " + name);
        m_station.journal.ZapisGurnal(" Сбой в показаниях измерителя: " + name);
    } else {
        m_station.status.SetLabelMSG(MSGColors::Warning, target.isItv() ? Beep::Twice : Beep::No,
                                     timeOfPass() + " Потеряна связь с измерителем " + name);
        m_station.journal.ZapisGurnal(" Потеряна связь с измерителем: " + name);
    }
    return true;
}

void AirPolls::loseLink(const Target& target) {
    if (target.channel == itv_channel::Precipitation) {
        PrecipitationCounter& counter = m_station.sensors.air.OsadkiSchet;
        // rainAmount reads these two to tell a gap of more than 30 minutes. pollAgain comes here
        // only while the link still holds, so lossTime stays the start of the loss through later
        // failed polls.
        counter.lost = true;
        counter.lossTime = m_station.now();
    }
    target.group.Svyaz = false;
    setLook(target, true);
}

Outcome AirPolls::decodeBar(Kit kit, float& pressure) {
    AirGroup& group = m_station.sensors.DatchikBAR;
    return exchangeStep(m_exchange, group.kits[kit].hDevice, exchange_rows::askingAgain(64),
                        [&](const AnswerParts& answer) {
                            const BarLine line = ReadKadrBAR1(answer(0));
                            // Filled for an out-of-range reading too; step() uses it only when the
                            // outcome is Reading.
                            if (line.pressure) pressure = *line.pressure;
                            if (line.outOfRange) m_station.sensors.air.BARSboyPokaz = true;
                            // Told only while the link holds, so a barometer already given up does
                            // not repeat the warning.
                            if (line.untrusted && group.Svyaz)
                                m_station.status.SetLabelMSG(MSGColors::Warning, Beep::Twice,
                                                             "Текущие показания барометра недостоверны");
                            return line.taken ? Outcome::Reading : Outcome::Refused;
                        });
}

Outcome AirPolls::decodeItv(int channel, float& value) {
    SensorTables& tables = m_station.sensors;
    AirFlags& flags = tables.air;
    AirGroup& group = tables.DatchikITV[channel];
    const Kit kit = *group.Active;
    // Set before the exchange step, so that a pass without an answer is not taken for a bad frame.
    flags.ITVKadrOK = true;
    const ExchangeRow row{
        .buffer = 32,
        .requeues =
            [&](int) {
                // Five failed control commands are queued again; the sixth brings the notice and
                // is dropped.
                if (++group.SchetKomand <= 5) return true;
                m_station.notices.ShowMSG("Команда управления измерителем" + NewLineCR + "НЕ ВЫПОЛНЕНА");
                return false;
            },
        .looksFurther = exchange_rows::never,
        .looksPastControl = false,
        .controlFinished = Outcome::Running,
    };
    return exchangeStep(m_exchange, group.kits[kit].hDevice, row, [&](const AnswerParts& answer) {
        const QByteArray text = answer(0);
        const DateTime now = m_station.now();
        const AirKit& slot = group.kits[kit];
        const ItvLine line = m_station.settings.Type_ITV == ItvProtocol::New
                                 ? ReadKadrITVNew(channel, text, slot, flags.OsadkiSchet, now)
                                 : ReadKadrITV(channel, text, slot, flags.OsadkiSchet, now);
        if (channel != itv_channel::Precipitation) {
            showItvLine(m_itvFace, channel, line);
            emit itvShown(channel);
        }
        switch (line.verdict) {
        case ItvLine::Verdict::Value: value = line.value; return Outcome::Reading;
        // The two refusals differ in effect: a refused frame costs the link at the next judgement,
        // an unusable value only marks the fault and is left to the count of failures.
        case ItvLine::Verdict::FrameRefused: flags.ITVKadrOK = false; return Outcome::Refused;
        case ItvLine::Verdict::Unusable: flags.ITVSboyPokaz[channel] = true; return Outcome::Refused;
        case ItvLine::Verdict::WrongCoefficients: break;
        }
        // Coefficients that can convert nothing put the kit out of use until one is chosen again.
        const QString wrong = "Для ИТВ записанны неверные коэффициенты. Датчик исключается из конфигурации.";
        m_station.notices.ShowMSG(wrong);
        m_station.journal.ZapisGurnal(wrong);
        group.kits[kit].Tip = IzmTip::None;
        // With no active kit, step() returns right after decoding, and later passes skip the group
        // until a kit is selected.
        group.Active = std::nullopt;
        group.Svyaz = false;
        return Outcome::Refused;
    });
}

void AirPolls::handOn(const Target& target, float value) {
    if (target.isItv()) {
        SetITVZnach(m_station, target.channel, value, false);
        // Emitted after SetITVZnach, so that listeners find the amount already processed.
        if (target.channel == itv_channel::Precipitation) emit precipitationStored();
    } else {
        CalcQFEQNH(m_station, value, false);
    }
}

float AirPolls::simulated(const Target& target) {
    // `r` is from 0 up to but not including 1, so a simulated temperature lies within 4 degrees
    // above ImitTv.
    const float r = std::uniform_real_distribution<float>{0, 1}(m_random);
    ManualEntries& manual = m_station.manual;
    switch (target.channel) {
    case itv_channel::Temperature: return manual.ImitTv + 4 * r;
    case itv_channel::Humidity: return manual.ImitVv + 15 * r;
    case itv_channel::Precipitation:
        // The limited value is written back to the manual entry. An entry of 20 becomes 12 and,
        // with `r` at 0.5, gives 1.25 mm.
        manual.OsadkiZnach = std::clamp(manual.OsadkiZnach, 0.0f, 12.0f);
        return (manual.OsadkiZnach + r) / 10;
    default: return manual.ImitPAtm + 14 * r;
    }
}

void AirPolls::setLook(const Target& target, bool lost) {
    if (!target.label) return;
    target.label->setOpaque(lost);
    if (lost)
        target.label->setColors(color::Black, color::LightCyan);
    else
        target.label->setForeColor(color::LightCyan);
}

} // namespace nuvra::observer
