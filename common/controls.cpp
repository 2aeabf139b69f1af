/*
 * Holds the state changes of the controls that take more than a plain setter. Values are stored
 * before their signals go out, so a handler reads the new state. Where update() does the storing,
 * an equal value sends nothing, which lets a widget and a rule set each other without an endless
 * loop.
 */
#include "common/controls.h"

#include <algorithm>

namespace nuvra {

void Label::setColors(QColor text, QColor ground) {
    setForeColor(text);
    setBackColor(ground);
}

void Button::click() {
    if (isEnabled()) emit clicked();
}

void Check::setChecked(bool checked) {
    if (update(m_checked, checked)) emit toggled(checked);
}

void TextBox::setText(const QString& text) {
    if (m_text == text) return;
    m_text = text;
    // Cut back before the signal, so that no handler sees a selection beyond the text.
    m_selection = clamped(m_selection);
    emit changed();
}

void TextBox::setSelection(int start, int length) {
    m_selection = clamped({start, length});
    emit selectionWanted();
}

TextBox::Selection TextBox::clamped(Selection selection) const {
    const int size = static_cast<int>(m_text.size());
    selection.start = std::clamp(selection.start, 0, size);
    // Relies on the start clamped above: start 4, length 5 in a text of 6 characters becomes
    // length 2.
    selection.length = std::clamp(selection.length, 0, size - selection.start);
    return selection;
}

Choice::Choice(std::initializer_list<QString> texts) {
    setItems(texts);
    setIndex(0);
}

void Choice::setItems(const QStringList& texts) {
    m_items.clear();
    for (const QString& text : texts)
        m_items.push_back({text});
    // Assigned directly, so handlers of chosen() are not told that the choice was emptied.
    m_index = None;
    emit changed();
}

void Choice::setIndex(int index) {
    // None passes this check, so it can be used to clear the choice.
    if (index < None || index >= std::ssize(m_items)) return;
    if (update(m_index, index)) emit chosen(index);
}

void Choice::pick(int index) {
    if (index < None || index >= std::ssize(m_items)) return;
    if (index == m_index) {
        emit chosenAgain(index);
        return;
    }
    setIndex(index);
    emit picked(index);
}

void Grid::setSize(int rows, int columns) {
    m_columns = columns;
    // Width 0 hides a column, so widths have to be set again after each resizing.
    m_widths.assign(columns, 0);
    m_cells.assign(rows, QStringList(columns));
    emit changed();
}

void Grid::setFixed(int rows, int columns) {
    m_fixedRows = rows;
    m_fixedColumns = columns;
    emit changed();
}

// Keeps the grid's size: rows and cells beyond it are dropped, so setSize() comes first when the
// table grows.
void Grid::setRows(const std::vector<QStringList>& rows) {
    for (int row = 0; row < this->rows(); ++row) {
        QStringList& cells = m_cells[row];
        for (int column = 0; column < m_columns; ++column)
            cells[column] = row < std::ssize(rows) && column < rows[row].size() ? rows[row][column] : QString{};
    }
    emit changed();
}

void CheckList::setItems(const QStringList& texts) {
    m_items.clear();
    for (const QString& text : texts)
        m_items.push_back({text});
    emit changed();
}

void CheckList::setChecked(int index, bool checked) {
    if (index < 0 || index >= std::ssize(m_items)) return;
    if (update(m_items[index].checked, checked)) emit ticked(index, checked);
}

void CheckList::setAllChecked(bool checked) {
    // Goes through setChecked(), so ticked() is sent only for items whose tick changes.
    for (int index = 0; index < std::ssize(m_items); ++index)
        setChecked(index, checked);
}

std::vector<int> CheckList::checkedIndexes() const {
    std::vector<int> indexes;
    for (int index = 0; index < std::ssize(m_items); ++index)
        if (m_items[index].checked) indexes.push_back(index);
    return indexes;
}

} // namespace nuvra
