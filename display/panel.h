#pragma once

#include "common/controls.h"
#include "controls/winder/winder.h"

#include <array>

// What the dispatcher's windows show, as plain controls. The names and indices are those of the forms, so that the
// rules read as the tables of the display do: Lisva(24) is the visibility of the left place.
namespace nuvra::display {

/// The two wind frames as the dispatcher sees them; which runway end stands on which side is the rule of Position.
enum class Side { Left, Right };

/// Colours of the display's forms.
namespace shade {
inline const QColor Window{0, 0, 64};      // the main window and the frame of the other end
inline const QColor WorkingEnd{80, 0, 0};  // the frame of the working runway end
inline const QColor NoLink{192, 0, 0};     // the additional information box before the first frame
inline const QColor LostLink{255, 0, 0};   // the same box when the link is lost
inline const QColor Information{0, 0, 64}; // the box with the observer's additional information
} // namespace shade

/// The caption of the frame of the working runway end; the other frame has none.
inline const QString WorkingEndCaption = "Рабочий курс";

/// The main window, Form1.
struct Panel {
    /// The value labels. Those that the display uses: 0 head wind left, 1 and 2 sector left, 4 to 6 direction, speed
    /// and gust left, 7 head wind right, 8 cross wind left, 10 and 11 sector right, 13 to 15 direction, speed and
    /// gust right, 17 cross wind right, 18 and 21 cloud base left and right, 24, 26, 28 visibility left, middle and
    /// right, 25, 27, 29 RVR likewise, 30 QNH, 33 and 40 QFE left and right, 34 T, 35 Td, 36 U, 38 runway state.
    std::array<Label, 41> Lisva;
    /// Captions beside the values. Those that rules touch: 5 and 6 "QFE" of the left and right frame, 7 and 8
    /// "Макс. прод.", 12 and 21 "Сектор", 16 and 17 "Макс. бок.", 24 "QNH".
    std::array<Label, 25> LabZ;
    std::array<Label, 3> L_KNGO; ///< cloud layers 1 to 3
    Label CABOK;                 ///< present weather

    Frame Frame1;   ///< the left wind frame
    Frame Frame2;   ///< the right wind frame
    Frame Frame5;   ///< the weather frame, on which "QNH" stands
    Label Dire1;    ///< "мк" and the course over the left frame; shown over the working end only
    Label Dire2;    ///< the same over the right frame
    Winder Winder1; ///< the rose of the left frame
    Winder Winder2; ///< the rose of the right frame

    TextBox Mentar;   ///< the last MET REPORT or SPECIAL
    TextBox Prichina; ///< the reason of the last SPECIAL
    TextBox Messa;    ///< the observer's additional information, or the notice that the link is down
    Label DaTime;     ///< the clock
    Button Command1;  ///< "X": ends the program

    /// FormMetar, the pop-up of the last METAR or SPECI, which a press on Mentar shows.
    TextBox FormMetarMentar;
    Check FormMetarShown; ///< whether the pop-up is on the screen; it hides itself when it loses the focus

    Panel();
};

/// The archive window fView: an hour of the archive on tab 0, a day's connection journal on tab 1.
struct ViewPanel {
    enum TabIndex { HourTab = 0, JournalTab = 1 };

    Choice Tab{"Таблицы 1час", "Журнал"};
    std::array<Button, 2> ComChasMin;  ///< back an hour, or a day; by the tab that the button stands on
    std::array<Button, 2> ComChasPlus; ///< forward likewise
    std::array<Button, 2> KalendarTab; ///< "Календарь"
    Label Label1;                      ///< the title of the hour
    nuvra::Grid Grid;                  ///< the records of the hour
    Button SecondTabPrint{"Печать"};   ///< hidden: nothing shows it
    Label Label2;                      ///< the title of the journal
    TextBox TextArx;                   ///< the journal of the day
    Button GurPrint{"Печать"};         ///< hidden: its printout is built and kept for the day that it is shown

    ViewPanel();
};

} // namespace nuvra::display
