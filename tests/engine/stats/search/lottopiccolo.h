// Small Lotto archives made in memory for the search tests: wheel 1 (Bari) and wheel 11
// (Nazionale, 0 = not drawn), one draw a week from Thursday 2 January 2020.
#pragma once

#include "../tables/archivireali.h"

#include <QDate>

#include <array>
#include <memory>
#include <vector>

namespace LottoPiccolo {

struct Estrazione
{
    std::array<int, 5> bari{};
    std::array<int, 5> nazionale{};
};

// Written as the archive file of the data folder now set and read back, as at start-up;
// the whole archive is the range, every draw active.
inline std::unique_ptr<cl_00_archivioita> archivio(const std::vector<Estrazione> &estrazioni)
{
    FormatoArchivi::DatiArchivio dati;
    const int n = int(estrazioni.size());
    dati.estratti = FormatoArchivi::matriceVuota(0, n);
    dati.date.assign(std::size_t(n) + 1, 0.0);
    for (int e = 1; e <= n; ++e) {
        const Estrazione &x = estrazioni[std::size_t(e - 1)];
        for (int p = 1; p <= 5; ++p) {
            dati.estratti.set(e, 1, p, std::uint8_t(x.bari[std::size_t(p - 1)]));
            dati.estratti.set(e, 11, p, std::uint8_t(x.nazionale[std::size_t(p - 1)]));
        }
        dati.date[std::size_t(e)] = Vb::fromDate(QDate(2020, 1, 2).addDays(7 * (e - 1)));
    }
    if (!ArchiviReali::scriviArchivio(Principale::CartellaDati(), 0, QStringLiteral("archivio_ita.db"), dati))
        return nullptr;
    return ArchiviReali::leggi<cl_00_archivioita>();
}

// Bari draws where number 1 comes out after each closed delay of the list, then the open
// delay: the other draws hold 2..6.
inline std::unique_ptr<cl_00_archivioita> conRitardi(const std::vector<int> &chiusi, int aperto)
{
    std::vector<Estrazione> e;
    const auto vuote = [&e](int k) {
        for (int i = 0; i < k; ++i)
            e.push_back({{2, 3, 4, 5, 6}, {}});
    };
    for (int d : chiusi) {
        vuote(d);
        e.push_back({{1, 3, 4, 5, 6}, {}});
    }
    vuote(aperto);
    return archivio(e);
}

} // namespace LottoPiccolo
