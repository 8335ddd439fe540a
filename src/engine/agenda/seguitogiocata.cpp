#include "agenda/seguitogiocata.h"

#include "agenda/ruotelotto.h"
#include "agenda/uscitenumeri.h"
#include "agenda/valutazionegiocata.h"
#include "archives/cl_archivio.h"
#include "core/nomi.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace SeguitoGiocata {

namespace {

void pezzo(std::vector<Pezzo> &v, int colpo, int combinazioni, int k, int w)
{
    v.push_back({std::uint8_t(colpo), std::uint8_t(combinazioni), std::uint8_t(k), std::uint8_t(w)});
}

// The wins of one wheel at colpo c; true when the bet named by the stop condition (6..11) won.
bool ruota(const GiocataAgenda &g, ValutazioneGiocata::Listino &listino, const ValutazioneGiocata::Ruota &r, int c,
           Esito &esito)
{
    const ValutazioneGiocata::Vincita v = listino.vincita(r, c, false);
    if (v.importo <= 0)
        return false;
    bool stop = false;
    std::vector<Pezzo> &t = esito.pezzi;
    for (const auto &[k, combinazioni] : v.sorti)
        pezzo(t, c, combinazioni, k, r.ruota);
    for (int k : v.determinati) {
        pezzo(t, c, 0, k, r.ruota);
        stop = stop || g.interrompi == k;
    }
    if (v.ambetti > 0) {
        pezzo(t, c, 0, 11, r.ruota);
        stop = stop || g.interrompi == 11;
    }
    esito.lorda += v.importo;
    return stop;
}

// The wheels of each of draws da..a (at most a play's colpi) where a number of the play came
// out on a wheel it is played on, as bits 1..11 by draw from da: the only places where it can
// win or reach its stop. `uscite` counts the hits found, a hint of the room for the wins.
struct Colpiti
{
    std::array<std::uint16_t, GiocataAgenda::kColpi> ruote{};
    std::size_t uscite = 0;
};

std::uint16_t ruoteGiocate(const GiocataAgenda &g)
{
    std::uint16_t giocate = 0;
    for (int w = 1; w <= 11; ++w)
        if (g.giocataSu(w))
            giocate = std::uint16_t(giocate | 1u << w);
    return giocate;
}

// From the hits of the play's numbers gathered for the whole archive.
Colpiti colpiti(const GiocataAgenda &g, const UsciteNumeri &u, int da, int a)
{
    const std::uint16_t giocate = ruoteGiocate(g);
    Colpiti v;
    for (int i = 1; i <= g.quantiNumeri(); ++i) {
        const auto uscite = u.di(g.numeri[std::size_t(i)], da, std::min(a, da + int(v.ruote.size()) - 1));
        v.uscite += uscite.size();
        for (const UsciteNumeri::Uscita &x : uscite)
            v.ruote[std::size_t(x.estrazione - da)] |= std::uint16_t((1u << x.ruota) & giocate);
    }
    return v;
}

// The places of a draw's row (wheel after wheel, five places each, at most 64 places) that
// hold one of the play's numbers, as bits: every place compared with all the numbers at once.
class NumeriInRiga
{
public:
    static constexpr int kPosti = 64;

    explicit NumeriInRiga(const GiocataAgenda &g)
    {
        for (int i = 1; i <= g.quantiNumeri(); ++i)
            if (const int y = g.numeri[std::size_t(i)]; y >= 1 && y <= 90 && !m_dentro[std::size_t(y)]) {
                m_dentro[std::size_t(y)] = true;
                m_numeri[std::size_t(m_n++)] = std::uint8_t(y);
            }
    }

    // Places 0..larghezza - 1 of the row; `oltre`: the kPosti bytes from the row's first may
    // be read (the places past the row are not counted).
    [[nodiscard]] std::uint64_t posti(const std::uint8_t *riga, int larghezza, bool oltre) const
    {
        alignas(16) std::array<std::uint8_t, kPosti> b{};
        const int n = std::clamp(larghezza, 0, kPosti);
        const std::uint8_t *dati = riga;
        if (!oltre) {
            std::memcpy(b.data(), riga, std::size_t(n));
            dati = b.data();
        }
        std::uint64_t m = 0;
#if defined(__SSE2__)
        for (int q = 0; q < kPosti / 16; ++q) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(dati + q * 16));
            __m128i uguali = _mm_setzero_si128();
            for (int i = 0; i < m_n; ++i)
                uguali = _mm_or_si128(uguali, _mm_cmpeq_epi8(v, _mm_set1_epi8(char(m_numeri[std::size_t(i)]))));
            m |= std::uint64_t(std::uint16_t(_mm_movemask_epi8(uguali))) << (16 * q);
        }
#else
        for (int p = 0; p < kPosti; ++p)
            m |= std::uint64_t(m_dentro[dati[std::size_t(p)]]) << p;
#endif
        return n == kPosti ? m : m & ((std::uint64_t(1) << n) - 1);
    }

private:
    std::array<bool, 256> m_dentro{};
    std::array<std::uint8_t, GiocataAgenda::kNumeri> m_numeri{};
    int m_n = 0;
};

// From the draws' rows read in place, when the draw matrix holds draws da..a of at most 11
// wheels; nothing otherwise.
std::optional<Colpiti> colpitiDaRighe(const GiocataAgenda &g, const RuoteLotto &righe, int da, int a)
{
    const int ruote = righe.ruote();
    a = std::min(a, da + GiocataAgenda::kColpi - 1);
    if (!righe.righeInPosto() || !righe.riga(da) || !righe.riga(a))
        return std::nullopt;
    const std::uint16_t giocate = ruoteGiocate(g);
    const NumeriInRiga numeri(g);
    // The rows lie one after the other: a row followed by enough rows is read in place.
    const int dopo = (NumeriInRiga::kPosti + righe.larghezza() - 1) / std::max(1, righe.larghezza());
    Colpiti v;
    for (int e = da; e <= a; ++e) {
        const std::uint64_t m = numeri.posti(righe.riga(e), ruote * 5, righe.riga(e + dopo - 1) != nullptr);
        unsigned su = 0;
        for (int w = 1; w <= ruote; ++w) {
            const unsigned colpita = (m >> (5 * (w - 1)) & 31u) != 0;
            su |= colpita << w;
            v.uscite += colpita;
        }
        v.ruote[std::size_t(e - da)] = std::uint16_t(su & giocate);
    }
    return v;
}

// Follows the Lotto play over draws inizio..fine: wins and the draw of its stop, if any. The
// hits are found in the draws' rows, else in `u` (gathered here when not given).
std::optional<int> vincite(const GiocataAgenda &g, const cl_archivio &lotto, const UsciteNumeri *u, int inizio, int fine,
                           Esito &esito)
{
    const RuoteLotto righe(lotto);
    std::optional<Colpiti> trovati = colpitiDaRighe(g, righe, inizio, fine);
    if (!trovati) {
        std::optional<UsciteNumeri> proprie;
        if (!u)
            u = &proprie.emplace(lotto);
        trovati = colpiti(g, *u, inizio, fine);
    }
    const Colpiti &luoghi = *trovati;
    ValutazioneGiocata::Listino listino(g);
    // Room for a few wins by hit.
    esito.pezzi.reserve(3 * luoghi.uscite);
    for (int e = inizio; e <= fine; ++e) {
        const unsigned ruote = luoghi.ruote[std::size_t(e - inizio)];
        if (ruote == 0)
            continue;
        const int c = e - inizio + 1;
        int m = 0;
        bool stop = false;
        for (unsigned resto = ruote; resto != 0; resto &= resto - 1) {
            const int w = std::countr_zero(resto);
            const ValutazioneGiocata::Ruota r = listino.esamina(righe, e, w);
            m = std::max(m, r.colpiti);
            stop = ruota(g, listino, r, c, esito) || stop;
        }
        if (stop || (g.interrompi != 0 && m >= g.interrompi))
            return e;
    }
    return std::nullopt;
}

} // namespace

QString testoVincite(const std::vector<Pezzo> &pezzi)
{
    QString t;
    t.reserve(qsizetype(pezzi.size()) * 12);
    for (const Pezzo &p : pezzi) {
        ValutazioneGiocata::scriviNumero(t, p.colpo);
        t += QStringLiteral("°-");
        if (p.combinazioni > 0)
            ValutazioneGiocata::scriviNumero(t, p.combinazioni);
        t += ValutazioneGiocata::siglaSorte(p.tipo);
        t += QLatin1Char('-');
        t += ValutazioneGiocata::siglaRuota(p.ruota);
        t += QStringLiteral(", ");
    }
    return t;
}

Esito segui(const GiocataAgenda &g, const cl_archivio *archivio, const cl_archivio *lotto, const UsciteNumeri *uscite)
{
    Esito esito;
    const int inizio = archivio && archivio->NumeroEstrazioni > 0
                               && std::floor(g.dataInizio) <= std::floor(archivio->getData(archivio->NumeroEstrazioni))
                           ? ValutazioneGiocata::primaEstrazione(*archivio, g)
                           : 0;
    if (inizio == 0) {
        esito.residua = ValutazioneGiocata::spesaResidua(g, 0);
        return esito;
    }
    esito.iniziata = true;
    const int fine = std::min(inizio + g.colpi - 1, archivio->NumeroEstrazioni);
    esito.giocati = std::max(0, fine - inizio + 1);
    if (g.gioco == 0 && lotto && esito.giocati > 0) {
        if (const std::optional<int> stop = vincite(g, *lotto, uscite, inizio, fine, esito)) {
            esito.interrotta = true;
            esito.giocati = *stop - inizio + 1;
        }
    }
    esito.incompleta = !esito.interrotta && esito.giocati < g.colpi;
    esito.spesa = ValutazioneGiocata::spesaFinoA(g, esito.giocati);
    if (!esito.interrotta)
        esito.residua = ValutazioneGiocata::spesaResidua(g, esito.giocati);
    if (g.numeroRuote() == -1)
        esito.lorda = Vb::toCurrency(Vb::fromCurrency(esito.lorda) / 10.0);
    esito.netta = Vb::toCurrency(Vb::fromCurrency(esito.lorda) * 0.92);
    return esito;
}

} // namespace SeguitoGiocata
