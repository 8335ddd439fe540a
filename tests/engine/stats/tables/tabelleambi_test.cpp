// The pair tables on the real archives of every game against a plain
// reference written here: every counted draw lists its pair hits, and each pair's delays,
// record, frequency and position delay (the plain pass: at every draw, every pair less
// delayed than the most delayed pair just drawn restarts) follow from that list alone.
// Also the grouped position delay against the plain pass on small random archives.
#include "archivireali.h"

#include <stats/tables/tabelleambi.h>

#include "support/tempdatafolder.h"
#include "support/testpaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <set>

namespace tabelleambi_test {

using namespace TabelleAmbi;

// ---- Reference -------------------------------------------------------------------------------

struct RifAmbo
{
    int last = 0, rec = 0, idRec = 0, idLast = 0, rp = 0, fre = 0;
};

// Per counted draw, its index and the pairs hit (a < b, repeats allowed).
struct Flusso
{
    std::vector<int> estrazioni;
    std::vector<std::vector<std::pair<int, int>>> colpi;
};

// The pairs hit by the numbers x (in position order) of one draw, plain rules.
std::vector<std::pair<int, int>> colpiDi(const std::vector<int> &x, const std::vector<bool> &sel, int top, bool ambata)
{
    std::vector<std::pair<int, int>> h;
    auto selezionato = [&](int n) { return n >= 1 && n < int(sel.size()) && sel[std::size_t(n)]; };
    for (std::size_t p = 0; p < x.size(); ++p) {
        if (ambata) {
            if (!selezionato(x[p]))
                continue;
            for (int k = 1; k <= top; ++k)
                if (k != x[p] && selezionato(k))
                    h.emplace_back(std::min(k, x[p]), std::max(k, x[p]));
            continue;
        }
        for (std::size_t q = p + 1; q < x.size(); ++q) {
            if (x[p] == 0 || x[q] == 0)
                break;
            // A number drawn twice (the SuperStar may repeat one of the six) makes no pair.
            if (x[p] != x[q] && selezionato(x[p]) && selezionato(x[q]))
                h.emplace_back(std::min(x[p], x[q]), std::max(x[p], x[q]));
        }
    }
    return h;
}

// The plain pass of the combined table over a stream; pair (a, b) at a * 91 + b.
std::vector<RifAmbo> passoSemplice(const Flusso &f, int nn, int &c, bool conRP = true)
{
    std::vector<RifAmbo> t(91 * 91);
    auto at = [&](std::pair<int, int> ab) -> RifAmbo & { return t[std::size_t(ab.first * 91 + ab.second)]; };
    c = 0;
    for (std::size_t i = 0; i < f.estrazioni.size(); ++i) {
        ++c;
        const int e = f.estrazioni[i];
        int minLast = 1 << 30;
        for (const auto &ab : f.colpi[i]) {
            RifAmbo &x = at(ab);
            const int gap = c - x.last - 1;
            if (gap > x.rec) {
                x.rec = gap;
                x.idRec = e;
            }
            minLast = std::min(minLast, x.last);
            x.last = c;
            x.idLast = e;
            ++x.fre;
        }
        for (int a = 1; a < nn && conRP; ++a)
            for (int b = a + 1; b <= nn; ++b)
                if (at({a, b}).last > minLast)
                    at({a, b}).rp = c;
    }
    for (int a = 1; a < nn; ++a)
        for (int b = a + 1; b <= nn; ++b) {
            at({a, b}).last = c - at({a, b}).last;
            at({a, b}).rp = c - at({a, b}).rp;
        }
    return t;
}

// The pairs a < b of nn numbers in order.
std::vector<std::pair<int, int>> coppie(int nn)
{
    std::vector<std::pair<int, int>> v;
    for (int a = 1; a < nn; ++a)
        for (int b = a + 1; b <= nn; ++b)
            v.emplace_back(a, b);
    return v;
}

struct Differenze
{
    int quante = 0;
    std::string prime;
    void confronta(int atteso, int ottenuto, const std::string &cosa)
    {
        if (atteso != ottenuto && ++quante <= 8)
            prime += cosa + ": atteso " + std::to_string(atteso) + ", ottenuto " + std::to_string(ottenuto) + "\n";
    }
};

// Compares the listed pairs of a combined table with the reference.
void confrontaCombinata(const TabellaCombinata &t, const Flusso &f, const std::vector<bool> &sel, int filtro)
{
    int c = 0;
    const auto rif = passoSemplice(f, t.nn, c);
    EXPECT_EQ(t.contatore, c);
    Differenze d;
    std::size_t i = 0;
    for (const auto &[a, b] : coppie(t.nn)) {
        const RifAmbo &x = rif[std::size_t(a * 91 + b)];
        if (!sel[std::size_t(a)] || !sel[std::size_t(b)] || !InFiltro(a, b, filtro, t.nn))
            continue;
        ASSERT_LT(i, t.ambi.size());
        const DatiAmbo &o = t.ambi[i++];
        const std::string nome = std::to_string(a) + "." + std::to_string(b);
        d.confronta(a * 100 + b, o.a * 100 + o.b, nome + " coppia");
        d.confronta(x.last, o.Rc, nome + " Rit");
        d.confronta(x.rp, o.RP, nome + " RP");
        d.confronta(x.rec, o.Sto, nome + " Sto");
        d.confronta(x.fre, o.Fre, nome + " Fre");
        d.confronta(x.idLast, o.estrazioneUltima, nome + " idUlt");
        d.confronta(x.idRec, o.estrazioneStorico, nome + " idSto");
    }
    EXPECT_EQ(i, t.ambi.size());
    EXPECT_EQ(d.quante, 0) << d.prime;
}

// ---- Real archives ---------------------------------------------------------------------------

struct Caso
{
    const char *nome;
    int ini = 0, fin = 0;     // 0 = the whole archive
    int filtroEstr = 0;       // every draw whose index is a multiple of it is inactive
    std::set<int> esclusi;    // unselected numbers
    std::set<int> ruote;      // Lotto: selected wheels
    std::set<int> posizioni;  // active positions
    int sorte = Ambo;
    int filtro = 0;           // the pair filter
};

void prepara(cl_archivio &a, const Caso &k)
{
    ArchiviReali::impostaRicerca(a, k.ini, k.fin, k.filtroEstr);
    for (int n = 1; n <= 90; ++n)
        a.setNumero(n, !k.esclusi.count(n));
    if (a.gioco() == 0)
        for (int w = 1; w <= 11; ++w)
            a.setRuotaSel(w, k.ruote.count(w) > 0);
}

Opzioni opzioni(const cl_archivio &a, const Caso &k)
{
    Opzioni o;
    o.posizioniAttive = QList<bool>(a.getNE() + a.getNB() + a.getNX() + 1, false);
    for (int p : k.posizioni)
        o.posizioniAttive[p] = true;
    o.sorte = k.sorte;
    o.filtro = k.filtro;
    return o;
}

std::vector<bool> selezione(const cl_archivio &a, int nn)
{
    std::vector<bool> s(std::size_t(nn) + 1, false);
    for (int n = 1; n <= nn; ++n)
        s[std::size_t(n)] = a.getNumero(n);
    return s;
}

// The Lotto stream of the selected wheels together.
Flusso flussoLotto(const cl_archivio &a, const Caso &k)
{
    Flusso f;
    const auto sel = selezione(a, 90);
    for (int e = a.iniric; e <= a.finric; ++e) {
        if (!a.getEstrProc(e))
            continue;
        bool contata = false;
        std::vector<std::pair<int, int>> h;
        for (int w = 1; w <= 11; ++w) {
            if (!a.getRuotaSel(w) || a.getEstratto(e, w, 1) == 0)
                continue;
            contata = true;
            std::vector<int> x;
            for (int p : k.posizioni)
                x.push_back(a.getEstratto(e, w, p));
            const auto hw = colpiDi(x, sel, 90, k.sorte == Ambata);
            h.insert(h.end(), hw.begin(), hw.end());
        }
        if (contata) {
            f.estrazioni.push_back(e);
            f.colpi.push_back(h);
        }
    }
    return f;
}

Flusso flussoGioco(const cl_archivio &a, const Caso &k, int nn)
{
    Flusso f;
    const auto sel = selezione(a, nn);
    for (int e = a.iniric; e <= a.finric; ++e) {
        if (!a.getEstrProc(e) || a.getEstratto(e, 1) == 0)
            continue;
        std::vector<int> x;
        for (int p : k.posizioni)
            x.push_back(a.getEstratto(e, p));
        f.estrazioni.push_back(e);
        f.colpi.push_back(colpiDi(x, sel, nn, k.sorte == Ambata));
    }
    return f;
}

class AmbiReali : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        REQUIRE_SHARED_DATA("superenalotto.txt");
        REQUIRE_SHARED_DATA("eurojackpot.txt");
        s = &ArchiviReali::caricati();
        ASSERT_TRUE(s->lotto && s->superena && s->euro);
    }
    ArchiviReali::Caricati *s = nullptr;
};

const std::set<int> kTutte = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
const std::set<int> kCinque = {1, 2, 3, 4, 5};

TEST_F(AmbiReali, LottoCombinedTableMatchesTheReference)
{
    cl_00_archivioita &a = *s->lotto;
    const Caso casi[] = {
        {"intero, undici ruote", 0, 0, 0, {}, kTutte, kCinque, Ambo, 0},
        {"filtrato", 2500, 6900, 7, {3, 17, 44, 90}, {1, 6, 11}, {1, 2, 4}, Ambo, 0},
        {"una ruota, ambata", 6000, 0, 0, {5, 6}, {1}, kCinque, Ambata, 0},
        {"nazionale, capogioco", 0, 0, 0, {}, {11}, kCinque, Ambo, 45},
        {"tutte, ambata, vertibili", 4000, 5000, 3, {}, kTutte, {2, 3, 5}, Ambata, 93},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.nome);
        prepara(a, k);
        TabellaCombinata t;
        ASSERT_EQ(CalcolaCombinata(a, opzioni(a, k), t), Esito::Ok);
        ASSERT_EQ(t.nn, 90);
        confrontaCombinata(t, flussoLotto(a, k), selezione(a, 90), k.filtro);
    }
}

// The combined table of a game without wheels against the reference, numbers 1..nn.
void confrontaGioco(cl_archivio &a, const Caso &k, int nn)
{
    SCOPED_TRACE(k.nome);
    prepara(a, k);
    TabellaCombinata t;
    ASSERT_EQ(CalcolaCombinata(a, opzioni(a, k), t), Esito::Ok);
    ASSERT_EQ(t.nn, nn);
    confrontaCombinata(t, flussoGioco(a, k, nn), selezione(a, nn), k.filtro);
}

struct Voce { cl_archivio *a; Caso k; int nn; };

TEST_F(AmbiReali, SuperEnalottoWithTheJollyAndEuroJackpotEuroNumbersMatchTheReference)
{
    const Voce voci[] = {
        {s->superena.get(), {"superenalotto con il Jolly", 600, 2500, 5, {1, 50, 77}, {}, {1, 2, 3, 4, 5, 6, 7}, Ambo, 0}, 90},
        {s->superena.get(), {"superenalotto ambata", 0, 0, 0, {}, {}, {1, 2, 3, 4, 5, 6}, Ambata, 12}, 90},
        {s->superena.get(), {"superenalotto con il SuperStar", 900, 2800, 3, {}, {}, {1, 2, 3, 4, 5, 6, 8}, Ambo, 0}, 90},
        {s->euro.get(), {"eurojackpot principali", 0, 0, 0, {}, {}, {1, 2, 3, 4, 5}, Ambo, 0}, 50},
        {s->euro.get(), {"eurojackpot euronumeri", 0, 0, 0, {}, {}, {6, 7}, Ambo, 0}, 12},
    };
    for (const Voce &v : voci)
        confrontaGioco(*v.a, v.k, v.nn);
    // The Euro numbers 11 and 12 (drawn since 2022) are listed and counted.
    TabellaCombinata t;
    prepara(*s->euro, voci[std::size(voci) - 1].k);
    ASSERT_EQ(CalcolaCombinata(*s->euro, opzioni(*s->euro, voci[std::size(voci) - 1].k), t), Esito::Ok);
    ASSERT_EQ(t.ambi.size(), 66u);
    EXPECT_EQ(t.ambi.back().a, 11);
    EXPECT_GT(t.ambi.back().Fre, 0);
}

// The other games on ranges inside their archives, with inactive draws, unselected numbers,
// and the extra positions where the game has them.
TEST_F(AmbiReali, OtherGamesMatchTheReference)
{
    for (const char *f : {"sivincetutto.txt", "vincicasa.txt", "millionday.txt", "winforlife.txt"})
        REQUIRE_SHARED_DATA(f);
    ArchiviReali::AltriGiochi &g = ArchiviReali::altriGiochi();
    const Voce voci[] = {
        {g.svt.get(), {"sivincetutto", 30, 540, 4, {90, 8}, {}, {1, 2, 3, 4, 5, 6}, Ambo, 0}, 90},
        {g.vca.get(), {"vincicasa", 900, 3300, 6, {40}, {}, {1, 2, 3, 4, 5}, Ambo, 0}, 40},
        {g.vca.get(), {"vincicasa ambata, capogioco", 0, 0, 0, {}, {}, {1, 2, 3, 4, 5}, Ambata, 7}, 40},
        {g.mid.get(), {"millionday", 1500, 4200, 5, {55, 2}, {}, {1, 2, 3, 4, 5}, Ambo, 0}, 55},
        {g.wfl.get(), {"winforlife", 300, 5700, 3, {20}, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, Ambo, 0}, 20},
        {g.dieci.get(), {"10elotto", 6000, 7300, 7, {1}, {}, {}, Ambo, 0}, 90},
        {g.dieci.get(), {"10elotto Oro e Doppio Oro", 5000, 0, 0, {}, {}, {21, 22}, Ambo, 0}, 90},
        {g.dieci.get(), {"10elotto dal 1939", 0, 0, 0, {}, {}, {}, Ambo, 0}, 90},
    };
    for (Voce v : voci) {
        ASSERT_NE(v.a, nullptr) << v.k.nome;
        if (v.k.posizioni.empty())
            for (int p = 1; p <= 20; ++p)
                v.k.posizioni.insert(p);
        confrontaGioco(*v.a, v.k, v.nn);
        prepara(*v.a, {"", 0, 0, 0, {}, {}, {}, Ambo, 0});
    }
}

TEST_F(AmbiReali, LottoTableByWheelMatchesTheReference)
{
    cl_00_archivioita &a = *s->lotto;
    const Caso casi[] = {
        {"intero", 0, 0, 0, {}, {2}, kCinque, Ambo, 0},
        {"filtrato, ambata", 5000, 7000, 4, {8, 80}, {}, {1, 3, 5}, Ambata, 9},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.nome);
        prepara(a, k);
        TabellaRuote t;
        ASSERT_EQ(CalcolaPerRuota(a, opzioni(a, k), t), Esito::Ok);
        // The stream of each wheel: 0 the regional wheels in every active draw.
        std::array<Flusso, 12> f;
        const auto sel = selezione(a, 90);
        for (int e = a.iniric; e <= a.finric; ++e) {
            if (!a.getEstrProc(e))
                continue;
            std::vector<std::pair<int, int>> tutte;
            for (int w = 1; w <= 11; ++w) {
                if (a.getEstratto(e, w, 1) == 0)
                    continue;
                std::vector<int> x;
                for (int p : k.posizioni)
                    x.push_back(a.getEstratto(e, w, p));
                const auto h = colpiDi(x, sel, 90, k.sorte == Ambata);
                f[std::size_t(w)].estrazioni.push_back(e);
                f[std::size_t(w)].colpi.push_back(h);
                if (w <= 10)
                    tutte.insert(tutte.end(), h.begin(), h.end());
            }
            f[0].estrazioni.push_back(e);
            f[0].colpi.push_back(tutte);
        }
        Differenze d;
        for (int w = 0; w <= 11; ++w) {
            int c = 0;
            const auto rif = passoSemplice(f[std::size_t(w)], 90, c, false);
            EXPECT_EQ(t.contatore[std::size_t(w)], c) << w;
            std::size_t i = 0;
            for (const auto &ab : coppie(90)) {
                const RifAmbo &x = rif[std::size_t(ab.first * 91 + ab.second)];
                if (!sel[std::size_t(ab.first)] || !sel[std::size_t(ab.second)] || !InFiltro(ab.first, ab.second, k.filtro, 90))
                    continue;
                ASSERT_LT(i, t.ambi.size());
                const AmboRuote &o = t.ambi[i++];
                const std::string nome = std::to_string(ab.first) + "." + std::to_string(ab.second) + " ruota " + std::to_string(w);
                d.confronta(ab.first * 100 + ab.second, o.a * 100 + o.b, nome);
                d.confronta(x.last, o.valore(Ritardo, w), nome + " Rit");
                d.confronta(x.rec, o.valore(Storico, w), nome + " Sto");
                d.confronta(x.fre, o.valore(Frequenza, w), nome + " Fre");
            }
            EXPECT_EQ(i, t.ambi.size());
        }
        EXPECT_EQ(d.quante, 0) << d.prime;
    }
}

TEST_F(AmbiReali, HeadNumberNotSelectedIsRefused)
{
    cl_00_archivioita &a = *s->lotto;
    const Caso k{"", 0, 0, 0, {7}, kTutte, kCinque, Ambo, 7};
    prepara(a, k);
    TabellaCombinata t;
    TabellaRuote r;
    EXPECT_EQ(CalcolaCombinata(a, opzioni(a, k), t), Esito::CapogiocoNonSelezionato);
    EXPECT_EQ(CalcolaPerRuota(a, opzioni(a, k), r), Esito::CapogiocoNonSelezionato);
}

TEST(FiltroAmbi, CountsOfTheListedPairs)
{
    struct Atteso { int nn; int filtro; int quanti; };
    const Atteso casi[] = {
        {90, 0, 4005}, {90, 1, 89}, {90, 45, 89}, {90, 91, 44}, {90, 92, 28}, {90, 93, 28},
        {50, 52, 6}, {50, 53, 6}, {20, 22, 0}, {20, 23, 0}, {10, 12, 0}, {10, 13, 0}, {90, 94, 0},
    };
    for (const Atteso &c : casi) {
        int n = 0;
        for (int a = 1; a < c.nn; ++a)
            for (int b = a + 1; b <= c.nn; ++b)
                n += InFiltro(a, b, c.filtro, c.nn) ? 1 : 0;
        EXPECT_EQ(n, c.quanti) << c.nn << " " << c.filtro;
    }
    // Reversibles: 10x+y with 10y+x, 1 <= x < y <= 8.
    EXPECT_TRUE(InFiltro(12, 21, 93, 90));
    EXPECT_TRUE(InFiltro(78, 87, 93, 90));
    EXPECT_FALSE(InFiltro(11, 22, 93, 90));
    EXPECT_EQ(TestoFiltro(7, 90, 89), QStringLiteral("Capogioco 7 [89 ambi elencati]"));
    EXPECT_EQ(TestoFiltro(91, 90, 44), QStringLiteral("Ambi Somma 90 [44 ambi elencati]"));
    EXPECT_EQ(TestoFiltro(0, 90, 0), QStringLiteral("Tutti gli ambi [0 ambi elencati]"));
    // Ranks run 1..4005 in the order a then b.
    int r = 0;
    for (int a = 1; a < 90; ++a)
        for (int b = a + 1; b <= 90; ++b)
            ASSERT_EQ(Rango(a, b, 90), ++r);
}

// ---- Random archives: grouped position delay against the plain pass -------------------------

TEST(AmbiCasuali, GroupedPositionDelayMatchesThePlainPass)
{
    TempDataFolder cartella;
    Principale::ImpostaCartellaDati(cartella.path());
    std::mt19937 rng(20261214);
    auto tra = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    for (int caso = 0; caso < 30; ++caso) {
        SCOPED_TRACE(caso);
        const int n = tra(1, 60);
        const int pool = tra(0, 1) ? tra(6, 12) : 90; // few numbers: many equal rankings
        FormatoArchivi::DatiArchivio d;
        d.estratti = FormatoArchivi::matriceVuota(0, n);
        d.date.assign(std::size_t(n) + 1, 0.0);
        for (int e = 1; e <= n; ++e) {
            d.date[std::size_t(e)] = 40000 + 3 * e;
            for (int w = 1; w <= 11; ++w) {
                if (tra(0, 3) == 0)
                    continue;
                std::vector<int> v(static_cast<std::size_t>(pool));
                std::iota(v.begin(), v.end(), 1);
                std::shuffle(v.begin(), v.end(), rng);
                for (int p = 1; p <= 5; ++p)
                    d.estratti.set(e, w, p, std::uint8_t(v[std::size_t(p - 1)]));
            }
        }
        ASSERT_TRUE(ArchiviReali::scriviArchivio(Principale::CartellaDati(), 0, QStringLiteral("archivio_ita.db"), d));
        auto a = ArchiviReali::leggi<cl_00_archivioita>();
        ASSERT_TRUE(a);
        Caso k{"", tra(1, n), 0, 0, {}, {}, kCinque, tra(1, 2), 0};
        k.fin = tra(k.ini, n);
        for (int w = 1; w <= 11; ++w)
            if (tra(0, 1))
                k.ruote.insert(w);
        for (int x = 1; x <= 90; ++x)
            if (tra(0, 4) == 0)
                k.esclusi.insert(x);
        prepara(*a, k);
        for (int e = 1; e <= n; ++e)
            a->setEstrProc(e, tra(0, 5) != 0);
        TabellaCombinata t;
        ASSERT_EQ(CalcolaCombinata(*a, opzioni(*a, k), t), Esito::Ok);
        confrontaCombinata(t, flussoLotto(*a, k), selezione(*a, 90), 0);
    }
}

} // namespace tabelleambi_test
