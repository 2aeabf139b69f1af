#include "common/ui/keypad_window.h"

#include "common/ui/bound_widgets.h"
#include "common/ui/look.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QScreen>

#include <map>
#include <set>

namespace nuvra {
namespace {

/// Where the keypad stands when the layout puts it at the screen's top left.
constexpr QPoint TopLeftOffset{3, 22};
/// The room between the code words and the block that stands apart.
constexpr int BlockGap = 22;
constexpr int KeyHeight = 34;

/// Enter in the text box confirms, as the default button would, and never breaks the line.
class EnterConfirms final : public QObject {
public:
    EnterConfirms(Button& confirm, QObject* parent) : QObject{parent}, m_confirm{confirm} {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        m_confirm.click();
        return true;
    }

private:
    Button& m_confirm;
};

/// A key's place in the grid.
struct Cell {
    int row;
    int column;
    int rowSpan;
    int columnSpan;
};

/// Puts the keys of one block row by row into the next free cells, leaving those that a tall key above still holds.
/// Returns the block's width in columns.
int placeBlock(const std::vector<KeypadRow>& rows, bool right, std::vector<Cell>& cells) {
    std::set<std::pair<int, int>> taken;
    int width = 0;
    for (int row = 0; row < std::ssize(rows); ++row) {
        int column = 0;
        for (const KeypadKey& key : right ? rows[row].right : rows[row].left) {
            while (taken.contains({row, column}))
                ++column;
            const Cell cell{row, column, std::max(key.rowSpan, 1), std::max(key.columnSpan, 1)};
            for (int r = row; r < row + cell.rowSpan; ++r)
                for (int c = column; c < column + cell.columnSpan; ++c)
                    taken.insert({r, c});
            cells.push_back(cell);
            column += cell.columnSpan;
            width = std::max(width, column);
        }
    }
    return width;
}

QPushButton* keyButton(Button& button, const QString& name, const KeypadKey& key) {
    QPushButton* widget = buttonFor(button, name);
    widget->setFont(sansFont(14, key.bold ? QFont::Bold : QFont::Normal));
    widget->setAutoDefault(false);
    widget->setFocusPolicy(Qt::NoFocus); // the caret stays in the text box
    // The style's least width of a button would make the rows of short words far too wide: a key's width is left
    // to its column, which the window makes as wide as the column's widest caption needs.
    const bool tall = key.rowSpan > 1;
    widget->setSizePolicy(QSizePolicy::Ignored, tall ? QSizePolicy::Expanding : QSizePolicy::Fixed);
    const int textWidth = widget->fontMetrics().horizontalAdvance(button.caption());
    widget->setMinimumSize(std::max(textWidth + 16, 44), KeyHeight);
    if (!tall) widget->setMaximumHeight(KeyHeight);
    return widget;
}

} // namespace

KeypadWindow::KeypadWindow(Keypad& keypad, QWidget* owner)
    : ModalWidget{keypad, Frame::CloseBox, [&keypad] { keypad.dismiss(); }, owner} {
    const KeypadLayout& layout = keypad.layout();
    if (layout.place == KeypadLayout::Place::TopLeft)
        placeAt([this] {
            const QScreen* screen = this->screen();
            return (screen ? screen->availableGeometry().topLeft() : QPoint{}) + TopLeftOffset;
        });

    std::vector<Cell> left;
    std::vector<Cell> right;
    const int leftWidth = placeBlock(layout.rows, false, left);
    const int rightWidth = placeBlock(layout.rows, true, right);
    const int rightStart = rightWidth > 0 ? leftWidth + 1 : leftWidth;
    const int wholeWidth = rightStart + rightWidth;

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);
    if (rightWidth > 0) grid->setColumnMinimumWidth(leftWidth, BlockGap);

    std::map<int, int> columnWidths;
    int word = 0;
    auto leftCell = left.begin();
    auto rightCell = right.begin();
    const auto add = [&](const KeypadKey& key, Cell cell) {
        QWidget* widget = nullptr;
        switch (key.role) {
        case KeyRole::Word:
            widget = keyButton(keypad.words.at(word), keypad.wordName(word), key);
            ++word;
            break;
        case KeyRole::Space: widget = keyButton(keypad.Probel, "Probel", key); break;
        case KeyRole::Back: widget = keyButton(keypad.Back, "Back", key); break;
        case KeyRole::Confirm: {
            QPushButton* confirm = keyButton(keypad.Command1, "Command1", key);
            confirm->setFocusPolicy(Qt::StrongFocus);
            confirm->setAutoDefault(true);
            confirm->setDefault(true);
            widget = confirm;
            break;
        }
        case KeyRole::Text: {
            QPlainTextEdit* editor = editorFor(keypad.Text1, "Text1");
            editor->setFont(sansFont(17, QFont::Bold));
            editor->setFixedHeight(editor->fontMetrics().lineSpacing() * 3 + 14);
            editor->setMinimumWidth(360);
            editor->installEventFilter(new EnterConfirms{keypad.Command1, editor});
            widget = editor;
            break;
        }
        }
        grid->addWidget(widget, cell.row, cell.column, cell.rowSpan, cell.columnSpan);
        if (cell.columnSpan == 1 && key.role != KeyRole::Text)
            columnWidths[cell.column] = std::max(columnWidths[cell.column], widget->minimumWidth());
    };
    // The text box takes what is left of its block, and the rest of the row when nothing stands beside it.
    const auto widened = [](const KeypadKey& key, Cell cell, int blockEnd) {
        if (key.role == KeyRole::Text && key.columnSpan <= 1) cell.columnSpan = std::max(blockEnd - cell.column, 1);
        return cell;
    };
    for (const KeypadRow& row : layout.rows) {
        for (const KeypadKey& key : row.left)
            add(key, widened(key, *leftCell++, row.right.empty() ? wholeWidth : leftWidth));
        for (const KeypadKey& key : row.right) {
            Cell cell = *rightCell++;
            cell.column += rightStart;
            add(key, widened(key, cell, wholeWidth));
        }
    }

    for (const auto& [column, width] : columnWidths)
        grid->setColumnMinimumWidth(column, width);

    auto* whole = new QVBoxLayout{this};
    whole->setContentsMargins(12, 12, 12, 12);
    whole->addLayout(grid);
    whole->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace nuvra
