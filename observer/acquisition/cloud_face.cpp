/*
 * Puts a decoded answer or a lost link on a kit's face; a lost link changes the verdict alone, so
 * the last answer's texts stay.
 */
#include "observer/acquisition/cloud_face.h"

#include "common/colors.h"

namespace nuvra::observer {

void showCloud(CloudFace& face, const CloudShown& shown) {
    face.shown = shown;
    ++face.answers;
    face.verdict = shown.faulty ? "Измеритель неисправен" : "Измеритель исправен";
    face.verdictColor = shown.faulty ? color::Maroon : color::Green;
}

void showCloudLost(CloudFace& face) {
    face.verdict = "Измеритель неисправен";
    face.verdictColor = color::Maroon;
}

} // namespace nuvra::observer
