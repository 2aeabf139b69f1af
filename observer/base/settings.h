#pragma once

#include "common/runway.h"
#include "platform/daylum.h"
#include "platform/folder.h"

#include <optional>

namespace nuvra::observer {

/// How telegrams leave the workstation.
enum class HandOver { TelegraphPC = 1, GalenFolders = 2, TemplatesOnly = 3, TelegraphPCWithTemplates = 4 };

/// The answer protocol of the ИТВ instruments and the soil sensors.
enum class ItvProtocol { Old = 0, New = 1 };

/// The intensities of one runway end's lights.
struct RunwayLights {
    float Bok = 0; ///< edge lights
    float OS = 0;  ///< centre-line lights; 0 when there are none
};

/// The main sections of Kova2_N.ini, with the values that hold where a key is missing. Heights and distances in metres.
struct Settings {
    QString NameAp;              ///< the aerodrome's ICAO location indicator
    QString NameMeteo = "33000"; ///< its WMO station index

    int Kurs1 = 0;               ///< magnetic course of the first runway end, degrees
    End Kurs_Synop = End::First; ///< the end whose values go into the synoptic data
    int M_Deviac = 0;            ///< magnetic deviation, degrees; west is negative

    int Heigh_Offic = 200;    ///< the aerodrome's official height
    int Heigh_Bar = 200;      ///< the barometer's height
    ByEnd<float> PopravkaQFE; ///< the term that reduces the station pressure to each threshold
    ByPlace<int> DH_IVO;      ///< height of each cloud-base sensor above its threshold

    float MinValWind = 1.0F; ///< least measurable wind, m/s
    float MaxValMDV = 6000;  ///< greatest measurable visibility
    float MinMDV = 250;      ///< lower limit of visibility until the instruments give theirs
    float MinValMDV_R = 50;  ///< least visibility for an RVR by hand or by a single light
    float MinValNGO = 10;    ///< least measurable cloud base

    ByEnd<RunwayLights> Ogni;            ///< the runway lights
    bool NetOgni = false;                ///< "no lights": their intensities are not given, so RVR comes from tables
    int DefaultOgni = 0;                 ///< the lights step chosen when night finds them off
    std::optional<Daylum> TimeOfDayCalc; ///< without it the observer sets the day phase by hand
    bool DaylumNamed = false;            ///< a time-of-day table is named, whether it could be used or not

    Folder PathWork;    ///< the working folder
    Folder PathArh;     ///< the archive
    QString DBPassword; ///< of the day databases; never to be shown or logged
    QString Special_P;  ///< the file of SPECI and SPECIAL thresholds, under izmerit in PathWork

    HandOver VidPosilkiSvodki = HandOver::TelegraphPC; ///< "kind of report sending"
    std::optional<Folder> GALEN_Path;                  ///< the message-exchange program's folder
    std::optional<Folder> MRLTelDirectory;             ///< where weather-radar messages arrive
    std::optional<int> PortPDSinopt;                   ///< COM number of the line to the dispatcher and the forecaster
    std::optional<int> PortTlgrf;                      ///< COM number of the line to the telegraph PC

    bool Write_DAT_Files = false; ///< log the instruments' raw answers
    bool PlayBeep = false;        ///< beep instead of playing sound files
    ItvProtocol Type_ITV = ItvProtocol::Old;

    int course(End end) const { return courseOf(end, Kurs1); }
};

} // namespace nuvra::observer
