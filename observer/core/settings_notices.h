/*
 * Holds the Russian texts for faults in the main settings and for serial lines that fail at start,
 * as compile-time constants without logic. A MissingKey ties a key to its notice, so that the
 * settings reader looks up and reports with the same object; plain strings serve the faults that
 * need a wording of their own. QString takes such literals as UTF-8, so the encoding of the texts
 * has to be kept.
 */
#pragma once

// What the observer is told of faults in the main settings. The spelling is the one that stations know.
namespace nuvra::observer::notice {

/// A key of section KOVA_ALL and the three lines that are shown when it is missing.
struct MissingKey {
    // Used for the look-up itself, so a change here changes which entry of the file is read.
    const char* key;
    // Shown first, with an empty line after it.
    const char* fault;
    const char* hint;
    // Text only. The default that it speaks of is applied elsewhere, so the two have to be changed
    // together.
    const char* consequence;
};

// Its absence ends the reading before Kurs1 is looked up, so no second notice follows.
constexpr MissingKey NameAp{"NameAp", " Не определен код аэродрома или нет файла kova2_n.INI !!!",
                            "Укажите параметр NameAp=UKNN в секции KOVA_ALL в файле kova2_n.INI",
                            "Без этого работа системы НЕВОЗМОЖНА!"};
// Ends the reading as well. When given, its value also stands in for a missing Kurs_Synop.
constexpr MissingKey Kurs1{"Kurs1", " Не определен курс ВПП или нет файла kova2_n.INI !!!",
                           "Укажите параметр Kurs1=NNN в секции KOVA_ALL в файле kova2_n.INI",
                           "Без этого работа системы НЕВОЗМОЖНА!"};
// The head of a chain of defaults: without this key the initial value of Settings stays, and
// Heigh_Bar and the thresholds may fall back on it.
constexpr MissingKey Heigh_Offic{"Heigh_Offic", " Не задана официальная высота аэродрома над уровнем моря !!!",
                                 "Укажите параметр Heigh_Offic=NNN в секции KOVA_ALL в файле kova2_n.INI",
                                 "По умолчанию эта величина равна 200м"};
// Falls back on Heigh_Offic, whether that was read or is itself a default.
constexpr MissingKey Heigh_Bar{"Heigh_Bar", " Не задана высота установки барометра над уровнем моря !!!",
                               "Укажите параметр Heigh_BAR=NNN в секции KOVA_ALL в файле kova2_n.INI",
                               "По умолчанию эта величина равна официальной высоте аэродрома"};
// Without it the threshold takes the barometer's height, which makes the QFE correction of the
// first end 0.
constexpr MissingKey Heigh1{"Heigh1", " Не определена высота 1-го раб.старта над уровнем моря !!!",
                            "Укажите параметр Heigh1=NNN в секции KOVA_ALL в файле kova2_n.INI",
                            "По умолчанию эта величина равна высоте установки барометра"};
// Falls back apart from Heigh1: with only this key missing, the first end keeps its own
// correction.
constexpr MissingKey Heigh2{"Heigh2", " Не определена высота 2-го раб.старта над уровнем моря !!!",
                            "Укажите параметр Heigh2=NNN в секции KOVA_ALL в файле kova2_n.INI",
                            "По умолчанию эта величина равна высоте установки барометра"};
constexpr MissingKey DH_IVO1{"DH_IVO1", " Не определено превышение места установки ИВНГО-1 над ОПН !!!",
                             "Укажите параметр DH_IVO1=NNN в секции KOVA_ALL в файле kova2_n.INI",
                             "По умолчанию эта величина равна 0"};
constexpr MissingKey DH_IVO2{"DH_IVO2", " Не определено превышение места установки ИВНГО-1 над ОПН !!!",
                             "Укажите параметр DH_IVO2=NNN в секции KOVA_ALL в файле kova2_n.INI",
                             "По умолчанию эта величина равна 0"};
// The sign counts, because the value is added to the course when the runway strip is drawn: -5
// turns a course of 70 to 65.
constexpr MissingKey M_Deviac{
    "M_Deviac", " Не определена девиация (в угл.град) магнитного компаса (-)=поправка к западу",
    "Укажите параметр M_Deviac=NNN в секции KOVA_ALL в файле kova2_n.INI", "По умолчанию эта величина равна 0"};
// Fetched as text, not as an integer, so that a fraction such as 0.5 can be given.
constexpr MissingKey MinValWind{"MinValWind", " Не определена минимальная измеряемая скорость ветра !!!",
                                "Укажите параметр MinValWind=N.N в секции KOVA_ALL в файле kova2_n.INI",
                                "По умолчанию минимальная измеряемая скорость ветра =1м/с"};
constexpr MissingKey MaxValMDV{"MaxValMDV", " Не определена максмальная измеряемая величина МДВ",
                               "Укажите параметр MaxValMDV в секции KOVA_ALL в файле kova2_n.INI",
                               "По умолчанию эта величина равна 6000 м"};
constexpr MissingKey MinValNGO{"MinValNGO", " Не определена минимальная измеряемая величина высоты НГО",
                               "Укажите параметр MinValNGO=NNN в секции KOVA_ALL в файле kova2_n.INI",
                               "По умолчанию эта величина равна 10м"};
// The time-of-day table is looked for in this folder, so a missing key may bring a further notice,
// about that table.
constexpr MissingKey PathWork{"PathWork", " Не определен рабочий каталог или нет файла kova2_n.INI !!!",
                              "Укажите параметр PathWork=путь в секции KOVA_ALL в файле kova2_n.INI",
                              "Без этого рабочим каталогом будет текущая директория"};
constexpr MissingKey PathArh{"PathArh", " Не определен каталог для архивов или нет файла kova2_n.ini !!!",
                             "Укажите параметр PathArh=путь в секции KOVA_ALL в файле kova2_n.ini",
                             "Без этого архивным каталогом будет ..\\BASE в текущей директории"};

// Shown when Kurs_Synop agrees with neither runway end; the reading stops after it.
constexpr auto WrongSynopticCourse = " Неверно введен СИНОПТИЧЕСКИЙ курс ВПП!!!\r"
                                     "Работа пограммы с неверным СИНОПТИЧЕСКИМ курсом НЕВОЗМОЖНА!";
// Concerns the hand-over through GALEN folders alone; with another mode the key is not even read.
constexpr auto NoGalenPath = "                                    Не определен  каталог ГАЛЕН\r\r"
                             "Укажите параметр GALEN_Path=путь в секции TESK_Svyaz в файле kova2_n.INI\r"
                             "                    Дальнейшие выполнение программы невозможно!!!";
// Covers a missing step and one outside the stage list alike, and is shown only when the lights'
// section counts as absent.
constexpr auto NoDefaultOgni = "Не определен параметр \"DefaultOgni\"=  в секции KOVA_ALL в файле kova2_n.INI\r"
                               "По умолчанию установлены огни \"ОВИ 4-я ступень\"";

// A fault of the time-of-day table is followed by ManualDayPhase.
constexpr auto NoDaylumKey = "Не определен параметр \"NameDaylum\"=Имя файла  в секции KOVA_ALL в файле kova2_n.INI";
// The key is present here, but the attempt to load gave neither a table nor a table error.
constexpr auto NoDaylumFile =
    "Не найден файл указанный параметром \"NameDaylum\"  в секции KOVA_ALL в файле kova2_n.INI";
// Successive arg() calls fill the lowest marker first, so the month has to be given before the
// day: 3, then 15, gives "Месяц 3 День15.".
constexpr auto DaylumTableError = "Ошибка в таблице определения День-Сумерки-Ночь: Месяц %1 День%2.";
constexpr auto ManualDayPhase = "Переключение День-Сумерки-Ночь будет осуществлятся в ручном режиме!!!";

/// The two ways in which a serial line fails at start; %1 is the port's number.
struct LineFaults {
    // The port does not exist or another task holds it.
    const char* notOpened;
    // The port was there, but its parameters were refused, so the link stays down.
    const char* notSet;
};

// Both texts expect the number alone, as COM stands in them already: 3 gives COM3.
constexpr LineFaults PortPDSinopt{"Невозможно открыть порт COM%1 для связи с ПД и АРМ синоптика.\r"
                                  "Он или не существует, или занят другой задачей",
                                  "Невозможно установить параметры порта COM%1 для связи с ПД и АРМ синоптика.\r"
                                  "Связь с ПД и АРМ синоптика установлена не будет"};
constexpr LineFaults PortTlgrf{"Невозможно открыть порт COM%1 для связи с ПЭВМ телеграфной связи\r"
                               "Он или не существует, или занят другой задачей",
                               "Невозможно установить параметры порта COM%1 для связи с ПЭВМ телеграфной связи.\r"
                               "Связь с ПЭВМ телеграфной связи установлена не будет"};

} // namespace nuvra::observer::notice
