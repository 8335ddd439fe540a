// Little-endian records, fields back to back: the layout of every binary data file.
#pragma once

#include "vbnumerics.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// Appends fields to a byte buffer.
class RecordWriter
{
public:
    void i8(std::uint8_t v);
    void i16(std::int16_t v);
    void i32(std::int32_t v);
    void f32(float v);
    void f64(double v);
    void date(double serial) { f64(serial); }
    void currency(Vb::Currency v);
    // A 16-bit byte count followed by the Windows-1252 bytes; false when over 32767 bytes.
    bool string16(const QString &s);
    // Fixed-length string: exactly n bytes, blank-padded or cut.
    void fixedString(const QString &s, int n);
    void bytes(QByteArrayView b) { m_data.append(b.data(), b.size()); }

    [[nodiscard]] const QByteArray &data() const { return m_data; }
    [[nodiscard]] qsizetype size() const { return m_data.size(); }

private:
    QByteArray m_data;
};

// Reads fields from a byte buffer. Reading past the end sets the failed flag and gives 0;
// a reader checks ok() once after a record instead of after every field.
class RecordReader
{
public:
    explicit RecordReader(QByteArray data) : m_data(std::move(data)) {}

    std::uint8_t u8();
    std::int16_t i16();
    std::int32_t i32();
    float f32();
    double f64();
    double date() { return f64(); }
    Vb::Currency currency();
    QString string16();
    QString fixedString(int n);
    QByteArray bytes(qsizetype n);
    void skip(qsizetype n);

    [[nodiscard]] bool ok() const { return !m_failed; }
    [[nodiscard]] bool atEnd() const { return m_pos >= m_data.size(); }
    [[nodiscard]] qsizetype pos() const { return m_pos; }
    [[nodiscard]] qsizetype remaining() const { return m_data.size() - m_pos; }

private:
    bool take(void *dst, qsizetype n);

    QByteArray m_data;
    qsizetype m_pos = 0;
    bool m_failed = false;
};
