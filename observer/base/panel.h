#pragma once

#include "common/controls.h"
#include "common/runway.h"
#include "controls/winder/winder.h"
#include "observer/base/archive_panel.h"

#include <array>

namespace nuvra::observer {

/// The pages of SSTab1.
namespace page {
enum Index { Metar, Speci, Synop, MinuteTable, Charts, HourlyTable, ThreeHourTable, Journal, CloudChart };
}

/// The pages of TabReport.
namespace report_page {
enum Index { Parameters, OtherTelegrams, SpeciThresholds, SpecialThresholds, Correction, Late };
}

/// The elements of L_ITV.
namespace itv {
enum Index { Temperature, Humidity, Count };
}

/// The elements of L_HNDL.
namespace by_hand {
enum Index { Layer1, Layer2, Layer3, Weather, RunwayState, Count };
}

/// The soil page ("pochva"), tab 1 of SSTab3, on a page of SSTab1 that never shows: each sensor's box under its
/// caption, and the extremes of sensors 1 and 2. The boxes hold what the soil polls read back.
struct SoilPage {
    static constexpr int Sensors = 13;

    SoilPage() {
        const std::array<const char*, Sensors> captions{"Tg0",   "Ta2",   "Tg5",   "Tg10",  "Tg15",  "Tg20", "Tg020",
                                                        "Tg040", "Tg080", "Tg120", "Tg160", "Tg240", "Tg320"};
        for (int n = 0; n < Sensors; ++n) {
            Label5[n].setCaption(captions[n]);
            PochDatch[n].setText("---");
        }
        for (TextBox* box : {&PochDatchMax, &PochDatchMin, &PochDatchMin2cm})
            box->setText("---");
    }

    Frame SSTab3;                      // the tab; hidden when no soil sensor is read
    std::array<Label, Sensors> Label5; // sensor 1 first
    std::array<TextBox, Sensors> PochDatch;
    TextBox PochDatchMax;    // sensor 1's highest
    TextBox PochDatchMin;    // its lowest
    TextBox PochDatchMin2cm; // sensor 2's lowest
};

/// Everything that the main window shows. Frames and reports are made from these captions.
struct Panel {
    Panel();

    Frame Picture1; // the ground of the current values
    Label DaTime;   // the clock

    ByEnd<Frame> FrameV; // the wind of one runway end
    ByEnd<Winder> Winder1;
    ByEnd<Label> L_Fsr2m;    // 2-minute mean direction
    ByEnd<Label> L_Vsr2m;    // 2-minute mean speed
    ByEnd<Label> L_VMax2m;   // gust
    ByEnd<Label> L_FMin2m;   // anticlockwise end of the direction sector
    ByEnd<Label> L_FMax2m;   // its clockwise end
    ByEnd<Label> L_VPMax2m;  // greatest cross wind
    ByEnd<Label> L_VMaxProd; // greatest wind along the runway
    ByEnd<Label> L_Fmgn;     // instantaneous direction
    ByEnd<Label> L_Vmgn;     // instantaneous speed
    ByEnd<Label> L_QFE;

    ByPlace<Label> placeName; // heads the columns of cloud base and visibility
    Frame Frame1{"Высота нижней границы облаков (слой 1)"};
    ByPlace<Label> L_NGO;  // cloud base
    ByEnd<Label> Ngo_Ruch; // its 2-minute minimum, or the height entered by hand
    Frame Frame3{"Видимость"};
    ByPlace<Label> L_MDV; // visibility
    ByPlace<Label> L_RVR;
    ByPlace<ByKit<Label>> L_MDV_Dop; // each kit's raw visibility

    std::array<Label, itv::Count> L_ITV;
    Label L_TROSY; // dew point
    Label LabZ_20{"DP°C "};
    Label L_BAR; // station pressure
    Label L_QNH;
    Label LabZ_19{"QNH"};

    std::array<Label, by_hand::Count> L_HNDL;
    Label l_RE;          // recent weather
    Label L_SDVIG_Vetra; // wind shear

    Choice SSTab1{"METAR",        "SPECI",        "SYNOP",  "Таблица",          "Графики",
                  "Таблицы сут.", "Таблицы 3час", "Журнал", " 10мин. НГО граф."};
    Label LTimeSYNOP; // whether and when the SYNOP was sent
    TextBox Text1;    // a lower limit of visibility typed by hand, beside the minute table
    Button Command9{"Установить MinMDV"};

    // The report desk.
    std::array<Label, 3> LabelSROK; // the term or time of the METAR, the MET REPORT and the SYNOP
    TextBox txtMetar;               // the proposed METAR or SPECI
    TextBox txtMetRep;              // the proposed MET REPORT or SPECIAL
    Label LabelPrS;                 // why a SPECI is proposed
    Label lbSPLmotiv;               // why a SPECIAL is proposed
    Button genMETAR;                // forms METAR and MET REPORT, or SPECI and SPECIAL
    Button genMETREP;               // forms the MET REPORT or SPECIAL alone
    Button cmSendMETAR;
    Button cmSendMETREP;
    TextBox TextTrend;       // the TREND for METAR
    TextBox TextTrendMetrep; // the TREND for MET REPORT
    Label LabelTREND;        // when the forecaster's last TREND arrived
    Button cbTrendMetar;     // the TREND typed by the observer
    TextBox txtRMK;          // remarks for the MET REPORT
    Button cmdRMK{"RMK"};    // their keypad
    TextBox MessaSvodka;     // the supplement to MET REPORT
    Button cbDopInfoMetRep;  // its keypad
    Button cmdZoomMR;        // the MET REPORT or SPECIAL in a large editor
    TextBox Messa;           // the observer's additional information
    Label Label_Soob_Nabl{"Дополнительная  информация"};
    Button Command4;        // publishes it, or deletes it when empty
    Button cbMRLTel{"МРЛ"}; // weather-radar messages

    // TabReport's page of further telegrams.
    Choice VidTelegr; // their kinds
    TextBox EditSvodka;
    Button SendSvodka;

    // The threshold pages: SPECI in the boxes 0 to 3 (wind, visibility, RVR, cloud base), SPECIAL in 5 to 9 (cross
    // wind, cloud base, RVR, visibility, wind). TextPB holds the threshold towards deterioration, TextPG towards
    // improvement.
    std::array<TextBox, 10> TextPB;
    std::array<TextBox, 10> TextPG;
    std::array<TextBox, 2> TextP1; // the limits of the SPECI's wind criteria, fixed
    /// Empties a SPECI threshold: 0 to 3 those of TextPB, 4 to 7 those of TextPG, which the window does not show.
    std::array<Button, 8> ComDELporog;

    // The corrections and the late METAR.
    Choice OptionCor{"METAR", "SPECI"};
    TextBox txtCorMetar;
    TextBox TxtCorSpeci;
    Button cmSendCorM;
    Button cmSendCorS;
    TextBox TxtOpoz;
    Button cmSendOpoz;

    // The SYNOP page, which never shows.
    TextBox TextSynop;
    std::array<Label, 14> L_Synop; // the values that the SYNOP took
    Button GenSynop;
    Button Comm2_Peredacha; // sends it

    Choice TabReport{"Параметры ", "Другие телеграммы", "Пороги SPECI", "Пороги SPECIAL", "COR", "Опоз."};
    Frame Frame4{"Курс рабочего старта"};
    Choice OptionKurs{"", ""}; // the working runway end, by its course
    Frame Frame5{"Время суток"};
    Label lTOD{"Время суток определено автоматически"};
    Check cbSumerki{"Сумерки"};      // forces twilight during the automatic day
    Check cbYarkiyDen{"Яркий день"}; // forces bright day
    Frame frTOD;                     // the day phase set by hand, for RVR by tables
    Choice OptionDay_Night{"День", "Сумерки", "Ночь"};
    Frame frTODNew; // the same for RVR by the lights' intensities
    Choice OptionDay_Nightnew{"День", "Сумерки", "Ночь", "Яркий день"};
    Label LabelOgni{"Огни на полосе"};
    Choice ComboOgni{"  Выключены",        "ОВИ ступень 4",      "ОВИ ступень 5",      "ОВИ ступень 6",
                     "     ОМИ ступень 4", "     ОМИ ступень 5", "     ОМИ ступень 6", "     ОМИ"}; // by stages
    Choice ComboOgniNew{"Выключены", "10%", "30%", "100%"};                                         // by intensity

    Frame Frame14{"10 мин"};
    Label LabelToscWind; // how long the wind's period is
    Label L_Fsr10m;
    Label L_Vsr10m;
    Label L_VMax10m;
    Label L_DFsr10m; // width of the direction sector
    Label L_MDVS;
    Label LabelToscRVR; // what L_RVRS was taken over
    Label L_RVRS;
    Label L_DRVR; // RVR tendency

    SoilPage pochva;

    ArchivePanel archive;

    Label LabelMSG;         // the status line
    Button CommClsMsg{"O"}; // clears it
    Choice CBlingvo;        // the keyboard's language
    Button CommandExit{"X"};
};

} // namespace nuvra::observer
