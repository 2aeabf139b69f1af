/*
 * Turns the minute and hourly archive records into fixed-length byte images and back. A Writer
 * appends each field little-endian, and a Reader steps through the image with a running position.
 * No tags or offsets are stored, so each record's bytes() and fromBytes() must name the same
 * fields with the same widths in the same order. A change to one side alone shifts every field
 * after it.
 */
#include "forecaster/archive_records.h"

#include "platform/code_page.h"

#include <QtEndian>

#include <array>
#include <cstring>

namespace nuvra::forecaster {
namespace {

/// Appends fields one after another, as the files lay them out.
class Writer {
public:
    explicit Writer(int length) { m_bytes.reserve(length); }

    void i16(qint16 value) {
        std::array<char, 2> bytes{};
        qToLittleEndian(value, bytes.data());
        m_bytes.append(bytes.data(), bytes.size());
    }
    // The float's bit pattern goes through an integer, so that byte order can be fixed without
    // changing the value.
    void f32(float value) {
        quint32 bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        std::array<char, 4> bytes{};
        qToLittleEndian(bits, bytes.data());
        m_bytes.append(bytes.data(), bytes.size());
    }
    // Always adds exactly `length` bytes: longer input is cut and shorter input filled with zeros,
    // so later fields keep their offsets.
    void raw(const QByteArray& bytes, int length) { m_bytes.append(bytes.leftJustified(length, '\0', true)); }
    /// Cut to the field, or filled up with blanks.
    void text(const QString& text, int length) { m_bytes.append(encode(text).leftJustified(length, ' ', true)); }

    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

/// Takes the fields in the order that the writer put them.
class Reader {
public:
    // Keeps a view and no copy, so the bytes must outlive the reader.
    explicit Reader(QByteArrayView bytes) : m_bytes{bytes} {}

    qint16 i16() { return qFromLittleEndian<qint16>(take(2)); }
    float f32() {
        const auto bits = qFromLittleEndian<quint32>(take(4));
        float value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    QByteArray raw(int length) { return QByteArray{static_cast<const char*>(take(length)), length}; }
    QString text(int length) { return decode(QByteArrayView{static_cast<const char*>(take(length)), length}); }

private:
    // Moves on without a bounds check: the caller must supply a view of at least the record's
    // Length.
    const void* take(int length) {
        const void* at = m_bytes.data() + m_at;
        m_at += length;
        return at;
    }

    QByteArrayView m_bytes;
    qsizetype m_at = 0;
};

} // namespace

MinZapisSinopt MinZapisSinopt::withoutData() {
    MinZapisSinopt record;
    // 0 is not above 10, so hasData() is false for this record.
    record.QFE[1] = 0;
    return record;
}

QByteArray MinZapisSinopt::bytes() const {
    Writer w{Length};
    for (const int i : {0, 1, 2})
        w.i16(MDV[i]);
    for (const int i : {0, 1, 2})
        w.i16(RVR[i]);
    // Element 0 is not stored for the fields that only the runway ends have; after reading it
    // holds its default.
    for (const int i : {1, 2})
        w.i16(NGO[i]);
    // Both ends of one quantity stand together before the next quantity: 4 × 2 floats, bytes 16 to
    // 47.
    for (const auto* pair : {&VeterMax, &VeterBok, &VeterProd, &VeterSr})
        for (const int i : {1, 2})
            w.f32((*pair)[i]);
    for (const auto* pair : {&Napr, &SektorMax, &SektorMin})
        for (const int i : {1, 2})
            w.i16((*pair)[i]);
    w.raw(Rezerv1, 16);
    w.f32(T);
    w.i16(Vlazhn);
    w.f32(QFE[1]);
    w.f32(QFE[2]);
    w.raw(Rezerv2, 6);
    w.text(Yavl, 18);
    // Ends the record at 114 + 6 = 120 bytes, which is Length.
    w.text(Oblaka, 6);
    return w.bytes();
}

MinZapisSinopt MinZapisSinopt::fromBytes(QByteArrayView bytes) {
    Reader r{bytes};
    MinZapisSinopt record;
    for (const int i : {0, 1, 2})
        record.MDV[i] = r.i16();
    for (const int i : {0, 1, 2})
        record.RVR[i] = r.i16();
    for (const int i : {1, 2})
        record.NGO[i] = r.i16();
    for (auto* pair : {&record.VeterMax, &record.VeterBok, &record.VeterProd, &record.VeterSr})
        for (const int i : {1, 2})
            (*pair)[i] = r.f32();
    for (auto* pair : {&record.Napr, &record.SektorMax, &record.SektorMin})
        for (const int i : {1, 2})
            (*pair)[i] = r.i16();
    record.Rezerv1 = r.raw(16);
    record.T = r.f32();
    record.Vlazhn = r.i16();
    record.QFE[1] = r.f32();
    record.QFE[2] = r.f32();
    record.Rezerv2 = r.raw(6);
    // The text is taken at full field width, and the filling blanks are not trimmed here.
    record.Yavl = r.text(18);
    record.Oblaka = r.text(6);
    return record;
}

QByteArray ChasZapisSinopt::bytes() const {
    Writer w{Length};
    w.f32(T);
    w.f32(Vlazhn);
    w.i16(MDV);
    w.i16(RVR);
    w.i16(NGO);
    w.f32(QFE);
    w.f32(VeterSr);
    w.f32(VeterMax);
    w.i16(Napr);
    w.raw(Rezerv, 6);
    w.text(Yavl, 9);
    // The written mark takes the last two bytes, 43 and 44, of the 45.
    w.i16(Est);
    return w.bytes();
}

ChasZapisSinopt ChasZapisSinopt::fromBytes(QByteArrayView bytes) {
    Reader r{bytes};
    ChasZapisSinopt record;
    record.T = r.f32();
    record.Vlazhn = r.f32();
    record.MDV = r.i16();
    record.RVR = r.i16();
    record.NGO = r.i16();
    record.QFE = r.f32();
    record.VeterSr = r.f32();
    record.VeterMax = r.f32();
    record.Napr = r.i16();
    record.Rezerv = r.raw(6);
    record.Yavl = r.text(9);
    record.Est = r.i16();
    return record;
}

} // namespace nuvra::forecaster
