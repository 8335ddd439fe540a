// The one-pass explosion, pairings and wheel detail against the formation statistics of
// each combination (clFormazione::calcolaStat, one pass per combination) and plain loops,
// on the real Lotto and SuperEnalotto archives, whole range and a filtered sub-range.
#include "../tables/provereali.h"

#include <stats/search/combinazioniricerca.h>
#include <stats/search/ricercaformazioni.h>
#include <core/combinatoria.h>
#include <usertables/clformazione.h>

#include "support/tempdatafolder.h"
#include "support/testpaths.h"

#include <gtest/gtest.h>

using namespace RicercaArchivio;

namespace combinazioniricerca_test {

struct Caso
{
    QString testo;
    int sorte;
    std::vector<int> posizioni; // selected, 1-based
    std::vector<int> ruote;
    int ini, fin, filtro;
};

void prepara(cl_archivio &a, const Caso &c)
{
    ArchiviReali::impostaRicerca(a, c.ini, c.fin, c.filtro);
}

Risultato risultato(const cl_archivio &a, const Caso &c)
{
    Parametri p;
    p.testo = c.testo;
    p.sorte = c.sorte;
    const int tot = a.gioco() == 0 ? 5 : a.getNE() + a.getNB() + a.getNX();
    for (int i = 1; i <= tot; ++i)
        p.posizioni << (std::find(c.posizioni.begin(), c.posizioni.end(), i) != c.posizioni.end());
    for (int w : c.ruote)
        p.ruote[std::size_t(w)] = true;
    Risultato r;
    const Verifica v = Prepara(a, p, r);
    EXPECT_TRUE(v.ok) << v.messaggio.toStdString();
    return r;
}

// The statistics of one combination as clFormazione gives them.
StatCombinazione riferimento(const cl_archivio &a, const Caso &c, const Maschera90 &numeri)
{
    clFormazione f;
    f.Reset();
    const int tot = a.gioco() == 0 ? 5 : a.getNE() + a.getNB() + a.getNX();
    for (int i = 1; i <= tot; ++i)
        f.setPosizione(i, std::find(c.posizioni.begin(), c.posizioni.end(), i) != c.posizioni.end());
    for (int w : c.ruote)
        f.setRuota(w, true);
    for (int n = 1; n <= 90; ++n)
        if (numeri.contiene(n))
            f.addNum(n);
    const int sorte = a.gioco() == 0 && c.sorte == kAmbetto ? 11 : c.sorte;
    f.calcolaStat(sorte, 0, 0, a.gioco());
    return {numeri, f.ritardo, f.frequenza, f.storico, f.dataultimo, f.datastorico};
}

void confronta(const cl_archivio &a, const Caso &c, const std::vector<StatCombinazione> &righe)
{
    long long frequenze = 0;
    for (const StatCombinazione &s : righe) {
        const StatCombinazione x = riferimento(a, c, s.numeri);
        const auto v = [](const StatCombinazione &y) {
            return std::array<long long, 5>{y.ritardo, y.frequenza, y.storico, y.dataultimo, y.datastorico};
        };
        ASSERT_EQ(v(s), v(x)) << s.numeri.lo << " " << s.numeri.hi;
        frequenze += s.frequenza;
    }
    EXPECT_GT(frequenze, 0);
}

// The archives set as the program's ones during the test.
class CombinazioniReali : public ArchiviReali::ProvaDueGiochi
{
protected:
    void SetUp() override
    {
        ProvaDueGiochi::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ArchiviReali::installati();
    }
    void TearDown() override
    {
        ProvaDueGiochi::TearDown();
        ArchiviReali::disinstalla();
    }
};

const std::vector<int> kTutte = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

} // namespace combinazioniricerca_test

namespace combinazioniricerca_test {

TEST_F(CombinazioniReali, ExplosionAgreesWithEachCombinationsStatistics)
{
    const Caso lotto[] = {
        {QStringLiteral("3.11.17.25.33.41.49.57.65.73.81.89"), 3, {1, 2, 3, 4, 5}, kTutte, 0, 0, 0},
        {QStringLiteral("1.2.10.11.45.46.89.90"), kAmbetto, {1, 2, 3, 4, 5}, {1, 5, 11}, 0, 0, 0},
        {QStringLiteral("5.12.33.47.60.71"), 2, {1, 3, 5}, {2, 4, 6}, 1500, 6000, 7},
        {QStringLiteral("8.18.28"), 1, {1, 2, 3, 4, 5}, {3}, 0, 0, 0},
    };
    for (const Caso &c : lotto) {
        SCOPED_TRACE(c.testo.toStdString());
        prepara(*s->lotto, c);
        const Risultato r = risultato(*s->lotto, c);
        std::vector<StatCombinazione> righe;
        ASSERT_TRUE(Esplodi(*s->lotto, r, 0, righe));
        const int n = r.formazioni[0].numeri.conta();
        const int k = c.sorte == kAmbetto ? 2 : c.sorte;
        ASSERT_EQ(std::int64_t(righe.size()), std::llround(Principale::Combinazioni(n, k)));
        confronta(*s->lotto, c, righe);
    }
    const Caso superena = {QStringLiteral("4.9.16.25.36.49.64.81"), 2, {1, 2, 3, 4, 5, 6, 7}, {}, 100, 2800, 5};
    prepara(*s->superena, superena);
    const Risultato r = risultato(*s->superena, superena);
    std::vector<StatCombinazione> righe;
    ASSERT_TRUE(Esplodi(*s->superena, r, 0, righe));
    ASSERT_EQ(righe.size(), 28U);
    confronta(*s->superena, superena, righe);
}

TEST_F(CombinazioniReali, PairingsAgreeWithEachPairingsStatistics)
{
    const Caso lotto[] = {
        {QStringLiteral("5.12"), 2, {1, 2, 3, 4, 5}, kTutte, 0, 0, 0},
        {QStringLiteral("5.12.33"), 3, {1, 2, 3, 4, 5}, {1, 2, 11}, 2000, 0, 3},
        {QStringLiteral("44.45"), kAmbetto, {1, 2, 3, 4, 5}, {7, 8}, 0, 0, 0},
    };
    for (const Caso &c : lotto) {
        SCOPED_TRACE(c.testo.toStdString());
        prepara(*s->lotto, c);
        const Risultato r = risultato(*s->lotto, c);
        std::vector<StatCombinazione> righe;
        ASSERT_TRUE(Abbina(*s->lotto, r, 0, righe));
        ASSERT_EQ(int(righe.size()), 90 - r.formazioni[0].numeri.conta());
        confronta(*s->lotto, c, righe);
    }
    const Caso superena = {QStringLiteral("7.14.21.28.35"), 3, {1, 2, 3, 4, 5, 6, 7}, {}, 0, 0, 0};
    prepara(*s->superena, superena);
    const Risultato r = risultato(*s->superena, superena);
    std::vector<StatCombinazione> righe;
    ASSERT_TRUE(Abbina(*s->superena, r, 0, righe));
    ASSERT_EQ(righe.size(), 85U);
    confronta(*s->superena, superena, righe);
}

TEST_F(CombinazioniReali, PairingsOfAFormationHoldingEveryNumberAreEmpty)
{
    QStringList tutti;
    for (int n = 1; n <= 90; ++n)
        tutti << QString::number(n);
    const Caso c = {tutti.join(QLatin1Char('.')), 2, {1, 2, 3, 4, 5}, {1}, 7000, 0, 0};
    prepara(*s->lotto, c);
    const Risultato r = risultato(*s->lotto, c);
    std::vector<StatCombinazione> righe;
    EXPECT_TRUE(Abbina(*s->lotto, r, 0, righe));
    EXPECT_TRUE(righe.empty());
    const GrigliaRisultato g = GrigliaAbbinamenti(*s->lotto, r, NullProgress::instance());
    EXPECT_EQ(g.celle.rows(), 1);
}

TEST_F(CombinazioniReali, WheelDetailAgreesWithPlainLoops)
{
    const Caso c = {QStringLiteral("1.2.3.4.5.6;77.78"), 2, {1, 2, 4}, kTutte, 300, 0, 4};
    prepara(*s->lotto, c);
    const Risultato r = risultato(*s->lotto, c);
    const GrigliaRisultato g = DettaglioRuote(*s->lotto, r);
    const cl_archivio &a = *s->lotto;
    // Plain rule, wheel by wheel and for Bari..Venezia together.
    for (int riga = 1; riga <= 12; ++riga) {
        const int x = riga <= 10 ? riga : (riga == 11 ? 0 : 11);
        int contate = 0, ultima = 0, massimo = 0, estrUlt = 0, estrMax = 0;
        long long fre = 0;
        for (int e = a.iniric; e <= a.finric; ++e) {
            if (!a.getEstrProc(e))
                continue;
            if (x != 0 && a.getEstratto(e, x, 1) < 1)
                continue;
            ++contate;
            bool colpo = false;
            for (int w = (x == 0 ? 1 : x); w <= (x == 0 ? 10 : x); ++w) {
                if (a.getEstratto(e, w, 1) < 1)
                    continue;
                for (const QString &f : c.testo.split(QLatin1Char(';'))) {
                    int h = 0;
                    for (int p : c.posizioni)
                        h += f.split(QLatin1Char('.')).contains(QString::number(a.getEstratto(e, w, p)));
                    if (h >= 2) {
                        colpo = true;
                        fre += h * (h - 1) / 2;
                    }
                }
            }
            if (colpo) {
                if (contate - ultima - 1 > massimo) {
                    massimo = contate - ultima - 1;
                    estrMax = e;
                }
                ultima = contate;
                estrUlt = e;
            }
        }
        SCOPED_TRACE(riga);
        EXPECT_EQ(g.celle.text(riga, 1), QString::number(contate - ultima));
        EXPECT_EQ(g.celle.text(riga, 2), QString::number(massimo + Principale::RitStorico()));
        EXPECT_EQ(g.celle.text(riga, 3), QString::number(fre));
        EXPECT_EQ(g.celle.text(riga, 4), estrUlt ? a.StrData(estrUlt) : QStringLiteral("-"));
        EXPECT_EQ(g.celle.text(riga, 5), estrMax ? a.StrData(estrMax) : QStringLiteral("-"));
    }
}

} // namespace combinazioniricerca_test
