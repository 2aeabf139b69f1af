#pragma once

#include "tests/support/testing.h"

#include <QLabel>
#include <QWidget>

namespace nuvra {

/// Looks into a window's widgets by their names, for the tests of a main window.
class WindowProbe {
public:
    virtual ~WindowProbe() = default;

    template <typename Widget = QWidget>
    Widget* widget(const QString& name) {
        auto* found = probed().findChild<Widget*>(name);
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }
    QString text(const char* name) { return widget<QLabel>(name)->text(); }
    bool shown(const char* name) { return widget(name)->isVisibleTo(&probed()); }
    /// The ground that the widget paints; none when it paints none of its own.
    QColor ground(const char* name) {
        const QWidget* found = widget(name);
        return found->autoFillBackground() ? found->palette().color(found->backgroundRole()) : QColor{};
    }
    /// The words that a frame shows as its heading, or any other label in it.
    QStringList labelsIn(const char* name) {
        QStringList texts;
        for (const QLabel* label : widget(name)->findChildren<QLabel*>())
            texts += label->text();
        return texts;
    }

protected:
    virtual QWidget& probed() = 0;
};

} // namespace nuvra
