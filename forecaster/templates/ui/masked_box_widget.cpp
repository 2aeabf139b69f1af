#include "forecaster/templates/ui/masked_box_widget.h"

#include "common/ui/bound_widgets.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include <utility>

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
        if (event == QKeySequence::Paste) {
            typeText(QGuiApplication::clipboard()->text().simplified());
        } else if (event == QKeySequence::Cut || event->key() == Qt::Key_Delete) {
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
            QLineEdit::keyPressEvent(event);
            return;
        }
        showBox();
    }

    void keyReleaseEvent(QKeyEvent* event) override {
        QLineEdit::keyReleaseEvent(event);
        m_box.releaseKey();
    }

    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        m_box.enter();
        if (m_box.isEmpty()) m_box.setCaret(0);
        showBox();
        m_clickedIn = event->reason() == Qt::MouseFocusReason;
    }

    void focusOutEvent(QFocusEvent* event) override {
        m_clickedIn = false;
        QLineEdit::focusOutEvent(event);
    }

    // The click that brings the focus arrives after it and would put the caret where the pointer is; an empty box
    // keeps it at its first position, so that what is typed fills the box from the start.
    void mousePressEvent(QMouseEvent* event) override {
        QLineEdit::mousePressEvent(event);
        if (std::exchange(m_clickedIn, false) && m_box.isEmpty()) setCursorPosition(m_box.caret());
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
    bool m_clickedIn = false; // the focus came with a mouse press that has not arrived yet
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
