/*
 * Each edit builds a new text and hands it to show(), which stores it, places the caret and
 * signals the change. With a mask, m_text holds exactly one character for each entry of
 * m_positions, so both are indexed by the same number. Empty m_positions mean that there is no
 * mask, and the box then edits plain text.
 */
#include "forecaster/templates/masked_box.h"

#include <algorithm>

namespace nuvra::forecaster {

MaskedBox::MaskedBox(const QString& mask, QChar prompt) : m_prompt{prompt} {
    setMask(mask);
}

// A backslash and the character after it make one position: "\A#" gives a literal A and a digit. A
// backslash that ends the mask stands as a literal itself.
std::vector<MaskedBox::Position> MaskedBox::parse(const QString& mask) {
    std::vector<Position> positions;
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == '\\' && i + 1 < mask.size())
            positions.push_back({Slot::Literal, mask[++i]});
        else if (c == '#')
            positions.push_back({Slot::Digit, {}});
        else if (c == '?')
            positions.push_back({Slot::Letter, {}});
        else if (c == 'A')
            positions.push_back({Slot::LetterOrDigit, {}});
        else
            positions.push_back({Slot::Literal, c});
    }
    return positions;
}

bool MaskedBox::takes(Slot slot, QChar character) {
    // Digits are 0 to 9 only, while isLetter() takes the letters of any alphabet, Cyrillic
    // included.
    const bool digit = character >= '0' && character <= '9';
    switch (slot) {
    case Slot::Digit: return digit;
    case Slot::Letter: return character.isLetter();
    case Slot::LetterOrDigit: return digit || character.isLetter();
    case Slot::Literal: return false;
    }
    return false;
}

QString MaskedBox::emptyText() const {
    QString text;
    for (const Position& position : m_positions)
        text += position.slot == Slot::Literal ? position.literal : m_prompt;
    return text;
}

void MaskedBox::setMask(const QString& mask) {
    if (mask == m_mask) return;
    // The old positions tell typed characters from the old mask's literals. A box that had no mask
    // has none, so its plain text is dropped.
    const std::vector<Position> old = std::exchange(m_positions, parse(mask));
    const QString typed = m_text;
    m_mask = mask;
    QString text = emptyText();
    for (int i = 0; i < std::min<int>(maxLength(), std::ssize(old)); ++i)
        if (isInput(i) && old[i].slot != Slot::Literal && typed[i] != m_prompt && takes(m_positions[i].slot, typed[i]))
            text[i] = typed[i];
    show(text, 0);
}

void MaskedBox::setText(const QString& text) {
    if (m_positions.empty()) {
        show(text, std::min<int>(m_caret, text.size()));
        return;
    }
    // Characters count by their place and are not shifted past literals: under "##:##", "12345"
    // becomes "12:45".
    QString laid = emptyText();
    for (int i = 0; i < std::min<int>(maxLength(), text.size()); ++i)
        if (isInput(i) && takes(m_positions[i].slot, text[i])) laid[i] = text[i];
    show(laid, std::min(m_caret, maxLength()));
}

void MaskedBox::setCaret(int position) {
    m_caret = std::clamp<int>(position, 0, m_text.size());
}

int MaskedBox::typingStart(int position) const {
    position = std::clamp<int>(position, 0, m_text.size());
    if (m_positions.empty()) return position;
    // A literal stops the walk as a filled position does: in "1_:__", 5 gives 3.
    while (position > 0 && isInput(position - 1) && m_text[position - 1] == m_prompt)
        --position;
    return position;
}

void MaskedBox::type(QChar character) {
    if (m_positions.empty()) {
        QString text = m_text;
        text.insert(m_caret, character);
        show(text, m_caret + 1);
        return;
    }
    int at = m_caret;
    if (at < maxLength() && !isInput(at) && m_positions[at].literal == character) {
        show(m_text, at + 1);
        return;
    }
    while (at < maxLength() && !isInput(at))
        ++at;
    if (at == maxLength() || !takes(m_positions[at].slot, character)) {
        emit rejected(at == maxLength() ? at : m_caret, character);
        return;
    }
    QString text = m_text;
    text[at] = character;
    // The caret passes literals at once: after 1 and 2 under "##:##" it stands at 3, and a colon
    // typed there is refused.
    int next = at + 1;
    while (next < maxLength() && !isInput(next))
        ++next;
    show(text, next);
}

void MaskedBox::typeKeys(const QString& characters) {
    for (const QChar character : characters) {
        type(character);
        releaseKey();
    }
}

void MaskedBox::backspace() {
    if (m_positions.empty()) {
        if (m_caret == 0) return;
        QString text = m_text;
        text.remove(m_caret - 1, 1);
        show(text, m_caret - 1);
        return;
    }
    // Literals are passed over: in "12:__" with the caret at 3, the 2 is erased and the caret goes
    // to 1.
    int at = m_caret - 1;
    while (at >= 0 && !isInput(at))
        --at;
    if (at < 0) return;
    QString text = m_text;
    text[at] = m_prompt;
    show(text, at);
}

void MaskedBox::clear(int start, int length) {
    start = std::clamp<int>(start, 0, m_text.size());
    length = std::clamp<int>(length, 0, m_text.size() - start);
    QString text = m_text;
    if (m_positions.empty())
        text.remove(start, length);
    else
        for (int i = start; i < start + length; ++i)
            if (isInput(i)) text[i] = m_prompt;
    show(text, start);
}

void MaskedBox::show(QString text, int caret) {
    // The caret is set before changed() goes out, so that handlers find it matching the new text.
    // Moving the caret alone signals nothing.
    m_caret = std::clamp<int>(caret, 0, text.size());
    if (text == m_text) return;
    m_text = std::move(text);
    emit changed();
}

} // namespace nuvra::forecaster
