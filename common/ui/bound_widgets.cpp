#include "common/ui/bound_widgets.h"

#include <QHBoxLayout>
#include <QRadioButton>
#include <QTextDocument>

namespace nuvra {
namespace {

/// Buttons and tabs would take "&" for the mark of a shortcut.
QString literal(QString caption) {
    return caption.replace("&", "&&");
}

/// Tooltips would take "<" for the start of markup.
QString literalToolTip(const QString& text) {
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
    return [&choice, list, shown = QStringList{}]() mutable {
        if (shown == textsOf(choice)) return;
        shown = textsOf(choice);
        list->clear();
        list->addItems(shown);
    };
}

} // namespace

QString elementName(const QString& array, int index) {
    return array + '_' + QString::number(index);
}

void follow(const Control& control, QWidget* widget, const QString& name, std::function<void()> refresh) {
    widget->setObjectName(name);
    auto show = [&control, widget, refresh = std::move(refresh)] {
        const QSignalBlocker noEcho{widget};
        // Shown before it has a parent, a widget would become a window of its own.
        if (!control.isVisible() || widget->parentWidget()) widget->setVisible(control.isVisible());
        widget->setEnabled(control.isEnabled());
        widget->setToolTip(literalToolTip(control.toolTip()));
        if (refresh) refresh();
    };
    show();
    QObject::connect(&control, &Control::changed, widget, std::move(show));
}

void setColors(QWidget* widget, QColor text, QColor ground) {
    QPalette palette;
    if (text.isValid()) palette.setColor(widget->foregroundRole(), text);
    if (ground.isValid()) palette.setColor(widget->backgroundRole(), ground);
    widget->setPalette(palette);
    widget->setAutoFillBackground(ground.isValid());
}

FittedLabel* labelFor(const Label& label, const QString& name, const QFont& font) {
    auto* widget = new FittedLabel{font};
    widget->setForegroundRole(QPalette::WindowText);
    widget->setBackgroundRole(QPalette::Window);
    follow(label, widget, name, [&label, widget] {
        widget->showText(label.caption());
        setColors(widget, label.foreColor(), label.isOpaque() ? label.backColor() : QColor{});
    });
    return widget;
}

QGroupBox* groupFor(const Frame& frame, const QString& name) {
    auto* widget = new QGroupBox;
    follow(frame, widget, name, [&frame, widget] { widget->setTitle(literal(frame.caption())); });
    return widget;
}

QPushButton* buttonFor(Button& button, const QString& name) {
    auto* widget = new QPushButton;
    follow(button, widget, name, [&button, widget] { widget->setText(literal(button.caption())); });
    QObject::connect(widget, &QPushButton::clicked, &button, &Button::click);
    return widget;
}

QCheckBox* checkBoxFor(Check& check, const QString& name) {
    auto* widget = new QCheckBox;
    follow(check, widget, name, [&check, widget] {
        widget->setText(literal(check.caption()));
        widget->setChecked(check.isChecked());
    });
    QObject::connect(widget, &QCheckBox::clicked, &check, &Check::setChecked);
    return widget;
}

QPlainTextEdit* editorFor(TextBox& box, const QString& name) {
    auto* widget = new QPlainTextEdit;
    widget->setTabChangesFocus(true);
    // The editor alters line ends, so its own text cannot tell whether it shows the box's.
    auto shown = std::make_shared<QString>();
    follow(box, widget, name, [&box, widget, shown] {
        if (std::exchange(*shown, box.text()) != box.text()) widget->setPlainText(box.text());
        widget->setReadOnly(box.isLocked());
        QPalette palette;
        if (box.backColor().isValid()) palette.setColor(QPalette::Base, box.backColor());
        if (box.foreColor().isValid()) palette.setColor(QPalette::Text, box.foreColor());
        widget->setPalette(palette);
    });
    QObject::connect(widget, &QPlainTextEdit::textChanged, &box, [&box, widget, shown] {
        *shown = widget->toPlainText();
        box.setText(*shown);
    });
    return widget;
}

QComboBox* comboFor(Choice& choice, const QString& name) {
    auto* widget = new QComboBox;
    follow(choice, widget, name, [&choice, widget, fill = itemFiller(choice, widget)] {
        fill();
        widget->setCurrentIndex(choice.index());
    });
    QObject::connect(widget, &QComboBox::currentIndexChanged, &choice, &Choice::setIndex);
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

QWidget* optionsFor(Choice& choice, const QString& name) {
    auto* group = new QWidget;
    auto* row = new QHBoxLayout{group};
    row->setContentsMargins({});
    std::vector<QRadioButton*> options;
    for (int index = 0; index < std::ssize(choice.items()); ++index) {
        auto* option = options.emplace_back(new QRadioButton{group});
        option->setObjectName(elementName(name, index));
        row->addWidget(option);
        QObject::connect(option, &QRadioButton::clicked, &choice, [&choice, index] { choice.setIndex(index); });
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
    for (const Choice::Item& item : choice.items())
        widget->addTab(new QWidget, literal(item.text));
    follow(choice, widget, name, [&choice, widget] {
        for (int index = 0; index < widget->count(); ++index) {
            const Choice::Item& item = choice.items().at(index);
            // Disabled as well as hidden, or Ctrl+Tab would still reach the page.
            widget->setTabEnabled(index, item.enabled && item.visible);
            if (widget->isTabVisible(index) != item.visible) widget->setTabVisible(index, item.visible);
        }
        widget->setCurrentIndex(choice.index());
    });
    QObject::connect(widget, &QTabWidget::currentChanged, &choice, &Choice::setIndex);
    return widget;
}

} // namespace nuvra
