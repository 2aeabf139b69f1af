#include "observer/reports/ui/runway_state_window.h"

#include "common/ui/bound_widgets.h"
#include "common/ui/look.h"

#include <QBoxLayout>
#include <QRadioButton>

#include <array>
#include <memory>

namespace nuvra::observer {
namespace {

/// The options in the order that the window lists them.
constexpr std::array<int, 4> Shown{FrmVVall::ClearAndDry, FrmVVall::ClosedUntilCleared, FrmVVall::ClosedBySnow,
                                   FrmVVall::Detailed};

/// One option button for each item, in the window's order. The buttons are not exclusive among themselves, so that
/// none stays marked when the choice is cleared at an opening; the choice keeps them to one.
QWidget* optionColumn(Choice& choice, const QString& name) {
    auto* group = new QWidget;
    auto* column = new QVBoxLayout{group};
    column->setContentsMargins({});
    column->setSpacing(8);
    auto options = std::make_shared<std::vector<std::pair<int, QRadioButton*>>>();
    const auto refresh = [&choice, options] {
        for (const auto& [index, option] : *options) {
            option->setText(choice.items().at(index).text);
            option->setChecked(index == choice.index());
        }
    };
    for (const int index : Shown) {
        auto* option = new QRadioButton{group};
        option->setAutoExclusive(false);
        option->setObjectName(elementName(name, index));
        options->emplace_back(index, option);
        column->addWidget(option);
        QObject::connect(option, &QRadioButton::clicked, &choice, [&choice, index, refresh] {
            choice.pick(index);
            refresh(); // a second click on the chosen option changes nothing, and must not clear its mark
        });
    }
    follow(choice, group, name, refresh);
    return group;
}

} // namespace

FrmVVallWindow::FrmVVallWindow(FrmVVall& window, QWidget* owner)
    : ModalWidget{window, Frame::Fixed, [&window] { window.Command2.click(); }, owner} {
    auto* column = new QVBoxLayout{this};
    column->setContentsMargins(18, 16, 18, 16);
    column->setSpacing(14);
    column->addWidget(optionColumn(window.Option1, "Option1"));

    QGroupBox* frame = groupFor(window.Frame1, "Frame1");
    auto* inFrame = new QHBoxLayout{frame};
    inFrame->setContentsMargins(12, 8, 12, 10);
    QLineEdit* code = lineFor(window.Text3, "Text3");
    code->setFont(monospaceFont(18, QFont::Bold));
    code->setMinimumHeight(32);
    code->setMaximumWidth(200);
    inFrame->addWidget(code);
    inFrame->addStretch();
    column->addWidget(frame);

    column->addLayout(enterAndCancel(window.Command1, "Command1", window.Command2, "Command2"));
    column->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace nuvra::observer
