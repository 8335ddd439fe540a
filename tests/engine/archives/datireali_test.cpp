// The archives on the real draws: the Lotto loaded through its update text, the 10eLotto
// derived from it, the SuperEnalotto loaded through the silent insertion; counters and
// delays compared with a plain brute-force reference over the whole archive and over
// sub-ranges with filters.
#include "riferimento.h"

#include <archives/cl_00_archivioita.h>
#include <archives/cl_01superenalotto.h>
#include <archives/cl_02_10elotto.h>
#include <archives/formatoarchivi.h>
#include <archives/statistichearchivio.h>
#include <core/combinatoria.h>
#include <core/principale.h>
#include <platform/safefile.h>

#include "support/tempdatafolder.h"
#include "support/testpaths.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Riferimento;

namespace datireali_test {

// Counts mismatches and keeps the first few, so that a wrong table fails once, readably.
struct Differenze
{
    int quante = 0;
    QStringList prime;
    void confronta(int atteso, int ottenuto, const QString &cosa)
    {
        if (atteso == ottenuto)
            return;
        if (++quante <= 5)
            prime << QStringLiteral("%1: atteso %2, ottenuto %3").arg(cosa).arg(atteso).arg(ottenuto);
    }
    [[nodiscard]] std::string testo() const { return prime.join(QLatin1Char('\n')).toStdString(); }
};

// Every number, pair and triple counter of row `riga` of an archive against the reference.
void confrontaContatori(Differenze &diff, const Riga &ref, const cl_archivio &a, int riga)
{
    for (int x = 1; x <= 90; ++x) {
        diff.confronta(ref.numero(x).fre, a.ambataFre(x, riga), QStringLiteral("fre %1").arg(x));
        diff.confronta(ref.numero(x).rit, a.ambataRit(x, riga), QStringLiteral("rit %1").arg(x));
        for (int y = x + 1; y <= 90; ++y) {
            diff.confronta(ref.ambo(x, y).fre, a.amboFre(x, y, riga), QStringLiteral("ambo fre"));
            diff.confronta(ref.ambo(x, y).rit, a.amboRit(x, y, riga), QStringLiteral("ambo rit"));
            diff.confronta(ref.ambo(x, y).sto, a.amboSto(x, y, riga), QStringLiteral("ambo sto"));
        }
    }
    for (int id = 1; id <= Principale::kTerni; ++id) {
        diff.confronta(ref.terno(id).fre, a.ternoFre(id, riga), QStringLiteral("terno fre %1").arg(id));
        diff.confronta(ref.terno(id).rit, a.ternoRit(id, riga), QStringLiteral("terno rit %1").arg(id));
    }
}

std::vector<int> ruota(const cl_archivio &a, int d, int w)
{
    std::vector<int> g;
    for (int p = 1; p <= 5; ++p)
        g.push_back(a.getEstratto(d, w, p));
    return g;
}

std::vector<int> posizioni(const cl_archivio &a, int d, int da, int a_)
{
    std::vector<int> g;
    for (int p = da; p <= a_; ++p)
        g.push_back(a.getEstratto(d, p));
    return g;
}

// Whole Lotto comparison of the three counters, row by row.
void confrontaLotto(cl_archivio &a, const std::vector<bool> &attive, Differenze &diff)
{
    a.ContaEstratti();
    a.ContaAmbi();
    a.ContaTerni();
    ASSERT_TRUE(a.modoambi && a.modoterni);
    for (int riga = 0; riga <= 11; ++riga) {
        Riga singoli, combinazioni;
        for (int d = a.iniric; d <= a.finric; ++d) {
            if (!attive[std::size_t(d)])
                continue;
            if (riga == 0) {
                std::vector<std::vector<int>> g11, g10;
                for (int w = 1; w <= 11; ++w) {
                    if (a.getEstratto(d, w, 1) == 0)
                        continue;
                    g11.push_back(ruota(a, d, w));
                    if (w <= 10)
                        g10.push_back(ruota(a, d, w));
                }
                singoli.aggiungi(d, g11);
                combinazioni.aggiungi(d, g10);
            } else if (a.getEstratto(d, riga, 1) != 0) {
                singoli.aggiungi(d, {ruota(a, d, riga)});
                combinazioni.aggiungi(d, {ruota(a, d, riga)});
            }
        }
        const QString r = QStringLiteral("riga %1 ").arg(riga);
        for (int n = 1; n <= 90; ++n) {
            const Statistica s = singoli.numero(n);
            diff.confronta(s.fre, a.ambataFre(n, riga), r + QStringLiteral("fre %1").arg(n));
            diff.confronta(s.rit, a.ambataRit(n, riga), r + QStringLiteral("rit %1").arg(n));
            diff.confronta(s.fre ? s.ult : 0, a.ambataUlt(riga, n), r + QStringLiteral("ult %1").arg(n));
        }
        for (int x = 1; x <= 90; ++x) {
            for (int y = x + 1; y <= 90; ++y) {
                const Statistica s = combinazioni.ambo(x, y);
                const QString c = r + QStringLiteral("ambo %1.%2 ").arg(x).arg(y);
                diff.confronta(s.fre, a.amboFre(riga, x, y), c + QStringLiteral("fre"));
                diff.confronta(s.rit, a.amboRit(riga, x, y), c + QStringLiteral("rit"));
                diff.confronta(s.sto, a.amboSto(riga, x, y), c + QStringLiteral("sto"));
                diff.confronta(s.fre ? s.ult : 0, a.amboUlt(riga, x, y), c + QStringLiteral("ult"));
                diff.confronta(0, a.amboFre(riga, y, x), c + QStringLiteral("rovesciato"));
            }
        }
        for (int id = 1; id <= Principale::kTerni; ++id) {
            const Statistica s = combinazioni.terno(id);
            diff.confronta(s.fre, a.ternoFre(riga, id), r + QStringLiteral("terno fre %1").arg(id));
            diff.confronta(s.rit, a.ternoRit(riga, id), r + QStringLiteral("terno rit %1").arg(id));
        }
    }
}

// Shared by the tests of the suite: the real Lotto loaded once.
struct Caricato
{
    std::unique_ptr<TempDataFolder> cartella;
    std::unique_ptr<cl_00_archivioita> lotto;
    std::vector<EstrazioneLotto> reali;
    int aggiunte = 0;
    int messaggi = 0;
};

Caricato &statoCaricato()
{
    static Caricato c;
    return c;
}

Caricato &lottoReale()
{
    Caricato &c = statoCaricato();
    if (c.lotto)
        return c;
    Principale::CreaIndiceTerni();
    c.cartella = std::make_unique<TempDataFolder>();
    // An archive of no draws: the update writes only an existing file.
    FormatoArchivi::DatiArchivio vuoto;
    vuoto.estratti = FormatoArchivi::matriceVuota(0, 0);
    SafeFile::save(c.cartella->file(QStringLiteral("Archivi/archivio_ita.db")), FormatoArchivi::codifica(0, vuoto));
    c.reali = leggiLottoStorico(TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt")));
    Messaggi m;
    c.lotto = std::make_unique<cl_00_archivioita>();
    for (const QString &t : testiAggiornamento(c.reali, cl_00_archivioita::kMassimoRecordAggiornamento))
        c.aggiunte += c.lotto->aggiornaArchivio(t);
    c.messaggi = m.quanti();
    return c;
}

class LottoReale : public ::testing::Test
{
protected:
    // Released before the program's own state goes at exit.
    static void TearDownTestSuite()
    {
        statoCaricato().lotto.reset();
        statoCaricato().cartella.reset();
    }
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        c = &lottoReale();
        Principale::ImpostaCartellaDati(c->cartella->path());
        a = c->lotto.get();
        a->iniric = 1;
        a->finric = a->NumeroEstrazioni;
        Filtri{}.applica(*a);
    }
    Caricato *c = nullptr;
    cl_00_archivioita *a = nullptr;
};

TEST_F(LottoReale, UpdateTextLoadsEveryDrawAndTheFileReadsBackTheSame)
{
    ASSERT_EQ(c->messaggi, 0);
    ASSERT_EQ(int(c->reali.size()), 7370);
    EXPECT_EQ(c->aggiunte, 7370);
    ASSERT_EQ(a->NumeroEstrazioni, 7370);
    Differenze diff;
    for (int d = 1; d <= a->NumeroEstrazioni; ++d) {
        const auto &r = c->reali[std::size_t(d - 1)];
        diff.confronta(int(r.data.toJulianDay()), int(Vb::toDate(a->getData(d)).toJulianDay()),
                       QStringLiteral("data %1").arg(d));
        for (int w = 1; w <= 11; ++w)
            for (int p = 1; p <= 5; ++p)
                diff.confronta(r.n[std::size_t(w)][std::size_t(p)], a->getEstratto(d, w, p),
                               QStringLiteral("estrazione %1 ruota %2 pos %3").arg(d).arg(w).arg(p));
    }
    EXPECT_EQ(diff.quante, 0) << diff.testo();

    // The same text again adds nothing; the file holds exactly what is in memory.
    EXPECT_EQ(a->aggiornaArchivio(recordAggiornamento(c->reali.back())), 0);
    QByteArray file;
    ASSERT_TRUE(SafeFile::load(a->percorsoArchivio(), &file));
    EXPECT_EQ(file.size(), FormatoArchivi::dimensione(0, 7370));
    cl_00_archivioita riletto;
    ASSERT_TRUE(riletto.LeggiArchivio());
    EXPECT_EQ(riletto.getMatriceEstr(), a->getMatriceEstr());
    EXPECT_EQ(riletto.getMatriceDate(), a->getMatriceDate());
    EXPECT_EQ(riletto.finric, 7370);
}

TEST_F(LottoReale, CountersOverTheWholeArchiveMatchTheReference)
{
    Differenze diff;
    confrontaLotto(*a, Filtri{}.attive(*a), diff);
    EXPECT_EQ(diff.quante, 0) << diff.testo();
    // The tables are really filled (a comparison of zeros with zeros proves nothing).
    EXPECT_GT(a->ambataFre(90, 11), 0);
    EXPECT_GT(a->amboFre(0, 1, 2), 0);
    EXPECT_GT(a->ternoFre(0, Riferimento::indiceTerno(1, 2, 3)), 0);
    EXPECT_GT(a->amboSto(1, 1, 2), 0);
}

TEST_F(LottoReale, CountersOverSubRangesWithFiltersMatchTheReference)
{
    struct Caso
    {
        int ini, fin;
        Filtri f;
    };
    Filtri f1;
    f1.sett[2] = false;     // no Tuesdays
    f1.pd[0] = false;       // odd draw indices only
    f1.mesi[8] = false;     // no August
    Filtri f2;
    f2.anniPD[1] = false;   // even years only
    f2.mensiliEsclusi = {1, 5};
    const Caso casi[] = {{2000, 6000, f1}, {6500, 7370, f2}, {1, 300, f1}};
    for (const Caso &k : casi) {
        k.f.applica(*a);
        a->iniric = k.ini;
        a->finric = k.fin;
        const auto attive = k.f.attive(*a);
        Differenze diff;
        for (int d = 1; d <= a->NumeroEstrazioni; ++d)
            diff.confronta(attive[std::size_t(d)], a->getEstrProc(d), QStringLiteral("attiva %1").arg(d));
        int contate = 0;
        for (int d = k.ini; d <= k.fin; ++d)
            contate += attive[std::size_t(d)] ? 1 : 0;
        diff.confronta(contate, a->estrAttive(), QStringLiteral("estrAttive"));
        confrontaLotto(*a, attive, diff);
        EXPECT_EQ(diff.quante, 0) << k.ini << ".." << k.fin << "\n" << diff.testo();
    }
}

TEST_F(LottoReale, DelaysAtDrawTimeAndDelayOfANumberMatchTheReference)
{
    Filtri f;
    f.sett[4] = false; // no Thursdays
    f.applica(*a);
    const auto attive = f.attive(*a);
    a->AggiornaRitEstr();
    Differenze diff;
    const int n = a->NumeroEstrazioni;
    for (int d = 1; d <= n; ++d) {
        for (int w = 1; w <= 11; ++w) {
            for (int p = 1; p <= 5; ++p) {
                const int x = a->getEstratto(d, w, p);
                int atteso = 0, tutte = 0;
                if (attive[std::size_t(d)] && x != 0) {
                    for (int e = d - 1; e >= 1; --e) {
                        if (!attive[std::size_t(e)] || a->getEstratto(e, w, 1) == 0)
                            continue;
                        if (a->getPosizione(x, w, e) > 0)
                            break;
                        ++atteso;
                    }
                    for (int e = d - 1; e >= 1; --e) {
                        if (!attive[std::size_t(e)])
                            continue;
                        bool c = false;
                        for (int v = 1; v <= 11 && !c; ++v)
                            c = a->getPosizione(x, v, e) > 0;
                        if (c)
                            break;
                        ++tutte;
                    }
                }
                diff.confronta(atteso, a->getRitardiEstr(d, w, p), QStringLiteral("rit %1/%2/%3").arg(d).arg(w).arg(p));
                if (w <= 10)
                    diff.confronta(attive[std::size_t(d)] && x ? tutte : 0, a->getRitEstrTutte(d, w, p),
                                   QStringLiteral("tutte %1/%2/%3").arg(d).arg(w).arg(p));
            }
        }
    }
    EXPECT_EQ(diff.quante, 0) << diff.testo();

    // The delay of a number counting back from a draw, on one wheel and on all wheels.
    a->iniric = 3000;
    for (int efin : {0, 3000, 3001, 5000, 7370}) {
        for (int ruo : {-1, 0, 1, 11}) {
            for (int numero : {1, 45, 90}) {
                for (bool naz : {false, true}) {
                    int e = efin == 0 ? a->finric : efin;
                    int conta = 0;
                    for (; e > a->iniric; --e) {
                        if (!attive[std::size_t(e)])
                            continue;
                        bool estratta = false, trovato = false;
                        for (int w = (ruo >= 1 ? ruo : 1); w <= (ruo >= 1 ? ruo : (naz ? 11 : 10)); ++w) {
                            if (a->getEstratto(e, w, 1) == 0)
                                continue;
                            estratta = true;
                            trovato = trovato || a->getPosizione(numero, w, e) > 0;
                        }
                        if (!estratta)
                            continue;
                        if (trovato)
                            break;
                        ++conta;
                    }
                    diff.confronta(conta, a->getRitardoNumero(numero, ruo, efin, naz),
                                   QStringLiteral("ritardo %1 ruota %2 da %3").arg(numero).arg(ruo).arg(efin));
                }
            }
        }
    }
    EXPECT_EQ(a->getRitardoNumero(5, 1, 2999), 0);
    EXPECT_EQ(diff.quante, 0) << diff.testo();
}

TEST_F(LottoReale, TenELottoIsDerivedFromTheRealLottoAndItsCountersMatch)
{
    cl_02_10elotto dieci(a);
    ASSERT_EQ(dieci.NumeroEstrazioni, a->NumeroEstrazioni);
    EXPECT_EQ(dieci.iniric, a->iniric);
    Differenze diff;
    int nonCalcolabili = 0;
    for (int d = 1; d <= a->NumeroEstrazioni; ++d) {
        std::vector<int> venti;
        for (int p = 1; p <= 5; ++p)
            for (int w = 1; w <= 10; ++w) {
                const int x = a->getEstratto(d, w, p);
                if (venti.size() < 20 && std::find(venti.begin(), venti.end(), x) == venti.end())
                    venti.push_back(x);
            }
        const bool ok = venti.size() == 20 && std::find(venti.begin(), venti.end(), 0) == venti.end();
        nonCalcolabili += ok ? 0 : 1;
        for (int p = 1; p <= 20; ++p)
            diff.confronta(ok ? venti[std::size_t(p - 1)] : 0, dieci.getEstratto(d, p), QStringLiteral("10L %1/%2").arg(d).arg(p));
        diff.confronta(ok ? a->getEstratto(d, 1, 1) : 0, dieci.getEstratto(d, 21), QStringLiteral("oro %1").arg(d));
        diff.confronta(ok ? a->getEstratto(d, 1, 2) : 0, dieci.getEstratto(d, 22), QStringLiteral("doppio oro %1").arg(d));
        diff.confronta(a->getIndiceMens(d), dieci.getIndiceMens(d), QStringLiteral("mens %1").arg(d));
    }
    EXPECT_GT(nonCalcolabili, 0); // the 1940s dates with wheels not drawn
    EXPECT_EQ(diff.quante, 0) << diff.testo();

    // Counters over the derivable active draws only: a 10eLotto draw left empty (a wheel of
    // the Lotto not drawn that day) counts for no number, pair or triple. The first range holds
    // such draws of the 1940s, the second none and Saturdays filtered out.
    struct Intervallo
    {
        int prima, ultima;
        bool sabato;
    };
    for (const Intervallo &k : {Intervallo{1, 1200, true}, Intervallo{5000, 7000, false}}) {
        SCOPED_TRACE(k.prima);
        dieci.iniric = k.prima;
        dieci.finric = k.ultima;
        Filtri f;
        f.sett[6] = k.sabato;
        f.applica(dieci);
        const auto attive = f.attive(dieci);
        dieci.ContaEstratti();
        dieci.ContaAmbi();
        dieci.ContaTerni();
        Riga derivabili;
        int vuote = 0;
        for (int d = k.prima; d <= k.ultima; ++d) {
            if (!attive[std::size_t(d)])
                continue;
            const auto g = posizioni(dieci, d, 1, 20);
            vuote += g[0] == 0;
            if (g[0] != 0)
                derivabili.aggiungi(d, {g});
        }
        EXPECT_EQ(vuote > 0, k.sabato);
        confrontaContatori(diff, derivabili, dieci, 0); // one row: the row argument is not read
        EXPECT_EQ(diff.quante, 0) << diff.testo();
    }
}

TEST_F(LottoReale, FrequencyTableOfTheSelectedWheelsMatchesTheReference)
{
    Principale::ImpostaArchivio(0, a);
    a->iniric = 4000;
    a->finric = 7000;
    QList<int> ruote(12, 0);
    ruote[1] = ruote[8] = ruote[11] = 1;
    const auto t = Principale::TabellaFrequenze(ruote, 0, false);
    Principale::ImpostaArchivio(0, nullptr);
    ASSERT_EQ(t.size(), 91u);
    Differenze diff;
    for (int x = 1; x <= 90; ++x) {
        std::vector<int> uscite; // active-draw ordinals of each exit
        int k = 0;
        for (int d = 4000; d <= 7000; ++d) {
            if (!a->getEstrProc(d))
                continue;
            ++k;
            for (int w : {1, 8, 11})
                if (a->getPosizione(x, w, d) > 0)
                    uscite.push_back(k);
        }
        int massimo = 0, prima = 0;
        for (int u : uscite) {
            massimo = std::max(massimo, u - prima - 1);
            prima = u;
        }
        diff.confronta(uscite.empty() ? 0 : k - uscite.back(), t[std::size_t(x)][1], QStringLiteral("rit %1").arg(x));
        diff.confronta(uscite.empty() ? 0 : massimo, t[std::size_t(x)][2], QStringLiteral("max %1").arg(x));
        diff.confronta(int(uscite.size()), t[std::size_t(x)][3], QStringLiteral("fre %1").arg(x));
    }
    EXPECT_EQ(diff.quante, 0) << diff.testo();
}

TEST(SuperEnalottoReale, SilentInsertionLoadsTheArchiveAndCountersMatchTheReference)
{
    REQUIRE_SHARED_DATA("superenalotto.txt");
    Principale::CreaIndiceTerni();
    TempDataFolder cartella;
    FormatoArchivi::DatiArchivio vuoto;
    vuoto.estratti = FormatoArchivi::matriceVuota(1, 0);
    SafeFile::save(cartella.file(QStringLiteral("Archivi/archivio_sup.db")), FormatoArchivi::codifica(1, vuoto));
    const auto reali = leggiSuperEnalotto(TestPaths::sharedDataFile(QStringLiteral("superenalotto.txt")));
    ASSERT_EQ(reali.size(), 2901u);
    const int n = int(reali.size());

    Messaggi m;
    cl_01SuperEnalotto se; // its empty file gives the read message
    EXPECT_EQ(se.NumeroEstrazioni, 0);
    m.pulisci();
    Archivi::Matrice2<std::uint8_t> numeri(1, 8, 1, n);
    std::vector<double> date(std::size_t(n) + 1, 0.0);
    Archivi::Matrice2<std::int32_t> nv(0, 5, 1, n), nvss(0, 5, 1, n);
    Archivi::Matrice2<Vb::Currency> vi(0, 5, 1, n), viss(0, 5, 1, n);
    std::vector<Vb::Currency> ripj(std::size_t(n) + 1, 0), montepc(std::size_t(n) + 1, 0), monteulter(std::size_t(n) + 1, 0);
    for (int i = 1; i <= n; ++i) {
        const auto &r = reali[std::size_t(i - 1)];
        date[std::size_t(i)] = Vb::fromDate(r.data);
        for (int p = 1; p <= 8; ++p)
            numeri.set(p, i, std::uint8_t(r.n[std::size_t(p)]));
        nv.set(0, i, i);
    }
    ASSERT_TRUE(se.addEstrazioniSil(n, numeri, date, nv, vi, nvss, viss, ripj, montepc, monteulter));
    EXPECT_EQ(m.quanti(), 0);
    ASSERT_EQ(se.NumeroEstrazioni, n);
    EXPECT_EQ(se.finric, n);
    EXPECT_EQ(se.StrData(1), QStringLiteral("02.01.2009"));

    cl_01SuperEnalotto riletto;
    EXPECT_EQ(riletto.getMatriceEstr(), se.getMatriceEstr());

    Filtri f;
    f.sett[6] = false; // no Saturdays
    f.mensiliEsclusi = {2};
    struct Caso { int ini, fin; bool filtri; };
    for (const Caso &k : {Caso{1, n, false}, Caso{700, 2400, true}}) {
        (k.filtri ? f : Filtri{}).applica(se);
        const auto attive = (k.filtri ? f : Filtri{}).attive(se);
        se.iniric = k.ini;
        se.finric = k.fin;
        se.ContaEstratti();
        se.ContaAmbi();
        se.ContaTerni();
        Differenze diff;
        for (int riga = 0; riga <= 1; ++riga) {
            Riga ref;
            for (int d = k.ini; d <= k.fin; ++d)
                if (attive[std::size_t(d)])
                    ref.aggiungi(d, {posizioni(se, d, 1, riga == 0 ? 6 : 7)});
            confrontaContatori(diff, ref, se, riga);
        }
        EXPECT_EQ(diff.quante, 0) << k.ini << ".." << k.fin << "\n" << diff.testo();
    }
}

} // namespace datireali_test
