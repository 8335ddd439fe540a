#include "recordio.h"

#include "ansicodec.h"

#include <QtEndian>

#include <cstring>

void RecordWriter::i8(std::uint8_t v) { m_data.append(char(v)); }

void RecordWriter::i16(std::int16_t v)
{
    char b[2];
    qToLittleEndian<std::int16_t>(v, b);
    m_data.append(b, 2);
}

void RecordWriter::i32(std::int32_t v)
{
    char b[4];
    qToLittleEndian<std::int32_t>(v, b);
    m_data.append(b, 4);
}

void RecordWriter::f32(float v)
{
    std::uint32_t u;
    std::memcpy(&u, &v, 4);
    i32(std::int32_t(u));
}

void RecordWriter::f64(double v)
{
    std::uint64_t u;
    std::memcpy(&u, &v, 8);
    char b[8];
    qToLittleEndian<std::uint64_t>(u, b);
    m_data.append(b, 8);
}

void RecordWriter::currency(Vb::Currency v)
{
    char b[8];
    qToLittleEndian<std::int64_t>(v, b);
    m_data.append(b, 8);
}

bool RecordWriter::string16(const QString &s)
{
    const QByteArray b = Ansi::encode(s);
    if (b.size() > 32767)
        return false;
    i16(std::int16_t(b.size()));
    m_data.append(b);
    return true;
}

void RecordWriter::fixedString(const QString &s, int n)
{
    QByteArray b = Ansi::encode(s).left(n);
    b.append(QByteArray(n - b.size(), ' '));
    m_data.append(b);
}

bool RecordReader::take(void *dst, qsizetype n)
{
    if (m_failed || n < 0 || m_pos + n > m_data.size()) {
        m_failed = true;
        std::memset(dst, 0, size_t(std::max<qsizetype>(n, 0)));
        return false;
    }
    std::memcpy(dst, m_data.constData() + m_pos, size_t(n));
    m_pos += n;
    return true;
}

std::uint8_t RecordReader::u8()
{
    std::uint8_t v;
    take(&v, 1);
    return v;
}

std::int16_t RecordReader::i16()
{
    char b[2];
    take(b, 2);
    return qFromLittleEndian<std::int16_t>(b);
}

std::int32_t RecordReader::i32()
{
    char b[4];
    take(b, 4);
    return qFromLittleEndian<std::int32_t>(b);
}

float RecordReader::f32()
{
    const std::uint32_t u = std::uint32_t(i32());
    float v;
    std::memcpy(&v, &u, 4);
    return v;
}

double RecordReader::f64()
{
    char b[8];
    take(b, 8);
    const std::uint64_t u = qFromLittleEndian<std::uint64_t>(b);
    double v;
    std::memcpy(&v, &u, 8);
    return v;
}

Vb::Currency RecordReader::currency()
{
    char b[8];
    take(b, 8);
    return qFromLittleEndian<std::int64_t>(b);
}

QString RecordReader::string16()
{
    const std::int16_t n = i16();
    if (n < 0) {
        m_failed = true;
        return {};
    }
    return Ansi::decode(bytes(n));
}

QString RecordReader::fixedString(int n) { return Ansi::decode(bytes(n)); }

QByteArray RecordReader::bytes(qsizetype n)
{
    if (m_failed || n < 0 || m_pos + n > m_data.size()) {
        m_failed = true;
        return {};
    }
    QByteArray b = m_data.mid(m_pos, n);
    m_pos += n;
    return b;
}

void RecordReader::skip(qsizetype n)
{
    if (m_failed || n < 0 || m_pos + n > m_data.size()) {
        m_failed = true;
        return;
    }
    m_pos += n;
}
