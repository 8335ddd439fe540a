// The statistics pass of the table of drawn numbers against the earlier, plain form of the
// same pass, kept here as the reference: at every counted draw it restarts the position
// delay of every number of the wheel whose place in the ranking of current delays changed.
// Small random archives (Lotto and SuperEnalotto) with inactive draws, wheels not drawn,
// a late Nazionale, few numbers in play (long runs of equal rankings) and random choices of
// range, wheels, numbers and positions; every field of every cell must agree.
#include "archivireali.h"

#include <stats/tables/statisticheestratti.h>
#include <stats/tables/vettori.h>

#include "support/tempdatafolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <numeric>
#include <random>

namespace statisticheestratti_casuale_test {

using namespace TabelleEstratti;

// ---- Reference: the plain pass ---------------------------------------------------------------

struct RifCella
{
    int rc = 0, sto = 0, fre = 0, ur = 0, rp = 0, storp = 0, ult = 0, ultSto = 0;
};

struct Riferimento
{
    int larg = 0;
    std::array<int, 12> contatore{};
    std::vector<RifCella> celle; // (wheel * larg + number)
    RifCella &at(int w, int n) { return celle[std::size_t(w * larg + n)]; }
};

// Restarts the position delays of the numbers whose last hit is more recent than the
// oldest last hit among the numbers drawn now, and of those never drawn.
void ripartenze(Riferimento &R, int w, int nn, int soglia, int c)
{
    for (int n = 1; n <= nn; ++n) {
        RifCella &x = R.at(w, n);
        if (x.rc > soglia || x.rc == 0) {
            x.storp = std::max(x.storp, c - x.rp - 1);
            x.rp = c;
        }
    }
}

// One hit of n at counter c of draw e; a repeat of n in the same draw only adds to Fre.
void colpo(RifCella &x, int c, int e)
{
    ++x.fre;
    if (x.rc == c)
        return;
    x.ur = c - x.rc - 1;
    if (x.ur > x.sto) {
        x.sto = x.ur;
        x.ultSto = e;
    }
    x.rc = c;
    x.ult = e;
}

Riferimento passoSemplice(const cl_archivio &a, const QList<bool> &posizioni, int nn)
{
    const bool lotto = a.gioco() == 0;
    Riferimento R;
    R.larg = nn + 1;
    R.celle.assign(std::size_t((lotto ? 12 : 1) * R.larg), RifCella{});
    const int mmax = a.NumeroEstrazioni;
    auto attiva = [&](int p) { return p < posizioni.size() && posizioni[p]; };
    auto valido = [&](int n) { return n > 0 && n <= nn && a.getNumero(n); };
    for (int e = std::max(1, a.iniric); e <= std::min(a.finric, a.NumeroEstrazioni); ++e) {
        if (!a.getEstrProc(e))
            continue;
        if (!lotto) {
            const int c = ++R.contatore[0];
            int mm = mmax;
            for (int p = 1; p <= a.getNE() + a.getNB() + a.getNX(); ++p) {
                const int n = a.getEstratto(e, p);
                if (!attiva(p) || !valido(n))
                    continue;
                mm = std::min(mm, R.at(0, n).rc);
                colpo(R.at(0, n), c, e);
            }
            ripartenze(R, 0, nn, mm, c);
            continue;
        }
        bool almenoUna = false;
        for (int w = 1; w <= 11; ++w)
            almenoUna = almenoUna || (a.getRuotaSel(w) && a.getEstratto(e, w, 1) != 0);
        if (!almenoUna)
            continue;
        const int c0 = ++R.contatore[0];
        int mU = mmax;
        std::vector<char> estratto(std::size_t(nn) + 1, 0);
        for (int w = 1; w <= 11; ++w) {
            if (!a.getRuotaSel(w) || a.getEstratto(e, w, 1) == 0)
                continue;
            const int c = ++R.contatore[std::size_t(w)];
            int mW = mmax;
            for (int p = 1; p <= 5; ++p) {
                const int n = a.getEstratto(e, w, p);
                if (!attiva(p) || !valido(n))
                    continue;
                R.at(0, n).fre++;
                mW = std::min(mW, R.at(w, n).rc);
                mU = std::min(mU, R.at(0, n).rc);
                colpo(R.at(w, n), c, e);
                estratto[std::size_t(n)] = 1;
            }
            ripartenze(R, w, nn, mW, c);
        }
        for (int n = 1; n <= nn; ++n) {
            if (!estratto[std::size_t(n)])
                continue;
            RifCella &x = R.at(0, n);
            --x.fre; // counted above, once per wheel
            colpo(x, c0, e);
        }
        ripartenze(R, 0, nn, mU, c0);
    }
    for (int w = 0; w < (lotto ? 12 : 1); ++w)
        for (int n = 1; n <= nn; ++n) {
            RifCella &x = R.at(w, n);
            x.rc = R.contatore[std::size_t(w)] - x.rc;
            x.rp = R.contatore[std::size_t(w)] - x.rp;
        }
    return R;
}

// ---- Random archives -------------------------------------------------------------------------

struct Generatore
{
    std::mt19937 rng;
    int tra(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); }
    bool prob(double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }
    // k distinct numbers from 1..pool.
    std::vector<int> distinti(int k, int pool)
    {
        std::vector<int> v(static_cast<std::size_t>(pool));
        std::iota(v.begin(), v.end(), 1);
        std::shuffle(v.begin(), v.end(), rng);
        v.resize(std::size_t(k));
        return v;
    }
};

FormatoArchivi::DatiArchivio lottoCasuale(Generatore &g, int n)
{
    FormatoArchivi::DatiArchivio d;
    d.estratti = FormatoArchivi::matriceVuota(0, n);
    d.date.assign(std::size_t(n) + 1, 0.0);
    const int pool = g.prob(0.5) ? g.tra(6, 15) : 90; // few numbers: many equal rankings
    const int nazionale = g.tra(1, n);                 // first draw of the Nazionale
    const double assente = g.prob(0.5) ? 0.3 : 0.0;    // a wheel not drawn
    for (int e = 1; e <= n; ++e) {
        d.date[std::size_t(e)] = 40000 + 3 * e;
        for (int w = 1; w <= 11; ++w) {
            if ((w == 11 && e < nazionale) || g.prob(assente))
                continue;
            const auto v = g.distinti(5, pool);
            for (int p = 1; p <= 5; ++p)
                d.estratti.set(e, w, p, std::uint8_t(v[std::size_t(p - 1)]));
        }
    }
    return d;
}

FormatoArchivi::DatiArchivio superEnalottoCasuale(Generatore &g, int n)
{
    FormatoArchivi::DatiArchivio d;
    d.estratti = FormatoArchivi::matriceVuota(1, n);
    d.date.assign(std::size_t(n) + 1, 0.0);
    d.quote.assign(std::size_t(n) + 1, Archivi::QuoteConcorso{});
    const int pool = g.prob(0.5) ? g.tra(8, 14) : 90;
    for (int e = 1; e <= n; ++e) {
        d.date[std::size_t(e)] = 40000 + 2 * e;
        const auto v = g.distinti(7, pool); // six numbers and the Jolly
        for (int p = 1; p <= 7; ++p)
            d.estratti.set(e, p, std::uint8_t(v[std::size_t(p - 1)]));
        d.estratti.set(e, 8, std::uint8_t(g.tra(1, pool))); // SuperStar: may repeat a number
    }
    return d;
}

// Random range, active flags, numbers, wheels and positions.
QList<bool> scelte(Generatore &g, cl_archivio &a)
{
    a.attivaTutte();
    const int n = a.NumeroEstrazioni;
    a.iniric = g.prob(0.3) ? 1 : g.tra(1, n);
    a.finric = g.prob(0.3) ? n : g.tra(a.iniric, n);
    const double inattive = g.prob(0.5) ? g.tra(1, 5) / 10.0 : 0.0;
    for (int e = 1; e <= n; ++e)
        if (g.prob(inattive))
            a.setEstrProc(e, false);
    const double esclusi = g.prob(0.5) ? 0.2 : 0.0;
    for (int x = 1; x <= a.getNN(); ++x)
        a.setNumero(x, !g.prob(esclusi));
    if (a.gioco() == 0)
        for (int w = 1; w <= 11; ++w)
            a.setRuotaSel(w, g.prob(0.6));
    const int totale = a.getNE() + a.getNB() + a.getNX();
    QList<bool> pos(totale + 1, false);
    for (int p = 1; p <= totale; ++p)
        pos[p] = g.prob(0.7);
    return pos;
}

// Every field of every cell of the pass against the plain pass, for the archive as chosen.
void verificaCon(const cl_archivio &a, const Opzioni &o, int giro)
{
    Statistiche s;
    const bool fatto = Calcola(a, o, s);
    ASSERT_EQ(fatto, a.estrAttive(0, 0) > 0);
    if (!fatto)
        return;
    const Riferimento R = passoSemplice(a, o.posizioniAttive, s.nn);
    int diverse = 0;
    for (int w = 0; w < s.ruote; ++w) {
        EXPECT_EQ(s.contatore[std::size_t(w)], R.contatore[std::size_t(w)]) << "ruota " << w;
        for (int n = 1; n <= s.nn; ++n) {
            const Cella &x = s.at(n, w);
            const RifCella &r = R.celle[std::size_t(w * R.larg + n)];
            const std::array<std::pair<int, int>, 8> coppie = {{{x.Rc, r.rc}, {x.Sto, r.sto}, {x.Fre, r.fre},
                                                                 {x.UR, r.ur}, {x.RP, r.rp}, {x.StoRP, r.storp},
                                                                 {x.estrazioneUltima, r.ult},
                                                                 {x.estrazioneStorico, r.ultSto}}};
            const char *campi[] = {"Rc", "Sto", "Fre", "UR", "RP", "StoRP", "ult", "estrSto"};
            for (std::size_t i = 0; i < coppie.size(); ++i)
                if (coppie[i].first != coppie[i].second && ++diverse <= 5)
                    ADD_FAILURE() << "giro " << giro << " ruota " << w << " numero " << n << " " << campi[i]
                                  << ": atteso " << coppie[i].second << ", ottenuto " << coppie[i].first;
            EXPECT_DOUBLE_EQ(x.ICs, r.fre > 0 ? double(r.fre) / R.contatore[std::size_t(w)] * r.rc : 0.0);
        }
    }
    ASSERT_EQ(diverse, 0);
}

// The same with every vector width the processor runs (each has its own copy of the loop).
void verifica(const cl_archivio &a, const Opzioni &o, int giro)
{
    struct Ripristina
    {
        ~Ripristina() { impostaLarghezzaVettori(0); }
    } ripristina;
    for (const int byte : {16, 32}) {
        if (!larghezzaDisponibile(byte))
            continue;
        SCOPED_TRACE(testing::Message() << "vettori di " << byte << " byte");
        impostaLarghezzaVettori(byte);
        verificaCon(a, o, giro);
    }
}

template <typename Archivio>
void confronta(Generatore &g, int gioco, const QString &nomeFile, const FormatoArchivi::DatiArchivio &dati, int caso)
{
    SCOPED_TRACE(caso);
    ASSERT_TRUE(ArchiviReali::scriviArchivio(Principale::CartellaDati(), gioco, nomeFile, dati));
    auto a = ArchiviReali::leggi<Archivio>();
    ASSERT_TRUE(a);
    for (int giro = 0; giro < 4; ++giro) {
        Opzioni o;
        o.posizioniAttive = scelte(g, *a);
        o.k = g.tra(5, 12);
        verifica(*a, o, giro);
    }
}

// Writes a game's archive file in the data folder and reads it back (null when unreadable).
std::unique_ptr<cl_archivio> scriviERileggi(int gioco, const QString &nomeFile, const FormatoArchivi::DatiArchivio &dati)
{
    if (!ArchiviReali::scriviArchivio(Principale::CartellaDati(), gioco, nomeFile, dati))
        return nullptr;
    if (gioco == 0)
        return ArchiviReali::leggi<cl_00_archivioita>();
    return ArchiviReali::leggi<cl_01SuperEnalotto>();
}

class StatisticheCasuali : public ::testing::Test
{
protected:
    TempDataFolder cartella;
};

TEST_F(StatisticheCasuali, LottoAgreesWithThePlainPass)
{
    Generatore g{std::mt19937(20261213)};
    for (int caso = 0; caso < 60; ++caso)
        confronta<cl_00_archivioita>(g, 0, QStringLiteral("archivio_ita.db"), lottoCasuale(g, g.tra(1, 80)), caso);
}

TEST_F(StatisticheCasuali, SuperEnalottoWithTheSuperStarAgreesWithThePlainPass)
{
    Generatore g{std::mt19937(1213)};
    for (int caso = 0; caso < 60; ++caso)
        confronta<cl_01SuperEnalotto>(g, 1, QStringLiteral("archivio_sup.db"), superEnalottoCasuale(g, g.tra(1, 80)), caso);
}

// The longest archives a file holds (32767 draws) take the pass's 16-bit counters to the top
// of their range: the figures stay those of the plain pass.
TEST_F(StatisticheCasuali, TheLongestArchivesAgreeWithThePlainPass)
{
    Generatore g{std::mt19937(32767)};
    const int n = Archivi::kMassimoEstrazioni;
    struct Caso
    {
        int gioco;
        QString file;
        FormatoArchivi::DatiArchivio dati;
    };
    Caso casi[] = {{0, QStringLiteral("archivio_ita.db"), lottoCasuale(g, n)},
                   {1, QStringLiteral("archivio_sup.db"), superEnalottoCasuale(g, n)}};
    for (Caso &k : casi) {
        SCOPED_TRACE(k.gioco);
        const std::unique_ptr<cl_archivio> a = scriviERileggi(k.gioco, k.file, k.dati);
        ASSERT_TRUE(a);
        ASSERT_EQ(a->NumeroEstrazioni, n);
        a->attivaTutte();
        a->iniric = 1;
        a->finric = n;
        for (int x = 1; x <= a->getNN(); ++x)
            a->setNumero(x, x % 7 != 0);
        for (int w = 1; w <= 11; ++w)
            a->setRuotaSel(w, true);
        Opzioni o;
        o.posizioniAttive = PosizioniPredefinite(*a);
        verifica(*a, o, 0);
    }
}

// Five active positions side by side are read as one block from the first of them; other
// sets one by one: both ways, from the start of a row and from inside it, give the figures
// of the plain pass.
TEST_F(StatisticheCasuali, FivePositionsSideBySideAgreeWithThePlainPass)
{
    Generatore g{std::mt19937(5)};
    struct Caso
    {
        int gioco;
        QString file;
        FormatoArchivi::DatiArchivio dati;
        std::vector<std::vector<int>> posizioni;
    };
    Caso casi[] = {{0, QStringLiteral("archivio_ita.db"), lottoCasuale(g, 300), {{1, 2, 3, 4, 5}, {1, 2, 3, 5}, {2, 3, 4, 5}}},
                   {1, QStringLiteral("archivio_sup.db"), superEnalottoCasuale(g, 300),
                    {{1, 2, 3, 4, 5}, {2, 3, 4, 5, 6}, {4, 5, 6, 7, 8}, {1, 2, 4, 5, 6}}}};
    for (Caso &k : casi) {
        const std::unique_ptr<cl_archivio> a = scriviERileggi(k.gioco, k.file, k.dati);
        ASSERT_TRUE(a);
        a->attivaTutte();
        a->iniric = 1;
        a->finric = a->NumeroEstrazioni;
        for (int x = 1; x <= a->getNN(); ++x)
            a->setNumero(x, x % 5 != 0);
        for (int w = 1; w <= 11; ++w)
            a->setRuotaSel(w, w != 3);
        for (const auto &attive : k.posizioni) {
            SCOPED_TRACE(testing::Message() << "gioco " << k.gioco << " da " << attive.front() << " a " << attive.back());
            Opzioni o;
            o.posizioniAttive = QList<bool>(a->getNE() + a->getNB() + a->getNX() + 1, false);
            for (const int p : attive)
                o.posizioniAttive[p] = true;
            verifica(*a, o, 0);
        }
    }
}

// A pass started from the progress report of another one (the window repaints while the
// pass runs) must not share its working buffers: both give what each gives alone.
class PassoAnnidato final : public Progress
{
public:
    std::function<void()> dentro;
    void msgShow(const QString &) override {}
    bool doPercent(double, double, double) override
    {
        if (auto f = std::exchange(dentro, nullptr))
            f();
        return false;
    }
    void msgHide() override {}
};

TEST_F(StatisticheCasuali, APassInsideAnotherKeepsItsOwnBuffers)
{
    Generatore g{std::mt19937(77)};
    ASSERT_TRUE(ArchiviReali::scriviArchivio(Principale::CartellaDati(), 0, QStringLiteral("archivio_ita.db"),
                                             lottoCasuale(g, 400)));
    auto grande = ArchiviReali::leggi<cl_00_archivioita>();
    ASSERT_TRUE(ArchiviReali::scriviArchivio(Principale::CartellaDati(), 1, QStringLiteral("archivio_sup.db"),
                                             superEnalottoCasuale(g, 300)));
    auto piccolo = ArchiviReali::leggi<cl_01SuperEnalotto>();
    ASSERT_TRUE(grande && piccolo);
    Statistiche soloGrande, soloPiccolo, esterno, interno;
    ASSERT_TRUE(Calcola(*grande, {}, soloGrande));
    ASSERT_TRUE(Calcola(*piccolo, {}, soloPiccolo));
    PassoAnnidato p;
    p.dentro = [&] { ASSERT_TRUE(Calcola(*piccolo, {}, interno)); };
    ASSERT_TRUE(Calcola(*grande, {}, esterno, p));
    ASSERT_FALSE(p.dentro); // the inner pass ran
    auto uguali = [](const Statistiche &a, const Statistiche &b) {
        for (std::size_t i = 0; i < a.celle.size(); ++i) {
            const Cella &x = a.celle[i];
            const Cella &y = b.celle[i];
            if (std::tie(x.Rc, x.Sto, x.Fre, x.UR, x.RP, x.StoRP, x.estrazioneUltima, x.estrazioneStorico)
                != std::tie(y.Rc, y.Sto, y.Fre, y.UR, y.RP, y.StoRP, y.estrazioneUltima, y.estrazioneStorico))
                return false;
        }
        return a.celle.size() == b.celle.size() && a.contatore == b.contatore;
    };
    EXPECT_TRUE(uguali(esterno, soloGrande));
    EXPECT_TRUE(uguali(interno, soloPiccolo));
}

// A number drawn twice in one draw (the SuperStar equal to a number) is one hit for its
// delays and two for its frequency.
TEST_F(StatisticheCasuali, ANumberRepeatedInOneDrawIsOneHit)
{
    FormatoArchivi::DatiArchivio d;
    d.estratti = FormatoArchivi::matriceVuota(1, 3);
    d.date = {0, 40000, 40002, 40004};
    d.quote.assign(4, Archivi::QuoteConcorso{});
    const int righe[3][8] = {{1, 2, 3, 4, 5, 6, 7, 8}, {9, 10, 11, 12, 13, 14, 15, 16}, {17, 18, 19, 20, 21, 22, 23, 17}};
    for (int e = 1; e <= 3; ++e)
        for (int p = 1; p <= 8; ++p)
            d.estratti.set(e, p, std::uint8_t(righe[e - 1][p - 1]));
    ASSERT_TRUE(ArchiviReali::scriviArchivio(Principale::CartellaDati(), 1, QStringLiteral("archivio_sup.db"), d));
    auto a = ArchiviReali::leggi<cl_01SuperEnalotto>();
    ASSERT_TRUE(a);
    Opzioni o;
    o.posizioniAttive = QList<bool>(9, true);
    o.posizioniAttive[0] = false;
    Statistiche s;
    ASSERT_TRUE(Calcola(*a, o, s));
    const Cella &x = s.at(17);
    EXPECT_EQ(x.Fre, 2);
    EXPECT_EQ(x.UR, 2);
    EXPECT_EQ(x.Sto, 2);
    EXPECT_EQ(x.Rc, 0);
    EXPECT_EQ(x.estrazioneUltima, 3);
}

} // namespace statisticheestratti_casuale_test
