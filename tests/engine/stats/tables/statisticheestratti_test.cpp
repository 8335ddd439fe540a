// The statistics of the table of drawn numbers on the real archives of every game,
// measure by measure, against a plain reference written here: each row (a wheel,
// the wheels together, a game) is a list of counted draws with their hits, and every
// measure is computed from that list alone.
#include "archivireali.h"
#include "provereali.h"

#include <stats/tables/statisticheestratti.h>

#include "support/tempdatafolder.h"
#include "support/testpaths.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace statisticheestratti_test {

using namespace TabelleEstratti;

// One row: the counted draws in order, with the numbers hit in each (repeats allowed).
struct RigaRif
{
    std::vector<int> estrazioni;          // draw index of ordinal i (from 0)
    std::vector<std::vector<int>> colpi;  // numbers hit at ordinal i
    void aggiungi(int e, std::vector<int> c)
    {
        estrazioni.push_back(e);
        colpi.push_back(std::move(c));
    }
};

Cella riferimento(const RigaRif &r, int n)
{
    Cella x;
    const int C = int(r.estrazioni.size());
    int ultimo = 0; // ordinal (1-based) of the last hit
    std::vector<int> precedente(91, 0);
    int ripartenza = 0;
    for (int c = 1; c <= C; ++c) {
        const auto &h = r.colpi[std::size_t(c - 1)];
        const int e = r.estrazioni[std::size_t(c - 1)];
        const int volte = int(std::count(h.begin(), h.end(), n));
        x.Fre += volte;
        if (volte > 0) {
            const int buco = c - ultimo - 1;
            if (buco > x.Sto) {
                x.Sto = buco;
                x.estrazioneStorico = e;
            }
            x.UR = buco;
            ultimo = c;
            x.estrazioneUltima = e;
        }
        // The ranking of current delays changes for n when n is drawn, when n was never
        // drawn, or when a drawn number had been waiting longer than n.
        bool cambia = ultimo == 0 || volte > 0;
        for (int y : h)
            if (y != n && precedente[std::size_t(n)] > 0 && precedente[std::size_t(y)] < precedente[std::size_t(n)])
                cambia = true;
        if (cambia) {
            x.StoRP = std::max(x.StoRP, c - ripartenza - 1);
            ripartenza = c;
        }
        for (int y : h)
            precedente[std::size_t(y)] = c;
    }
    x.Rc = C - ultimo;
    x.RP = C - ripartenza;
    // Rc over the mean delay: the row's counted draws per hit.
    x.ICs = x.Fre > 0 ? double(x.Fre) / C * x.Rc : 0.0;
    return x;
}

// Latest delays: hits met walking back (counter values), no early stop.
void ultimi(const std::vector<int> &colpiIndietro, int k, double &mur, double &ir)
{
    std::vector<int> h(std::size_t(k) + 1, 0);
    for (int i = 0; i <= k && i < int(colpiIndietro.size()); ++i)
        h[std::size_t(i)] = colpiIndietro[std::size_t(i)];
    std::vector<double> d;
    for (int i = 0; i < k; ++i)
        d.push_back(std::max(0, h[std::size_t(i + 1)] - h[std::size_t(i)] - 1));
    double s = 0;
    for (double v : d)
        s += v;
    mur = s / k;
    double q = 0;
    for (double v : d)
        q += (v - mur) * (v - mur);
    ir = std::sqrt(q / k);
}

struct Differenze
{
    int quante = 0;
    QStringList prime;
    template <typename T>
    void confronta(T atteso, T ottenuto, const QString &cosa)
    {
        bool uguali;
        if constexpr (std::is_floating_point_v<T>)
            uguali = std::abs(atteso - ottenuto) < 1e-9;
        else
            uguali = atteso == ottenuto;
        if (uguali)
            return;
        if (++quante <= 8)
            prime << QStringLiteral("%1: atteso %2, ottenuto %3").arg(cosa).arg(atteso).arg(ottenuto);
    }
    [[nodiscard]] std::string testo() const { return prime.join(QLatin1Char('\n')).toStdString(); }
};

void confrontaCella(const Cella &a, const Cella &o, const QString &c, Differenze &d, bool conUltimi)
{
    d.confronta(a.Rc, o.Rc, c + QStringLiteral(" Rc"));
    d.confronta(a.Sto, o.Sto, c + QStringLiteral(" Sto"));
    d.confronta(a.Fre, o.Fre, c + QStringLiteral(" Fre"));
    d.confronta(a.UR, o.UR, c + QStringLiteral(" UR"));
    d.confronta(a.RP, o.RP, c + QStringLiteral(" RP"));
    d.confronta(a.StoRP, o.StoRP, c + QStringLiteral(" StoRP"));
    d.confronta(a.estrazioneUltima, o.estrazioneUltima, c + QStringLiteral(" ult"));
    d.confronta(a.estrazioneStorico, o.estrazioneStorico, c + QStringLiteral(" estrSto"));
    d.confronta(a.ICs, o.ICs, c + QStringLiteral(" ICs"));
    if (conUltimi) {
        d.confronta(a.mUR, o.mUR, c + QStringLiteral(" mUR"));
        d.confronta(a.IR, o.IR, c + QStringLiteral(" IR"));
    }
}

// A choice of range, filters, numbers, wheels, positions and k.
struct Caso
{
    const char *nome;
    int ini = 0, fin = 0;    // 0 = the whole archive
    int filtro = 0;          // every draw whose index is a multiple of it is inactive (0 none)
    std::set<int> esclusi;   // unselected numbers
    std::set<int> ruote;     // Lotto: selected wheels
    std::set<int> posizioni; // active positions
    int k = 5;
};

void prepara(cl_archivio &a, const Caso &k)
{
    ArchiviReali::impostaRicerca(a, k.ini, k.fin, k.filtro);
    for (int n = 1; n <= a.getNN(); ++n)
        a.setNumero(n, !k.esclusi.count(n));
    if (a.gioco() == 0)
        for (int w = 1; w <= 11; ++w)
            a.setRuotaSel(w, k.ruote.count(w) > 0);
}

Opzioni opzioni(const cl_archivio &a, const Caso &k)
{
    Opzioni o;
    o.k = k.k;
    o.posizioniAttive = QList<bool>(a.getNE() + a.getNB() + a.getNX() + 1, false);
    for (int p : k.posizioni)
        o.posizioniAttive[p] = true;
    return o;
}

bool lottoContato(const cl_archivio &a, int e)
{
    for (int w = 1; w <= 11; ++w)
        if (a.getRuotaSel(w) && a.getEstratto(e, w, 1) > 0)
            return true;
    return false;
}

using StatisticheReali = ArchiviReali::ProvaDueGiochi;

const std::set<int> kTutteLeRuote = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

TEST_F(StatisticheReali, LottoEveryMeasureOfEveryWheelMatchesTheReference)
{
    cl_00_archivioita &a = *s->lotto;
    ASSERT_EQ(a.NumeroEstrazioni, 7370);
    const Caso casi[] = {
        {"intero", 0, 0, 0, {}, kTutteLeRuote, {1, 2, 3, 4, 5}, 5},
        {"filtrato", 2500, 6900, 7, {3, 17, 44, 90}, {1, 6, 11}, {1, 2, 4}, 12},
        {"nazionale prima che esistesse", 100, 400, 0, {}, {11}, {1, 2, 3, 4, 5}, 5},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.nome);
        prepara(a, k);
        const Opzioni o = opzioni(a, k);
        Statistiche st;
        ASSERT_TRUE(Calcola(a, o, st));
        ASSERT_EQ(st.ruote, 12);
        ASSERT_EQ(st.attive, a.estrAttive(0, 0));

        std::array<RigaRif, 12> righe;
        for (int e = a.iniric; e <= a.finric; ++e) {
            if (!a.getEstrProc(e) || !lottoContato(a, e))
                continue;
            std::vector<int> tutte;
            for (int w = 1; w <= 11; ++w) {
                if (!a.getRuotaSel(w) || a.getEstratto(e, w, 1) == 0)
                    continue;
                std::vector<int> h;
                for (int p : k.posizioni) {
                    const int n = a.getEstratto(e, w, p);
                    if (n > 0 && a.getNumero(n))
                        h.push_back(n);
                }
                tutte.insert(tutte.end(), h.begin(), h.end());
                righe[std::size_t(w)].aggiungi(e, h);
            }
            righe[0].aggiungi(e, tutte);
        }
        // Hits walking back from finric over every active draw but the first.
        std::array<std::map<int, std::vector<int>>, 12> indietro;
        std::array<int, 12> cont{};
        for (int e = a.finric; e >= 2; --e) {
            if (!a.getEstrProc(e) || !lottoContato(a, e))
                continue;
            ++cont[0];
            for (int w = 1; w <= 11; ++w) {
                if (!a.getRuotaSel(w) || a.getEstratto(e, w, 1) == 0)
                    continue;
                ++cont[std::size_t(w)];
                for (int p = 1; p <= 5; ++p) {
                    const int n = a.getEstratto(e, w, p);
                    indietro[std::size_t(w)][n].push_back(cont[std::size_t(w)]);
                    indietro[0][n].push_back(cont[0]);
                }
            }
        }
        Differenze d;
        for (int w = 0; w <= 11; ++w) {
            if (w > 0 && !a.getRuotaSel(w))
                continue;
            EXPECT_EQ(st.contatore[std::size_t(w)], int(righe[std::size_t(w)].estrazioni.size())) << w;
            for (int n = 1; n <= 90; ++n) {
                if (!a.getNumero(n))
                    continue;
                Cella r = riferimento(righe[std::size_t(w)], n);
                ultimi(indietro[std::size_t(w)][n], k.k, r.mUR, r.IR);
                confrontaCella(r, st.at(n, w), QStringLiteral("ruota %1 numero %2").arg(w).arg(n), d, true);
            }
        }
        EXPECT_EQ(d.quante, 0) << d.testo();
    }
}

// Every measure of a game without wheels against the reference: the counted draws are the
// active ones of the range that were drawn (the 10eLotto has none where the Lotto of the day
// lacks a wheel), their hits the selected numbers at the active positions. The
// latest delays read the same positions, but on the SuperEnalotto always the six numbers and
// the Jolly.
void confrontaGioco(cl_archivio &a, const Caso &k)
{
    prepara(a, k);
    const Opzioni o = opzioni(a, k);
    Statistiche st;
    ASSERT_TRUE(Calcola(a, o, st));
    ASSERT_EQ(st.ruote, 1);
    ASSERT_EQ(st.nn, NumeriTabella(a, o.posizioniAttive));
    RigaRif riga;
    for (int e = a.iniric; e <= a.finric; ++e) {
        if (!a.getEstrProc(e) || a.getEstratto(e, 1) == 0)
            continue;
        std::vector<int> h;
        for (int p : k.posizioni) {
            const int n = a.getEstratto(e, p);
            if (n > 0 && n <= st.nn && a.getNumero(n))
                h.push_back(n);
        }
        riga.aggiungi(e, h);
    }
    const std::set<int> indietroDa = a.gioco() == 1 ? std::set<int>{1, 2, 3, 4, 5, 6, 7} : k.posizioni;
    std::map<int, std::vector<int>> indietro;
    int cont = 0;
    for (int e = a.finric; e >= 2; --e) {
        if (!a.getEstrProc(e) || a.getEstratto(e, 1) == 0)
            continue;
        ++cont;
        for (int p : indietroDa)
            indietro[a.getEstratto(e, p)].push_back(cont);
    }
    EXPECT_EQ(st.attive, a.estrAttive(0, 0));
    Differenze d;
    for (int n = 1; n <= st.nn; ++n) {
        if (!a.getNumero(n))
            continue;
        Cella r = riferimento(riga, n);
        ultimi(indietro[n], k.k, r.mUR, r.IR);
        confrontaCella(r, st.at(n), QStringLiteral("numero %1").arg(n), d, true);
    }
    EXPECT_EQ(d.quante, 0) << d.testo();
}

TEST_F(StatisticheReali, SuperEnalottoEveryMeasureMatchesTheReference)
{
    cl_01SuperEnalotto &a = *s->superena;
    ASSERT_EQ(a.NumeroEstrazioni, 2901);
    const Caso casi[] = {
        {"intero", 0, 0, 0, {}, {}, {1, 2, 3, 4, 5, 6}, 5},
        {"filtrato con il Jolly", 600, 2500, 5, {1, 50, 77}, {}, {1, 2, 3, 4, 5, 6, 7}, 9},
        {"solo due posizioni", 0, 0, 0, {}, {}, {2, 5}, 34},
        {"solo il SuperStar", 900, 2901, 4, {8}, {}, {8}, 5},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.nome);
        confrontaGioco(a, k);
    }
}

// The other games: a range inside the archive with inactive draws and unselected numbers, and
// the bonus or extra positions where the game has them.
TEST_F(StatisticheReali, OtherGamesEveryMeasureMatchesTheReference)
{
    REQUIRE_ALTRI_GIOCHI();
    ArchiviReali::AltriGiochi &g = ArchiviReali::altriGiochi();
    struct CasoGioco { cl_archivio *a; Caso k; };
    const CasoGioco casi[] = {
        {s->euro.get(), {"EuroJackpot", 200, 950, 6, {3, 41}, {}, {1, 2, 3, 4, 5}, 7}},
        {s->euro.get(), {"EuroJackpot numeri Euro", 300, 983, 0, {2}, {}, {6, 7}, 5}},
        {g.svt.get(), {"SiVinceTutto", 40, 500, 3, {90, 12}, {}, {1, 2, 3, 4, 5, 6}, 6}},
        {g.vca.get(), {"VinciCasa", 1000, 3400, 5, {40, 7}, {}, {1, 2, 3, 4, 5}, 5}},
        {g.vca.get(), {"VinciCasa due posizioni", 0, 0, 0, {}, {}, {1, 5}, 8}},
        {g.mid.get(), {"MillionDay", 2000, 4300, 7, {55, 1}, {}, {1, 2, 3, 4, 5}, 5}},
        {g.wfl.get(), {"WinForLife", 500, 5800, 4, {20}, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 5}},
        {g.wfl.get(), {"WinForLife Numerone", 0, 0, 3, {}, {}, {11}, 10}},
        {g.dieci.get(), {"10eLotto", 5000, 7300, 9, {33}, {}, {}, 5}},
        {g.dieci.get(), {"10eLotto Oro e Doppio Oro", 6000, 7370, 0, {}, {}, {21, 22}, 5}},
        {g.dieci.get(), {"10eLotto dal 1939", 0, 0, 6, {}, {}, {}, 5}},
    };
    for (const CasoGioco &c : casi) {
        SCOPED_TRACE(c.k.nome);
        ASSERT_NE(c.a, nullptr) << "archivio reale mancante";
        Caso k = c.k;
        if (k.posizioni.empty())
            for (int p = 1; p <= 20; ++p)
                k.posizioni.insert(p);
        confrontaGioco(*c.a, k);
        ArchiviReali::ripristinaSelezioni(*c.a);
    }
}

TEST_F(StatisticheReali, TextsOfTheMeasuresFollowTheirRules)
{
    cl_00_archivioita &a = *s->lotto;
    prepara(a, {"", 0, 0, 0, {}, kTutteLeRuote, {1, 2, 3, 4, 5}, 5});
    Statistiche st;
    ASSERT_TRUE(Calcola(a, opzioni(a, {"", 0, 0, 0, {}, {}, {1, 2, 3, 4, 5}, 5}), st));
    // The mean delay of a Nazionale number reads the Nazionale's draws alone (none before 2005).
    ASSERT_GT(st.at(5, 11).Fre, 0);
    EXPECT_LT(st.contatore[11], st.attive * 2 / 3);
    EXPECT_EQ(TestoMisura(a, st, 5, 11, Rm, 1), Decimali(double(st.contatore[11]) / st.at(5, 11).Fre, 2));
    // A cell made by hand: never drawn.
    Cella &x = st.at(1, 0);
    x = Cella{};
    x.Rc = 40;
    struct Atteso { int misura; int rs; Stile stile; QString testo; };
    const Atteso casi[] = {
        {Rc, 1, Stile::Classica, QStringLiteral("40")},
        {Sto, 1, Stile::Classica, QStringLiteral("1")},
        {RPsuRc, 1, Stile::Classica, Decimali(0, 3)},
        {RcsuFre, 1, Stile::Classica, QStringLiteral("-")},
        {Rm, 1, Stile::Classica, QStringLiteral("-")},
        {ICs, 1, Stile::Classica, QStringLiteral("-")},
        {RcsuSto, 1, Stile::Classica, QStringLiteral("-")},   // the record as computed is 0
        {RcsuSto, 1, Stile::Top, Decimali(40.0, 3)},          // the record as shown is 1
        {RcsuSto, 0, Stile::Top, QStringLiteral("-")},
        {IR, 1, Stile::Classica, Decimali(0, 2)},
        {IR, 1, Stile::Dettaglio, QStringLiteral("-")},
        {mUR, 1, Stile::Dettaglio, QStringLiteral("-")},
        {DataUlt, 1, Stile::Classica, QStringLiteral("-")},
        {DataSto, 1, Stile::Classica, QStringLiteral("-")},
    };
    for (const Atteso &c : casi)
        EXPECT_EQ(TestoMisura(a, st, 1, 0, c.misura, c.rs, c.stile), c.testo) << SiglaMisura(c.misura).toStdString();
    // A number drawn in the last counted draw.
    x.Rc = 0;
    x.RP = 0;
    x.Fre = 10;
    x.Sto = 30;
    x.ICs = 0;
    x.estrazioneUltima = a.NumeroEstrazioni;
    EXPECT_EQ(TestoMisura(a, st, 1, 0, RPsuRc, 1), QStringLiteral("-"));
    EXPECT_EQ(TestoMisura(a, st, 1, 0, DataUlt, 1), a.StrData(a.NumeroEstrazioni));
    EXPECT_EQ(TestoMisura(a, st, 1, 0, Rm, 1), Decimali(double(st.contatore[0]) / 10, 2));
    x.Rc = 7;
    x.ICs = 10.0 / st.contatore[0] * 7;
    EXPECT_EQ(TestoMisura(a, st, 1, 0, ICs, 1, Stile::Dettaglio), Decimali(7.0 / (double(st.contatore[0]) / 10), 2));
    EXPECT_EQ(TestoMisura(a, st, 1, 0, RcsuSto, 1), Decimali(7.0 / 31, 3));
    // Measure names and the date measures.
    EXPECT_EQ(SiglaMisura(4), QStringLiteral("RP/Rc"));
    EXPECT_EQ(NomeMisura(11), QStringLiteral("Indice di Convenienza Statistica"));
    for (int m = 1; m <= kMisure; ++m)
        EXPECT_EQ(MisuraData(m), m >= 14);
}

TEST_F(StatisticheReali, HeadsOfTheDelayRankingAreTheMostDelayedSmallestNumbers)
{
    cl_00_archivioita &a = *s->lotto;
    for (const Caso &k : {Caso{"tutti", 0, 0, 0, {}, kTutteLeRuote, {1, 2, 3, 4, 5}, 5},
                          Caso{"pochi numeri", 3000, 5000, 3, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5}, 5},
                          Caso{"nazionale prima che esistesse", 10, 300, 0, {}, kTutteLeRuote, {1, 2, 3, 4, 5}, 5}}) {
        SCOPED_TRACE(k.nome);
        prepara(a, k);
        if (std::string(k.nome) == "pochi numeri")
            for (int n = 1; n <= 90; ++n)
                a.setNumero(n, n % 9 == 4);
        Statistiche st;
        ASSERT_TRUE(Calcola(a, opzioni(a, k), st));
        for (int w = 0; w <= 11; ++w) {
            int atteso = 0;
            for (int n = 1; n <= 90; ++n)
                if (a.getNumero(n) && (atteso == 0 || st.at(n, w).Rc > st.at(atteso, w).Rc))
                    atteso = n;
            EXPECT_EQ(CapolistaRuota(a, st, w), atteso) << w;
            EXPECT_TRUE(a.getNumero(CapolistaRuota(a, st, w)));
        }
        if (k.ini == 10) {
            EXPECT_EQ(CapolistaRuota(a, st, 11), 1); // nothing counted: every delay 0
            EXPECT_EQ(st.at(1, 11).Rc, 0);
        }
    }
}

TEST_F(StatisticheReali, PerPositionTableMatchesTheReference)
{
    cl_00_archivioita &a = *s->lotto;
    for (const Caso &k : {Caso{"intero", 0, 0, 0, {}, kTutteLeRuote, {}, 5},
                          Caso{"filtrato", 1500, 7000, 4, {}, {2, 8, 11}, {}, 5},
                          Caso{"nazionale prima che esistesse", 100, 200, 0, {}, {11}, {}, 5}}) {
        SCOPED_TRACE(k.nome);
        prepara(a, k);
        Determinati d;
        ASSERT_TRUE(CalcolaDeterminati(a, d));
        std::array<RigaRif, 6> righe;
        for (int e = a.iniric; e <= a.finric; ++e) {
            if (!a.getEstrProc(e) || !lottoContato(a, e))
                continue;
            for (int p = 1; p <= 5; ++p) {
                std::vector<int> h;
                for (int w = 1; w <= 11; ++w)
                    if (a.getRuotaSel(w) && a.getEstratto(e, w, p) > 0)
                        h.push_back(a.getEstratto(e, w, p));
                righe[std::size_t(p)].aggiungi(e, h);
            }
        }
        Differenze diff;
        for (int n = 1; n <= 90; ++n) {
            int d1 = -1;
            std::array<int, 6> rit{};
            std::array<int, 6> ultimo{};
            for (int p = 1; p <= 5; ++p) {
                const Cella r = riferimento(righe[std::size_t(p)], n);
                const Posizione &o = d.p[std::size_t(p)][std::size_t(n)];
                const QString c = QStringLiteral("pos %1 numero %2").arg(p).arg(n);
                diff.confronta(r.Rc, d.ritardo(p, n), c + QStringLiteral(" rit"));
                diff.confronta(r.Sto, o.record, c + QStringLiteral(" sto"));
                diff.confronta(r.Fre, o.freq, c + QStringLiteral(" fre"));
                diff.confronta(r.estrazioneUltima, o.lastDraw, c + QStringLiteral(" ult"));
                diff.confronta(r.estrazioneStorico, o.recordDraw, c + QStringLiteral(" estrSto"));
                rit[std::size_t(p)] = r.Rc;
                ultimo[std::size_t(p)] = d.contatore - r.Rc;
                d1 = std::max(d1, r.Rc);
            }
            QString t1;
            for (int p = 1; p <= 5; ++p)
                if (rit[std::size_t(p)] == d1)
                    t1 += QString::number(p) + QLatin1Char(' ');
            diff.confronta(t1 + QStringLiteral("[%1]").arg(d1), d.testoMaxPosizione(n), QStringLiteral("1 Pos %1").arg(n));
            // A pair's delay: counted draws since a hit on either position.
            int d2 = -1;
            QString t2;
            for (int x = 1; x <= 4; ++x)
                for (int y = x + 1; y <= 5; ++y) {
                    const int r2 = std::min(rit[std::size_t(x)], rit[std::size_t(y)]);
                    EXPECT_LE(r2, rit[std::size_t(x)]);
                    if (r2 > d2) {
                        d2 = r2;
                        t2.clear();
                    }
                    if (r2 == d2)
                        t2 += QStringLiteral("%1.%2 ").arg(x).arg(y);
                }
            diff.confronta(t2 + QStringLiteral("[%1]").arg(d2), d.testoMaxCoppia(n), QStringLiteral("2 Pos %1").arg(n));
        }
        EXPECT_EQ(diff.quante, 0) << diff.testo();
        if (k.ini == 100) {
            EXPECT_EQ(d.contatore, 0);
            EXPECT_EQ(d.testoMaxPosizione(5), QStringLiteral("1 2 3 4 5 [0]"));
        }
    }
}

TEST_F(StatisticheReali, NoActiveDrawGivesNoTableAndEscStopsThePass)
{
    cl_00_archivioita &a = *s->lotto;
    prepara(a, {"", 10, 20, 0, {}, kTutteLeRuote, {1, 2, 3, 4, 5}, 5});
    for (int e = 10; e <= 20; ++e)
        a.setEstrProc(e, false);
    Statistiche st;
    EXPECT_FALSE(Calcola(a, {}, st));
    EXPECT_EQ(st.attive, 0);

    struct Esc final : Progress
    {
        int chiamate = 0;
        void msgShow(const QString &) override {}
        bool doPercent(double, double, double) override { return ++chiamate == 3; }
        void msgHide() override {}
    } esc;
    prepara(a, {"", 0, 0, 0, {}, kTutteLeRuote, {1, 2, 3, 4, 5}, 5});
    EXPECT_FALSE(Calcola(a, {}, st, esc));
    EXPECT_EQ(esc.chiamate, 3);
    Determinati d;
    esc.chiamate = 0;
    EXPECT_FALSE(CalcolaDeterminati(a, d, esc));
}

// Decimals in the regional format: a small negative value that rounds to zero shows as zero,
// with no minus sign; other negative values keep theirs.
TEST(DecimaliTesto, ZeroHasNoMinusSign)
{
    const QLocale l;
    struct Caso { double v; int d; double mostrato; };
    const Caso casi[] = {{-0.4, 0, 0.0}, {-0.004, 2, 0.0}, {-0.0, 3, 0.0}, {-0.6, 0, -1.0}, {-0.006, 2, -0.01}, {0.4, 0, 0.0}, {10.0, 2, 10.0}, {-10.0, 0, -10.0}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.v);
        QLocale atteso;
        atteso.setNumberOptions(QLocale::OmitGroupSeparator);
        EXPECT_EQ(Decimali(c.v, c.d), atteso.toString(c.mostrato, 'f', c.d));
        EXPECT_EQ(Decimali(c.v, c.d).startsWith(l.negativeSign()), c.mostrato < 0);
    }
}

} // namespace statisticheestratti_test
