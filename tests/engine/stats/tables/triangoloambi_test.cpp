// The triangle of pairs on the real archives of every game against
// plain loops over the draws read one number at a time.
#include "archivireali.h"
#include "provereali.h"

#include <stats/tables/tabelleambi.h>
#include <stats/tables/triangoloambi.h>

#include <gtest/gtest.h>


namespace triangoloambi_test {

using namespace TabelleAmbi;

struct Caso
{
    const char *nome;
    int gioco;
    int ruota;
    int sorte;
    bool jolly;
    int ini = 0, fin = 0; // 0 = whole archive
    int filtro = 0;       // draws whose index is a multiple of it are inactive
};

// Plain reference: 91 x 91 tables, every pair hit visited in draw order.
void riferimento(const cl_archivio &a, const Caso &k, Triangolo &t)
{
    const int nn = a.getNN();
    std::vector<std::vector<int>> last(91, std::vector<int>(91, 0)), rec = last, fre = last;
    int c = 0;
    const bool lotto = k.gioco == 0;
    const int P = lotto ? 5 : a.getNE() + (k.jolly ? a.getNB() : 0);
    auto numero = [&](int e, int p) { return lotto ? a.getEstratto(e, k.ruota, p) : a.getEstratto(e, p); };
    auto colpo = [&](int x, int y) {
        const int p = std::min(x, y), q = std::max(x, y);
        rec[p][q] = std::max(rec[p][q], c - last[p][q] - 1);
        last[p][q] = c;
        ++fre[p][q];
    };
    for (int e = a.iniric; e <= a.finric; ++e) {
        if (!a.getEstrProc(e) || numero(e, 1) == 0)
            continue;
        ++c;
        for (int p = 1; p <= P; ++p) {
            const int x = numero(e, p);
            if (k.sorte == Ambata) {
                for (int n = 1; n <= nn; ++n)
                    if (n != x)
                        colpo(n, x);
                continue;
            }
            for (int q = p + 1; q <= P; ++q)
                colpo(x, numero(e, q));
        }
    }
    t.nn = nn;
    t.contatore = c;
    t.Rc.assign(1, 0);
    t.Sto.assign(1, 0);
    t.Fre.assign(1, 0);
    for (int x = 1; x < nn; ++x)
        for (int y = x + 1; y <= nn; ++y) {
            t.Rc.push_back(c - last[x][y]);
            t.Sto.push_back(rec[x][y]);
            t.Fre.push_back(fre[x][y]);
        }
}

TEST(TriangoloReale, EveryPairMatchesThePlainLoops)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    REQUIRE_SHARED_DATA("superenalotto.txt");
    REQUIRE_ALTRI_GIOCHI();
    ArchiviReali::Caricati &s = ArchiviReali::caricati();
    const Caso casi[] = {
        {"Bari, ambo", 0, 1, Ambo, false},
        {"Nazionale, ambata", 0, 11, Ambata, false, 0, 0, 0},
        {"Venezia filtrato", 0, 10, Ambo, false, 1500, 5000, 6},
        {"SuperEnalotto con il Jolly", 1, 0, Ambo, true},
        {"SuperEnalotto senza il Jolly, ambata", 1, 0, Ambata, false, 100, 2000, 4},
        {"EuroJackpot", 5, 0, Ambo, false},
        {"10eLotto filtrato", 2, 0, Ambo, false, 6000, 7300, 5},
        {"SiVinceTutto, ambata", 3, 0, Ambata, false, 20, 500, 3},
        {"VinciCasa filtrato", 4, 0, Ambo, false, 700, 3400, 4},
        {"WinForLife filtrato", 6, 0, Ambo, true, 500, 5900, 7},
        {"MillionDay, ambata filtrato", 7, 0, Ambata, false, 900, 4300, 6},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.nome);
        cl_archivio *archivio = ArchiviReali::archivioGioco(k.gioco);
        ASSERT_NE(archivio, nullptr);
        cl_archivio &a = *archivio;
        a.attivaTutte();
        a.iniric = k.ini ? k.ini : 1;
        a.finric = k.fin ? k.fin : a.NumeroEstrazioni;
        if (k.filtro)
            for (int e = k.filtro; e <= a.NumeroEstrazioni; e += k.filtro)
                a.setEstrProc(e, false);
        for (int n = 1; n <= a.getNN(); ++n)
            a.setNumero(n, n % 3 != 0); // the selection plays no part
        Triangolo t, r;
        CalcolaTriangolo(a, k.ruota, k.sorte, k.jolly, t);
        riferimento(a, k, r);
        EXPECT_EQ(t.nn, r.nn);
        EXPECT_EQ(t.contatore, r.contatore);
        EXPECT_EQ(t.Rc, r.Rc);
        EXPECT_EQ(t.Sto, r.Sto);
        EXPECT_EQ(t.Fre, r.Fre);
        ArchiviReali::ripristinaSelezioni(a);
    }
    // The Nazionale before it existed: no counted draw, every delay 0.
    s.lotto->iniric = 1;
    s.lotto->finric = 500;
    Triangolo t;
    CalcolaTriangolo(*s.lotto, 11, Ambo, false, t);
    EXPECT_EQ(t.contatore, 0);
    EXPECT_EQ(*std::max_element(t.Rc.begin(), t.Rc.end()), 0);
}

} // namespace triangoloambi_test
