#include "statistichecolonne.h"

#include <archives/cl_archivio.h>

#include <algorithm>

namespace StatisticheColonne {

namespace {

// C(n, k) for the few numbers of one draw.
int combinazioniColonna(int n, int k)
{
    if (k < 0 || n < k)
        return 0;
    long long c = 1;
    for (int i = 1; i <= k; ++i)
        c = c * (n - k + i) / i;
    return int(c);
}

} // namespace

bool Calcola(const cl_archivio &lotto, int ruota, int sorte, std::int32_t ini, std::int32_t fin, Risultato &r,
             Progress &progresso)
{
    r = Risultato{};
    std::array<std::uint8_t, 91> colonna{}; // each number's column, 0 = not out yet
    std::array<std::uint8_t, 91> prima{};   // the same before the last draw
    std::array<int, 6> tenuti{};            // numbers standing in each column
    std::array<int, 6> sortiti{};
    std::array<std::int32_t, 6> ultimoColpo{};
    std::int32_t k = 0;
    // One copy of the draws, read a row at a time (wheel-major).
    const Archivi::MatriceEstrazioni &matrice = lotto.matriceEstr();
    const int posizioni = matrice.ultimaPosizione() - matrice.primaPosizione() + 1;
    if (ruota < 1 || ruota > matrice.ruote() || matrice.primaPosizione() != 1 || posizioni < 5)
        return true;
    for (std::int32_t e = ini; e <= fin; ++e) {
        if (e % 80 == 0 && progresso.doPercent(ini, fin, e))
            return false;
        if (e == fin)
            prima = colonna;
        sortiti.fill(0);
        const std::uint8_t *riga = matrice.riga(e);
        const std::uint8_t *cinque = riga ? riga + (ruota - 1) * posizioni : nullptr;
        const bool estratta = cinque && cinque[0] > 0;
        for (Colonna &c : r.colonne)
            c.presenti = 0;
        if (!estratta)
            continue;
        ++k;
        for (int p = 1; p <= 5; ++p) {
            const int x = cinque[p - 1];
            if (x < 1 || x > 90)
                continue;
            const int m = colonna[std::size_t(x)];
            if (m > 0) {
                ++sortiti[std::size_t(m)];
                --tenuti[std::size_t(m)];
            }
            colonna[std::size_t(x)] = std::uint8_t(p);
            ++tenuti[std::size_t(p)];
        }
        for (int c = 1; c <= 5; ++c) {
            Colonna &col = r.colonne[std::size_t(c)];
            col.presenti = tenuti[std::size_t(c)];
            if (col.presenti > col.record) {
                col.record = col.presenti;
                col.estrazioneRecord = e;
            }
            col.frequenza += combinazioniColonna(sortiti[std::size_t(c)], sorte);
            if (sortiti[std::size_t(c)] >= sorte) {
                col.storico = std::max(col.storico, k - ultimoColpo[std::size_t(c)] - 1);
                ultimoColpo[std::size_t(c)] = k;
            }
        }
    }
    r.estrazioniRuota = k;
    for (int c = 1; c <= 5; ++c) {
        Colonna &col = r.colonne[std::size_t(c)];
        col.ultimo = ini <= fin ? lotto.getEstratto(fin, ruota, c) : 0;
        col.origine = col.ultimo > 0 && col.ultimo <= 90 ? prima[std::size_t(col.ultimo)] : -1;
        col.sortiti = sortiti[std::size_t(c)];
        col.ritardo = k - ultimoColpo[std::size_t(c)];
    }
    return true;
}

} // namespace StatisticheColonne
