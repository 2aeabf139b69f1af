#pragma once

#include <QString>

// The notices of the sensor sections, which every group's reader gives alike.
namespace nuvra::observer::section_notice {

QString tooManyKits(const QString& section);
/// The one that ends the start.
QString noKits(const QString& section);
QString kitsAndListDiffer(const QString& section);
/// `folder` is the folder that the file was looked for in, with its closing separator.
QString noDescriptionFile(const QString& path, const QString& folder);
QString unknownType(const QString& section);

} // namespace nuvra::observer::section_notice
