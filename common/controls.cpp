#include "common/controls.h"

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

Choice::Choice(std::initializer_list<QString> texts) {
    setItems(texts);
    setIndex(0);
}

void Choice::setItems(const QStringList& texts) {
    m_items.clear();
    for (const QString& text : texts)
        m_items.push_back({text});
    m_index = None;
    emit changed();
}

void Choice::setIndex(int index) {
    if (index < None || index >= std::ssize(m_items)) return;
    if (update(m_index, index)) emit chosen(index);
}

} // namespace nuvra
