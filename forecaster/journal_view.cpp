#include "forecaster/journal_view.h"

#include "common/connection_journal.h"
#include "platform/code_page.h"
#include "platform/files.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace nuvra::forecaster {
namespace {

const QString NoMessageJournal = "Нет журнала работы за указанную дату";
const QString NoConnectionJournal =
    "Нет журнала отображения связи за указанную дату" + NewLineCR + "Будет выводиться журнал за текущие сутки";

bool isFile(const QString& path) {
    return QFileInfo{path}.isFile();
}

} // namespace

JournalView::JournalView(Panel& panel, const Folder& PathArh, const MessageJournal& journal, Kalendar& kalendar,
                         Notices& notices, Printers& printers, std::function<DateTime()> now)
    : m_panel{panel}, m_PathArh{PathArh}, m_journal{journal}, m_kalendar{kalendar}, m_notices{notices},
      m_printers{printers}, m_now{std::move(now)} {
    DataGurnal = m_now();
    connect(&panel.Command3, &Button::clicked, this, [this] { Command3_Click(); });
    connect(&panel.Option1, &Choice::chosen, this, [this] { OtobrGurnalTelegr(); });
    connect(&panel.OptionVib, &Choice::chosen, this, [this](int index) { OptionVib_Click(index); });
    connect(&panel.Comm2_PereschTlg, &Button::clicked, this, [this] { OtobrGurnalTelegr(); });
    connect(&panel.Comm_Print, &Button::clicked, this, [this] {
        printMessageJournal(m_printers, GurnalPokazPath, filter(), m_panel.Label_Arx.caption(), m_notices);
    });
}

void JournalView::OtobrGurnalTelegr() {
    m_panel.TextArx.setText({});
    QString path = messageJournalPath(m_PathArh, DataGurnal.date());
    if (!isFile(path)) {
        m_notices.ShowMSG(NoMessageJournal);
        DataGurnal = m_now().startOf(1h);
        path = m_journal.path();
    }
    GurnalPokazPath = path;
    m_panel.Label_Arx.setCaption("Метеосообщения  за " + DataGurnal.toString("dd.MM.yy") + "г");
    if (!isFile(path)) return;

    QString text;
    for (const QString& entry : journalEntries(decode(readFile(path).value_or(QByteArray{}))))
        if (passes(entry, filter(), Qt::CaseInsensitive)) text += entry + "\r\n";
    m_panel.TextArx.setText(text);
}

void JournalView::OtobrGurnalNET() {
    QString path = connectionJournalPath(m_PathArh, DataGurnal.date());
    if (!isFile(path)) {
        m_notices.ShowMSG(NoConnectionJournal);
        path = connectionJournalPath(m_PathArh, m_now().date());
    }
    m_panel.TextArx.setText({});

    // A busy file is waited for a little, with the frames and the timer served meanwhile; then the box stays empty.
    std::optional<QString> journal;
    for (int attempt = 1; attempt <= OpenTries && !(journal = readScrambledJournal(path)); ++attempt)
        QCoreApplication::processEvents();
    if (!journal) return;

    // Each record ends with CR LF; one still being written, without its CR, is not shown.
    const qsizetype lastEnd = journal->lastIndexOf('\r');
    if (lastEnd >= 0) m_panel.TextArx.setText(journal->left(lastEnd) + "\r\n");
}

void JournalView::Command3_Click() {
    const std::optional<QDate> chosen = m_kalendar.chooseDay(m_now().date());
    if (!chosen) return;
    DataGurnal = DateTime{*chosen, QTime{12, 0}};
    OtobrGurnalTelegr();
}

void JournalView::OptionVib_Click(int index) {
    // The filter text itself is not applied yet; the frame that holds these stays hidden.
    m_panel.TextFiltr.setVisible(index == 2);
    m_panel.Comm2_PereschTlg.setVisible(index == 2);
    OtobrGurnalTelegr();
}

} // namespace nuvra::forecaster
