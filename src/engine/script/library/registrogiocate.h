// What the play simulations of the scripts keep between calls, whatever the game: the plays a
// script defines, their summaries over a run, the outcome of the last call (first winning colpo,
// winnings and stakes by sorte) and the interruption rules between plays.
#pragma once

#include <platform/vbnumerics.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace RegistroGiocate {

constexpr int kMassimoGiocate = 100;
constexpr int kMassimoColpi = 255;

// What a play holds whatever the game; sorti 1..kSorti.
template <int kSorti>
struct Giocata
{
    bool definita = false;
    std::array<std::int16_t, 11> numeri{}; // 1..quantiNumeri used
    int quantiNumeri = 0;
    std::array<Vb::Currency, kSorti + 1> poste{}; // per sorte 1..kSorti
    int durata = 0;
    int sorteInterruzione = 0;
    bool mostraOutput = false;
    bool conProgressione = false;
    int attesa = 0;
    // Sorte s at colpo c in [s * 256 + c]; empty until a progression is set.
    std::vector<Vb::Currency> progressione;

    // The stake of sorte at colpo: the fixed stake, or the progression's.
    [[nodiscard]] Vb::Currency posta(int sorte, int colpo) const
    {
        if (!conProgressione)
            return poste[std::size_t(sorte)];
        if (progressione.empty() || colpo < 1 || colpo > kMassimoColpi)
            return 0;
        return progressione[std::size_t(sorte * 256 + colpo)];
    }
    [[nodiscard]] Vb::Currency &progressioneDi(int sorte, int colpo)
    {
        if (progressione.empty())
            progressione.assign(std::size_t((kSorti + 1) * 256), 0);
        return progressione[std::size_t(sorte * 256 + colpo)];
    }
};

// Sorti 1..kSorti; index 0 of the winnings and stakes holds their total over the sorti.
template <class G, class Resoconto, int kSorti>
class Registro
{
public:
    Registro() { inizializza(); }

    // A new run: plays, summaries, outcomes and interruptions emptied.
    void inizializza()
    {
        m_giocate.assign(1, G{});
        m_resoconti.assign(1, Resoconto{});
        m_esito = {};
        m_vincite = {};
        m_spese = {};
        m_interruzioni.assign(std::size_t((kMassimoGiocate + 1) * (kMassimoGiocate + 1)), 0);
    }
    // The plays emptied; summaries, outcomes and interruptions kept.
    void resettaGiocate() { m_giocate.assign(1, G{}); }

    // Slot 1..nGiocate(); grows the plays and the summaries to ng.
    G &giocataPerImpostare(int ng)
    {
        if (int(m_giocate.size()) <= ng)
            m_giocate.resize(std::size_t(ng + 1));
        if (int(m_resoconti.size()) <= ng)
            m_resoconti.resize(std::size_t(ng + 1));
        return m_giocate[std::size_t(ng)];
    }
    [[nodiscard]] int nGiocate() const { return int(m_giocate.size()) - 1; }
    [[nodiscard]] G &giocata(int ng) { return m_giocate[std::size_t(ng)]; }
    [[nodiscard]] const Resoconto &resoconto(int ng) const { return m_resoconti[std::size_t(ng)]; }
    [[nodiscard]] int nResoconti() const { return int(m_resoconti.size()) - 1; }

    [[nodiscard]] int esito(int ng) const
    {
        return ng >= 1 && ng <= kMassimoGiocate ? m_esito[std::size_t(ng)] : 0;
    }
    // Winnings (netto: minus stakes) of sorte s (0: all sorti) of the last call; 0 outside.
    [[nodiscard]] Vb::Currency esitoEconomico(int ng, int s, bool netto) const
    {
        if (ng < 1 || ng > kMassimoGiocate || s < 0 || s > kSorti)
            return 0;
        const Vb::Currency v = m_vincite[std::size_t(ng)][std::size_t(s)];
        return netto ? v - m_spese[std::size_t(ng)][std::size_t(s)] : v;
    }

    // Interruption rule: play gdaint stops on sorte hits of play gsorte (0 none).
    void impostaInterruzione(int gdaint, int gsorte, int sorte)
    {
        if (gdaint >= 1 && gdaint <= kMassimoGiocate && gsorte >= 1 && gsorte <= kMassimoGiocate)
            m_interruzioni[std::size_t(gdaint * (kMassimoGiocate + 1) + gsorte)] = std::int16_t(sorte);
    }
    void resetInterruzioni() { std::fill(m_interruzioni.begin(), m_interruzioni.end(), std::int16_t(0)); }

protected:
    using PerSorte = std::array<Vb::Currency, kSorti + 1>;

    // The rule by which play gdaint stops on the hits of play gsorte.
    [[nodiscard]] int interruzione(int gdaint, int gsorte) const
    {
        return m_interruzioni[std::size_t(gdaint * (kMassimoGiocate + 1) + gsorte)];
    }
    // The totals over the sorti of the plays 1..n.
    void totalizza(int n)
    {
        for (int p = 1; p <= n; ++p) {
            PerSorte &v = m_vincite[std::size_t(p)];
            PerSorte &s = m_spese[std::size_t(p)];
            v[0] = s[0] = 0;
            for (int k = 1; k <= kSorti; ++k) {
                v[0] += v[std::size_t(k)];
                s[0] += s[std::size_t(k)];
            }
        }
    }

    std::vector<G> m_giocate;        // slot 0 unused
    std::vector<Resoconto> m_resoconti;    // slot 0 unused
    std::array<std::int16_t, kMassimoGiocate + 1> m_esito{};
    std::array<PerSorte, kMassimoGiocate + 1> m_vincite{};
    std::array<PerSorte, kMassimoGiocate + 1> m_spese{};
    std::vector<std::int16_t> m_interruzioni; // [gdaint * 101 + gsorte]
};

} // namespace RegistroGiocate
