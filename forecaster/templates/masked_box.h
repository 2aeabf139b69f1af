#pragma once

#include "common/controls.h"

#include <vector>

// The masked entry box of the template editors. Its mask is a row of placeholders in the editors' own notation,
// which is not Qt's: "#" a digit, "?" a letter, "A" a letter or a digit, "\" makes the next character a literal, and
// every other character is a literal. The text always holds one character for each position of the mask: the
// literals, what has been typed, and the prompt character wherever nothing has been typed yet.
namespace nuvra::forecaster {

class MaskedBox : public Control {
    Q_OBJECT

public:
    /// Without a mask the box takes any text, as a plain text box does.
    explicit MaskedBox(const QString& mask = {}, QChar prompt = '_');

    const QString& mask() const { return m_mask; }
    /// A new mask keeps each typed character whose position takes it under the new mask too; every other input
    /// position shows the prompt. Setting the same mask again changes nothing.
    void setMask(const QString& mask);

    QChar prompt() const { return m_prompt; }

    /// One character for each position: literals, typed characters and prompts.
    const QString& text() const { return m_text; }
    /// With a mask, each input position takes the character at its place in `text` when the mask allows it there,
    /// else the prompt; literals stand. Without a mask the text is taken as it is.
    void setText(const QString& text);

    /// The number of positions of the mask; 0 without one.
    int maxLength() const { return static_cast<int>(m_positions.size()); }
    /// Nothing typed: the prompt in every input position.
    bool isEmpty() const { return m_text == emptyText(); }
    /// The text of the box with nothing typed.
    QString emptyText() const;

    /// Where the next character goes, 0 to the text's length.
    int caret() const { return m_caret; }
    void setCaret(int position);
    /// Where typing starts when the operator puts the caret at `position`: at the first of the unfilled input
    /// positions that run up to it, so that a click into the empty part of a box starts at its first free place.
    int typingStart(int position) const;

    // What the operator does in the box, as its widget tells it, or as a test does.
    /// A key that types `character` at the caret: a literal that matches is stepped over, other literals are skipped
    /// to the next input position. A character that the mask refuses there, or any character past the last
    /// position, changes nothing and is reported by rejected().
    void type(QChar character);
    /// Types each character, releasing each key after it as a person would.
    void typeKeys(const QString& characters);
    /// Backspace: the input position before the caret shows the prompt again, and the caret goes there.
    void backspace();
    /// Delete: the input positions from `start` on, `length` of them, show the prompt again; the caret goes to
    /// `start`.
    void clear(int start, int length = 1);
    /// Any key of the box was released.
    void releaseKey() { emit keyReleased(); }
    /// The box has received the keyboard focus.
    void enter() { emit entered(); }

    /// Asks the window to give the box the keyboard focus.
    void setFocus() { emit focusWanted(); }

signals:
    /// A character that the mask refused, and the position where it was typed; maxLength() past the end.
    void rejected(int position, QChar character);
    void keyReleased();
    void entered();
    void focusWanted();

private:
    enum class Slot : char { Literal, Digit, Letter, LetterOrDigit };

    struct Position {
        Slot slot;
        QChar literal; // for a literal
    };

    static std::vector<Position> parse(const QString& mask);
    static bool takes(Slot slot, QChar character);
    bool isInput(int position) const { return m_positions[position].slot != Slot::Literal; }
    void show(QString text, int caret);

    QString m_mask;
    QChar m_prompt;
    std::vector<Position> m_positions;
    QString m_text;
    int m_caret = 0;
};

} // namespace nuvra::forecaster
