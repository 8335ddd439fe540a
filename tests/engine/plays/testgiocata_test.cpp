// The quick test of a play against a brute-force walk written here over the real archive of
// every game (and the 10eLotto drawn from the Lotto): every draw from the first, skipped while
// inactive or dated before the start, read through getEstratto; the listing row by row with
// its green results, the summary, the checks that refuse a run; starts across the archive,
// with a draws filter, and running past the last draw.
#include "engine/stats/tables/archivireali.h"

#include <core/nomi.h>
#include <plays/testgiocata.h>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace testgiocata_test {

using TestGiocata::Giocata;

struct Riga
{
    QString c0, c1, c2, c3, c4;
    bool verde = false;
};

struct Atteso
{
    std::vector<Riga> righe;
    QString riepilogo;
};

QString due(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

double giorno(int gioco, double d) { return gioco == 6 || gioco == 2 ? d : std::floor(d); }

Atteso cammina(const cl_archivio &a, const Giocata &g)
{
    Atteso at;
    const int gioco = a.gioco();
    const int D = g.durata;
    const int ne = a.getNE(), nb = a.getNB(), nx = a.getNX();
    int colpo = 0, positive = 0;
    const QString su = QStringLiteral(" su ") + QString::number(D);
    for (int e = 1; e <= a.NumeroEstrazioni; ++e) {
        if (!a.getEstrProc(e))
            continue;
        if (giorno(gioco, a.getData(e)) < giorno(gioco, g.inizio))
            continue;
        ++colpo;
        bool positivo = false;
        if (gioco == 0) {
            std::vector<int> ruote;
            if (g.ruota == 0)
                for (int w = 1; w <= 10; ++w)
                    ruote.push_back(w);
            else
                ruote.push_back(g.ruota);
            for (int w : ruote) {
                QStringList presi;
                for (int p = 1; p <= 5; ++p) {
                    const int v = a.getEstratto(e, w, p);
                    if (g.posizioni[p] && v >= 1 && g.numeri[v])
                        presi << due(v);
                }
                const QString base = QString::number(colpo) + su;
                if (!presi.isEmpty()) {
                    positivo = true;
                    const char *sigle[] = {"", "M", "A", "T", "Q", "C"};
                    at.righe.push_back({base, a.StrData(e), Principale::SiglaRuota(w), a.StringaEstr(e, w, "."),
                                        QLatin1String(sigle[presi.size()]) + QStringLiteral(" - ") + presi.join(QLatin1Char('.'))});
                } else if (g.negativi && g.ruota != 0) {
                    at.righe.push_back({base, a.StrData(e), Principale::SiglaRuota(w), a.StringaEstr(e, w, "."), QStringLiteral("Negativo.")});
                }
            }
        } else {
            QStringList presi, extra;
            for (int p = 1; p <= ne + nb; ++p) {
                const int v = a.getEstratto(e, p);
                if (g.posizioni[p] && v >= 1 && v < g.numeri.size() && g.numeri[v])
                    presi << due(v);
            }
            for (int p = ne + nb + 1; p <= ne + nb + nx; ++p) {
                const int v = a.getEstratto(e, p);
                if (v >= 1 && (v == g.extra1 || (nx == 2 && v == g.extra2)))
                    extra << due(v);
            }
            positivo = presi.size() >= a.getSORTEVINCMIN() || !extra.isEmpty();
            QString esito;
            if (!presi.isEmpty())
                esito = QString::number(presi.size()) + QStringLiteral(" [") + presi.join(QLatin1Char('.')) + QStringLiteral("]");
            if (positivo && !extra.isEmpty())
                esito += QStringLiteral(" ") + Principale::NomeExtra(gioco) + QStringLiteral(" [") + extra.join(QLatin1Char('.')) + QStringLiteral("]");
            if (!positivo)
                esito = presi.isEmpty() ? QStringLiteral("Negativo.") : esito + QStringLiteral(" Negativo.");
            if (positivo || g.negativi)
                at.righe.push_back({QString::number(colpo) + su, a.StrData(e), Principale::SiglaGioco(gioco), a.StringaEstr(e), esito});
        }
        if (positivo) {
            ++positive;
            if (!at.righe.empty() && at.righe.back().c0 == QString::number(colpo) + su)
                at.righe.back().verde = true;
        }
        if (colpo == D)
            break;
    }
    if (colpo < D) {
        at.righe.push_back({QString::number(colpo + 1) + su, {}, {}, {}, QStringLiteral("in corso")});
        at.riepilogo = QStringLiteral("Gioco in corso: %1 giocate positive su %2 (durata: %3)").arg(positive).arg(colpo).arg(D);
    } else {
        at.riepilogo = QStringLiteral("Gioco terminato: %1 giocate positive su %2").arg(positive).arg(colpo);
    }
    return at;
}

void confronta(const cl_archivio &a, const Giocata &g)
{
    const TestGiocata::Esito esito = TestGiocata::Esegui(a, g);
    const Atteso at = cammina(a, g);
    ASSERT_FALSE(esito.errore) << esito.avviso.toStdString();
    EXPECT_EQ(esito.avviso, at.riepilogo);
    const GridSnapshot &gr = esito.griglia;
    ASSERT_EQ(gr.rows(), int(at.righe.size()) + 1);
    for (int r = 1; r < gr.rows(); ++r) {
        const Riga &x = at.righe[std::size_t(r - 1)];
        ASSERT_EQ(gr.text(r, 0), x.c0) << r;
        ASSERT_EQ(gr.text(r, 1), x.c1) << r;
        ASSERT_EQ(gr.text(r, 2), x.c2) << r;
        ASSERT_EQ(gr.text(r, 3), x.c3) << r;
        ASSERT_EQ(gr.text(r, 4), x.c4) << r;
        ASSERT_EQ(gr.foreColor(r, 4), x.verde ? Vb::RGB(100, 200, 100) : 0u) << r;
        ASSERT_EQ(gr.backColor(r, 1), Vb::RGB(222, 222, 222));
    }
}

// A random play of the game: a count of numbers it allows, some positions off, extra values.
Giocata giocata(const cl_archivio &a, std::mt19937 &caso, bool tuttePosizioni)
{
    Giocata g;
    const int nn = a.getNN();
    g.numeri = QList<bool>(nn + 1, false);
    const int quanti = std::uniform_int_distribution<int>(a.getNMINDASEL(), a.getNMAXDASEL())(caso);
    for (int k = 0; k < quanti;) {
        const int v = std::uniform_int_distribution<int>(1, nn)(caso);
        if (!g.numeri[v]) {
            g.numeri[v] = true;
            ++k;
        }
    }
    const int pos = a.getNE() + a.getNB();
    g.posizioni = QList<bool>(pos + 1, true);
    if (!tuttePosizioni)
        for (int p = 1; p <= pos; ++p)
            g.posizioni[p] = std::uniform_int_distribution<int>(0, 3)(caso) > 0;
    if (a.getNX() > 0) {
        g.extra1 = std::uniform_int_distribution<int>(a.getNX() == 2 ? 0 : 1, a.getNNX())(caso);
        if (a.getNX() == 2)
            do
                g.extra2 = std::uniform_int_distribution<int>(0, a.getNNX())(caso);
            while (g.extra2 == g.extra1 && g.extra1 > 0);
    }
    return g;
}

class TestRapido : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        REQUIRE_SHARED_DATA("superenalotto.txt");
        REQUIRE_ALTRI_GIOCHI();
    }
    void TearDown() override
    {
        for (int gioco = 0; gioco < 8; ++gioco)
            if (cl_archivio *a = ArchiviReali::archivioGioco(gioco))
                ArchiviReali::impostaRicerca(*a);
    }
};

TEST_F(TestRapido, EveryGamesListingAgreesWithTheBruteForceWalk)
{
    std::mt19937 caso(58);
    for (int gioco = 0; gioco < 8; ++gioco) {
        cl_archivio *a = ArchiviReali::archivioGioco(gioco);
        ASSERT_TRUE(a) << gioco;
        for (int filtro : {0, 3}) {
            ArchiviReali::impostaRicerca(*a, 0, 0, filtro);
            const int n = a->NumeroEstrazioni;
            for (int e : {1, n / 7, n / 3, n / 2, 4 * n / 5, n - 40, n - 3, n}) {
                for (int durata : {1, 37, 100}) {
                    for (bool negativi : {false, true}) {
                        Giocata g = giocata(*a, caso, durata != 37);
                        // A start between two draws as well as on one (half a day, or half an hour).
                        g.inizio = a->getData(std::max(1, e)) - (durata == 100 ? (gioco == 6 ? 0.02 : 0.5) : 0);
                        g.durata = durata;
                        g.negativi = negativi;
                        if (gioco == 0)
                            g.ruota = std::array<int, 5>{1, 5, 11, 0, 8}[std::size_t(caso() % 5)];
                        SCOPED_TRACE(testing::Message() << "game " << gioco << " filter " << filtro << " start " << e
                                                        << " duration " << durata << " negatives " << negativi << " wheel " << g.ruota);
                        confronta(*a, g);
                        if (HasFatalFailure())
                            return;
                    }
                }
            }
        }
    }
}

TEST_F(TestRapido, TheCasesOfTheLottoAndTheOtherGames)
{
    cl_archivio &a = *ArchiviReali::archivioGioco(0);
    // Find a draw where Bari has two numbers: play them on Bari for one draw.
    const int e = a.NumeroEstrazioni - 50;
    const int x = a.getEstratto(e, 1, 2), y = a.getEstratto(e, 1, 4);
    Giocata g;
    g.numeri = QList<bool>(91, false);
    g.numeri[x] = g.numeri[y] = true;
    g.posizioni = QList<bool>(6, true);
    g.inizio = a.getData(e);
    g.ruota = 1;
    TestGiocata::Esito r = TestGiocata::Esegui(a, g);
    ASSERT_EQ(r.griglia.rows(), 2);
    EXPECT_EQ(r.griglia.text(1, 0), QStringLiteral("1 su 1"));
    EXPECT_EQ(r.griglia.text(1, 2), QStringLiteral("Ba"));
    EXPECT_EQ(r.griglia.text(1, 4), QStringLiteral("A - ") + due(x) + QLatin1Char('.') + due(y));
    EXPECT_EQ(r.avviso, QStringLiteral("Gioco terminato: 1 giocate positive su 1"));
    // Position 4 off: an ambata on the first alone.
    g.posizioni[4] = false;
    EXPECT_EQ(TestGiocata::Esegui(a, g).griglia.text(1, 4), QStringLiteral("M - ") + due(x));
    // "Nessuna" position: no row at all, none positive.
    g.posizioni = QList<bool>(6, false);
    g.durata = 20;
    r = TestGiocata::Esegui(a, g);
    EXPECT_EQ(r.griglia.rows(), 1);
    EXPECT_EQ(r.avviso, QStringLiteral("Gioco terminato: 0 giocate positive su 20"));
    // Two draws before the end, duration 5: in corso.
    g.posizioni = QList<bool>(6, true);
    g.inizio = a.getData(a.NumeroEstrazioni - 1);
    g.durata = 5;
    r = TestGiocata::Esegui(a, g);
    EXPECT_TRUE(r.inCorso);
    EXPECT_EQ(r.griglia.text(r.griglia.rows() - 1, 0), QStringLiteral("3 su 5"));
    EXPECT_EQ(r.griglia.text(r.griglia.rows() - 1, 4), QStringLiteral("in corso"));
    EXPECT_TRUE(r.avviso.endsWith(QStringLiteral(" giocate positive su 2 (durata: 5)")));

    // The checks: a start after the last draw, counts, equal Euro numbers.
    g.inizio = a.getData(a.NumeroEstrazioni) + 1;
    r = TestGiocata::Esegui(a, g);
    EXPECT_TRUE(r.errore);
    EXPECT_EQ(r.avviso, QStringLiteral("ATTENZIONE: indicata data inizio successiva a data ultima estrazione archivio."));
    EXPECT_EQ(r.griglia.rows(), 1);
    g.inizio = a.getData(1);
    for (int v = 1; v <= 11; ++v)
        g.numeri[v] = true;
    EXPECT_EQ(TestGiocata::Esegui(a, g).avviso, QStringLiteral("Selezionare da 1 a 10 numeri."));
    cl_archivio &vca = *ArchiviReali::archivioGioco(4);
    Giocata h;
    h.numeri = QList<bool>(41, false);
    for (int v = 1; v <= 4; ++v)
        h.numeri[v] = true;
    h.inizio = vca.getData(1);
    EXPECT_EQ(TestGiocata::Esegui(vca, h).avviso, QStringLiteral("Selezionare 5 numeri."));
    cl_archivio &ej = *ArchiviReali::archivioGioco(5);
    Giocata j;
    j.numeri = QList<bool>(51, false);
    for (int v = 1; v <= 5; ++v)
        j.numeri[v] = true;
    j.inizio = ej.getData(1);
    j.extra1 = j.extra2 = 4;
    r = TestGiocata::Esegui(ej, j);
    EXPECT_EQ(r.avviso, QStringLiteral("Selezionare due numeri diversi per il gioco 'Euronumeri'."));
    EXPECT_EQ(r.griglia.rows(), 1);
    j.extra1 = j.extra2 = 0;
    EXPECT_FALSE(TestGiocata::Esegui(ej, j).errore);

    // SuperEnalotto: a SuperStar alone makes a draw positive.
    cl_archivio &se = *ArchiviReali::archivioGioco(1);
    int s = se.NumeroEstrazioni;
    while (s > 1 && se.getEstratto(s, 8) == 0)
        --s;
    Giocata k;
    k.numeri = QList<bool>(91, false);
    int scelti = 0;
    for (int v = 1; v <= 90 && scelti < 6; ++v) {
        bool estratto = false;
        for (int p = 1; p <= 7; ++p)
            estratto = estratto || se.getEstratto(s, p) == v;
        if (!estratto) {
            k.numeri[v] = true;
            ++scelti;
        }
    }
    k.extra1 = se.getEstratto(s, 8);
    k.inizio = se.getData(s);
    r = TestGiocata::Esegui(se, k);
    EXPECT_EQ(r.griglia.text(1, 4), QStringLiteral(" SuperStar [") + due(k.extra1) + QStringLiteral("]"));
    EXPECT_EQ(r.positive, 1);
}

TEST_F(TestRapido, TheFirstDrawIsFoundByDate)
{
    for (int gioco = 0; gioco < 8; ++gioco) {
        const cl_archivio &a = *ArchiviReali::archivioGioco(gioco);
        for (int e = 1; e <= a.NumeroEstrazioni; e += std::max(1, a.NumeroEstrazioni / 300)) {
            const double d = a.getData(e);
            int atteso = 1;
            while (atteso <= a.NumeroEstrazioni && giorno(gioco, a.getData(atteso)) < giorno(gioco, d - 0.3))
                ++atteso;
            ASSERT_EQ(TestGiocata::PrimaEstrazione(a, d - 0.3), atteso) << gioco << " " << e;
        }
        EXPECT_EQ(TestGiocata::PrimaEstrazione(a, a.getData(a.NumeroEstrazioni) + 2), a.NumeroEstrazioni + 1);
        EXPECT_EQ(TestGiocata::PrimaEstrazione(a, 0), 1);
    }
}

} // namespace testgiocata_test
