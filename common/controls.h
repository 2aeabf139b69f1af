#pragma once

#include <QColor>
#include <QDate>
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
    Q_OBJECT

public:
    using Captioned::Captioned;

    // What the operator does with the mouse on the label, as its widget tells it, or as a test does.
    void press(Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        emit pressed(button, modifiers);
    }
    /// A press and its release on the label.
    void click(Qt::KeyboardModifiers modifiers = Qt::NoModifier) { emit clicked(modifiers); }

    /// A label that is not opaque keeps its back colour but does not show it.
    bool isOpaque() const { return m_opaque; }
    void setOpaque(bool opaque) { update(m_opaque, opaque); }

    void setColors(QColor text, QColor ground);

signals:
    void pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void clicked(Qt::KeyboardModifiers modifiers);

private:
    bool m_opaque = true;
};

class Button : public Captioned {
    Q_OBJECT

public:
    using Captioned::Captioned;

    /// Does nothing while the button is disabled.
    void click();

    /// Asks the window to give the button the keyboard focus.
    void setFocus() { emit focusWanted(); }

signals:
    void clicked();
    void focusWanted();
};

class Check : public Captioned {
    Q_OBJECT

public:
    using Captioned::Captioned;

    bool isChecked() const { return m_checked; }
    void setChecked(bool checked);

    /// Asks the window to give the box the keyboard focus.
    void setFocus() { emit focusWanted(); }

signals:
    /// Sent at once on a change, whether the operator or a rule made it, and also while the box is hidden.
    void toggled(bool checked);
    void focusWanted();

private:
    bool m_checked = false;
};

class TextBox : public Control {
    Q_OBJECT

public:
    /// The caret and the marked text: `length` characters from `start`, the caret standing at `start` when nothing
    /// is marked.
    struct Selection {
        int start = 0;
        int length = 0;

        bool operator==(const Selection&) const = default;
    };

    const QString& text() const { return m_text; }
    /// A selection beyond the new text is cut back to its end.
    void setText(const QString& text);

    Selection selection() const { return m_selection; }
    /// Moves the caret or marks text, as the operator would; the widget follows. Cut back to the text.
    void setSelection(int start, int length = 0);
    /// What the widget tells of the operator's caret.
    void noteSelection(int start, int length) { m_selection = clamped({start, length}); }

    /// The operator can read a locked box but not type into it.
    bool isLocked() const { return m_locked; }
    void setLocked(bool locked) { update(m_locked, locked); }

    /// In points, as a rule chooses it for the length of the text; 0 leaves the window's own size. A window may scale
    /// the points to its screen, but keeps their proportions.
    int fontSize() const { return m_fontSize; }
    void setFontSize(int points) { update(m_fontSize, points); }

    /// Asks the window to put the caret into the box.
    void setFocus() { emit focusWanted(); }

    // What the operator does with the box, as its widget tells it, or as a test does.
    void click() { emit clicked(); }
    void doubleClick() { emit doubleClicked(); }
    void leave() { emit left(); }

signals:
    void clicked();
    void doubleClicked();
    /// The box has lost the caret.
    void left();
    void focusWanted();
    void selectionWanted();

private:
    Selection clamped(Selection selection) const;

    QString m_text;
    Selection m_selection;
    bool m_locked = false;
    int m_fontSize = 0;
};

/// A table of texts, as in the archive views. Row 0 and column 0 may be fixed titles.
class Grid : public Control {
public:
    int rows() const { return static_cast<int>(m_cells.size()); }
    int columns() const { return m_columns; }
    /// Every cell becomes empty.
    void setSize(int rows, int columns);

    int fixedRows() const { return m_fixedRows; }
    int fixedColumns() const { return m_fixedColumns; }
    void setFixed(int rows, int columns);

    /// Relative widths, in the units that the table of the view gives (twentieths of a point); 0 hides the column.
    int columnWidth(int column) const { return m_widths.at(column); }
    void setColumnWidth(int column, int width) { update(m_widths.at(column), width); }

    const QString& cell(int row, int column) const { return m_cells.at(row).at(column); }
    void setCell(int row, int column, const QString& text) { update(m_cells.at(row)[column], text); }
    /// All rows at once, as one change; a row may be shorter than the grid, and the rest of its cells become empty.
    void setRows(const std::vector<QStringList>& rows);

    /// The row that the view marks and scrolls to; -1 for none.
    int currentRow() const { return m_currentRow; }
    void setCurrentRow(int row) { update(m_currentRow, row); }

private:
    int m_columns = 0;
    int m_fixedRows = 0;
    int m_fixedColumns = 0;
    int m_currentRow = -1;
    std::vector<int> m_widths;
    std::vector<QStringList> m_cells;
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
    /// The chosen item's text; empty while nothing is chosen.
    QString text() const { return m_index == None ? QString{} : m_items[m_index].text; }
    /// An index outside the list is ignored.
    void setIndex(int index);
    /// The operator's choice: the same as setIndex, but the item already chosen is chosen again, and a new one is also
    /// picked.
    void pick(int index);

    // What the operator does with the list, as its widget tells it, or as a test does.
    void dropDown() { emit droppingDown(); }
    void leave() { emit left(); }

signals:
    /// Sent at once on a change, whether the operator or a rule made it, and also while the control is hidden.
    void chosen(int index);
    /// The operator chose the item that was already chosen.
    void chosenAgain(int index);
    /// The operator chose another item, and the handlers of its choice have run.
    void picked(int index);
    /// The operator is opening the list; what the handlers put into it is what the list shows.
    void droppingDown();
    /// The control has lost the focus.
    void left();

private:
    std::vector<Item> m_items;
    int m_index = None;
};

/// A list whose every item carries a tick of its own, as where several quantities or places are chosen at once.
class CheckList : public Control {
    Q_OBJECT

public:
    struct Item {
        QString text;
        bool checked = false;

        bool operator==(const Item&) const = default;
    };

    const std::vector<Item>& items() const { return m_items; }
    /// No item is ticked afterwards.
    void setItems(const QStringList& texts);

    bool isChecked(int index) const { return m_items.at(index).checked; }
    /// An index outside the list is ignored.
    void setChecked(int index, bool checked);
    void setAllChecked(bool checked);
    /// The ticked items, in list order.
    std::vector<int> checkedIndexes() const;

signals:
    /// Sent at once when an item's tick changes, whether the operator or a rule changed it.
    void ticked(int index, bool checked);

private:
    std::vector<Item> m_items;
};

/// A day, picked from a calendar.
class DateBox : public Control {
public:
    QDate date() const { return m_date; }
    void setDate(QDate date) { update(m_date, date); }

private:
    QDate m_date;
};

} // namespace nuvra
