#pragma once

#include "observer/base/workstation.h"

#include <QDateTime>

#include <map>

// Messages of the aerodrome's weather radar (МРЛ): files that the radar station drops into a folder of its own.
namespace nuvra::observer {

/// What one radar file holds.
struct RadarReading {
    enum class Kind {
        Message,    ///< a part addressed to the observer, in `text`
        Foreign,    ///< nothing for the observer: the file is deleted
        Unfinished, ///< too short, or the observer's part has no end yet: perhaps still being written
    };
    Kind kind = Kind::Foreign;
    QString text;
};

/// The word that opens the observer's part of a message.
inline constexpr auto ObserverWord = "НАБЛЮДАТЕЛЮ";

/// The file's lines joined without separators, its first and last characters dropped, read in code page 866. CR,
/// CR LF and a lone LF each end a line. Nothing when fewer than two characters are joined.
std::optional<QString> radarText(QByteArrayView bytes);

/// The observer's part of the text: after the first ObserverWord, whatever its case, up to the first "=".
RadarReading observerPart(const QString& text);

/// Both steps on a file's bytes.
RadarReading readRadarFile(QByteArrayView bytes);

/// Watches the radar folder once a second, announces a new message and hands it to the remarks at the button's click.
class RadarMessages : public QObject {
public:
    /// Ticks that a file may fail before it is set aside: the radar station may still be writing it.
    static constexpr int Tries = 5;
    /// The subfolder of the radar folder where files that never became readable are kept.
    static constexpr auto SetAsideFolder = "bad";
    /// Bigger files are no radar messages; only their beginning is read.
    static constexpr qint64 SizeLimit = 1 << 20;

    explicit RadarMessages(Workstation& station);

    /// Starts the watch; only with a radar folder set.
    void start();

    const Timer& TimerMRLTel() const { return m_timer; }
    /// The observer's part of the last message taken; it stays until another message replaces it.
    const QString& MRLTelText() const { return m_text; }
    /// A message was taken that the observer has not yet accepted with the button.
    bool MRLTelNovaya() const { return m_new; }

protected:
    /// Deletes a file that has been read; false when it stays, as in a folder that may only be read.
    virtual bool removeFile(const QString& path);

private:
    /// A file's size and time of writing: a file written anew under the same name is another message.
    using Stamp = std::pair<qint64, QDateTime>;

    void tick();
    /// Takes the oldest file that holds a message, deleting those before it that hold none.
    void takeMessage(const Folder& folder);
    /// One more failed try for the file; the last one sets it aside.
    void failed(const Folder& folder, const QString& path);
    void setAside(const Folder& folder, const QString& path);
    /// The click of cbMRLTel.
    void accept();

    Workstation& m_station;
    Timer m_timer;
    QString m_text;
    bool m_new = false;
    std::map<QString, int> m_failures; ///< failed tries, by the name of a file that is still in the folder
    std::map<QString, Stamp> m_kept;   ///< files read but not deleted, by name, as they were when read
};

} // namespace nuvra::observer
