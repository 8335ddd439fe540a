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
#include <optional>
#include <utility>
#include <vector>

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
// win or reach its stop.
using Colpiti = std::array<std::uint16_t, GiocataAgenda::kColpi>;

Colpiti colpiti(const GiocataAgenda &g, const UsciteNumeri &u, int da, int a)
{
    std::uint16_t giocate = 0;
    for (int w = 1; w <= 11; ++w)
        if (g.giocataSu(w))
            giocate = std::uint16_t(giocate | 1u << w);
    Colpiti v{};
    for (int i = 1; i <= g.quantiNumeri(); ++i)
        for (const UsciteNumeri::Uscita &x : u.di(g.numeri[std::size_t(i)], da, std::min(a, da + int(v.size()) - 1)))
            v[std::size_t(x.estrazione - da)] |= std::uint16_t((1u << x.ruota) & giocate);
    return v;
}

// Follows the Lotto play over draws inizio..fine: wins and the draw of its stop, if any.
std::optional<int> vincite(const GiocataAgenda &g, const cl_archivio &lotto, const UsciteNumeri &u, int inizio, int fine,
                           Esito &esito)
{
    const Colpiti luoghi = colpiti(g, u, inizio, fine);
    ValutazioneGiocata::Listino listino(g);
    const RuoteLotto righe(lotto);
    // Room for a few wins by hit.
    std::size_t uscite = 0;
    for (int i = 1; i <= g.quantiNumeri(); ++i)
        uscite += u.di(g.numeri[std::size_t(i)], inizio, fine).size();
    esito.pezzi.reserve(3 * uscite);
    for (int e = inizio; e <= fine; ++e) {
        const unsigned ruote = luoghi[std::size_t(e - inizio)];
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
        std::optional<UsciteNumeri> proprie;
        if (!uscite)
            uscite = &proprie.emplace(*lotto);
        if (const std::optional<int> stop = vincite(g, *lotto, *uscite, inizio, fine, esito)) {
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
