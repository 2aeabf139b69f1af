#pragma once

#include <QColor>
#include <QString>

#include <array>
#include <optional>

// What the cloud-base windows show of a kit's last answer, whichever type of meter it is.
namespace nuvra::observer {

/// The texts of one decoded answer.
struct CloudShown {
    QString line;                  ///< the answer, or the reading that decided it
    QString present;               ///< "Есть", "Нет" or "VV"
    std::array<QString, 3> layers; ///< the heights of the layers; a meter of one layer fills the first only
    QByteArray lvvhState;          ///< a ЛВВХ's seven state characters, for its state panel
    bool faulty = false;           ///< the meter reports a fault of its own
};

/// A kit's face: its last answer shown, and the verdict on the kit.
struct CloudFace {
    CloudShown shown;
    QString verdict; ///< "Измеритель исправен" or "Измеритель неисправен"
    QColor verdictColor;
    /// Answers shown so far: a window tells a new answer from a new verdict by it.
    quint64 answers = 0;
    /// The last answer set its place's heater rows.
    bool heaterShown = false;
};

/// One row of a ПРОМИНЬ's heater: its text, whose colour the lamp shares.
struct HeaterRow {
    QString text;
    QColor color;
};
/// The heater itself, then its circuit. The rows are the window's, whichever ПРОМИНЬ kit spoke last.
using ProminHeater = std::array<HeaterRow, 2>;

/// What a cloud-base decoder has to say of one answer.
struct CloudReading {
    std::optional<float> height; ///< metres or a code of no cloud; none when the answer is refused
    QString journalText;         ///< of a refusal; empty for none
    QString statusText;          ///< for the status line, after the time; empty for none
    std::optional<CloudShown> shown;
    std::optional<int> heater; ///< a ПРОМИНЬ's heater state, 0 to 3 or another value that leaves the rows
};

/// Puts a decoded answer on the face.
void showCloud(CloudFace& face, const CloudShown& shown);
/// What a lost link puts in place of the verdict.
void showCloudLost(CloudFace& face);

} // namespace nuvra::observer
