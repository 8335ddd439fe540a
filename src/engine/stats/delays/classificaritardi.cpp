#include "classificaritardi.h"

#include <archives/cl_archivio.h>
#include <core/combinatoria.h>
#include <core/nomi.h>
#include <core/testi.h>
#include <generator/rangotarget.h>
#include <stats/tables/clcombinatorer.h>
#include <stats/tables/regolaestrazioni.h>
#include <usertables/clformazione.h>

#include <QList>

#include <algorithm>
#include <functional>
#include <limits>
#include <new>

namespace ClassificaRitardi {
namespace {

using Ruote = std::array<bool, 12>;

// Where the pairs of a larger number m start in a table indexed by Principale::IndiceAmbo.
inline int baseAmbi(int m)
{
    return (m - 2) * (m - 1) / 2;
}

// The values of one wheel or one united set: by number (ambata), by pair index
// (Principale::IndiceAmbo) or by triple index (Principale::IndiceTerni).
struct Tavola
{
    std::vector<std::int32_t> v;
    std::vector<std::int64_t> limiti; // presences: sums of the k largest values, k = 0..K
    std::int32_t minimo = 0;          // the smallest value
};

std::size_t dimensione(int sorte)
{
    return sorte == 1 ? 91 : sorte == 2 ? 4006 : std::size_t(Principale::kTerni) + 1;
}

// The presence bounds and the smallest value of a filled table over the numbers 1..nn.
void chiudi(Tavola &t, const Opzioni &o, int nn)
{
    std::vector<std::int32_t> valori;
    const auto tutti = [&](auto &&f) {
        if (o.sorte == 1) {
            for (int a = 1; a <= nn; ++a)
                f(t.v[std::size_t(a)]);
        } else if (o.sorte == 2) {
            for (int b = 2; b <= nn; ++b)
                for (int a = 1; a < b; ++a)
                    f(t.v[std::size_t(baseAmbi(b) + a)]);
        } else {
            for (int a = 1; a <= nn; ++a)
                for (int b = a + 1; b <= nn; ++b)
                    for (int c = b + 1; c <= nn; ++c)
                        f(t.v[std::size_t(Principale::IndiceTerni(a, b, c))]);
        }
    };
    t.minimo = std::numeric_limits<std::int32_t>::max();
    tutti([&](std::int32_t x) { t.minimo = std::min(t.minimo, x); });
    if (!o.presenze || o.sorte == 1)
        return;
    tutti([&](std::int32_t x) {
        if (x > 0)
            valori.push_back(x);
    });
    const int k = int(generatore::Binomiale(o.lunghezza, o.sorte));
    const auto quanti = std::min<std::size_t>(valori.size(), std::size_t(k));
    std::partial_sort(valori.begin(), valori.begin() + std::ptrdiff_t(quanti), valori.end(), std::greater<>());
    t.limiti.assign(std::size_t(k) + 1, 0);
    for (int i = 1; i <= k; ++i)
        t.limiti[std::size_t(i)] = t.limiti[std::size_t(i - 1)]
                                   + (std::size_t(i) <= quanti ? valori[std::size_t(i - 1)] : 0);
}

// A wheel's table from the Lotto archive's counters.
Tavola tavolaRuota(const cl_archivio &a, const Opzioni &o, int w)
{
    Tavola t;
    t.v.assign(dimensione(o.sorte), 0);
    const auto valore = [&](int fre, int rit) { return o.presenze ? fre : (o.zeroMaiSortite && fre <= 0 ? 0 : rit); };
    if (o.sorte == 1) {
        for (int n = 1; n <= 90; ++n)
            t.v[std::size_t(n)] = valore(a.ambataFre(n, w), a.ambataRit(n, w));
    } else if (o.sorte == 2) {
        for (int j = 2; j <= 90; ++j)
            for (int i = 1; i < j; ++i)
                t.v[std::size_t(baseAmbi(j) + i)] = valore(a.amboFre(w, i, j), a.amboRit(w, i, j));
    } else {
        for (int id = 1; id <= Principale::kTerni; ++id)
            t.v[std::size_t(id)] = valore(a.ternoFre(w, id), a.ternoRit(w, id));
    }
    chiudi(t, o, 90);
    return t;
}

// A united set's pair or triple table, from one walk over the active draws of the range.
void uniteDaEstrazioni(const cl_archivio &a, const Archivi::MatriceEstrazioni &m, const Opzioni &o,
                       const Ruote &ruote, Tavola &t)
{
    const bool lotto = m.ruote() > 0;
    const int nn = a.getNN();
    const int fine = std::min(a.finric, m.estrazioni());
    std::int32_t c = 0;
    // The units of a draw's cells take the counter, or one more presence. The table, the
    // counter and the choice are held in registers: the table's writes could otherwise be
    // taken for writes into them.
    std::int32_t *const tv = t.v.data();
    const bool presenze = o.presenze;
    const bool ambo = o.sorte == 2;
    const auto segna = [tv, nn, presenze, ambo](const std::uint8_t *celle, int posizioni, std::int32_t contatore) {
        int x[24];
        int k = 0;
        for (int p = 0; p < posizioni; ++p)
            if (celle[p] >= 1 && celle[p] <= nn)
                x[k++] = celle[p];
        const auto tocca = [&](std::int32_t &e) { e = presenze ? e + 1 : contatore; };
        for (int i = 0; i < k; ++i)
            for (int j = i + 1; j < k; ++j) {
                if (x[i] == x[j])
                    continue;
                if (ambo) {
                    tocca(tv[Principale::IndiceAmbo(x[i], x[j])]);
                    continue;
                }
                for (int h = j + 1; h < k; ++h)
                    if (const std::int32_t id = Principale::IndiceTerni(x[i], x[j], x[h]); id != 0)
                        tocca(tv[id]);
            }
    };
    for (int e = std::max(1, a.iniric); e <= fine; ++e) {
        if (!a.getEstrProc(e))
            continue;
        const std::uint8_t *riga = m.riga(e);
        if (!lotto) {
            const std::uint8_t *celle = riga + TabelleEstratti::offset(m, 0, 1);
            if (celle[0] == 0)
                continue;
            ++c;
            segna(celle, std::min(PosizioniGioco(a, o), m.ultimaPosizione()), c);
            continue;
        }
        bool qualcuna = false, mancante = false;
        for (int w = 1; w <= 11; ++w) {
            if (!ruote[std::size_t(w)])
                continue;
            const bool estratta = riga[TabelleEstratti::offset(m, w, 1)] != 0;
            qualcuna |= estratta;
            mancante |= !estratta;
        }
        if ((o.uniteComplete && mancante) || !qualcuna)
            continue;
        ++c;
        for (int w = 1; w <= 11; ++w) {
            const std::uint8_t *celle = riga + TabelleEstratti::offset(m, w, 1);
            if (ruote[std::size_t(w)] && celle[0] != 0)
                segna(celle, 5, c);
        }
    }
    if (o.presenze)
        return;
    for (std::int32_t &e : t.v)
        if (e > 0 || !o.zeroMaiSortite)
            e = c - e;
}

// The table of a united set (the Lotto's selected wheels or group, or a game without wheels).
Tavola tavolaUnite(const cl_archivio &a, const Archivi::MatriceEstrazioni &m, const Opzioni &o,
                   const Ruote &ruote)
{
    Tavola t;
    t.v.assign(dimensione(o.sorte), 0);
    const int nn = a.getNN();
    if (o.sorte == 1) {
        for (int n = 1; n <= nn; ++n) {
            std::int32_t rit = a.NumeroEstrazioni;
            std::int64_t fre = 0;
            if (m.ruote() > 0) {
                for (int w = 1; w <= 11; ++w)
                    if (ruote[std::size_t(w)]) {
                        rit = std::min(rit, std::int32_t(a.ambataRit(n, w)));
                        fre += a.ambataFre(n, w);
                    }
            } else {
                rit = a.ambataRit(n, o.jolly ? 1 : 0);
                fre = a.ambataFre(n, o.jolly ? 1 : 0);
            }
            t.v[std::size_t(n)] = o.presenze ? std::int32_t(fre) : (fre > 0 || !o.zeroMaiSortite ? rit : 0);
        }
    } else {
        uniteDaEstrazioni(a, m, o, ruote, t);
    }
    chiudi(t, o, nn);
    return t;
}

// A ranking row while the search runs: the key, the numbers and the wheels.
struct Riga
{
    std::int64_t chiave = 0;
    std::array<std::uint8_t, 26> numeri{};
    Ruote ruote{};
    bool piena = false;
};

// The enumeration of the formations with its cuts, over one table at a time.
class Ricerca
{
public:
    Ricerca(const Opzioni &o, const std::vector<char> &attivi, const std::vector<char> &vincolati, Progress &p)
        : m_o(o), m_attivi(attivi), m_vincolati(vincolati), m_p(p)
    {
        m_contaVincolati = int(std::count(vincolati.begin(), vincolati.end(), char(1)));
        m_soglia = o.massimi ? -1 : std::numeric_limits<std::int32_t>::max();
        m_righe.assign(std::size_t(std::max(1, o.posizioni)), Riga{m_soglia});
    }

    // Searches one table: numbers up to ultimo, wheels written on the rows, progress
    // reported as (1, progressoMax, m + progressoBase) at level 1.
    void cerca(const Tavola &t, int ultimo, const Ruote &ruote, bool ruotaSingola, double progressoBase,
               double progressoMax)
    {
        m_t = &t;
        m_ultimo = ultimo;
        m_ruote = ruote;
        m_singola = ruotaSingola;
        m_base = progressoBase;
        m_max = progressoMax;
        m_parziali[0] = m_o.presenze ? 0 : std::numeric_limits<std::int32_t>::max();
        m_presenti = 0;
        livello(1);
    }

    [[nodiscard]] bool interrotto() const { return m_interrotto; }
    [[nodiscard]] const std::vector<Riga> &righe() const { return m_righe; }

private:
    [[nodiscard]] bool supera(std::int64_t v) const { return m_o.massimi ? v > m_soglia : v < m_soglia; }

    // Nothing under a level can enter the ranking.
    [[nodiscard]] bool esaurito(int k) const
    {
        const std::int64_t p = m_parziali[k - 1];
        if (!m_o.presenze)
            return m_o.massimi ? (k > m_o.sorte && p <= m_soglia) : m_soglia <= m_t->minimo;
        if (!m_o.massimi)
            return p >= m_soglia;
        if (m_t->limiti.empty())
            return false;
        const int resto = int(generatore::Binomiale(m_o.lunghezza, m_o.sorte) - generatore::Binomiale(k - 1, m_o.sorte));
        return m_soglia >= p + m_t->limiti[std::size_t(std::max(0, resto))];
    }

    // The value of the formation with m added at level k; false when it is cut.
    bool aggiungi(int k, int m, std::int64_t &v) const
    {
        const std::int32_t *t = m_t->v.data();
        const bool taglia = m_o.massimi && !m_o.presenze;
        const auto unisci = [&](std::int32_t x) {
            if (m_o.presenze)
                v += x;
            else if (x < v)
                v = x;
        };
        if (m_o.sorte == 1) {
            unisci(t[m]);
        } else if (m_o.sorte == 2) {
            const std::int32_t *riga = t + baseAmbi(m);
            for (int j = 1; j < k; ++j) {
                unisci(riga[m_c[j]]);
                if (taglia && v <= m_soglia)
                    return false;
            }
        } else {
            for (int i = 1; i < k; ++i)
                for (int j = i + 1; j < k; ++j) {
                    unisci(t[Principale::IndiceTerni(m_c[i], m_c[j], m)]);
                    if (taglia && v <= m_soglia)
                        return false;
                }
        }
        if (taglia)
            return v > m_soglia;
        return !m_o.presenze || m_o.massimi || v < m_soglia;
    }

    void livello(int k)
    {
        if (esaurito(k))
            return;
        const bool valore = k >= m_o.sorte;
        const int fine = m_ultimo - m_o.lunghezza + k;
        for (int m = m_c[k - 1] + 1; m <= fine && !m_interrotto; ++m) {
            if (!m_attivi[std::size_t(m)])
                continue;
            if (k == 1 && m_p.doPercent(1, m_max, m + m_base)) {
                m_interrotto = true;
                return;
            }
            m_c[k] = m;
            std::int64_t v = m_parziali[k - 1];
            if (valore && !aggiungi(k, m, v))
                continue;
            const int vincolo = m_vincolati[std::size_t(m)];
            m_presenti += vincolo;
            if (k == m_o.lunghezza) {
                if (m_presenti == m_contaVincolati && supera(v))
                    inserisci(v);
            } else {
                m_parziali[k] = v;
                livello(k + 1);
            }
            m_presenti -= vincolo;
        }
    }

    void inserisci(std::int64_t v)
    {
        const auto prima = [&](const Riga &r) {
            if (m_o.massimi)
                return v >= r.chiave;
            return m_singola ? v < r.chiave : v <= r.chiave;
        };
        const auto it = std::find_if(m_righe.begin(), m_righe.end(), prima);
        if (it == m_righe.end())
            return;
        std::move_backward(it, m_righe.end() - 1, m_righe.end());
        it->chiave = v;
        it->piena = true;
        it->ruote = m_ruote;
        std::copy(m_c.begin() + 1, m_c.begin() + 1 + m_o.lunghezza, it->numeri.begin());
        m_soglia = m_righe.back().chiave;
    }

    const Opzioni &m_o;
    const std::vector<char> &m_attivi;
    const std::vector<char> &m_vincolati;
    Progress &m_p;
    const Tavola *m_t = nullptr;
    std::vector<Riga> m_righe;
    std::int64_t m_soglia = 0;
    int m_contaVincolati = 0;
    int m_presenti = 0;
    int m_ultimo = 90;
    Ruote m_ruote{};
    bool m_singola = false;
    bool m_interrotto = false;
    double m_base = 0, m_max = 1;
    std::array<int, 27> m_c{};
    std::array<std::int64_t, 27> m_parziali{};
};

QString testoNumeri(const Riga &r, int lunghezza)
{
    QString s;
    for (int i = 0; i < lunghezza; ++i) {
        if (i)
            s += QLatin1Char('.');
        s += QString::number(r.numeri[std::size_t(i)]).rightJustified(2, QLatin1Char('0'));
    }
    return s;
}

// The current delays of the sub-combinations of a formation: from the united table, or the
// smallest over the row's wheels of the archive's per-wheel delays.
std::vector<std::int32_t> ritardiParti(const cl_archivio &a, const Opzioni &o, const Riga &r,
                                       const Tavola *unite)
{
    std::vector<std::int32_t> out;
    const int l = o.lunghezza;
    const auto valore = [&](int x, int y, int z) -> std::int32_t {
        if (unite) {
            const std::size_t i = o.sorte == 1 ? std::size_t(x)
                                : o.sorte == 2 ? std::size_t(Principale::IndiceAmbo(x, y))
                                               : std::size_t(Principale::IndiceTerni(x, y, z));
            return unite->v[i];
        }
        std::int32_t d = a.NumeroEstrazioni;
        for (int w = 1; w <= 11; ++w) {
            if (!r.ruote[std::size_t(w)])
                continue;
            d = std::min<std::int32_t>(d, o.sorte == 1   ? a.ambataRit(x, w)
                                         : o.sorte == 2 ? a.amboRit(w, x, y)
                                                        : a.ternoRit(w, Principale::IndiceTerni(x, y, z)));
        }
        return d;
    };
    const auto &n = r.numeri;
    for (int i = 0; i < l; ++i) {
        if (o.sorte == 1) {
            out.push_back(valore(n[std::size_t(i)], 0, 0));
            continue;
        }
        for (int j = i + 1; j < l; ++j) {
            if (o.sorte == 2) {
                out.push_back(valore(n[std::size_t(i)], n[std::size_t(j)], 0));
                continue;
            }
            for (int h = j + 1; h < l; ++h)
                out.push_back(valore(n[std::size_t(i)], n[std::size_t(j)], n[std::size_t(h)]));
        }
    }
    return out;
}

// The complete table: each filled row's statistics over the range (Esc is not heeded).
void completa(const cl_archivio &a, const Opzioni &o, const std::vector<Riga> &righe,
              std::vector<Voce> &voci, const Tavola *unite, Progress &p)
{
    ProgressRun corsa(p, QStringLiteral("Completamento tabella..."));
    clFormazione f;
    const bool lotto = a.gioco() == 0;
    for (std::size_t i = 0; i < voci.size(); ++i) {
        Voce &v = voci[i];
        f.Reset();
        if (a.getNB() >= 1)
            f.setPosizione(a.getNE() + a.getNB(), o.jolly);
        (void)p.doPercent(1, double(voci.size()), double(i + 1));
        if (lotto)
            f.setRuoteDaStr(v.ruote);
        f.addNumFromStr(v.formazione);
        f.calcolaStat(o.sorte, 0, 0, a.gioco(), o.uniteComplete);
        v.storico = f.storico;
        if (o.presenze)
            v.ritardo = f.ritardo;
        else
            v.frequenza = f.frequenza;
        v.dataultimo = f.dataultimo;
        v.datastorico = f.datastorico;
        v.ur = f.ur;
        v.lastRuota = f.frequenza < 1 ? -1 : f.lastRuota;
        v.LastPos = f.frequenza < 1 ? QStringLiteral("-") : f.LastPos.trimmed();
        const std::vector<std::int32_t> d = ritardiParti(a, o, righe[i], unite);
        std::int64_t somma = 0;
        v.ritMaxComb = 0;
        for (std::int32_t x : d) {
            somma += x;
            v.ritMaxComb = std::max(v.ritMaxComb, x);
        }
        v.ritMedioComb = d.empty() ? 0.0 : double(somma) / double(d.size());
    }
}

Ruote ruoteSelezionate(const cl_archivio &a)
{
    Ruote r{};
    for (int w = 1; w <= 11; ++w)
        r[std::size_t(w)] = a.getRuotaSel(w);
    return r;
}

} // namespace

int PosizioniGioco(const cl_archivio &a, const Opzioni &o)
{
    return a.getNE() + (o.jolly ? a.getNB() : 0);
}

Rifiuto Verifica(const Opzioni &o, int attivi, int ruoteSelezionate)
{
    if (o.lunghezza < int(o.vincolati.size()))
        return Rifiuto::VincoliOltreLunghezza;
    if (attivi < o.lunghezza)
        return Rifiuto::AttiviInsufficienti;
    if (o.modo == ModoRuote::NRuote && ruoteSelezionate < o.nRuote)
        return Rifiuto::RuoteInsufficienti;
    if (o.lunghezza < o.sorte)
        return Rifiuto::SorteOltreLunghezza;
    if (o.presenze && o.lunghezza >= 11 && o.sorte == 3)
        return Rifiuto::PresenzeTerno;
    return Rifiuto::Nessuno;
}

void PreparaArchivio(cl_archivio &a, int sorte, Progress &p)
{
    if (sorte == 1)
        a.ContaEstratti(p);
    else if (sorte == 2 && !a.modoambi)
        a.ContaAmbi(p);
    else if (sorte == 3 && !a.modoterni)
        a.ContaTerni(p);
}

bool Consecutivo(const Ruote &ruote, int n)
{
    int w = 1;
    while (w <= 11 && !ruote[std::size_t(w)])
        ++w;
    int corsa = 0;
    while (w <= 11 && ruote[std::size_t(w)]) {
        ++corsa;
        ++w;
    }
    return corsa >= n;
}

namespace {

Risultato cercaClassifica(const cl_archivio &a, const Opzioni &o, Progress &p)
{
    Risultato r;
    const bool lotto = a.gioco() == 0;
    const ModoRuote modo = lotto ? o.modo : ModoRuote::Unite;
    const int nn = a.getNN();
    std::vector<char> attivi(92, 0), vincolati(92, 0);
    for (int n = 1; n <= nn; ++n)
        attivi[std::size_t(n)] = a.getNumero(n) ? 1 : 0;
    for (int n : o.vincolati)
        if (n >= 1 && n <= nn)
            vincolati[std::size_t(n)] = 1;
    Ricerca ricerca(o, attivi, vincolati, p);
    const Ruote sel = ruoteSelezionate(a);
    const Archivi::MatriceEstrazioni &m = a.matriceEstr();
    Tavola unite;
    if (modo == ModoRuote::Singole) {
        r.numeroRuote = a.contaRuoteSel(true);
        std::vector<Tavola> tavole(12);
        {
            ProgressRun corsa(p, QStringLiteral("Valutazione ritardi..."));
            for (int w = 1; w <= 11; ++w) {
                (void)p.doPercent(1, 11, w);
                tavole[std::size_t(w)] = tavolaRuota(a, o, w);
            }
        }
        int fatte = 0;
        const int selezionate = int(std::count(sel.begin() + 1, sel.end(), true));
        for (int w = 1; w <= 11 && !ricerca.interrotto(); ++w) {
            if (!sel[std::size_t(w)])
                continue;
            Ruote una{};
            una[std::size_t(w)] = true;
            ricerca.cerca(tavole[std::size_t(w)], 90, una, true, 90.0 * fatte, 90.0 * selezionate);
            ++fatte;
        }
    } else if (modo == ModoRuote::Unite) {
        r.numeroRuote = lotto ? a.contaRuoteSel(false) : 1;
        unite = tavolaUnite(a, m, o, lotto ? sel : Ruote{});
        ricerca.cerca(unite, nn, lotto ? sel : Ruote{}, false, 0, nn - o.lunghezza + 1);
    } else {
        r.numeroRuote = o.nRuote;
        clCombinatoreR gruppi;
        gruppi.naz = true;
        gruppi.nruotecomb = short(o.nRuote);
        for (int w = 1; w <= 11; ++w)
            gruppi.setRuota(w, sel[std::size_t(w)]);
        gruppi.doFirst();
        const double totale = Principale::Combinazioni(a.contaRuoteSel(false), o.nRuote);
        for (int g = 1;; ++g) {
            (void)p.doPercent(1, totale, g);
            const Ruote gruppo = gruppi.getRuote();
            if (!o.consecutive || Consecutivo(gruppo, o.nRuote)) {
                const Tavola t = tavolaUnite(a, m, o, gruppo);
                ricerca.cerca(t, 90, gruppo, false, 0, 90 - o.lunghezza + 1);
            }
            if (ricerca.interrotto() || gruppi.finito)
                break;
            gruppi.doNext();
        }
    }
    r.interrotto = ricerca.interrotto();
    std::vector<Riga> piene;
    for (const Riga &x : ricerca.righe()) {
        if (!x.piena)
            break;
        piene.push_back(x);
        Voce v;
        v.ruote = lotto ? SiglaRuote(x.ruote) : Principale::SiglaGioco(a.gioco());
        v.formazione = testoNumeri(x, o.lunghezza);
        if (o.presenze)
            v.frequenza = x.chiave;
        else
            v.ritardo = std::int32_t(x.chiave);
        r.righe.push_back(v);
    }
    if (o.tabellaCompleta && !r.interrotto) {
        const Tavola *ritUnite = nullptr;
        Tavola ritardi;
        if (modo == ModoRuote::Unite) {
            if (o.presenze) {
                Opzioni od = o;
                od.presenze = false;
                ritardi = tavolaUnite(a, m, od, lotto ? sel : Ruote{});
                ritUnite = &ritardi;
            } else {
                ritUnite = &unite;
            }
        }
        completa(a, o, piene, r.righe, ritUnite, p);
    }
    return r;
}

} // namespace

Risultato Cerca(const cl_archivio &a, const Opzioni &o, Progress &p)
{
    try {
        return cercaClassifica(a, o, p);
    } catch (const std::bad_alloc &) {
        Risultato r;
        r.errore = 7;
        r.descrizioneErrore = QStringLiteral("Memoria esaurita");
        return r;
    }
}

} // namespace ClassificaRitardi
