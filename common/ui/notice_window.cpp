/*
 * Shows the current entry of a Notices object in a modal dialog, as a statement with one button or
 * as a question with two. A change of the current notice runs showCurrent, which fills, sizes and
 * raises the window, or hides it when there is none. A click sends the answer back through
 * Notices::reply and does not hide the window itself; that waits for the next currentChanged.
 * Message boxes are a separate path with a QMessageBox of their own.
 */
#include "common/ui/notice_window.h"

#include "common/colors.h"
#include "common/ui/bound_widgets.h"
#include "common/ui/look.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

namespace nuvra {
namespace {

// The letters are those of a 12-point face on a screen of 96 dots to the inch; the width takes the longest line of
// the settings notices unbroken.
constexpr int LetterPixels = 16;
constexpr QSize LeastSize{840, 240};

// The pairs are replaced first. The other way round, "\r\n" would become two line feeds and leave
// an empty line between the lines.
QString withLineFeeds(QString text) {
    return text.replace("\r\n", "\n").replace('\r', '\n');
}

} // namespace

// The buttons are made in the initialisers by addButton, which uses m_notices; that member is
// declared ahead of them and so is already bound.
FormMSG::FormMSG(Notices& notices, QWidget* mainWindow)
    : QDialog{mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint}, m_notices{notices},
      Label1{new QLabel}, Command1{addButton("Command1", "Замечание принято", false)},
      cmOk{addButton("cmOk", "Да", true)}, cmEsc{addButton("cmEsc", "Нет", false)} {
    setObjectName(Notices::WindowName);
    setWindowTitle("Замечания при выполнении программы ");
    setModal(true);
    setColors(this, color::Yellow, color::Maroon);

    Label1->setObjectName("Label1");
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setFont(monospaceFont(LetterPixels, QFont::Bold));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {Command1, cmOk, cmEsc})
        buttons->addWidget(button);
    buttons->addStretch();

    auto* column = new QVBoxLayout{this};
    column->setContentsMargins(16, 16, 16, 16);
    column->addWidget(Label1, 1);
    column->addLayout(buttons);

    connect(&notices, &Notices::currentChanged, this, &FormMSG::showCurrent);
    connect(&notices, &Notices::messageBoxWanted, this, &FormMSG::showMessageBox);
}

QPushButton* FormMSG::addButton(const QString& name, const QString& caption, bool reply) {
    auto* button = new QPushButton{caption, this};
    button->setObjectName(name);
    button->setMinimumSize(button->sizeHint().width() + 32, 34);
    // Command1 and cmEsc both send false, so an acknowledged statement and a refused question give
    // the same reply. The notices object is the connection's context, so the connection ends with
    // it.
    connect(button, &QPushButton::clicked, &m_notices, [this, reply] { m_notices.reply(reply); });
    return button;
}

void FormMSG::showCurrent() {
    const Notices::Notice* notice = m_notices.current();
    if (!notice) return hide();

    Label1->setText(withLineFeeds(notice->text));
    Command1->setVisible(!notice->isQuestion);
    cmOk->setVisible(notice->isQuestion);
    cmEsc->setVisible(notice->isQuestion);
    QPushButton* onEnter = notice->isQuestion ? cmEsc : Command1; // a stray Enter must not say yes
    onEnter->setDefault(true);
    onEnter->setFocus();

    // The buttons' visibility and the text are set by now, as both count in the height. The width
    // is 840 and the height at least 240: a layout that needs 300 gives 840 by 300, one that needs
    // 200 gives 840 by 240.
    setFixedSize(LeastSize.expandedTo({0, layout()->totalHeightForWidth(LeastSize.width())}));
    move(screen()->availableGeometry().center() - rect().center());
    show();
    raise(); // shown again, it comes in front of the windows opened since
    activateWindow();
}

// Blocks in a nested event loop until the box is closed. It needs a parent window, whose title it
// takes; an icon other than Information appears as Critical.
void FormMSG::showMessageBox(const QString& text, Notices::Icon icon) {
    QMessageBox box{icon == Notices::Icon::Information ? QMessageBox::Information : QMessageBox::Critical,
                    parentWidget()->windowTitle(), withLineFeeds(text), QMessageBox::Ok, parentWidget()};
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace nuvra
