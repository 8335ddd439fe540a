// Sums and distances against a reference written here on the real archives: the pairs of every
// active draw listed, each measured from its definition, each value's outings listed and its
// delays measured on the list; the delays at outing of the games without wheels found by
// looking back from each draw; the pair counts of the number set; the Lotto's detail by wheel.
#include "engine/stats/tables/archivireali.h"

#include <archives/cl_archivio.h>
#include <stats/classes/sommedistanze.h>
#include <stats/tables/vettori.h>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace sommedistanze_test {

struct Coppia
{
    int a, b, sommaRitardi;
};

int misura(int tipo, const Coppia &c, int n)
{
    const int d = c.a > c.b ? c.a - c.b : c.b - c.a;
    if (tipo == 1)
        return std::min(d, n - d);
    if (tipo == 2)
        return d;
    if (tipo == 3)
        return c.a + c.b;
    if (tipo == 4)
        return (c.a + c.b - 1) % n + 1;
    return c.sommaRitardi;
}

// Two numbers make a pair when both are drawn and differ (a damaged draw's others are left out).
bool coppiaValida(int a, int b) { return a > 0 && b > 0 && a != b; }

// The positions of a draw searched for an earlier outing, by game: the SuperEnalotto's six
// numbers (not the Jolly nor the SuperStar), the 10eLotto's twenty (not the gold numbers), the
// EuroJackpot's five (not the Euro numbers), the WinForLife's ten and the Numerone.
int posizioniCercate(int gioco)
{
    constexpr int k[] = {5, 6, 20, 6, 5, 5, 11, 5};
    return k[gioco];
}

// The delay at outing of the number at position p of draw e: the draws since it was last seen
// at a searched position.
int ritardoIndietro(const cl_archivio &a, int e, int p)
{
    const int x = a.getEstratto(e, p);
    const int cercate = posizioniCercate(a.gioco());
    for (int k = e - 1; k >= 1; --k)
        for (int q = 1; q <= cercate; ++q)
            if (a.getEstratto(k, q) == x)
                return e - k - 1;
    return 0;
}

std::vector<Coppia> coppie(const cl_archivio &a, int e)
{
    std::vector<Coppia> v;
    if (a.gioco() == 0) {
        for (int w = 1; w <= 11; ++w) {
            if (!a.getRuotaSel(w) || a.getEstratto(e, w, 1) == 0)
                continue;
            for (int p = 1; p <= 5; ++p)
                for (int q = p + 1; q <= 5; ++q)
                    if (coppiaValida(a.getEstratto(e, w, p), a.getEstratto(e, w, q)))
                        v.push_back({a.getEstratto(e, w, p), a.getEstratto(e, w, q),
                                     a.getRitardiEstr(e, w, p) + a.getRitardiEstr(e, w, q)});
        }
        return v;
    }
    for (int p = 1; p < a.getNE(); ++p)
        for (int q = p + 1; q <= a.getNE(); ++q)
            if (coppiaValida(a.getEstratto(e, p), a.getEstratto(e, q)))
                v.push_back({a.getEstratto(e, p), a.getEstratto(e, q), ritardoIndietro(a, e, p) + ritardoIndietro(a, e, q)});
    return v;
}

// The run with each vector width the processor has gives the same tables as r.
void stessoConOgniLarghezza(cl_archivio &a, const SommeDistanze::Risultato &r)
{
    struct Ripristina
    {
        ~Ripristina() { TabelleEstratti::impostaLarghezzaVettori(0); }
    } ripristina;
    for (const int byte : {16, 32}) {
        if (!TabelleEstratti::larghezzaDisponibile(byte))
            continue;
        TabelleEstratti::impostaLarghezzaVettori(byte);
        const SommeDistanze::Risultato altro = SommeDistanze::Calcola(a);
        EXPECT_EQ(altro.massimaSommaRitardi, r.massimaSommaRitardi) << byte;
        for (int t = 1; t <= 5; ++t) {
            const auto &x = r.tabelle[std::size_t(t)].valori;
            const auto &y = altro.tabelle[std::size_t(t)].valori;
            ASSERT_EQ(x.size(), y.size()) << byte << " tipo " << t;
            for (std::size_t v = 0; v < x.size(); ++v)
                ASSERT_TRUE(x[v].coppie == y[v].coppie && x[v].presenze == y[v].presenze && x[v].ultima == y[v].ultima
                            && x[v].record == y[v].record && x[v].ritardo == y[v].ritardo)
                    << byte << " tipo " << t << " riga " << v;
        }
    }
}

void verifica(cl_archivio &a)
{
    const SommeDistanze::Risultato r = SommeDistanze::Calcola(a);
    ASSERT_FALSE(r.interrotto);
    stessoConOgniLarghezza(a, r);
    const int n = a.getNN();
    std::array<std::map<int, std::vector<int>>, 6> uscite;
    int ultimaAttiva = a.iniric;
    for (int e = a.iniric; e <= a.finric; ++e) {
        if (!a.getEstrProc(e))
            continue;
        ultimaAttiva = e;
        for (const Coppia &c : coppie(a, e))
            for (int t = 1; t <= 5; ++t)
                uscite[std::size_t(t)][misura(t, c, n)].push_back(e);
    }
    EXPECT_EQ(r.ultimaAttiva, ultimaAttiva);
    int massima = 0;
    for (const auto &[s, u] : uscite[5])
        massima = std::max(massima, s);
    EXPECT_EQ(r.massimaSommaRitardi, massima);
    for (int t = 1; t <= 5; ++t) {
        const SommeDistanze::Tabella &tab = r.tabelle[std::size_t(t)];
        const int ultimo = t == 5 ? std::max(320, massima) : SommeDistanze::UltimoValore(t, n);
        ASSERT_EQ(tab.primo + int(tab.valori.size()) - 1, ultimo) << t;
        for (int v = tab.primo; v <= ultimo; ++v) {
            const std::vector<int> &u = uscite[std::size_t(t)][v];
            int record = 0, prima = a.iniric;
            for (int e : u) {
                record = std::max(record, e - prima - 1);
                prima = e;
            }
            const SommeDistanze::Valore &x = tab.di(v);
            const std::string dove = "gioco " + std::to_string(a.gioco()) + " tipo " + std::to_string(t) + " valore "
                                     + std::to_string(v);
            ASSERT_EQ(x.presenze, int(u.size())) << dove;
            EXPECT_EQ(x.record, record) << dove;
            EXPECT_EQ(x.ritardo, ultimaAttiva - prima) << dove;
            if (t <= 4) {
                int paia = 0;
                for (int i = 1; i <= n; ++i)
                    for (int j = i + 1; j <= n; ++j)
                        paia += misura(t, {i, j, 0}, n) == v;
                EXPECT_EQ(x.coppie, paia) << dove;
            }
        }
    }
}

TEST(SommeDistanze, LottoWholeRangeAndFilteredSubRangeWithSomeWheels)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    cl_archivio &a = *ArchiviReali::caricati().lotto;
    ArchiviReali::ripristinaSelezioni(a);
    verifica(a);
    ArchiviReali::impostaRicerca(a, 1200, 6900, 4);
    for (int w = 1; w <= 11; ++w)
        a.setRuotaSel(w, w % 3 == 2 || w == 11);
    verifica(a);
    ArchiviReali::ripristinaSelezioni(a);
}

TEST(SommeDistanze, DamagedDrawsLeaveOutTheirPairsOnly)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    cl_archivio &a = *ArchiviReali::caricati().lotto;
    ArchiviReali::ripristinaSelezioni(a);
    // A number given twice on one wheel, a missing one on another, then the draws as they were.
    struct Guasti
    {
        cl_archivio &a;
        std::vector<std::array<int, 4>> prima; // draw, wheel, position, number
        void metti(int e, int w, int p, int numero)
        {
            prima.push_back({e, w, p, a.getEstratto(e, w, p)});
            a.setEstratto(e, w, p, numero);
        }
        ~Guasti()
        {
            for (const auto &[e, w, p, n] : prima)
                a.setEstratto(e, w, p, n);
            a.AggiornaRitEstr();
        }
    } guasti{a, {}};
    guasti.metti(7000, 1, 2, a.getEstratto(7000, 1, 1));
    guasti.metti(7001, 3, 4, 0);
    guasti.metti(7002, 11, 5, a.getEstratto(7002, 11, 3));
    verifica(a);
}

TEST(SommeDistanze, TheValuesOfTheNumberSet)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    REQUIRE_ALTRI_GIOCHI();
    cl_archivio &lotto = *ArchiviReali::caricati().lotto;
    ArchiviReali::ripristinaSelezioni(lotto);
    const SommeDistanze::Risultato r = SommeDistanze::Calcola(lotto);
    // 90 pairs per distance 1..44 and 45 at 45; 177 sums; 4,005 pairs in all.
    ASSERT_EQ(r.tabelle[1].valori.size(), 45u);
    for (int d = 1; d <= 45; ++d)
        EXPECT_EQ(r.tabelle[1].di(d).coppie, d == 45 ? 45 : 90) << d;
    EXPECT_EQ(r.tabelle[3].valori.size(), 177u);
    for (int t = 1; t <= 4; ++t) {
        int tutte = 0;
        for (const auto &v : r.tabelle[std::size_t(t)].valori)
            tutte += v.coppie;
        EXPECT_EQ(tutte, 4005) << t;
    }
    cl_archivio &mid = *ArchiviReali::archivioGioco(7);
    const SommeDistanze::Risultato m = SommeDistanze::Calcola(mid);
    EXPECT_EQ(m.tabelle[1].valori.size(), 27u);
    EXPECT_EQ(m.tabelle[4].valori.size(), 55u);
}

TEST(SommeDistanze, OtherGamesWholeAndFilteredRanges)
{
    REQUIRE_SHARED_DATA("superenalotto.txt");
    REQUIRE_ALTRI_GIOCHI();
    for (int gioco : {1, 5, 7, 6, 2, 3, 4}) {
        cl_archivio *a = ArchiviReali::archivioGioco(gioco);
        ASSERT_TRUE(a) << gioco;
        ArchiviReali::impostaRicerca(*a);
        verifica(*a);
        ArchiviReali::impostaRicerca(*a, a->NumeroEstrazioni / 4, a->NumeroEstrazioni - 10, 3);
        verifica(*a);
        ArchiviReali::impostaRicerca(*a);
    }
}

TEST(SommeDistanze, TheLottoDetailByWheel)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    cl_archivio &a = *ArchiviReali::caricati().lotto;
    ArchiviReali::impostaRicerca(a, 5000, 7370, 6);
    for (int w = 1; w <= 11; ++w)
        a.setRuotaSel(w, w == 4);
    (void)SommeDistanze::Calcola(a);
    for (const auto &[tipo, v] : {std::pair{1, 7}, std::pair{3, 91}, std::pair{4, 45}, std::pair{2, 1}, std::pair{5, 30}}) {
        const SommeDistanze::Dettaglio d = SommeDistanze::CalcolaDettaglio(a, tipo, v, 90);
        std::array<std::vector<std::pair<int, int>>, 12> seq; // (counted draw, pairs of value v)
        for (int e = a.iniric; e <= a.finric; ++e) {
            if (!a.getEstrProc(e))
                continue;
            int tutte = 0;
            for (int w = 1; w <= 11; ++w) {
                if (a.getEstratto(e, w, 1) == 0)
                    continue;
                int k = 0;
                for (int p = 1; p <= 5; ++p)
                    for (int q = p + 1; q <= 5; ++q) {
                        const Coppia c{a.getEstratto(e, w, p), a.getEstratto(e, w, q),
                                       a.getRitardiEstr(e, w, p) + a.getRitardiEstr(e, w, q)};
                        k += misura(tipo, c, 90) == v;
                    }
                seq[std::size_t(w)].push_back({e, k});
                tutte += k;
            }
            seq[0].push_back({e, tutte});
        }
        for (int w = 0; w <= 11; ++w) {
            int gap = 0, record = 0, paia = 0;
            for (const auto &[e, k] : seq[std::size_t(w)]) {
                paia += k;
                if (k == 0) {
                    ++gap;
                } else {
                    record = std::max(record, gap);
                    gap = 0;
                }
            }
            EXPECT_EQ(d.coppie[std::size_t(w)], paia) << tipo << " " << w;
            EXPECT_EQ(d.ritardo[std::size_t(w)], gap) << tipo << " " << w;
            EXPECT_EQ(d.record[std::size_t(w)], record) << tipo << " " << w;
        }
    }
    ArchiviReali::ripristinaSelezioni(a);
}

} // namespace sommedistanze_test
