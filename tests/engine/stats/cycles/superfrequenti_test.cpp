// The super-frequent search against a plain reference written here: presences counted draw by
// draw through the archive, the ranking loop, the formation test rerun from the draws for
// every trial of the reduction, and the final evaluation over every cycle; on the real Lotto
// (whole and filtered), SuperEnalotto and WinForLife archives. Plus the worked values: the
// 12/45 tie, C(h, s) of three formation numbers on one wheel, a range without a whole cycle.
#include "engine/stats/tables/provereali.h"

#include <stats/cycles/superfrequenti.h>

#include <archives/cl_archivio.h>
#include <core/nomi.h>

#include <gtest/gtest.h>

#include <cmath>

namespace superfrequenti_test {

using namespace SuperFrequenti;
using CicliFormazioni::Cicli;
using CicliFormazioni::Modo;

// The plain reference, reading the archive number by number.
struct Riferimento
{
    const cl_archivio &a;
    const Cicli &c;
    int sorte, minimo, garanzia, durata;
    std::vector<int> posizioni;

    std::vector<int> ruote() const
    {
        if (a.gioco() != 0)
            return {0};
        std::vector<int> r;
        for (int w = 1; w <= 11; ++w)
            if (a.getRuotaSel(w))
                r.push_back(w);
        return r;
    }
    int numero(int e, int w, int p) const { return a.gioco() == 0 ? a.getEstratto(e, w, p) : a.getEstratto(e, p); }

    // presenze[n][c], c = 0 the total
    std::vector<std::vector<int>> presenze() const
    {
        std::vector<std::vector<int>> p(91, std::vector<int>(std::size_t(c.numCicli() + 1), 0));
        for (int j = c.iniric; j <= c.finric; ++j) {
            if (c.ciclo(j) == 0)
                continue;
            for (int w : ruote())
                for (int pos : posizioni) {
                    const int n = numero(j, w, pos);
                    if (n > 0 && a.getNumero(n)) {
                        ++p[std::size_t(n)][0];
                        ++p[std::size_t(n)][std::size_t(c.ciclo(j))];
                    }
                }
        }
        return p;
    }

    std::vector<int> graduatoria(const std::vector<std::vector<int>> &p) const
    {
        double quota[91] = {}, tot[91];
        int nsel = 0;
        for (int n = 1; n <= 90; ++n) {
            tot[n] = -1;
            if (n > a.getNN() || !a.getNumero(n))
                continue;
            ++nsel;
            tot[n] = p[std::size_t(n)][0];
            int k = 0;
            for (int cc = 1; cc <= c.numCicli(); ++cc)
                k += p[std::size_t(n)][std::size_t(cc)] > 0;
            quota[n] = double(k) / c.numCicli();
        }
        std::vector<int> g;
        for (int r = 0; r < nsel; ++r) {
            long best = 0;
            int scelto = 0;
            for (int n = 1; n <= std::min(90, a.getNN()); ++n)
                if (double(best) <= quota[n] * 100000 + tot[n]) {
                    best = std::lrint(quota[n] * 100000 + tot[n]);
                    scelto = n;
                }
            g.push_back(scelto);
            quota[scelto] = tot[scelto] = -1;
        }
        return g;
    }

    static long binom(int h, int s)
    {
        if (h < s)
            return 0;
        long r = 1;
        for (int i = 1; i <= s; ++i)
            r = r * (h - s + i) / i;
        return r;
    }

    // The formation test as the rule reads; with tutti every cycle is evaluated.
    bool prova(const std::vector<bool> &f, std::vector<long> &freq, bool tutti = false) const
    {
        freq.assign(std::size_t(c.numCicli()), 0);
        int coperti = 0, prec = 0;
        bool esito = true;
        for (int j = c.iniric; j <= c.finric; ++j) {
            const int cc = c.ciclo(j);
            if (cc == 0 || cc == prec)
                continue;
            prec = cc;
            long fr = 0;
            for (int d = j; d <= j + durata - 1 && d <= c.finric; ++d) {
                if (c.ciclo(d) != cc)
                    continue;
                for (int w : ruote()) {
                    int h = 0;
                    for (int pos : posizioni) {
                        const int n = numero(d, w, pos);
                        h += n != 0 && f[std::size_t(n)];
                    }
                    fr += binom(h, sorte);
                }
            }
            freq[std::size_t(cc - 1)] = fr;
            const bool conta = cc < c.numCicli() || c.ultimoCompleto;
            if (conta && fr >= minimo)
                ++coperti;
            if (garanzia == 100 && conta && fr < minimo) {
                esito = false;
                if (!tutti)
                    return false;
            }
        }
        const int n = c.numCicli() - (c.ultimoCompleto ? 0 : 1);
        return esito && n > 0 && double(coperti) / n >= garanzia / 100.0;
    }
};

struct Caso
{
    const char *nome;
    int gioco;
    Modo modo;
    int durata, passo;
    bool completi;
    int ini, fin, filtro;
    int sorte, minimo, garanzia;
    int posizioni;     // active positions 1..posizioni
    int primoNumero;   // numbers primoNumero..ultimoNumero selected
    int ultimoNumero;
    std::vector<int> ruote; // Lotto wheels (empty: all)
};

class SuperFrequentiReali : public ArchiviReali::ProvaReale<Caso>
{
};

TEST_P(SuperFrequentiReali, AgreeWithThePlainReference)
{
    const Caso &k = GetParam();
    cl_archivio *g = ArchiviReali::archivioGioco(k.gioco);
    if (g == nullptr)
        FAIL() << "real archive of game " << k.gioco << " missing (the build unpacks data/estrazioni)";
    altro = g;
    cl_archivio &a = *g;
    ArchiviReali::impostaRicerca(a, k.ini, k.fin, k.filtro);
    if (a.gioco() == 0)
        for (int w = 1; w <= 11; ++w)
            a.setRuotaSel(w, k.ruote.empty() || std::find(k.ruote.begin(), k.ruote.end(), w) != k.ruote.end());
    for (int n = 1; n <= a.getNN(); ++n)
        a.setNumero(n, n >= k.primoNumero && n <= k.ultimoNumero);
    CicliFormazioni::Opzioni oc;
    oc.modo = k.modo;
    oc.durata = k.durata;
    oc.passo = k.passo;
    oc.completi = k.completi;
    oc.giorno = 15;
    oc.mese = 3;
    oc.meseCiclo = 3;
    const Cicli c = CicliFormazioni::DividiCicli(a, oc);
    ASSERT_GE(c.numCicli(), 3);
    Opzioni o;
    o.sorte = k.sorte;
    o.presenzeMin = k.minimo;
    o.garanzia = k.garanzia;
    o.durata = k.durata;
    Riferimento rif{a, c, k.sorte, k.minimo, k.garanzia, k.durata, {}};
    for (int p = 1; p <= k.posizioni; ++p) {
        o.posizioni[std::size_t(p)] = true;
        rif.posizioni.push_back(p);
    }
    const Dati d = Prepara(a, c, o);
    const Risultato r = Cerca(d);

    const auto pr = rif.presenze();
    for (int n = 1; n <= a.getNN(); ++n)
        for (int cc = 0; cc <= c.numCicli(); ++cc)
            ASSERT_EQ(r.presenze.at(n, cc), pr[std::size_t(n)][std::size_t(cc)]) << n << " ciclo " << cc;
    EXPECT_EQ(r.graduatoria, rif.graduatoria(pr));

    // The reduction with the test rerun for every trial.
    std::vector<bool> f(91, false);
    int nf = 0;
    for (int n = 1; n <= a.getNN(); ++n)
        if (a.getNumero(n)) {
            f[std::size_t(n)] = true;
            ++nf;
        }
    std::vector<int> grad = rif.graduatoria(pr);
    std::vector<long> freq;
    for (bool tolto = true; tolto && nf > 0;) {
        tolto = false;
        for (int i = int(grad.size()) - 1; i >= 0 && !tolto; --i) {
            if (grad[std::size_t(i)] == 0)
                continue;
            std::vector<bool> prova = f;
            prova[std::size_t(grad[std::size_t(i)])] = false;
            if (rif.prova(prova, freq)) {
                f = prova;
                grad[std::size_t(i)] = 0;
                --nf;
                tolto = true;
            }
        }
    }
    (void)rif.prova(f, freq, true);
    for (int n = 1; n <= 90; ++n)
        EXPECT_EQ(r.formazione[std::size_t(n)], f[std::size_t(n)]) << n;
    EXPECT_EQ(r.numeriFormazione, nf);
    EXPECT_EQ(r.ridotta, nf < r.selezionati);
    long totale = 0;
    ASSERT_EQ(r.frequenze.size(), freq.size());
    for (std::size_t i = 0; i < freq.size(); ++i) {
        EXPECT_EQ(r.frequenze[i], freq[i]) << "ciclo " << i + 1;
        totale += freq[i];
    }
    EXPECT_EQ(r.frequenzaTotale, totale);
    EXPECT_TRUE(r.ridotta) << "the case should reduce";

    // Per-number statistics.
    for (int n = 1; n <= a.getNN(); ++n) {
        if (!a.getNumero(n))
            continue;
        const StatisticaNumero s = Statistica(r.presenze, n);
        int pos = 0, mx = 0, corsa = 0;
        for (int cc = 1; cc <= c.numCicli(); ++cc) {
            corsa = pr[std::size_t(n)][std::size_t(cc)] > 0 ? corsa + 1 : 0;
            pos += corsa > 0;
            mx = std::max(mx, corsa);
        }
        EXPECT_EQ(s.fre, pr[std::size_t(n)][0]);
        EXPECT_EQ(s.cpos, pos);
        EXPECT_EQ(s.cneg, c.numCicli() - pos);
        EXPECT_EQ(s.cnsMx, mx);
        EXPECT_EQ(s.cnsAt, corsa) << n;
    }

    // The successes: every draw of every cycle, the formation numbers of each wheel.
    const std::vector<Successo> sx = ElencaSuccessi(d, r.formazione);
    std::size_t i = 0;
    int prec = 0, posto = 0;
    for (int j = c.iniric; j <= c.finric; ++j) {
        if (c.ciclo(j) == 0)
            continue;
        posto = c.ciclo(j) == prec ? posto + 1 : 1;
        prec = c.ciclo(j);
        QString t;
        for (int w : rif.ruote()) {
            QStringList l;
            for (int pos : rif.posizioni) {
                const int n = rif.numero(j, w, pos);
                if (n > 0 && f[std::size_t(n)])
                    l << QString::number(n);
            }
            if (l.size() >= k.sorte)
                t += QStringLiteral("     ") + l.join(QLatin1Char('.')) +
                     (a.gioco() == 0 ? QStringLiteral(" ") + Principale::SiglaRuota(w)
                                     : QStringLiteral(" - ") + Principale::NomeGioco(a.gioco()));
        }
        ASSERT_LT(i, sx.size());
        EXPECT_EQ(sx[i].estrazione, j);
        EXPECT_EQ(sx[i].estrCiclo(), QStringLiteral("%1, ciclo %2").arg(posto).arg(c.ciclo(j)));
        EXPECT_EQ(sx[i].testo, t) << j;
        ++i;
    }
    EXPECT_EQ(i, sx.size());
}

INSTANTIATE_TEST_SUITE_P(
    Archivi, SuperFrequentiReali,
    ::testing::Values(
        Caso{"LottoContinuaAmbo", 0, Modo::Continua, 10, 10, false, 0, 0, 0, 2, 1, 80, 5, 1, 90, {}},
        Caso{"LottoPeriodicaFiltrata", 0, Modo::Periodica, 12, 0, false, 2000, 7000, 4, 1, 2, 100, 3, 1, 40, {2, 7}},
        Caso{"LottoContinuaPassoTerno", 0, Modo::Continua, 20, 25, true, 3000, 0, 0, 3, 1, 60, 5, 10, 70, {1, 4, 9}},
        Caso{"SuperEnaContinua", 1, Modo::Continua, 12, 15, false, 500, 0, 0, 2, 1, 70, 6, 1, 90, {}},
        Caso{"SuperEnaMensileFiltrata", 1, Modo::Mensile, 8, 0, false, 0, 0, 3, 1, 2, 90, 6, 1, 60, {}},
        Caso{"WinForLifeContinua", 6, Modo::Continua, 24, 24, true, 0, 0, 0, 2, 1, 75, 10, 1, 20, {}},
        Caso{"WinForLifeContinuaFiltrata", 6, Modo::Continua, 30, 40, false, 0, 0, 3, 1, 40, 100, 10, 1, 20, {}}),
    [](const auto &i) { return std::string(i.param.nome); });

class SuperFrequentiLotto : public ArchiviReali::ProvaLotto
{
protected:
    void ripristina() override
    {
        ArchiviReali::ripristinaSelezioni(*a);
    }
};

// 12 and 45 both present in 8 of 10 cycles with 9 presences each: 45 ranks first, so 12 is
// the one tried for removal first.
TEST_F(SuperFrequentiLotto, AnExactTieGoesToTheHigherNumber)
{
    for (int n = 1; n <= 90; ++n)
        a->setNumero(n, n == 12 || n == 45 || n == 30);
    Cicli c;
    c.voci.resize(10);
    Dati d;
    d.archivio = a;
    d.cicli = &c;
    Presenze p;
    p.numCicli = 10;
    p.valori.assign(91 * 11, 0);
    auto metti = [&](int n, std::vector<int> v) {
        for (int cc = 1; cc <= 10; ++cc) {
            p.valori[std::size_t(n * 11 + cc)] = v[std::size_t(cc - 1)];
            p.valori[std::size_t(n * 11)] += v[std::size_t(cc - 1)];
        }
    };
    metti(12, {2, 1, 1, 0, 1, 1, 1, 0, 1, 1});
    metti(45, {1, 1, 1, 1, 0, 2, 1, 0, 1, 1});
    metti(30, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(Graduatoria(d, p), (std::vector<int>{30, 45, 12}));
    // One presence fewer for 45: 12 goes before it.
    p.valori[std::size_t(45 * 11)] -= 1;
    EXPECT_EQ(Graduatoria(d, p), (std::vector<int>{30, 12, 45}));
}

// Ambo, three formation numbers drawn together on one wheel: the draw adds C(3, 2) = 3 to its
// cycle; on two wheels once each (C(2, 2) = 1): and no more. The same number on two wheels
// counts twice among the presences.
TEST(SuperFrequentiPiccolo, EachWheelAddsTheCombinationsOfItsFormationNumbers)
{
    TempDataFolder cartella;
    std::vector<std::array<std::array<int, 5>, 12>> estrazioni(4);
    for (auto &e : estrazioni)
        for (int w = 1; w <= 11; ++w)
            e[std::size_t(w)] = {80 + w % 5, 70, 71, 72, 73};
    estrazioni[0][1] = {1, 2, 3, 40, 41};   // Ba: three numbers of {1, 2, 3, 4}
    estrazioni[0][2] = {4, 1, 50, 51, 52};  // Ca: two
    estrazioni[1][3] = {1, 60, 61, 62, 63}; // Fi: one
    auto a = ArchiviReali::lottoPiccolo(cartella, estrazioni);
    ASSERT_TRUE(a);
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, w <= 3);
    for (int n = 1; n <= 90; ++n)
        a->setNumero(n, n <= 4);
    CicliFormazioni::Opzioni oc;
    oc.durata = 2;
    oc.passo = 2;
    const Cicli c = CicliFormazioni::DividiCicli(*a, oc);
    ASSERT_EQ(c.numCicli(), 2);
    Opzioni o;
    o.sorte = 2;
    o.durata = 2;
    o.garanzia = 50;
    for (int p = 1; p <= 5; ++p)
        o.posizioni[std::size_t(p)] = true;
    const Dati d = Prepara(*a, c, o);
    Formazione f{};
    f[1] = f[2] = f[3] = f[4] = true;
    std::vector<int> fr;
    std::int64_t tot = 0;
    EXPECT_TRUE(VerificaFormazione(d, f, fr, tot));
    EXPECT_EQ(fr, (std::vector<int>{4, 0}));
    EXPECT_EQ(tot, 4);
    const Presenze p = RilevaPresenze(d);
    EXPECT_EQ(p.at(1, 0), 3);
    EXPECT_EQ(p.at(1, 1), 3);
    EXPECT_EQ(p.at(4, 1), 1);
}

// Three cycles, the third incomplete: it neither counts nor divides, so one covered cycle of
// the first two meets 50 %. A single incomplete cycle has no counting cycle: the test fails
// without a division and the search is "Riduzione fallita". Under a 100 % guarantee the final
// evaluation still fills every cycle.
TEST_F(SuperFrequentiLotto, AnIncompleteLastCycleNeitherCountsNorDivides)
{
    for (int n = 1; n <= 90; ++n)
        a->setNumero(n, true);
    CicliFormazioni::Opzioni oc;
    oc.durata = 10;
    oc.passo = 10;
    ArchiviReali::impostaRicerca(*a, 5001, 5025);
    const Cicli c = CicliFormazioni::DividiCicli(*a, oc);
    ASSERT_EQ(c.numCicli(), 3);
    ASSERT_FALSE(c.ultimoCompleto);
    Opzioni o;
    o.sorte = 1;
    o.durata = 10;
    o.posizioni[1] = true;
    // The number of the first draw on Bari: present in cycle 1; find its presence elsewhere.
    const int n = a->getEstratto(5001, 1, 1);
    Formazione f{};
    f[std::size_t(n)] = true;
    std::vector<int> fr;
    std::int64_t tot = 0;
    o.garanzia = 50;
    o.presenzeMin = 1;
    Dati d50 = Prepara(*a, c, o);
    const bool passa = VerificaFormazione(d50, f, fr, tot);
    EXPECT_GE(fr[0], 1);
    EXPECT_EQ(passa, true);
    o.garanzia = 100;
    o.presenzeMin = 500; // no cycle reaches it
    Dati d100 = Prepara(*a, c, o);
    Formazione tutti{};
    tutti.fill(true);
    EXPECT_FALSE(VerificaFormazione(d100, tutti, fr, tot, true));
    std::int64_t somma = 0;
    for (int v : fr)
        somma += v;
    EXPECT_EQ(tot, somma);
    EXPECT_GT(fr[2], 0) << "the final evaluation reaches the last cycle";

    ArchiviReali::impostaRicerca(*a, 5001, 5006);
    const Cicli uno = CicliFormazioni::DividiCicli(*a, oc);
    ASSERT_EQ(uno.numCicli(), 1);
    o.garanzia = 50;
    o.presenzeMin = 1;
    const Dati du = Prepara(*a, uno, o);
    EXPECT_FALSE(VerificaFormazione(du, f, fr, tot));
    const Risultato r = Cerca(du);
    EXPECT_FALSE(r.ridotta);
    EXPECT_EQ(r.numeriFormazione, 90);
}

} // namespace superfrequenti_test
