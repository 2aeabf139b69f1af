#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// SutGurnal, the form of all day journals: Windows-1251 text with every byte combined with one fixed byte.
namespace nuvra {

/// Appends to a journal file. What cannot be written waits, in order, for the next attempt; the last is at the end.
class ScrambledJournal {
public:
    /// Far more than a month's records. Beyond it new text is dropped, so that a dead disk cannot fill the memory.
    static constexpr qsizetype WaitingLimit = 16 << 20;

    ScrambledJournal() = default;
    ~ScrambledJournal() { writeWaiting(); }
    Q_DISABLE_COPY_MOVE(ScrambledJournal)

    void setPath(const QString& path) { GurnalPath = path; }
    const QString& path() const { return GurnalPath; }

    /// False when the file did not take all that waits. Before a file is named, text waits without failing.
    [[nodiscard]] bool append(const QString& text);

private:
    bool writeWaiting();

    QString GurnalPath;     // the current file
    QByteArray GurnalOzhid; // scrambled bytes that are not in it yet
};

/// The text of a journal file; nothing when it cannot be read.
std::optional<QString> readScrambledJournal(const QString& path);

/// `text` as a record that `end` closes may hold it. A text's own last character is kept when it is `end`, as a
/// report's end mark is; every other `end` in it becomes a middle dot "·", which Windows-1251 has and which no report
/// uses. Text from outside (a TREND, a radar message, a telegraph answer, a file name) can then neither close its
/// record early nor begin a record of its own, and it still reads as it came.
QString recordText(QString text, QChar end);

/// The records of a journal's text, each with the character `end` that closes it. Records are not otherwise
/// separated, so an `end` inside a text closes a record there. What follows the last `end` is a record still being
/// written and is left out.
QStringList completeRecords(const QString& text, QChar end);

} // namespace nuvra
