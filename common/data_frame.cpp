/*
 * Builds the frame's text from the inside out: value fields and tagged items go through framed(),
 * then withLeadAndTrail(), and lineBytes() turns the characters into bytes last.
 */
#include "common/data_frame.h"

#include "common/ks.h"
#include "platform/code_page.h"

namespace nuvra::data_frame {
namespace {

QString fillBytes(int count) {
    return decode(QByteArray(count, '\xFF'));
}

QString item(const QString& tag, const QString& value) {
    return tag + safeValue(value) + ';';
}

} // namespace

QString safeValue(QString value) {
    // The ";" put after each value also keeps a final ">" apart from a "}" at the start of the
    // next field.
    return value.replace(';', ',').replace(">}", "> }");
}

QString valueFields(const QStringList& fields) {
    QString text;
    for (const QString& field : fields)
        text += safeValue(field) + ';';
    return text;
}

QString tagMR(const QString& PoslMetar) {
    return item("MR:", PoslMetar);
}

QString tagMP(const QString& PoslMetRep, const QString& PrichinaSpecial) {
    return item("MP:", PoslMetRep) + item("MPR:", PrichinaSpecial);
}

QString tagSN(const QString& DopInfo) {
    return item("SN:", DopInfo);
}

QString framed(QString payload) {
    // The sum covers the payload alone, so it comes before the brackets: "A;" gives 65 + 59 = 124,
    // "|", and the frame "{<A;|>}".
    AddKS(payload);
    return "{<" + payload + ">}";
}

QString withLeadAndTrail(const QString& frame) {
    return fillBytes(5) + frame + fillBytes(2);
}

QByteArray lineBytes(const QString& frame) {
    return encode(frame);
}

} // namespace nuvra::data_frame
