/*
 * Builds the date picker's dialog and ties it both ways to a Kalendar, which holds the state.
 * Typing, spinning, arrow keys and presses on cells go to the model as calls; its signals and the
 * followed controls bring the result back to the widgets. Esc clicks the model's CancBut instead
 * of hiding the window, and showModel shows or hides it on shownChanged. The grid must be built
 * before focusToGrid is connected, because that connection uses DasHolder.
 */
#include "common/ui/calendar_window.h"

#include "common/colors.h"
#include "common/ui/bound_widgets.h"
#include "common/ui/look.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

namespace nuvra {
namespace {

constexpr QSize CellSize{38, 28};
constexpr int HeadHeight = 26;

/// A label of the grid: centred, and keeping its place in the grid while it is hidden.
QWidget* cellFor(const Label& label, const QString& name, const QFont& font) {
    FittedLabel* widget = labelFor(label, name, font);
    widget->setAlignment(Qt::AlignCenter);
    widget->setFixedSize(CellSize);
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
    return widget;
}

} // namespace

KalendarWindow::KalendarWindow(Kalendar& kalendar, QWidget* owner)
    : QDialog{owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint}, m_kalendar{kalendar} {
    setObjectName(Kalendar::WindowName);
    setWindowTitle("Выберите дату");
    setModal(true);

    QGroupBox* frame = groupFor(kalendar.Frame1, "Frame1");
    // The selector matches by object name, so it works only while groupFor names the box Frame1.
    // The colour is read once, here.
    frame->setStyleSheet(
        QStringLiteral("QGroupBox#Frame1 { color: %1; font-weight: bold; }").arg(kalendar.Frame1.foreColor().name()));

    QComboBox* months = comboFor(kalendar.MonList, "MonList");
    months->setEditable(false);
    months->setMinimumContentsLength(9);
    months->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    auto* top = new QHBoxLayout;
    top->addWidget(months, 1);
    top->addSpacing(12);
    top->addWidget(makeYearBox());

    auto* inFrame = new QVBoxLayout{frame};
    inFrame->addLayout(top);
    inFrame->addWidget(makeGrid());

    QPushButton* ok = buttonFor(kalendar.OkBut, "OkBut");
    QPushButton* cancel = buttonFor(kalendar.CancBut, "CancBut");
    ok->setDefault(true);
    // With auto-default off, a focused CancBut does not take over Enter, which still presses
    // OkBut.
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    for (QPushButton* button : {ok, cancel})
        button->setMinimumSize(button->sizeHint().width() + 24, 32);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();

    auto* column = new QVBoxLayout{this};
    column->setContentsMargins(12, 12, 12, 12);
    column->addWidget(frame);
    column->addLayout(buttons);
    column->setSizeConstraint(QLayout::SetFixedSize);

    connect(&kalendar, &Kalendar::shownChanged, this, &KalendarWindow::showModel);
    connect(&kalendar, &Kalendar::focusToGrid, DasHolder, [this] { DasHolder->setFocus(); });
}

QWidget* KalendarWindow::makeYearBox() {
    auto* box = new QWidget;
    auto* row = new QHBoxLayout{box};
    row->setContentsMargins({});
    row->setSpacing(0);

    YearText = new QLineEdit;
    YearText->setMaxLength(12);
    YearText->setFixedWidth(64);
    YearText->setAlignment(Qt::AlignCenter);
    follow(m_kalendar.YearText, YearText, "YearText", [this] {
        // Typed text comes back here through the model. Setting it again would throw the caret to
        // the end, so equal text is left alone.
        if (YearText->text() != m_kalendar.YearText.text()) YearText->setText(m_kalendar.YearText.text());
    });
    // textEdited fires for the operator's typing only, so the setText above is not taken for
    // input. yearTyped is handed no text, so the control is filled first.
    connect(YearText, &QLineEdit::textEdited, &m_kalendar, [this](const QString& text) {
        m_kalendar.YearText.setText(text);
        m_kalendar.yearTyped();
    });
    YearText->installEventFilter(this);

    // Upwards to the later years.
    YearSwit = new QScrollBar{Qt::Vertical};
    YearSwit->setObjectName("YearSwit");
    YearSwit->setRange(Kalendar::FirstYear, Kalendar::LastYear);
    YearSwit->setSingleStep(1);
    YearSwit->setPageStep(1);
    YearSwit->setInvertedAppearance(true);
    YearSwit->setInvertedControls(false);
    YearSwit->setFixedSize(18, YearText->sizeHint().height());
    // Set before valueChanged is connected, so the starting year does not count as a spin.
    YearSwit->setValue(m_kalendar.YearSwit());
    connect(&m_kalendar, &Kalendar::yearSwitChanged, YearSwit, [this](int year) {
        // Without the blocker, a year set by the model would go back to it as yearSpun.
        const QSignalBlocker noEcho{YearSwit};
        YearSwit->setValue(year);
    });
    connect(YearSwit, &QScrollBar::valueChanged, &m_kalendar, &Kalendar::yearSpun);

    row->addWidget(YearText);
    row->addWidget(YearSwit);
    return box;
}

QWidget* KalendarWindow::makeGrid() {
    DasHolder = new QWidget;
    DasHolder->setObjectName("DasHolder");
    DasHolder->setFocusPolicy(Qt::StrongFocus);
    setColors(DasHolder, color::Black, color::White);
    DasHolder->installEventFilter(this);

    auto* grid = new QGridLayout{DasHolder};
    grid->setContentsMargins(4, 0, 4, 4);
    grid->setSpacing(2);

    auto* Shape1 = new QWidget;
    Shape1->setObjectName("Shape1");
    setColors(Shape1, {}, color::LightGrey);
    Shape1->setFixedHeight(HeadHeight);
    // Added before the headings, so it lies behind them as one band over the seven columns.
    grid->addWidget(Shape1, 0, 0, 1, 7);
    for (int column = 0; column < 7; ++column) {
        FittedLabel* head =
            labelFor(m_kalendar.DOWname[column], elementName("DOWname", column), sansFont(15, QFont::Bold));
        head->setAlignment(Qt::AlignCenter);
        head->setFixedSize(CellSize.width(), HeadHeight);
        grid->addWidget(head, 0, column);
    }
    for (int cell = 0; cell < Kalendar::Cells; ++cell) {
        DasList[cell] = cellFor(m_kalendar.DasList[cell], elementName("DasList", cell), sansFont(16));
        DasList[cell]->installEventFilter(this);
        // Row 0 belongs to the headings: cell 16 goes to row 3, column 2.
        grid->addWidget(DasList[cell], 1 + cell / 7, cell % 7);
    }
    return DasHolder;
}

void KalendarWindow::reject() {
    m_kalendar.CancBut.click();
}

// QDialog's own handler is not called, since it would go through reject and click CancBut. A close
// that finds the window already hidden unloads nothing.
void KalendarWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (isVisible()) m_kalendar.unload();
}

bool KalendarWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == YearText && event->type() == QEvent::FocusOut) {
        m_kalendar.yearLeft();
    } else if (watched == DasHolder && event->type() == QEvent::KeyPress) {
        const auto key = static_cast<Qt::Key>(static_cast<QKeyEvent*>(event)->key());
        // Only the arrows are swallowed. Other keys go on, so Enter and Esc still reach the
        // dialog.
        if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) {
            m_kalendar.arrowPressed(key);
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonPress) {
        // The position found is the cell's index, as makeGrid filled the array. Presses on the
        // other watched widgets are not found and pass on.
        const auto cell = std::ranges::find(DasList, watched);
        if (cell != DasList.end()) {
            m_kalendar.cellPressed(static_cast<int>(cell - DasList.begin()));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void KalendarWindow::showModel(bool shown) {
    if (!shown) return hide();
    // The size must be settled before the move, which centres by rect(). With the owner's centre
    // at (500, 400) and the window's own at (120, 150), the corner goes to (380, 250).
    adjustSize();
    if (parentWidget()) move(parentWidget()->geometry().center() - rect().center());
    show();
    raise();
    activateWindow();
    // eventFilter takes arrow keys from DasHolder alone, so it needs the focus from the start.
    DasHolder->setFocus();
}

} // namespace nuvra
