// Whole runs as a player sets them up, one per game's usual choice of numbers and columns:
// every guarantee a run claims is checked by counting, for each combination of the numbers to
// guess, the prizes the produced columns give it; the counts shown match the columns; a seed
// gives one system.
#include "generator/generazione.h"

#include "colonneprova.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

using namespace generatore;

namespace corsegiocatore_test {

using Numeri = std::vector<int>;

using colonneprova::binomialeProva;
using colonneprova::premiPerGruppo;

std::vector<Numeri> colonne(const MatriceSviluppo &m)
{
    std::vector<Numeri> out;
    for (int r = 1; r <= m.righe; ++r) {
        Numeri c;
        for (int s = 1; s <= m.colonne; ++s)
            if (m.at(r, s) != 0)
                c.push_back(m.at(r, s));
        out.push_back(c);
    }
    return out;
}

struct Registro
{
    std::vector<QString> errori, domande;
    std::map<QString, QString> etichette;
    std::atomic<bool> stop{false};
    bool inRicerca = false;
    int passiRicerca = 0;
    std::vector<std::int64_t> miglioramenti; // the column counts of the new bests
    Interfaccia ui()
    {
        Interfaccia u;
        u.stop = &stop;
        u.errore = [this](const QString &k, const QString &, const QString &) { errori.push_back(k); };
        u.domanda = [this](const QString &k, const QString &) {
            domande.push_back(k);
            return true;
        };
        u.inizioRicerca = [this] { inRicerca = true; };
        u.miglioramento = [this](std::int64_t colonne) { miglioramenti.push_back(colonne); };
        // A record search that cannot reach its bound is ended by a stop a while after it starts.
        u.etichetta = [this](const char *n, const QString &t) {
            etichette[QString::fromLatin1(n)] = t;
            if (inRicerca && ++passiRicerca == 40)
                stop = true;
        };
        return u;
    }
};

struct Gioco
{
    const char *nome;
    Numeri numeri;
};

// The numbers a player of each game would play (the generator takes any of 1..90).
const Gioco kGiochi[] = {
    {"Lotto", {3, 12, 21, 33, 45, 57, 68, 77, 84, 90}},
    {"SuperEnalotto", {1, 7, 14, 22, 38, 41, 56, 63, 70, 88, 89}},
    {"10eLotto", {2, 9, 17, 26, 31, 48, 52, 66, 71, 80, 85, 87}},
    {"MillionDay", {4, 11, 19, 27, 33, 40, 46, 55}},
    {"VinciCasa", {1, 5, 9, 13, 18, 24, 29, 35, 40}},
    {"EuroJackpot", {6, 12, 18, 24, 30, 36, 42, 48, 50}},
    {"WinForLife", {1, 2, 3, 5, 8, 11, 13, 15, 17, 18, 19, 20}},
};

// A reduction of a game's numbers in columns of k guaranteeing m prizes of g when i are hit.
ParametriGenerazione riduzione(const Gioco &gioco, int k, int g, int i, int m, int percento, Ottimizzazione o)
{
    ParametriGenerazione p;
    p.numeri = gioco.numeri;
    p.lunghezza = k;
    p.sorte = g;
    p.indovinati = i;
    p.vinciteMultiple = m;
    p.percentuale = percento / 100.0;
    p.riduzione = true;
    p.ottimizzazione = o;
    return p;
}

TEST(GeneratoreGiocatore, OgniGaranziaDichiarataReggeSuTutteLeCombinazioni)
{
    struct Caso
    {
        int gioco, k, g, i, m, percento;
        bool tutti;
        Ottimizzazione o;
    };
    const Caso casi[] = {
        {0, 5, 2, 3, 1, 100, false, Ottimizzazione::Nessuna},  // Lotto: ambo if the terno is hit, in cinquine
        {0, 5, 2, 2, 1, 100, false, Ottimizzazione::Primato1}, // Lotto: ambo secco
        {0, 4, 3, 3, 1, 100, false, Ottimizzazione::Primato2}, // Lotto: terno in quartine
        {0, 3, 2, 4, 1, 100, true, Ottimizzazione::Nessuna},   // columns shorter than the numbers to guess
        {1, 6, 3, 4, 1, 100, false, Ottimizzazione::Primato1}, // SuperEnalotto: terno if 4 are hit
        {1, 6, 2, 3, 2, 100, false, Ottimizzazione::Nessuna},  // two ambi if 3 are hit
        {1, 6, 4, 5, 1, 90, false, Ottimizzazione::Nessuna},   // quaterna at 90%
        {2, 7, 3, 5, 1, 100, true, Ottimizzazione::Primato1},  // 10eLotto
        {2, 8, 2, 2, 3, 100, false, Ottimizzazione::Nessuna},  // three ambi each
        {3, 5, 3, 3, 1, 100, false, Ottimizzazione::MistoOrtogonale}, // MillionDay
        {3, 5, 2, 4, 1, 70, false, Ottimizzazione::Nessuna},
        {4, 5, 3, 4, 1, 100, false, Ottimizzazione::Primato1}, // VinciCasa
        {5, 5, 2, 3, 1, 50, false, Ottimizzazione::Primato1},  // EuroJackpot at 50%
        {6, 10, 5, 6, 1, 100, false, Ottimizzazione::Nessuna}, // WinForLife
        // The record searches with several prizes, all the numbers or a share asked.
        {0, 4, 2, 3, 2, 100, false, Ottimizzazione::Primato1},
        {0, 4, 2, 2, 2, 100, true, Ottimizzazione::Primato2},
        {3, 4, 2, 2, 1, 100, true, Ottimizzazione::Primato2},
        {4, 4, 2, 2, 1, 80, false, Ottimizzazione::Primato2},
        {5, 4, 3, 3, 1, 60, false, Ottimizzazione::Primato1},
        {1, 5, 2, 2, 2, 100, false, Ottimizzazione::MistoOrtogonale},
        {2, 6, 2, 2, 1, 75, true, Ottimizzazione::MistoOrtogonale},
        {6, 5, 3, 4, 3, 95, true, Ottimizzazione::Primato1},
    };
    int migliorate[2] = {}; // the searches of g < i (general) and of g == i (orthogonal, repair)
    for (const Caso &c : casi) {
        const Gioco &gioco = kGiochi[c.gioco];
        SCOPED_TRACE(std::string(gioco.nome) + " k=" + std::to_string(c.k) + " g=" + std::to_string(c.g)
                     + " i=" + std::to_string(c.i) + " m=" + std::to_string(c.m) + " %=" + std::to_string(c.percento));
        ParametriGenerazione p = riduzione(gioco, c.k, c.g, c.i, c.m, c.percento, c.o);
        p.tuttiINumeri = c.tutti;
        p.seme = 12345;
        Registro r;
        Interfaccia ui = r.ui();
        const EsitoGenerazione e = Genera(p, nullptr, ui);
        ASSERT_TRUE(r.errori.empty()) << r.errori.front().toStdString();
        ASSERT_FALSE(e.interrotto);
        ASSERT_GT(e.colonne.righe, 0);
        const std::vector<Numeri> cols = colonne(e.colonne);
        const int v = int(gioco.numeri.size());
        // Each column: k (or fewer) distinct numbers of those played, ascending.
        for (const Numeri &col : cols) {
            EXPECT_LE(int(col.size()), c.k);
            EXPECT_TRUE(std::is_sorted(col.begin(), col.end()));
            EXPECT_EQ(std::set<int>(col.begin(), col.end()).size(), col.size());
            for (int x : col)
                EXPECT_NE(std::find(gioco.numeri.begin(), gioco.numeri.end(), x), gioco.numeri.end());
        }
        // The guarantee on the share asked: at most the uncovered share rounded to the nearest.
        const std::map<Numeri, long long> premi = premiPerGruppo(cols, gioco.numeri, c.g, c.i);
        long long scoperti = 0;
        for (const auto &[t, n] : premi)
            scoperti += n < c.m ? 1 : 0;
        const long long tutti = binomialeProva(v, c.i);
        ASSERT_EQ(static_cast<long long>(premi.size()), tutti);
        EXPECT_LE(double(scoperti), (100 - c.percento) / 100.0 * double(tutti) + 0.5) << scoperti << " / " << tutti;
        if (c.tutti) {
            std::set<int> giocati;
            for (const Numeri &col : cols)
                giocati.insert(col.begin(), col.end());
            EXPECT_EQ(giocati, std::set<int>(gioco.numeri.begin(), gioco.numeri.end()));
        }
        // What the status tab shows is what was produced.
        EXPECT_EQ(r.etichette["lblnserie"], QString::number(e.colonne.righe));
        EXPECT_EQ(r.etichette["lblintegrali"], QString::number(binomialeProva(v, c.k)));
        EXPECT_EQ(r.etichette["lblcombdarapp"], QString::number(tutti));
        EXPECT_EQ(r.etichette["lblkrid"], DueDecimali(double(binomialeProva(v, c.k)) / double(e.colonne.righe)));
        EXPECT_EQ(r.etichette["lblcombrapp"], QStringLiteral("%1  (%2 %)")
                                                  .arg(tutti - scoperti)
                                                  .arg(DueDecimali(100.0 * double(tutti - scoperti) / double(tutti))));
        EXPECT_EQ(r.etichette["lblgara"], QStringLiteral("%1 / %2").arg(c.g).arg(c.i));
        // The bound of an orthogonal development: C(v, g) / C(i - 1, g - 1) / C(k, g) * (v - i + 1) / (v - g + 1).
        const double limite = double(binomialeProva(v, c.g)) / double(binomialeProva(c.i - 1, c.g - 1))
            / double(binomialeProva(c.k, c.g)) * double(v - c.i + 1) / double(v - c.g + 1);
        EXPECT_EQ(r.etichette["lblLB"], DueDecimali(limite));
        if (r.inRicerca) {
            // Each new best is announced, smaller than the one before; the system kept is the last.
            for (std::size_t m = 1; m < r.miglioramenti.size(); ++m)
                EXPECT_LT(r.miglioramenti[m], r.miglioramenti[m - 1]);
            if (!r.miglioramenti.empty()) {
                EXPECT_EQ(r.miglioramenti.back(), e.colonne.righe);
                ++migliorate[c.g == c.i ? 1 : 0];
            }
            EXPECT_EQ(r.etichette["lblnserieott"], QString::number(e.colonne.righe));
            EXPECT_EQ(r.etichette["lblridlimteo"], DueDecimali(double(e.colonne.righe) / limite));
        }
        const QStringList d = DescrizioneRisultato(p, e);
        EXPECT_EQ(d.front(), QString::number(cols.size()) + QStringLiteral(" serie"));
        EXPECT_TRUE(d.contains(QStringLiteral("Sviluppo ridotto: %1,%2,%3,%4 = %5")
                                   .arg(v).arg(c.k).arg(c.g).arg(c.i).arg(cols.size())));
        EXPECT_TRUE(d.contains(QStringLiteral("Copertura richiesta: %1 %").arg(c.percento)));
    }
    // The searches of the table start from reductions they can improve on: the new bests of
    // both kinds of search are heard.
    EXPECT_GT(migliorate[0], 0);
    EXPECT_GT(migliorate[1], 0);
}

TEST(GeneratoreGiocatore, IlSistemaCondizionatoCopreLeCombinazioniCheIlFiltroAccetta)
{
    // The filter keeps the combinations to guess with 2 or 3 even numbers: those, and only
    // those, must get their prizes.
    const cl_filtro filtro = colonneprova::filtroPari();
    struct Caso { int gioco, k, g, i, m, percento; Ottimizzazione o; };
    const Caso casi[] = {{0, 5, 2, 3, 1, 100, Ottimizzazione::Nessuna}, {1, 6, 3, 4, 1, 100, Ottimizzazione::Primato1},
                         {2, 5, 2, 3, 2, 100, Ottimizzazione::Primato1}, {3, 4, 2, 2, 1, 100, Ottimizzazione::Primato2},
                         {4, 5, 3, 3, 1, 80, Ottimizzazione::Nessuna}, {5, 4, 2, 3, 1, 100, Ottimizzazione::Primato1}};
    for (const Caso &c : casi) {
        const Gioco &gioco = kGiochi[c.gioco];
        SCOPED_TRACE(std::string(gioco.nome) + " k=" + std::to_string(c.k) + " g=" + std::to_string(c.g)
                     + " i=" + std::to_string(c.i));
        ParametriGenerazione p = riduzione(gioco, c.k, c.g, c.i, c.m, c.percento, c.o);
        p.condizionamento = true;
        p.seme = 777;
        Registro r;
        Interfaccia ui = r.ui();
        const EsitoGenerazione e = Genera(p, &filtro, ui);
        ASSERT_FALSE(e.interrotto);
        ASSERT_GT(e.colonne.righe, 0);
        long long richieste = 0, scoperte = 0;
        for (const auto &[t, n] : premiPerGruppo(colonne(e.colonne), gioco.numeri, c.g, c.i)) {
            const int pari = colonneprova::pari(t);
            if (pari != 2 && pari != 3)
                continue;
            ++richieste;
            scoperte += n < c.m ? 1 : 0;
        }
        EXPECT_LE(double(scoperte), (100 - c.percento) / 100.0 * double(richieste) + 0.5) << scoperte << " / " << richieste;
        EXPECT_EQ(r.etichette["lblcombrapp"], QStringLiteral("%1  (%2 %)")
                                                  .arg(richieste - scoperte)
                                                  .arg(DueDecimali(100.0 * double(richieste - scoperte) / double(richieste))));
        EXPECT_EQ(r.etichette["lblnserie"], QString::number(e.colonne.righe));
        // The algorithm 2 needs no conditioning: the run says so and uses the first.
        EXPECT_EQ(e.algoritmoCorretto, c.o == Ottimizzazione::Primato2);
        EXPECT_EQ(r.errori, c.o == Ottimizzazione::Primato2 ? std::vector<QString>{QStringLiteral("algoritmo2")}
                                                             : std::vector<QString>{});
    }
}

TEST(GeneratoreGiocatore, LaDescrizioneDiceLaGaranziaDelSistema)
{
    // Several prizes asked and then the reduction turned off: an integral development, which
    // claims no prizes.
    struct Caso { bool riduzione; QStringList righe; };
    const Caso casi[] = {
        {true, {QStringLiteral("Sviluppo ridotto: 8,4,2,2 = %1"), QStringLiteral("Vincite multiple: 3"),
                QStringLiteral("Copertura richiesta: 100 %")}},
        {false, {QStringLiteral("Sviluppo integrale")}},
    };
    for (const Caso &c : casi) {
        ParametriGenerazione p;
        p.numeri = kGiochi[3].numeri;
        p.lunghezza = 4;
        p.sorte = p.indovinati = 2;
        p.vinciteMultiple = 3;
        p.riduzione = c.riduzione;
        p.ottimizzazione = Ottimizzazione::Nessuna;
        Registro r;
        Interfaccia ui = r.ui();
        const EsitoGenerazione e = Genera(p, nullptr, ui);
        ASSERT_GT(e.colonne.righe, 0);
        QStringList attese = {QStringLiteral("%1 serie").arg(e.colonne.righe), QStringLiteral("Numero di numeri: 8"),
                              QStringLiteral("Massima lunghezza di una serie: 4")};
        for (const QString &riga : c.righe)
            attese << (riga.contains(QStringLiteral("%1")) ? riga.arg(e.colonne.righe) : riga);
        EXPECT_EQ(DescrizioneRisultato(p, e), attese) << c.riduzione;
    }
}

TEST(GeneratoreGiocatore, LoStessoSemeDaLoStessoSistema)
{
    struct Caso { int k, g, i; Ottimizzazione o; };
    const Caso casi[] = {{5, 2, 3, Ottimizzazione::Nessuna}, {4, 2, 2, Ottimizzazione::Primato2},
                         {5, 2, 2, Ottimizzazione::MistoOrtogonale}, {5, 3, 4, Ottimizzazione::Primato1}};
    for (const Caso &c : casi) {
        ParametriGenerazione p;
        p.numeri = kGiochi[0].numeri;
        p.lunghezza = c.k;
        p.sorte = c.g;
        p.indovinati = c.i;
        p.riduzione = true;
        p.ottimizzazione = c.o;
        const auto corsa = [&](std::uint32_t seme) {
            p.seme = seme;
            Registro r;
            Interfaccia ui = r.ui();
            return colonne(Genera(p, nullptr, ui).colonne);
        };
        const std::vector<Numeri> a = corsa(99);
        ASSERT_FALSE(a.empty());
        EXPECT_EQ(corsa(99), a) << c.k << c.g << c.i;
    }
}

// A terno secco in sestine on 22 numbers: the record search starts from the known design of 77
// columns, which no swap search reaches and which meets the lower bound, so the search ends there
// with every terno of the numbers in one column.
TEST(GeneratoreGiocatore, IlPrimatoParteDaUnSistemaNoto)
{
    Gioco ventidue{"SuperEnalotto", {}};
    for (int n = 1; n <= 22; ++n)
        ventidue.numeri.push_back(n * 4 - 1);
    ParametriGenerazione p = riduzione(ventidue, 6, 3, 3, 1, 100, Ottimizzazione::Primato1);
    p.seme = 7;
    Registro r;
    Interfaccia ui = r.ui();
    const EsitoGenerazione e = Genera(p, nullptr, ui);
    ASSERT_TRUE(r.errori.empty());
    EXPECT_EQ(e.colonne.righe, 77);
    ASSERT_FALSE(r.miglioramenti.empty());
    EXPECT_EQ(r.miglioramenti.back(), 77);
    const std::map<Numeri, long long> premi = premiPerGruppo(colonne(e.colonne), ventidue.numeri, 3, 3);
    ASSERT_EQ(static_cast<long long>(premi.size()), binomialeProva(22, 3));
    for (const auto &[t, n] : premi)
        EXPECT_GE(n, 1);
}

TEST(GeneratoreGiocatore, ParametriImpossibiliDannoUnMessaggioENessunaColonna)
{
    struct Caso { int v, k, g, i; bool riduzione; const char *chiave; };
    const Caso casi[] = {
        {0, 5, 2, 2, true, "sistemi6"},   // no number
        {4, 6, 2, 2, false, "sistemi5"},  // fewer numbers than a column
        {4, 6, 2, 3, true, "sistemi5"},
        {10, 2, 3, 3, true, "sistemi8"},  // a guarantee beyond the column
        {6, 5, 2, 7, true, "sistemi9"},   // more numbers to guess than played
        {10, 5, 3, 2, true, "La sorte garantita non può superare i numeri da indovinare."},
    };
    for (const Caso &c : casi) {
        ParametriGenerazione p;
        for (int n = 1; n <= c.v; ++n)
            p.numeri.push_back(n * 7);
        p.lunghezza = c.k;
        p.sorte = c.g;
        p.indovinati = c.i;
        p.riduzione = c.riduzione;
        Registro r;
        Interfaccia ui = r.ui();
        const EsitoGenerazione e = Genera(p, nullptr, ui);
        EXPECT_EQ(r.errori, (std::vector<QString>{QString::fromUtf8(c.chiave)})) << c.chiave;
        EXPECT_TRUE(e.fermata) << c.chiave;
        EXPECT_EQ(e.colonne.righe, 0) << c.chiave;
    }
}

} // namespace corsegiocatore_test
