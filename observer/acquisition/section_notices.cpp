/*
 * Builds the message texts for faulty sensor sections and returns them, leaving it to the caller
 * to show them and to act on the fault. Each text is put together anew from the section name or
 * the path it is given, with NewLineCR between its lines, and nothing is stored.
 */
#include "observer/acquisition/section_notices.h"

#include "common/notices.h"

namespace nuvra::observer::section_notice {

QString tooManyKits(const QString& section) {
    return "Количество измерителей не может быть больше 2-х (осн. и резерв.)" + NewLineCR + "Проверьте секцию " +
           section + " в файле kova2_n.INI" + NewLineCR +
           "До исправления параметра <Kolizmerit> измерители будут ОТКЛЮЧЕНЫ";
}

QString noKits(const QString& section) {
    return "Количество измерителей не может быть равным нулю" + NewLineCR + "Проверьте секцию " + section +
           " в файле kova2_n.INI" + NewLineCR + "До исправления параметра <Kolizmerit> программа не выполняется";
}

QString kitsAndListDiffer(const QString& section) {
    // One of the two literals is wrapped in a QString because C++ cannot add two string literals
    // with "+".
    return "Количество и перечень датчиков не соответствуют друг другу" + QString{" для секции kova2_n.INI файла "} +
           section + NewLineCR + "До исправления ошибки датчик исключается";
}

QString noDescriptionFile(const QString& path, const QString& folder) {
    return "Нет файла описания протокола связи с датчиком " + path + NewLineCR +
           "Проверьте наличие этого файла в директории " + folder + NewLineCR + NewLineCR +
           "До исправления ошибки датчик исключается";
}

QString unknownType(const QString& section) {
    // The QString around the second literal is needed for the same reason as above.
    return "Неизвестный тип датчика, описанный в" + QString{" секции "} + section + " файла  kova2_n.INI" + NewLineCR +
           "До исправления ошибки датчик исключается";
}

} // namespace nuvra::observer::section_notice
