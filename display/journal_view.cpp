#include "common/connection_journal.h"
#include "common/scrambled_journal.h"
#include "display/archive_view.h"
#include "platform/code_page.h"
#include "platform/files.h"

#include <QFile>
#include <QFileInfo>

namespace nuvra::display {

void OtobrGurnalNET(ViewPanel& panel, QDate& DataGurnal, DateTime TekVremya, const Folder& PathArh,
                    const QString& copyPath, Notices& notices) {
    QString path = connectionJournalPath(PathArh, DataGurnal);
    if (!QFileInfo{path}.isFile()) {
        notices.ShowMSG("Нет журнала работы системы за указанную дату" + NewLineCR +
                        "Будет выводиться журнал за текущие сутки");
        DataGurnal = TekVremya.date();
        path = connectionJournalPath(PathArh, DataGurnal);
    }
    panel.Label2.setCaption("Журнал работы за " + DataGurnal.toString("dd.MM.yyyy") + "г.");
    panel.TextArx.setText({});

    // Each record ends with "." and makes one line of the view.
    QString text;
    for (const QString& line : completeRecords(readScrambledJournal(path).value_or(QString{}), '.'))
        text += line + "\r\n";
    // The printout reads the copy; when it cannot be written, an earlier day's copy must not be printed under this one.
    if (!replaceFile(copyPath, encode(text), Durability::Cached)) QFile::remove(copyPath);
    panel.TextArx.setText(text);
}

} // namespace nuvra::display
