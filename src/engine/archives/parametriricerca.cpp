#include "parametriricerca.h"

#include <core/nomi.h>

namespace Archivi {

QByteArray ParametriRicerca::codifica() const
{
    QByteArray b(kByte, '\0');
    for (int i = 0; i < kParole; ++i) {
        const auto v = std::uint16_t(parole[std::size_t(i)]);
        b[2 * i] = char(v & 0xFF);
        b[2 * i + 1] = char(v >> 8);
    }
    return b;
}

ParametriRicerca ParametriRicerca::decodifica(const QByteArray &b)
{
    ParametriRicerca p;
    for (int i = 0; i < kParole && 2 * i + 1 < b.size(); ++i)
        p.parole[std::size_t(i)] = std::int16_t(std::uint16_t(std::uint8_t(b[2 * i])) |
                                                (std::uint16_t(std::uint8_t(b[2 * i + 1])) << 8));
    return p;
}

QString ParametriRicerca::estensione(int gioco) { return Principale::SiglaGioco(gioco).toLower() + QStringLiteral("par"); }

} // namespace Archivi
