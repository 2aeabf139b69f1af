#pragma once

#include "platform/clock.h"
#include "platform/folder.h"
#include "simulator/world/far_end.h"
#include "simulator/world/story.h"

#include <QStringList>

#include <functional>

namespace nuvra::simulator {

/// Where the telegram offices tell of each telegram that they take: "telegram METAR: ...".
using Teller = std::function<void(const QString& line)>;

/// The telegrams that an office took lately, for a test to look at: the newest TakenLimit of them, so that a
/// simulator left running for weeks does not keep every telegram of the station.
class TakenTelegrams {
public:
    /// More than a day of half-hourly METARs with their SPECIs and SYNOPs.
    static constexpr qsizetype TakenLimit = 100;

    void add(const QString& text);
    /// Oldest first.
    const QStringList& list() const { return m_list; }

private:
    QStringList m_list;
};

/// The kind that a telegram names, the longer names first; empty when it names none.
QString kindNamed(const QString& text);
/// The telegram on one line, its control characters as their codes: "<1>METAR ...<13><13><10>...".
QString shownOnOneLine(const QString& text);

/// The telegraph PC at the far end of the observer's telegraph line. In mode 1 it takes a telegram between five bytes
/// 0xFF on either side and echoes it between SOH and ETX; in mode 4 it takes the bare text and answers with its OK
/// text, or with its Error text and a reason. A telegram ends when the line has been quiet for a moment.
class TelegraphPC final : public FarEnd {
public:
    static constexpr Duration Quiet = 300ms;
    /// The reason that follows the Error text.
    static constexpr auto Reason = " ОШИБКА ФОРМАТА";

    struct Answers {
        QByteArray ok;
        QByteArray error;
    };

    TelegraphPC(Clock& clock, const Weather& weather, int mode, Answers answers, Teller tell);

    void hear(const QByteArray& bytes) override;

    /// The telegrams taken lately, in Windows-1251 as they came.
    const QStringList& taken() const { return m_taken.list(); }

private:
    void take();

    const Clock& m_clock;
    const Weather& m_weather;
    int m_mode;
    Answers m_answers;
    Teller m_tell;
    QByteArray m_heard;
    TakenTelegrams m_taken;
    Timer m_quiet;
};

/// The message-exchange program: it looks into its out-box, and takes svodka.DAT away (its text in code page 866) or
/// moves it into its error box, as the story says.
class GalenProgram {
public:
    GalenProgram(const Clock& clock, const Weather& weather, Folder outbox, Folder errorBox, Teller tell);

    /// One look into the out-box, as the simulator takes every second.
    void look();

    /// The telegrams taken lately.
    const QStringList& taken() const { return m_taken.list(); }

private:
    const Clock& m_clock;
    const Weather& m_weather;
    Folder m_outbox;
    Folder m_errorBox;
    Teller m_tell;
    TakenTelegrams m_taken;
};

} // namespace nuvra::simulator
