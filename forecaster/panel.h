#pragma once

#include "common/controls.h"
#include "common/drawing.h"
#include "controls/winder/winder.h"

#include <array>

// What the forecaster's windows show, as plain controls. The names and indices are those of the forms, so that the
// rules read as their tables do: Lisva(24) is the visibility at runway end 1.
namespace nuvra::forecaster {

/// Colours of the forecaster's forms.
namespace shade {
inline const QColor Picture{0, 64, 0};        // the ground of the current values, and of runway end 2's frame
inline const QColor WorkingEnd{128, 0, 0};    // the frame of the working runway end
inline const QColor OtherEnd{0, 64, 0};       // the frame of the other end
inline const QColor QNHCaption{255, 128, 0};  // "QNH"
inline const QColor NoLinkYet{255, 255, 128}; // the status line before the first frame
inline const QColor GraphGround{224, 224, 224};
inline const QColor KeypadText{192, 255, 255}; // the keypads' text box
} // namespace shade

/// The caption of the frame of the working runway end; the other frame has none.
inline const QString WorkingEndCaption = "Рабочий курс";

/// The main window Form1, "Torvick": the current values above, three pages below.
struct Panel {
    enum Page { TelegramsPage = 0, JournalPage = 1, AdditionalInfoPage = 2 };

    // The current values, Picture1. Runway end 1 is Frame1, on the left; end 2 is Frame2.
    /// The value labels: 0 head wind end 1, 1 and 2 sector end 1, 3 head wind end 2, 4 to 6 direction, speed and gust
    /// end 1, 8 cross wind end 1, 10 and 11 sector end 2, 13 to 15 direction, speed and gust end 2, 17 cross wind end
    /// 2, 18 and 21 cloud base at end 1 and end 2 (19 the middle, never filled), 24, 26, 28 МДВ at end 1, the middle
    /// and end 2, 25, 27, 29 RVR likewise, 30 QNH, 32 and 39 QFE at end 1 and end 2, 34 T, 35 Td, 36 U, 38 runway
    /// state.
    std::array<Label, 40> Lisva;
    /// Captions beside the values; 24 is "QNH", which blinks when QNH changes.
    std::array<Label, 25> LabZ;
    std::array<Label, 3> L_KNGO; ///< cloud layers 1 to 3
    Label CABOK;                 ///< present weather
    Frame Frame1;                ///< runway end 1
    Frame Frame2;                ///< runway end 2
    Label Dire1;                 ///< the course of runway end 1, shown while it is the working end
    Label Dire2;                 ///< the course of runway end 2, likewise
    Winder Winder1;              ///< the rose of runway end 1
    Winder Winder2;              ///< the rose of runway end 2
    Label DaTime;                ///< the clock
    Frame Picture1;              ///< the ground of the current values

    Choice SSTab1{"Телеграммы", "Журнал", "Доп. инф."};
    std::array<Label, 3> LabelMSG; ///< the status line, one on each page; all three always say the same
    Button Command1{"ВыXод"};      ///< ends the program
    Button Command2{"_"};          ///< minimises the window

    // Page 0, "Телеграммы": the received reports, the TREND boxes and the graph.
    Label LabelTimeMetar{"Текст сообщения METAR"};
    TextBox Mentar; ///< the last METAR or SPECI
    Label LabelTimeMetrep{"Текст сообщения MET REPORT"};
    TextBox Metrep; ///< the last MET REPORT or SPECIAL; the forecaster may edit it
    Button cmdZoomMetrep;

    Choice SSTab2{" Тренд ", " Доп. информация "};
    Label LabelTimeTrend{"Текст TREND  для  METAR"};
    TextBox TextTrend; ///< the TREND for METAR, in code
    Label LabelTimeTrendMetrep{"Текст TREND  для  MET REPORT"};
    TextBox TextTrendMetrep; ///< the TREND for MET REPORT, in plain abbreviations, with an RMK tail perhaps
    Button CommPeredTREND;   ///< "Передать TREND"
    Button cbTrend;          ///< the TREND keypad
    Button cmdRMK{"RMK"};    ///< the RMK keypad
    Button cmdZoomTrend;     ///< the large editor of the TREND for MET REPORT
    Label LabelTimeSoob{"Дополнительная  информация"};
    TextBox Messa; ///< the observer's additional information

    Frame Frame6{"Вид график"};
    Choice OptVidGrapf{"За 3часа", "За сутки"};
    Frame Frame10{"Тип  графика"};
    Choice OptSrGrapf{"Текущий", "Архивный"};
    Frame Frame7{"Архив"};
    Button Comm3_Mn3H; ///< one period back
    Button Comm3_Pl3H; ///< one period forward
    Button CommKalendar{"Календарь"};
    Choice LIST1; ///< the value that the graph draws
    Drawing PicGraf{{432, 143}, shade::GraphGround, 8.25};

    // Page 1, "Журнал".
    Label Label_Arx{"Метеосообщения  за "};
    TextBox TextArx; ///< the day's messages, or with the key 7 its connection journal
    Button Command3{"Календарь"};
    Button Comm_Print{"Печать"};
    Choice Option1{"Принятые телеграммы", "Все записи"}; ///< the journal's filter; "Все записи" at start
    Frame Frame4;                                        ///< hidden, with all that it holds
    Choice OptionVib{"Все телеграммы", "Свои телеграммы", "По выбору"};
    TextBox TextFiltr;
    Button Comm2_PereschTlg;

    // Page 2, "Доп. инф.".
    Label Label_DopInf{"Дополнительная информация от наблюдателя за "};
    TextBox DopInf_Viewer;
    Button Command4{"Календарь"};

    Panel();
};

} // namespace nuvra::forecaster
