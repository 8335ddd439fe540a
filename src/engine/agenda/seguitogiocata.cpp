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

// The play's wins written in place: the list grows ahead by whole blocks and is cut to the
// pieces written when the play has been followed.
class Pezzi
{
public:
    static constexpr std::size_t kPerRuota = 11; // the most a wheel wins: five sortes, five determinati, the ambetto

    Pezzi(std::vector<Pezzo> &v, std::size_t attesi) : m_v(v), m_n(v.size()) { m_v.resize(m_n + attesi + kPerRuota); }
    ~Pezzi() { m_v.resize(m_n); }
    Pezzi(const Pezzi &) = delete;
    Pezzi &operator=(const Pezzi &) = delete;

    // Room for a wheel's pieces, written from the place returned; avanza() keeps them.
    [[nodiscard]] Pezzo *spazio()
    {
        if (m_n + kPerRuota > m_v.size())
            m_v.resize(2 * m_v.size() + kPerRuota);
        return m_v.data() + m_n;
    }
    void avanza(std::size_t k) { m_n += k; }

private:
    std::vector<Pezzo> &m_v;
    std::size_t m_n;
};

// The wins of wheel w at colpo c, where h of the play's numbers came out at the positions
// `posti` with `ambetti` ambetti; true when the bet named by the stop condition (6..11) won.
bool ruota(const GiocataAgenda &g, ValutazioneGiocata::Listino &listino, int h, unsigned posti, int ambetti, int c,
           int w, Esito &esito, Pezzi &pezzi)
{
    Pezzo *q = pezzi.spazio();
    std::size_t n = 0;
    bool stop = false;
    const Vb::Currency importo = listino.vinci(h, posti, ambetti, c, false, [&](int k, int quante) {
        q[n++] = {std::uint8_t(c), std::uint8_t(k <= 5 ? quante : 0), std::uint8_t(k), std::uint8_t(w)};
        stop = stop || (k >= 6 && g.interrompi == k);
    });
    if (importo <= 0)
        return false;
    pezzi.avanza(n);
    esito.lorda = Vb::sommaLimitata(esito.lorda, importo);
    return stop;
}

// The places of a draw's row (wheel after wheel, five places each) on the wheels the play is
// played on, as bits 5 (w - 1) + p - 1.
std::uint64_t postiGiocati(const GiocataAgenda &g)
{
    std::uint64_t giocati = 0;
    for (int w = 1; w <= 11; ++w)
        if (g.giocataSu(w))
            giocati |= std::uint64_t(31) << (5 * (w - 1));
    return giocati;
}

// The places of each of draws da..a (at most a play's colpi) holding one of the play's
// numbers, from the hits of its numbers gathered for the whole archive.
std::array<std::uint64_t, GiocataAgenda::kColpi> postiDaUscite(const GiocataAgenda &g, const UsciteNumeri &u, int da,
                                                                int a)
{
    std::array<std::uint64_t, GiocataAgenda::kColpi> v{};
    for (int i = 1; i <= g.quantiNumeri(); ++i)
        for (const UsciteNumeri::Uscita &x :
             u.di(g.numeri[std::size_t(i)], da, std::min(a, da + GiocataAgenda::kColpi - 1)))
            v[std::size_t(x.estrazione - da)] |= std::uint64_t(1) << (5 * (x.ruota - 1) + x.posizione - 1);
    return v;
}

// The places of a draw's row (wheel after wheel, five places each, at most 64 places) that
// hold one of the play's numbers, as bits: every place compared with all the numbers at once
// where the processor has 16-byte compares, else place by place.
class NumeriInRiga
{
public:
    static constexpr int kPosti = 64;

    explicit NumeriInRiga(const GiocataAgenda &g)
    {
        for (int i = 1; i <= g.quantiNumeri(); ++i)
            if (const int y = g.numeri[std::size_t(i)]; y >= 1 && y <= 90 && !m_dentro[std::size_t(y)]) {
                m_dentro[std::size_t(y)] = true;
#if defined(__SSE2__)
                m_numeri[m_n] = _mm_set1_epi8(char(y));
#endif
                ++m_n;
            }
    }

    // Places 0..larghezza - 1 of the row; `oltre`: the kPosti bytes from the row's first may
    // be read (the places past the row are not counted).
    template <bool Vettori>
    [[nodiscard]] std::uint64_t posti(const std::uint8_t *riga, int larghezza, bool oltre) const
    {
        alignas(16) std::array<std::uint8_t, kPosti> b;
        const int n = std::clamp(larghezza, 0, kPosti);
        const std::uint8_t *dati = riga;
        if (!oltre) {
            b.fill(0);
            std::memcpy(b.data(), riga, std::size_t(n));
            dati = b.data();
        }
        std::uint64_t m = 0;
#if defined(__SSE2__)
        if constexpr (Vettori) {
            for (int q = 0; q < kPosti / 16; ++q) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(dati + q * 16));
                __m128i uguali = _mm_setzero_si128();
                for (int i = 0; i < m_n; ++i)
                    uguali = _mm_or_si128(uguali, _mm_cmpeq_epi8(v, m_numeri[i]));
                m |= std::uint64_t(std::uint16_t(_mm_movemask_epi8(uguali))) << (16 * q);
            }
        } else
#endif
        {
            for (int p = 0; p < kPosti; ++p)
                m |= std::uint64_t(m_dentro[dati[std::size_t(p)]]) << p;
        }
        return n == kPosti ? m : m & ((std::uint64_t(1) << n) - 1);
    }

private:
    std::array<bool, 256> m_dentro{};
#if defined(__SSE2__)
    __m128i m_numeri[GiocataAgenda::kNumeri]{}; // each number in all 16 bytes
#endif
    int m_n = 0;
};

// The bits set in each five-bit value.
constexpr std::array<std::uint8_t, 32> kBitAccesi = [] {
    std::array<std::uint8_t, 32> b{};
    for (unsigned x = 1; x < 32; ++x)
        b[x] = std::uint8_t(b[x & (x - 1)] + 1);
    return b;
}();

// The wins of a wheel by the positions 1..5 holding the play's numbers (bits), the ambetto
// apart, for a play whose numbers are each counted once: a pattern's wins are priced at its
// first hit and kept while the colpi's stakes of kinds 1..10 stay those they were priced for.
class Schemi
{
public:
    struct Schema
    {
        Vb::Currency importo = 0;
        bool stop = false; // an estratto determinato named by the stop condition won
        int quanti = 0;
        std::array<Pezzo, 10> pezzi{}; // colpo and wheel not written
    };

    Schemi(const GiocataAgenda &g, ValutazioneGiocata::Listino &listino) : m_g(g), m_listino(listino) {}

    // At each colpo with a hit: the kept wins go when its stakes differ.
    void colpo(int c)
    {
        const Vb::Currency *poste = m_g.poste.data() + std::size_t(GiocataAgenda::kTipi * c);
        if (m_poste) {
            Vb::Currency diverse = 0;
            for (int k = 0; k < kTipiFissi; ++k)
                diverse |= poste[k] ^ m_poste[k];
            if (diverse == 0)
                return;
        }
        m_colpo = c;
        m_poste = poste;
        m_fatti = 0;
    }

    [[nodiscard]] const Schema &di(unsigned posti)
    {
        Schema &s = m_schemi[posti];
        if ((m_fatti >> posti & 1u) == 0) {
            m_fatti |= 1u << posti;
            s.quanti = 0;
            s.stop = false;
            s.importo = m_listino.vinci(kBitAccesi[posti], posti, 0, m_colpo, false, [&](int k, int quante) {
                s.pezzi[std::size_t(s.quanti++)] = {0, std::uint8_t(k <= 5 ? quante : 0), std::uint8_t(k), 0};
                s.stop = s.stop || (k >= 6 && m_g.interrompi == k);
            });
        }
        return s;
    }

private:
    static constexpr int kTipiFissi = 10; // the sortes and the estratti determinati

    const GiocataAgenda &m_g;
    ValutazioneGiocata::Listino &m_listino;
    int m_colpo = 0;
    const Vb::Currency *m_poste = nullptr;
    std::uint32_t m_fatti = 0; // the patterns priced
    std::array<Schema, 32> m_schemi;
};

// Follows the Lotto play over draws inizio..fine, `posti(e)` giving the places of draw e's
// row that hold one of its numbers: wins and the draw of its stop, if any. Each wheel hit is
// priced from its hit positions; a play whose numbers repeat is read again on the wheel.
template <typename Posti>
std::optional<int> vincite(const GiocataAgenda &g, const RuoteLotto &righe, int inizio, int fine, Posti &&posti,
                           Esito &esito)
{
    ValutazioneGiocata::Listino listino(g);
    const std::uint64_t giocati = postiGiocati(g);
    const bool distinti = listino.distinti();
    Schemi schemi(g, listino);
    // Room for about three wins a draw (a pair on ten wheels wins two or three a draw).
    Pezzi pezzi(esito.pezzi, std::size_t(3 * (fine - inizio + 1)));
    for (int e = inizio; e <= fine; ++e) {
        std::uint64_t m = posti(e) & giocati;
        if (m == 0)
            continue;
        const int c = e - inizio + 1;
        int massimo = 0;
        bool stop = false;
        const bool ambetti_ = g.posta(11, c) > 0;
        if (distinti)
            schemi.colpo(c);
        do {
            const int w0 = std::countr_zero(m) / 5;
            const auto colpite = unsigned(m >> (5 * w0)) & 31u;
            m &= ~(std::uint64_t(31) << (5 * w0));
            const int w = w0 + 1;
            const std::array<std::uint8_t, 5> n = righe.leggi(e, w);
            if (n[0] == 0) // the wheel was not drawn
                continue;
            if (!distinti) {
                const ValutazioneGiocata::Ruota r = listino.esamina(righe, e, w);
                massimo = std::max(massimo, r.colpiti);
                stop = ruota(g, listino, r.colpiti, colpite, r.quantiAmbetti, c, w, esito, pezzi) || stop;
                continue;
            }
            massimo = std::max(massimo, int(kBitAccesi[colpite]));
            const Schemi::Schema &s = schemi.di(colpite);
            Vb::Currency importo = s.importo;
            bool ambetto = false;
            if (const int ambetti = ambetti_ ? listino.ambetti(n, colpite) : 0; ambetti > 0)
                importo += listino.vinci(0, 0, ambetti, c, false, [&](int, int) { ambetto = true; });
            if (importo <= 0)
                continue;
            esito.lorda = Vb::sommaLimitata(esito.lorda, importo);
            Pezzo *q = pezzi.spazio();
            const int quanti = s.quanti;
            const Pezzo *da = s.pezzi.data();
            for (int i = 0; i < quanti; ++i) {
                Pezzo x = da[i];
                x.colpo = std::uint8_t(c);
                x.ruota = std::uint8_t(w);
                q[i] = x;
            }
            if (ambetto)
                q[quanti] = {std::uint8_t(c), 0, 11, std::uint8_t(w)};
            pezzi.avanza(std::size_t(quanti + (ambetto ? 1 : 0)));
            stop = stop || s.stop || (ambetto && g.interrompi == 11);
        } while (m != 0);
        if (stop || (g.interrompi != 0 && massimo >= g.interrompi))
            return e;
    }
    return std::nullopt;
}

// Follows the Lotto play over draws inizio..fine as `ricerca` says, through the index of the
// numbers' hits where the rows cannot be read in place (`u`, gathered here when not given).
std::optional<int> vincite(const GiocataAgenda &g, const cl_archivio &lotto, const UsciteNumeri *u, int inizio, int fine,
                           Ricerca ricerca, Esito &esito)
{
    const RuoteLotto righe(lotto);
    fine = std::min(fine, inizio + GiocataAgenda::kColpi - 1);
    if (ricerca != Ricerca::Uscite && righe.righeInPosto() && righe.riga(inizio) && righe.riga(fine)) {
        const NumeriInRiga numeri(g);
        const int larghezza = righe.ruote() * 5;
        // The rows lie one after the other: a row followed by enough rows is read in place.
        const int dopo = (NumeriInRiga::kPosti + righe.larghezza() - 1) / std::max(1, righe.larghezza());
        const auto leggi = [&]<bool Vettori>(int e) {
            return numeri.posti<Vettori>(righe.riga(e), larghezza, righe.riga(e + dopo - 1) != nullptr);
        };
        if (ricerca == Ricerca::RigheUnaAUna)
            return vincite(g, righe, inizio, fine, [&](int e) { return leggi.operator()<false>(e); }, esito);
        return vincite(g, righe, inizio, fine, [&](int e) { return leggi.operator()<true>(e); }, esito);
    }
    std::optional<UsciteNumeri> proprie;
    if (!u)
        u = &proprie.emplace(lotto);
    const std::array<std::uint64_t, GiocataAgenda::kColpi> luoghi = postiDaUscite(g, *u, inizio, fine);
    return vincite(g, righe, inizio, fine, [&](int e) { return luoghi[std::size_t(e - inizio)]; }, esito);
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
    return segui(g, archivio, lotto, uscite, Ricerca::Righe);
}

Esito segui(const GiocataAgenda &g, const cl_archivio *archivio, const cl_archivio *lotto, const UsciteNumeri *uscite,
            Ricerca ricerca)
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
        if (const std::optional<int> stop = vincite(g, *lotto, uscite, inizio, fine, ricerca, esito)) {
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
