#pragma once

#include "observer/base/workstation.h"

// The observer's additional information: a free text in Messa that every data frame carries once published.
namespace nuvra::observer {

class AdditionalInfo : public QObject {
public:
    /// Longer texts turn the box red while they are edited.
    static constexpr int WarnLength = 400;
    /// Longer texts are never published.
    static constexpr int MaxLength = 500;

    explicit AdditionalInfo(Workstation& station);

    /// Opens Messa for editing, as a double click does.
    void edit();
    /// Closes Messa and publishes its text, or deletes the information when the text is blank (Command4).
    void publish();

private:
    void textChanged();
    QColor editingColor() const;

    Workstation& m_station;
    QString m_lastText; // what Messa held at its last change
};

} // namespace nuvra::observer
