/*
 * Builds the TREND editor's window around a FormTrend that it refers to but does not own. The left
 * column holds the shared change group, with three ticked boxes in place of its period box, and
 * the composing button; the right one holds the two texts and the closing buttons. Layouts are
 * attached to the window before they are filled, except the period row, which addChangeGroup
 * attaches.
 */
#include "forecaster/templates/ui/trend_template_window.h"

#include "common/ui/bound_widgets.h"
#include "forecaster/templates/ui/change_group_widgets.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>

namespace nuvra::forecaster {
namespace {

/// A box of the TREND's text to edit by hand, under its caption.
void addEditingBox(QBoxLayout* column, const QString& caption, const QString& captionName, TextBox& box,
                   const QString& name) {
    column->addWidget(fieldCaption(caption, captionName));
    QPlainTextEdit* editor = editorFor(box, name);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    editor->setFont(editorFont(CaptionPixels, false, true));
    // Starting from the editor's own palette changes just these two roles and leaves the others,
    // such as the marking's colours, as they are.
    QPalette palette = editor->palette();
    palette.setColor(QPalette::Base, shade::OpenField);
    palette.setColor(QPalette::Text, shade::EditingText);
    editor->setPalette(palette);
    editor->setMinimumWidth(420);
    editor->setFixedHeight(150);
    column->addWidget(editor, 1);
}

} // namespace

TrendTemplateWindow::TrendTemplateWindow(FormTrend& form, QWidget* owner)
    : ModalWidget{form, Frame::Fixed, {}, owner, shade::EditorGround} {
    setFont(editorFont(FieldPixels, true));
    auto* halves = new QHBoxLayout{this};
    halves->setContentsMargins(16, 12, 16, 14);
    halves->setSpacing(28);

    auto* left = new QVBoxLayout;
    halves->addLayout(left);
    auto* fields = new QGridLayout;
    left->addLayout(fields);
    fields->setHorizontalSpacing(10);
    fields->setVerticalSpacing(0);
    // The period as the forecaster types it, in three boxes that each fill their part of the period box.
    auto* period = new QHBoxLayout;
    // This layout has no parent yet, so its widgets get the window as theirs only when
    // addChangeGroup puts the layout into the grid.
    period->setSpacing(6);
    // The tuples hold pointers, so that the widgets are bound to the form's own controls.
    for (auto [check, checkName, box, boxName] : {std::tuple{&form.CheckFM, "CheckFM", &form.MaskFM, "MaskFM"},
                                                  std::tuple{&form.CheckTL, "CheckTL", &form.MaskTL, "MaskTL"},
                                                  std::tuple{&form.CheckAT, "CheckAT", &form.MaskAT, "MaskAT"}}) {
        period->addWidget(tickFor(*check, checkName));
        period->addWidget(maskedFieldFor(*box, boxName));
        period->addSpacing(8);
    }
    // With this layout given, the period box gets no widget; the form still fills it from the
    // three boxes.
    addChangeGroup(fields, 0, form.group, period);
    left->addSpacing(10);
    left->addStretch();
    QPushButton* compose = buttonFor(form.Command3, "Command3");
    compose->setMinimumHeight(34);
    // Enter in a masked box composes the TREND, since the box leaves that key to the window. In
    // the editing boxes Enter starts a new line instead.
    compose->setDefault(true);
    left->addWidget(compose);

    auto* right = new QVBoxLayout;
    halves->addLayout(right);
    addEditingBox(right, "TREND для сводки METAR", "Label3", form.ManualMetar, "ManualMetar");
    right->addSpacing(6);
    addEditingBox(right, "TREND для сводки MET REPORT", "Label4", form.ManualMetrep, "ManualMetrep");
    right->addSpacing(10);
    auto* buttons = new QHBoxLayout;
    right->addLayout(buttons);
    buttons->addStretch();
    for (auto [button, name] : {std::pair{&form.Command1, "Command1"}, std::pair{&form.Command2, "Command2"}}) {
        QPushButton* widget = buttonFor(*button, name);
        widget->setMinimumSize(130, 34);
        buttons->addWidget(widget);
    }
    // Set on the outermost layout, this fixes the size of the whole window, not just of the two
    // columns.
    halves->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace nuvra::forecaster
