// First delayed numbers against a walk that keeps no board: every wheel's numbers with the
// count of its draws at their last outing and the position they had, the N most delayed
// sorted out of the 90 at every evaluation (longest delay first, then by position), the next
// active draw of the range checked, runs and records counted as described; on the real Lotto
// archive, whole and in filtered sub-ranges, early draws where the Nazionale does not exist.
#include "engine/stats/tables/provereali.h"

#include <stats/delays2/primiritardatari.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace primiritardatari_test {

using namespace PrimiRitardatari;

struct Atteso
{
    int valutazioni = 0, valutazioniSuccesso = 0, successi = 0;
    int ultima = 0, record = 0, dataRecord = 0;
    QString numeriUltima, numeriRecord;
    int distanzaRecord = 0, dataDistanza = 0;
    int distanza = 0;
    QString numeriFine;
};

struct Stato
{
    std::array<int, 12> contate{};
    std::array<std::array<int, 91>, 12> ultima{}, posizione{};
    std::array<std::array<bool, 91>, 12> visto{};

    void estrazione(const cl_archivio &a, int e)
    {
        for (int w = 1; w <= 11; ++w) {
            if (a.getEstratto(e, w, 1) == 0)
                continue;
            ++contate[std::size_t(w)];
            for (int p = 1; p <= 5; ++p) {
                const int x = a.getEstratto(e, w, p);
                ultima[std::size_t(w)][std::size_t(x)] = contate[std::size_t(w)];
                posizione[std::size_t(w)][std::size_t(x)] = p;
                visto[std::size_t(w)][std::size_t(x)] = true;
            }
        }
    }
    // The wheel's numbers out so far, most delayed first; the spread of the first n.
    std::vector<int> primi(int w, int n, int &distanza) const
    {
        std::vector<int> v;
        for (int x = 1; x <= 90; ++x)
            if (visto[std::size_t(w)][std::size_t(x)])
                v.push_back(x);
        const auto &u = ultima[std::size_t(w)];
        const auto &p = posizione[std::size_t(w)];
        std::sort(v.begin(), v.end(), [&](int x, int y) {
            return u[std::size_t(x)] != u[std::size_t(y)] ? u[std::size_t(x)] < u[std::size_t(y)]
                                                          : p[std::size_t(x)] < p[std::size_t(y)];
        });
        v.resize(std::min<std::size_t>(v.size(), std::size_t(n)));
        distanza = v.empty() ? 0 : u[std::size_t(v.back())] - u[std::size_t(v.front())];
        return v;
    }
};

QString testo(const cl_archivio &a, const std::vector<int> &v, int w, int e)
{
    QStringList t;
    for (int x : v) {
        bool preso = false;
        for (int p = 1; p <= 5; ++p)
            preso = preso || (e > 0 && a.getEstratto(e, w, p) == x);
        t << (preso ? QStringLiteral("[%1]").arg(x) : QString::number(x));
    }
    return t.join(QLatin1Char('.'));
}

std::array<Atteso, 12> attesi(const cl_archivio &a, int n, int sorte)
{
    std::array<Atteso, 12> r{};
    Stato s;
    for (int e = 1; e < a.iniric; ++e)
        if (a.getEstrProc(e))
            s.estrazione(a, e);
    for (int e = a.iniric; e < a.finric; ++e) {
        if (!a.getEstrProc(e))
            continue;
        s.estrazione(a, e);
        int dopo = e + 1;
        while (dopo <= a.finric && !a.getEstrProc(dopo))
            ++dopo;
        if (dopo > a.finric)
            continue;
        for (int w = 1; w <= 11; ++w) {
            const auto &visti = s.visto[std::size_t(w)];
            if (a.getEstratto(e, w, 1) == 0 || std::count(visti.begin() + 1, visti.end(), true) < 90)
                continue;
            Atteso &x = r[std::size_t(w)];
            ++x.valutazioni;
            int d = 0;
            const std::vector<int> v = s.primi(w, n, d);
            if (d > x.distanzaRecord) {
                x.distanzaRecord = d;
                x.dataDistanza = e;
            }
            int presi = 0;
            for (int y : v)
                for (int p = 1; p <= 5; ++p)
                    presi += a.getEstratto(dopo, w, p) == y;
            if (presi < sorte)
                continue;
            const int corsa = x.valutazioni - x.valutazioniSuccesso - 1;
            ++x.successi;
            x.ultima = dopo;
            x.numeriUltima = testo(a, v, w, dopo);
            if (corsa > x.record) {
                x.record = corsa;
                x.dataRecord = dopo;
                x.numeriRecord = x.numeriUltima;
            }
            x.valutazioniSuccesso = x.valutazioni;
        }
    }
    Stato fine;
    for (int e = 1; e <= a.finric; ++e)
        if (a.getEstrProc(e))
            fine.estrazione(a, e);
    for (int w = 1; w <= 11; ++w)
        r[std::size_t(w)].numeriFine = testo(a, fine.primi(w, n, r[std::size_t(w)].distanza), w, 0);
    return r;
}

struct Caso
{
    const char *nome;
    int n, sorte;
    int ini = 0, fin = 0, filtro = 0;
};

class PrimiRitardatariReale : public ArchiviReali::ProvaReale<Caso>
{
};

TEST_P(PrimiRitardatariReale, OgniRuotaComeLaCamminata)
{
    const Caso &k = GetParam();
    cl_archivio &a = *s->lotto;
    ArchiviReali::impostaRicerca(a, k.ini, k.fin, k.filtro);
    const Risultato r = Calcola(a, k.n, k.sorte);
    ASSERT_FALSE(r.interrotto);
    const std::array<Atteso, 12> at = attesi(a, k.n, k.sorte);
    for (int w = 1; w <= 11; ++w) {
        const Ruota &g = r.ruote[std::size_t(w)];
        const Atteso &e = at[std::size_t(w)];
        const std::string dove = std::to_string(w);
        EXPECT_EQ(g.esiti.contate, e.valutazioni) << dove;
        EXPECT_EQ(g.esiti.ritardo(), e.valutazioni - e.valutazioniSuccesso) << dove;
        EXPECT_EQ(g.esiti.frequenza, e.successi) << dove;
        EXPECT_EQ(g.esiti.estrazioneUltima, e.ultima) << dove;
        EXPECT_EQ(g.esiti.record, e.record) << dove;
        EXPECT_EQ(g.esiti.estrazioneRecord, e.dataRecord) << dove;
        EXPECT_EQ(g.ultima.testo(), g.esiti.frequenza ? e.numeriUltima : QString()) << dove;
        EXPECT_EQ(g.record.testo(), e.dataRecord ? e.numeriRecord : QString()) << dove;
        EXPECT_EQ(g.distanzaRecord, e.distanzaRecord) << dove;
        EXPECT_EQ(g.estrazioneDistanza, e.dataDistanza) << dove;
        EXPECT_EQ(g.distanza, e.distanza) << dove;
        EXPECT_EQ(g.fine.testo(), e.numeriFine) << dove;
        // The whole archive: every wheel evaluated, with successes and a record closed.
        if (k.ini == 0) {
            EXPECT_GT(g.esiti.frequenza, 0) << dove;
            EXPECT_GT(g.esiti.estrazioneRecord, 0) << dove;
            EXPECT_EQ(g.fine.quanti, k.n) << dove;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lotto, PrimiRitardatariReale,
                         ::testing::Values(Caso{"CinqueAmbo", 5, 2}, Caso{"UnoAmbataFiltrato", 1, 1, 2000, 7000, 3},
                                           Caso{"VentiTerno", 20, 3, 6000, 7370},
                                           Caso{"DieciAmboPrimaDelNazionale", 10, 2, 1, 1500, 4},
                                           Caso{"TreTernoFine", 3, 3, 7300, 7370},
                                           Caso{"UnaSolaEstrazione", 5, 2, 7370, 7370}),
                         [](const auto &i) { return std::string(i.param.nome); });

// The text of a play: the drawn numbers in brackets.
TEST(PrimiRitardatari, TestoDellaGiocata)
{
    Giocata g;
    for (int x : {12, 34, 56, 78, 90})
        g.numeri[std::size_t(g.quanti++)] = std::uint8_t(x);
    g.presi = 0b10010;
    EXPECT_EQ(g.testo(), QStringLiteral("12.[34].56.78.[90]"));
    EXPECT_EQ(Giocata{}.testo(), QString());
}

// The early archive: the Nazionale never complete is never evaluated; a board at the end that
// holds fewer than N numbers gives only those.
TEST(PrimiRitardatari, RuotaIncompleta)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    cl_archivio &a = *ArchiviReali::caricati().lotto;
    ArchiviReali::impostaRicerca(a, 1, 30);
    const Risultato r = Calcola(a, 20, 2);
    for (int w = 1; w <= 11; ++w)
        EXPECT_EQ(r.ruote[std::size_t(w)].esiti.contate, 0) << w;
    // 30 draws of five numbers: at most 90 numbers seen on a regional wheel, none on the
    // Nazionale before it existed.
    EXPECT_EQ(r.ruote[11].fine.quanti, 0);
    EXPECT_EQ(r.ruote[11].fine.testo(), QString());
    EXPECT_EQ(r.ruote[11].distanza, 0);
    // Three draws: fifteen numbers on Bari at most, all shown, oldest first.
    ArchiviReali::impostaRicerca(a, 1, 3);
    const Risultato tre = Calcola(a, 20, 2);
    const Giocata &bari = tre.ruote[1].fine;
    ASSERT_EQ(bari.quanti, 15);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(bari.numeri[std::size_t(i)], a.getEstratto(1, 1, i + 1));
        EXPECT_EQ(bari.numeri[std::size_t(10 + i)], a.getEstratto(3, 1, i + 1));
    }
    EXPECT_EQ(tre.ruote[1].distanza, 2);
    ArchiviReali::impostaRicerca(a);
}

} // namespace primiritardatari_test
