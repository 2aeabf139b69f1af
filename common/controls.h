#pragma once

#include <QColor>
#include <QObject>
#include <QStringList>

#include <vector>

// What a window shows, as plain objects. Rules read and write these; common/ui/bound_widgets.h gives each its widget.
namespace nuvra {

class Control : public QObject {
    Q_OBJECT

public:
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { update(m_visible, visible); }

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { update(m_enabled, enabled); }

    const QString& toolTip() const { return m_toolTip; }
    void setToolTip(const QString& text) { update(m_toolTip, text); }

    /// A colour that was never set is invalid, and the widget keeps its own.
    QColor backColor() const { return m_backColor; }
    void setBackColor(QColor color) { update(m_backColor, color); }

    QColor foreColor() const { return m_foreColor; }
    void setForeColor(QColor color) { update(m_foreColor, color); }

signals:
    /// Something that the widget shows is different now.
    void changed();

protected:
    /// Returns whether the value was a new one.
    template <typename T>
    bool update(T& property, const T& value) {
        if (property == value) return false;
        property = value;
        emit changed();
        return true;
    }

private:
    bool m_visible = true;
    bool m_enabled = true;
    QString m_toolTip;
    QColor m_backColor;
    QColor m_foreColor;
};

class Captioned : public Control {
public:
    Captioned() = default;
    explicit Captioned(QString caption) : m_caption{std::move(caption)} {}

    const QString& caption() const { return m_caption; }
    void setCaption(const QString& caption) { update(m_caption, caption); }

private:
    QString m_caption;
};

/// A box around other controls.
class Frame : public Captioned {
public:
    using Captioned::Captioned;
};

class Label : public Captioned {
public:
    using Captioned::Captioned;

    /// A label that is not opaque keeps its back colour but does not show it.
    bool isOpaque() const { return m_opaque; }
    void setOpaque(bool opaque) { update(m_opaque, opaque); }

    void setColors(QColor text, QColor ground);

private:
    bool m_opaque = true;
};

class Button : public Captioned {
    Q_OBJECT

public:
    using Captioned::Captioned;

    /// Does nothing while the button is disabled.
    void click();

signals:
    void clicked();
};

class Check : public Captioned {
    Q_OBJECT

public:
    using Captioned::Captioned;

    bool isChecked() const { return m_checked; }
    void setChecked(bool checked);

signals:
    /// Sent at once on a change, whether the operator or a rule made it, and also while the box is hidden.
    void toggled(bool checked);

private:
    bool m_checked = false;
};

class TextBox : public Control {
public:
    const QString& text() const { return m_text; }
    void setText(const QString& text) { update(m_text, text); }

    /// The operator can read a locked box but not type into it.
    bool isLocked() const { return m_locked; }
    void setLocked(bool locked) { update(m_locked, locked); }

private:
    QString m_text;
    bool m_locked = false;
};

/// One item out of several: a list, a group of option buttons or the pages of a page control.
class Choice : public Control {
    Q_OBJECT

public:
    static constexpr int None = -1;

    struct Item {
        QString text;
        bool enabled = true;
        bool visible = true;

        bool operator==(const Item&) const = default;
    };

    Choice() = default;
    /// The first item starts chosen.
    Choice(std::initializer_list<QString> texts);

    const std::vector<Item>& items() const { return m_items; }
    /// Nothing is chosen afterwards.
    void setItems(const QStringList& texts);
    void setItemText(int index, const QString& text) { update(m_items.at(index).text, text); }
    void setItemEnabled(int index, bool enabled) { update(m_items.at(index).enabled, enabled); }
    void setItemVisible(int index, bool visible) { update(m_items.at(index).visible, visible); }

    int index() const { return m_index; }
    /// An index outside the list is ignored.
    void setIndex(int index);

signals:
    /// Sent at once on a change, whether the operator or a rule made it, and also while the control is hidden.
    void chosen(int index);

private:
    std::vector<Item> m_items;
    int m_index = None;
};

} // namespace nuvra
