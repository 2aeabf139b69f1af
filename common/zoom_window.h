#pragma once

#include "common/controls.h"

// A large text window that stands beside the main window without holding it: a long report is easier to read and
// to correct there. Whoever opens it gives it its text, and decides on the close what becomes of what it holds.
namespace nuvra {

class ZoomWindow : public QObject {
    Q_OBJECT

public:
    /// `name` is the form's name, `boxName` that of its text box.
    ZoomWindow(QString name, QString caption, QString boxName);

    const QString& name() const { return m_name; }
    const QString& boxName() const { return m_boxName; }
    bool isShown() const { return m_shown; }

    /// Shows the window, or brings it forward when it is shown already, with this text; whatever the box held is
    /// dropped.
    void open(const QString& text);
    /// The window goes; `closing` comes first, while the box still holds its last text.
    void close();

    /// The box no longer holds the text that it was last given.
    bool edited() const { return box.text() != m_given; }
    /// The text that the box was last given.
    const QString& given() const { return m_given; }

    Label Caption; ///< the window's title
    TextBox box;

signals:
    void shownChanged(bool shown);
    /// The window is open and is wanted in front of the other windows.
    void raiseWanted();
    /// The window is going: its owner takes the text now if it wants it.
    void closing();

private:
    QString m_name;
    QString m_boxName;
    bool m_shown = false;
    QString m_given;
};

} // namespace nuvra
