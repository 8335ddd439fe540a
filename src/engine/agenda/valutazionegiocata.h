// What one draw gives a Lotto play of the agenda on one wheel, and the prices of its wins:
// one reading shared by the agenda's grid, the check of a play and the scan over the archive.
#pragma once

#include "agenda/giocataagenda.h"

#include <platform/vbnumerics.h>

#include <QString>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

class RuoteLotto;
class cl_archivio;

namespace ValutazioneGiocata {

// A play's numbers against one wheel of one draw.
struct Ruota
{
    int ruota = 0;
    bool estratta = false;                 // the wheel was drawn
    std::array<int, 6> estratti{};         // numbers at positions 1..5
    std::array<bool, 6> colpita{};         // the number at the position is one of the play's
    int colpiti = 0;                       // h
    int quantiAmbetti = 0;                 // the ambetti won
    std::vector<std::pair<int, int>> ambetti; // (number hit, neighbour drawn), in the order found
};

// The play's numbers on wheel w of draw e. Ambetti: for each position whose number is the
// play's, for each other number of the play, its lower then its upper neighbour (90 and 1
// are neighbours) when it is not a number of the play and was drawn on the wheel.
[[nodiscard]] Ruota esamina(const cl_archivio &lotto, const GiocataAgenda &g, int e, int w);

// At most N items kept in place (the wins of one wheel are at most five of each kind); the
// places past n are not cleared, as a draw makes thousands of these.
template <typename T, std::size_t N>
struct Elenco
{
    std::array<T, N> voci;
    std::size_t n = 0;
    void push_back(const T &t) { voci[n++] = t; }
    [[nodiscard]] const T *begin() const { return voci.data(); }
    [[nodiscard]] const T *end() const { return voci.data() + n; }
    [[nodiscard]] bool empty() const { return n == 0; }
    [[nodiscard]] std::size_t size() const { return n; }
};

// The wins of the play on a wheel at colpo (1..100), each term priced as a whole currency
// value: the sortes 1..h with a stake (C(h, k) combinations), the estratti determinati whose
// position holds a number of the play, and the ambetti (260 / the play's ambetti per unit).
// `netto` multiplies each term by 0.92 before its conversion.
struct Vincita
{
    Vb::Currency importo = 0;
    struct Sorte
    {
        int tipo;         // 1..5
        int combinazioni; // C(h, tipo)
    };
    Elenco<Sorte, 5> sorti;
    Elenco<int, 5> determinati;           // kinds 6..10 won
    int ambetti = 0;                         // ambetti won (0 without an ambetto stake)
};
[[nodiscard]] Vincita vincita(const GiocataAgenda &g, const Ruota &r, int colpo, bool netto);

// One play read against many draws: its numbers as tables, and the price of each term kept
// once made, so that a draw costs a few lookups. Its reading equals esamina's but for the
// ambetti, counted and not listed; vincita() is its own. The play must outlive it.
class Listino
{
public:
    explicit Listino(const GiocataAgenda &g);

    [[nodiscard]] Ruota esamina(const RuoteLotto &ruote, int e, int w) const;
    [[nodiscard]] Vincita vincita(const Ruota &r, int colpo, bool netto);
    // The same wins from the wheel's figures alone: `colpiti` (h), the positions 1..5 holding
    // a number of the play as bits 1 << (p - 1), and the ambetti won.
    [[nodiscard]] Vincita vincita(int colpiti, unsigned posti, int ambetti, int colpo, bool netto);
    // Those wins handed one by one to fai(tipo, quante) in the order of the win texts: each
    // sorte with its C(h, k) combinations, each estratto determinato with 1, the ambetto with
    // the ambetti won; returns their amount.
    template <typename Fai>
    Vb::Currency vinci(int colpiti, unsigned posti, int ambetti, int colpo, bool netto, Fai &&fai)
    {
        const GiocataAgenda &g = m_g;
        const std::size_t lato = netto ? 1 : 0;
        Vb::Currency importo = 0;
        // A play whose numbers repeat may hit more than five times: the sortes stop at the cinquina.
        for (int k = 1; k <= std::min(colpiti, 5); ++k)
            if (const Vb::Currency posta = g.posta(k, colpo); posta > 0) {
                const int c = combinazioni(colpiti, k);
                importo += colpiti <= 5 && m_sorti[indiceSorte(lato, k, colpiti)].posta == posta
                               ? m_sorti[indiceSorte(lato, k, colpiti)].valore
                               : prezzoSorte(k, colpiti, c, posta, netto);
                fai(k, c);
            }
        for (unsigned resto = posti & 31u; resto != 0; resto &= resto - 1) {
            const int k = 6 + std::countr_zero(resto);
            if (const Vb::Currency posta = g.posta(k, colpo); posta > 0) {
                const Prezzo &p = m_determinati[lato * 11 + std::size_t(k)];
                importo += p.posta == posta ? p.valore : prezzoDeterminato(k, posta, netto);
                fai(k, 1);
            }
        }
        if (const Vb::Currency posta = g.posta(11, colpo); posta > 0 && ambetti > 0) {
            const bool tenuto = ambetti < 32 && m_ambetti[lato * 32 + std::size_t(ambetti)].posta == posta;
            importo += tenuto ? m_ambetti[lato * 32 + std::size_t(ambetti)].valore : prezzoAmbetti(ambetti, posta, netto);
            fai(11, ambetti);
        }
        return importo;
    }
    // The ambetti won on a wheel drawn with numbers n at positions 1..5.
    [[nodiscard]] int ambetti(const std::array<std::uint8_t, 5> &n) const
    {
        if (!m_vicini)
            return 0;
        const int vicini = m_vicino[n[0]] + m_vicino[n[1]] + m_vicino[n[2]] + m_vicino[n[3]] + m_vicino[n[4]];
        return vicini == 0 ? 0 : contaAmbetti(n, vicini);
    }
    // The same count for a play whose numbers are each counted once (distinti()), the positions
    // holding its numbers given as bits 1 << (p - 1): the places' neighbours drawn, once for
    // each number hit, less each number's own.
    [[nodiscard]] int ambetti(const std::array<std::uint8_t, 5> &n, unsigned posti) const
    {
        const int vicini = m_vicino[n[0]] + m_vicino[n[1]] + m_vicino[n[2]] + m_vicino[n[3]] + m_vicino[n[4]];
        if (vicini == 0)
            return 0;
        // The five numbers as the bytes of a word, the three bytes past them matching no number.
        std::uint64_t ruota = 0xFEFEFE0000000000u;
        for (std::size_t p = 0; p < 5; ++p)
            ruota |= std::uint64_t(n[p]) << (8 * p);
        const auto uscito = [ruota](std::uint8_t y) {
            const std::uint64_t t = ruota ^ (std::uint64_t(y) * 0x0101010101010101u);
            return int(y != 0) & int(((t - 0x0101010101010101u) & ~t & 0x8080808080808080u) != 0);
        };
        int quanti = 0;
        for (unsigned resto = posti & 31u; resto != 0; resto &= resto - 1) {
            const std::array<std::uint8_t, 2> &propri = m_viciniLiberi[n[std::size_t(std::countr_zero(resto))]];
            quanti += vicini - uscito(propri[0]) - uscito(propri[1]);
        }
        return quanti;
    }
    // Whether each number read here is one of the play's leading numbers (quantiNumeri()),
    // each once: then a wheel's hits are as many as the positions holding them.
    [[nodiscard]] bool distinti() const { return m_distinti; }

private:
    // A term's value for a stake, made again when the stake changes.
    struct Prezzo
    {
        Vb::Currency posta = -1;
        Vb::Currency valore = 0;
    };
    // `vicini`: the places holding a neighbour not played of a played number, by number.
    [[nodiscard]] int contaAmbetti(const std::array<std::uint8_t, 5> &n, int vicini) const;
    // A term's price for its stake, kept for the next time.
    Vb::Currency prezzoSorte(int k, int h, int combinazioni, Vb::Currency posta, bool netto);
    Vb::Currency prezzoDeterminato(int k, Vb::Currency posta, bool netto);
    Vb::Currency prezzoAmbetti(int quanti, Vb::Currency posta, bool netto);
    static std::size_t indiceSorte(std::size_t lato, int k, int h) { return (lato * 6 + std::size_t(k)) * 6 + std::size_t(h); }
    // C(h, k).
    static int combinazioni(int h, int k) { return h <= 5 ? kCombinazioni[std::size_t(h * 6 + k)] : combinazioniOltre(h, k); }
    static int combinazioniOltre(int h, int k);
    static constexpr std::array<int, 6 * 6> kCombinazioni = [] { // by h * 6 + k, h and k up to 5
        std::array<int, 6 * 6> c{};
        for (int h = 0; h <= 5; ++h) {
            c[std::size_t(h * 6)] = 1;
            for (int k = 1; k <= h; ++k)
                c[std::size_t(h * 6 + k)] = c[std::size_t((h - 1) * 6 + k - 1)] + (k < h ? c[std::size_t((h - 1) * 6 + k)] : 0);
        }
        return c;
    }();

    const GiocataAgenda &m_g;
    int m_n = 0;
    int m_tuttiAmbetti = -1; // counted at the first ambetto won
    bool m_distinti = false;
    bool m_vicini = false;   // some played number has a neighbour not played
    // By any byte a wheel may hold (0 and past 90 hold nothing).
    std::array<std::uint8_t, 256> m_volte{};  // places holding each number
    std::array<std::uint8_t, 256> m_vicino{}; // (place, side) whose neighbour, not played, is the number
    std::array<std::array<std::uint8_t, 2>, 256> m_viciniLiberi{}; // a played number's neighbours not played (0: none)
    std::array<Prezzo, 2 * 6 * 6> m_sorti{}; // by netto, kind, hits
    std::array<Prezzo, 2 * 11> m_determinati{};
    std::array<Prezzo, 2 * 32> m_ambetti{};  // by netto, count
};

// Spending of the play's colpi 1..q, and of colpi q + 1..colpi.
[[nodiscard]] Vb::Currency spesaFinoA(const GiocataAgenda &g, int q);
[[nodiscard]] Vb::Currency spesaResidua(const GiocataAgenda &g, int q);

// The abbreviations of a wheel (1..11) and of a bet kind (1..11), read once; a whole number
// 0..999 written straight into a text: the pieces of the win texts.
[[nodiscard]] const QString &siglaRuota(int w);
[[nodiscard]] const QString &siglaSorte(int k);
void scriviNumero(QString &t, int x);

// The first draw of the archive dated on or after the play's start day; 0 when none.
[[nodiscard]] int primaEstrazione(const cl_archivio &archivio, const GiocataAgenda &g);

} // namespace ValutazioneGiocata
