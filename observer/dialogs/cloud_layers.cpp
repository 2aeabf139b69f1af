#include "observer/dialogs/cloud_layers.h"

#include "common/colors.h"
#include "common/leading_number.h"
#include "common/rounding.h"
#include "observer/base/typed_number.h"
#include "observer/processing/manual_entries.h"
#include "observer/reports/brackets.h"

#include <algorithm>
#include <array>

namespace nuvra::observer {
namespace {

const QStringList FirstAmounts{"SKC", "NSC", "NSD", "FEW", "SCT", "BKN", "OVC", "VV"};
const QStringList UpperAmounts{"нет", "FEW", "SCT", "BKN", "OVC"};
const QStringList Forms{"нет", "CB", "TCU"};

/// The codes of layer 1 that tell of no cloud below the ceiling's limit; any other code makes a ceiling.
const QStringList NoCeiling{"SKC", "NSC", "NSD", "FEW", "SCT"};
/// The codes of layer 1 that leave no layer to describe: no form, no height, no layers above.
const QStringList NoLayers{"SKC", "NSC", "NSD", "VV"};

/// The stored codes have six characters.
QString fitted(const QString& code) {
    return code.left(6).leftJustified(6);
}

/// A whole number as the journal and the layer captions write it: a blank where a minus would stand.
QString signedText(int value) {
    return value < 0 ? QString::number(value) : " " + QString::number(value);
}

/// The measured cloud base as the height box takes it: the codes become the heights that they stand for.
QString measuredText(int cloudBase) {
    switch (cloudBase) {
    case NGOAbove1000: return "1000";
    case NGOBelowMin:
    case NoData: return "0";
    case NGOAbove2000: return "2000";
    case NGOAbove7500: return "7500";
    default: return QString::number(cloudBase);
    }
}

/// A typed height, at most the highest that is reported.
double typedHeight(const TextBox& box) {
    return std::min(leadingNumber(box.text()), double{FrmOblN::HighestLayer});
}

/// The height of layer 2 or 3: tens of metres, at least 50, hundreds above 999.
int upperHeight(double typed) {
    int height = roundDown(typed, 10);
    if (height < 50) height = 50;
    if (height > 999) height = roundDown(height, 100);
    return height;
}

/// The first position from `from` on whose amount begins as the code does.
int amountOf(const Choice& list, const QString& code, int from) {
    const auto& items = list.items();
    for (int position = from; position < std::ssize(items); ++position)
        if (items[position].text.left(3) == code.left(3)) return position;
    return Choice::None;
}

} // namespace

FrmOblN::FrmOblN(Workstation& station) : DialogWindow{station, WindowName} {
    const std::array<const char*, Layers> frames{"Первый слой", "Второй слой", "Третий слой"};
    for (int n = 0; n < Layers; ++n) {
        Frame1[n].setCaption(frames[n]);
        cbObl[n].setItems(n == 0 ? FirstAmounts : UpperAmounts);
        cbOblForm[n].setItems(Forms);
        for (Choice* list : {&cbObl[n], &cbOblForm[n]}) {
            const bool amount = list == &cbObl[n];
            const auto react = [this, n, amount] { amount ? amountChosen(n) : formChosen(n); };
            // The operator's choosing of the item already chosen runs the reaction again, as a change does.
            connect(list, &Choice::chosen, this, react);
            connect(list, &Choice::chosenAgain, this, react);
        }
    }
    const std::array labels{"Форма", "Высота", "Высота", "Метеокод", "Метеокод", "Высота", "Форма", "Форма"};
    for (int n = 0; n < int(labels.size()); ++n)
        Label1[n].setCaption(labels[n]);
    connect(&Check1, &Check::toggled, this, [this](bool ticked) {
        Label1[1].setVisible(ticked);
        eVis1.setVisible(ticked);
    });
    connect(&Command1, &Button::clicked, this, &FrmOblN::enter);
    connect(&Command2, &Button::clicked, this, &FrmOblN::close);
}

FrmOblN::Layer FrmOblN::layer(int n) {
    switch (n) {
    case 0: return {Label1[0], Label1[1], eVis1, eKod1};
    case 1: return {Label1[6], Label1[2], eVis2, eKod2};
    default: return {Label1[7], Label1[5], eVis3, eKod3};
    }
}

void FrmOblN::reset() {
    // As the window loads: nothing chosen, every box empty, every control shown and enabled.
    m_loading = true;
    for (int n = 0; n < Layers; ++n) {
        cbObl[n].setIndex(Choice::None);
        cbOblForm[n].setIndex(Choice::None);
        Frame1[n].setEnabled(true);
        const Layer controls = layer(n);
        for (Control* control :
             std::initializer_list<Control*>{&cbObl[n], &cbOblForm[n], &controls.formLabel, &controls.heightLabel,
                                             &controls.height, &controls.code}) {
            control->setVisible(true);
            control->setEnabled(true);
        }
        controls.height.setText({});
        controls.code.setText({});
        KolObl[n].clear();
        VidObl[n].clear();
    }
    Check1.setChecked(false);
    Check1.setEnabled(true);
    m_loading = false;
}

void FrmOblN::open() {
    if (isShown()) return;
    reset();
    ManualEntries& manual = m_station.manual;
    const End end = m_station.RabKurs;

    Caption.setCaption("Ввод данных о количестве и форме облаков");
    for (Choice& form : cbOblForm)
        form.setIndex(0);
    fillMeasuredBase();

    QString code = manual.KodObl.trimmed();
    if (code.isEmpty()) code = "SKC";
    if (code == "SKC") Check1.setEnabled(false);
    eKod1.setText(code);

    if (manual.RuchNGOMode) {
        eVis1.setText(m_station.panel.Ngo_Ruch[end].caption());
        Check1.setChecked(true);
    } else {
        Check1.setChecked(false);
        for (Control* control : std::initializer_list<Control*>{&Label1[0], &Label1[1], &cbOblForm[0], &eVis1})
            control->setVisible(false);
        Frame1[1].setEnabled(false);
        Frame1[2].setEnabled(false);
    }

    // A code that no amount begins, typed by hand once, stays in its box as it was stored.
    if (const int position = amountOf(cbObl[0], code, 0); position != Choice::None) cbObl[0].setIndex(position);
    for (auto [n, stored] : {std::pair{1, manual.Obl2}, {2, manual.Obl3}}) {
        cbObl[n].setIndex(0);
        if (const int position = amountOf(cbObl[n], stored, 1); position != Choice::None) cbObl[n].setIndex(position);
    }
    eVis3.setText(QString::number(manual.NGO3));
    eVis2.setText(QString::number(manual.NGO2));
    for (int n = 0; n < Layers; ++n)
        NachIndexObl[n] = cbObl[n].index();
    // The form joins the amount chosen; a code that no amount began stays whole.
    for (int n = 0; n < Layers; ++n) {
        const QString kept = layer(n).code.text();
        cbOblForm[n].setIndex(manual.FormaObl[n]);
        if (cbObl[n].index() == Choice::None) layer(n).code.setText(kept);
    }
    show();
}

void FrmOblN::fillMeasuredBase() {
    const SensorTables& sensors = m_station.sensors;
    const Place point = placeOf(m_station.RabKurs);
    const int measured = sensors.ProvSvyazNGO(point) ? m_station.TekZnach.NGOZnach[point][*sensors.ActiveNGO[point]]
                                                     : m_station.processing.NGOTekKurs;
    eVis1.setText(measuredText(measured));
}

void FrmOblN::amountChosen(int n) {
    if (m_loading) return;
    if (n == 0)
        firstAmountChosen();
    else
        upperAmountChosen(n);
}

void FrmOblN::firstAmountChosen() {
    const int position = cbObl[0].index();
    const QString amount = position == Choice::None ? QString{} : cbObl[0].items()[position].text;
    if (!NoLayers.contains(amount)) {
        Check1.setEnabled(true);
        Label1[0].setVisible(true);
        cbOblForm[0].setVisible(true);
        Frame1[1].setEnabled(true);
    } else {
        for (Control* control : std::initializer_list<Control*>{&Label1[0], &Label1[1], &cbOblForm[0]})
            control->setVisible(false);
        cbOblForm[0].setIndex(0);
        VidObl[0].clear();
        Frame1[1].setEnabled(false);
        Frame1[2].setEnabled(false);
        cbObl[1].setIndex(0);
        if (amount == "VV") {
            Check1.setEnabled(true);
        } else {
            Check1.setChecked(false);
            Check1.setEnabled(false);
            eVis1.setVisible(false);
        }
    }
    KolObl[0] = amount;
    showCode(0);
}

void FrmOblN::upperAmountChosen(int n) {
    const Layer controls = layer(n);
    const int position = cbObl[n].index();
    const bool present = position > 0;
    if (present) {
        KolObl[n] = cbObl[n].items()[position].text;
    } else {
        cbOblForm[n].setIndex(0);
        VidObl[n].clear();
        KolObl[n].clear();
    }
    for (Control* control :
         std::initializer_list<Control*>{&controls.formLabel, &controls.heightLabel, &controls.height, &cbOblForm[n]})
        control->setVisible(present);
    if (n == 1) {
        if (!present) cbObl[2].setIndex(0);
        Frame1[2].setEnabled(present);
    }
    showCode(n);
}

void FrmOblN::formChosen(int n) {
    if (m_loading) return;
    const int position = cbOblForm[n].index();
    VidObl[n] = position > 0 ? cbOblForm[n].items()[position].text : QString{};
    showCode(n);
}

void FrmOblN::showCode(int n) {
    layer(n).code.setText(KolObl[n] + VidObl[n]);
}

bool FrmOblN::heightsAccepted(bool first, bool second, bool third) {
    for (auto [wanted, box] : {std::pair{first, &eVis1}, {second, &eVis2}, {third, &eVis3}}) {
        if (!wanted) continue;
        // A comma would end the number early: "1,5" would be read as a cloud at 50 m.
        const bool refused = ProvDecimalComma(box->text(), m_station.notices);
        if (!refused && typedHeight(*box) == 0) m_station.notices.ShowMSG(HeightMissing);
        if (refused || typedHeight(*box) == 0) {
            box->setFocus();
            return false;
        }
    }
    return true;
}

void FrmOblN::showCeilingBracket() {
    // The first three thresholds of the list; a short list has fewer, and its closing sentinel is none.
    Panel& panel = m_station.panel;
    const QList<qint32>& thresholds = m_station.thresholds.PorogSPECINGO;
    PorogPara& bracket = m_station.reports.TekPorogSPECI[speci_kind::Ngo];
    for (qsizetype i = 1; i <= 3 && i + 1 < thresholds.size(); ++i) {
        const auto threshold = static_cast<float>(thresholds[i]);
        if (bracket.PorogUhudsh == threshold) panel.TextPB[speci_kind::Ngo].setText(QString::number(thresholds[i]));
        if (bracket.PorogUluchsh == threshold) {
            panel.TextPG[speci_kind::Ngo].setText(QString::number(thresholds[i]));
            bracket.Schetchik = 9;
        }
    }
}

void FrmOblN::storeUpperLayers(bool second, bool third, const QString& noLayer) {
    ManualEntries& manual = m_station.manual;
    Panel& panel = m_station.panel;
    Journal& journal = m_station.journal;
    struct Upper {
        bool present;
        TextBox& height;
        TextBox& code;
        Label& caption;
        QString& stored;
        float& storedHeight;
        const char* codeLine;
        const char* heightLine;
        const char* absentLine;
    };
    const std::array<Upper, Layers - 1> uppers{{
        {second, eVis2, eKod2, panel.L_HNDL[by_hand::Layer2], manual.Obl2, manual.NGO2,
         "Оператор ввел код облачности 2-го слоя равным ", "Оператор ввел высоту НГО 2-го слоя равной ",
         "Оператор ввел отсутствие облаков второго слоя"},
        {third, eVis3, eKod3, panel.L_HNDL[by_hand::Layer3], manual.Obl3, manual.NGO3,
         "Оператор ввел код облачности 3-го слоя равным ", "Оператор ввел высоту НГО 3-го слоя равной ",
         "Оператор ввел отсутствие облаков третьего слоя"},
    }};
    for (int n = 1; n < Layers; ++n) {
        const Upper& upper = uppers[n - 1];
        if (!upper.present) {
            // An absent layer takes the layers above it along, captions included.
            for (int above = n; above < Layers; ++above) {
                uppers[above - 1].caption.setCaption({});
                uppers[above - 1].stored = noLayer;
                uppers[above - 1].storedHeight = 0;
            }
            if (cbObl[n].index() != NachIndexObl[n]) journal.ZapisGurnal(upper.absentLine);
            continue;
        }
        const int height = upperHeight(typedHeight(upper.height));
        const QString code = upper.code.text().trimmed();
        upper.caption.setCaption(" " + signedText(height) + "  " + upper.code.text());
        upper.stored = fitted(code);
        upper.storedHeight = static_cast<float>(height);
        journal.ZapisGurnal(upper.codeLine + code);
        journal.ZapisGurnal(upper.heightLine + signedText(height));
    }
}

void FrmOblN::enter() {
    ManualEntries& manual = m_station.manual;
    Panel& panel = m_station.panel;
    Journal& journal = m_station.journal;
    const End end = m_station.RabKurs;
    const Place point = placeOf(end);

    // Every entry is checked before anything is stored: a refusal leaves the window open and the state as it was.
    const QString firstCode = eKod1.text().trimmed();
    const QString KodObl = fitted(firstCode);
    const QString storedCode = KodObl.trimmed();
    const bool clearSky = storedCode == "SKC";
    const bool byHand = Check1.isChecked();
    const bool firstHeight = !clearSky && byHand;
    // No layer stands above a clear sky, and layer 3 none without layer 2.
    const bool second = !clearSky && !eKod2.text().trimmed().isEmpty();
    const bool third = second && !eKod3.text().trimmed().isEmpty();
    if (!heightsAccepted(firstHeight, second, third)) return;

    if (manual.FlagTrevogaNGO) {
        manual.VremyaTrevogaNGO = m_station.now();
        manual.FlagTrevogaNGO = false;
    }

    Label& manualLabel = panel.Ngo_Ruch[end];
    if (!byHand && manual.RuchNGOMode) {
        if (m_station.sensors.ActiveNGO[point]) manualLabel.setForeColor(color::PaleCyan);
        manual.RuchNGOMode = false;
        m_station.TekZnach.NGO_Ruch[end] = NoData;
        manualLabel.setBackColor(color::DarkGreen);
        manualLabel.setCaption({});
    } else if (byHand) {
        manual.RuchNGOMode = true;
    }
    if (leadingNumber(eVis1.text()) > HighestLayer) eVis1.setText(QString::number(HighestLayer));

    Label& layer1 = panel.L_HNDL[by_hand::Layer1];
    m_station.freshness.renew(FreshnessGroup::CloudCode, true);
    layer1.setBackColor(color::LightCyan);
    manual.KodObl = KodObl;
    journal.ZapisGurnal("Оператор ввел код облачности 1-го слоя равным " + firstCode);
    layer1.setCaption(KodObl);

    manual.FlagPotolok = !NoCeiling.contains(storedCode);
    if (manual.FlagPotolok) showCeilingBracket();
    OtobrPorogSPECIAL(m_station);

    const QString noLayer = fitted({});
    if (clearSky) {
        manual.FlagSKC = true;
        panel.L_NGO[point].setOpaque(false);
        panel.L_HNDL[by_hand::Layer2].setCaption({});
        panel.L_HNDL[by_hand::Layer3].setCaption({});
        manual.Obl2 = manual.Obl3 = noLayer;
        manual.NGO2 = manual.NGO3 = 0;
    } else {
        manual.FlagSKC = false;
        if (byHand) {
            const int height = roundDown(leadingNumber(eVis1.text()), 10);
            m_station.freshness.renew(FreshnessGroup::CloudBase, true);
            manualLabel.setColors(color::Black, color::LightCyan);
            journal.ZapisGurnal("Оператор ввел высоту НГО 1-го слоя равной " + eVis1.text().trimmed());
            SetNGORuch(m_station, static_cast<float>(height));
        }
    }

    storeUpperLayers(second, third, noLayer);

    // A layer that is not stored keeps no form: at the next opening the form alone would make a code of a layer
    // without amount or height.
    const std::array<bool, Layers> stored{true, second, third};
    for (int n = 0; n < Layers; ++n)
        manual.FormaObl[n] = stored[n] ? std::max(cbOblForm[n].index(), 0) : 0;
    close();
}

} // namespace nuvra::observer
