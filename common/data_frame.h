#pragma once

#include <QByteArray>
#include <QStringList>

// The data frame ("kadr dannih") that the observer's workstation sends to the display programs every 15 s:
//
//   5 × 0xFF, "{<", the payload, its KS, ">}", 2 × 0xFF       in Windows-1251, one byte for each character
//
// The payload is the 38 value fields and then the tagged items MR:, MP:, MPR: and SN:, each ended by ";". There is
// no length and no escape: readers take the first "{<" and the first ">}" and split at ";".
namespace nuvra::data_frame {

constexpr int FieldCount = 38;

/// What the frame adds to its payload: lead and trailing bytes, "{<", KS and ">}".
constexpr int Overhead = 12;

/// A value as it can travel: ";" would end its field early and ">}" the frame, so they go as "," and "> }".
QString safeValue(QString value);

/// The value fields, each made safe and ended by ";".
QString valueFields(const QStringList& fields);

QString tagMR(const QString& PoslMetar);
QString tagMP(const QString& PoslMetRep, const QString& PrichinaSpecial);
QString tagSN(const QString& DopInfo);

/// Appends the check character to the payload and puts "{<" before and ">}" after it.
QString framed(QString payload);

/// Puts the lead and trailing bytes around a framed payload, as characters of the code page.
QString withLeadAndTrail(const QString& frame);

/// The bytes on the line.
QByteArray lineBytes(const QString& frame);

} // namespace nuvra::data_frame
