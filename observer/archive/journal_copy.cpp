/*
 * Builds the path from the settings alone; the file itself is not touched here.
 */
#include "observer/archive/journal_copy.h"

namespace nuvra::observer {

QString journalCopyPath(const Settings& settings) {
    return settings.PathWork.file("111");
}

} // namespace nuvra::observer
