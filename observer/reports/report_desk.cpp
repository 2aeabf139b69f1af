/*
 * Runs the report page: forms the reports into their boxes, makes telegrams of the texts that the
 * observer sends, and records what went out. The constructor sets the boxes' first state and
 * connects the panel's signals to the methods. A send method that makes a telegram builds it
 * before it changes any report state, so an unusable template leaves that state as it was. The
 * setting VidPosilkiSvodki decides whether a text is filled into a template and whether the
 * journal entry is written here. The METAR, MET REPORT and SYNOP boxes are opened for editing and
 * locked again when their report is sent.
 */
#include "observer/reports/report_desk.h"

#include "common/leading_number.h"
#include "common/rounding.h"
#include "observer/links/telegram_layout.h"
#include "observer/links/telegram_templates.h"
#include "observer/reports/brackets.h"
#include "observer/reports/report_forming.h"
#include "observer/reports/report_values.h"
#include "observer/reports/report_words.h"
#include "observer/reports/synop.h"

#include <QRegularExpression>

namespace nuvra::observer {
namespace {

/// The ground of a locked report box outside editing, as the desktop paints a menu bar.
constexpr QColor MenuBar{240, 240, 240};
constexpr QColor PaleYellow{255, 255, 128}; // the correction and late boxes, always editable
constexpr QColor PaleGreen{192, 255, 192};  // the further telegram
constexpr QColor PaleBlue{192, 192, 255};   // the supplement to MET REPORT

constexpr auto ObserversDemand = "По требованию наблюдателя";
// Bounds only what is remembered for each kind between choices; the telegram is made from the
// whole box.
constexpr int FurtherTextLength = 300;

/// The six digits of day, hour and minute that a template's date takes.
QString dateText(DateTime time) {
    // The lower-case mm is minutes; 09:30 on the 7th gives 070930.
    return time.toString("ddhhmm");
}

/// The day, hour and minute of the report's own time group (DDHHMMZ after the indicator); nothing without one.
std::optional<QString> ownTimeGroup(const QString& report) {
    // The look-ahead leaves the blank or "=" unread and keeps longer words such as 070930ZZ out.
    // The first group found counts, and its digits are not checked to be a real day or hour.
    static const QRegularExpression group{R"((?:^|\s)(\d{6})Z(?=\s|=|$))", QRegularExpression::CaseInsensitiveOption};
    const QRegularExpressionMatch match = group.match(report);
    if (!match.hasMatch()) return std::nullopt;
    return match.captured(1);
}

/// Every word replaced, whatever its case.
QString replacedWord(QString text, const QString& word, const QString& by) {
    return text.replace(word, by, Qt::CaseInsensitive);
}

/// A typed line break becomes the telegram's CR CR LF.
QString telegramLineBreaks(QString text) {
    // CR LF is first brought to LF; replacing the LF straight away would turn CR LF into CR CR CR
    // LF.
    text.replace("\r\n", "\n");
    return text.replace("\n", "\r\r\n");
}

} // namespace

ReportDesk::ReportDesk(Workstation& station, DayDatabase& database, TelegraphLink& telegraph, GalenHandOver& galen)
    : m_station{station}, m_panel{station.panel}, m_database{database}, m_telegraph{telegraph}, m_galen{galen} {
    // Locked until there is something to edit: forming opens the METAR and MET REPORT boxes, a
    // double click the SYNOP box.
    for (TextBox* box : {&m_panel.txtMetar, &m_panel.txtMetRep, &m_panel.TextSynop, &m_panel.TextTrend,
                         &m_panel.TextTrendMetrep, &m_panel.Messa}) {
        box->setLocked(true);
        box->setBackColor(MenuBar);
    }
    for (TextBox* box : {&m_panel.TxtOpoz, &m_panel.txtCorMetar, &m_panel.TxtCorSpeci}) {
        box->setLocked(false);
        box->setBackColor(PaleYellow);
    }
    m_panel.EditSvodka.setBackColor(PaleGreen);
    m_panel.MessaSvodka.setBackColor(PaleBlue);

    connectForming();
    connectSending();
    connectBoxes();
    connectFurtherTelegrams();
}

void ReportDesk::connectForming() {
    connect(&m_panel.genMETAR, &Button::clicked, this, &ReportDesk::formReports);
    connect(&m_panel.genMETREP, &Button::clicked, this, &ReportDesk::formMetReport);
    connect(&m_panel.GenSynop, &Button::clicked, this,
            [this] { FormirSynop(m_station, m_database, m_station.TekVremya); });
}

void ReportDesk::connectSending() {
    connect(&m_panel.cmSendMETAR, &Button::clicked, this, &ReportDesk::sendMetar);
    connect(&m_panel.cmSendMETREP, &Button::clicked, this, &ReportDesk::recordMetReport);
    connect(&m_panel.cmSendCorM, &Button::clicked, this, &ReportDesk::sendCorrectedMetar);
    connect(&m_panel.cmSendCorS, &Button::clicked, this, &ReportDesk::sendCorrectedSpeci);
    connect(&m_panel.cmSendOpoz, &Button::clicked, this, &ReportDesk::sendLateMetar);
    connect(&m_panel.Comm2_Peredacha, &Button::clicked, this, &ReportDesk::sendSynop);
}

void ReportDesk::connectBoxes() {
    // The lambdas below hold the station's panel itself through this reference, not a local copy,
    // so they stay valid after the method returns.
    Panel& panel = m_panel;
    for (TextBox* box : {&panel.txtMetar, &panel.txtMetRep})
        connect(box, &TextBox::clicked, this, [box] {
            if (!box->isLocked()) box->setBackColor(color::PaleCyan);
        });

    connect(&panel.TextSynop, &TextBox::doubleClicked, this, [&panel] {
        panel.TextSynop.setBackColor(color::Yellow);
        panel.TextSynop.setLocked(false);
        // The caption names the time at which the old text was sent, which no longer fits a text
        // being edited.
        panel.LTimeSYNOP.setCaption("");
    });
    connect(&panel.TextSynop, &TextBox::left, this, [this] {
        TextBox& box = m_panel.TextSynop;
        if (box.isLocked()) return;
        box.setBackColor(color::LightGrey);
        box.setLocked(true);
        m_station.reports.TextSynopOtpr = box.text().trimmed();
    });

    // One of the two TREND boxes shows at a time; a click shows the other.
    const auto showTrend = [&panel](bool forMetar) {
        panel.TextTrend.setVisible(forMetar);
        panel.TextTrendMetrep.setVisible(!forMetar);
    };
    connect(&panel.TextTrend, &TextBox::clicked, this, [showTrend] { showTrend(false); });
    connect(&panel.TextTrendMetrep, &TextBox::clicked, this, [showTrend] { showTrend(true); });

    const auto showCorrection = [&panel](int index) {
        // Index 1 is the SPECI correction; every other index, a negative one included, shows the
        // METAR correction.
        const bool metar = index != 1;
        panel.txtCorMetar.setVisible(metar);
        panel.cmSendCorM.setVisible(metar);
        panel.TxtCorSpeci.setVisible(!metar);
        panel.cmSendCorS.setVisible(!metar);
    };
    connect(&panel.OptionCor, &Choice::chosen, this, showCorrection);
    // Brings the boxes into line with the choice at the start, before any signal has come.
    showCorrection(panel.OptionCor.index());
}

void ReportDesk::connectFurtherTelegrams() {
    Panel& panel = m_panel;
    connect(&panel.VidTelegr, &Choice::chosen, this, &ReportDesk::kindChosen);
    // Choosing the same kind again must reload its text as well.
    connect(&panel.VidTelegr, &Choice::chosenAgain, this, &ReportDesk::kindChosen);
    connect(&panel.EditSvodka, &TextBox::left, this, &ReportDesk::furtherTextLeft);
    connect(&panel.TabReport, &Choice::chosen, this, [&panel](int page) {
        // The one blank entry stands for no kind: furtherKind refuses an empty name.
        if (page == report_page::OtherTelegrams && panel.VidTelegr.items().empty()) panel.VidTelegr.setItems({""});
    });
    connect(&panel.SendSvodka, &Button::clicked, this, &ReportDesk::sendFurtherTelegram);
}

// Forming ---------------------------------------------------------------------------------------------------------

void ReportDesk::formReports() {
    const ReportState& reports = m_station.reports;
    if (reports.SrokMetarOn) FormirMetar(m_station, ReportKind::Routine, true);
    if (reports.ProvSpeciOn) {
        m_panel.LabelPrS.setCaption(ObserversDemand);
        FormirMetar(m_station, ReportKind::Speci, false);
    }
    // Opened even when neither flag is set, so the observer can still write the text by hand.
    m_panel.txtMetar.setLocked(false);
    if (reports.SrokMetarOn) FormirMetar(m_station, ReportKind::Routine, true);
    if (reports.ProvSpeciOn) {
        m_panel.lbSPLmotiv.setCaption(ObserversDemand);
        FormirMetar(m_station, ReportKind::Special, false);
    }
    m_panel.txtMetRep.setLocked(false);
}

void ReportDesk::formMetReport() {
    const ReportState& reports = m_station.reports;
    if (reports.SrokMetarOn) FormirMetar(m_station, ReportKind::Routine, true);
    if (reports.ProvSpeciOn) {
        // sendMetar switches this button off, as it records the MET REPORT itself; a SPECIAL on
        // demand needs it back.
        m_panel.cmSendMETREP.setEnabled(true);
        m_panel.lbSPLmotiv.setCaption(ObserversDemand);
        FormirMetar(m_station, ReportKind::Special, false);
    }
    m_panel.txtMetRep.setLocked(false);
}

// Making telegrams ------------------------------------------------------------------------------------------------

bool ReportDesk::byTemplates() const {
    return m_station.settings.VidPosilkiSvodki != HandOver::TelegraphPC;
}

void ReportDesk::notSent(const QString& kind, const QString& why) {
    const QString text = "Телеграмма " + kind + " не отправлена: " + why;
    m_station.status.SetLabelMSG(MSGColors::Error, Beep::No, text);
    m_station.notices.ShowMSG(text);
}

QString ReportDesk::fromTemplate(const QString& kind, const QString& section, const QString& text,
                                 const QString& date) {
    const QString shablon = m_station.links.TelShablony.value(section);
    // An empty template fails here too. The empty result tells the caller to stop, the reason
    // having been shown already.
    if (!shablon.contains("{TEXT}", Qt::CaseInsensitive)) {
        notSent(kind, "в шаблоне " + section + " нет места для текста {TEXT}");
        return {};
    }
    return FillShablon(m_station.links, text, shablon, date);
}

QString ReportDesk::laidOut(const QString& text, const QString& kind) {
    // An empty text, as fromTemplate returns on failure, skips the layout and so causes no second
    // notice.
    return text.isEmpty() ? QString{} : FormatTelegrLines(text, kind, m_station.notices);
}

void ReportDesk::disableFurtherInGalenMode() {
    if (m_station.settings.VidPosilkiSvodki == HandOver::GalenFolders) m_panel.SendSvodka.setEnabled(false);
}

void ReportDesk::handOver(const QString& kind, const QString& text, const QString& report) {
    disableFurtherInGalenMode();
    // The qualified name is needed: inside the class handOver alone finds the member, which hides
    // the function of the namespace.
    observer::handOver(m_station, Telegram{kind, text, report});
}

void ReportDesk::done(const QString& text) {
    // The time is joined directly, so the text must end with a blank.
    m_station.status.SetLabelMSG(MSGColors::Done, Beep::No, text + m_station.TekVremya.toString("hh:mm"));
}

// Sending ---------------------------------------------------------------------------------------------------------

void ReportDesk::sendMetar() {
    Panel& panel = m_panel;
    ReportState& reports = m_station.reports;
    const QString text = panel.txtMetar.text();
    const QString kind = holdsWord(text, "SPECI") ? "SPECI" : holdsWord(text, "METAR") ? "METAR" : "";
    // Only a template needs the word; the telegraph PC takes the text as it stands.
    if (kind.isEmpty() && byTemplates()) return notSent("METAR", "в тексте нет слова METAR или SPECI");

    QString telegram = text;
    if (byTemplates()) {
        const DateTime term = routineTerm(m_station.TekVremya);
        // A METAR is dated by its term and a SPECI by the current time. A term of 09:30 on the 7th
        // gives Metar_D and 070930, one of 09:00 gives Metar_M and 070900.
        telegram = kind == "METAR"
                       ? fromTemplate(kind, term.minute() == 0 ? "Metar_M" : "Metar_D", text, dateText(term))
                       : fromTemplate(kind, "Speci", text, dateText(m_station.TekVremya));
    }
    telegram = laidOut(telegram, kind);
    if (telegram.isEmpty()) return; // the layout or the template has said why

    // Nothing above has changed the reports, so a failed telegram can be tried again. The MET
    // REPORT is recorded at the end of this method, hence its button goes off.
    panel.cmSendMETREP.setEnabled(false);
    reports.PoslMetar = text;
    reports.PoslMetRep = panel.txtMetRep.text();
    // Has to be read before the caption is cleared below.
    reports.PrichinaSpecial = panel.lbSPLmotiv.caption();
    panel.LabelPrS.setCaption("");
    panel.lbSPLmotiv.setCaption("");
    // The copy keeps the values as sent, since the next forming resets ZnachMetar.
    reports.ZnachMetarOtpr = reports.ZnachMetar;
    // Each word prepares its own correction; the telegram's kind is SPECI when the text holds both.
    if (holdsWord(text, "METAR")) {
        panel.txtCorMetar.setText(replacedWord(text, "METAR", "METAR COR"));
        panel.TxtOpoz.setText(text);
    }
    if (holdsWord(text, "SPECI")) panel.TxtCorSpeci.setText(replacedWord(text, "SPECI", "SPECI COR"));
    // Taken from the panel at the moment of sending, so it can differ from the direction in the
    // text.
    reports.NaprMetarOtpr = roundHalfEven(leadingNumber(panel.L_Fsr10m.caption()));
    panel.txtMetar.setBackColor(color::LightGrey);
    panel.txtMetar.setLocked(true);
    handOver(kind, telegram, text);

    OpredPorogSPECI(m_station);
    OpredPorogSPECIAL(m_station);
    const bool journaled = !byTemplates(); // the folder hand-over journals its own
    if (kind == "SPECI") {
        done("Сообщение SPECI отправлено в ");
        if (journaled) m_station.journal.ZapisGurnal("* !!! * Отправлено " + text);
    } else if (kind == "METAR") {
        done("Сообщение METAR передано в ");
        if (journaled) m_station.journal.ZapisGurnal("Отправлен " + text);
    }
    panel.txtMetar.setFocus();
    // The MET REPORT box goes with the METAR: it is locked and journaled here without a click of
    // its own.
    metReportSent();
}

void ReportDesk::recordMetReport() {
    Panel& panel = m_panel;
    ReportState& reports = m_station.reports;
    // The part of sendMetar that concerns the MET REPORT, for sending it alone; PoslMetar and the
    // METAR values stay.
    panel.cmSendMETREP.setEnabled(false);
    reports.PoslMetRep = panel.txtMetRep.text();
    reports.PrichinaSpecial = panel.lbSPLmotiv.caption();
    panel.lbSPLmotiv.setCaption("");
    metReportSent();
}

/// A MET REPORT or SPECIAL is recorded for the data frame; it never becomes a telegram.
void ReportDesk::metReportSent() {
    Panel& panel = m_panel;
    const QString text = panel.txtMetRep.text();
    // Set whatever the box holds. A text with neither word below is locked but gets no journal
    // entry.
    m_station.reports.MetRepOtpravlen = true;
    panel.txtMetRep.setBackColor(MenuBar);
    panel.txtMetRep.setLocked(true);
    OpredPorogSPECIAL(m_station);
    if (holdsWord(text, "SPECIAL")) {
        done("Сообщение SPECIAL отправлено в ");
        m_station.journal.ZapisGurnal("* !!! * Отправлено " + text);
    }
    if (holdsWord(text, "MET REPORT")) {
        done("Сообщение METREP передано в ");
        m_station.journal.ZapisGurnal("Отправлен " + text);
    }
}

void ReportDesk::sendCorrectedMetar() {
    TextBox& box = m_panel.txtCorMetar;
    const QString text = box.text();
    if (!holdsWord(text, "METAR")) return notSent("METAR COR", "в тексте нет слова METAR");
    QString telegram;
    if (byTemplates()) {
        // The correction keeps the time of the report that it corrects, and only without one takes
        // the routine term. 070900 selects Metar_M_COR, 070930 Metar_D_COR.
        const QString own = ownTimeGroup(text).value_or(dateText(routineTerm(m_station.TekVremya)));
        telegram = fromTemplate("METAR COR", own.endsWith("00") ? "Metar_M_COR" : "Metar_D_COR", text, own);
    } else {
        telegram = laidOut(text, "METAR");
    }
    if (telegram.isEmpty()) return;

    m_panel.cmSendMETREP.setEnabled(false);
    // Only the last text changes here: the values stored by sendMetar and the SPECI thresholds are
    // not touched.
    m_station.reports.PoslMetar = text;
    handOver("METAR COR", telegram, text);
    done("Сообщение METAR COR передано в ");
    if (!byTemplates()) m_station.journal.ZapisGurnal("Отправлен " + text);
    box.setFocus();
}

void ReportDesk::sendCorrectedSpeci() {
    TextBox& box = m_panel.TxtCorSpeci;
    const QString text = box.text();
    if (!holdsWord(text, "SPECI")) return notSent("SPECI COR", "в тексте нет слова SPECI");
    // Dated by the current time, not by the text's own group. A failed template gives an empty
    // text, which laidOut passes on.
    const QString telegram = laidOut(
        byTemplates() ? fromTemplate("SPECI COR", "Speci_COR", text, dateText(m_station.TekVremya)) : text, "SPECI");
    if (telegram.isEmpty()) return;

    m_panel.cmSendMETREP.setEnabled(false);
    m_station.reports.PoslMetar = text;
    handOver("SPECI COR", telegram, text);
    done("Сообщение SPECI COR отправлено в ");
    if (!byTemplates()) m_station.journal.ZapisGurnal("* !!! * Отправлено " + text);
    box.setFocus();
}

void ReportDesk::sendLateMetar() {
    TextBox& box = m_panel.TxtOpoz;
    const QString text = box.text();
    const QString kind = holdsWord(text, "SPECI") ? "SPECI" : holdsWord(text, "METAR") ? "METAR" : "";
    QString telegram;
    if (!byTemplates()) {
        telegram = laidOut(text, kind);
    } else {
        // Only a METAR has a template for being late.
        if (!holdsWord(text, "METAR")) return notSent("METAR", "в тексте нет слова METAR");
        // A late METAR is dated by its own term, which may lie well before the current one.
        const QString own = ownTimeGroup(text).value_or(dateText(routineTerm(m_station.TekVremya)));
        telegram = fromTemplate("METAR", own.endsWith("00") ? "Metar_M_OPOZ" : "Metar_D_OPOZ", text, own);
    }
    if (telegram.isEmpty()) return;

    m_panel.cmSendMETREP.setEnabled(false);
    m_station.reports.PoslMetar = text;
    handOver(kind, telegram, text);
    const bool journaled = !byTemplates();
    if (kind == "SPECI") {
        done("Сообщение SPECI COR отправлено в ");
        if (journaled) m_station.journal.ZapisGurnal("* !!! * Отправлено " + text);
    } else if (kind == "METAR") {
        done("Сообщение METAR ОПОЗДАВШИЙ передано в ");
        if (journaled) m_station.journal.ZapisGurnal("Отправлен " + text);
    }
    m_panel.txtCorMetar.setText(replacedWord(text, "METAR", "METAR COR"));
    box.setFocus();
}

void ReportDesk::sendSynop() {
    Panel& panel = m_panel;
    const QString text = panel.TextSynop.text();
    QString telegram;
    if (byTemplates()) {
        // By the computer's clock: the main terms are 00, 06, 12 and 18 h.
        const bool mainTerm = m_station.now().startOf(3h).hour() % 6 == 0;
        telegram = fromTemplate("SYNOP", mainTerm ? "Synop_Main" : "Synop_Intermediate", text, "");
    } else {
        telegram = text.isEmpty() ? QString{} : FormatSynopLines(text, "SYNOP", m_station.notices);
    }
    if (telegram.isEmpty()) return;

    panel.TextSynop.setBackColor(color::LightGrey);
    // Locked before the focus moves on, so the box's left handler returns at once and keeps
    // TextSynopOtpr as stored here.
    panel.TextSynop.setLocked(true);
    m_station.reports.TextSynopOtpr = text;
    handOver("SYNOP", telegram, text);
    if (!text.trimmed().isEmpty()) {
        const QString time = m_station.TekVremya.toString("hh:mm");
        done("Сообщение SYNOP отправлено в ");
        panel.LTimeSYNOP.setCaption("Это сообщение отправлено в " + time);
        if (!byTemplates()) m_station.journal.ZapisGurnal("Отправлен SYNOP - " + text);
    }
    panel.txtMetar.setFocus();
}

// Further telegrams -----------------------------------------------------------------------------------------------

std::optional<int> ReportDesk::furtherKind() const {
    const Choice& kinds = m_panel.VidTelegr;
    const int index = kinds.index();
    // The range is tested before the name is read, so a negative index and one past the list are
    // both refused.
    if (index < 0 || index >= std::ssize(kinds.items()) || kinds.items()[index].text.isEmpty()) return std::nullopt;
    return index;
}

void ReportDesk::kindChosen(int) {
    const std::optional<int> index = furtherKind();
    if (!index) return;
    const QString name = m_panel.VidTelegr.items()[*index].text;
    if (isWord(name, "AVIA") || isWord(name, "STORM")) {
        // These two start afresh at each choice with date and time followed by 1: 0709301 at 09:30
        // on the 7th. A text kept for them is not shown again.
        m_panel.EditSvodka.setText(dateText(m_station.TekVremya) + "1 ");
        return;
    }
    const std::vector<QString>& texts = m_station.reports.TekstTelegrDop;
    QString text = *index < std::ssize(texts) ? texts[*index] : QString{};
    // Only trailing blanks go; trailing line breaks stay, which trimmed() would remove.
    while (text.endsWith(' '))
        text.chop(1);
    m_panel.EditSvodka.setText(text);
}

void ReportDesk::furtherTextLeft() {
    const std::optional<int> index = furtherKind();
    if (!index) return;
    std::vector<QString>& texts = m_station.reports.TekstTelegrDop;
    // Texts are kept by the kind's index, so the list grows up to it with empty entries between.
    if (*index >= std::ssize(texts)) texts.resize(*index + 1);
    texts[*index] = m_panel.EditSvodka.text().left(FurtherTextLength);
}

void ReportDesk::sendFurtherTelegram() {
    const std::optional<int> index = furtherKind();
    const std::vector<ExtraKind>& kinds = m_station.links.TelegrDop;
    // The chosen index serves both the panel's list and TelegrDop, so it must be within both.
    if (!index || *index >= std::ssize(kinds)) return;
    const QString name = m_panel.VidTelegr.items()[*index].text;
    const QString report = m_panel.EditSvodka.text();
    const QString& shablon = kinds[*index].Shablon;
    if (!shablon.contains("{TEXT}", Qt::CaseInsensitive)) return notSent(name, "в шаблоне нет места для текста {TEXT}");
    // The typed line breaks are converted before filling, so the template's own are not touched by
    // it; report keeps the text as typed.
    const QString telegram =
        laidOut(FillShablon(m_station.links, telegramLineBreaks(report), shablon, dateText(m_station.TekVremya)), name);
    if (telegram.isEmpty()) return;

    Telegram further{name, telegram, report};
    // Here the telegram is handed over and sent at once. In every other mode it goes straight to
    // SendGalen, with the button switched off first.
    if (m_station.settings.VidPosilkiSvodki == HandOver::TelegraphPCWithTemplates) {
        observer::handOver(m_station, std::move(further));
        m_telegraph.SendTelegr();
    } else {
        m_panel.SendSvodka.setEnabled(false);
        m_galen.SendGalen(std::move(further));
    }
}

} // namespace nuvra::observer
