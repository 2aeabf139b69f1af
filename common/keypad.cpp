/*
 * Builds a keypad's buttons from a layout and edits the text box with them. The constructor goes
 * through the rows once, fills words and m_standsApart in step, counts the roles and connects the
 * clicks. Afterwards VstavitText() and backspace() work alike: read the marked range, set the new
 * text, set the caret, give the box the focus. The confirm key gets no action here.
 */
#include "common/keypad.h"

#include <array>
#include <stdexcept>

namespace nuvra {
namespace {

/// A key of a role that the keypad has once: its caption, or the usual one when the layout gives none.
void dress(Button& button, const KeypadKey& key, const QString& usual) {
    button.setCaption(key.caption.isEmpty() ? usual : key.caption);
    button.setToolTip(key.toolTip);
    if (key.ground.isValid()) button.setBackColor(key.ground);
}

} // namespace

// The base class is set up before m_layout takes the layout over, so layout.name is still filled
// when it is read; the body must use m_layout.
Keypad::Keypad(WindowStack& windows, KeypadLayout layout)
    : ModalWindow{windows, layout.name}, m_layout{std::move(layout)} {
    Caption.setCaption(m_layout.caption);
    Text1.setBackColor(m_layout.textGround);

    // One count for each KeyRole, indexed by its value; a new role needs a longer array.
    std::array<int, 5> roles{};
    const auto take = [&](const KeypadKey& key, bool standsApart) {
        ++roles[static_cast<int>(key.role)];
        switch (key.role) {
        case KeyRole::Word: {
            // The click handler keeps a reference to this button. A deque leaves its elements in
            // place when it grows at the end, so the reference stays good.
            Button& button = words.emplace_back(key.caption);
            button.setToolTip(key.toolTip);
            if (key.ground.isValid()) button.setBackColor(key.ground);
            m_standsApart.push_back(standsApart);
            // The caption at the moment of the click, so that an owner may change a word.
            connect(&button, &Button::clicked, this, [this, &button] { VstavitText(button.caption()); });
            break;
        }
        case KeyRole::Space: dress(Probel, key, "Пробел"); break;
        case KeyRole::Back: dress(Back, key, "Backspase"); break;
        case KeyRole::Confirm: dress(Command1, key, {}); break;
        case KeyRole::Text: break;
        }
    };
    for (const KeypadRow& row : m_layout.rows) {
        for (const KeypadKey& key : row.left)
            take(key, false);
        for (const KeypadKey& key : row.right)
            take(key, true);
    }
    // Word is left out of the check, so a keypad may have any number of words, even none. Two
    // backspace keys count 2 and throw.
    for (KeyRole role : {KeyRole::Space, KeyRole::Back, KeyRole::Confirm, KeyRole::Text})
        if (roles[static_cast<int>(role)] != 1)
            throw std::invalid_argument{"a keypad needs one text box, one space, one backspace and one confirm key"};

    connect(&Probel, &Button::clicked, this, [this] { VstavitText(" "); });
    connect(&Back, &Button::clicked, this, &Keypad::backspace);
}

// Compares the captions as they are now, not as the layout gave them; of two equal ones the first
// is returned.
Button* Keypad::word(const QString& caption) {
    for (Button& button : words)
        if (button.caption() == caption) return &button;
    return nullptr;
}

// Counts the earlier words of the same block: with words left, right, left, index 1 is "Text_0"
// and index 2 is "Button_1". An index out of range throws from at().
QString Keypad::wordName(int index) const {
    const bool apart = m_standsApart.at(index);
    int element = 0;
    for (int before = 0; before < index; ++before)
        if (m_standsApart[before] == apart) ++element;
    return (apart ? "Text_" : "Button_") + QString::number(element);
}

void Keypad::VstavitText(const QString& word) {
    const TextBox::Selection marked = Text1.selection();
    const QString& text = Text1.text();
    // With "BKN 020", the range from 4 of length 3 marked and the word "OVC", the text becomes
    // "BKN OVC" and the caret goes to 4 + 3 = 7.
    Text1.setText(text.left(marked.start) + word + text.mid(marked.start + marked.length));
    Text1.setSelection(marked.start + static_cast<int>(word.size()));
    Text1.setFocus();
}

void Keypad::backspace() {
    const TextBox::Selection marked = Text1.selection();
    QString text = Text1.text();
    int caret = marked.start;
    if (marked.length > 0) {
        text.remove(marked.start, marked.length);
    } else if (caret > 0) {
        // The caret steps back first, so that it is the index of the character to remove: "RA BR"
        // with the caret at 5 becomes "RA B" with it at 4.
        --caret;
        text.remove(caret, 1);
    }
    Text1.setText(text);
    Text1.setSelection(caret);
    Text1.setFocus();
}

} // namespace nuvra
