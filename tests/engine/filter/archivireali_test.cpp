// Kind 10 and the four statistical weights kinds on the real Lotto and SuperEnalotto
// archives, against brute-force counts over the draws, on the whole range and on a narrowed
// range with inactive draws; kind 10 on the other games' archives; the presences follow a
// change of the range.
#include "filtroprove.h"
#include "riferimentofiltro.h"

#include "engine/stats/tables/archivireali.h"
#include "support/testpaths.h"

#include <core/principale.h>
#include <filter/filtrocompilato.h>
#include <filter/pesistatistici.h>

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <vector>

#include <QTemporaryDir>

#include <array>
#include <cmath>
#include <random>

namespace archivireali_test {

// The two real archives, loaded once and registered as the program's archives of their games.
struct Archivi
{
    QTemporaryDir cartella;
    std::unique_ptr<cl_00_archivioita> lotto;
    std::unique_ptr<cl_01SuperEnalotto> superenalotto;

    Archivi()
    {
        const QString c = cartella.path() + QLatin1Char('/');
        const QString prima = Principale::CartellaDati();
        Principale::ImpostaCartellaDati(c);
        const QString fl = TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt"));
        const QString fs = TestPaths::sharedDataFile(QStringLiteral("superenalotto.txt"));
        if (!fl.isEmpty() && ArchiviReali::scriviArchivio(c, 0, QStringLiteral("archivio_ita.db"), ArchiviReali::datiLotto(fl)))
            lotto = ArchiviReali::leggi<cl_00_archivioita>();
        if (!fs.isEmpty()) {
            cl_01SuperEnalotto vuoto;
            if (ArchiviReali::scriviArchivio(c, 1, vuoto.getNomeArcFile(), ArchiviReali::datiSuperEnalotto(fs)))
                superenalotto = ArchiviReali::leggi<cl_01SuperEnalotto>();
        }
        Principale::ImpostaCartellaDati(prima);
    }
};

Archivi &archivi()
{
    static Archivi a;
    return a;
}

// Registers the archives for one test and restores the whole active range afterwards.
struct Registrati
{
    cl_archivio *lotto;
    cl_archivio *superenalotto;
    Registrati() : lotto(archivi().lotto.get()), superenalotto(archivi().superenalotto.get())
    {
        Principale::ImpostaArchivio(0, lotto);
        Principale::ImpostaArchivio(1, superenalotto);
    }
    ~Registrati()
    {
        for (cl_archivio *a : {lotto, superenalotto}) {
            a->iniric = 1;
            a->finric = a->NumeroEstrazioni;
            a->attivaTutte();
        }
        Principale::ImpostaArchivio(0, nullptr);
        Principale::ImpostaArchivio(1, nullptr);
    }
};

// A narrowed range with every seventh draw inactive.
void restringi(cl_archivio &a)
{
    a.iniric = a.NumeroEstrazioni / 4;
    a.finric = a.NumeroEstrazioni - a.NumeroEstrazioni / 5;
    for (int e = a.iniric; e <= a.finric; e += 7)
        a.setEstrProc(e, false);
}

CondizioneFiltro ripetizioni(std::mt19937 &rng, int ruotaRip, int posizioni)
{
    const auto tra = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    CondizioneFiltro c;
    c.TipoCondizione = 10;
    c.CondizioneAttiva = true;
    c.RuotaRip = std::int16_t(ruotaRip);
    c.ModoCondizione = std::int16_t(tra(1, 2));
    c.CriterioRip = std::int16_t(tra(1, 5));
    for (int p = 1; p <= posizioni; ++p)
        c.NumeriScelti[std::size_t(p)] = tra(0, 3) > 0;
    const int quante = tra(1, 180);
    for (int e = 1; e <= 180; ++e)
        c.EstrazioniScelte[std::size_t(e)] = tra(1, 180) <= quante;
    for (int i = 1; i <= 20; ++i)
        c.PosizioniAttive[std::size_t(i)] = tra(0, 4) > 0;
    for (int v = 0; v <= 20; ++v) {
        c.TabellaPres[std::size_t(v)] = std::int16_t(tra(0, 2));
        c.TabellaCons[std::size_t(v)] = std::int16_t(tra(0, 2));
    }
    for (int j = 1; j <= 10; ++j)
        c.IntervalliMin[std::size_t(j)] = c.IntervalliMax[std::size_t(j)] = c.RecuperoMin[std::size_t(j)] =
            c.RecuperoMax[std::size_t(j)] = -1;
    c.IntervalliMin[1] = tra(0, 10);
    c.IntervalliMax[1] = c.IntervalliMin[1] + tra(0, 20);
    c.SlotPres = std::int16_t(tra(0, 1));
    return c;
}

void confrontaRipetizioni(std::mt19937 &rng, int ruotaRip, int posizioni)
{
    const auto tra = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    int passate = 0;
    for (int filtro = 0; filtro < 25; ++filtro) {
        cl_filtro f;
        f.aggiungiCondizione(1, ripetizioni(rng, ruotaRip, posizioni));
        for (int i = 0; i < 40; ++i) {
            std::vector<int> comb;
            for (int k = tra(1, 10); k > 0; --k)
                comb.push_back(tra(0, 90));
            const std::vector<std::int16_t> c16(comb.begin(), comb.end());
            const bool atteso = riferimentofiltro::filtra(f, comb);
            ASSERT_EQ(f.Filtra(c16), atteso) << "wheel/game " << ruotaRip << " filter " << filtro << " combination " << i;
            {
                const CorsaFiltro corsa(f); // the compiled form
                ASSERT_EQ(f.Filtra(c16), atteso) << "compiled, filter " << filtro << " combination " << i;
            }
            passate += atteso;
        }
        // A development of a small list, judged a prefix at a time.
        std::vector<std::int16_t> numeri;
        for (int n = tra(5, 9); n > 0; --n)
            numeri.push_back(std::int16_t(tra(1, 90)));
        const CorsaFiltro corsa(f);
        corsa.Sviluppa(numeri, tra(2, 5), [&](std::span<const std::int16_t> c, std::span<const int>, bool passa) {
            const std::vector<int> comb(c.begin(), c.end());
            EXPECT_EQ(passa, riferimentofiltro::filtra(f, comb)) << "developed, filter " << filtro;
            return !::testing::Test::HasFailure();
        });
        ASSERT_FALSE(::testing::Test::HasFailure());
    }
    EXPECT_GT(passate, 0);
}

TEST(FiltroArchiviReali, RepetitionsAgreeWithADrawByDrawCount)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    REQUIRE_SHARED_DATA("superenalotto.txt");
    ASSERT_TRUE(archivi().lotto && archivi().superenalotto);
    Registrati r;
    std::mt19937 rng(90);
    for (int ruota : {1, 8, 11})
        confrontaRipetizioni(rng, ruota, 5);
    confrontaRipetizioni(rng, -1, 8);
    restringi(*r.lotto);
    restringi(*r.superenalotto);
    for (int ruota : {1, 11})
        confrontaRipetizioni(rng, ruota, 5);
    confrontaRipetizioni(rng, -1, 8);
}

// The same on the real archives of the games without wheels, every position they draw
// (the 10eLotto's twenty) open to the condition.
TEST(FiltroArchiviReali, RepetitionsOnEveryOtherGame)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    REQUIRE_ALTRI_GIOCHI();
    // Loading the other games moves the data folder: it is put back before the conditions run.
    const QString prima = Principale::CartellaDati();
    std::array<cl_archivio *, 8> giochi{};
    for (int gioco = 2; gioco <= 7; ++gioco)
        giochi[std::size_t(gioco)] = ArchiviReali::archivioGioco(gioco);
    Principale::ImpostaCartellaDati(prima);
    std::mt19937 rng(2026);
    for (int gioco = 2; gioco <= 7; ++gioco) {
        cl_archivio *archivio = giochi[std::size_t(gioco)];
        ASSERT_NE(archivio, nullptr) << "game " << gioco;
        Principale::ImpostaArchivio(gioco, archivio);
        confrontaRipetizioni(rng, -gioco, archivio->getNE());
        Principale::ImpostaArchivio(gioco, nullptr);
        ASSERT_FALSE(::testing::Test::HasFailure()) << "game " << gioco;
    }
}

TEST(FiltroArchiviReali, PresencesFollowTheRange)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    ASSERT_TRUE(archivi().lotto);
    Registrati r;
    cl_filtro f;
    CondizioneFiltro c;
    c.TipoCondizione = 10;
    c.CondizioneAttiva = true;
    c.RuotaRip = 1;
    c.ModoCondizione = 2;
    c.NumeriScelti[1] = true;
    c.EstrazioniScelte[1] = true;
    c.PosizioniAttive[1] = true;
    for (int j = 1; j <= 10; ++j)
        c.IntervalliMin[std::size_t(j)] = c.IntervalliMax[std::size_t(j)] = -1;
    c.IntervalliMin[1] = c.IntervalliMax[1] = 1;
    f.aggiungiCondizione(1, c);
    // The first number of Bari in the last draw of the range passes, until the range moves.
    const int e = r.lotto->finric;
    const std::vector<std::int16_t> primo = {std::int16_t(r.lotto->getEstratto(e, 1, 1))};
    const std::vector<std::int16_t> precedente = {std::int16_t(r.lotto->getEstratto(e - 1, 1, 1))};
    for (const bool compilato : {false, true}) {
        SCOPED_TRACE(compilato);
        r.lotto->finric = e;
        std::optional<CorsaFiltro> corsa;
        if (compilato)
            corsa.emplace(f);
        EXPECT_TRUE(f.Filtra(primo));
        EXPECT_TRUE(f.Filtra(primo)); // the same combination again, then the range moves
        r.lotto->finric = e - 1;
        EXPECT_EQ(f.Filtra(primo), primo == precedente);
        EXPECT_TRUE(f.Filtra(precedente));
    }
}

// ---- Weights ------------------------------------------------------------------------------

struct Statistica
{
    int ritardo = 0, storico = 0, frequenza = 0;
};

// Per number, over the active draws of the range, the long way.
std::vector<Statistica> forzaBruta(const cl_archivio &a, const std::vector<std::vector<int>> &posti, int &attive)
{
    std::vector<std::vector<int>> uscite(91);
    attive = 0;
    std::vector<int> frequenza(91, 0);
    for (int e = a.iniric; e <= a.finric; ++e) {
        if (!a.getEstrProc(e))
            continue;
        for (const auto &p : posti) {
            const int x = p.size() == 2 ? a.getEstratto(e, p[0], p[1]) : a.getEstratto(e, p[0]);
            if (x >= 1 && x <= 90) {
                ++frequenza[std::size_t(x)];
                if (uscite[std::size_t(x)].empty() || uscite[std::size_t(x)].back() != attive)
                    uscite[std::size_t(x)].push_back(attive);
            }
        }
        ++attive;
    }
    std::vector<Statistica> s(91);
    for (int x = 1; x <= 90; ++x) {
        const auto &u = uscite[std::size_t(x)];
        s[std::size_t(x)].frequenza = frequenza[std::size_t(x)];
        if (u.empty())
            continue;
        s[std::size_t(x)].ritardo = attive - 1 - u.back();
        int precedente = -1;
        for (int o : u) {
            s[std::size_t(x)].storico = std::max(s[std::size_t(x)].storico, o - precedente - 1);
            precedente = o;
        }
    }
    return s;
}

void confrontaPesi(int gioco, const std::array<bool, 12> &ruote, bool senzaJolly, const std::vector<std::vector<int>> &posti)
{
    const cl_archivio &a = *Principale::ArchivioGioco(gioco);
    int attive = 0;
    const auto atteso = forzaBruta(a, posti, attive);
    ASSERT_EQ(attive, a.estrAttive());
    cl_filtro f;
    for (int tipo = 1; tipo <= 4; ++tipo) {
        DefinizionePesi d;
        d.TipoPeso = std::int16_t(tipo);
        d.GiocoPeso = gioco;
        d.RuotePeso = ruote;
        d.SenzaJolly = senzaJolly;
        f.Pesi.push_back(d);
    }
    f.valutaPesi();
    EXPECT_EQ(f.ea, attive);
    for (int x = 1; x <= 90; ++x) {
        const Statistica &s = atteso[std::size_t(x)];
        const int ics = attive == 0 ? 0 : int(std::floor(double(s.ritardo * 10) / attive * s.frequenza));
        EXPECT_EQ(f.getValorePeso(x, 1), s.ritardo) << "delay of " << x;
        EXPECT_EQ(f.getValorePeso(x, 2), s.frequenza) << "frequency of " << x;
        EXPECT_EQ(f.getValorePeso(x, 3), s.storico) << "largest delay of " << x;
        EXPECT_EQ(f.getValorePeso(x, 4), std::min(ics, 32767)) << "ICs of " << x;
    }
}

TEST(FiltroArchiviReali, StatisticalWeightsAgreeWithABruteForceCount)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    REQUIRE_SHARED_DATA("superenalotto.txt");
    ASSERT_TRUE(archivi().lotto && archivi().superenalotto);
    Registrati r;
    for (int giro = 0; giro < 2; ++giro) {
        std::array<bool, 12> bariNazionale{};
        bariNazionale[1] = bariNazionale[11] = true;
        confrontaPesi(0, bariNazionale, false, {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {11, 1}, {11, 2}, {11, 3}, {11, 4}, {11, 5}});
        std::vector<std::vector<int>> sei = {{1}, {2}, {3}, {4}, {5}, {6}};
        confrontaPesi(1, {}, true, sei);
        sei.push_back({7});
        confrontaPesi(1, {}, false, sei);
        restringi(*r.lotto);
        restringi(*r.superenalotto);
    }
}

TEST(FiltroArchiviReali, IcsWithAnEmptyRangeIsZero)
{
    REQUIRE_SHARED_DATA("superenalotto.txt");
    ASSERT_TRUE(archivi().superenalotto);
    Registrati r;
    r.superenalotto->iniric = 10;
    r.superenalotto->finric = 5;
    std::array<std::int16_t, 91> v{};
    v.fill(7);
    std::int16_t ea = -1;
    PesiStatistici::calcola(PesoICs, 1, {}, false, v, &ea);
    EXPECT_EQ(ea, 0);
    for (int n = 0; n <= 90; ++n)
        EXPECT_EQ(v[std::size_t(n)], 0);
}

TEST(PesiFiltro, IcsIsClampedNotWrapped)
{
    EXPECT_EQ(PesiStatistici::valore(PesoICs, 100, 0, 10, 3), 3333);
    // 32-bit product beyond the 16-bit field.
    EXPECT_EQ(PesiStatistici::valore(PesoICs, 5000, 0, 600, 100), 300000);
    cl_filtro f;
    EXPECT_EQ(f.getValorePeso(5, 0), 0);
    // A typed weight: its integer part when that lies in 0..1000; a text that is no number is 0.
    const std::pair<const char *, int> digitati[] = {{"1000.7", 1000}, {"12", 12}, {"abc", 0}, {"7,5", 7},
                                                     {"1001", -1}, {"-1", -1}, {"-0.5", -1}};
    for (auto [testo, atteso] : digitati) {
        std::int16_t peso = -1;
        EXPECT_EQ(PesiStatistici::pesoDigitato(QString::fromLatin1(testo), &peso), atteso >= 0) << testo;
        if (atteso >= 0) {
            EXPECT_EQ(peso, atteso) << testo;
        }
    }
    EXPECT_EQ(f.getNomePeso(1), QString());
}

} // namespace archivireali_test
