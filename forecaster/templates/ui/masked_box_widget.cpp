#include "forecaster/templates/ui/masked_box_widget.h"

#include "common/ui/bound_widgets.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSet>

namespace nuvra::forecaster {
namespace {

// The box types every character through the mask; the line edit keeps only the caret, the marking and the keys that
// move them.
class MaskedLineEdit final : public QLineEdit {
public:
    explicit MaskedLineEdit(MaskedBox& box) : m_box{box} {
        setContextMenuPolicy(Qt::NoContextMenu);
        setDragEnabled(false);
        setAcceptDrops(false);
    }

    void showBox() {
        if (text() != m_box.text()) setText(m_box.text());
        setCursorPosition(m_box.caret());
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        m_pressed.insert(event->key());
        if (event == QKeySequence::Paste) {
            typeText(QGuiApplication::clipboard()->text().simplified());
        } else if (event == QKeySequence::Cut || event->key() == Qt::Key_Delete) {
            if (event == QKeySequence::Cut && hasSelectedText()) copy();
            m_box.clear(hasSelectedText() ? selectionStart() : cursorPosition(),
                        hasSelectedText() ? selectedText().size() : 1);
        } else if (event->key() == Qt::Key_Backspace) {
            if (hasSelectedText())
                m_box.clear(selectionStart(), selectedText().size());
            else {
                m_box.setCaret(cursorPosition());
                m_box.backspace();
            }
        } else if (const QString typed = event->text();
                   typed.size() == 1 && typed.front().isPrint() &&
                   !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            typeText(typed);
        } else {
            // The keys that move the caret or the marking; one that would edit the line edit's text itself is undone.
            QLineEdit::keyPressEvent(event);
            if (text() != m_box.text()) showBox();
            return;
        }
        showBox();
    }

    void mousePressEvent(QMouseEvent* event) override {
        QLineEdit::mousePressEvent(event);
        // A click beyond what is typed starts where typing can go on, not in the middle of the prompts.
        if (event->button() == Qt::LeftButton && !hasSelectedText())
            setCursorPosition(m_box.typingStart(cursorPosition()));
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
            // The marked text pasted with the middle button goes through the mask, as a typed text does.
            deselect();
            setCursorPosition(m_box.typingStart(cursorPositionAt(event->position().toPoint())));
            typeText(QGuiApplication::clipboard()->text(QClipboard::Selection).simplified());
            showBox();
            return;
        }
        QLineEdit::mouseReleaseEvent(event);
    }

    // Only a key pressed in the box is released in it: the Tab that brought the focus here was pressed in another.
    void keyReleaseEvent(QKeyEvent* event) override {
        QLineEdit::keyReleaseEvent(event);
        if (!event->isAutoRepeat() && m_pressed.remove(event->key())) m_box.releaseKey();
    }

    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        m_pressed.clear();
        m_box.enter();
        if (m_box.isEmpty()) m_box.setCaret(0);
        showBox();
        // Reached from the keyboard or by moving on from a full box, a box that holds something is marked whole, so
        // that what is typed replaces it.
        const Qt::FocusReason reason = event->reason();
        if (!m_box.isEmpty() &&
            (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::OtherFocusReason))
            selectAll();
    }

private:
    void typeText(const QString& characters) {
        if (hasSelectedText())
            m_box.clear(selectionStart(), selectedText().size());
        else
            m_box.setCaret(cursorPosition());
        for (const QChar character : characters)
            m_box.type(character);
    }

    MaskedBox& m_box;
    QSet<int> m_pressed; // the keys pressed while the box had the focus
};

} // namespace

QLineEdit* maskedBoxFor(MaskedBox& box, const QString& name) {
    auto* widget = new MaskedLineEdit{box};
    follow(box, widget, name, [&box, widget] {
        widget->showBox();
        setColors(widget, {}, box.backColor());
    });
    QObject::connect(&box, &MaskedBox::focusWanted, widget, [widget] { widget->setFocus(Qt::OtherFocusReason); });
    return widget;
}

} // namespace nuvra::forecaster
