// How many combinations a player's filter keeps: filters of one or more kinds, linked in one
// group or across groups, over small and medium lists, developed and judged one at a time,
// against a plain count that enumerates the combinations and applies each condition by its
// definition; and the same counts from the filter saved and read back.
#include "filtroprove.h"

#include <filter/filtrocompilato.h>

#include "support/tempdatafolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <vector>

namespace conteggi_test {

using Comb = std::vector<int>;
using Regola = std::function<bool(const Comb &)>;

CondizioneFiltro intervalli(int tipo, std::initializer_list<std::pair<int, int>> ammessi)
{
    CondizioneFiltro c = filtroprove::condizioneAperta(tipo);
    int j = 1;
    for (const auto &[a, b] : ammessi) {
        c.IntervalliMin[std::size_t(j)] = a;
        c.IntervalliMax[std::size_t(j)] = b;
        ++j;
    }
    return c;
}

// A kind judged by its tables: the counts allowed, and every run allowed unless given.
CondizioneFiltro tabella(int tipo, std::initializer_list<int> presenze, std::initializer_list<int> serie = {})
{
    CondizioneFiltro c = filtroprove::condizioneAperta(tipo);
    for (int h : presenze)
        c.TabellaPres[std::size_t(h)] = Tristato::Ammesso;
    for (int r = 0; r <= 20; ++r)
        c.TabellaCons[std::size_t(r)] = serie.size() == 0 ? Tristato::Ammesso : Tristato::NonAmmesso;
    for (int r : serie)
        c.TabellaCons[std::size_t(r)] = Tristato::Ammesso;
    return c;
}

// A group under `padre` (0: the root itself) holding the conditions, with its link.
int gruppo(cl_filtro &f, int padre, std::vector<CondizioneFiltro> condizioni, int legame = LegameAND, int minimo = 0,
           int massimo = 0)
{
    int g = 1;
    if (padre > 0) {
        GruppoFiltro gr;
        gr.NomeGruppo = QStringLiteral("G%1").arg(f.numerogruppi() + 1);
        gr.GruppoAttivo = true;
        gr.TabellaRecupero.crea(0, true);
        gr.GruppoPadre = std::int16_t(padre);
        f.Gruppi.push_back(gr);
        ++f.Gruppi[std::size_t(padre)].NumSottogruppi;
        g = f.numerogruppi();
    }
    for (const CondizioneFiltro &c : condizioni)
        f.aggiungiCondizione(g, c);
    GruppoFiltro &gr = f.Gruppi[std::size_t(g)];
    gr.TipoLegame = std::int16_t(legame);
    gr.LegameMin = std::int16_t(minimo);
    gr.LegameMax = std::int16_t(massimo);
    return g;
}

// ---- Plain definitions ----------------------------------------------------------------

int somma(const Comb &a) { return std::accumulate(a.begin(), a.end(), 0); }
int pari(const Comb &a) { return int(std::count_if(a.begin(), a.end(), [](int n) { return n % 2 == 0; })); }
// The longest run of neighbours (in the combination's order) that are all even.
int serieDiPari(const Comb &a)
{
    int migliore = 0, corrente = 0;
    for (int n : a) {
        corrente = n % 2 == 0 ? corrente + 1 : 0;
        migliore = std::max(migliore, corrente);
    }
    return migliore;
}
int coppieConsecutive(const Comb &a)
{
    int n = 0;
    for (std::size_t i = 1; i < a.size(); ++i)
        n += std::abs(a[i] - a[i - 1]) == 1;
    return n;
}
int distanzaMinima(const Comb &a)
{
    int d = 1000;
    for (std::size_t i = 1; i < a.size(); ++i)
        d = std::min(d, std::abs(a[i] - a[i - 1]));
    return d;
}
int rango(const Comb &a) { return *std::max_element(a.begin(), a.end()) - *std::min_element(a.begin(), a.end()); }
// How many different tens (1-10, 11-20, .., 81-90) the numbers fall in.
int decineDistinte(const Comb &a)
{
    std::vector<bool> vista(9, false);
    for (int n : a)
        vista[std::size_t((n - 1) / 10)] = true;
    return int(std::count(vista.begin(), vista.end(), true));
}
int colpi(const Comb &a, std::initializer_list<int> scelti)
{
    int n = 0;
    for (int x : a)
        n += std::find(scelti.begin(), scelti.end(), x) != scelti.end();
    return n;
}
// Neighbours whose later number's tens digit is the earlier one's units digit.
int specchi(const Comb &a)
{
    int n = 0;
    for (std::size_t i = 1; i < a.size(); ++i)
        n += a[i] / 10 == a[i - 1] % 10;
    return n;
}
bool tra(int x, int a, int b) { return a <= x && x <= b; }

// ---- The cases ------------------------------------------------------------------------

struct Caso
{
    const char *nome;
    int ultimo; // the list is 1..ultimo
    int k;
    std::function<void(cl_filtro &)> costruisci;
    Regola tiene;
};

std::vector<Caso> casi()
{
    std::vector<Caso> v;
    v.push_back({"sum in two intervals", 20, 5,
                 [](cl_filtro &f) {
                     CondizioneFiltro c = intervalli(4, {{40, 60}, {70, 75}});
                     c.NumeriScelti.fill(true);
                     gruppo(f, 0, {c});
                 },
                 [](const Comb &a) { return tra(somma(a), 40, 60) || tra(somma(a), 70, 75); }});
    v.push_back({"two or three even numbers, at most two in a row", 20, 5,
                 [](cl_filtro &f) { gruppo(f, 0, {tabella(2, {2, 3}, {0, 1, 2})}); },
                 [](const Comb &a) { return tra(pari(a), 2, 3) && serieDiPari(a) <= 2; }});
    v.push_back({"at most one consecutive pair, odd count 1 or 3, AND", 30, 4,
                 [](cl_filtro &f) { gruppo(f, 0, {tabella(6, {0, 1}), tabella(3, {1, 3})}); },
                 [](const Comb &a) { return coppieConsecutive(a) <= 1 && (4 - pari(a) == 1 || 4 - pari(a) == 3); }});
    v.push_back({"range and least distance over 90 numbers", 90, 3,
                 [](cl_filtro &f) {
                     CondizioneFiltro d = intervalli(8, {{5, 89}});
                     d.ModoCondizione = 1;
                     gruppo(f, 0, {intervalli(7, {{10, 40}}), d});
                 },
                 [](const Comb &a) { return tra(rango(a), 10, 40) && distanzaMinima(a) >= 5; }});
    v.push_back({"four tens or a sum divisible by 7, OR", 40, 4,
                 [](cl_filtro &f) {
                     CondizioneFiltro ud = tabella(11, {4});
                     ud.ValoriDistanze[11] = 0; // natural tens
                     ud.ValoriDistanze[12] = 1; // distinct
                     CondizioneFiltro resto = tabella(5, {0});
                     resto.IntervalliMin[1] = 7;
                     gruppo(f, 0, {ud, resto}, LegameOR);
                 },
                 [](const Comb &a) { return decineDistinte(a) == 4 || somma(a) % 7 == 0; }});
    v.push_back({"exactly two of three conditions (specific link)", 25, 4,
                 [](cl_filtro &f) {
                     CondizioneFiltro s = intervalli(4, {{30, 60}});
                     s.NumeriScelti.fill(true);
                     gruppo(f, 0, {s, tabella(2, {2}), intervalli(7, {{0, 15}})}, Specifico, 2, 2);
                 },
                 [](const Comb &a) {
                     return int(tra(somma(a), 30, 60)) + int(pari(a) == 2) + int(rango(a) <= 15) == 2;
                 }});
    v.push_back({"groups linked by XOR, an inactive condition and a NOT group", 24, 4,
                 [](cl_filtro &f) {
                     CondizioneFiltro s = intervalli(4, {{40, 70}});
                     s.NumeriScelti.fill(true);
                     CondizioneFiltro spenta = tabella(2, {0});
                     spenta.CondizioneAttiva = false;
                     gruppo(f, 1, {s, spenta});
                     gruppo(f, 1, {tabella(6, {1, 2, 3})}, LegameNOT);
                     f.Gruppi[1].TipoLegame = LegameXOR;
                 },
                 [](const Comb &a) { return tra(somma(a), 40, 70) != (coppieConsecutive(a) == 0); }});
    v.push_back({"chosen numbers hit twice, weights of the units summed", 18, 5,
                 [](cl_filtro &f) {
                     DefinizionePesi p;
                     p.NomePeso = QStringLiteral("Unità");
                     for (int n = 1; n <= 90; ++n)
                         p.ValoriPeso[std::size_t(n)] = std::int16_t(n % 10);
                     f.Pesi.push_back(p);
                     CondizioneFiltro fisse = tabella(1, {2});
                     for (int n : {1, 2, 3, 5, 8, 13})
                         fisse.NumeriScelti[std::size_t(n)] = true;
                     CondizioneFiltro unita = intervalli(4, {{10, 20}});
                     unita.IndicePeso = 1;
                     gruppo(f, 0, {fisse, unita});
                 },
                 [](const Comb &a) {
                     int u = 0;
                     for (int n : a)
                         u += n % 10;
                     return colpi(a, {1, 2, 3, 5, 8, 13}) == 2 && tra(u, 10, 20);
                 }});
    v.push_back({"distance of the first and the third number, no mirrored neighbours", 60, 3,
                 [](cl_filtro &f) {
                     CondizioneFiltro d = filtroprove::condizioneAperta(8);
                     d.ModoCondizione = 5;
                     d.Parametro1 = 1;
                     d.Parametro2 = 3;
                     for (int x = 10; x <= 20; ++x)
                         d.ValoriDistanze[std::size_t(x)] = Tristato::Ammesso;
                     gruppo(f, 0, {d, tabella(9, {0})});
                 },
                 [](const Comb &a) { return tra(a[2] - a[0], 10, 20) && specchi(a) == 0; }});
    return v;
}

struct Conti
{
    long sviluppo = 0, una = 0;
};

Conti conta(const cl_filtro &f, int ultimo, int k)
{
    std::vector<std::int16_t> numeri(static_cast<std::size_t>(ultimo));
    std::iota(numeri.begin(), numeri.end(), std::int16_t(1));
    Conti c;
    const CorsaFiltro corsa(f);
    corsa.Sviluppa(numeri, k, [&](std::span<const std::int16_t> comb, std::span<const int>, bool passa) {
        c.sviluppo += passa;
        c.una += corsa.Filtra(comb);
        return true;
    });
    return c;
}

// Every k-combination of 1..ultimo, lexicographically.
long contaPiana(int ultimo, int k, const Regola &tiene)
{
    Comb a(static_cast<std::size_t>(k));
    std::iota(a.begin(), a.end(), 1);
    long n = 0;
    while (true) {
        n += tiene(a);
        int i = k - 1;
        while (i >= 0 && a[std::size_t(i)] == ultimo - k + 1 + i)
            --i;
        if (i < 0)
            return n;
        ++a[std::size_t(i)];
        for (int j = i + 1; j < k; ++j)
            a[std::size_t(j)] = a[std::size_t(j - 1)] + 1;
    }
}

TEST(ConteggiFiltro, KeptCombinationsMatchAPlainCountAndSurviveASave)
{
    TempDataFolder cartella(false);
    filtroprove::Risposte risposte;
    int i = 0;
    for (const Caso &caso : casi()) {
        cl_filtro f;
        caso.costruisci(f);
        ASSERT_EQ(filtroprove::invarianti(f), "") << caso.nome;
        const long atteso = contaPiana(caso.ultimo, caso.k, caso.tiene);
        // Both verdicts occur, so the count says something.
        ASSERT_GT(atteso, 0) << caso.nome;
        ASSERT_LT(atteso, contaPiana(caso.ultimo, caso.k, [](const Comb &) { return true; })) << caso.nome;
        const Conti c = conta(f, caso.ultimo, caso.k);
        EXPECT_EQ(c.sviluppo, atteso) << caso.nome;
        EXPECT_EQ(c.una, atteso) << caso.nome;

        const QString file = cartella.file(QStringLiteral("filtro%1.cdz").arg(++i));
        QString errore;
        ASSERT_TRUE(f.salvaSu(file, &errore)) << errore.toStdString();
        cl_filtro letto;
        ASSERT_TRUE(letto.FileApriFiltro(file)) << risposte.messaggi.join(QLatin1Char('\n')).toStdString();
        const Conti l = conta(letto, caso.ultimo, caso.k);
        EXPECT_EQ(l.sviluppo, atteso) << caso.nome << " (read back)";
        EXPECT_EQ(l.una, atteso) << caso.nome << " (read back)";
    }
    EXPECT_TRUE(risposte.messaggi.isEmpty());
}

} // namespace conteggi_test
