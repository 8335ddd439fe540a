// The special-pairs search against plain loops written here from its rules, on the real
// Lotto archive (whole range and a filtered sub-range), the examples of its rules on small
// archives, the refusals and a stopped scan.
#include "../tables/provereali.h"
#include "lottopiccolo.h"

#include <stats/search/ambiparticolari.h>

#include "support/tempdatafolder.h"
#include "support/testpaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

using namespace RicercaArchivio;

namespace ambiparticolari_test {

// One match: draw, wheels, positions, direction, value, delay, count.
using Riga = std::array<long long, 11>;

struct Rif
{
    int rit = 0, sto = 0;
    long long fre = 0;
    std::vector<Riga> righe;
};

// The partner of a number written from the rules, without the program's helpers.
int partner(int rel, int x, bool estesi)
{
    if (x < 1)
        return -1;
    if (rel == 5)
        return 91 - x;
    if (rel == 6)
        return x + 45 <= 90 ? x + 45 : x - 45;
    if (rel == 7)
        return 90 - x;
    // Vertibili: digits swapped; twin dd <-> d9; 1..9 <-> 10..90.
    const int d = x / 10, u = x % 10;
    const bool speciale = x < 10 || u == 0 || u == 9 || d == u;
    if (speciale && !estesi)
        return -1;
    if (d == u)
        return 10 * d + 9;
    if (u == 9 && d > 0)
        return 11 * d;
    return 10 * u + d;
}

int valore(int rel, bool f90, int x, int y)
{
    if (rel == 0) {
        int v = x + y;
        if (f90)
            while (v > 90)
                v -= 90;
        return v;
    }
    if (rel == 1) {
        const int d = std::abs(x - y);
        return std::min(d, 90 - d);
    }
    return std::abs(x - y);
}

Rif riferimento(const cl_archivio &a, const ParametriAmbi &p)
{
    Rif R;
    for (int e = a.iniric; e <= a.finric; ++e) {
        if (!a.getEstrProc(e))
            continue;
        bool trovato = false;
        for (int r1 = 1; r1 <= 11; ++r1)
            for (int r2 = r1 + 1; r2 <= 11; ++r2) {
                if (!p.ruote[std::size_t(r1)] || !p.ruote[std::size_t(r2)])
                    continue;
                for (int p1 = 1; p1 <= 5; ++p1)
                    for (int p2 = p1 + 1; p2 <= 5; ++p2)
                        for (int q1 = 1; q1 <= 5; ++q1)
                            for (int q2 = q1 + 1; q2 <= 5; ++q2) {
                                if (p.isotopi && (q1 != p1 || q2 != p2))
                                    continue;
                                const int a1 = a.getEstratto(e, r1, p1), a2 = a.getEstratto(e, r1, p2);
                                const int b1 = a.getEstratto(e, r2, q1), b2 = a.getEstratto(e, r2, q2);
                                if (a1 == 0 || b1 == 0)
                                    continue;
                                std::vector<std::pair<int, int>> trovati; // direction, value
                                if (p.relazione <= 2) {
                                    const int c[3][4] = {{a1, a2, b1, b2}, {a1, b1, a2, b2}, {a1, b2, a2, b1}};
                                    for (int d = 0; d < 3; ++d) {
                                        if (!p.direzioni[std::size_t(d)])
                                            continue;
                                        const int v1 = valore(p.relazione, p.fuori90, c[d][0], c[d][1]);
                                        const int v2 = valore(p.relazione, p.fuori90, c[d][2], c[d][3]);
                                        if (v1 == v2 && (!p.prefissato || v1 == p.valore))
                                            trovati.push_back({d, v1});
                                    }
                                } else if (p.relazione == 4) {
                                    if (a1 % 11 == 0 && a2 % 11 == 0 && b1 % 11 == 0 && b2 % 11 == 0)
                                        trovati.push_back({0, 0});
                                } else if (partner(p.relazione, a1, p.vertibiliEstesi) == a2
                                           && partner(p.relazione, b1, p.vertibiliEstesi) == b2) {
                                    trovati.push_back({0, 0});
                                }
                                for (const auto &[d, v] : trovati) {
                                    ++R.fre;
                                    trovato = true;
                                    R.righe.push_back({e, r1, r2, p1, p2, q1, q2, d, v, R.rit, R.fre});
                                }
                            }
            }
        if (trovato) {
            R.sto = std::max(R.sto, R.rit);
            R.rit = 0;
        } else {
            ++R.rit;
        }
    }
    return R;
}

std::vector<Riga> righe(const RisultatoAmbi &r)
{
    std::vector<Riga> v;
    for (std::size_t i = 0; i < r.uscite.size(); ++i) {
        const Uscita &u = r.uscite[i];
        const bool dir = r.parametri.relazione <= 2;
        v.push_back({u.estrazione, u.ruota, u.ruota2, u.dati[0], u.dati[1], u.dati[2], u.dati[3],
                     dir ? r.valori[i][0] : 0, dir ? r.valori[i][1] : 0, u.ritardo, u.conteggio});
    }
    return v;
}

ParametriAmbi parametri(int rel, std::array<bool, 3> dir, std::vector<int> ruote)
{
    ParametriAmbi p;
    p.relazione = rel;
    p.direzioni = dir;
    for (int w : ruote)
        p.ruote[std::size_t(w)] = true;
    return p;
}

// Asks to stop at the second progress step.
class FermaSubito final : public Progress
{
public:
    void msgShow(const QString &) override {}
    bool doPercent(double, double, double) override { return ++passi >= 2; }
    void msgHide() override {}
    int passi = 0;
};

// The tests on the real Lotto change its range and active draws: the whole archive as the range
// and every draw active again after each, whatever its outcome.
using AmbiParticolariReali = ArchiviReali::ProvaLotto;

} // namespace ambiparticolari_test

namespace ambiparticolari_test {

TEST_F(AmbiParticolariReali, AgreesWithThePlainRulesOnTheRealLotto)
{
    cl_00_archivioita &a = *this->a;
    struct Caso
    {
        ParametriAmbi p;
        int ini, fin, filtro;
    };
    std::vector<Caso> casi;
    const auto aggiungi = [&casi](ParametriAmbi p, int ini, int fin, int filtro) { casi.push_back({p, ini, fin, filtro}); };
    {
        ParametriAmbi p = parametri(0, {true, false, true}, {1, 2, 11});
        aggiungi(p, 0, 0, 0);
        p.fuori90 = true;
        p.prefissato = true;
        p.valore = 45;
        aggiungi(p, 2000, 7370, 4);
    }
    aggiungi(parametri(1, {true, true, true}, {3, 8}), 0, 0, 0);
    {
        ParametriAmbi p = parametri(2, {false, true, false}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
        p.isotopi = true;
        aggiungi(p, 5000, 7000, 3);
        p = parametri(2, {true, false, false}, {4, 9});
        p.prefissato = true;
        p.valore = 12;
        aggiungi(p, 0, 0, 0);
    }
    for (int rel : {3, 4, 5, 6, 7}) {
        ParametriAmbi p = parametri(rel, {false, false, false}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
        aggiungi(p, 0, 0, 0);
        p.isotopi = rel == 4 || rel == 6;
        p.vertibiliEstesi = rel == 3;
        aggiungi(p, 1000, 6000, 2);
    }
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << "caso " << (&c - casi.data()) << " relazione " << c.p.relazione);
        ArchiviReali::impostaRicerca(a, c.ini, c.fin ? std::min(c.fin, a.NumeroEstrazioni) : 0, c.filtro);
        RisultatoAmbi r;
        ASSERT_TRUE(CercaAmbi(a, c.p, r).ok);
        const Rif R = riferimento(a, c.p);
        EXPECT_GT(R.fre, 0);
        EXPECT_EQ(r.frequenza, R.fre);
        EXPECT_EQ(r.ritardo, R.rit);
        EXPECT_EQ(r.storico, R.sto);
        EXPECT_FALSE(r.interrotta);
        const std::vector<Riga> v = righe(r);
        ASSERT_EQ(v.size(), R.righe.size());
        // The program walks r1, p1, p2, r2, q1, q2; the reference r1, r2, p1, ...: the same
        // matches, compared as sets per draw, and the per-draw order of the delays.
        EXPECT_EQ(std::multiset<Riga>(v.begin(), v.end()).size(), v.size());
        std::vector<Riga> x = v, y = R.righe;
        for (auto *w : {&x, &y})
            for (Riga &z : *w)
                z[10] = 0; // the running count depends on the walk
        std::sort(x.begin(), x.end());
        std::sort(y.begin(), y.end());
        ASSERT_EQ(x, y);
        for (std::size_t i = 0; i < v.size(); ++i)
            ASSERT_EQ(v[i][10], (long long)(i + 1));
    }
}

// Examples of the rules on small archives: Bari (1) and the Nazionale (11).
TEST(AmbiParticolari, ExamplesOfTheRules)
{
    TempDataFolder cartella;
    Principale::ImpostaCartellaDati(cartella.path());
    struct Caso
    {
        const char *nome;
        std::array<int, 5> bari, naz;
        int rel;
        std::array<bool, 3> dir;
        bool f90, isotopi, estesi;
        std::array<int, 4> posizioni; // p1, p2 on Bari, q1, q2 on the Nazionale
        int valore;                   // the common value (-1: the match must be absent)
    };
    const Caso casi[] = {
        {"somma 91", {45, 46, 1, 2, 3}, {40, 51, 4, 5, 6}, 0, {true, false, false}, false, false, false, {1, 2, 1, 2}, 91},
        {"somma fuori 90", {45, 46, 1, 2, 3}, {40, 51, 30, 61, 6}, 0, {true, false, false}, true, false, false, {1, 2, 1, 2}, 1},
        {"30-61 fuori 90", {45, 46, 1, 2, 3}, {40, 51, 30, 61, 6}, 0, {true, false, false}, true, false, false, {1, 2, 3, 4}, 1},
        {"30-61 senza", {45, 46, 1, 2, 3}, {40, 51, 30, 61, 6}, 0, {true, false, false}, false, false, false, {1, 2, 3, 4}, 91},
        {"distanza verticale", {10, 5, 20, 6, 7}, {8, 10, 9, 20, 12}, 1, {false, true, false}, false, false, false, {1, 3, 2, 4}, 0},
        {"distanza isotopi", {10, 5, 20, 6, 7}, {8, 10, 9, 20, 12}, 1, {false, true, false}, false, true, false, {1, 3, 2, 4}, -1},
        {"gemelli", {22, 3, 55, 4, 5}, {6, 11, 7, 8, 88}, 4, {}, false, false, false, {1, 3, 2, 5}, 0},
        {"gemelli isotopi", {22, 3, 55, 4, 5}, {6, 11, 7, 8, 88}, 4, {}, false, true, false, {1, 3, 2, 5}, -1},
        {"vertibili 19-11", {19, 11, 2, 3, 4}, {12, 21, 5, 6, 7}, 3, {}, false, false, false, {1, 2, 1, 2}, -1},
        {"vertibili estesi", {19, 11, 2, 3, 4}, {12, 21, 5, 6, 7}, 3, {}, false, false, true, {1, 2, 1, 2}, 0},
        {"vertibili rovesci", {21, 2, 12, 3, 4}, {34, 43, 5, 6, 7}, 3, {}, false, false, false, {1, 3, 1, 2}, 0},
        {"diametrali", {45, 90, 2, 3, 4}, {46, 1, 5, 6, 7}, 6, {}, false, false, false, {1, 2, 1, 2}, 0},
        {"complementari 45", {45, 1, 2, 3, 4}, {44, 46, 5, 6, 7}, 7, {}, false, false, false, {1, 2, 1, 2}, -1},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        auto a = LottoPiccolo::archivio({{c.bari, c.naz}, {{2, 3, 4, 5, 6}, {}}});
        ASSERT_TRUE(a);
        ParametriAmbi p = parametri(c.rel, c.dir, {1, 11});
        p.fuori90 = c.f90;
        p.isotopi = c.isotopi;
        p.vertibiliEstesi = c.estesi;
        RisultatoAmbi r;
        ASSERT_TRUE(CercaAmbi(*a, p, r).ok);
        bool presente = false;
        for (std::size_t i = 0; i < r.uscite.size(); ++i) {
            const Uscita &u = r.uscite[i];
            if (u.ruota == 1 && u.ruota2 == 11 && u.dati[0] == c.posizioni[0] && u.dati[1] == c.posizioni[1]
                && u.dati[2] == c.posizioni[2] && u.dati[3] == c.posizioni[3]) {
                presente = true;
                if (c.rel <= 2) {
                    EXPECT_EQ(r.valori[i][1], c.valore);
                }
            }
        }
        EXPECT_EQ(presente, c.valore >= 0);
        // A draw with matches closes the delay; the second draw (no Nazionale) opens it again.
        EXPECT_EQ(r.ritardo, r.frequenza ? 1 : 2);
    }
    EXPECT_EQ(Corrispondente(6, 45, false), 90);
    EXPECT_EQ(Corrispondente(6, 46, false), 1);
    EXPECT_EQ(Corrispondente(3, 0, true), 0);
    EXPECT_EQ(Corrispondente(7, 90, false), 0);
}

// The partner relations and the twins read no direction: nothing ticked does not refuse
// them; the direction relations and fewer than two wheels are refused.
TEST(AmbiParticolari, RefusalsAndTheRelationsWithoutDirection)
{
    TempDataFolder cartella;
    Principale::ImpostaCartellaDati(cartella.path());
    auto a = LottoPiccolo::archivio({{{12, 21, 1, 2, 3}, {34, 43, 4, 5, 6}}});
    ASSERT_TRUE(a);
    RisultatoAmbi r;
    for (int rel = 0; rel <= 7; ++rel) {
        SCOPED_TRACE(rel);
        const Verifica v = CercaAmbi(*a, parametri(rel, {false, false, false}, {1, 11}), r);
        EXPECT_EQ(v.ok, rel >= 3);
        if (rel == 3) {
            EXPECT_EQ(r.frequenza, 1); // 12-21 and 34-43
        }
        if (!v.ok) {
            EXPECT_TRUE(v.messaggio.contains(QStringLiteral("direzione")));
        }
    }
    const Verifica v = CercaAmbi(*a, parametri(3, {}, {1}), r);
    EXPECT_FALSE(v.ok);
    EXPECT_TRUE(v.messaggio.contains(QStringLiteral("almeno due ruote")));
}

// A scan stopped with Esc keeps the matches found before the stop.
TEST_F(AmbiParticolariReali, AStoppedScanKeepsItsMatches)
{
    cl_00_archivioita &a = *this->a;
    const ParametriAmbi p = parametri(0, {true, true, true}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    FermaSubito ferma;
    RisultatoAmbi r;
    ASSERT_TRUE(CercaAmbi(a, p, r, ferma).ok);
    EXPECT_TRUE(r.interrotta);
    ASSERT_GT(r.uscite.size(), 0U);
    EXPECT_LT(r.ultimaEsaminata, a.finric);
    const int fine = a.finric;
    a.finric = r.ultimaEsaminata;
    const Rif R = riferimento(a, p);
    a.finric = fine;
    EXPECT_EQ(r.frequenza, R.fre);
    EXPECT_EQ(r.ritardo, R.rit);
    EXPECT_EQ(r.storico, R.sto);
    const GrigliaRisultato rap = RapportoAmbi(a, r);
    bool nota = false;
    for (int i = 0; i < rap.celle.rows(); ++i)
        nota = nota || rap.celle.text(i, 0).contains(QStringLiteral("interrotta"));
    EXPECT_TRUE(nota);
    EXPECT_EQ(ListaAmbi(a, r).celle.rows(), int(std::min<std::size_t>(r.uscite.size() + 1, 10001)));
}

} // namespace ambiparticolari_test
