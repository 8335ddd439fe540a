// Presences in the last cycles against a plain reference written here: the active draws from
// finric down to draw 2 are listed newest first, the current cycle takes the first P of them
// and each older cycle the next L, and every selected number is counted on the selected
// wheels (or positions) of those draws; plus the worked values of the description and of a
// range just long enough.
#include "engine/stats/tables/provereali.h"

#include <stats/cycles/presenzeultimicicli.h>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace presenzeultimicicli_test {

using namespace PresenzeUltimiCicli;

struct Caso
{
    const char *nome;
    bool lotto;
    int cicli, durata, posizione;
    int ini = 0, fin = 0; // 0: the whole archive
    int filtro = 0;       // draws whose index is a multiple of it are inactive
    bool jolly = false;
    int gioco = 1;
};

const std::set<int> kNumeri{1, 2, 7, 13, 19, 20, 34, 45, 58, 63, 77, 90};
const std::set<int> kRuote{1, 4, 8, 11};

void prepara(cl_archivio &a, const Caso &k)
{
    ArchiviReali::impostaRicerca(a, k.ini, k.fin, k.filtro);
    for (int n = 1; n <= a.getNN(); ++n)
        a.setNumero(n, kNumeri.count(n) > 0);
    if (a.gioco() == 0)
        for (int w = 1; w <= 11; ++w)
            a.setRuotaSel(w, kRuote.count(w) > 0);
}

struct Atteso
{
    bool sufficienti = false;
    std::vector<int> inizio, fine;               // cycle 1..N
    std::map<std::pair<int, int>, int> presenze; // (number, cycle)
};

Atteso riferimento(const cl_archivio &a, const Caso &k)
{
    std::vector<int> attive; // newest first, draw 1 never reached
    for (int e = a.finric; e >= 2; --e)
        if (a.getEstrProc(e))
            attive.push_back(e);
    Atteso r;
    r.inizio.assign(std::size_t(k.cicli) + 1, 0);
    r.fine.assign(std::size_t(k.cicli) + 1, 0);
    const std::size_t servono = std::size_t(k.posizione + (k.cicli - 1) * k.durata);
    r.sufficienti = attive.size() >= servono;
    if (!r.sufficienti)
        return r;
    for (int c = 1; c <= k.cicli; ++c) {
        const std::size_t da = c == 1 ? 0 : std::size_t(k.posizione + (c - 2) * k.durata);
        const std::size_t a_ = c == 1 ? std::size_t(k.posizione) : da + std::size_t(k.durata);
        r.fine[std::size_t(c)] = attive[da];
        r.inizio[std::size_t(c)] = attive[a_ - 1];
        for (std::size_t i = da; i < a_; ++i) {
            const int e = attive[i];
            for (int n : kNumeri) {
                if (n > a.getNN())
                    continue;
                int volte = 0;
                if (a.gioco() == 0) {
                    for (int w : kRuote)
                        for (int p = 1; p <= 5; ++p)
                            volte += a.getEstratto(e, w, p) == n;
                } else {
                    const int posizioni = a.getNE() + (k.jolly ? a.getNB() : 0);
                    for (int p = 1; p <= posizioni; ++p)
                        volte += a.getEstratto(e, p) == n;
                }
                r.presenze[{n, c}] += volte;
            }
        }
    }
    return r;
}

using PresenzeReali = ArchiviReali::ProvaReale<Caso>;

TEST_P(PresenzeReali, AgreesWithThePlainReference)
{
    const Caso &k = GetParam();
    cl_archivio *g = archivioDelCaso();
    if (g == nullptr)
        FAIL() << "real archive of game " << k.gioco << " missing (the build unpacks data/estrazioni)";
    cl_archivio &a = *g;
    prepara(a, k);
    Opzioni o;
    o.cicli = k.cicli;
    o.durata = k.durata;
    o.posizione = k.posizione;
    o.jolly = k.jolly;
    const Risultato r = Calcola(a, o);
    const Atteso atteso = riferimento(a, k);
    ASSERT_TRUE(atteso.sufficienti) << "the case should have enough draws";
    ASSERT_TRUE(r.sufficienti);
    int totale = 0;
    for (int c = 1; c <= k.cicli; ++c) {
        SCOPED_TRACE(testing::Message() << "cycle " << c);
        EXPECT_EQ(r.inizio[std::size_t(c)], atteso.inizio[std::size_t(c)]);
        EXPECT_EQ(r.fine[std::size_t(c)], atteso.fine[std::size_t(c)]);
        for (int n = 1; n <= a.getNN(); ++n) {
            const auto i = atteso.presenze.find({n, c});
            const int v = i == atteso.presenze.end() ? 0 : i->second;
            EXPECT_EQ(r.presenza(n, c), v) << "number " << n;
            totale += v;
        }
    }
    EXPECT_GT(totale, 0) << "the case should count presences";
    std::vector<int> numeri;
    for (int n : kNumeri)
        if (n <= a.getNN())
            numeri.push_back(n);
    EXPECT_EQ(r.numeri, numeri);
}

INSTANTIATE_TEST_SUITE_P(
    Archivi, PresenzeReali,
    ::testing::Values(Caso{"LottoPredefinito", true, 10, 18, 18},
                      Caso{"LottoPosizione5", true, 12, 18, 5},
                      Caso{"LottoFiltrato", true, 30, 9, 4, 2000, 6000, 7},
                      Caso{"LottoUnCiclo", true, 1, 200, 77, 0, 5000, 3},
                      Caso{"SuperEnaJolly", false, 20, 10, 3, 0, 0, 0, true},
                      Caso{"SuperEnaFiltrato", false, 50, 7, 7, 300, 2500, 6},
                      Caso{"DieciELotto", false, 8, 12, 6, 0, 7000, 5, false, 2},
                      Caso{"WinForLife", false, 40, 24, 11, 0, 5800, 9, false, 6},
                      Caso{"VinciCasa", false, 15, 30, 30, 0, 0, 0, false, 4}),
    [](const auto &i) { return std::string(i.param.nome); });

class PresenzeLotto : public ArchiviReali::ProvaLotto
{
};

// With every draw active the defaults need finric >= 181: the walk must stop above draw 1.
TEST_F(PresenzeLotto, NeedTheirDrawsAboveTheFirst)
{
    for (const auto &[fin, sufficienti] : {std::pair{180, false}, std::pair{181, true}}) {
        ArchiviReali::impostaRicerca(*a, 1, fin);
        const Risultato r = Calcola(*a, Opzioni{});
        EXPECT_EQ(r.sufficienti, sufficienti) << "finric " << fin;
        if (sufficienti) {
            EXPECT_EQ(r.fine[1], 181);
            EXPECT_EQ(r.inizio[1], 164);
            EXPECT_EQ(r.inizio[10], 2);
        }
    }
    // Draws before iniric count when the cycles reach back that far.
    ArchiviReali::impostaRicerca(*a, 150, 181);
    EXPECT_TRUE(Calcola(*a, Opzioni{}).sufficienti);
    // The current cycle of P = 5 spans the newest 5 active draws.
    ArchiviReali::impostaRicerca(*a, 1, 1000);
    Opzioni o;
    o.posizione = 5;
    const Risultato r = Calcola(*a, o);
    EXPECT_EQ(r.fine[1], 1000);
    EXPECT_EQ(r.inizio[1], 996);
    EXPECT_EQ(r.fine[2], 995);
    EXPECT_EQ(r.inizio[2], 978);
}

TEST_F(PresenzeLotto, DescribeTheCurrentCycle)
{
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, w <= 10);
    Opzioni o;
    o.posizione = 5;
    EXPECT_EQ(Descrizione(*a, o),
              QStringLiteral("Ruote: Tu\r\nDurata ciclo: 18\r\nPosizione attuale nel ciclo: 5 (13 estrazioni residue)"));
    o.posizione = 18;
    EXPECT_TRUE(Descrizione(*a, o).endsWith(QStringLiteral(" (ciclo concluso)")));
    EXPECT_EQ(EtichettaTrascina(*a), QStringLiteral("Tu"));
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, true);
}

} // namespace presenzeultimicicli_test
