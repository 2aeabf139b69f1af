#pragma once

#include "common/modal_window.h"

#include <deque>
#include <vector>

// A keypad: a window of word buttons that insert METAR code words into a text box at the caret, so that a report
// group can be composed with the mouse alone. Each program passes in its keypads' words; what a keypad does when it
// opens and when its text is confirmed is its owner's.
namespace nuvra {

/// What a key of the keypad is.
enum class KeyRole {
    Word,    ///< inserts its caption, blanks included
    Space,   ///< "Пробел": inserts one blank
    Back,    ///< "Backspase": removes the marked text or the character before the caret
    Confirm, ///< the keypad's default button, which Enter in the text box presses too
    Text,    ///< where the text box stands; across the window when nothing stands beside it
};

struct KeypadKey {
    QString caption;
    QString toolTip;
    KeyRole role = KeyRole::Word;
    bool bold = false;
    QColor ground; ///< invalid: the button's own
    int rowSpan = 1;
    int columnSpan = 1;
};

/// One row of keys, left to right: the code words on the left, a block that stands apart on the right.
struct KeypadRow {
    std::vector<KeypadKey> left;
    std::vector<KeypadKey> right;
};

struct KeypadLayout {
    enum class Place { Centred, TopLeft };

    QString name;    ///< the form's name
    QString caption; ///< the window's title
    std::vector<KeypadRow> rows;
    Place place = Place::Centred;
    QColor textGround{192, 255, 255}; ///< the ground of the text box
};

class Keypad : public ModalWindow {
public:
    /// The layout must hold exactly one key of each role but Word.
    explicit Keypad(WindowStack& windows, KeypadLayout layout);

    const KeypadLayout& layout() const { return m_layout; }

    TextBox Text1;   ///< the text being composed
    Button Command1; ///< the confirm button
    Button Back;     ///< "Backspase"
    Button Probel;   ///< "Пробел"
    /// One button for each Word key, in the layout's order, row by row, the left block before the right.
    std::deque<Button> words;
    /// The button of a word; none when the keypad has no such word.
    Button* word(const QString& caption);
    /// The widget name of a word button: the code words on the left are elements of `Button`, those standing apart
    /// on the right elements of `Text`, each array counted in the layout's order.
    QString wordName(int index) const;

    /// Shows the keypad. Its owner fills the text when shownChanged(true) comes.
    void open() { show(); }
    /// Takes the keypad off the screen; nothing is written.
    void dismiss() { close(); }

    /// Inserts a word at the caret, replacing marked text; the caret ends after the word and the box has the focus.
    void VstavitText(const QString& word);
    /// The marked text goes, or else the character before the caret; at the start nothing changes. The box keeps the
    /// focus and nothing stays marked.
    void backspace();

private:
    KeypadLayout m_layout;
    std::vector<bool> m_standsApart; ///< by word: the word stands in a right-hand block
};

} // namespace nuvra
