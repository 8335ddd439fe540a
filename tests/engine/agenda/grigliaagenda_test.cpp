// The agenda's grid on the real Lotto archive: plays started across the archive on single
// wheels, two wheels, the Nazionale and "Tutte", with every bet kind, stakes changing draw by
// draw, multipliers and each stop condition, past the last draw and not started, followed by a
// reference written here from the draw file; and the small cases by table.
#include <agenda/dettagliogiocata.h>
#include <agenda/grigliaagenda.h>
#include <agenda/spogliogiocata.h>
#include <agenda/seguitogiocata.h>
#include <agenda/uscitenumeri.h>
#include <agenda/valutazionegiocata.h>

#include <core/testi.h>

#include "../archivewin/lottorealetest.h"
#include "support/archiviprova.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <set>

namespace grigliaagenda_test {

// Gross prize of one unit staked, by kind: ambata .. cinquina, estratto determinato, ambetto.
constexpr double kBase[] = {0, 11.232, 250, 4500, 120000, 6000000};
constexpr double kDeterminato = 55, kAmbetto = 260;
const char *const kSigle[] = {"", "M", "A", "T", "Q", "C", "D1", "D2", "D3", "D4", "D5", "B"};
const char *const kRuote[] = {"", "Ba", "Ca", "Fi", "Ge", "Mi", "Na", "Pa", "Ro", "To", "Ve", "Nz"};

double comb(int n, int k)
{
    double c = 1;
    for (int i = 1; i <= k; ++i)
        c = c * (n - k + i) / i;
    return c;
}

long long moneta(double x) { return std::llround(x * 10000); }

// An amount in ten-thousandths of a euro as the agenda shows it: to the cent with halves away
// from zero, the thousands grouped by ".", no sign on an amount that shows as 0,00.
QString euroMostrati(long long x)
{
    const bool negativo = x < 0;
    const auto intero = (unsigned long long)x;
    const unsigned long long assoluto = negativo ? 0ULL - intero : intero;
    const unsigned long long cent = (assoluto + 50) / 100;
    QString intera = QString::number(cent / 100);
    for (int i = int(intera.size()) - 3; i > 0; i -= 3)
        intera.insert(i, QLatin1Char('.'));
    const QString decimali = QString::number(cent % 100).rightJustified(2, QLatin1Char('0'));
    const QString t = intera + QLatin1Char(',') + decimali;
    return negativo && cent > 0 ? QLatin1Char('-') + t : t;
}

// Whether an amount lies on a half cent, where a double would round either way.
bool mezzoCentesimo(long long x) { return x % 100 == 50 || x % 100 == -50; }

class Agenda : public ArchiviTest::LottoRealeTest
{
protected:
    struct Rif
    {
        bool iniziata = false, interrotta = false, incompleta = false;
        int giocati = 0;
        long long lorda = 0, netta = 0, spesa = 0, residua = 0;
        QString vincite;
    };

    static std::vector<int> numeri(const GiocataAgenda &g)
    {
        std::vector<int> v;
        for (int i = 1; i <= 10 && g.numeri[std::size_t(i)] >= 1; ++i)
            v.push_back(g.numeri[std::size_t(i)]);
        return v;
    }
    static std::vector<int> ruote(const GiocataAgenda &g)
    {
        std::vector<int> v;
        for (int w = 1; w <= 11; ++w)
            if (g.ruote[std::size_t(w)] != 0 || (g.ruote[0] != 0 && w <= 10))
                v.push_back(w);
        return v;
    }
    static long long spesaColpi(const GiocataAgenda &g, int da, int a)
    {
        long long s = 0;
        for (int d = da; d <= a; ++d)
            for (int k = 1; k <= 11; ++k)
                s += g.posta(k, d) * g.giocateMultiple;
        const int nr = int(ruote(g).size());
        return g.ruote[0] != 0 ? s : s * nr;
    }
    static int vicino(int y, int d) { return y + d == 0 ? 90 : (y + d == 91 ? 1 : y + d); }

    Rif segui(const GiocataAgenda &g) const
    {
        Rif r;
        const QDate inizio = Vb::toDate(g.dataInizio);
        int e = 1;
        const int tot = int(estrazioni().size());
        while (e <= tot && estrazioni()[std::size_t(e - 1)].data < inizio)
            ++e;
        if (e > tot) {
            r.residua = spesaColpi(g, 1, g.colpi);
            return r;
        }
        r.iniziata = true;
        const std::vector<int> nums = numeri(g);
        const int n = int(nums.size());
        const std::set<int> inGioco(nums.begin(), nums.end());
        int tuttiAmbetti = 0;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                if (i != j)
                    for (int d : {-1, 1})
                        tuttiAmbetti += inGioco.count(vicino(nums[std::size_t(j)], d)) ? 0 : 1;
        for (; r.giocati < g.colpi && e <= tot; ++e) {
            const int c = ++r.giocati;
            int m = 0;
            bool stop = false;
            for (int w : ruote(g)) {
                if (!estratta(e, w))
                    continue;
                int h = 0;
                for (int x : nums)
                    h += su(e, w, x) ? 1 : 0;
                m = std::max(m, h);
                long long vinto = 0;
                QString testo;
                const auto pezzo = [&](const QString &corpo) {
                    testo += QString::number(c) + QStringLiteral("°-") + corpo + QLatin1Char('-') + kRuote[w]
                             + QStringLiteral(", ");
                };
                for (int k = 1; k <= std::min(h, 5); ++k)
                    if (g.posta(k, c) > 0) {
                        vinto += moneta(kBase[k] / comb(n, k) * (g.posta(k, c) / 10000.0) * g.giocateMultiple * comb(h, k));
                        pezzo(QString::number(int(comb(h, k))) + kSigle[k]);
                    }
                for (int k = 6; k <= 10; ++k)
                    if (g.posta(k, c) > 0 && inGioco.count(n_(e, w, k - 5))) {
                        vinto += moneta(kDeterminato / n * (g.posta(k, c) / 10000.0) * g.giocateMultiple);
                        pezzo(kSigle[k]);
                        stop = stop || g.interrompi == k;
                    }
                if (g.posta(11, c) > 0) {
                    int a = 0;
                    for (int x : nums)
                        if (su(e, w, x))
                            for (int y : nums)
                                if (y != x)
                                    for (int d : {-1, 1})
                                        a += !inGioco.count(vicino(y, d)) && su(e, w, vicino(y, d)) ? 1 : 0;
                    if (a > 0) {
                        vinto += moneta(g.posta(11, c) / 10000.0 * kAmbetto / tuttiAmbetti * g.giocateMultiple * a);
                        pezzo(kSigle[11]);
                        stop = stop || g.interrompi == 11;
                    }
                }
                if (vinto > 0) {
                    r.lorda += vinto;
                    r.vincite += testo;
                }
            }
            if (stop || (g.interrompi != 0 && m >= g.interrompi)) {
                r.interrotta = true;
                break;
            }
        }
        r.incompleta = !r.interrotta && r.giocati < g.colpi;
        r.spesa = spesaColpi(g, 1, r.giocati);
        r.residua = r.interrotta ? 0 : spesaColpi(g, r.giocati + 1, g.colpi);
        if (g.ruote[0] != 0)
            r.lorda = moneta(r.lorda / 10000.0 / 10);
        r.netta = moneta(r.lorda / 10000.0 * 0.92);
        return r;
    }
    static int n_(int e, int w, int p) { return n(e, w, p); }

    // Plays across the archive: wheels, kinds, multipliers and stops taken in turn.
    std::vector<GiocataAgenda> giocate() const
    {
        std::vector<GiocataAgenda> v;
        const int tot = int(estrazioni().size());
        const int inizi[] = {2, 150, 1000, 2500, 4001, 5555, 6800, 7100, tot - 20, tot - 2};
        int i = 0;
        for (int inizio : inizi)
            for (int variante = 0; variante < 12; ++variante, ++i) {
                GiocataAgenda g;
                g.dataInizio = Vb::fromDate(estrazioni()[std::size_t(inizio - 1)].data) - (i % 3 == 0 ? 1 : 0);
                const int quanti = 2 + i % 5;
                for (int q = 1; q <= quanti; ++q)
                    g.numeri[std::size_t(q)] = std::int16_t(1 + (i * 37 + q * 23) % 90);
                if (variante == 4)
                    g.numeri[2] = 90; // an ambetto across 90 and 1
                switch (i % 4) {
                case 0: g.ruote[0] = -1; break;
                case 1: g.ruote[std::size_t(1 + i % 10)] = -1; break;
                case 2: g.ruote[1] = g.ruote[6] = -1; break;
                default: g.ruote[11] = -1; break;
                }
                g.colpi = std::int16_t(1 + (i * 13) % 100);
                g.giocateMultiple = std::int16_t(1 + i % 3);
                g.interrompi = std::uint8_t(variante);
                for (int d = 1; d <= g.colpi; ++d) {
                    g.setPosta(1 + variante % 5, d, Vb::Currency(10000 + 500 * (d % 4)));
                    g.setPosta(6 + i % 5, d, Vb::Currency(5000));
                    g.setPosta(11, d, variante % 2 ? Vb::Currency(10000) : 0);
                    if (variante == 11)
                        g.setPosta(2, d, 20000);
                }
                v.push_back(g);
            }
        return v;
    }

    static void confronta(const SeguitoGiocata::Esito &e, const Rif &r, int p)
    {
        ASSERT_EQ(e.iniziata, r.iniziata) << "play " << p;
        EXPECT_EQ(e.giocati, r.giocati) << "play " << p;
        EXPECT_EQ(e.interrotta, r.interrotta) << "play " << p;
        EXPECT_EQ(e.incompleta, r.incompleta) << "play " << p;
        EXPECT_EQ(e.spesa, r.spesa) << "play " << p;
        EXPECT_EQ(e.residua, r.residua) << "play " << p;
        EXPECT_NEAR(double(e.netta), double(r.netta), 1.0) << "play " << p;
        EXPECT_EQ(e.vincite(), r.vincite) << "play " << p;
    }

    void verifica(const std::vector<GiocataAgenda> &tutte)
    {
        ::Agenda agenda;
        for (const GiocataAgenda &g : tutte)
            agenda.aggiungi(g);
        const GridSnapshot t = GrigliaAgenda::griglia(agenda, GrigliaAgenda::archiviProgramma(), NullProgress::instance());
        ASSERT_EQ(t.rows(), int(tutte.size()) + 2);
        long long spesa = 0;
        for (int p = 1; p <= int(tutte.size()); ++p) {
            const GiocataAgenda &g = tutte[std::size_t(p - 1)];
            const Rif r = segui(g);
            confronta(SeguitoGiocata::segui(g, a, a), r, p);
            const QString colpi = QString::number(r.giocati) + QLatin1Char('/') + QString::number(g.colpi)
                                  + (r.interrotta ? QStringLiteral(" (I)") : QString());
            EXPECT_EQ(t.text(p, 5), colpi) << "play " << p;
            const QString esito = !r.iniziata        ? QStringLiteral("N.I.")
                                  : r.incompleta      ? r.vincite + QStringLiteral(" I.C.")
                                  : r.vincite.isEmpty() ? QStringLiteral("Negativo")
                                                        : r.vincite.chopped(2) + (r.interrotta ? QStringLiteral(" (I)") : QString());
            EXPECT_EQ(t.text(p, 9), esito) << "play " << p;
            spesa += r.spesa;
            // The amounts of the row, from the play's own figures.
            const SeguitoGiocata::Esito e = SeguitoGiocata::segui(g, a, a);
            if (e.iniziata) {
                EXPECT_EQ(t.text(p, 10), euroMostrati(e.netta)) << "play " << p;
                EXPECT_EQ(t.text(p, 11), euroMostrati(e.netta - e.spesa)) << "play " << p;
                EXPECT_TRUE(t.text(p, 8).startsWith(euroMostrati(e.spesa))) << "play " << p;
                netta += e.netta;
                guadagno += e.netta - e.spesa;
                mezzi += mezzoCentesimo(e.netta) ? 1 : 0;
            }
        }
        const int tot = int(tutte.size()) + 1;
        EXPECT_EQ(t.text(tot, 3), QStringLiteral("Totali"));
        EXPECT_TRUE(t.text(tot, 8).startsWith(euroMostrati(spesa)));
        EXPECT_EQ(t.text(tot, 10), euroMostrati(netta));
        EXPECT_EQ(t.text(tot, 11), euroMostrati(guadagno));
    }

    // Net wins of the plays checked that lie on a half cent.
    int mezzi = 0;
    long long netta = 0, guadagno = 0;
};

TEST_F(Agenda, PlaysAcrossTheArchiveAgreeWithTheDraws)
{
    const std::vector<GiocataAgenda> tutte = giocate();
    verifica(tutte);
    // Among them wins on a half cent, shown rounded up.
    EXPECT_GT(mezzi, 0);
    // Some of every outcome is among them.
    int vinte = 0, interrotte = 0, incomplete = 0;
    for (const GiocataAgenda &g : tutte) {
        const Rif r = segui(g);
        vinte += r.vincite.isEmpty() ? 0 : 1;
        interrotte += r.interrotta ? 1 : 0;
        incomplete += r.incompleta ? 1 : 0;
    }
    EXPECT_GT(vinte, 10);
    EXPECT_GT(interrotte, 10);
    EXPECT_GT(incomplete, 3);
}

// Every way of finding the draws that hold a play's numbers gives the same outcome: the rows
// compared sixteen places at once or place by place, and the index of the numbers' hits, made
// by the play or shared; plays that repeat a number are read again on each wheel hit.
TEST_F(Agenda, EveryWayOfFindingTheHitsAgreesWithTheDraws)
{
    std::vector<GiocataAgenda> tutte = giocate();
    for (std::size_t i = 0; i < tutte.size(); i += 5) {
        GiocataAgenda g = tutte[i];
        const int quanti = g.quantiNumeri();
        g.numeri[std::size_t(quanti + 1)] = g.numeri[1]; // the first number again
        for (int d = 1; d <= g.colpi; ++d)
            g.setPosta(11, d, 0);
        tutte.push_back(g);
    }
    // One number six times, drawn on the play's wheel in its first draw: six hits there.
    GiocataAgenda sei = tutte[25];
    const int primo = ValutazioneGiocata::primaEstrazione(*a, sei);
    ASSERT_EQ(ruote(sei).size(), 1u);
    ASSERT_TRUE(estratta(primo, ruote(sei).front()));
    sei.numeri = {};
    for (int q = 1; q <= 6; ++q)
        sei.numeri[std::size_t(q)] = std::int16_t(n(primo, ruote(sei).front(), 3));
    sei.interrompi = 0;
    for (int d = 1; d <= sei.colpi; ++d)
        for (int k : {1, 2, 5, 6, 8, 11})
            sei.setPosta(k, d, Vb::Currency(10000));
    tutte.push_back(sei);
    const QString ruotaSei = QString::fromLatin1(kRuote[ruote(sei).front()]);
    ASSERT_TRUE(segui(sei).vincite.startsWith(QStringLiteral("1°-6M-%1, 1°-15A-%1, 1°-6C-%1, ").arg(ruotaSei)));
    const UsciteNumeri indice(*a);
    struct Via
    {
        SeguitoGiocata::Ricerca ricerca;
        const UsciteNumeri *uscite;
        const char *nome;
    };
    const Via vie[] = {{SeguitoGiocata::Ricerca::Righe, nullptr, "rows"},
                       {SeguitoGiocata::Ricerca::RigheUnaAUna, nullptr, "rows place by place"},
                       {SeguitoGiocata::Ricerca::Uscite, nullptr, "own index"},
                       {SeguitoGiocata::Ricerca::Uscite, &indice, "shared index"}};
    int ripetuti = 0;
    for (int p = 1; p <= int(tutte.size()); ++p) {
        const GiocataAgenda &g = tutte[std::size_t(p - 1)];
        const Rif r = segui(g);
        ripetuti += p > 120 && !r.vincite.isEmpty() ? 1 : 0;
        for (const Via &via : vie) {
            SCOPED_TRACE(via.nome);
            confronta(SeguitoGiocata::segui(g, a, a, via.uscite, via.ricerca), r, p);
        }
    }
    EXPECT_GT(ripetuti, 5); // some plays with a repeated number won
}

TEST_F(Agenda, NotStartedPlaysAndSmallCases)
{
    const int ultima = a->NumeroEstrazioni;
    // A pair drawn on Bari and on no other of the ten wheels in the play's first draw.
    int e = ultima - 200, x = 0, y = 0;
    for (; e > 1 && x == 0; --e) {
        const int p = n(e, 1, 1), q = n(e, 1, 2);
        bool altrove = false;
        for (int w = 2; w <= 10; ++w)
            altrove = altrove || (su(e, w, p) && su(e, w, q));
        if (!altrove)
            x = p, y = q;
    }
    ++e;
    GiocataAgenda tutte;
    tutte.ruote[0] = -1;
    tutte.numeri[1] = std::int16_t(x);
    tutte.numeri[2] = std::int16_t(y);
    tutte.dataInizio = Vb::fromDate(estrazioni()[std::size_t(e - 1)].data);
    tutte.giocateMultiple = 1;
    tutte.colpi = 1;
    tutte.setPosta(2, 1, Vb::toCurrency(1));
    const SeguitoGiocata::Esito t = SeguitoGiocata::segui(tutte, a, a);
    EXPECT_EQ(t.lorda, Vb::toCurrency(25));
    EXPECT_EQ(t.netta, Vb::toCurrency(23));
    EXPECT_EQ(t.spesa, Vb::toCurrency(1)); // the whole stake, not by wheel
    // Ambata 1 on Bari and Napoli costs 2 a draw.
    GiocataAgenda due = tutte;
    due.ruote = {};
    due.ruote[1] = due.ruote[6] = -1;
    due.setPosta(2, 1, 0);
    due.setPosta(1, 1, Vb::toCurrency(1));
    EXPECT_EQ(ValutazioneGiocata::spesaFinoA(due, 1), Vb::toCurrency(2));
    EXPECT_EQ(GrigliaAgenda::stringaRuote(due), QStringLiteral("Ba.Na"));
    EXPECT_EQ(GrigliaAgenda::stringaRuote(tutte), QStringLiteral("Tu"));
    EXPECT_EQ(GrigliaAgenda::stringaPuntate(due), QStringLiteral("M 1,00"));
    // After the last draw: not started, all of it still to spend.
    GiocataAgenda dopo = due;
    dopo.colpi = 3;
    for (int d = 1; d <= 3; ++d)
        dopo.setPosta(1, d, Vb::toCurrency(1));
    dopo.dataInizio = Vb::fromDate(estrazioni().back().data.addDays(2));
    const SeguitoGiocata::Esito ni = SeguitoGiocata::segui(dopo, a, a);
    EXPECT_FALSE(ni.iniziata);
    EXPECT_EQ(ni.residua, Vb::toCurrency(6));
    ::Agenda ag;
    ag.aggiungi(dopo);
    const GridSnapshot g = GrigliaAgenda::griglia(ag, GrigliaAgenda::archiviProgramma(), NullProgress::instance());
    EXPECT_EQ(g.text(1, 8), QStringLiteral("(6,00)"));
    EXPECT_EQ(g.text(1, 9), QStringLiteral("N.I."));
    EXPECT_EQ(g.text(1, 10), QString());
    EXPECT_EQ(g.text(2, 8), QStringLiteral("0,00 (+6,00)"));
    // The rows are written when read, from figures of their own: the same texts after the
    // agenda they came from is gone.
    ::Agenda viva;
    viva.aggiungi(due);
    viva.aggiungi(tutte);
    viva.aggiungi(dopo);
    const GridSnapshot attesa = GrigliaAgenda::griglia(viva, GrigliaAgenda::archiviProgramma(), NullProgress::instance());
    const GridSnapshot orfana = GrigliaAgenda::griglia(::Agenda(viva), GrigliaAgenda::archiviProgramma(), NullProgress::instance());
    viva.giocata(1).numeri[1] = 77;
    ASSERT_EQ(orfana.rows(), attesa.rows());
    EXPECT_EQ(orfana.clip(0, 0, orfana.rows() - 1, GrigliaAgenda::kColonne - 1),
              attesa.clip(0, 0, attesa.rows() - 1, GrigliaAgenda::kColonne - 1));
    EXPECT_EQ(attesa.text(1, 2), Principale::StringaNumeri(due.listaNumeri(), true));
    // An empty agenda: header and totals.
    const GridSnapshot vuota = GrigliaAgenda::griglia(::Agenda{}, GrigliaAgenda::archiviProgramma(), NullProgress::instance());
    ASSERT_EQ(vuota.rows(), 2);
    EXPECT_EQ(vuota.text(1, 3), QStringLiteral("Totali"));
    EXPECT_EQ(vuota.text(1, 10), Principale::FormatoValuta(0));
}

TEST_F(Agenda, ATenELottoPlayCostsByItsDrawsAndWinsNothing)
{
    GiocataAgenda g;
    g.gioco = 2;
    g.numeri[1] = 5;
    g.colpi = 4;
    g.giocateMultiple = 2;
    for (int d = 1; d <= 4; ++d) {
        g.setPosta(1, d, Vb::toCurrency(d));
        g.setPosta(2, d, Vb::toCurrency(100)); // not a 10eLotto cell: not spent
    }
    g.dataInizio = 46000;
    EXPECT_EQ(ValutazioneGiocata::spesaFinoA(g, 4), Vb::toCurrency(20));
    EXPECT_EQ(ValutazioneGiocata::spesaResidua(g, 1), Vb::toCurrency(18));
    EXPECT_EQ(GrigliaAgenda::stringaRuote(g), QString());
}

// The check of every play: a row per colpo and wheel played, the drawn numbers with the hits in
// brackets, and a total equal to the grid's.
TEST_F(Agenda, TheCheckOfEachPlayShowsItsDrawsAndTheGridsWin)
{
    for (const GiocataAgenda &g : giocate()) {
        const Rif r = segui(g);
        const std::optional<GridSnapshot> t = DettaglioGiocata::risultati(g, *a, *a);
        ASSERT_EQ(t.has_value(), r.iniziata);
        if (!t)
            continue;
        const std::vector<int> rr = ruote(g);
        ASSERT_EQ(t->rows(), 2 + r.giocati * int(rr.size()));
        const int totale = t->rows() - 1;
        EXPECT_EQ(t->text(totale, 5), euroMostrati(r.spesa));
        const QString vinto = t->text(totale, 6);
        EXPECT_TRUE(vinto == Principale::FormatoValuta(r.netta) || vinto == Principale::FormatoValuta(r.netta - 1)
                    || vinto == Principale::FormatoValuta(r.netta + 1))
            << vinto.toStdString() << " against " << r.netta;
        // The first colpo's rows: wheel, drawn numbers, hits in brackets.
        const int inizio = ValutazioneGiocata::primaEstrazione(*a, g);
        const std::set<int> inGioco = [&] {
            const std::vector<int> v = numeri(g);
            return std::set<int>(v.begin(), v.end());
        }();
        for (std::size_t i = 0; i < rr.size(); ++i) {
            const int w = rr[i];
            QString atteso;
            for (int p = 1; p <= 5 && estratta(inizio, w); ++p) {
                const QString x = QStringLiteral("%1").arg(n(inizio, w, p), 2, 10, QLatin1Char('0'));
                atteso += inGioco.count(n(inizio, w, p)) ? QLatin1Char('[') + x + QLatin1Char(']') : QLatin1Char(' ') + x + QLatin1Char(' ');
            }
            EXPECT_EQ(t->text(int(i) + 1, 2), QString::fromLatin1(kRuote[w]));
            EXPECT_EQ(t->text(int(i) + 1, 3), atteso);
        }
    }
}

// The check's small cases: two of three numbers with ambata and ambo staked; an ambetto across
// 90 and 1; a stop on two numbers.
TEST_F(Agenda, TheChecksOutcomeTexts)
{
    const int tot = a->NumeroEstrazioni;
    int e = tot - 50;
    while (n(e, 1, 1) == 0 || n(e, 1, 1) == 90 || n(e, 1, 2) == 90)
        --e;
    GiocataAgenda g;
    g.ruote[1] = -1;
    g.dataInizio = Vb::fromDate(estrazioni()[std::size_t(e - 1)].data);
    g.giocateMultiple = 1;
    g.colpi = 1;
    g.numeri[1] = std::int16_t(n(e, 1, 1));
    g.numeri[2] = std::int16_t(n(e, 1, 2));
    int terzo = 1;
    while (su(e, 1, terzo))
        ++terzo;
    g.numeri[3] = std::int16_t(terzo);
    g.setPosta(1, 1, Vb::toCurrency(1));
    g.setPosta(2, 1, Vb::toCurrency(1));
    g.interrompi = 2;
    const std::optional<GridSnapshot> t = DettaglioGiocata::risultati(g, *a, *a);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->text(1, 4), QStringLiteral("2M  1A   (I)"));
    // 11.232 / 3 x 2 and 250 / 3, each net.
    EXPECT_EQ(t->text(1, 6), Principale::FormatoValuta(Vb::toCurrency((11.232 / 3 * 2 + 250.0 / 3) * 0.92)));
    // The first number drawn, as estratto determinato among ten numbers with 0,25 staked:
    // 55 / 10 x 0,25 x 0,92 = 1,265 net, a gain of 1,015, each shown a cent up (their doubles
    // lie just below the half).
    GiocataAgenda det = g;
    det.numeri = {};
    det.numeri[1] = std::int16_t(n(e, 1, 1));
    for (int i = 2, x = 1; i <= 10; ++x)
        if (x != n(e, 1, 1))
            det.numeri[std::size_t(i++)] = std::int16_t(x);
    det.setPosta(1, 1, 0);
    det.setPosta(2, 1, 0);
    det.setPosta(6, 1, Vb::toCurrency(0.25));
    det.interrompi = 0;
    const std::optional<GridSnapshot> mezzo = DettaglioGiocata::risultati(det, *a, *a);
    ASSERT_TRUE(mezzo);
    EXPECT_EQ(mezzo->text(1, 6), QStringLiteral("1,27"));
    EXPECT_EQ(mezzo->text(1, 7), QStringLiteral("1,02"));
    EXPECT_EQ(mezzo->text(mezzo->rows() - 1, 6), QStringLiteral("1,27"));
    EXPECT_EQ(mezzo->text(mezzo->rows() - 1, 7), QStringLiteral("1,02"));
    // Played 90 and x, drawn x and 1 (the upper neighbour of 90) without 89 and 90.
    int f = tot - 10, x = 0;
    for (; f > 1 && x == 0; --f)
        for (int p = 1; p <= 5 && x == 0; ++p)
            if (su(f, 1, 1) && !su(f, 1, 90) && !su(f, 1, 89) && n(f, 1, p) != 1)
                x = n(f, 1, p);
    ++f;
    ASSERT_GT(x, 0);
    GiocataAgenda b = g;
    b.numeri = {};
    b.numeri[1] = 90;
    b.numeri[2] = std::int16_t(x);
    b.setPosta(1, 1, 0);
    b.setPosta(2, 1, 0);
    b.setPosta(11, 1, Vb::toCurrency(1));
    b.interrompi = 0;
    b.dataInizio = Vb::fromDate(estrazioni()[std::size_t(f - 1)].data);
    const std::optional<GridSnapshot> u = DettaglioGiocata::risultati(b, *a, *a);
    ASSERT_TRUE(u);
    EXPECT_EQ(u->text(1, 4), QStringLiteral("1B  (%1.1) ").arg(x));
    // Not started: no results.
    GiocataAgenda dopo = g;
    dopo.dataInizio = Vb::fromDate(estrazioni().back().data.addDays(1));
    EXPECT_FALSE(DettaglioGiocata::risultati(dopo, *a, *a));
}

// The scan over the whole range and a sub-range: the rows a walk over the draw file gives.
TEST_F(Agenda, TheScanListsTheWinningDrawsWithTheirGaps)
{
    const std::vector<GiocataAgenda> tutte = giocate();
    for (std::size_t i = 0; i < tutte.size(); i += 7) {
        const GiocataAgenda &g = tutte[i];
        for (const auto &[da, fino] : {std::pair{1, a->NumeroEstrazioni}, std::pair{3000, 3500}}) {
            a->iniric = da;
            a->finric = fino;
            const GridSnapshot t = SpoglioGiocata::risultati(g, *a, NullProgress::instance());
            const std::vector<int> nums = numeri(g);
            const std::set<int> inGioco(nums.begin(), nums.end());
            int riga = 0, rit = 0, sto = 0;
            for (int e = da; e <= fino; ++e) {
                for (int w : ruote(g)) {
                    int h = 0;
                    for (int x : nums)
                        h += su(e, w, x) ? 1 : 0;
                    if (h == 0)
                        continue;
                    QString testo = QString::fromLatin1(kRuote[w]) + QStringLiteral("  ");
                    for (int k = 1; k <= h; ++k)
                        if (g.posta(k, 1) > 0)
                            testo += QString::number(int(comb(h, k))) + kSigle[k] + QStringLiteral("  ");
                    for (int k = 6; k <= 10; ++k)
                        if (g.posta(k, 1) > 0 && inGioco.count(n(e, w, k - 5)))
                            testo += QString::fromLatin1(kSigle[k]) + QStringLiteral("  ");
                    if (g.posta(11, 1) > 0)
                        for (int x : nums)
                            if (su(e, w, x))
                                for (int y : nums)
                                    if (y != x)
                                        for (int d : {-1, 1})
                                            if (!inGioco.count(vicino(y, d)) && su(e, w, vicino(y, d)))
                                                testo += QStringLiteral("B  ");
                    if (testo.size() <= 4)
                        continue;
                    sto = std::max(sto, rit);
                    ++riga;
                    ASSERT_LT(riga, t.rows()) << "play " << i;
                    EXPECT_EQ(t.text(riga, 1), a->StrData(e));
                    EXPECT_EQ(t.text(riga, 2), testo) << "play " << i << " draw " << e;
                    EXPECT_EQ(t.text(riga, 3).toInt(), rit);
                    EXPECT_EQ(t.text(riga, 4).toInt(), sto);
                    rit = 0;
                }
                ++rit;
            }
            EXPECT_EQ(t.rows(), riga + 1) << "play " << i;
        }
    }
    a->iniric = 1;
    a->finric = a->NumeroEstrazioni;
}

// Plays the editor can make, over an archive that gives them a cinquina on every wheel of
// every draw (the same five numbers everywhere, as a file may hold them): each play's win fits
// an amount, the sum of forty does not. The totals stay at the largest amount instead of
// wrapping round to a loss.
TEST(GrigliaAgendaTotali, WinsPastTheLargestAmountDoNotWrapRound)
{
    TempDataFolder cartella;
    const int n = 100;
    FormatoArchivi::DatiArchivio d = ArchiviProva::archivio(0, n);
    for (int e = 1; e <= n; ++e)
        for (int w = 1; w <= 11; ++w)
            for (int p = 1; p <= 5; ++p)
                d.estratti.set(e, w, p, std::uint8_t(p));
    ASSERT_TRUE(SafeFile::save(cartella.file(QStringLiteral("Archivi/archivio_ita.db")),
                               FormatoArchivi::codifica(0, d)));
    const std::unique_ptr<Archivi::ArchivioBase> lotto = ArchiviProva::fresco(0);
    ASSERT_EQ(lotto->NumeroEstrazioni, n);
    GiocataAgenda g;
    for (int i = 1; i <= 5; ++i)
        g.numeri[std::size_t(i)] = std::int16_t(i);
    for (int w = 1; w <= 11; ++w)
        g.ruote[std::size_t(w)] = -1;
    for (int c = 1; c <= n; ++c)
        g.setPosta(5, c, GiocataAgenda::kMassimaPosta);
    g.colpi = std::int16_t(n);
    g.giocateMultiple = GiocataAgenda::kMassimoMultiplo;
    g.dataInizio = d.date[1];
    ::Agenda agenda;
    for (int p = 0; p < 40; ++p)
        agenda.aggiungi(g);
    const GridSnapshot t = GrigliaAgenda::griglia(
        agenda, [&](int gioco) -> const cl_archivio * { return gioco == 0 ? lotto.get() : nullptr; },
        NullProgress::instance());
    const QString massimo = Principale::FormatoValuta(std::numeric_limits<Vb::Currency>::max());
    ASSERT_EQ(t.rows(), 42);
    EXPECT_FALSE(t.text(1, 10).startsWith(QLatin1Char('-'))) << t.text(1, 10).toStdString();
    EXPECT_EQ(t.text(41, 10), massimo);
    EXPECT_EQ(t.text(41, 11), massimo);
}

} // namespace grigliaagenda_test
