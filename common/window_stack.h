#pragma once

#include <QStringList>

namespace nuvra {

/// The program's open windows by form name, in the order of their opening. The last is "the active window", whatever
/// has the desktop's focus.
class WindowStack {
public:
    static constexpr auto MainWindow = "Form1";

    void opened(const QString& name) {
        closed(name);
        m_names.append(name);
    }
    void closed(const QString& name) { m_names.removeAll(name); }

    bool isActive(const QString& name) const { return m_names.endsWith(name); }

private:
    QStringList m_names;
};

} // namespace nuvra
