#include "cbitarray.h"

#include <platform/recordio.h>

void CBitArray::RedimArray(std::int32_t nCount)
{
    m_parole.resize(std::size_t(nCount / 16) + 1, 0);
}

bool CBitArray::Value(std::int32_t nIndex) const
{
    const auto w = std::uint16_t(m_parole[std::size_t(nIndex / 16)]);
    return (w >> (nIndex % 16)) & 1u;
}

void CBitArray::setValue(std::int32_t nIndex, bool bValue)
{
    auto &parola = m_parole[std::size_t(nIndex / 16)];
    const auto maschera = std::uint16_t(1u << (nIndex % 16));
    auto w = std::uint16_t(parola);
    w = bValue ? std::uint16_t(w | maschera) : std::uint16_t(w & ~maschera);
    parola = std::int16_t(w);
}

bool CBitArray::FileRead(RecordReader &r)
{
    const std::int32_t u = r.i32();
    if (!r.ok() || u < 0 || r.remaining() / 2 < qsizetype(u) + 1)
        return false;
    std::vector<std::int16_t> nuove(std::size_t(u) + 1);
    for (auto &p : nuove)
        p = r.i16();
    if (!r.ok())
        return false;
    m_parole = std::move(nuove);
    return true;
}

void CBitArray::FileWrite(RecordWriter &w) const
{
    w.i32(std::int32_t(m_parole.size()) - 1);
    for (std::int16_t p : m_parole)
        w.i16(p);
}
