/*
 * Runs the exchange with the forecaster's workstation. Each exchange first takes the reply that is
 * waiting, then builds a new data frame in KadrBuf and sends it. SchetSvyazSinopt ties this to the
 * watch on the link: watchForecaster raises it with each call and declares the link lost past the
 * limit, and a reply that can be read sets it back to zero.
 */
#include "observer/links/display_line.h"

#include "common/data_frame.h"
#include "observer/links/frame_fields.h"

namespace nuvra::observer {
namespace {

constexpr qsizetype ReadLimit = 512;

} // namespace

void DisplayLine::watchForecaster() {
    int& silence = m_station.links.SchetSvyazSinopt;
    if (silence > LinkState::SilenceLimit) return; // lost: only a valid reply starts the count again
    // The limit itself is still allowed: the call that takes the count one past SilenceLimit
    // reports the loss.
    if (++silence > LinkState::SilenceLimit) SetSvyazSinoptLost();
}

void DisplayLine::ObmenPDSinopt() {
    LinkState& links = m_station.links;
    const QByteArray bytes = links.PortPDSinopt.skReadComm(ReadLimit);
    if (!bytes.isEmpty())
        if (const auto cut = links.replyCutter.cut(bytes)) {
            links.PriemBuf = *cut;
            if (const auto reply = reply_frame::read(links.PriemBuf)) take(*reply);
        }
    buildFrame();
    SendKadrDannih();
}

void DisplayLine::take(const reply_frame::Reply& reply) {
    if (reply.OK && !m_station.links.SvyazSinoptOK) SetSvyazSinoptOK();
    for (const reply_frame::Trend& trend : reply.trends)
        takeTrend(trend, reply.RF);
    // Any reply that could be read ends the silence, even one without OK, which leaves
    // SvyazSinoptOK as it was.
    m_station.links.SchetSvyazSinopt = 0;
}

void DisplayLine::takeTrend(const reply_frame::Trend& trend, bool always) {
    Panel& p = m_station.panel;
    const bool forMetar = trend.kind == reply_frame::TrendFor::Metar;
    TextBox& box = forMetar ? p.TextTrend : p.TextTrendMetrep;
    // The box serves as the memory of the last trend: the same text is skipped unless the reply
    // came with RF set.
    if (!always && trend.text == box.text()) return;

    box.setText(trend.text);
    if (forMetar) {
        p.LabelTREND.setCaption("Принят TREND " + clock("hh:mm"));
        p.LabelMSG.setCaption("Принят тренд от синоптика " + clock("hh:mm"));
    }
    m_station.journal.ZapisGurnal(
        (forMetar ? "Принят тренд METAR от синоптика: " : "Принят тренд METREP от синоптика: ") + trend.text);
    m_station.sounds.PlayWav("trend.wav");
}

void DisplayLine::buildFrame() {
    ReportState& reports = m_station.reports;
    QString& frame = m_station.links.KadrBuf;
    frame = GetTekDannie(m_station) + GetTagMR(reports) + GetTagMP(reports);
    if (reports.MetRepOtpravlen) {
        const QString time = m_station.TekVremya.toString("hh:mm");
        if (reports.ProvSpeciOn)
            m_station.status.SetLabelMSG(MSGColors::Done, Beep::No, "Сообщение SPECIAL отправлено в " + time);
        if (reports.SrokMetarOn)
            m_station.status.SetLabelMSG(MSGColors::Done, Beep::No, "Сообщение METREP передано в " + time);
        // Cleared so that one sent report is announced once, not with every later frame.
        reports.MetRepOtpravlen = false;
    }
    frame = data_frame::framed(frame + GetTagSN(reports));
}

void DisplayLine::SendKadrDannih() {
    QString& frame = m_station.links.KadrBuf;
    // KadrBuf is changed in place, so this needs a frame fresh from buildFrame; a second call
    // would put the finished frame through the same step again.
    frame = data_frame::withLeadAndTrail(frame);
    // A frame that does not leave shows as the forecaster's silence.
    m_station.links.PortPDSinopt.skWriteComm(data_frame::lineBytes(frame));
}

void DisplayLine::SetSvyazSinoptOK() {
    LinkState& links = m_station.links;
    links.SvyazSinoptOK = true;
    m_station.journal.ZapisGurnal("*** Восстановлена связь с АРМ синоптика ***");
    m_station.status.SetLabelMSG(MSGColors::Receipt, Beep::Twice,
                                 clock("hh:mm:ss") + " - Восстановлена связь с АРМ синоптика");
    links.SchetSvyazSinopt = 0;
}

void DisplayLine::SetSvyazSinoptLost() {
    LinkState& links = m_station.links;
    links.SvyazSinoptOK = false;
    m_station.journal.ZapisGurnal("*** Потеряна связь с АРМ синоптика ***");
    m_station.status.SetLabelMSG(MSGColors::Error, Beep::Twice,
                                 clock("hh:mm:ss") + " - Потеряна связь с АРМ синоптика");
    // This value has to lie past SilenceLimit: watchForecaster then returns at once, and the loss
    // is not told every second.
    links.SchetSvyazSinopt = LinkState::Lost;
}

} // namespace nuvra::observer
