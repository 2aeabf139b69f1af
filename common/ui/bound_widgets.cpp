/*
 * Builds Qt widgets that mirror the program's control objects. Each builder hands follow() a
 * refresh, which runs at once and again at each change of the control; what the operator does goes
 * the other way, through the widget's signals or events into the control. The widget's own signals
 * are blocked during a refresh, so that a value just shown does not come back as the operator's
 * entry. Builders return widgets without a parent, which the caller must place. Event filters and
 * the combo box keep plain references, so their controls must outlive the widgets.
 */
#include "common/ui/bound_widgets.h"

#include <QAbstractItemView>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTextDocument>

#include <algorithm>
#include <memory>
#include <utility>

namespace nuvra {
namespace {

/// Hands an editor's clicks, double clicks and loss of the caret to its box.
class EditorEvents final : public QObject {
public:
    EditorEvents(TextBox& box, QObject* parent) : QObject{parent}, m_box{box} {}

    // Only listens: the base class lets the event go on, so the editor still places its caret and
    // handles its focus as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress: m_box.click(); break;
        case QEvent::MouseButtonDblClick: m_box.doubleClick(); break;
        case QEvent::FocusOut:
            // The filter also watches the editor's viewport; its parent is the editor itself, and
            // only that one's loss of focus counts as leaving the box.
            if (watched == parent()) m_box.leave();
            break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TextBox& m_box;
};

/// Hands the mouse's presses and clicks on a label's widget to the label.
class LabelEvents final : public QObject {
public:
    LabelEvents(Label& label, QWidget* widget) : QObject{widget}, m_label{label}, m_widget{widget} {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_widget) return false;
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // Noted before the label is told, because the press may run code that opens something
            // else.
            m_pressedHere = true;
            m_label.press(mouse->button(), mouse->modifiers());
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // Qt sends the release to the widget that took the press even when the pointer has
            // since left it, so the position is tested too: dragging off the label cancels the
            // click.
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // A click is a press and a release on the label; what a press opened may have taken the release.
            if (std::exchange(m_pressedHere, false) && m_widget->rect().contains(mouse->position().toPoint()))
                m_label.click(mouse->modifiers());
        }
        return false;
    }

private:
    Label& m_label;
    // Also the filter's parent, so the filter is deleted together with the widget it watches.
    QWidget* m_widget;
    bool m_pressedHere = false;
};

/// Buttons and tabs would take "&" for the mark of a shortcut.
QString literal(QString caption) {
    // "Wind & gust" is handed over as "Wind && gust" and appears with a single sign.
    return caption.replace("&", "&&");
}

/// Tooltips would take "<" for the start of markup.
QString literalToolTip(const QString& text) {
    // Text that Qt would not take for markup goes through untouched; converting it too would only
    // wrap it in tags.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text;
}

QStringList textsOf(const Choice& choice) {
    QStringList texts;
    for (const Choice::Item& item : choice.items())
        texts += item.text;
    return texts;
}

/// Refills a combo box or list only when its texts have changed, so that an open one stays as it is.
template <typename List>
std::function<void()> itemFiller(const Choice& choice, List* list) {
    // The closure itself remembers the texts it last put in. It starts with none, so a choice
    // without items leaves the new widget alone.
    return [&choice, list, shown = QStringList{}]() mutable {
        if (shown == textsOf(choice)) return;
        shown = textsOf(choice);
        // Clearing also loses the current item, which is why the builders set the index after
        // calling this.
        list->clear();
        list->addItems(shown);
    };
}

/// Gives a widget the size that its control asks for, and its own font back when the control asks for none.
class FontSize {
public:
    explicit FontSize(double pixelsPerPoint) : m_pixelsPerPoint{pixelsPerPoint} {}

    void apply(int points, QWidget* widget) {
        // The size starts at 0, so a control that never asks for one leaves the widget's font
        // untouched.
        if (points == m_points) return;
        // The own font is noted only on leaving 0. Going from 12 to 14 points must not note the
        // enlarged font, or a later 0 would restore the wrong one.
        if (m_points == 0) m_own = widget->font();
        m_points = points;
        QFont font = m_own;
        // With a scale the size is set in pixels: 10 points at 1.5 pixels each make 15. Without
        // one, Qt's own point size is used.
        if (points > 0 && m_pixelsPerPoint > 0)
            font.setPixelSize(qRound(points * m_pixelsPerPoint));
        else if (points > 0)
            font.setPointSize(points);
        widget->setFont(font);
    }

private:
    double m_pixelsPerPoint;
    int m_points = 0;
    QFont m_own;
};

/// Writes the cells of a table that follows a grid. A refresh compares every cell, sets only those that differ,
/// measures only the columns that changed and repaints once: the grid's rows come as one change.
class GridCells {
public:
    GridCells(const Grid& grid, QTableWidget* table, double pixelsPerUnit)
        : m_grid{grid}, m_table{table}, m_pixelsPerUnit{pixelsPerUnit} {}

    void refresh() {
        // The headers can take one fixed row and one fixed column. Further fixed ones stay among
        // the cells and are shown grey: with two fixed rows, the second is row 0 of the table.
        const int headerRows = std::min(m_grid.fixedRows(), 1);
        const int headerColumns = std::min(m_grid.fixedColumns(), 1);
        const int rows = std::max(m_grid.rows() - headerRows, 0);
        const int columns = std::max(m_grid.columns() - headerColumns, 0);
        std::vector<bool> changed(columns, false);
        {
            const QSignalBlocker quiet{m_table->model()};
            const std::pair fixed{m_grid.fixedRows(), m_grid.fixedColumns()};
            // The fixed counts are compared too, since they can change while the table's size does
            // not: ten rows and a fixed count going from one to two leave nine table rows, but the
            // first must now turn grey.
            if (m_table->rowCount() != rows || m_table->columnCount() != columns || fixed != m_fixed) {
                resize(rows, columns);
                m_fixed = fixed;
                for (int row = 0; row < rows; ++row)
                    for (int column = 0; column < columns; ++column)
                        markFixed(m_table->item(row, column),
                                  row + headerRows < fixed.first || column + headerColumns < fixed.second);
                changed.assign(columns, true);
            }
            for (int row = 0; row < rows; ++row) {
                QStringList& shown = m_shown[row];
                for (int column = 0; column < columns; ++column) {
                    const QString& text = m_grid.cell(row + headerRows, column + headerColumns);
                    // This comparison holds only while m_shown agrees with the items, so a text
                    // must be written to both.
                    if (shown[column] == text) continue;
                    shown[column] = text;
                    m_table->item(row, column)->setText(text);
                    changed[column] = true;
                }
            }
        }
        // Must come before setHeaders, which adds to `changed`: a new title alone should not pull
        // the view back to the current row.
        showCurrentRow(headerRows, std::ranges::find(changed, true) != changed.end());
        setHeaders(headerRows, headerColumns, rows, columns, changed);
        // Widths measured in another font are worthless, so a change of font has every column
        // measured again.
        if (std::exchange(m_measuredFont, m_table->font()) != m_table->font()) changed.assign(columns, true);
        m_needed.resize(columns);
        for (int column = 0; column < columns; ++column) {
            // Reads the titles that setHeaders has just stored, so it has to come after that call.
            if (changed[column]) m_needed[column] = neededWidth(column, headerRows);
            // A width of 0 hides the column. Otherwise the larger width wins: 40 units at 1.5
            // pixels make 60, but texts that need 72 get 72.
            const int width = m_grid.columnWidth(column + headerColumns);
            m_table->setColumnHidden(column, width == 0);
            if (width > 0) m_table->setColumnWidth(column, std::max(pixels(width), m_needed[column]));
        }
        // The cells were written with the model's signals blocked, so the view has not heard of
        // them and must be told to repaint.
        m_table->viewport()->update();
    }

private:
    /// New cells are empty.
    void resize(int rows, int columns) {
        // The remembered texts and the items are emptied together. Were an item to keep its old
        // text, refresh() would take an empty cell for already shown and leave the old text
        // standing.
        m_shown.assign(rows, QStringList(columns));
        m_table->setRowCount(rows);
        m_table->setColumnCount(columns);
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                // Items that survive a change of size are used again; only places without one get
                // a new item.
                if (QTableWidgetItem* item = m_table->item(row, column)) {
                    item->setText({});
                    continue;
                }
                auto* item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignCenter);
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                // The table takes ownership of the item.
                m_table->setItem(row, column, item);
            }
    }

    /// Marks the grid's current row and scrolls to it when it is another row or the cells have changed; until then the
    /// operator's own choice stands.
    void showCurrentRow(int headerRows, bool cellsChanged) {
        // Grid row 3 under one header row is table row 2. A current row that is itself the header
        // gives -1 and has no cell to mark.
        const int row = m_grid.currentRow() - headerRows;
        if (row == m_currentRow && !cellsChanged) return;
        m_currentRow = row;
        if (row < 0 || row >= m_table->rowCount()) return;
        m_table->setCurrentCell(row, 0);
        m_table->scrollToItem(m_table->item(row, 0));
    }

    static void markFixed(QTableWidgetItem* item, bool fixed) {
        // An empty brush gives the cell back the table's own ground when it is no longer fixed.
        const QBrush ground = fixed ? QBrush{QColor{192, 192, 192}} : QBrush{};
        if (item->background() != ground) item->setBackground(ground);
    }

    /// Marks the columns whose titles changed.
    void setHeaders(int headerRows, int headerColumns, int rows, int columns, std::vector<bool>& changed) {
        m_table->horizontalHeader()->setVisible(headerRows > 0);
        if (headerRows > 0) {
            QStringList titles;
            for (int column = 0; column < columns; ++column)
                titles += title(m_grid.cell(0, column + headerColumns));
            if (titles != m_columnTitles) {
                // value() gives an empty text for a column that the old list did not have, so a
                // new column with a title counts as changed.
                for (int column = 0; column < columns; ++column)
                    if (titles[column] != m_columnTitles.value(column)) changed[column] = true;
                // The assignment inside the call also stores the titles, for the next comparison
                // and for neededWidth.
                m_table->setHorizontalHeaderLabels(m_columnTitles = titles);
            }
        }
        // The grid's first column becomes the row header, so its width of 0 must hide that header
        // as it hides any other column.
        m_table->verticalHeader()->setVisible(headerColumns > 0 && m_grid.columnWidth(0) != 0);
        if (headerColumns > 0) {
            QStringList titles;
            for (int row = 0; row < rows; ++row)
                titles += title(m_grid.cell(row + headerRows, 0));
            if (titles != m_rowTitles) m_table->setVerticalHeaderLabels(m_rowTitles = titles);
            m_table->verticalHeader()->setMinimumWidth(pixels(m_grid.columnWidth(0)));
        }
    }

    /// Titles of two lines come joined by CR.
    static QString title(QString text) { return text.replace("\r\n", "\n").replace('\r', '\n'); }

    int pixels(int units) const { return qRound(units * m_pixelsPerUnit); }

    /// The table's font is larger than the one that the widths were made for: a column is never narrower than its
    /// texts, so that no value is cut.
    int neededWidth(int column, int headerRows) const {
        constexpr int Padding = 8;
        const QFontMetrics cells{m_table->font()};
        int needed = 0;
        for (int row = 0; row < m_table->rowCount(); ++row)
            needed = std::max(needed, cells.horizontalAdvance(m_table->item(row, column)->text()));
        if (headerRows > 0) {
            const QFontMetrics titles{m_table->horizontalHeader()->font()};
            // The header has a font of its own and shows the lines one above another, so the
            // widest single line counts, not the whole title.
            for (const QString& line : m_columnTitles.value(column).split('\n'))
                needed = std::max(needed, titles.horizontalAdvance(line));
        }
        return needed + Padding;
    }

    const Grid& m_grid;
    QTableWidget* m_table;
    double m_pixelsPerUnit;
    QStringList m_columnTitles;
    QStringList m_rowTitles;
    std::vector<QStringList> m_shown; // the texts of the cells, to be compared faster than the items' own
    // No grid has these counts, so the first refresh always builds the cells.
    std::pair<int, int> m_fixed{-1, -1};
    int m_currentRow = -1;     // in the table's rows
    std::vector<int> m_needed; // the width that the texts of each column need, measured when they change
    QFont m_measuredFont;
};

} // namespace

QString elementName(const QString& array, int index) {
    return array + '_' + QString::number(index);
}

// The refresh may hold state of its own, such as the texts last shown. It runs once before the
// connection is made, so the widget is right from the start and later runs continue from that
// state.
void follow(const Control& control, QWidget* widget, const QString& name, std::function<void()> refresh) {
    widget->setObjectName(name);
    auto show = [&control, widget, refresh = std::move(refresh)] {
        // Covers this widget's signals only, not those of its children; a builder with child
        // buttons has to listen to signals that setting a value does not raise.
        const QSignalBlocker noEcho{widget};
        // Shown before it has a parent, a widget would become a window of its own.
        if (!control.isVisible() || widget->parentWidget()) widget->setVisible(control.isVisible());
        widget->setEnabled(control.isEnabled());
        widget->setToolTip(literalToolTip(control.toolTip()));
        if (refresh) refresh();
    };
    show();
    // The widget is the connection's context, so Qt drops the connection when either the widget or
    // the control is destroyed.
    QObject::connect(&control, &Control::changed, widget, std::move(show));
}

void setColors(QWidget* widget, QColor text, QColor ground) {
    // Starts from an empty palette and not from the widget's own, so that a colour given earlier
    // disappears when its successor is invalid.
    QPalette palette;
    if (text.isValid()) palette.setColor(widget->foregroundRole(), text);
    if (ground.isValid()) palette.setColor(widget->backgroundRole(), ground);
    widget->setPalette(palette);
    // Without this a plain widget does not paint its ground; without a colour, whatever lies
    // behind shows through.
    widget->setAutoFillBackground(ground.isValid());
}

FittedLabel* labelFor(const Label& label, const QString& name, const QFont& font) {
    auto* widget = new FittedLabel{font};
    // Both roles must be set before follow(), which refreshes at once: setColors files the colours
    // under the roles it finds here.
    widget->setForegroundRole(QPalette::WindowText);
    widget->setBackgroundRole(QPalette::Window);
    follow(label, widget, name, [&label, widget] {
        widget->showText(label.caption());
        setColors(widget, label.foreColor(), label.isOpaque() ? label.backColor() : QColor{});
    });
    return widget;
}

void makeClickable(Label& label, QWidget* widget) {
    widget->installEventFilter(new LabelEvents{label, widget});
    widget->setCursor(Qt::PointingHandCursor);
}

QGroupBox* groupFor(const Frame& frame, const QString& name) {
    auto* widget = new QGroupBox;
    follow(frame, widget, name, [&frame, widget] { widget->setTitle(literal(frame.caption())); });
    return widget;
}

QPushButton* buttonFor(Button& button, const QString& name) {
    auto* widget = new QPushButton;
    follow(button, widget, name, [&button, widget] {
        widget->setText(literal(button.caption()));
        // A button without a colour of its own keeps the style's face.
        if (button.backColor().isValid()) {
            QPalette palette = widget->palette();
            palette.setColor(QPalette::Button, button.backColor());
            widget->setPalette(palette);
        } else if (widget->testAttribute(Qt::WA_SetPalette)) {
            // Reached only when a colour was set before; the empty palette takes it away again.
            widget->setPalette(QPalette{});
        }
    });
    QObject::connect(widget, &QPushButton::clicked, &button, &Button::click);
    QObject::connect(&button, &Button::focusWanted, widget, [widget] { widget->setFocus(Qt::OtherFocusReason); });
    return widget;
}

QPushButton* pictureButtonFor(Button& button, const QString& name, QStyle::StandardPixmap picture) {
    QPushButton* widget = buttonFor(button, name);
    widget->setIcon(widget->style()->standardIcon(picture));
    widget->setIconSize({28, 28});
    widget->setFixedSize(52, 40);
    return widget;
}

QCheckBox* checkBoxFor(Check& check, const QString& name) {
    auto* widget = new QCheckBox;
    follow(check, widget, name, [&check, widget] {
        widget->setText(literal(check.caption()));
        widget->setChecked(check.isChecked());
    });
    // Qt raises clicked for the operator's clicks but not for setChecked, so the value shown by a
    // refresh is not reported.
    QObject::connect(widget, &QCheckBox::clicked, &check, &Check::setChecked);
    QObject::connect(&check, &Check::focusWanted, widget, [widget] { widget->setFocus(Qt::OtherFocusReason); });
    return widget;
}

QLineEdit* lineFor(TextBox& box, const QString& name) {
    auto* widget = new QLineEdit;
    follow(box, widget, name, [&box, widget] {
        // Setting even the same text would move the caret and break off what the operator is
        // typing.
        if (widget->text() != box.text()) widget->setText(box.text());
        widget->setReadOnly(box.isLocked());
    });
    // Tells of the operator's edits only; setText does not raise it.
    QObject::connect(widget, &QLineEdit::textEdited, &box, &TextBox::setText);
    QObject::connect(&box, &TextBox::focusWanted, widget, [widget] {
        widget->setFocus(Qt::OtherFocusReason);
        widget->selectAll();
    });
    return widget;
}

QPlainTextEdit* editorFor(TextBox& box, const QString& name, double pixelsPerPoint) {
    auto* widget = new QPlainTextEdit;
    // Tab goes on to the next field and is not typed into the text.
    widget->setTabChangesFocus(true);
    // The editor alters line ends, so its own text cannot tell whether it shows the box's.
    auto shown = std::make_shared<QString>();
    follow(box, widget, name, [&box, widget, shown, size = FontSize{pixelsPerPoint}]() mutable {
        size.apply(box.fontSize(), widget);
        // Both this refresh and the handler of textChanged write to `shown`; it holds the box's
        // text as last exchanged, whichever side it came from.
        if (std::exchange(*shown, box.text()) != box.text()) {
            const TextBox::Selection selection = box.selection(); // setting the text moves the caret to its start
            widget->setPlainText(box.text());
            box.setSelection(selection.start, selection.length);
        }
        widget->setReadOnly(box.isLocked());
        QPalette palette = widget->palette(); // a box without colours of its own keeps those of its window
        if (box.backColor().isValid()) palette.setColor(QPalette::Base, box.backColor());
        if (box.foreColor().isValid()) palette.setColor(QPalette::Text, box.foreColor());
        widget->setPalette(palette);
    });
    const auto noteSelection = [&box, widget] {
        // With nothing selected both ends are the caret's place, so the box notes a length of 0.
        const QTextCursor cursor = widget->textCursor();
        box.noteSelection(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart());
    };
    const auto showSelection = [&box, widget] {
        QTextCursor cursor = widget->textCursor();
        // The first call sets the anchor, the second carries the caret on from it: start 5 and
        // length 3 mark positions 5 to 8, with the caret at 8.
        cursor.setPosition(box.selection().start);
        cursor.setPosition(box.selection().start + box.selection().length, QTextCursor::KeepAnchor);
        widget->setTextCursor(cursor);
    };
    // `shown` is set before the box is told, so that a refresh set off by setText finds nothing
    // new and leaves the operator's text and caret alone. The selection is noted last, when the
    // box already has the text that its positions refer to.
    QObject::connect(widget, &QPlainTextEdit::textChanged, &box, [&box, widget, shown, noteSelection] {
        *shown = widget->toPlainText();
        box.setText(*shown);
        noteSelection();
    });
    // Both signals are needed: a caret can move with nothing selected, and a selection can change
    // while the caret stays.
    QObject::connect(widget, &QPlainTextEdit::cursorPositionChanged, &box, noteSelection);
    QObject::connect(widget, &QPlainTextEdit::selectionChanged, &box, noteSelection);
    QObject::connect(&box, &TextBox::selectionWanted, widget, showSelection);
    QObject::connect(&box, &TextBox::focusWanted, widget, [widget] { widget->setFocus(Qt::OtherFocusReason); });
    // Mouse events reach the viewport and focus events the editor, so one filter is installed on
    // both.
    auto* events = new EditorEvents{box, widget};
    widget->installEventFilter(events);
    widget->viewport()->installEventFilter(events);
    return widget;
}

/// A list that tells its choice when the operator opens it, before it shows its items.
class ComboBox final : public QComboBox {
public:
    explicit ComboBox(Choice& choice) : m_choice{choice} {}

    void showPopup() override {
        m_choice.dropDown();
        QComboBox::showPopup();
    }

protected:
    void focusOutEvent(QFocusEvent* event) override {
        QComboBox::focusOutEvent(event);
        if (!view()->isVisible()) m_choice.leave(); // its own list takes the focus while open
    }

private:
    Choice& m_choice;
};

QComboBox* comboFor(Choice& choice, const QString& name) {
    auto* widget = new ComboBox{choice};
    follow(choice, widget, name, [&choice, widget, fill = itemFiller(choice, widget)] {
        fill();
        // Comes after the filling, which may have emptied the list. An index of -1 shows no item.
        widget->setCurrentIndex(choice.index());
    });
    // A list tells of a choice twice, as a change of its item and as the operator's choice; the item chosen again
    // comes only as the latter.
    auto changedByOperator = std::make_shared<bool>(false);
    QObject::connect(widget, &QComboBox::currentIndexChanged, &choice, [&choice, changedByOperator](int index) {
        *changedByOperator = true;
        choice.setIndex(index);
    });
    QObject::connect(widget, &QComboBox::activated, &choice, [&choice, changedByOperator](int index) {
        // Choosing item 2 while 1 is shown raises the change first, which sets the flag; this
        // handler then only clears it. Choosing 2 once more finds the flag clear and becomes a
        // pick.
        if (!std::exchange(*changedByOperator, false)) choice.pick(index);
    });
    return widget;
}

QListWidget* listFor(Choice& choice, const QString& name) {
    auto* widget = new QListWidget;
    follow(choice, widget, name, [&choice, widget, fill = itemFiller(choice, widget)] {
        fill();
        widget->setCurrentRow(choice.index());
    });
    QObject::connect(widget, &QListWidget::currentRowChanged, &choice, &Choice::setIndex);
    return widget;
}

QListWidget* checkListFor(CheckList& list, const QString& name) {
    auto* widget = new QListWidget;
    follow(list, widget, name, [&list, widget] {
        const QSignalBlocker quiet{widget};
        // Rows are made anew only when their number differs; otherwise they are rewritten in
        // place, and the list keeps its scroll position.
        if (widget->count() != std::ssize(list.items())) {
            widget->clear();
            for (const CheckList::Item& item : list.items()) {
                // Giving the list as parent also appends the row to it and hands over its
                // ownership.
                auto* row = new QListWidgetItem{literal(item.text), widget};
                row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            }
        }
        for (int index = 0; index < widget->count(); ++index) {
            QListWidgetItem* row = widget->item(index);
            row->setText(literal(list.items().at(index).text));
            row->setCheckState(list.isChecked(index) ? Qt::Checked : Qt::Unchecked);
        }
    });
    // Qt raises this for a changed text as well as for a tick. The blocked signals during a
    // refresh leave only the operator's changes to arrive here.
    QObject::connect(widget, &QListWidget::itemChanged, &list, [&list, widget](QListWidgetItem* row) {
        list.setChecked(widget->row(row), row->checkState() == Qt::Checked);
    });
    return widget;
}

QDateEdit* dateEditFor(DateBox& box, const QString& name) {
    auto* widget = new QDateEdit;
    widget->setCalendarPopup(true);
    widget->setDisplayFormat("dd.MM.yyyy");
    follow(box, widget, name, [&box, widget] {
        const QSignalBlocker quiet{widget};
        widget->setDate(box.date());
    });
    // Raised by setDate as well as by the operator, so the refresh relies on blocked signals to
    // keep its own date from coming back.
    QObject::connect(widget, &QDateEdit::dateChanged, &box, &DateBox::setDate);
    return widget;
}

QWidget* optionsFor(Choice& choice, const QString& name, Qt::Orientation orientation) {
    auto* group = new QWidget;
    auto* row =
        new QBoxLayout{orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, group};
    row->setContentsMargins({});
    std::vector<QRadioButton*> options;
    // The buttons are made once, from the items present now. The refresh reads an item for each
    // button, so the choice must not have fewer items later.
    for (int index = 0; index < std::ssize(choice.items()); ++index) {
        auto* option = options.emplace_back(new QRadioButton{group});
        option->setObjectName(elementName(name, index));
        row->addWidget(option);
        // A click also arrives for the option already chosen, so choosing it again reaches the
        // control. Setting the check mark in the refresh raises no click.
        QObject::connect(option, &QRadioButton::clicked, &choice, [&choice, index] { choice.pick(index); });
    }
    follow(choice, group, name, [&choice, options] {
        for (int index = 0; index < std::ssize(options); ++index) {
            const Choice::Item& item = choice.items().at(index);
            options[index]->setText(literal(item.text));
            options[index]->setEnabled(item.enabled);
            options[index]->setVisible(item.visible);
            options[index]->setChecked(index == choice.index());
        }
    });
    return group;
}

QTabWidget* pagesFor(Choice& choice, const QString& name) {
    auto* widget = new QTabWidget;
    // The tabs are added before the connection below exists, so the first one becoming current
    // does not overwrite the choice's index. The pages are empty, for the caller to fill.
    for (const Choice::Item& item : choice.items())
        widget->addTab(new QWidget, literal(item.text));
    follow(choice, widget, name, [&choice, widget] {
        for (int index = 0; index < widget->count(); ++index) {
            const Choice::Item& item = choice.items().at(index);
            // Disabled as well as hidden, or Ctrl+Tab would still reach the page.
            widget->setTabEnabled(index, item.enabled && item.visible);
            if (widget->isTabVisible(index) != item.visible) widget->setTabVisible(index, item.visible);
        }
        // Set last, because Qt moves to another page by itself when the current one is disabled or
        // hidden.
        widget->setCurrentIndex(choice.index());
    });
    QObject::connect(widget, &QTabWidget::currentChanged, &choice, &Choice::setIndex);
    return widget;
}

QTableWidget* gridFor(const Grid& grid, const QString& name, double pixelsPerUnit) {
    auto* widget = new QTableWidget;
    // The table only shows the grid: no signal leads back, so an edited cell would differ from it
    // unnoticed.
    widget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    widget->setWordWrap(false);
    widget->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    widget->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    widget->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The cells are held by a shared pointer, so that copies of the function work on one memory of
    // what the table shows.
    follow(grid, widget, name,
           [cells = std::make_shared<GridCells>(grid, widget, pixelsPerUnit)] { cells->refresh(); });
    return widget;
}

} // namespace nuvra
