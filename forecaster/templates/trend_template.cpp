/*
 * Builds a TREND in its two forms and hands them to the two text boxes given to the constructor.
 * The visible FM, TL and AT boxes feed the hidden period box through followPeriod(), and
 * composeChangeGroup() reads the group from there. The composed strings go into the hand-editing
 * boxes, whose changes are copied back, so enter() passes on the text with the forecaster's edits.
 */
#include "forecaster/templates/trend_template.h"

#include "forecaster/templates/change_group_text.h"

namespace nuvra::forecaster {
namespace {

// What a period box gives to its part of the period: its four characters while its check box is ticked, else the
// empty part, which the composition passes over.
QString periodPart(const Check& tick, const MaskedBox& box) {
    // The first two characters are skipped: "FM1230" gives "1230". Both results are four
    // characters wide, which followPeriod() relies on.
    return tick.isChecked() ? box.text().mid(2, 4) : QStringLiteral("____");
}

} // namespace

FormTrend::FormTrend(WindowStack& windows, Notices& notices, KeyboardLayouts& keyboard, TextBox& TextTrend,
                     TextBox& TextTrendMetrep)
    : TemplateEditor{windows, Name, notices, keyboard}, m_TextTrend{TextTrend}, m_TextTrendMetrep{TextTrendMetrep} {
    Caption.setCaption(" Шаблон для ввода TREND.");

    connect(&Command3, &Button::clicked, this, &FormTrend::compose);
    connect(&Command1, &Button::clicked, this, &FormTrend::enter);
    connect(&Command2, &Button::clicked, this, [this] { unload(); });
    connect(&ManualMetar, &Control::changed, this, [this] { ManMetarTrend = ManualMetar.text(); });
    connect(&ManualMetrep, &Control::changed, this, [this] { ManMetrepTrend = ManualMetrep.text(); });

    // Starts at 1 because box 0 is the hidden period box.
    for (int box = 1; box <= 8; ++box)
        connect(&group.MaskEdBox[box], &MaskedBox::entered, this, [this, box] { boxEntered(box); });

    // The period box changes its mask with the indicator and is switched with its group; the visible boxes follow.
    for (MaskedBox* box : {&group.MaskEdBox[0], &MaskFM, &MaskTL, &MaskAT})
        connect(box, &Control::changed, this, &FormTrend::followPeriod);
    for (Check* tick : {&CheckFM, &CheckTL, &CheckAT})
        connect(tick, &Check::toggled, this, &FormTrend::followPeriod);
}

void FormTrend::load() {
    group.design();
    group.MaskEdBox[0].setVisible(false); // the forecaster types the period in the boxes below it
    for (Check* tick : {&CheckFM, &CheckTL, &CheckAT})
        tick->setChecked(true);
    for (MaskedBox* box : {&MaskFM, &MaskTL, &MaskAT}) {
        box->setText({});
        box->setCaret(0);
        box->setBackColor(shade::OpenField);
    }
    // Called directly, since a masked box whose text was already empty signals no change.
    followPeriod();
    ManualMetar.setText({});
    ManualMetrep.setText({});
    ManMetarTrend.clear();
    ManMetrepTrend.clear();
    TrendOk = false;

    group.chooseFirstEntries();
    switchCapsLockOn();
    group.cbPoint.setIndex(NOSIG);
}

void FormTrend::FormirTrendShablon() {
    TrendOk = true;
    const int indicator = group.cbPoint.index();
    if (indicator != BECMG && indicator != TEMPO) {
        ManMetarTrend = QStringLiteral("NOSIG");
        ManMetrepTrend = QStringLiteral("TREND NOSIG");
        return;
    }
    const QString word = group.cbPoint.text();
    const ChangeGroupText groups = composeChangeGroup(group);
    // After a fault both strings keep their former values, and compose() shows those again.
    if (groups.fault) {
        TrendOk = false;
        m_notices.ShowMSG(noticeOf(*groups.fault));
        return;
    }
    ManMetarTrend = word + ' ' + groups.metar;
    ManMetrepTrend = "TREND " + word + ' ' + groups.metReport;
}

void FormTrend::compose() {
    FormirTrendShablon();
    ManualMetar.setText(ManMetarTrend);
    ManualMetrep.setText(ManMetrepTrend);
    Command1.setFocus();
}

void FormTrend::enter() {
    m_TextTrend.setText(ManMetarTrend);
    m_TextTrendMetrep.setText(ManMetrepTrend);
    // Closed but not unloaded: the next show does not run load().
    close();
}

void FormTrend::boxEntered(int box) {
    MaskedBox& field = group.MaskEdBox[box];
    if (!field.isEmpty()) return;
    // A copy is needed, as mask() returns a reference to the member that setMask() overwrites.
    // Taking the mask off and putting it back leaves an untouched box with its prompts and the
    // caret at 0.
    const QString mask = field.mask();
    field.setMask({});
    field.setText({});
    field.setMask(mask);
}

void FormTrend::followPeriod() {
    // Setting the period's text below signals a change that is connected to this same method; the
    // flag stops that from recursing.
    if (m_followingPeriod) return;
    m_followingPeriod = true;
    MaskedBox& period = group.MaskEdBox[0];
    const bool on = period.isEnabled();
    const bool hasAT = period.mask() == ChangeGroup::PeriodMaskBecmg;
    switchTo(CheckFM, on);
    switchTo(CheckTL, on);
    switchTo(CheckAT, on && hasAT);
    switchTo(MaskFM, on && CheckFM.isChecked());
    switchTo(MaskTL, on && CheckTL.isChecked());
    switchTo(MaskAT, on && hasAT && CheckAT.isChecked());
    // setText() goes by place, so each part must keep its width: with only FM ticked and 1230
    // typed, the text is "FM1230 TL____ AT____". Characters past the end of a shorter mask are
    // ignored.
    period.setText(QStringLiteral("FM%1 TL%2 AT%3")
                       .arg(periodPart(CheckFM, MaskFM), periodPart(CheckTL, MaskTL), periodPart(CheckAT, MaskAT)));
    m_followingPeriod = false;
}

} // namespace nuvra::forecaster
