/*
 * Builds the program's settings from one section of the settings file, key by key, starting from
 * defaults. A missing aerodrome code or magnetic deviation shows a notice and ends the reading
 * with no settings. A missing folder or course shows a notice and keeps its default, and a missing
 * port number keeps its default silently. Because the keys are read in order, the archive folder
 * may already be made when the deviation turns out to be missing.
 */
#include "forecaster/settings.h"

namespace nuvra::forecaster {
namespace {

constexpr auto Section = "PARAMAIR";

const QString NoticeAerodrome = " Не определен код аэродрома или нет файла KOVA2_S.ini !!!" + NewLineCR + NewLineCR +
                                "Укажите параметр NameAp=NNNN в секции PARAMAIR в файле KOVA2_S.ini" + NewLineCR +
                                "Без этого работа системы НЕВОЗМОЖНА!";
const QString NoticeWorkFolder = " Не определен рабочий каталог или нет файла KOVA2_S.ini !!!" + NewLineCR + NewLineCR +
                                 "Укажите параметр PathWork=путь в секции PARAMAIR в файле KOVA2_S.ini" + NewLineCR +
                                 "Без этого рабочим каталогом будет текущая директория";
const QString NoticeArchiveFolder = " Не определен каталог для архивов или нет файла KOVA2_S.ini !!!" + NewLineCR +
                                    NewLineCR + "Укажите параметр PathArh=путь в секции PARAMAIR в файле KOVA2_S.ini" +
                                    NewLineCR + "Без этого архивным каталогом будет ..\\BASE в текущей директории";
const QString NoticeCourse = " Не определен курс ВПП или нет файла KOVA2_S.ini !!!" + NewLineCR + NewLineCR +
                             "Укажите параметр Kurs1=NNN в секции PARAMAIR в файле KOVA2_S.ini" + NewLineCR +
                             "Без этого рабочими курсами ВПП будут: 45 и 225 градусов";
const QString NoticeDeviation = QString{"Укажите магнитную девиацию для Вашего аэродрома в ini-файле, "} +
                                "          например M_Devic=8," +
                                "         без этого параметра программа работать не будет!  ";

} // namespace

std::optional<Settings> ReadParamAir(const SettingsFile& file, const Paths& paths, Notices& notices) {
    Settings settings;
    // Set before the keys are read, since Settings names no value for its folders and a missing
    // key leaves them as they stand here.
    settings.PathWork = paths.currentFolder();
    settings.PathArh = paths.currentFolder().subfolder("BASE");

    const auto aerodrome = file.text(Section, "NameAp");
    if (!aerodrome) {
        // Reading ends here before any folder is made, and without notices on the keys that
        // follow.
        notices.ShowMSG(NoticeAerodrome);
        return std::nullopt;
    }
    settings.NameAp = *aerodrome;

    if (const auto work = file.text(Section, "PathWork"))
        settings.PathWork = paths.folder(*work);
    else
        notices.ShowMSG(NoticeWorkFolder);

    if (const auto archive = file.text(Section, "PathArh"))
        settings.PathArh = paths.folder(*archive);
    else
        notices.ShowMSG(NoticeArchiveFolder);
    settings.PathArh.make(); // a folder that cannot be made shows when the first file in it fails

    if (const auto course = file.integer(Section, "Kurs1"))
        settings.Kurs1 = *course;
    else
        notices.ShowMSG(NoticeCourse);

    settings.ComPortSv = file.integer(Section, "ComPortSv").value_or(settings.ComPortSv);

    const auto deviation = file.integer(Section, "M_Deviac");
    // Tests whether the key is there, not its value, so a deviation of 0 is accepted.
    if (!deviation) {
        notices.ShowMSG(NoticeDeviation);
        return std::nullopt;
    }
    settings.M_Deviac = *deviation;
    return settings;
}

} // namespace nuvra::forecaster
